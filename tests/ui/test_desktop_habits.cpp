// The desktop habits of the main window: statements loaded from the command line, the recent
// list and a drop; each file dialog's last folder; the window's layout kept between runs; and the
// state file that holds all this.

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

#include <filesystem>

#include "main_window_support.h"
#include "platform/locations.h"
#include "statement/categorised_file.h"
#include "statement/custom_statement.h"
#include "ui/remembering_dialogs.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

// The column and QFETCH of loading_each_kind pass a statement_kind through QVariant, which needs
// the type known to Qt's meta-type system. The macro specialises a Qt template, so it has to stand
// at global scope and before the first use.
Q_DECLARE_METATYPE(lumvex::ui::statement_kind)

namespace {

// This row and good_tree belong together: one is the input, the other what the window's tree shows
// for it. The date 20070211 comes out as 2007/02/11, the two description fields are joined in
// lower case, and the line sits under undefined since it has no category. A change to one needs
// the same change to the other.
const std::string good_row = transaction("20070211", "-150.50", "WOOLWORTHS", "CAPE TOWN");
const QStringList good_tree = {"2007/02/11", "  undefined", "    ZAR  -150.50 :woolworths cape town"};

// Only the file name is kept, so expected lists need not spell out the fixture's folder. The kind
// is dropped as well; tests that care about it compare whole statement_request values.
QStringList paths(const QList<statement_request>& recent) {
    QStringList out;
    for (const auto& r : recent) out << QFileInfo(r.path).fileName();
    return out;
}

// Separators are left out, so an index into the result counts entries only: the first recent file
// is 0 and the last item is the clearing command.
QStringList captions_of(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) out << a->text();
    return out;
}

// Files of every kind in the fixture's folder: a Standard Bank statement, a custom one and a
// categorised one, each of one line.
struct statement_files {
    // Full paths inside the fixture's folder, ready to go into a statement_request or a scripted
    // dialog.
    QString standard, custom, categorised;

    // Writes to both the folder and the settings of the fixture, so it must be built after the
    // fixture and before a load that uses its paths.
    explicit statement_files(main_fixture& f) {
        lumvex::testing::write_file(f.file("bank.csv"), standard_bank_file({good_row}));
        // The day comes first in this date: 15/03/2007 shows as 2007/03/15 in the tree. A day
        // above 12 makes a swap of day and month show up.
        lumvex::testing::write_file(f.file("other.csv"), "Date,Description,Amount\n15/03/2007,Groceries,-45.30\n");
        // A custom statement is loaded under a calibration, so one is stored before a test asks
        // for other.csv.
        save_calibration(f.settings(), 1);
        // The only one of the three files whose line already carries a category and a note; the
        // tree shows it under Food as "kept (note)".
        const std::vector<statement_line> lines = {make_line(2007, 4, 1, 20, "kept", "Food", "note")};
        lumvex::testing::write_file(f.file("april.tvln"), encode_categorised(lines));
        standard = f.qfile("bank.csv");
        custom = f.qfile("other.csv");
        categorised = f.qfile("april.tvln");
    }
};

// Plays a whole drag by hand: the enter event, then the drop if the enter was accepted. The caller
// keeps ownership of data and must hold it until the call returns. The checks are macros that
// return from this helper alone, so after a failed one the calling test still goes on to its next
// statement.
void drop_on(QWidget* window, QMimeData* data, bool expect_accepted) {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the accepted flag can be read on the next line.
    QCoreApplication::sendEvent(window, &enter);
    QCOMPARE(enter.isAccepted(), expect_accepted);
    // Qt sends no drop to a widget that refused the enter, so a refused drag ends here.
    if (!expect_accepted) return;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());
    // The load runs once the drop has ended.
    QCoreApplication::processEvents();
}

}  // namespace

// Tests that need a window build their own main_fixture, so they share no window or recent list. A
// test queues answers in the scripted dialogs, calls a menu handler or load_statement_file, then
// reads the boxes shown, the tree's lines and the recent list. Slots ending in _data fill the
// table for the slot of the same name. The environment variable and the settings locations belong
// to the whole process, so the tests that change them keep the former value and put it back.
class test_desktop_habits : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------------------ loading without a dialog

    void loading_each_kind_data() {
        // The table holds an index and not a path, because the files exist only once the test has
        // built its fixture.
        QTest::addColumn<int>("which");  // 0 standard, 1 custom, 2 categorised
        QTest::addColumn<statement_kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("tree");
        QTest::newRow("standard") << 0 << statement_kind::standard << "Uncatogorised statement has been loaded"
                                  << good_tree;
        // The blank after groceries belongs to the expected text; the comparison is exact.
        QTest::newRow("custom") << 1 << statement_kind::custom << "Uncatogorised statement has been loaded"
                                << QStringList{"2007/03/15", "  undefined", "    ZAR  -45.30 :groceries "};
        QTest::newRow("categorised") << 2 << statement_kind::categorised << "Binary statement has been loaded"
                                     << QStringList{"2007/04/01", "  Food", "    ZAR  20.00 :kept (note)"};
    }
    // What `lumvex FILE` and `lumvex --custom FILE` do once the window is up.
    void loading_each_kind() {
        QFETCH(int, which);
        QFETCH(statement_kind, kind);
        QFETCH(QString, message);
        QFETCH(QStringList, tree);
        main_fixture f;
        const statement_files files(f);
        // The order of this list must match the numbers given for the column: 0, 1, 2.
        const QString path = QStringList{files.standard, files.custom, files.categorised}[which];
        // The request comes from the real parser, so the test also covers how a kind is chosen.
        // With --custom it is custom; without it the file's name decides, bank.csv giving standard
        // and april.tvln categorised.
        const command_line line = parse_command_line(
            kind == statement_kind::custom ? QStringList{"lumvex", "--custom", path} : QStringList{"lumvex", path});
        // Checked first because the next lines dereference it.
        QVERIFY(line.statement);
        QCOMPARE(line.statement->kind, kind);
        f.window->load_statement_file(*line.statement);
        QCOMPARE(f.dialogs.texts("message"), QStringList{message});
        // The path is already known, so no file dialog may appear.
        QVERIFY(f.dialogs.texts("open").isEmpty());
        QVERIFY(f.dialogs.texts("error").isEmpty());
        QCOMPARE(f.window->tree_lines(), tree);
        // A load that succeeds leaves exactly one entry, which carries the kind along with the
        // path.
        QCOMPARE(f.window->state().recent(), (QList<statement_request>{{path, kind}}));
    }

    // Every case must end in one error box, an unchanged tree and no recent entry.
    void a_file_that_is_not_there_or_cannot_be_read() {
        main_fixture f;
        // The window is given a line of its own first; with an empty tree, a failed load that
        // wiped the tree would go unnoticed.
        f.show_lines({make_line(2001, 1, 1, 5, "old", "Old")});
        const QStringList before = f.window->tree_lines();
        // A folder with a statement's name: the path exists, yet it cannot be read as a file, and
        // it gets the same message as a missing one.
        std::filesystem::create_directory(f.file("folder.csv"));
        const struct {
            QString path;
            statement_kind kind;
        } cases[] = {{f.qfile("nowhere.csv"), statement_kind::standard},
                     {f.qfile("nowhere.tvln"), statement_kind::categorised},
                     {f.qfile("nowhere.csv"), statement_kind::custom},
                     {f.qfile("folder.csv"), statement_kind::standard}};
        for (const auto& c : cases) {
            // Clears the boxes of the previous case, so that each comparison below sees the
            // messages of one load only.
            f.dialogs.reset();
            f.window->load_statement_file({c.path, c.kind});
            QCOMPARE(f.dialogs.texts("error"), QStringList{"Unable to open " + c.path + "."});
            QVERIFY(f.dialogs.texts("message").isEmpty());
            // The window goes on with what it had.
            QCOMPARE(f.window->tree_lines(), before);
        }
        QVERIFY(f.window->state().recent().isEmpty());
        // A device or a pipe is no statement, and says so at once.
        QCOMPARE(::mkfifo(f.file("pipe.csv").c_str(), 0600), 0);
        // Reading /dev/zero never ends, and opening a pipe that has no writer blocks. If the
        // loader tried to read either one, this test would hang and not merely fail, so the file's
        // type has to be checked before the read.
        for (const QString& path : {QString("/dev/zero"), f.qfile("pipe.csv")})
            for (const statement_kind kind : {statement_kind::standard, statement_kind::custom}) {
                f.dialogs.reset();
                f.window->load_statement_file({path, kind});
                QCOMPARE(f.dialogs.texts("error"), QStringList{"'" + path + "' is not a regular file."});
                QCOMPARE(f.window->tree_lines(), before);
            }
        QVERIFY(f.window->state().recent().isEmpty());
    }

    // A drop carries no kind, so the name has to decide: the .tvln file loads as categorised and
    // the .csv file as standard.
    void a_dropped_file_loads_by_its_name() {
        main_fixture f;
        const statement_files files(f);
        for (const QString& path : {files.categorised, files.standard}) {
            f.dialogs.reset();
            // The events do not take ownership of the mime data, so the test deletes it. That is
            // in order after drop_on, which has already let the delayed load run.
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(path)});
            drop_on(f.window.get(), data, true);
            delete data;
            QVERIFY(f.dialogs.texts("error").isEmpty());
        }
        // The categorised file was dropped first, so its lines must have given way to those of the
        // standard one.
        QCOMPARE(f.window->tree_lines(), good_tree);
        QCOMPARE(f.window->state().recent(),
                 (QList<statement_request>{{files.standard, statement_kind::standard},
                                           {files.categorised, statement_kind::categorised}}));
    }

    // Three drags that must be refused at the enter event, before a drop can happen.
    void only_one_local_file_is_taken() {
        main_fixture f;
        const statement_files files(f);
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(files.standard), QUrl::fromLocalFile(files.categorised)});
        drop_on(f.window.get(), &two, false);
        QMimeData remote;
        // A remote address is turned away by its form alone; nothing is fetched.
        remote.setUrls({QUrl("https://example.com/bank.csv")});
        drop_on(f.window.get(), &remote, false);
        QMimeData text;
        // The text is a valid path, yet a path given as plain text does not count as a file.
        text.setText(files.standard);
        drop_on(f.window.get(), &text, false);
        // A refusal is silent: no box is shown and the window still has no statement.
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(!f.window->workspace().statement());
    }

    // ------------------------------------------------------------ the recent list

    void the_recent_list_keeps_the_last_eight_most_recent_first() {
        main_fixture f;
        QStringList names;
        for (int i = 1; i <= 10; ++i) {
            const std::string name = "month" + std::to_string(i) + ".csv";
            f.load_standard(standard_bank_file({good_row}), name);
            // Prepending builds the expected order, newest first: month10 down to month1.
            names.prepend(QString::fromStdString(name));
        }
        // Ten files were loaded, so the first eight names are month10 to month3, and month2 and
        // month1 have dropped out.
        QCOMPARE(paths(f.window->state().recent()), names.mid(0, 8));
        // Loading one again moves it to the top without a second entry.
        f.dialogs.opens.push_back(f.qfile("month5.csv"));
        // The scripted dialog answers with month5.csv. The entry moves from sixth place to the
        // top, those that stood above it slide down by one, and month4 and month3 stay where they
        // were.
        f.window->Loadoriginalstatement1Click();
        const QStringList expected = {"month5.csv", "month10.csv", "month9.csv", "month8.csv",
                                      "month7.csv", "month6.csv",  "month4.csv", "month3.csv"};
        QCOMPARE(paths(f.window->state().recent()), expected);
        const QStringList menu = captions_of(f.window->recent_menu());
        // Eight files and the clearing command.
        QCOMPARE(menu.size(), 9);
        // The ampersand makes the digit the entry's keyboard mnemonic. Only the start and the end
        // of the caption are checked, which leaves open how the path between them is shown.
        QVERIFY2(menu.front().startsWith("&1 ") && menu.front().endsWith("month5.csv"), qPrintable(menu.front()));
        QVERIFY(menu[7].startsWith("&8 "));
        QCOMPARE(menu.back(), QString("Clear list"));
    }

    void each_entry_loads_again_the_way_it_was_first_loaded() {
        main_fixture f;
        const statement_files files(f);
        // The answers are used in this order, so it must match the three clicks below: custom,
        // standard, categorised. The recent list then holds them the other way round.
        f.dialogs.opens = {files.custom, files.standard, files.categorised};
        f.window->Loadcustomstatement1Click();
        f.window->Loadoriginalstatement1Click();
        f.window->Loadbinarystatement1Click();
        const QList<statement_request> loaded = {{files.categorised, statement_kind::categorised},
                                                 {files.standard, statement_kind::standard},
                                                 {files.custom, statement_kind::custom}};
        QCOMPARE(f.window->state().recent(), loaded);
        // Both .csv entries would look alike, so the custom one is marked. It was loaded first and
        // is therefore third, at index 2.
        QVERIFY(captions_of(f.window->recent_menu())[2].endsWith("other.csv (custom)"));
        // The custom entry, third, loads under the calibration again, and comes first.
        f.dialogs.reset();
        // The actions are named from 1, so recent_item3 is the third entry. The kind stored with
        // the entry makes it load as custom, although a .csv name alone stands for a standard
        // statement.
        f.window->recent_menu()->findChild<QAction*>("recent_item3")->trigger();
        QCOMPARE(f.dialogs.texts("message"), QStringList{"Uncatogorised statement has been loaded"});
        // The entry supplies the path, so no file dialog comes up.
        QVERIFY(f.dialogs.texts("open").isEmpty());
        QCOMPARE(f.window->tree_lines(), (QStringList{"2007/03/15", "  undefined", "    ZAR  -45.30 :groceries "}));
        QCOMPARE(f.window->state().recent().front(), (statement_request{files.custom, statement_kind::custom}));
        // The same file as a Standard Bank statement holds no lines of that layout: it says so and
        // is no entry.
        f.dialogs.reset();
        f.window->load_statement_file({files.custom, statement_kind::standard});
        QCOMPARE(f.dialogs.texts("error").size(), 1);
        QVERIFY(f.dialogs.texts("error").front().contains("holds no Standard Bank statement lines"));
        // The failed load added nothing, so the three entries from before are still all there are.
        QCOMPARE(f.window->state().recent().size(), 3);
    }

    void missing_files_leave_the_list() {
        main_fixture f;
        const statement_files files(f);
        f.window->load_statement_file({files.standard, statement_kind::standard});
        f.window->load_statement_file({files.custom, statement_kind::custom});
        f.window->load_statement_file({files.categorised, statement_kind::categorised});
        QCOMPARE(f.window->state().recent().size(), 3);
        // Both files go while the window is still listing them, which it can learn only by looking
        // at the disk again.
        std::filesystem::remove(files.custom.toStdString());
        std::filesystem::remove(files.standard.toStdString());
        // Clicking an entry whose file is gone says so and drops it.
        f.dialogs.reset();
        // This handler counts from 0, unlike the object names. The list is april.tvln, other.csv,
        // bank.csv, so 1 is the custom file.
        f.window->recent_itemClick(1);
        QCOMPARE(f.dialogs.texts("error"), QStringList{"Unable to open " + files.custom + "."});
        // bank.csv is gone from the disk too, but a click drops only the entry that was clicked.
        QCOMPARE(paths(f.window->state().recent()), (QStringList{"april.tvln", "bank.csv"}));
        // Opening the menu drops the others.
        emit f.window->recent_menu()->aboutToShow();
        QCOMPARE(paths(f.window->state().recent()), QStringList{"april.tvln"});
        // One remaining file and the clearing command.
        QCOMPARE(captions_of(f.window->recent_menu()).size(), 2);
    }

    void a_missing_file_chosen_in_the_dialog_is_not_remembered() {
        main_fixture f;
        f.dialogs.opens.push_back(f.qfile("nowhere.csv"));
        // Through the dialog a missing file still ends in the loaded message, where
        // load_statement_file reports an error. The recent list leaves the file out all the same.
        f.window->Loadoriginalstatement1Click();
        QCOMPARE(f.dialogs.texts("message"), QStringList{"Uncatogorised statement has been loaded"});
        QVERIFY(f.window->state().recent().isEmpty());
    }

    void saving_as_categorised_remembers_the_file() {
        main_fixture f;
        f.load_standard(standard_bank_file({good_row}), "may.csv");
        f.window->Saveasbinary1Click();
        // The extension is added to the whole name, giving may.csv.tvln. The saved file comes
        // before may.csv, which was loaded earlier.
        QCOMPARE(f.window->state().recent().front(),
                 (statement_request{f.qfile("may.csv.tvln"), statement_kind::categorised}));
    }

    void clear_list() {
        main_fixture f;
        QAction* clear = f.window->recent_menu()->findChild<QAction*>("Clearrecent1");
        QVERIFY(clear && !clear->isEnabled());
        f.load_standard(standard_bank_file({good_row}));
        // Looked up again after the load, so the test does not depend on the menu keeping the same
        // QAction object when its entries change.
        clear = f.window->recent_menu()->findChild<QAction*>("Clearrecent1");
        QVERIFY(clear->isEnabled());
        clear->trigger();
        QVERIFY(f.window->state().recent().isEmpty());
        QCOMPARE(captions_of(f.window->recent_menu()), QStringList{"Clear list"});
        QVERIFY(!f.window->recent_menu()->findChild<QAction*>("Clearrecent1")->isEnabled());
    }

    // ------------------------------------------------------------ what is kept between runs

    void the_state_file_round_trips_and_is_written_at_once() {
        lumvex::testing::temp_dir dir;
        // Neither state nor lumvex exists in the temporary folder yet, so writing the file has to
        // create both.
        const QString file = QString::fromStdString(dir.file("state/lumvex/state.json"));
        {
            // This state ends with the block, so whatever the second one returns must have come
            // from the file and not from memory.
            desktop_state state(file);
            state.add_recent({"/a/may.csv", statement_kind::custom});
            state.add_recent({"/a/june.tvln", statement_kind::categorised});
            state.set_folder_for("Load bank statement", "/a");
            // The byte 0xff never occurs in valid UTF-8, so the geometry cannot be stored as plain
            // JSON text; it has to come back byte for byte.
            state.set_window_layout("geometry\x01\xff", {"one", "two"});
        }
        QVERIFY(QFileInfo(file).isFile());
        const desktop_state again(file);
        QCOMPARE(again.recent(), (QList<statement_request>{{"/a/june.tvln", statement_kind::categorised},
                                                           {"/a/may.csv", statement_kind::custom}}));
        QCOMPARE(again.folder_for("Load bank statement"), QString("/a"));
        // A dialog title with no stored folder gives an empty string.
        QCOMPARE(again.folder_for("Load cash flow file"), QString());
        QCOMPARE(again.window_geometry(), QByteArray("geometry\x01\xff"));
        QCOMPARE(again.splitter_states(), (QList<QByteArray>{"one", "two"}));
        // Never the settings file.
        QVERIFY(!lumvex::testing::exists(dir.file("config.ini")));
    }

    void the_state_file_lies_in_the_users_state_folder() {
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        // qgetenv returns an empty array both for an unset variable and for an empty one, so
        // whether it was set is kept separately.
        const bool was_set = qEnvironmentVariableIsSet("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", "/tmp/lumvex-state");
        QCOMPARE(desktop_state::default_file(), QString("/tmp/lumvex-state/lumvex/state.json"));
        // A relative value is passed over, and the result is the same as with no value at all.
        qputenv("XDG_STATE_HOME", "relative/state");
        QCOMPARE(desktop_state::default_file(), QDir::homePath() + "/.local/state/lumvex/state.json");
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(desktop_state::default_file(), QDir::homePath() + "/.local/state/lumvex/state.json");
        // If the variable was not set at the start, the qunsetenv above has already restored that.
        if (was_set) qputenv("XDG_STATE_HOME", saved);
    }

    void a_damaged_state_file_is_ignored_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("recent");
        QTest::newRow("empty") << QByteArray() << 0;
        // The length is given because the text starts with a zero byte; without it the constructor
        // would stop there and produce the empty case again.
        QTest::newRow("not JSON") << QByteArray("\x00\xff{[garbage", 9) << 0;
        // The one entry is complete, but the closing brackets are missing. The text as a whole
        // does not parse, so the count is 0 and not 1.
        QTest::newRow("cut short") << QByteArray("{\"recent\":[{\"path\":\"/a.csv\",\"kind\":\"standard\"}") << 0;
        // Valid JSON, but the outermost value has to be an object.
        QTest::newRow("an array") << QByteArray("[1,2,3]") << 0;
        QTest::newRow("wrong types") << QByteArray("{\"recent\":\"x\",\"folders\":[1],\"window\":7}") << 0;
        // Five elements, one survivor: an unknown kind, a missing path and a plain number are
        // skipped, and the second /b.csv repeats the first.
        QTest::newRow("bad entries kept out")
            << QByteArray(
                   "{\"recent\":[{\"path\":\"/a.csv\",\"kind\":\"pdf\"},{\"kind\":\"standard\"},7,"
                   "{\"path\":\"/b.csv\",\"kind\":\"custom\"},{\"path\":\"/b.csv\",\"kind\":\"custom\"}]}")
            << 1;
        // Twenty valid entries show that the limit of eight also holds on reading, not just when
        // an entry is added.
        QByteArray many = "{\"recent\":[";
        for (int i = 0; i < 20; ++i)
            many +=
                QByteArray(i ? "," : "") + "{\"path\":\"/m" + QByteArray::number(i) + ".csv\",\"kind\":\"standard\"}";
        many += "]}";
        QTest::newRow("more than eight") << many << 8;
    }
    void a_damaged_state_file_is_ignored() {
        QFETCH(QByteArray, text);
        QFETCH(int, recent);
        lumvex::testing::temp_dir dir;
        // The size is passed along so that a zero byte does not cut the text short.
        lumvex::testing::write_file(dir.file("state.json"), std::string_view(text.constData(), text.size()));
        desktop_state state(QString::fromStdString(dir.file("state.json")));
        QCOMPARE(state.recent().size(), recent);
        QVERIFY(state.window_geometry().isEmpty());
        // The window starts with it all the same.
        main_fixture f;
        f.window->set_desktop_state(state);
        // The menu has one item for each entry kept, plus the clearing command.
        QCOMPARE(captions_of(f.window->recent_menu()).size(), recent + 1);
    }

    // A device, a pipe, a folder or a file too large in its place is not read (a device never
    // ends, a pipe waits for a writer): the window starts as on a first run and says why.
    void a_state_file_that_is_no_state_file_is_not_read_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // %1 stands for the path, which is known only once the test has made its temporary folder.
        QTest::newRow("device") << "device"
                                << "'%1' is not a regular file";
        QTest::newRow("pipe") << "pipe"
                              << "'%1' is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "Unable to open %1";
        // The file for this row is valid JSON followed by 1 << 20 = 1048576 blanks, so its size is
        // the only thing that can turn it away.
        QTest::newRow("too large") << "large"
                                   << "'%1' is too large to be read as the window's state";
    }
    void a_state_file_that_is_no_state_file_is_not_read() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        lumvex::testing::temp_dir dir;
        const std::string path = dir.file("state.json");
        // The device is reached through a link, so the check must judge the link's target and not
        // the link.
        if (kind == "device")
            std::filesystem::create_symlink("/dev/zero", path);
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(std::filesystem::create_directory(path));
        else
            lumvex::testing::write_file(path, "{\"recent\":[]}" + std::string(1 << 20, ' '));
        const QString file = QString::fromStdString(path);
        // Has to come before the constructor, which gives the warning. It also serves as a check:
        // the test fails if exactly this message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message.arg(file)));
        const desktop_state state(file);
        QVERIFY(state.recent().isEmpty());
        QVERIFY(state.window_geometry().isEmpty());
    }

    void an_unwritable_state_folder_changes_nothing_else() {
        lumvex::testing::temp_dir dir;
        // A plain file in the folder's place makes creating the folder fail for every user, where
        // removed permissions would not stop root.
        lumvex::testing::write_file(dir.file("blocked"), "a file where the folder would be");
        desktop_state state(QString::fromStdString(dir.file("blocked/lumvex/state.json")));
        state.add_recent({"/a.csv", statement_kind::standard});
        // The list in memory works on even though it could not be written.
        QCOMPARE(state.recent().size(), 1);
        QCOMPARE(lumvex::testing::read_file(dir.file("blocked")), std::string("a file where the folder would be"));
    }

    void the_window_comes_back_as_it_was_left() {
        lumvex::testing::temp_dir dir;
        const QString file = QString::fromStdString(dir.file("state.json"));
        QList<QList<int>> sizes;
        {
            // Declared before the fixture, so it is destroyed after the window that was given it.
            desktop_state state(file);
            main_fixture f;
            f.window->set_desktop_state(state);
            f.window->show();
            f.window->setGeometry(40, 50, 900, 640);
            const QList<QSplitter*> splitters = f.window->findChildren<QSplitter*>();
            // Guards the comparison at the end: with no splitters found, both size lists would be
            // empty and equal.
            QCOMPARE(splitters.size(), 3);
            for (QSplitter* s : splitters) {
                QList<int> parts = s->sizes();
                // Thirty pixels go from the first part to the second, so the total stays the same
                // and the sizes differ from the default layout.
                parts[0] -= 30;
                parts[1] += 30;
                s->setSizes(parts);
                // The sizes are read back because a splitter may adjust what it is asked for, for
                // instance to respect a minimum size.
                sizes.append(s->sizes());
            }
            QVERIFY(f.window->close());
        }
        desktop_state state(file);
        main_fixture f;
        f.window->set_desktop_state(state);
        f.window->show();
        // Only the size is compared; where a window ends up may be decided by the platform.
        QCOMPARE(f.window->size(), QSize(900, 640));
        QList<QList<int>> restored;
        // findChildren walks both windows in the same order, so the two lists can be compared
        // position by position.
        for (QSplitter* s : f.window->findChildren<QSplitter*>()) restored.append(s->sizes());
        QCOMPARE(restored, sizes);
    }

    // ------------------------------------------------------------ each dialog's folder

    void each_file_dialog_opens_where_it_last_chose() {
        lumvex::testing::temp_dir dir;
        std::filesystem::create_directories(dir.file("bank/2007"));
        std::filesystem::create_directories(dir.file("saved"));
        desktop_state state;
        scripted_dialogs scripted;
        // Wraps the scripted dialogs: it fills in the folder and passes the request on, so
        // scripted.shown records what a real dialog would have been given.
        remembering_dialogs dialogs(scripted, state);
        // The title is the key under which a folder is remembered. The bank and cash requests both
        // open files, but their titles differ and so do their folders.
        const file_request bank{"Load bank statement", "Comma Seperated File (*.csv)", "csv", QString()};
        const file_request cash{"Load cash flow file", "Cash Flow File (*.tvln)", "tvln", QString()};
        const file_request advice{"Save Advice", "Text File (*.txt)", "txt", "2007211_advice.txt"};
        const QString bank_folder = QString::fromStdString(dir.file("bank/2007"));
        const QString saved_folder = QString::fromStdString(dir.file("saved"));

        // An empty answer is a cancelled dialog. The four answers go to bank, bank, cash and,
        // after the folder is removed, bank again.
        scripted.opens = {bank_folder + "/may.csv", std::nullopt, std::nullopt, std::nullopt};
        scripted.saves = {saved_folder + "/2007211_advice.txt", std::nullopt};
        QVERIFY(dialogs.open_file(nullptr, bank));
        QVERIFY(!dialogs.open_file(nullptr, bank));  // cancelled: the folder stays
        QVERIFY(!dialogs.open_file(nullptr, cash));
        QVERIFY(dialogs.save_file(nullptr, advice));
        QVERIFY(!dialogs.save_file(nullptr, advice));
        // The remembered folder no longer exists, so the next bank dialog must get no folder at
        // all.
        std::filesystem::remove_all(dir.file("bank"));
        QVERIFY(!dialogs.open_file(nullptr, bank));

        QStringList folders;
        for (const shown_box& box : scripted.shown) folders << box.request.initial_folder;
        // In order: bank before any choice, bank after may.csv, cash with no choice of its own,
        // advice before any choice, advice after saving, and bank once its folder is gone.
        QCOMPARE(folders, (QStringList{QString(), bank_folder, QString(), QString(), saved_folder, QString()}));
        // The proposed name stays as the command gave it.
        QCOMPARE(scripted.shown[4].request.initial_name, QString("2007211_advice.txt"));
    }

    // ------------------------------------------------------------ the about box

    void the_about_box_names_the_settings_file() {
        main_fixture f;
        f.window->About1Click();
        const shown_box about = f.dialogs.last("about");
        QCOMPARE(about.title, QString("About Lumvex++"));
        QVERIFY2(about.text.contains("Settings: " + f.qfile("config.ini") + " (beside the program)"),
                 qPrintable(about.text));
        // The locations are global to the process, so they are kept here and restored at the end
        // for code that runs later.
        const settings_locations saved = current_settings_locations();
        // With the settings file in the configuration folder, the wording in brackets has to
        // change along with the path.
        use_settings_locations(
            {"/home/u/.config/lumvex/config.ini", "/home/u/.config/lumvex/config.ini", "/home/u/.config/lumvex"});
        f.window->About1Click();
        QVERIFY2(f.dialogs.last("about").text.contains(
                     "Settings: /home/u/.config/lumvex/config.ini (in your configuration folder)"),
                 qPrintable(f.dialogs.last("about").text));
        use_settings_locations(saved);
    }
};

// Supplies main with an application object, which widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(test_desktop_habits)
#include "test_desktop_habits.moc"
