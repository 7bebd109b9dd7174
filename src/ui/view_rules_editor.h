#pragma once
// The "Categorising Rules" window: the ordered rules are edited in a working list and saved with
// Ok. For the rule in the boxes it shows, live, the lines of the loaded statement it matches and
// how many of them an earlier rule takes first.

#include <QDialog>
#include <span>
#include <vector>

#include "analysis/categorise_rules.h"
#include "ui/user_dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QShowEvent;

namespace lumvex {
class program_settings;
class statement_line;
}  // namespace lumvex

namespace lumvex::ui {

class Tform_rules_editor : public QDialog {
    Q_OBJECT
public:
    // Lines of the live list beyond this many are counted, not listed.
    static constexpr int max_listed_lines = 1000;

    // The window shows the settings as they are held there and saves through them.
    Tform_rules_editor(user_dialogs& dialogs, program_settings& settings, QWidget* parent = nullptr);

    // The lines the live list matches against; they must outlive the showing.
    void set_lines(std::span<const statement_line> lines) { lines_ = lines; }
    // Fills the boxes with a rule to start from (the next showing keeps it, no row selected).
    void prefill(const categorise_rule& rule);

    [[nodiscard]] const std::vector<categorise_rule>& working_rules() const { return rules_; }
    [[nodiscard]] int selected_row() const;
    void select_row(int row);
    // The rule in the boxes, or why it cannot be one.
    [[nodiscard]] std::optional<categorise_rule> rule_in_boxes(std::string* problem = nullptr) const;
    // The live list: the matched lines' texts, and its summary line.
    [[nodiscard]] QStringList matched_lines() const;
    [[nodiscard]] QString match_summary() const;

    // Controls, for tests.
    [[nodiscard]] QComboBox* match_kind() const { return match_kind_; }
    [[nodiscard]] QLineEdit* match_text() const { return match_text_; }
    [[nodiscard]] QComboBox* line_kind() const { return line_kind_; }
    [[nodiscard]] QLineEdit* min_amount() const { return min_amount_; }
    [[nodiscard]] QLineEdit* max_amount() const { return max_amount_; }
    [[nodiscard]] QComboBox* rule_category() const { return rule_category_; }

public slots:
    void FormShow();
    void rulesClick();
    void btn_addClick();
    void btn_updateClick();
    void btn_removeClick();
    void btn_upClick();
    void btn_downClick();
    void btn_okClick();
    // Recomputes the live list from the boxes.
    void refresh_matches();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill_list(int select);
    void show_rule(const categorise_rule& rule);
    bool refuse_problem();

    user_dialogs& dialogs_;
    program_settings& settings_;
    std::span<const statement_line> lines_;
    std::vector<categorise_rule> rules_;
    QComboBox* match_kind_ = nullptr;
    QLineEdit* match_text_ = nullptr;
    QComboBox* line_kind_ = nullptr;
    QLineEdit* min_amount_ = nullptr;
    QLineEdit* max_amount_ = nullptr;
    QComboBox* rule_category_ = nullptr;
    QListWidget* rules_list_ = nullptr;
    QLabel* summary_ = nullptr;
    QListWidget* matches_ = nullptr;
    bool filling_ = false;
};

}  // namespace lumvex::ui
