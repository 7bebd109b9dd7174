#pragma once
// The "Categorising Rules" window: the ordered rules are edited in a working list and saved with
// Ok. For the rule in the boxes it shows, live, the lines of the loaded statement it matches (also
// before it has a category) and the rule that takes each, matched off the window's thread. A rule
// whose category is not in the category list is marked.

#include <QDialog>
#include <memory>
#include <span>
#include <vector>

#include "analysis/categorise_rules.h"
#include "ui/user_dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QShowEvent;
class QTimer;

namespace lumvex {
class program_settings;
class statement_line;
}  // namespace lumvex

namespace lumvex::ui {

class rules_live_match;

class Tform_rules_editor : public QDialog {
    Q_OBJECT
public:
    // Lines of the live list beyond this many are counted, not listed.
    static constexpr int max_listed_lines = 1000;

    // The window shows the settings as they are held there and saves through them.
    Tform_rules_editor(user_dialogs& dialogs, program_settings& settings, QWidget* parent = nullptr);

    // The lines the live list matches against; they must outlive the showing (or the next call,
    // which first stops the matching that reads them).
    void set_lines(std::span<const statement_line> lines);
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
    // The rules list's captions, as shown.
    [[nodiscard]] QStringList rule_captions() const;
    // Waits for the live list's matching and shows its result (for tests); the matcher itself.
    void wait_for_matches();
    [[nodiscard]] const rules_live_match& live_match() const { return *live_; }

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
    [[nodiscard]] bool listed(const std::string& category) const;
    // The rule in the boxes; without category_needed, one without a category is matched as well.
    [[nodiscard]] std::optional<categorise_rule> rule_from_boxes(std::string* problem, bool category_needed) const;
    void show_matches(const rule_matches& found);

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
    // The latest request of the live list: the rules in their order with the boxes' one, its place.
    rules_live_match* live_ = nullptr;
    std::vector<categorise_rule> live_rules_;
    int live_index_ = 0;
    bool live_without_category_ = false;
    QTimer* slow_ = nullptr;  // says the matching runs, when it takes a while
};

}  // namespace lumvex::ui
