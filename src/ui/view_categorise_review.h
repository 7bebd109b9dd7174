#pragma once
// The "Categorise Undefined Lines" window: every undefined line with its proposed category and
// the reason for it. Proposals of rules and of strong, undivided learning start checked; the user
// checks, unchecks and changes categories, and Apply hands back the checked lines. Nothing is
// categorised here: the main window applies what comes back, as one edit.

#include <QDialog>
#include <string>
#include <vector>

#include "analysis/proposals.h"
#include "ui/user_dialogs.h"

class QLabel;
class QTableWidget;

namespace lumvex {
class statement_line;
}

namespace lumvex::ui {

class Tform_categorise_review : public QDialog {
    Q_OBJECT
public:
    enum column { col_apply, col_date, col_amount, col_description, col_category, col_reason };

    explicit Tform_categorise_review(user_dialogs& dialogs, QWidget* parent = nullptr);

    // One row per proposal, in their order; categories are what the category boxes offer.
    void set_proposals(const std::vector<proposal>& proposals, std::span<const statement_line> lines,
                       const std::vector<std::string>& categories);

    struct choice {
        int line;
        std::string category;
        friend bool operator==(const choice&, const choice&) = default;
    };
    // The checked rows that name a category, in the table's order.
    [[nodiscard]] std::vector<choice> chosen() const;

    [[nodiscard]] QTableWidget* table() const { return table_; }
    [[nodiscard]] int row_count() const;
    [[nodiscard]] bool is_checked(int row) const;
    void set_checked(int row, bool checked);
    // Changes the row's category (and checks it, as a user who picks a category means it).
    void set_category(int row, const QString& category);
    [[nodiscard]] QString category(int row) const;
    [[nodiscard]] QString reason(int row) const;
    [[nodiscard]] QString summary() const;

public slots:
    void btn_check_allClick();
    void btn_uncheck_allClick();
    void btn_applyClick();

private:
    void update_summary();

    user_dialogs& dialogs_;
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
    std::vector<int> lines_;  // the line of each row
    bool filling_ = false;
};

}  // namespace lumvex::ui
