// The custom statement configurator driven through its controls and handlers.

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "editor_test_support.h"
#include "scripted_dialogs.h"
#include "statement/custom_statement.h"
#include "ui/view_custom_statement_configurator.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// Drives the custom statement configurator through its named boxes and click handlers, then
// compares the samples, table cells, dialog texts and stored calibration. A typical test views a
// small file, opens the window, types a calibration and either reads what follows from it or
// presses Ok. Opening refills the boxes from the stored calibration, so a test that needs typed
// values must type them after opening. Answers for file and confirm dialogs are queued in the
// scripted dialogs before the action that asks for them.
const char* const example_file =
    "Date,Description,Amount,Balance\n"
    "15/03/2007,Groceries,-45.30,980.15\n"
    "\n"
    "16/03/2007,Rent,-500.00,480.15\n";

// The example calibration, box by box.
const std::pair<const char*, const char*> example_boxes[] = {
    {"line_start", "1"},     {"line_end", "2"},       {"date_column", "0"},    {"amount_column", "2"},
    {"year_start", "7"},     {"year_end", "10"},      {"month_start", "4"},    {"month_end", "5"},
    {"day_start", "1"},      {"day_end", "2"},        {"description_1", "1"},  {"description_2", "-1"},
    {"description_3", "-1"}, {"description_4", "-1"}, {"description_5", "-1"},
};

}  // namespace

// Each private slot is a test that Qt Test finds through the meta-object; a slot ending in _data
// supplies the rows for the slot it is named after. Helpers stay outside the slots section so that
// they are not run as tests.
class test_editor_configurator : public editor_test {
    Q_OBJECT

    std::unique_ptr<Tform_custom_statement_configurator> window;

    // Boxes are looked up by object name, so renaming a control in the form breaks these tests at
    // run time, not when they compile.
    QLineEdit* box(const char* name) { return control<QLineEdit>(*window, name); }
    QString sample(const char* name) { return box(name)->text(); }
    void open() { show_as_modal(*window); }
    // Writes the content to a file in the test directory, names it in the box and calls the View
    // handler directly. The window need not be open for this; several tests view before opening. A
    // second file in one test takes its own name.
    void view(const std::string& content, const char* name = "sample.csv") {
        const std::string path = dir->file(name);
        lumvex::testing::write_file(path, content);
        box("filename")->setText(QString::fromStdString(path));
        window->btn_viewClick();
    }
    // Sets the boxes one after another, and each change updates the samples, so they pass through
    // half-typed states. Only the state after the last box is meaningful.
    void type_example_calibration() {
        for (const auto& [name, text] : example_boxes) box(name)->setText(text);
    }
    QStringList row_labels() {
        QStringList out;
        for (int r = 1; r < window->row_count(); ++r) out << window->cell(0, r);
        return out;
    }

private slots:
    // Qt Test runs init before, and cleanup after, each test function and each of its data rows.
    // The pointer is null until make fills it, so no test body may run without it.
    void init() { make(window); }
    void cleanup() { unmake(window); }

    void window_is_as_specified() {
        QCOMPARE(window->windowTitle(), QString("Custom Statement Configurator"));
        // Wider and taller than the first window, for the profiles, the reading options and the preview.
        QCOMPARE(window->size(), QSize(1260, 780));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(box("filename")->width(), 785);
        QCOMPARE(control<QPushButton>(*window, "btn_browse")->text(), QString("Browse..."));
        QCOMPARE(control<QPushButton>(*window, "btn_view")->text(), QString("View"));
        QVERIFY(control<QPushButton>(*window, "btn_ok")->isDefault());
        // A description box holds -1 when no column is chosen, since 0 is already the first
        // column.
        for (const char* name : {"description_1", "description_2", "description_3", "description_4", "description_5"})
            QCOMPARE(box(name)->text(), QString("-1"));
        for (const char* name :
             {"amount_sample", "date_sample", "year_sample", "month_sample", "day_sample", "description_sample"})
            QVERIFY(box(name)->isReadOnly());
        // Before the first view: one row, one column, and no samples.
        QCOMPARE(window->row_count(), 1);
        QCOMPARE(window->column_count(), 1);
        type_example_calibration();
        QCOMPARE(sample("date_sample"), QString());
    }

    // The expected values follow the order of example_boxes, so reordering that table means
    // reordering both lists here. With nothing stored, the ten line, column and position boxes get
    // 0 and the five description boxes get -1. The stored row leaves out descriptions 2 to 5,
    // which must then also read as -1.
    void show_fills_the_boxes_from_the_calibration_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing stored") << false
                                        << QStringList({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-1", "-1",
                                                        "-1", "-1", "-1"});
        QTest::newRow("stored") << true
                                << QStringList({"1", "2", "0", "2", "7", "10", "4", "5", "1", "2", "1", "-1", "-1",
                                                "-1", "-1"});
    }
    void show_fills_the_boxes_from_the_calibration() {
        QFETCH(bool, stored);
        QFETCH(QStringList, expected);
        if (stored)
            write_settings_file(*settings, calibration_path(),
                                "[CustomStatement]\nline_start=1\nline_end=2\ndate_col=0\namount_col=2\n"
                                "year_begin=7\nyear_end=10\nmonth_begin=4\nmonth_end=5\nday_begin=1\n"
                                "day_end=2\ndescription_1=1\n");
        // Junk in each box first makes sure that opening really fills it; a box that was skipped
        // would still show the junk.
        for (const auto& [name, text] : example_boxes) box(name)->setText("junk");
        open();
        QStringList shown;
        for (const auto& [name, text] : example_boxes) shown << box(name)->text();
        QCOMPARE(shown, expected);
        // Opening with nothing stored shows the defaults but must not create the calibration file.
        if (!stored) QVERIFY(!lumvex::testing::exists(calibration_path()));
    }

    // Lines and columns count from 0, while positions inside the date count from 1 and include
    // both ends. In 15/03/2007, positions 7 to 10 give 2007, 4 to 5 give 03 and 1 to 2 give 15.
    // Month and amount are shown as numbers, so 03 becomes 3 and -45.30 becomes -45.3.
    void example_row_gives_its_samples() {
        view("Date,Description,Amount,Balance\n15/03/2007,Groceries,-45.30,980.15\n");
        type_example_calibration();
        QCOMPARE(sample("date_sample"), QString("15/03/2007"));
        QCOMPARE(sample("day_sample"), QString("15"));
        QCOMPARE(sample("month_sample"), QString("3"));
        QCOMPARE(sample("year_sample"), QString("2007"));
        QCOMPARE(sample("amount_sample"), QString("-45.3"));
        // The five description columns are joined by single blanks even where a column is -1, so
        // one used column leaves four trailing blanks.
        QCOMPARE(sample("description_sample"), QString("Groceries    "));
    }

    void every_box_change_updates_the_samples() {
        view(example_file);
        type_example_calibration();
        box("line_start")->setText("2");
        QCOMPARE(sample("date_sample"), QString("16/03/2007"));
        box("amount_column")->setText("3");
        QCOMPARE(sample("amount_sample"), QString("480.15"));
        // Column 1 holds Rent, which has no characters at positions 7 to 10. A year that cannot be
        // read shows as 9999.
        box("date_column")->setText("1");
        QCOMPARE(sample("year_sample"), QString("9999"));
        box("year_end")->setText("6");
        box("date_column")->setText("0");
        QCOMPARE(sample("year_sample"), QString("9999"));  // 7 to 6 is an empty piece
        // Positions 4 to 4 of 16/03/2007 cover just the 0 of 03, so the month sample is 0.
        // Likewise, ending the day at position 1 leaves the 1 of 16.
        box("month_end")->setText("4");
        QCOMPARE(sample("month_sample"), QString("0"));
        box("day_end")->setText("1");
        QCOMPARE(sample("day_sample"), QString("1"));
        // Description column 5 now points at the date column, whose slashes are dropped in the
        // description. The four blanks between Rent and 16032007 are the separators around the
        // three unused columns.
        box("description_5")->setText("0");
        QCOMPARE(sample("description_sample"), QString("Rent    16032007"));
        box("line_start")->setText("");
        // Without a line start the date, amount and description stay; the parts still follow.
        QCOMPARE(sample("date_sample"), QString("16/03/2007"));
        QCOMPARE(sample("amount_sample"), QString("480.15"));
        // An end line outside the table puts the End mark on the first line instead, here with the
        // line start box still empty.
        box("line_end")->setText("999");
        QCOMPARE(window->cell(0, 1), QString("0 End"));
    }

    void table_shows_lines_fields_and_markers() {
        view(example_file);
        // L lines give L + 3 rows; one column more than the widest line, beside the label column.
        QCOMPARE(window->row_count(), 6);
        // The widest line has 4 fields, so there are 5 columns including the labels. The three
        // non-blank lines take rows 1 to 3.
        QCOMPARE(window->column_count(), 5);
        QCOMPARE(window->cell(0, 0), QString(" "));
        QCOMPARE(window->cell(1, 0), QString("0"));
        QCOMPARE(window->cell(4, 0), QString("3"));
        QCOMPARE(window->cell(1, 1), QString("Date"));
        QCOMPARE(window->cell(4, 2), QString("980.15"));
        QCOMPARE(window->cell(2, 3), QString("Rent"));
        QCOMPARE(window->cell(1, 4), QString());
        QCOMPARE(window->cell(5, 1), QString());  // outside the table
        open();                                   // nothing stored: 0 Start and 0 End on row 1
        QCOMPARE(row_labels(), QStringList({"0 End", "1", "2", "3", "4"}));
        box("line_start")->setText("1");
        box("line_end")->setText("2");
        QCOMPARE(row_labels(), QStringList({"0", "1 Start", "2 End", "3", "4"}));
        // When start and end fall on the same line, only the End mark is shown.
        box("line_end")->setText("1");
        QCOMPARE(row_labels(), QStringList({"0", "1 End", "2", "3", "4"}));
        box("line_end")->setText("999");
        QCOMPARE(row_labels(), QStringList({"0 End", "1 Start", "2", "3", "4"}));
        box("line_end")->setText("");
        QCOMPARE(row_labels(), QStringList({"0", "1 Start", "2", "3", "4"}));
        // The argument decides where Start goes, not the line start box: that box still holds 1
        // when -1 is passed, and the mark disappears.
        window->label_rows(1);
        QCOMPARE(row_labels(), QStringList({"0", "1 Start", "2", "3", "4"}));
        window->label_rows(-1);
        QCOMPARE(row_labels(), QStringList({"0", "1", "2", "3", "4"}));
    }

    void a_file_without_lines_gives_two_rows_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("blank lines only") << true;
        QTest::newRow("missing file") << false;
    }
    // A file with nothing but line breaks and a file that does not exist must end in the same
    // state: two rows, no field data and no message.
    void a_file_without_lines_gives_two_rows() {
        QFETCH(bool, exists);
        // Typed before the view, so that the view itself has to place the End mark and compute the
        // samples from boxes already filled.
        type_example_calibration();
        if (exists) {
            view("\n\r\n\n");
        } else {
            box("filename")->setText(QString::fromStdString(dir->file("missing.csv")));
            window->btn_viewClick();
        }
        QCOMPARE(window->row_count(), 2);
        QCOMPARE(window->cell(0, 1), QString("0 End"));  // line_end 2 lies beyond the two rows
        box("line_end")->setText("");
        QCOMPARE(window->cell(0, 1), QString("0"));
        QCOMPARE(window->cell(0, 0), QString());
        // With no field to read, the amount sample is the fixed text 0.00.
        QCOMPARE(sample("amount_sample"), QString("0.00"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    void a_second_file_replaces_the_table() {
        view("a,b,c,d,e\nf,g\n");
        // Five fields plus the label column. The two-field second file would need only 3 columns,
        // but the count stays at 6.
        QCOMPARE(window->column_count(), 6);
        view("x,y\n", "second.csv");
        QCOMPARE(window->row_count(), 4);
        QCOMPARE(window->column_count(), 6);  // the width only grows
        QCOMPARE(window->cell(1, 1), QString("x"));
        QCOMPARE(window->cell(3, 1), QString());
        // This cell held the f of the first file. Since the table does not shrink in width, old
        // contents have to be cleared when another file is viewed.
        QCOMPARE(window->cell(1, 2), QString());
        QCOMPARE(window->cell(2, 0), QString("1"));
        QCOMPARE(window->cell(3, 0), QString());  // a column of the wider file, now empty
    }

    // A field of 2000 characters must arrive uncut, and the fields and line after it must still
    // land in their own cells, which would fail if the line were split while reading.
    void a_long_line_is_read_whole() {
        const std::string wide(2000, 'w');
        view("first," + wide + ",last\nnext\n");
        QCOMPARE(window->row_count(), 5);
        QCOMPARE(window->cell(2, 1), QString::fromStdString(wide));
        QCOMPARE(window->cell(3, 1), QString("last"));
        QCOMPARE(window->cell(1, 2), QString("next"));
    }

    void browse_asks_for_a_file_and_views_it() {
        const std::string path = dir->file("chosen.csv");
        lumvex::testing::write_file(path, "a,b\n");
        // The scripted dialog hands out this path when the browse handler asks for a file to open;
        // an empty optional, used further down, stands for cancelling.
        dialogs->opens.push_back(QString::fromStdString(path));
        window->btn_browseClick();
        const auto request = dialogs->last("open").request;
        QCOMPARE(request.title, QString("Configure a custom statement"));
        QCOMPARE(request.filter, QString("Comma Seperated Values (*.csv)"));
        QCOMPARE(request.default_extension, QString("csv"));
        QCOMPARE(request.initial_name, QString());
        QCOMPARE(box("filename")->text(), QString::fromStdString(path));
        QCOMPARE(window->cell(2, 1), QString("b"));
        // Cancelling the file dialog changes nothing.
        dialogs->opens.push_back(std::nullopt);
        window->btn_browseClick();
        QCOMPARE(box("filename")->text(), QString::fromStdString(path));
        QCOMPARE(window->row_count(), 4);
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // The message quotes the text as typed and names the box by its caption. The last row is all
    // digits but exceeds the largest 32-bit integer, 2147483647, so it is refused like letters
    // are.
    void ok_refuses_a_box_that_is_no_whole_number_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "day_end"
                                 << "x"
                                 << "'x' in Day End Index is not a whole number";
        QTest::newRow("empty") << "line_start"
                               << ""
                               << "'' in Line Start is not a whole number";
        QTest::newRow("decimal") << "amount_column"
                                 << "2.5"
                                 << "'2.5' in Amount Column is not a whole number";
        QTest::newRow("description") << "description_3"
                                     << ""
                                     << "'' in Description Columns 3 is not a whole number";
        QTest::newRow("too large") << "year_end"
                                   << "99999999999"
                                   << "'99999999999' in Year End Index is not a whole number";
    }
    void ok_refuses_a_box_that_is_no_whole_number() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, message);
        write_settings_file(*settings, calibration_path(), "[Currency]\ndefault=USD\n");
        // The file is read back as text so that the comparison at the end catches any change, not
        // just one in the calibration section.
        const std::string before = lumvex::testing::read_file(calibration_path());
        open();
        type_example_calibration();
        box(name.toLatin1().constData())->setText(text);
        QCOMPARE(click_ok(*window), int(QDialog::Rejected));
        // Rejected is 0, which is also the result of a dialog that has not been finished. The
        // visibility check is what tells a refused Ok from a closed window.
        QVERIFY(window->isVisible());
        QCOMPARE(dialogs->texts("error"), QStringList({message + "."}));
        QCOMPARE(lumvex::testing::read_file(calibration_path()), before);
    }

    void ok_stores_the_boxes() {
        write_settings_file(*settings, calibration_path(), "[Currency]\ndefault=USD\n");
        // With a file viewed too, a calibration without reading options is the fifteen keys alone.
        view(example_file);
        // Opening comes before typing because it replaces the boxes with the stored calibration,
        // here the defaults.
        open();
        type_example_calibration();
        box("day_end")->setText("0");
        box("description_4")->setText("3");
        QCOMPARE(click_ok(*window), int(QDialog::Accepted));
        // Key names differ from box names: year_start is stored as year_begin and amount_column as
        // amount_col. The comparison also fixes the order of the keys, and the unrelated currency
        // section has to survive the save.
        QCOMPARE(to_list(section_lines("CustomStatement")),
                 QStringList({"line_start=1", "line_end=2", "date_col=0", "amount_col=2", "year_begin=7", "year_end=10",
                              "month_begin=4", "month_end=5", "day_begin=1", "day_end=0", "description_1=1",
                              "description_2=-1", "description_3=-1", "description_4=3", "description_5=-1"}));
        QCOMPARE(to_list(section_lines("Currency")), QStringList({"default=USD"}));
        custom_statement read_back{std::string()};
        read_back.load_calibration();
        // description_col counts from 0, so index 3 is the box description_4, set to 3 above.
        QCOMPARE(read_back.description_col(3), 3);
    }

    // The value is the smallest 32-bit integer, so it passes the whole number check and reaches
    // the question about negative rows. Once a file has been viewed, the question starts with that
    // file's name, without its directory.
    void ok_asks_before_storing_a_first_row_below_0_data() {
        QTest::addColumn<bool>("viewed");
        QTest::addColumn<bool>("store");
        QTest::addColumn<QString>("question");
        const QString unviewed =
            "line_start is -2147483648, and rows count from 0. Store the calibration all the same?";
        const QString viewed =
            "'sample.csv' cannot be read under the calibration: line_start is -2147483648, and rows "
            "count from 0. Store the calibration all the same?";
        QTest::newRow("no file, kept") << false << false << unviewed;
        QTest::newRow("no file, stored") << false << true << unviewed;
        QTest::newRow("a file viewed, kept") << true << false << viewed;
    }
    void ok_asks_before_storing_a_first_row_below_0() {
        QFETCH(bool, viewed);
        QFETCH(bool, store);
        QFETCH(QString, question);
        lumvex::testing::write_file(calibration_path(), "[Currency]\ndefault=USD\n");
        const std::string before = lumvex::testing::read_file(calibration_path());
        if (viewed) view(example_file);
        open();
        type_example_calibration();
        box("line_start")->setText("-2147483648");
        // The answer must be queued before Ok is clicked, because the question is asked during the
        // click. Declining leaves the window with Rejected and the file as it was.
        dialogs->confirms.push_back(store);
        QCOMPARE(click_ok(*window), int(store ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(dialogs->texts("confirm"), QStringList({question}));
        if (store)
            QVERIFY(to_list(section_lines("CustomStatement")).contains("line_start=-2147483648"));
        else
            QCOMPARE(lumvex::testing::read_file(calibration_path()), before);
    }

    void enter_in_a_box_goes_on_and_stores_nothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::newRow("return in line start") << "line_start" << int(Qt::Key_Return);
        QTest::newRow("enter in a description box") << "description_2" << int(Qt::Key_Enter);
        QTest::newRow("return in the file name") << "filename" << int(Qt::Key_Return);
    }
    // In a plain QDialog, Enter in a line edit would press the default button and store a
    // half-finished calibration. Here the key only moves the focus on, both for Return and for the
    // keypad Enter.
    void enter_in_a_box_goes_on_and_stores_nothing() {
        QFETCH(QString, name);
        QFETCH(int, key);
        open();
        type_example_calibration();
        // The Latin-1 bytes live only until the end of this statement, so the name pointer must
        // not be kept beyond the lookup.
        QLineEdit* focused = box(name.toLatin1().constData());
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key));
        QVERIFY(window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!lumvex::testing::exists(calibration_path()));
        QVERIFY(window->focusWidget() != focused);
        // Enter away from the boxes presses the default button, Ok.
        QVERIFY(control<QPushButton>(*window, "btn_ok")->isDefault());
        control<QPushButton>(*window, "btn_ok")->setFocus();
        QTest::keyClick(control<QPushButton>(*window, "btn_ok"), Qt::Key_Return);
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(lumvex::testing::exists(calibration_path()));
    }

    void cancel_stores_nothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    // The data row picks one of three ways out. Since no calibration is stored beforehand, the
    // missing file at the end shows that none of them saved the typed values.
    void cancel_stores_nothing() {
        QFETCH(QString, how);
        open();
        type_example_calibration();
        if (how == "cancel") control<QPushButton>(*window, "btn_cancel")->click();
        if (how == "escape") QTest::keyClick(window.get(), Qt::Key_Escape);
        if (how == "close") window->close();
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!window->isVisible());
        QVERIFY(!lumvex::testing::exists(calibration_path()));
    }

    void the_window_keeps_its_file_and_table() {
        view(example_file);
        open();
        type_example_calibration();
        window->reject();
        open();
        QCOMPARE(window->row_count(), 6);
        QVERIFY(box("filename")->text().endsWith("sample.csv"));
        // The boxes come from the (empty) calibration again; the samples follow them.
        QCOMPARE(box("line_start")->text(), QString("0"));
        QCOMPARE(sample("date_sample"), QString("Date"));
    }

    void refused_save_keeps_the_window_open() {
        write_settings_file(*settings, calibration_path(), "[Currency]\ndefault=USD\n");
        const std::string before = settings_text();
        open();
        type_example_calibration();
        {
            // The fault lasts as long as this object, so the braces limit it to the one click. The
            // save fails at the rename step.
            lumvex::testing::write_fault fault(write_step::rename);
            QCOMPARE(click_ok(*window), int(QDialog::Rejected));
        }
        QVERIFY(window->isVisible());
        QCOMPARE(dialogs->texts("error"),
                 QStringList({QString::fromStdString("Unable to write to " + calibration_path() + ".")}));
        QCOMPARE(settings_text(), before);
        // The typed values are still in the boxes after the failure, so the user can try again
        // without retyping.
        QCOMPARE(box("line_start")->text(), QString("1"));
    }
};

// QTEST_MAIN supplies main with an application object, which widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(test_editor_configurator)
#include "test_editor_configurator.moc"
