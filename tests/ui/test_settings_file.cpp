// The editors and the main window on settings files as people keep them: CR-only line ends, a
// file that is a symbolic link, an unreadable purchase date, and two programs saving at once.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor_test_support.h"
#include "main_window_support.h"
#include "platform/safe_file.h"
#include "scripted_dialogs.h"
#include "settings/Category_manager.h"
#include "support/stopped_holder.h"
#include "ui/view_category_editor.h"
#include "ui/view_financial_vehicles.h"
#include "vehicles/Investment_manager.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

std::string with_ends(const std::string& lf_text, const std::string& end) {
    std::string out;
    for (char c : lf_text) {
        if (c == '\n')
            out += end;
        else
            out += c;
    }
    return out;
}

const std::string settings_lf =
    "[Categories]\ncategory1=Food\ncategory2=Rent\n\n[Currency]\ndefault=USD\n\n"
    "[Investments]\nName_1=Investment_1\n\n"
    "[Investment_1]\nname=Flat\ntype=0\noriginal_cost=800\ndate=2007/01/01\nvalue=1200\ndividends=0\nunits=0\n"
    "dy=0\ncontribution=0.1\ninterest=0\n\n[CustomStatement]\nline_start=2\n";

// Written by hand: blanks around '=', a key the program does not know, a vehicle's keys in an order
// of their own and some left out, profiles.
const std::string hand_spaced =
    "[Categories]\ncategory1 = Food\ncategory2 = Rent\n\n[Currency]\ndefault = EUR\n\n"
    "[Investments]\nName_1 = Investment_1\n\n"
    "[Investment_1]\nvalue = 1200\nname = House\nnote = bought in 2007\ntype = 0\noriginal_cost = 800\n\n"
    "[CustomStatement]\nline_start = 1\ndate_col = 0\namount_col = 2\nprofile = Giro\n\n"
    "[CustomStatementProfiles]\nProfile_1 = CustomStatementProfile_1\n\n"
    "[CustomStatementProfile_1]\nname = Giro\nline_start = 1\ndate_col = 0\namount_col = 2\n";

bool is_link(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

class test_settings_file : public QObject {
    Q_OBJECT

private slots:
    // A file with CR-only line ends shows every category in the window's menus, and the category
    // editor's Ok keeps the other sections and the file's own line ends.
    void line_ends_of_every_kind_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("lf") << "\n";
        QTest::newRow("cr lf") << "\r\n";
        QTest::newRow("cr") << "\r";
    }
    void line_ends_of_every_kind() {
        QFETCH(QString, end);
        const std::string e = end.toStdString();
        main_fixture f;
        write_settings_file(f.window->settings(), settings_path(), with_ends(settings_lf, e));
        f.window->FormShow();
        QCOMPARE(captions(f.window->categories_menu()), QStringList({"Food", "Rent"}));

        f.category_editor->setResult(QDialog::Rejected);
        f.category_editor->show();
        QCOMPARE(list_texts(control<QListWidget>(*f.category_editor, "categories")), QStringList({"Food", "Rent"}));
        control<QLineEdit>(*f.category_editor, "category")->setText("Fuel");
        f.category_editor->btn_addClick();
        QCOMPARE(click_ok(*f.category_editor), int(QDialog::Accepted));
        std::string expected = settings_lf;
        expected.replace(expected.find("category2=Rent\n"), 15, "category2=Rent\ncategory3=Fuel\n");
        QCOMPARE(QString::fromStdString(settings_text()), QString::fromStdString(with_ends(expected, e)));
    }

    // Ok without changes writes back what the editor could not read: the vehicles editor keeps a
    // purchase date of another date form and says it is unreadable.
    void an_unreadable_date_is_shown_and_kept() {
        lumvex::testing::temp_dir dir;
        lumvex::testing::regional_guard regional{'.', "d MMM yyyy"};
        lumvex::testing::write_file(settings_path(), settings_lf);
        scripted_dialogs dialogs;
        program_settings settings;
        settings.load();
        Tform_financial_vehicles editor(dialogs, settings);
        editor.setResult(QDialog::Rejected);
        editor.show();
        auto* list = control<QListWidget>(editor, "vehicles");
        list->setCurrentRow(0);
        editor.vehiclesClick();
        auto* note = control<QLabel>(editor, "date_unreadable");
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QString("Unreadable date '2007/01/01': kept unless you change it"));
        QCOMPARE(click_ok(editor), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(settings_text()), QString::fromStdString(settings_lf));
    }

    // A config.ini that is a symbolic link stays one: the editors write the file it points to.
    void a_linked_settings_file_stays_a_link() {
        main_fixture f;
        const std::string real = f.file("kept/real.ini");
        QDir().mkpath(f.qfile("kept"));
        lumvex::testing::write_file(real, settings_lf);
        ::unlink(settings_path().c_str());
        QCOMPARE(::symlink("kept/real.ini", settings_path().c_str()), 0);
        f.settings().reload();  // as the window's watcher does
        f.category_editor->setResult(QDialog::Rejected);
        f.category_editor->show();
        control<QLineEdit>(*f.category_editor, "category")->setText("Fuel");
        f.category_editor->btn_addClick();
        QCOMPARE(click_ok(*f.category_editor), int(QDialog::Accepted));
        QVERIFY(is_link(settings_path()));
        QCOMPARE(load_categories(), (std::vector<std::string>{"Food", "Rent", "Fuel"}));
        QVERIFY(QString::fromStdString(lumvex::testing::read_file(real)).contains("category3=Fuel"));

        // The categorised statement too.
        f.show_lines({make_line(2007, 3, 1, -5, "shop", "Food")}, "march.csv");
        lumvex::testing::write_file(f.file("kept/march.tvln"), "old");
        QCOMPARE(::symlink("kept/march.tvln", f.file("march.csv.tvln").c_str()), 0);
        f.window->Saveasbinary1Click();
        QCOMPARE(f.dialogs.texts("message").back(), QString("Binary statement was saved"));
        QVERIFY(is_link(f.file("march.csv.tvln")));
        QVERIFY(lumvex::testing::read_file(f.file("kept/march.tvln")) != "old");
    }

    // Another program saves the categories while the vehicles editor saves: the editor's save
    // waits for the other one, and both changes are in the file.
    void two_programs_saving_at_once_lose_nothing() {
        lumvex::testing::temp_dir dir;
        lumvex::testing::regional_guard regional{'.', "yyyy/MM/dd"};
        lumvex::testing::write_file(settings_path(), settings_lf);
        scripted_dialogs dialogs;
        program_settings settings;
        settings.load();
        Tform_financial_vehicles editor(dialogs, settings);
        editor.setResult(QDialog::Rejected);
        editor.show();
        control<QLineEdit>(editor, "name")->setText("Shares");
        editor.btn_addClick();

        int to_parent[2];
        QCOMPARE(::pipe(to_parent), 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            // The other program: between its read and its replacement it tells the test, then
            // takes its time before it goes on.
            set_write_fault_hook([&](write_step step) {
                if (step == write_step::create_temp) {
                    if (::write(to_parent[1], "x", 1) != 1) ::_exit(3);
                    ::usleep(300'000);
                }
                return false;
            });
            try {
                save_categories({"Food", "Rent", "Fuel"});
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        char c = 0;
        QCOMPARE(::read(to_parent[0], &c, 1), ssize_t{1});
        QCOMPARE(click_ok(editor), int(QDialog::Accepted));
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(to_parent[0]);
        ::close(to_parent[1]);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(load_categories(), (std::vector<std::string>{"Food", "Rent", "Fuel"}));
        investment_manager vehicles;
        vehicles.load();
        QCOMPARE(vehicles.count(), 2);
        QCOMPARE(vehicles.at(1).name(), std::string("Shares"));
    }

    // Another program changes the settings while the window is open: the window's file watcher
    // notices, the settings it holds are read again, and the menus, the budget's bars and the
    // tree's amounts follow.
    void another_programs_change_reaches_the_views() {
        main_fixture f({"Food"});
        f.show_lines({make_line(2007, 3, 1, -5, "shop", "Food")});
        f.window->FormShow();
        QCOMPARE(captions(f.window->categories_menu()), QStringList({"Food"}));
        QCOMPARE(f.window->session().settings().categories(), (std::vector<std::string>{"Food"}));
        std::string changed = settings_text();
        changed += "\n[Currency]\ndefault=EUR\n";
        changed.replace(changed.find("category1=Food"), 14, "category1=Food\ncategory2=Fuel");
        lumvex::testing::write_file(settings_path(), changed);
        QTRY_COMPARE_WITH_TIMEOUT(captions(f.window->categories_menu()), QStringList({"Food", "Fuel"}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f.window->session().settings().currency(), std::string("EUR"), 10000);
        QVERIFY(QString::fromStdString(f.window->session().tree_text().at(2)).contains("EUR"));
        QVERIFY2(f.window->tree_lines().at(2).contains("EUR"), qPrintable(f.window->tree_lines().at(2)));
        QCOMPARE(bar_labels(f.window->budget_chart()), QStringList({"Food", "Fuel", "Profit"}));
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // The views show the settings as the window holds them and never read the file themselves:
    // a file changed behind the window's back changes nothing until it is read again.
    void views_show_the_held_settings_not_the_file() {
        main_fixture f({"Food"});
        f.show_lines({make_line(2007, 3, 1, 50, "refund", "Food")});  // a profit, for the vehicles' advice
        const QStringList tree = f.window->tree_lines();
        lumvex::testing::write_file(settings_path(),
                                    "[Categories]\ncategory1=Rent\n[Currency]\ndefault=EUR\n[Investments]\n"
                                    "Name_1=Investment_1\n[Investment_1]\nname=Flat\ncontribution=0.5\n");
        // No event is handled here, so the watcher has not read it yet.
        f.window->FormShow();
        f.window->update_views();
        QCOMPARE(captions(f.window->categories_menu()), QStringList({"Food"}));
        QCOMPARE(bar_labels(f.window->budget_chart()), QStringList({"Food", "Profit"}));
        QCOMPARE(f.window->tree_lines(), tree);
        QVERIFY(!f.window->memo()->toPlainText().contains("Flat"));
        f.item_editor->edited_line = f.statement().line_at(0);
        f.item_editor->setResult(QDialog::Rejected);
        f.item_editor->show();
        QCOMPARE(control<QComboBox>(*f.item_editor, "category")->count(), 2);  // undefined, Food
        f.item_editor->reject();
        // Read again, as the watcher does: every view follows.
        f.settings().reload();
        QCOMPARE(captions(f.window->categories_menu()), QStringList({"Rent"}));
        QCOMPARE(bar_labels(f.window->budget_chart()), QStringList({"Rent", "Profit"}));
        QVERIFY(f.window->tree_lines().at(2).contains("EUR"));
        QVERIFY(f.window->memo()->toPlainText().contains("* Flat: "));
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // Ok in an editor where nothing was changed changes no byte of the file.
    void an_unchanged_ok_changes_no_byte_data() {
        QTest::addColumn<QString>("editor");
        for (const char* name : {"form_category_editor", "form_financial_vehicles", "form_currency_selector",
                                 "form_custom_statement_configurator"})
            QTest::newRow(name) << name;
    }
    void an_unchanged_ok_changes_no_byte() {
        QFETCH(QString, editor);
        main_fixture f;
        write_settings_file(f.window->settings(), settings_path(), hand_spaced);
        QDialog* shown = nullptr;
        for (QDialog* d : std::initializer_list<QDialog*>{f.category_editor, f.financial_vehicles, f.currency_selector,
                                                          f.configurator})
            if (d->objectName() == editor) shown = d;
        QVERIFY(shown);
        shown->setResult(QDialog::Rejected);
        shown->show();
        QCOMPARE(click_ok(*shown), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(settings_text()), QString::fromStdString(hand_spaced));
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // A save that finds the settings file held by a stopped program asks, after a few seconds,
    // whether to wait on; No gives up with a message and the editor stays open with its list.
    void a_held_lock_asks_to_wait_or_cancel_data() {
        QTest::addColumn<bool>("wait");
        QTest::newRow("cancel") << false;
        QTest::newRow("wait") << true;
    }
    void a_held_lock_asks_to_wait_or_cancel() {
        QFETCH(bool, wait);
        main_fixture f;
        write_settings_file(f.window->settings(), settings_path(), settings_lf);
        set_lock_patience(std::chrono::milliseconds{50});
        const lumvex::testing::stopped_holder holder(settings_path());
        QVERIFY(holder.stopped());
        f.dialogs.confirms.push_back(wait);
        f.dialogs.on_show = [&](const shown_box& box) {
            if (box.kind == "confirm") holder.go_on_and_end();
        };
        f.category_editor->setResult(QDialog::Rejected);
        f.category_editor->show();
        control<QLineEdit>(*f.category_editor, "category")->setText("Fuel");
        f.category_editor->btn_addClick();
        const int result = click_ok(*f.category_editor);
        set_lock_patience(default_lock_patience);
        const QString held = "'" + QString::fromStdString(settings_path()) + "' is held by another program (";
        const shown_box asked = f.dialogs.last("confirm");
        QVERIFY2(asked.text.startsWith(held), qPrintable(asked.text));
        QVERIFY2(
            asked.text.contains("process " + QString::number(holder.pid()) + "). Wait for it? No cancels the save"),
            qPrintable(asked.text));
        QCOMPARE(asked.title, QString("Confirm"));
        if (wait) {
            QCOMPARE(result, int(QDialog::Accepted));
            QCOMPARE(load_categories(), (std::vector<std::string>{"Food", "Rent", "Fuel"}));
            QVERIFY(f.dialogs.texts("error").isEmpty());
        } else {
            QCOMPARE(result, int(QDialog::Rejected));
            QCOMPARE(QString::fromStdString(settings_text()), QString::fromStdString(settings_lf));
            QCOMPARE(f.dialogs.texts("error").size(), 1);
            QVERIFY(f.dialogs.texts("error").front().startsWith(held));
            QVERIFY(f.dialogs.texts("error").front().contains("; it has not been changed"));
            QCOMPARE(list_texts(control<QListWidget>(*f.category_editor, "categories")),
                     QStringList({"Food", "Rent", "Fuel"}));
        }
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }
};

QTEST_MAIN(test_settings_file)
#include "test_settings_file.moc"
