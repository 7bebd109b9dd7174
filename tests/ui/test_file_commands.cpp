// The main window's file commands: loading a Standard Bank, a custom and a categorised statement,
// saving the categorised statement, and what each does when a file cannot be read or written.

#include <QChart>
#include <QDir>
#include <QLineSeries>
#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "main_window_support.h"
#include "platform/read_file.h"
#include "platform/safe_file.h"
#include "statement/categorised_file.h"
#include "statement/custom_statement.h"
#include "ui/load_progress.h"
#include "ui/statement_tree_view.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// In the tree this row reads "ZAR  -150.50 :woolworths cape town": the two texts are joined by a
// blank and put in lower case.
const std::string good_row = transaction("20070211", "-150.50", "WOOLWORTHS", "CAPE TOWN");

// A header and two rows, with the day before the month. A calibration for 2 rows fits it; one for
// 3 rows asks for a row that is not there, which custom_conversion_failing_part_way relies on.
const std::string custom_file = "Date,Description,Amount\n15/03/2007,Groceries,-45.30\n16/03/2007,Fuel,-300.00\n";

// Counts the paint events of the widget it watches.
class paint_counter : public QObject {
public:
    // Hands the event on to the base class, whose filter lets it through, so the watched widget
    // still paints while it is being counted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

}  // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data supplies the rows for the one
// it is named after. Answers to dialogs are queued in f.dialogs before a command is called, since
// the command takes them as it runs; the boxes it showed are read back from the same object. A
// failing QCOMPARE or QVERIFY returns from the slot at once, so anything set outside the fixture
// has to be put back before the first check.
class test_file_commands : public QObject {
    Q_OBJECT

private slots:
    void load_standard_statement() {
        main_fixture f;
        f.show_lines({make_line(2001, 1, 1, 5, "old", "Old")});
        // A hidden window gets no paint events, so without showing it and waiting until it is
        // exposed the count below would stay at zero.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QStringList tree_at_message;
        int paints_at_message = 0;
        paint_counter paints;
        // An item view draws its rows on its viewport, so the filter sits there and not on the
        // tree widget itself.
        f.window->statement_tree()->viewport()->installEventFilter(&paints);
        // Runs while a box is being shown, in the middle of the load. The tree has to be captured
        // here: once the command has returned, a tree filled too late would look the same as one
        // filled before the message.
        f.dialogs.on_show = [&](const shown_box& box) {
            if (box.kind == "open") paints.count = 0;  // what is painted after the file is chosen
            if (box.kind != "message") return;
            tree_at_message = f.window->tree_lines();
            paints_at_message = paints.count;
        };
        f.load_standard(standard_bank_file({good_row, transaction("20070212", "1000", "SALARY", "ACME")}));
        const shown_box dialog = f.dialogs.last("open");
        QCOMPARE(dialog.title, QString("Load bank statement"));
        QCOMPARE(dialog.request.filter, QString("Comma Seperated File (*.csv)"));
        QCOMPARE(dialog.request.default_extension, QString("csv"));
        QCOMPARE(dialog.request.initial_name, QString());
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Uncatogorised statement has been loaded"}));
        QCOMPARE(f.dialogs.last("message").title, QString("Information"));
        // The loaded tree is shown and painted before the message waits for the user.
        const QStringList loaded = {"2007/02/11", "  undefined", "    ZAR  -150.50 :woolworths cape town",
                                    "2007/02/12", "  undefined", "    ZAR  1000.00 :salary acme"};
        QCOMPARE(tree_at_message, loaded);
        QVERIFY(paints_at_message > 0);
        QCOMPARE(f.window->tree_lines(), loaded);
        QCOMPARE(f.statement().file_name(), f.file("statement.csv"));
        QCOMPARE(f.window->workspace().utility_count(), 3);
        // 1000.00 - 150.50 = 849.50, so the advice is worked out from the two new lines, without
        // the old line of 5.
        QVERIFY(f.window->memo()->toPlainText().contains("monthly profit of ZAR  849.50"));
        // Loading replaces the statement but does not itself count as a change to save.
        QVERIFY(!f.window->has_unsaved_changes());
    }

    // A load busy for longer than the delay shows a box with the file and the step; it is out of
    // the way while the message waits, and gone with the wait cursor once the load is done.
    void long_load_shows_its_progress_data() {
        // A delay of 0 ms is over as soon as the load starts; 3'600'000 ms is an hour, which a
        // load of one row does not reach.
        QTest::addColumn<int>("delay_ms");
        QTest::addColumn<bool>("box");
        QTest::newRow("longer than the delay") << 0 << true;
        QTest::newRow("shorter than the delay") << 3'600'000 << false;
    }
    void long_load_shows_its_progress() {
        QFETCH(int, delay_ms);
        QFETCH(bool, box);
        main_fixture f;
        load_progress::set_delay(std::chrono::milliseconds(delay_ms));
        QString label;
        // Both flags start at the value that fails the checks reading them, so a callback that did
        // not run cannot pass for a good result.
        bool hidden_at_message = false;
        bool cursor_at_message = true;
        // Called for the open box and again for the message. The later call overwrites the flags,
        // so they end up holding what was true at the message. The label is copied here because
        // the progress box no longer exists once the load has returned.
        f.dialogs.on_show = [&](const shown_box&) {
            if (auto* shown = f.window->findChild<QProgressDialog*>("load_progress")) {
                label = shown->labelText();
                hidden_at_message = !shown->isVisible();
            }
            cursor_at_message = QApplication::overrideCursor() != nullptr;
        };
        f.load_standard(standard_bank_file({transaction("20070211", "-150.50", "woolworths", "cape town")}));
        // The delay belongs to load_progress and not to this window, so it would outlast the
        // fixture and reach the tests that follow. It is set to 300 ms before the first check,
        // because a failing check would skip it.
        load_progress::set_delay(std::chrono::milliseconds(300));
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Uncatogorised statement has been loaded"}));
        if (box) {
            QCOMPARE(label, QString("Loading statement.csv\nDrawing the charts and writing the advice"));
            QVERIFY(hidden_at_message);
        } else {
            QVERIFY(label.isEmpty());
        }
        QVERIFY(!cursor_at_message);
        QVERIFY(!f.window->findChild<QProgressDialog*>("load_progress"));
        QVERIFY(!QApplication::overrideCursor());
        // One statement line makes three tree lines: its date, its category and the line itself.
        QCOMPARE(f.window->tree_lines().size(), 3);
    }

    void cancelled_load_changes_nothing() {
        main_fixture f;
        f.show_lines({make_line(2001, 1, 1, 5, "old", "Old")});
        const QStringList before = f.window->tree_lines();
        // An empty optional stands for a dialog that the user cancels. Each of the three commands
        // takes one, hence three open boxes and no message.
        f.dialogs.opens.push_back(std::nullopt);
        f.window->Loadoriginalstatement1Click();
        f.dialogs.opens.push_back(std::nullopt);
        f.window->Loadcustomstatement1Click();
        f.dialogs.opens.push_back(std::nullopt);
        f.window->Loadbinarystatement1Click();
        QCOMPARE(f.window->tree_lines(), before);
        QCOMPARE(f.dialogs.texts("open").size(), 3);
        QVERIFY(f.dialogs.texts("message").isEmpty());
    }

    // A file that does not exist counts as an empty statement and brings the usual success
    // message. A path that exists but cannot be opened is an error instead, as unreadable_file
    // shows.
    void missing_file_gives_an_empty_statement() {
        main_fixture f;
        f.dialogs.opens.push_back(f.qfile("nowhere.csv"));
        f.window->Loadoriginalstatement1Click();
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Uncatogorised statement has been loaded"}));
        QCOMPARE(f.statement().line_count(), 0);
        QVERIFY(f.dialogs.texts("error").isEmpty());
    }

    void conversion_failing_part_way_data() {
        QTest::addColumn<QString>("second_row");
        QTest::addColumn<QString>("error");
        QTest::newRow("amount") << QString::fromStdString(transaction("20070212", "abc", "X", "Y"))
                                << "Row 6 (line 8) of 'statement.csv': 'abc' is not a valid floating point value.";
        // The row has five fields, at indexes 0 to 4, so index 5 is the first one found missing.
        QTest::newRow("short row") << "HIST,20070212,0,-5.00,ONLY"
                                   << "Row 6 (line 8) of 'statement.csv': List index out of bounds (5)";
        // The date has eight digits and a valid month, but February 2007 ends on the 28th; the
        // failure comes from building the date, not from reading the number.
        QTest::newRow("no such day") << QString::fromStdString(transaction("20070231", "-5", "X", "Y"))
                                     << "Row 6 (line 8) of 'statement.csv': Invalid argument to date encode.";
    }

    // A load is all or nothing: a row that fails loads nothing, and the window keeps the
    // statement it showed, with its views and its undo history.
    void conversion_failing_part_way() {
        QFETCH(QString, second_row);
        QFETCH(QString, error);
        main_fixture f({"Food"});
        f.load_standard(standard_bank_file({good_row, transaction("20070212", "1000", "SALARY", "ACME")}), "may.csv");
        QVERIFY(f.window->select_node(0, 0, 0));
        // Leaves one unsaved edit with one undo step, which the failed load must not lose. Being
        // unsaved, it also makes the next load ask whether to save first; the queued answer of no
        // settles that.
        item_named(f.window->categories_menu(), "Food")->trigger();
        const QStringList before = f.window->tree_lines();
        const QString advice = f.window->memo()->toPlainText();
        // Forgets the boxes of the first load. Its success message would otherwise still be in the
        // texts that are checked to be empty below.
        f.dialogs.reset();
        f.dialogs.yes_no_cancels.push_back(answer::no);  // not saved first
        // Blank lines between the rows: the message gives the file's own line too.
        f.load_standard(standard_bank_file({good_row, "", good_row, "", second_row.toStdString(), good_row}));
        QCOMPARE(f.dialogs.texts("error"), QStringList({error}));
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QCOMPARE(f.window->tree_lines(), before);
        QCOMPARE(f.window->memo()->toPlainText(), advice);
        QCOMPARE(f.statement().file_name(), f.file("may.csv"));
        QVERIFY(f.window->has_unsaved_changes());
        QCOMPARE(f.window->undo_item()->text(), QString("&Undo Categorise"));
        // Undo has to work on the statement that was kept: the category goes from Food back to
        // undefined, which a freshly loaded line has.
        f.window->Undo1Click();
        QCOMPARE(f.statement().line_at(0).line_category().name(), std::string("undefined"));
        // The window goes on: the lines can be categorised.
        QVERIFY(f.window->select_node(0, 0, 0));
        // Compares addresses, not contents: the selection must point into the statement the window
        // holds now, not at an equal line of some other one.
        QVERIFY(f.window->selected_line() == &f.statement().line_at(0));
    }

    // Loads that would have said nothing: a file of another layout, a picture renamed .csv.
    void a_file_without_lines_says_so_data() {
        QTest::addColumn<QByteArray>("content");
        // Both contents split into three lines, and conversion starts at row 4, as the picture
        // test further down shows with its "Row 4" message. So no row fails to convert, and the
        // load has to notice by itself that it found no lines.
        QTest::newRow("another bank") << QByteArray("Date,Description,Amount\n2024-03-01,Shop,-5.00\n2024-03-02,x,1\n");
        // The length is given because the bytes contain zeros. Without it the array would end at
        // the first zero, after 8 of the 20 bytes.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
    }

    void a_file_without_lines_says_so() {
        QFETCH(QByteArray, content);
        main_fixture f;
        f.show_lines({make_line(2001, 1, 1, 5, "old", "Old")});
        const QStringList before = f.window->tree_lines();
        f.load_standard(content.toStdString(), "x.csv");
        QCOMPARE(f.dialogs.texts("error"),
                 QStringList({"'x.csv' holds no Standard Bank statement lines; for another bank's layout use the "
                              "custom statement configurator."}));
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QCOMPARE(f.window->tree_lines(), before);
    }

    void unreadable_file_data() {
        QTest::addColumn<int>("command");  // 0 standard, 1 custom, 2 categorised
        QTest::newRow("standard") << 0;
        QTest::newRow("custom") << 1;
        QTest::newRow("categorised") << 2;
    }

    void unreadable_file() {
        QFETCH(int, command);
        main_fixture f;
        f.show_lines({make_line(2001, 1, 1, 5, "old", "Old")});
        const QStringList before = f.window->tree_lines();
        // The names end in .tvln so that the categorised command opens these very paths. For
        // another ending it looks for a file with .tvln added, finds none and reports an empty
        // statement instead of an error.
        std::vector<std::string> unreadable = {"folder.tvln"};
        std::filesystem::create_directory(f.file("folder.tvln"));
        if (geteuid() != 0) {  // the superuser reads a file whatever its mode
            lumvex::testing::write_file(f.file("locked.tvln"), "x");
            std::filesystem::permissions(f.file("locked.tvln"), std::filesystem::perms::none);
            unreadable.push_back("locked.tvln");
        }
        for (const auto& name : unreadable) {
            // Clears the boxes of the previous name, so that the exact comparison below sees one
            // error for each file.
            f.dialogs.reset();
            f.dialogs.opens.push_back(f.qfile(name));
            if (command == 0) f.window->Loadoriginalstatement1Click();
            if (command == 1) f.window->Loadcustomstatement1Click();
            if (command == 2) f.window->Loadbinarystatement1Click();
            QCOMPARE(f.dialogs.texts("error"), QStringList({"Unable to open " + f.qfile(name) + "."}));
            QVERIFY(f.dialogs.texts("message").isEmpty());
            // Nothing was replaced.
            QCOMPARE(f.window->tree_lines(), before);
            QCOMPARE(f.statement().line_at(0).description(), std::string("old"));
        }
    }

    // A read failing part-way (a failing disk) is an error naming the file, never a short
    // statement: no success message, and no save afterwards replaces the good categorised file.
    void read_failing_part_way_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("standard") << 0;
        QTest::newRow("custom") << 1;
        QTest::newRow("categorised") << 2;
    }

    void read_failing_part_way() {
        QFETCH(int, command);
        main_fixture f;
        save_calibration(f.settings(), 3);
        std::vector<std::string> rows;
        // Two hundred rows make both files far longer than the 100 at which the read fault is set,
        // so the fault strikes in the middle and not at the end.
        for (int i = 0; i < 200; ++i) rows.push_back(transaction("20070211", "-1.50", "SHOP", std::to_string(i)));
        lumvex::testing::write_file(f.file("march.csv"), standard_bank_file(rows));
        {
            // Makes the good march.csv.tvln without the window. The order matters: the rows are
            // read, then converted into lines, and the lines are what gets saved. The window is
            // still empty afterwards, which the save further down depends on.
            auto good = create_standard_statement(f.file("march.csv"));
            good->read_rows();
            good->convert_rows();
            good->save_categorised();
        }
        const std::string tvln = f.file("march.csv.tvln");
        const std::string good_tvln = lumvex::testing::read_file(tvln);
        // The fault is tied to one path, so it has to name the file that the command under test
        // really reads: the .tvln for the categorised command, the .csv for the other two.
        const std::string read_path = command == 2 ? tvln : f.file("march.csv");

        set_read_fault_after(100, read_path);
        f.dialogs.opens.push_back(f.qfile("march.csv"));
        if (command == 0) f.window->Loadoriginalstatement1Click();
        if (command == 1) f.window->Loadcustomstatement1Click();
        if (command == 2) {
            f.dialogs.opens.back() = QString::fromStdString(tvln);
            f.window->Loadbinarystatement1Click();
        }
        // Switched off before the first check, since a failing check would leave it on for later
        // tests, and since march.csv has to be readable again for the load further down.
        set_read_fault_after(std::nullopt);
        QCOMPARE(f.dialogs.texts("error"), QStringList({"Unable to read " + QString::fromStdString(read_path) + "."}));
        QVERIFY(f.dialogs.texts("message").isEmpty());

        // Nothing was loaded, so a save has nothing of the file to write over its categorised file.
        f.dialogs.reset();
        f.window->Saveasbinary1Click();
        QCOMPARE(f.dialogs.texts("message"), QStringList({"No statement has been loaded"}));
        QCOMPARE(lumvex::testing::read_file(tvln), good_tvln);

        // A load that reads the file whole can be saved again.
        f.dialogs.reset();
        f.dialogs.opens.push_back(f.qfile("march.csv"));
        f.window->Loadoriginalstatement1Click();
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Uncatogorised statement has been loaded"}));
        // The texts have not been reset since the load, so the list holds its message too and the
        // one about saving is the last.
        f.window->Saveasbinary1Click();
        QCOMPARE(f.dialogs.texts("message").back(), QString("Binary statement was saved"));
    }

    // Running out of memory is told in the program's own words, never as "std::bad_alloc".
    void out_of_memory_is_the_programs_own_message() {
        scripted_dialogs dialogs;
        // run_command catches what the command throws, shows it as an error box and returns false.
        // No window is needed, so a null pointer is passed in its place.
        QVERIFY(!run_command(dialogs, nullptr, [] { throw std::bad_alloc(); }));
        QCOMPARE(dialogs.texts("error"),
                 QStringList({"There is not enough memory to complete the command; nothing has been changed."}));
    }

    void load_custom_statement() {
        main_fixture f;
        save_calibration(f.settings(), 2);
        lumvex::testing::write_file(f.file("other.csv"), custom_file);
        f.dialogs.opens.push_back(f.qfile("other.csv"));
        f.window->Loadcustomstatement1Click();
        const shown_box dialog = f.dialogs.last("open");
        QCOMPARE(dialog.title, QString("Load custom bank statement"));
        QCOMPARE(dialog.request.filter, QString("Comma Seperated File (*.csv)"));
        QCOMPARE(dialog.request.default_extension, QString("csv"));
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Uncatogorised statement has been loaded"}));
        // The file's 15/03/2007 comes out as 2007/03/15. The description is put in lower case and
        // ends in a blank, which is part of the expected text.
        QCOMPARE(f.window->tree_lines(), QStringList({"2007/03/15", "  undefined", "    ZAR  -45.30 :groceries ",
                                                      "2007/03/16", "  undefined", "    ZAR  -300.00 :fuel "}));
        // A calibration saved later leaves the loaded statement as it is.
        save_calibration(f.settings(), 1);
        f.window->update_views();
        QCOMPARE(f.statement().line_count(), 2);
    }

    void custom_conversion_failing_part_way() {
        main_fixture f;
        save_calibration(f.settings(), 3);  // one row beyond the file
        lumvex::testing::write_file(f.file("other.csv"), custom_file);
        f.dialogs.opens.push_back(f.qfile("other.csv"));
        f.window->Loadcustomstatement1Click();
        // Checks that there is exactly one error and leaves its wording open.
        QCOMPARE(f.dialogs.texts("error").size(), 1);
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QVERIFY(f.window->tree_lines().isEmpty());  // nothing was loaded, nothing was shown before
    }

    void save_and_reload_categorised() {
        main_fixture f({"Food"});
        f.load_standard(standard_bank_file({good_row, transaction("20070212", "1000", "SALARY", "ACME")}), "may.csv");
        QVERIFY(f.window->select_node(0, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        QVERIFY(f.window->select_node(1, 0, 0));
        // The comment contains a comma, and the comparison after reloading requires it to come
        // back whole.
        f.dialogs.inputs.push_back(QString("pay, at last"));
        f.window->make_commentClick();
        const QStringList categorised = f.window->tree_lines();
        QVERIFY(f.window->has_unsaved_changes());

        f.dialogs.reset();
        f.window->Saveasbinary1Click();
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Binary statement was saved"}));
        QVERIFY(f.dialogs.texts("save").isEmpty());  // no dialog, despite the dots
        QVERIFY(lumvex::testing::exists(f.file("may.csv.tvln")));
        QVERIFY(!f.window->has_unsaved_changes());

        // Empties the window first, so that the lines compared after the load can only have come
        // from the file.
        f.show_lines({});
        f.dialogs.reset();
        f.dialogs.opens.push_back(f.qfile("may.csv.tvln"));
        f.window->Loadbinarystatement1Click();
        const shown_box dialog = f.dialogs.last("open");
        QCOMPARE(dialog.title, QString("Load cash flow file"));
        QCOMPARE(dialog.request.filter, QString("Cash Flow File (*.tvln)"));
        QCOMPARE(dialog.request.default_extension, QString("tvln"));
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Binary statement has been loaded"}));
        QCOMPARE(f.window->tree_lines(), categorised);
        QCOMPARE(f.statement().file_name(), f.file("may.csv.tvln"));

        // Saved again, it goes back into the same file.
        f.statement().line_at(0).set_comment("again");
        f.window->Saveasbinary1Click();
        QVERIFY(!lumvex::testing::exists(f.file("may.csv.tvln.tvln")));
        // Read by a new statement object, so the check is on what reached the disk and not on what
        // the window still has in memory.
        auto reread = create_standard_statement(f.file("may.csv.tvln"));
        reread->load_categorised();
        QCOMPARE(reread->line_at(0).comment(), std::string("again"));
    }

    // A picture given the name of a statement: the message names the file and the row or record
    // before the reader's own text, which stays whole.
    void a_picture_named_as_a_statement_says_where_it_fails() {
        main_fixture f;
        std::string picture = "\x89PNG\r\n\x1a\n";
        for (int i = 0; i < 20; ++i) picture += std::string("\x01\x02IDAT\xff\xfe") + char('A' + i) + "\n";
        lumvex::testing::write_file(f.file("march.png.csv"), picture);
        lumvex::testing::write_file(f.file("march.png.tvln"), picture);
        f.dialogs.opens.push_back(f.qfile("march.png.csv"));
        f.window->Loadoriginalstatement1Click();
        f.dialogs.opens.push_back(f.qfile("march.png.tvln"));
        f.window->Loadbinarystatement1Click();
        const QStringList errors = f.dialogs.texts("error");
        QCOMPARE(errors.size(), 2);
        // Row 4 is the first one converted. It has no comma and so only the field at index 0;
        // asking for index 1 fails.
        QCOMPARE(errors[0], QString("Row 4 (line 4) of 'march.png.csv': List index out of bounds (1)"));
        QVERIFY2(errors[1].startsWith("Record 1 of 'march.png.tvln': "), qPrintable(errors[1]));
        QVERIFY(f.dialogs.texts("message").isEmpty());
    }

    void categorised_file_failing_part_way() {
        main_fixture f;
        std::string bytes = encode_categorised(std::vector<statement_line>{make_line(2007, 2, 11, -1, "a", "Food"),
                                                                           make_line(2007, 2, 12, -2, "b", "Rent")});
        // The first byte belongs to the record count, which was 2. With 3, the two real records
        // read well and the third runs into the end of the file, hence "Record 3" in the message.
        bytes[0] = 3;  // one record more than the file holds
        lumvex::testing::write_file(f.file("cut.tvln"), bytes);
        f.dialogs.opens.push_back(f.qfile("cut.tvln"));
        f.window->Loadbinarystatement1Click();
        // A damaged file says that it is no categorised statement and which record is the first
        // bad one; nothing of it is loaded.
        QCOMPARE(f.dialogs.texts("error"), QStringList({"Record 3 of 'cut.tvln': '" + f.qfile("cut.tvln") +
                                                        "' is not a valid categorised statement file."}));
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QVERIFY(f.window->tree_lines().isEmpty());
    }

    void categorised_file_of_another_name() {
        main_fixture f;
        lumvex::testing::write_file(f.file("notes.dat"), "not read");
        f.dialogs.opens.push_back(f.qfile("notes.dat"));
        f.window->Loadbinarystatement1Click();
        // notes.dat.tvln is looked for; there is none, so the statement is empty.
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Binary statement has been loaded"}));
        QCOMPARE(f.statement().line_count(), 0);
        QCOMPARE(f.statement().categorised_path(), f.file("notes.dat.tvln"));
    }

    void categorised_file_that_cannot_be_written() {
        main_fixture f;
        f.load_standard(standard_bank_file({good_row}), "may.csv");
        lumvex::testing::write_file(f.file("may.csv.tvln"), "previous");
        f.dialogs.reset();
        {
            // The fault lasts as long as this object, so the braces end it before the file is read
            // back. Failing at the rename means the new content has not yet taken the place of the
            // old, and "previous" must survive.
            write_fault fault(write_step::rename);
            f.window->Saveasbinary1Click();
        }
        QCOMPARE(f.dialogs.texts("error"), QStringList({"Unable to write to " + f.qfile("may.csv.tvln") + "."}));
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QCOMPARE(lumvex::testing::read_file(f.file("may.csv.tvln")), std::string("previous"));
    }
};

QTEST_MAIN(test_file_commands)
#include "test_file_commands.moc"
