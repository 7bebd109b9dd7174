/*
 * Builds a dialog that compares the months of a shared, read-only history in a table, a bar chart
 * and a list of lines. set_history fills the two range boxes and chooses a default range;
 * set_range turns a range into table_, and fill_table draws that and passes a row on to
 * show_chart. Clicks and moves of the current cell go through months_tableCellClick, which redraws
 * the chart when the row changes and lists the lines behind the cell. The copy commands work from
 * table_, not from the widgets. filling_ is set while code changes the boxes or the table, so that
 * their signals do not start another round.
 */
#include "ui/view_months.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/advisor.h"
#include "platform/convert.h"
#include "platform/regional.h"
#include "ui/qt_text.h"

namespace lumvex::ui {
namespace {

QString amount_text(double value) { return to_qt(format_fixed2(value)); }

// Leaving out Qt::ItemIsEditable makes the cell read-only. The item has no parent here; the table
// takes ownership when it is passed to setItem.
QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

Tform_months::Tform_months(user_dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName("Tform_months");
    setWindowTitle(tr("Months"));
    resize(1100, 700);
    setMinimumSize(760, 480);

    auto* range = new QHBoxLayout;
    cb_from_ = new QComboBox(this);
    cb_from_->setObjectName("cb_from");
    cb_to_ = new QComboBox(this);
    cb_to_->setObjectName("cb_to");
    auto* from_label = new QLabel(tr("&From"), this);
    from_label->setBuddy(cb_from_);
    auto* to_label = new QLabel(tr("&To"), this);
    to_label->setBuddy(cb_to_);
    // The casts give the braced list a single pointer type, which the loop needs. The fixed sizes
    // leave the spare width of the row to the folder label, which has stretch 1.
    for (QWidget* w : {static_cast<QWidget*>(from_label), static_cast<QWidget*>(to_label),
                       static_cast<QWidget*>(cb_from_), static_cast<QWidget*>(cb_to_)})
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The '&' marks the shortcut key and is not drawn, so it is taken out before measuring. text()
    // returns a copy, so the label keeps its shortcut.
    for (QLabel* label : {from_label, to_label})
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text().remove('&')) + 6);
    folder_ = new QLabel(this);
    folder_->setObjectName("lbl_folder");
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    range->addWidget(from_label);
    range->addSpacing(4);
    range->addWidget(cb_from_);
    range->addSpacing(12);
    range->addWidget(to_label);
    range->addSpacing(4);
    range->addWidget(cb_to_);
    range->addSpacing(18);
    range->addWidget(folder_, 1);
    // This signal also comes when code fills a box or sets its index, so rangeChange leaves at
    // once while filling_ is set.
    connect(cb_from_, &QComboBox::currentIndexChanged, this, [this] { rangeChange(); });
    connect(cb_to_, &QComboBox::currentIndexChanged, this, [this] { rangeChange(); });

    problems_ = new QLabel(this);
    problems_->setObjectName("lbl_problems");
    problems_->setWordWrap(true);
    problems_->setStyleSheet("color: #a00000");
    problems_->hide();

    months_table_ = new QTableWidget(this);
    months_table_->setObjectName("months_table");
    months_table_->setSelectionMode(QAbstractItemView::SingleSelection);
    months_table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    months_table_->verticalHeader()->hide();
    months_table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    months_table_->setAlternatingRowColors(true);
    // A click on the cell that is already current raises no currentCellChanged, so clicks need
    // their own connection. A click on another cell raises both signals, and the second one builds
    // the same list again.
    connect(months_table_, &QTableWidget::cellClicked, this,
            [this](int row, int column) { months_tableCellClick(row, column); });
    // This serves the keyboard. The row is -1 when the table loses its current cell, as it does
    // when it is cleared.
    connect(months_table_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (!filling_ && row >= 0) months_tableCellClick(row, column);
    });

    // Created without a parent because the QChartView made below takes ownership of the chart, and
    // the chart in turn owns the axes added to it.
    chart_ = new QChart;
    chart_->setObjectName("month_chart");
    chart_->legend()->hide();
    chart_->setMargins(QMargins(4, 4, 4, 4));
    // The axes stay; each row shown changes their months and range.
    months_axis_ = new QBarCategoryAxis;
    months_axis_->setTruncateLabels(false);
    chart_->addAxis(months_axis_, Qt::AlignBottom);
    values_axis_ = new QValueAxis;
    values_axis_->setLabelFormat("%.0f");
    chart_->addAxis(values_axis_, Qt::AlignLeft);
    chart_view_ = new QChartView(chart_, this);
    chart_view_->setObjectName("month_chart");
    chart_view_->setRenderHint(QPainter::Antialiasing);
    chart_view_->setMinimumSize(360, 200);

    lines_table_ = new QTableWidget(0, 3, this);
    lines_table_->setObjectName("lines_table");
    lines_table_->setHorizontalHeaderLabels({tr("Date"), tr("Description"), tr("Amount")});
    lines_table_->verticalHeader()->hide();
    lines_table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    lines_table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lines_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(chart_view_);
    lower->addWidget(lines_table_);
    // The stretch factors share out width gained by resizing, 3 parts to the chart and 2 to the
    // lines; setSizes gives the widths to start from.
    lower->setStretchFactor(0, 3);
    lower->setStretchFactor(1, 2);
    lower->setSizes({620, 480});
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(months_table_);
    split->addWidget(lower);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({400, 260});

    auto* buttons = new QDialogButtonBox(this);
    auto* copy_text = buttons->addButton(tr("Copy as &text"), QDialogButtonBox::ActionRole);
    copy_text->setObjectName("btn_copy_text");
    auto* copy_csv = buttons->addButton(tr("Copy as &CSV"), QDialogButtonBox::ActionRole);
    copy_csv->setObjectName("btn_copy_csv");
    auto* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName("btn_close");
    close->setText(tr("Close"));
    connect(copy_text, &QPushButton::clicked, this, &Tform_months::btn_copy_textClick);
    connect(copy_csv, &QPushButton::clicked, this, &Tform_months::btn_copy_csvClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(problems_);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
}

// The history must not be null, as its problems are read straight away. The window keeps a share
// in it, so the months stay alive for as long as cells can be clicked.
void Tform_months::set_history(std::shared_ptr<const month_history> history, const QString& folder,
                               const QString& currency) {
    history_ = std::move(history);
    currency_ = currency;
    folder_->setText(tr("Months of %1").arg(folder));
    QStringList problems;
    for (const std::string& problem : history_->problems()) problems << to_qt(problem);
    problems_->setText(problems.isEmpty() ? QString() : tr("Left out: %1").arg(problems.join(QStringLiteral("; "))));
    problems_->setVisible(!problems.isEmpty());

    // Clearing a box and adding its first item both change the current index. Without the flag,
    // rangeChange would run on half-filled boxes.
    filling_ = true;
    cb_from_->clear();
    cb_to_->clear();
    const std::vector<month_column>& months = history_->months();
    for (const month_column& column : months) {
        const QString label = to_qt(month_label(column.month));
        // The month number travels as the item's data. set_range and rangeChange read that back,
        // so the label can take any form.
        cb_from_->addItem(label, column.month);
        cb_to_->addItem(label, column.month);
    }
    filling_ = false;
    // A range that ends before it starts holds no months. It still goes through set_range, so that
    // the table, chart and lines of an earlier history are replaced.
    if (months.empty()) {
        set_range(0, -1);
        return;
    }
    // Without a live month the last month in the list ends the range. Both ends count, so
    // subtracting 11 gives twelve: 100 leads to 89 up to 100. The start may lie before the first
    // month there is; the box then shows the first.
    const month_number last = history_->live_month().value_or(months.back().month);
    set_range(last - 11, last);
}

// Both set_history and rangeChange end here. The table is made from first and last as given, while
// the boxes show the nearest months they list.
void Tform_months::set_range(month_number first, month_number last) {
    filling_ = true;
    // For the start this finds the first item not before the month, or else the last item; for the
    // end, the last item not after it, or else the first. It expects ascending items: with months
    // 5, 7 and 9, a range of 6 to 8 gives index 1 in both boxes. An empty box gives -1 for the
    // start, which means no choice.
    const auto index_of = [](QComboBox* box, month_number month, bool from) {
        int best = from ? box->count() - 1 : 0;
        for (int i = 0; i < box->count(); ++i) {
            const int m = box->itemData(i).toInt();
            if (from && m >= month) return i;
            if (!from && m <= month) best = i;
        }
        return best;
    };
    cb_from_->setCurrentIndex(index_of(cb_from_, first, true));
    cb_to_->setCurrentIndex(index_of(cb_to_, last, false));
    filling_ = false;
    // The labels are passed by position, so their order has to match the one in table_text.
    // Without a history an empty table is drawn.
    if (history_)
        table_ = make_month_table(
            *history_, first, last,
            {from_qt(tr("Category")), from_qt(tr("Median")), from_qt(tr("Difference")), from_qt(tr("Percent")),
             from_qt(tr("Income")), from_qt(tr("Expense")), from_qt(tr("Profit"))});
    else
        table_ = {};
    fill_table();
}

void Tform_months::rangeChange() {
    if (filling_ || !history_ || cb_from_->currentIndex() < 0 || cb_to_->currentIndex() < 0) return;
    month_number first = cb_from_->currentData().toInt();
    month_number last = cb_to_->currentData().toInt();
    // A range chosen backwards is turned round, and set_range then shows it that way: from 9 to 5
    // becomes 5 to 9.
    if (first > last) std::swap(first, last);
    set_range(first, last);
}

void Tform_months::fill_table() {
    filling_ = true;
    const int months = static_cast<int>(table_.months.size());
    const int rows = static_cast<int>(table_.row_names.size());
    // clear() removes the items and headings but keeps the size of the table, so both counts are
    // set anew.
    months_table_->clear();
    // One column for the name and three after the months. With 12 months that makes 16: the months
    // are columns 1 to 12, the median 13, the difference 14 and the percentage 15. list_lines
    // relies on this layout.
    months_table_->setColumnCount(months + 4);
    months_table_->setRowCount(rows);
    QStringList headings{tr("Category")};
    for (const month_number month : table_.months) headings << to_qt(month_label(month));
    headings << tr("Median") << tr("Difference") << QStringLiteral("%");
    months_table_->setHorizontalHeaderLabels(headings);
    // No heading turns bold when the compared month lies outside the range shown.
    for (int c = 0; c < months; ++c)
        if (table_.compared == table_.months[c]) {
            QFont bold = months_table_->horizontalHeader()->font();
            bold.setBold(true);
            months_table_->horizontalHeaderItem(c + 1)->setFont(bold);
            months_table_->horizontalHeaderItem(c + 1)->setToolTip(tr("The month compared with the others"));
        }
    for (int r = 0; r < rows; ++r) {
        auto* name = cell(to_qt(table_.row_names[r]), false);
        // The rows from category_rows on are the totals for income, expense and profit; bold sets
        // them apart.
        if (r >= table_.category_rows) {
            QFont bold = name->font();
            bold.setBold(true);
            name->setFont(bold);
        }
        months_table_->setItem(r, 0, name);
        for (int c = 0; c < months; ++c) months_table_->setItem(r, c + 1, cell(amount_text(table_.cells[r][c]), true));
        months_table_->setItem(r, months + 1, cell(amount_text(table_.medians[r]), true));
        // A row without a difference gets a blank cell, which cannot be mistaken for a difference
        // of 0.00. The percentage below works the same way.
        months_table_->setItem(r, months + 2,
                               cell(table_.differences[r] ? amount_text(*table_.differences[r]) : QString(), true));
        QString percent;
        if (table_.percents[r]) percent = to_qt(one_decimal_text(*table_.percents[r])) + QStringLiteral("%");
        months_table_->setItem(r, months + 3, cell(percent, true));
    }
    months_table_->resizeColumnsToContents();
    months_table_->horizontalHeader()->setStretchLastSection(false);
    filling_ = false;
    // The chart keeps its row by number, not by name, cut to the rows there are: row 9 of a table
    // that now has 6 rows becomes 5, and the initial -1 becomes 0.
    show_chart(rows > 0 ? std::clamp(chart_row_, 0, rows - 1) : -1);
    // The listed lines belonged to a cell of the previous table.
    lines_table_->setRowCount(0);
}

// Takes -1 for an empty chart or a valid row of table_. removeAllSeries also deletes the old
// series and its bars, so nothing may hold on to them.
void Tform_months::show_chart(int row) {
    chart_row_ = row;
    chart_->removeAllSeries();
    months_axis_->clear();
    if (row < 0) {
        chart_->setTitle(QString());
        return;
    }
    auto* set = new QBarSet(to_qt(table_.row_names[row]));
    QStringList labels;
    // Both limits start at 0, so the axis always includes the line the bars stand on.
    double low = 0;
    double high = 0;
    // A row of expenses shows what was spent, standing up like the budget's bars.
    const bool spent = std::all_of(table_.cells[row].begin(), table_.cells[row].end(), [](double v) { return v <= 0; });
    // A row of -120 and -80 gives bars of 120 and 80. One cell above zero is enough to keep the
    // signs, and the negative months then hang below the line.
    for (std::size_t c = 0; c < table_.months.size(); ++c) {
        const double value = spent ? -table_.cells[row][c] : table_.cells[row][c];
        *set << value;
        low = std::min(low, value);
        high = std::max(high, value);
        labels << to_qt(month_label(table_.months[c]));
    }
    set->setColor(QColor(0x2e, 0x6f, 0xb5));
    auto* series = new QBarSeries;
    series->append(set);
    // The chart takes ownership of the series, which must be in the chart before axes can be
    // attached. Each new series has to be attached again.
    chart_->addSeries(series);
    months_axis_->append(labels);
    months_axis_->setLabelsAngle(labels.size() > 6 ? -90 : 0);
    series->attachAxis(months_axis_);
    // A row of zeroes has equal limits, so it gets 0 to 1 to give the axis some height.
    // applyNiceNumbers then moves the ends to round values.
    values_axis_->setRange(low, high == low ? low + 1 : high);
    values_axis_->applyNiceNumbers();
    series->attachAxis(values_axis_);
    // The median is turned round together with the bars, so the title agrees with them.
    const QString median = amount_text(spent ? -table_.medians[row] : table_.medians[row]);
    chart_->setTitle(spent ? tr("%1: spent by month, median %2").arg(to_qt(table_.row_names[row]), median)
                           : tr("%1 by month, median %2").arg(to_qt(table_.row_names[row]), median));
}

void Tform_months::months_tableCellClick(int row, int column) {
    if (row < 0 || row >= static_cast<int>(table_.row_names.size())) return;
    // Moving along a row keeps the chart; only the list of lines changes with the month.
    if (row != chart_row_) show_chart(row);
    list_lines(row, column);
}

void Tform_months::list_lines(int row, int column) {
    // The old list goes first, so a click on the name, median, difference or percentage column
    // leaves it empty. Those columns give an index of -1 or one past the months.
    lines_table_->setRowCount(0);
    const int month_index = column - 1;
    if (!history_ || month_index < 0 || month_index >= static_cast<int>(table_.months.size())) return;
    const month_column* month = history_->find(table_.months[month_index]);
    if (!month) return;
    const bool category_row = row < table_.category_rows;
    const int kind = row - table_.category_rows;  // 0 income, 1 expense, 2 profit
    // The pointers lead into the month's own lines, which history_ keeps alive, so no line is
    // copied.
    std::vector<const history_line*> shown;
    for (const history_line& line : month->lines) {
        // A line with amount 0 is neither income nor expense, so among the total rows it appears
        // only under profit.
        const bool take = category_row ? line.category == table_.row_names[row]
                          : kind == 0  ? line.amount > 0
                          : kind == 1  ? line.amount < 0
                                       : true;
        if (take) shown.push_back(&line);
    }
    // Lines with the same date keep the order they have in the history.
    std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) { return a->date < b->date; });
    lines_table_->setRowCount(static_cast<int>(shown.size()));
    const std::string currency = from_qt(currency_);
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        const history_line& line = *shown[i];
        QString where = to_qt(line.description);
        // A negative index means the line names no file. Otherwise the part after the last slash
        // is shown: "archive/may.csv" gives "may.csv". Without a slash, rfind returns npos, adding
        // 1 wraps to 0, and the whole name stays.
        if (line.file >= 0)
            where += QStringLiteral("  (") +
                     to_qt(history_->files()[line.file].substr(history_->files()[line.file].rfind('/') + 1)) +
                     QStringLiteral(")");
        lines_table_->setItem(i, 0, cell(to_qt(format_short_date(line.date)), false));
        lines_table_->setItem(i, 1, cell(where, false));
        lines_table_->setItem(i, 2, cell(to_qt(format_money(currency, line.amount)), true));
    }
    lines_table_->resizeColumnToContents(0);
    lines_table_->resizeColumnToContents(2);
}

// Reads the rows back from the widget and relies on list_lines having set all three cells of each
// row.
QStringList Tform_months::listed_lines() const {
    QStringList rows;
    for (int r = 0; r < lines_table_->rowCount(); ++r)
        rows << lines_table_->item(r, 0)->text() + QStringLiteral(", ") + lines_table_->item(r, 1)->text() +
                    QStringLiteral(", ") + lines_table_->item(r, 2)->text();
    return rows;
}

QString Tform_months::table_text(char separator) const {
    const month_table_labels labels{from_qt(tr("Category")), from_qt(tr("Median")), from_qt(tr("Difference")),
                                    from_qt(tr("Percent")),  from_qt(tr("Income")), from_qt(tr("Expense")),
                                    from_qt(tr("Profit"))};
    QString text;
    // Without months the text is empty, headings included, and a copy then puts an empty text on
    // the clipboard.
    if (table_.months.empty()) return text;
    for (const std::string& line : month_table_lines(table_, separator, labels)) text += to_qt(line) + '\n';
    return text;
}

void Tform_months::btn_copy_textClick() { QApplication::clipboard()->setText(table_text('\t')); }

// Both copy commands give the same table and differ only in the separator.
void Tform_months::btn_copy_csvClick() { QApplication::clipboard()->setText(table_text(',')); }

}  // namespace lumvex::ui
