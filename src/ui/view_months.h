#pragma once
// The "Months" window: the saved months side by side. A table of categories by month (the last
// 12 by default, any range), each category's median month and this month's difference from it,
// and income, expense and profit rows; a chart of the selected row's months; a click on a month's
// cell lists that month's lines of the row. The table copies as text or CSV.

#include <QDialog>
#include <memory>

#include "analysis/month_history.h"
#include "ui/user_dialogs.h"

class QBarCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QValueAxis;

namespace lumvex::ui {

class Tform_months : public QDialog {
    Q_OBJECT
public:
    explicit Tform_months(user_dialogs& dialogs, QWidget* parent = nullptr);

    // The months to show, read from folder; amounts of the lines list carry the currency. The
    // range becomes the last 12 months up to the month compared.
    void set_history(std::shared_ptr<const month_history> history, const QString& folder, const QString& currency);
    [[nodiscard]] const month_history* history() const { return history_.get(); }
    // Shows the months from first to last (both in the history's list of months).
    void set_range(month_number first, month_number last);
    [[nodiscard]] const month_table& table() const { return table_; }

    // The table as the copy commands give it: lines of cells joined by the separator.
    [[nodiscard]] QString table_text(char separator) const;
    // The row whose months the chart shows.
    [[nodiscard]] int chart_row() const { return chart_row_; }
    // The lines the last click on a cell listed, as "date, description, amount" rows.
    [[nodiscard]] QStringList listed_lines() const;

    [[nodiscard]] QTableWidget* months_table() const { return months_table_; }
    [[nodiscard]] QTableWidget* lines_table() const { return lines_table_; }
    [[nodiscard]] QComboBox* from_box() const { return cb_from_; }
    [[nodiscard]] QComboBox* to_box() const { return cb_to_; }
    [[nodiscard]] QChart* chart() const { return chart_; }
    [[nodiscard]] QLabel* problems_label() const { return problems_; }

public slots:
    void rangeChange();
    void months_tableCellClick(int row, int column);
    void btn_copy_textClick();
    void btn_copy_csvClick();

private:
    void fill_table();
    void show_chart(int row);
    void list_lines(int row, int column);

    user_dialogs& dialogs_;
    std::shared_ptr<const month_history> history_;
    QString currency_;
    month_table table_;
    int chart_row_ = -1;
    bool filling_ = false;

    QComboBox* cb_from_ = nullptr;
    QComboBox* cb_to_ = nullptr;
    QLabel* folder_ = nullptr;
    QLabel* problems_ = nullptr;
    QTableWidget* months_table_ = nullptr;
    QTableWidget* lines_table_ = nullptr;
    QChart* chart_ = nullptr;
    QChartView* chart_view_ = nullptr;
    QBarCategoryAxis* months_axis_ = nullptr;
    QValueAxis* values_axis_ = nullptr;
};

}  // namespace lumvex::ui
