// The saved months in the window: read after a load off the window's thread, the advice's
// comparison, the status line on shared lines and unreadable files, the Months window (table,
// chart, a cell's lines, the range, copying) and the chosen months folder.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "main_window_support.h"
#include "statement/categorised_file.h"
#include "ui/month_history_reader.h"
#include "ui/statement_tree_model.h"
#include "ui/view_months.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// Drives the main window over folders of saved months: the helpers write categorised files into a
// fixture's folder, load_categorised opens one through the window's own command, and the tests
// then read the advice, the status line, the history and the Months window. The months are read
// off the window's thread, so a test waits for that read before it looks at its result. Each test
// builds its own main_fixture, and queues the answers to its file, folder and modal dialogs before
// the command that asks for them. Groceries is the one amount that varies between months, which
// keeps the expected medians easy to work out.
std::vector<statement_line> month_lines(int month, double groceries) {
    // The order counts: set_category(3, ...) further down means the fuel line, and lines appended
    // to this list start at index 4.
    return {make_line(2026, month, 1, 10000, "salary acme", "Salary"),
            make_line(2026, month, 3, -5000, "debit order landlord", "Rent"),
            make_line(2026, month, 12, groceries, "pos purchase woolworths", "Groceries"),
            make_line(2026, month, 14, -250.5, "engen sandton", "Fuel")};
}

void save_month(main_fixture& f, const std::string& name, int month, double groceries) {
    save_categorised_file(f.file(name), month_lines(month, groceries));
}

// Loads a categorised statement through its command and waits for its months to be read.
void load_categorised(main_fixture& f, const std::string& name) {
    // Taken before the command: if the count were taken after it, a read already reported would be
    // included and the wait below would run out.
    const int reads = f.window->months_reader().reads_reported();
    f.dialogs.opens.push_back(f.qfile(name));
    f.window->Loadbinarystatement1Click();
    // The wait keeps handling events, so the reader's result can arrive. On a timeout the macro
    // returns from this helper only; the test is marked failed but goes on.
    QTRY_VERIFY(f.window->months_reader().reads_reported() > reads);
}

QStringList advice_lines(main_fixture& f) { return f.window->memo()->toPlainText().split('\n'); }

QStringList row_names(const QTableWidget* table) {
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r) names << table->item(r, 0)->text();
    return names;
}

QStringList headings(const QTableWidget* table) {
    QStringList names;
    for (int c = 0; c < table->columnCount(); ++c) names << table->horizontalHeaderItem(c)->text();
    return names;
}

// The window over 2025-01 to 2026-02, this month February 2026 with its fuel line made Transport.
void check_months_window(Tform_months& months) {
    const QTableWidget* table = months.months_table();
    // The last 12 months up to this one: February 2025 to February 2026 less the one missing.
    QCOMPARE(headings(table).first(), QString("Category"));
    QCOMPARE(headings(table).at(1), QString("2025-03"));
    // Median, Difference and % are the last three columns, so the newest month is at columnCount()
    // - 4 however many months are shown.
    QCOMPARE(headings(table).at(table->columnCount() - 4), QString("2026-02"));
    QCOMPARE(headings(table).mid(table->columnCount() - 3), QStringList({"Median", "Difference", "%"}));
    QCOMPARE(row_names(table),
             QStringList({"Fuel", "Groceries", "Rent", "Salary", "Transport", "Income", "Expense", "Profit"}));
    const int this_month = table->columnCount() - 4;
    // The recategorised line has moved to row 4, Transport. Fuel keeps its row because earlier
    // months still have fuel, but this month's cell is 0.00.
    QCOMPARE(table->item(4, this_month)->text(), QString("-250.50"));
    QCOMPARE(table->item(0, this_month)->text(), QString("0.00"));

    months.months_tableCellClick(1, this_month);
    QCOMPARE(months.chart_row(), 1);
    QCOMPARE(months.listed_lines(), QStringList({"2026/02/12, pos purchase woolworths, ZAR  -3190.00"}));
    months.months_tableCellClick(6, this_month);  // the month's expense lines
    // Rent, groceries and the line now under Transport; the salary is income and stays out.
    QCOMPARE(months.listed_lines().size(), 3);

    // Narrows the range to two months, which leaves January as the only month to compare February
    // with.
    months.from_box()->setCurrentIndex(months.from_box()->findText("2026-01"));
    QCOMPARE(headings(months.months_table()).mid(1, 2), QStringList({"2026-01", "2026-02"}));
    months.btn_copy_textClick();
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    QCOMPARE(copied.first(), QString("Category\t2026-01\t2026-02\tMedian\tDifference\tPercent"));
    // Row 0 is the headings and row 1 Fuel, so row 2 is Groceries. The median leaves this month
    // out: January alone gives -3000.00, the difference is -3190.00 less -3000.00, or -190.00, and
    // 190 of 3000 is 6.3%, negative because more was spent.
    QCOMPARE(copied.at(2), QString("Groceries\t-3000.00\t-3190.00\t-3000.00\t-190.00\t-6.3"));
    months.btn_copy_csvClick();
    QCOMPARE(QApplication::clipboard()->text().split('\n').at(2),
             QString("Groceries,-3000.00,-3190.00,-3000.00,-190.00,-6.3"));
}

}  // namespace

// Qt Test runs each private slot as a test of its own, in the order declared here.
class test_months : public QObject {
    Q_OBJECT
private slots:
    void a_load_reads_the_months_beside_the_statement_and_the_advice_compares_them();
    void the_months_window_shows_categories_by_month_and_a_cells_lines();
    void a_damaged_file_is_named_and_the_rest_shows();
    void lines_a_saved_month_holds_too_are_counted_once_and_named();
    void the_chosen_months_folder_is_remembered();
    void without_a_folder_the_window_says_why();
};

void test_months::a_load_reads_the_months_beside_the_statement_and_the_advice_compares_them() {
    main_fixture f;
    save_month(f, "jan.tvln", 1, -3000);
    save_month(f, "feb.tvln", 2, -3190);
    save_month(f, "apr.tvln", 4, -4210);
    load_categorised(f, "apr.tvln");
    // Two earlier months: the advice is what it always was.
    QVERIFY(advice_lines(f).last().startsWith("The total amount spent on this budget will be"));

    // March is the third earlier month, and with three the advice compares where with two it did
    // not. The second load reads the folder again and so finds the new file.
    save_month(f, "mar.tvln", 3, -3400);
    load_categorised(f, "apr.tvln");
    const QStringList advice = advice_lines(f);
    // The median of 3000, 3190 and 3400 is 3190, and 4210 / 3190 is 1.32, hence 32% above. The
    // kept amounts are 1749.50, 1559.50 and 1349.50; their median 1559.50 times 12 is 18714.00.
    QCOMPARE(advice.mid(advice.size() - 3),
             QStringList({"",
                          "Groceries: ZAR  4210.00 this month, 32% above your median month of ZAR  3190.00 over the "
                          "last 3 months",
                          "In a median month you keep ZAR  1559.50: ZAR  18714.00 in 12 months"}));
    QCOMPARE(f.window->months_status()->text(), QString());
}

void test_months::the_months_window_shows_categories_by_month_and_a_cells_lines() {
    main_fixture f;
    // Thirteen files but twelve months: m = 13 gives 1 + 12 % 12 = 1, so January 2025 is held by
    // two files. With the two months of 2026 there are more than the window shows at first, so its
    // starting range has something to cut.
    for (int m = 1; m <= 13; ++m)
        save_categorised_file(f.file("m" + std::to_string(m) + ".tvln"),
                              std::vector{make_line(2025, 1 + (m - 1) % 12, 5, -100.0 * m, "shop", "Groceries")});
    save_month(f, "2026-01.tvln", 1, -3000);
    save_month(f, "2026-02.tvln", 2, -3190);
    load_categorised(f, "2026-02.tvln");
    // The loaded statement is this month as it stands now, not as it was saved.
    f.window->session().set_category(3, "Transport");

    // The checks run inside the queued callback, so without this flag the test would pass even if
    // the window never opened.
    bool shown = false;
    f.dialogs.modals.push_back([&](QDialog& dialog) {
        shown = true;
        check_months_window(dynamic_cast<Tform_months&>(dialog));
        return static_cast<int>(QDialog::Rejected);
    });
    f.window->Months1Click();
    QTRY_VERIFY(shown);
    QVERIFY(f.dialogs.unexpected.isEmpty());
}

void test_months::a_damaged_file_is_named_and_the_rest_shows() {
    main_fixture f;
    save_month(f, "jan.tvln", 1, -3000);
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    lumvex::testing::write_file(f.file("broken.tvln"), std::string("\x03\x00\x00\x00\x01", 5));
    save_month(f, "feb.tvln", 2, -3190);
    load_categorised(f, "feb.tvln");
    QCOMPARE(f.window->months_status()->text(), QString("1 file of the months left out"));
    QVERIFY2(f.window->months_status()->toolTip().contains("broken.tvln"),
             qPrintable(f.window->months_status()->toolTip()));
    // Neither the damaged file nor the loaded statement's own feb.tvln counts among the files
    // read.
    QCOMPARE(f.window->history()->files(), std::vector<std::string>{f.file("jan.tvln")});
}

void test_months::lines_a_saved_month_holds_too_are_counted_once_and_named() {
    main_fixture f;
    save_month(f, "jan.tvln", 1, -3000);
    std::vector<statement_line> feb = month_lines(2, -3190);
    // Written in capitals while jan.tvln has small letters: the match must not depend on case.
    feb.push_back(make_line(2026, 1, 12, -3000, "POS PURCHASE WOOLWORTHS", "Groceries"));  // in jan.tvln too
    feb.push_back(make_line(2026, 1, 14, -250.5, "Engen Sandton", "Fuel"));
    save_categorised_file(f.file("feb.tvln"), feb);
    load_categorised(f, "feb.tvln");
    QCOMPARE(f.window->months_status()->text(), QString("2 lines of this statement are also in 'jan.tvln'"));
    // The tree marks them, and only them.
    const QModelIndex shared = f.window->tree_model()->leaf_of_line(4);
    const QModelIndex own = f.window->tree_model()->leaf_of_line(0);
    QVERIFY(shared.data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(shared.data(Qt::ToolTipRole).toString().contains("A saved month holds this line too"));
    QVERIFY(!own.data(Qt::FontRole).isValid());
    QVERIFY(!own.data(Qt::ToolTipRole).toString().contains("A saved month"));
    const month_column* february = f.window->history()->find(*parse_month_label("2026-02"));
    QVERIFY(february == nullptr);  // the loaded statement's own file is not read: it stands for itself
    // Nothing is dropped from the statement itself.
    QCOMPARE(f.statement().line_count(), 6);
}

void test_months::the_chosen_months_folder_is_remembered() {
    main_fixture f;
    std::filesystem::create_directory(f.file("months"));
    save_categorised_file(f.file("months/jan.tvln"), month_lines(1, -3000));
    f.dialogs.folders.push_back(f.qfile("months"));
    f.window->Monthsfolder1Click();
    QCOMPARE(f.dialogs.last("folder").title, QString("Months folder"));
    QCOMPARE(f.window->months_folder(), f.qfile("months"));
    // No statement is loaded here, so the history can only come from the chosen folder. It is read
    // in the background, hence the wait.
    QTRY_VERIFY(f.window->history() != nullptr);
    QCOMPARE(f.window->history()->files().size(), std::size_t(1));
    // Cancelling the dialog keeps the folder.
    f.dialogs.folders.push_back(std::nullopt);
    f.window->Monthsfolder1Click();
    QCOMPARE(f.window->months_folder(), f.qfile("months"));
}

void test_months::without_a_folder_the_window_says_why() {
    main_fixture f;
    // With no statement loaded and no folder chosen there is nothing to read, so the command
    // answers with a message at once and no wait is needed.
    f.window->Months1Click();
    QCOMPARE(f.dialogs.last("message").title, QString("Information"));
    QVERIFY(f.dialogs.last("message").text.startsWith("There are no months to show"));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(test_months)
#include "test_months.moc"
