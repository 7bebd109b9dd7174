// The main window's advice save under write failures: each step of the file replacement made to
// fail, and a folder in place of the chosen file. The error box shows "Unable to write to %s",
// the success message is not shown, the old file stays byte for byte and no temporary is left.

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "main_window_support.h"
#include "platform/safe_file.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

Q_DECLARE_METATYPE(lumvex::write_step)

namespace {

std::vector<std::string> folder_names(const std::string& dir) { return lumvex::testing::folder_names(dir); }

const std::string old_advice = "old advice\r\n";

}  // namespace

class test_write_faults : public QObject {
    Q_OBJECT

private:
    // A window showing a statement, so that the advice box holds the advisor's lines.
    static void show_statement(main_fixture& f) {
        f.show_lines({make_line(2007, 3, 1, -100, "rent", "undefined"),
                      make_line(2007, 3, 20, -50, "food", "undefined"),
                      make_line(2007, 3, 25, 900, "salary", "undefined")});
        QVERIFY(!f.window->advice_port().lines().empty());
    }

    static std::string advice_text(main_fixture& f) {
        std::string text;
        for (const auto& line : f.window->advice_port().lines()) text += line + "\r\n";
        return text;
    }

private slots:
    void a_failing_step_shows_the_error_and_keeps_the_file_data() {
        QTest::addColumn<write_step>("step");
        QTest::newRow("create_temp") << write_step::create_temp;
        QTest::newRow("write") << write_step::write;
        QTest::newRow("flush") << write_step::flush;
        QTest::newRow("sync") << write_step::sync;
        QTest::newRow("rename") << write_step::rename;
    }

    void a_failing_step_shows_the_error_and_keeps_the_file() {
        QFETCH(write_step, step);
        main_fixture f;
        show_statement(f);
        const std::string path = f.file("20070315_advice.txt");
        lumvex::testing::write_file(path, old_advice);
        const std::vector<std::string> before = folder_names(f.dir.path());

        f.dialogs.saves.push_back(f.qfile("20070315_advice.txt"));
        set_write_fault_hook([step](write_step at) { return at == step; });
        f.window->save_advice_linkClick();
        set_write_fault_hook({});

        QCOMPARE(f.dialogs.texts("error"), QStringList{QString::fromStdString("Unable to write to " + path + ".")});
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QCOMPARE(lumvex::testing::read_file(path), old_advice);
        QCOMPARE(folder_names(f.dir.path()), before);

        // Without the fault the same command saves the advice and says so.
        f.dialogs.reset();
        f.dialogs.saves.push_back(f.qfile("20070315_advice.txt"));
        f.window->save_advice_linkClick();
        QVERIFY(f.dialogs.texts("error").isEmpty());
        QCOMPARE(f.dialogs.texts("message"),
                 QStringList{"Your advice has been saved to " + f.qfile("20070315_advice.txt")});
        QCOMPARE(lumvex::testing::read_file(path), advice_text(f));
        QCOMPARE(folder_names(f.dir.path()), before);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void a_folder_in_place_of_the_file_shows_the_error() {
        main_fixture f;
        show_statement(f);
        const std::string path = f.file("advice.txt");
        std::filesystem::create_directory(path);
        f.dialogs.saves.push_back(f.qfile("advice.txt"));
        f.window->save_advice_linkClick();
        QCOMPARE(f.dialogs.texts("error"), QStringList{QString::fromStdString("Unable to write to " + path + ".")});
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QVERIFY(std::filesystem::is_directory(path));
        QVERIFY(std::filesystem::is_empty(path));
    }
};

QTEST_MAIN(test_write_faults)
#include "test_write_faults.moc"
