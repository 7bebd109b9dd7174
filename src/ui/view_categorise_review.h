#pragma once
// The "Categorise Undefined Lines" window: every undefined line with its proposed category and
// the reason for it. Proposals of rules and of strong, undivided learning start checked; the user
// checks, unchecks and changes categories, and Apply hands back the checked lines. Nothing is
// categorised here: the main window applies what comes back, as one edit.
//
// The table is a model over the proposals, kept compact (a category is a number into the names
// met, the reasons share one buffer), and the view draws only the rows on the screen, so that a
// statement of a hundred thousand undefined lines opens as quickly as one of ten. A check or a
// category given to a selected row goes to every selected row.

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "analysis/proposals.h"
#include "analysis/statement_session.h"
#include "ui/user_dialogs.h"

class QLabel;
class QTableView;

namespace lumvex {
class statement_line;
}

namespace lumvex::ui {

// The rows of the review: one per proposal, over the statement's lines (which it refers to while
// it shows them).
class review_model : public QAbstractTableModel {
    Q_OBJECT
public:
    enum column { col_apply, col_date, col_amount, col_description, col_category, col_reason, column_count };

    explicit review_model(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // categories is the category list: a row's category that it does not hold is marked.
    void assign(std::vector<proposal> proposals, std::span<const statement_line> lines,
                const std::vector<std::string>& categories = {});
    // The rows an edit of that row reaches: the selected ones when it is selected, else itself.
    void set_reach(std::function<std::vector<int>(int row)> reach) { reach_ = std::move(reach); }

    [[nodiscard]] int line_of(int row) const { return rows_[static_cast<std::size_t>(row)].line; }
    [[nodiscard]] bool is_checked(int row) const { return rows_[static_cast<std::size_t>(row)].checked; }
    [[nodiscard]] const std::string& category_of(int row) const;
    [[nodiscard]] QString reason_of(int row) const;
    // Whether the row names a category that the category list does not hold.
    [[nodiscard]] bool category_missing(int row) const;
    // Checks or unchecks the rows (a checked row without a category applies nothing).
    void set_checked(const std::vector<int>& rows, bool checked);
    // Gives the rows a category, and checks them, as a user who picks a category means it.
    void set_category(const std::vector<int>& rows, const std::string& category);
    void set_all_checked(bool checked);
    [[nodiscard]] int with_category() const { return with_category_; }
    [[nodiscard]] int to_apply() const { return to_apply_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void counts_changed();

private:
    struct row {
        int line;
        int category;  // into names_; 0 is the empty name
        std::uint32_t reason;
        std::uint32_t reason_size;
        bool checked;
        bool proposed;  // a rule or learning gave a category
    };
    [[nodiscard]] int name_number(const std::string& name);
    [[nodiscard]] bool named(const row& r) const { return named_[static_cast<std::size_t>(r.category)]; }
    void count(const row& r, int by);
    void rows_changed(const std::vector<int>& rows, int column);

    std::span<const statement_line> lines_;
    std::vector<row> rows_;
    std::vector<std::string> names_;
    std::vector<bool> named_;   // whether the name holds more than blanks
    std::vector<bool> listed_;  // whether the category list holds the name
    std::vector<std::string> list_;
    std::string reasons_;
    int with_category_ = 0;
    int to_apply_ = 0;
    std::function<std::vector<int>(int row)> reach_;
};

class Tform_categorise_review : public QDialog {
    Q_OBJECT
public:
    enum column { col_apply, col_date, col_amount, col_description, col_category, col_reason };

    explicit Tform_categorise_review(user_dialogs& dialogs, QWidget* parent = nullptr);

    // One row per proposal, in their order; categories are what the category boxes offer. The
    // lines stay the table's until the next call.
    void set_proposals(std::vector<proposal> proposals, std::span<const statement_line> lines,
                       const std::vector<std::string>& categories);

    using choice = statement_session::category_choice;
    // The checked rows that name a category, in the table's order.
    [[nodiscard]] std::vector<choice> chosen() const;

    [[nodiscard]] QTableView* table() const { return table_; }
    [[nodiscard]] review_model& model() const { return *model_; }
    [[nodiscard]] int row_count() const;
    [[nodiscard]] bool is_checked(int row) const;
    void set_checked(int row, bool checked);
    // Changes the row's category (and checks it, as a user who picks a category means it); with
    // the row selected, every selected row's.
    void set_category(int row, const QString& category);
    [[nodiscard]] QString category(int row) const;
    [[nodiscard]] QString reason(int row) const;
    [[nodiscard]] QString summary() const;
    // Selects those rows of the table.
    void select_rows(const std::vector<int>& rows);

public slots:
    void btn_check_allClick();
    void btn_uncheck_allClick();
    void btn_applyClick();

private:
    void update_summary();
    [[nodiscard]] std::vector<int> reach(int row) const;

    user_dialogs& dialogs_;
    QTableView* table_ = nullptr;
    review_model* model_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace lumvex::ui
