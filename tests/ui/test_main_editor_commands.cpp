// The main window's commands that open an editor window: the message after Ok and after Cancel,
// what each refreshes, and adding and editing a line through the item editor.

#include <QBarCategoryAxis>
#include <QChart>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "analysis/projector.h"
#include "main_window_support.h"
#include "vehicles/Investment_factory.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// An unscoped enum, so the values convert to the int that the test data and the two switches below
// use.
enum command { configurator, category_editor, financial_vehicles, currency_selector };

// Builds the answer to one modal window: act stands for what the user does while it is open, and
// result is the code it closes with. Both are copied into the answer, but whatever act captures by
// reference must still exist when the command runs. The test for an empty act is needed because
// calling an empty std::function throws.
std::function<int(QDialog&)> answer_with(int result, std::function<void()> act = {}) {
    return [result, act](QDialog&) {
        if (act) act();
        return result;
    };
}

// Two lines on different dates, -150.50 and 1000, which add up to 849.50. The salary is reached as
// select_node(1, 0, 0). The list is shared by the tests, so it is const and they load it without
// changing it.
const std::vector<statement_line> lines = {
    make_line(2007, 2, 11, -150.5, "woolworths", "Food"),
    make_line(2007, 2, 12, 1000, "salary", "Income"),
};

}  // namespace

class test_main_editor_commands : public QObject {
    Q_OBJECT

    static void run(main_fixture& f, int which) {
        // A new command needs a case here and in window_of. Without one, this switch does nothing
        // and window_of returns the currency selector by default.
        switch (which) {
        case configurator: f.window->Customstatementconfigurator1Click(); break;
        case category_editor: f.window->Categoryeditor1Click(); break;
        case financial_vehicles: f.window->Financialvehicles1Click(); break;
        case currency_selector: f.window->Currencyselector1Click(); break;
        }
    }
    static QDialog* window_of(main_fixture& f, int which) {
        switch (which) {
        case configurator: return f.configurator;
        case category_editor: return f.category_editor;
        case financial_vehicles: return f.financial_vehicles;
        default: return f.currency_selector;
        }
    }

private slots:
    // A vehicle's value that is no number is told once as the window shows its settings, and again
    // only when what is wrong changes; the rest of the vehicles load.
    void vehicle_values_that_are_no_number_are_told_once() {
        main_fixture f;
        // The first vehicle has a contribution that cannot be read. The second has a decimal
        // comma, which is accepted: it is read as 0.5 below and brings no message.
        const std::string vehicles =
            "[Investments]\nName_1=Investment_1\nName_2=Investment_2\n"
            "[Investment_1]\nname=House\ncontribution=ten\n"
            "[Investment_2]\nname=Shares\ntype=1\ncontribution=0,5\n";
        lumvex::testing::write_file(settings_path(), vehicles);
        f.settings().load();
        f.window->FormShow();
        // QTRY_COMPARE keeps running the event loop until the text is there or the time is up, so
        // the message need not have come by the time FormShow returns.
        QTRY_COMPARE(f.dialogs.texts("message"),
                     QStringList({"Vehicle 'House': 'ten' in contribution is not a number"}));
        QCOMPARE(f.dialogs.last("message").icon, message_icon::warning);
        QCOMPARE(f.settings().vehicles().count(), 2);
        QCOMPARE(f.settings().vehicles().at(1).contribution(), 0.5);
        // Read again unchanged, or with another section changed: nothing more.
        f.settings().reload();
        // The file does change here, but its vehicles do not, so the reload must not repeat the
        // message.
        lumvex::testing::write_file(settings_path(), vehicles + "[Currency]\ndefault=EUR \n");
        f.settings().reload();
        QCOMPARE(f.dialogs.texts("message").size(), 1);
        // Another value wrong: told; mended: nothing to tell.
        lumvex::testing::write_file(settings_path(),
                                    "[Investments]\nName_1=Investment_1\n"
                                    "[Investment_1]\nname=House\ncontribution=10%\n");
        // The same vehicle and the same setting, but another wrong value: "10%" in place of "ten"
        // is enough for a second message.
        f.settings().reload();
        QCOMPARE(f.dialogs.texts("message").size(), 2);
        QCOMPARE(f.dialogs.last("message").text, QString("Vehicle 'House': '10%' in contribution is not a number"));
        lumvex::testing::write_file(settings_path(),
                                    "[Investments]\nName_1=Investment_1\n"
                                    "[Investment_1]\nname=House\ncontribution=0.1\n");
        f.settings().reload();
        // The recorded messages are not cleared in between, so a count still at 2 means that the
        // mended value brought none.
        QCOMPARE(f.dialogs.texts("message").size(), 2);
    }

    // QtTest calls this before editor_messages and then runs that test once for each row, with a
    // new fixture each time.
    void editor_messages_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        // Cancel does not have one icon for all: the category editor and the financial vehicles
        // warn, while the configurator and the currency selector only inform.
        const int info = static_cast<int>(message_icon::information);
        const int warn = static_cast<int>(message_icon::warning);
        QTest::newRow("configurator ok") << int(configurator) << 1
                                         << "Custom statement calibration set for the selected statement"
                                         << "Information" << info;
        QTest::newRow("configurator cancel")
            << int(configurator) << 0 << "Custom statement calibration was cancelled by user"
            << "Information" << info;
        QTest::newRow("category ok") << int(category_editor) << 1 << "Categories were saved. New categories were loaded"
                                     << "Information" << info;
        QTest::newRow("category cancel") << int(category_editor) << 0 << "Category editing was cancelled by the user"
                                         << "Warning" << warn;
        QTest::newRow("vehicles ok") << int(financial_vehicles) << 1 << "Financial vehicles were saved"
                                     << "Information" << info;
        QTest::newRow("vehicles cancel") << int(financial_vehicles) << 0
                                         << "Financial vehicle editing was cancelled by user"
                                         << "Warning" << warn;
        // Only the result 1 counts as Ok. Any other code, such as 2 here, must be told as a cancel
        // and not as a save.
        QTest::newRow("vehicles other result")
            << int(financial_vehicles) << 2 << "Financial vehicle editing was cancelled by user"
            << "Warning" << warn;
        QTest::newRow("currency ok") << int(currency_selector) << 1 << "Default currency has been updated"
                                     << "Information" << info;
        QTest::newRow("currency cancel") << int(currency_selector) << 0 << "No change was made to the default currency"
                                         << "Information" << info;
    }

    void editor_messages() {
        QFETCH(int, which);
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        main_fixture f({"Food"});
        f.show_lines(lines);
        f.dialogs.modals.push_back(answer_with(result));
        run(f, which);
        // Exactly two boxes, in this order: the editor window and then its message. The object
        // name shows that the command opened its own window and not one of the others.
        QCOMPARE(f.dialogs.shown.size(), 2);
        QCOMPARE(f.dialogs.shown[0].kind, QString("modal"));
        QCOMPARE(f.dialogs.shown[0].text, window_of(f, which)->objectName());
        QCOMPARE(f.dialogs.shown[1].kind, QString("message"));
        QCOMPARE(f.dialogs.shown[1].text, text);
        QCOMPARE(f.dialogs.shown[1].title, title);
        QCOMPARE(static_cast<int>(f.dialogs.shown[1].icon), icon);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void category_editor_ok() {
        main_fixture f({"Food", "Income"});
        f.show_lines(lines);
        // A tick in this menu excludes the category from the projection: after the same trigger,
        // category_editor_cancel_keeps_the_menus finds Food in exclusions().
        item_named(f.window->projection_inclusions(), "Food")->trigger();
        // The salary line is selected beforehand, so that the test can tell whether the selection
        // outlasts the new list.
        QVERIFY(f.window->select_node(1, 0, 0));
        // The editor stores a new list on Ok.
        f.dialogs.modals.push_back(answer_with(1, [&f] { f.settings().save_categories({"Income", "Car"}); }));
        f.window->Categoryeditor1Click();
        QCOMPARE(captions(f.window->categories_menu()), QStringList({"Income", "Car"}));
        QCOMPARE(captions(f.window->projection_inclusions()), QStringList({"Income", "Car"}));
        // Food is no longer in the list, so its tick must go and the projector must drop it as
        // well. Otherwise a category that the menu no longer offers would stay excluded.
        QVERIFY(checked_items(f.window->projection_inclusions()).isEmpty());
        QVERIFY(f.window->workspace().the_projector().exclusions().empty());
        // Refreshed with the new list; the tree is left as it was.
        QCOMPARE(bar_labels(f.window->budget_chart()), QStringList({"Income", "Car", "Profit"}));
        QVERIFY(!f.window->memo()->toPlainText().contains("excluding the following"));
        // The addresses are compared, so the selected line has to be the very object in the
        // statement and not an equal copy.
        QVERIFY(f.window->selected_line() == &f.statement().line_at(1));
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Categories were saved. New categories were loaded"}));
        // The new items work.
        item_named(f.window->categories_menu(), "Car")->trigger();
        QCOMPARE(f.statement().line_at(1).line_category().name(), std::string("Car"));
    }

    // Renaming a category the loaded lines carry asks whether they follow: Yes renames them in one
    // step that Undo takes back, No leaves them; a rename no line carries asks nothing.
    void category_rename_asks_whether_the_lines_follow_data() {
        QTest::addColumn<bool>("follow");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void category_rename_asks_whether_the_lines_follow() {
        QFETCH(bool, follow);
        // Gym is in the list but on no line, so its rename must not be part of the question.
        main_fixture f({"Food", "Income", "Gym"});
        f.show_lines({lines[0], lines[1], make_line(2007, 2, 13, -3, "corner cafe", "Food")});
        // This answer works the real editor instead of saving a list in its place, because the
        // question depends on which old name became which new one. FormShow is called by hand
        // before the list is used.
        f.dialogs.modals.push_back([&](QDialog& dialog) {
            auto& editor = static_cast<Tform_category_editor&>(dialog);
            editor.FormShow();
            auto* list = dialog.findChild<QListWidget*>("categories");
            auto* entry = dialog.findChild<QLineEdit*>("category");
            // Rows 0 and 2 are Food and Gym. The row is made current before the text is entered,
            // and btn_updateClick then applies the text to that row.
            for (auto [row, name] : {std::pair{0, "Groceries"}, {2, "Fitness"}}) {
                list->setCurrentRow(row);
                entry->setText(name);
                editor.btn_updateClick();
            }
            editor.btn_okClick();
            // The result is the one btn_okClick left in the dialog, so the window sees Ok only if
            // the editor itself accepted.
            return dialog.result();
        });
        // Queued beside the editor's answer, since the question comes up within the same
        // Categoryeditor1Click call.
        f.dialogs.confirms.push_back(follow);
        f.window->Categoryeditor1Click();
        // Gym has no line: only Food is named.
        QCOMPARE(f.dialogs.texts("confirm"),
                 QStringList({"You renamed 'Food' to 'Groceries'. Should the lines of the loaded statement follow the "
                              "rename?"}));
        QCOMPARE(f.dialogs.last("confirm").title, QString("Confirm"));
        const std::string expected = follow ? "Groceries" : "Food";
        QCOMPARE(f.statement().line_at(0).line_category().name(), expected);
        QCOMPARE(f.statement().line_at(2).line_category().name(), expected);
        QCOMPARE(f.statement().line_at(1).line_category().name(), std::string("Income"));
        // The list is renamed whichever answer is given, so the labels are the same in both rows.
        // The nine letters of "Groceries" are cut to seven and an ellipsis, while "Fitness" with
        // seven fits whole.
        QCOMPARE(bar_labels(f.window->budget_chart()),
                 QStringList({"Groceri" + QString(QChar(0x2026)), "Income", "Fitness", "Profit"}));
        // A renamed list alone is a matter of settings. The statement has unsaved changes only
        // when its lines took the new name.
        QCOMPARE(f.window->has_unsaved_changes(), follow);
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Categories were saved. New categories were loaded"}));
        if (follow) {
            QVERIFY(f.window->tree_lines().contains("  Groceries"));
            QCOMPARE(f.window->session().undo_text(), std::string("Rename"));
            // Both Food lines were renamed, on two dates, and a single Undo has to bring both
            // back.
            f.window->Undo1Click();
            QCOMPARE(f.statement().line_at(0).line_category().name(), std::string("Food"));
            QCOMPARE(f.statement().line_at(2).line_category().name(), std::string("Food"));
        }
    }

    // The menus follow the saved list even when no statement is loaded. The refresh that would
    // need a statement must then pass without an error box.
    void category_editor_ok_without_statement() {
        main_fixture f({"Food"});
        f.dialogs.modals.push_back(answer_with(1, [&f] { f.settings().save_categories({"Rent"}); }));
        f.window->Categoryeditor1Click();
        QCOMPARE(captions(f.window->categories_menu()), QStringList({"Rent"}));
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Categories were saved. New categories were loaded"}));
        QVERIFY(f.dialogs.texts("error").isEmpty());
        QVERIFY(!f.window->workspace().statement());
    }

    void category_editor_cancel_keeps_the_menus() {
        main_fixture f({"Food"});
        f.show_lines(lines);
        item_named(f.window->projection_inclusions(), "Food")->trigger();
        // A cancelled editor saves nothing.
        f.dialogs.modals.push_back(answer_with(0));
        f.window->Categoryeditor1Click();
        // Nothing was saved, so the tick and the projector's exclusion must both outlast the
        // cancelled editor.
        QCOMPARE(checked_items(f.window->projection_inclusions()), QStringList({"Food"}));
        QCOMPARE(f.window->workspace().the_projector().exclusions(), std::vector<std::string>({"Food"}));
    }

    void vehicles_ok_refreshes_after_the_message() {
        main_fixture f;
        f.show_lines(lines);
        QString advice_at_message;
        // on_show runs as a box is recorded, which makes it possible to see what the window
        // displayed at the moment of the message and so to check the order of message and refresh.
        f.dialogs.on_show = [&](const shown_box& box) {
            if (box.kind == "message") advice_at_message = f.window->memo()->toPlainText();
        };
        f.dialogs.modals.push_back(answer_with(1, [&f] {
            investment_manager edited;
            auto fund = create_investment(account_type);
            fund->set_name("Fund");
            // The manager takes ownership of the vehicle, so fund is empty after the move and must
            // not be used again.
            edited.add(std::move(fund));
            f.settings().save_vehicles(edited);
        }));
        const QStringList tree_before = f.window->tree_lines();
        f.window->Financialvehicles1Click();
        // The message comes first here: the advice does not know the new vehicle while the box is
        // shown, only after the command has returned.
        QVERIFY(!advice_at_message.contains("Fund"));
        QVERIFY(f.window->memo()->toPlainText().contains("* Fund: "));
        // Only the outputs: the tree is left as it was.
        QCOMPARE(f.window->tree_lines(), tree_before);
    }

    // A changed currency shows at once in the tree and the advice.
    void currency_ok_refreshes_the_views() {
        main_fixture f;
        f.show_lines(lines);
        QString tree_at_message;
        f.dialogs.on_show = [&](const shown_box& box) {
            // Entry 2 is the first line of the statement, below its date and its category.
            if (box.kind == "message") tree_at_message = f.window->tree_lines().at(2);
        };
        f.dialogs.modals.push_back(answer_with(1, [&f] { f.settings().save_currency("USD"); }));
        f.window->Currencyselector1Click();
        // Unlike the vehicles command, this one refreshes before the message, so the tree is
        // already in USD while the box is shown.
        QCOMPARE(tree_at_message, QString("    USD -150.50 :woolworths"));
        QCOMPARE(f.window->tree_lines().at(2), QString("    USD -150.50 :woolworths"));
        // The advice must be in the new currency too: 1000 less 150.50 is 849.50. The currency is
        // a setting, so the statement itself does not count as changed.
        QVERIFY(f.window->memo()->toPlainText().contains("USD 849.50"));
        QVERIFY(!f.window->has_unsaved_changes());
        // Cancelled, nothing changes.
        f.dialogs.modals.push_back(answer_with(0));
        f.window->Currencyselector1Click();
        QCOMPARE(f.window->tree_lines().at(2), QString("    USD -150.50 :woolworths"));
    }

    void configurator_ok_leaves_the_statement() {
        main_fixture f;
        f.show_lines(lines);
        const QStringList before = f.window->tree_lines();
        f.dialogs.modals.push_back(answer_with(1));
        f.window->Customstatementconfigurator1Click();
        QCOMPARE(f.window->tree_lines(), before);
        QCOMPARE(f.statement().line_count(), 2);
    }

    void add_lines() {
        main_fixture f({"Food"});
        f.show_lines(lines);
        Tform_item_editor& editor = *f.item_editor;
        // Whatever the window holds beside its date goes at the start of an Add.
        editor.edited_line.set_description("left over");
        editor.edited_line.set_comment("note");
        editor.edited_line.line_category().set_name("Food");
        editor.edited_line.set_amount(5);
        // None of the three start values can pass the checks below, so the test also fails if the
        // editor never opens and look never runs.
        double date_at_show = -1;
        std::string texts_at_show = "x";
        double amount_at_show = -1;
        auto look = [&] {
            date_at_show = editor.edited_line.date();
            // The four texts are joined, so one comparison with an empty string shows that all of
            // them were cleared.
            texts_at_show = std::string(editor.edited_line.description()) + editor.edited_line.comment() +
                            editor.edited_line.spare_text() + std::string(editor.edited_line.line_category().name());
            amount_at_show = editor.edited_line.amount();
        };
        // The first Add after start-up starts at the date of the statement's last line, with
        // empty texts and amount 0.
        f.dialogs.modals.push_back(answer_with(1, [&] {
            // look has to run before the line is replaced, or it would record the new line instead
            // of what the editor started with.
            look();
            editor.edited_line = make_line(2007, 2, 13, -9.99, "corner cafe", "Food");
        }));
        f.window->Add1Click();
        QCOMPARE(date_at_show, encode_date(2007, 2, 12));
        QCOMPARE(texts_at_show, std::string());
        QCOMPARE(amount_at_show, 0.0);
        QCOMPARE(f.statement().line_count(), 3);
        QCOMPARE(f.statement().line_at(2).description(), std::string("corner cafe"));
        // The two loaded lines take three rows each, so the added date starts at entry 6.
        QCOMPARE(f.window->tree_lines().mid(6), QStringList({"2007/02/13", "  Food", "    ZAR  -9.99 :corner cafe"}));
        QVERIFY(f.window->has_unsaved_changes());
        QVERIFY(f.dialogs.texts("message").isEmpty());

        // The next one starts from the last date; cancelled, it adds nothing.
        f.dialogs.modals.push_back(answer_with(0, look));
        f.window->Add1Click();
        // The line just added is now the last of the statement, so its date is proposed and no
        // longer 2007/02/12.
        QCOMPARE(date_at_show, encode_date(2007, 2, 13));
        QCOMPARE(texts_at_show, std::string());
        QCOMPARE(f.statement().line_count(), 3);
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Adding cancelled by user"}));
        QCOMPARE(f.dialogs.last("message").title, QString("Information"));
    }

    void edit_line() {
        main_fixture f({"Food"});
        statement_line original = make_line(2007, 2, 11, -150.5, "woolworths", "Food", "groceries");
        original.set_spare_text("spare");
        f.show_lines({original, lines[1]});
        QVERIFY(f.window->select_node(0, 0, 0));
        statement_line at_show;
        f.dialogs.modals.push_back(answer_with(1, [&] {
            // A copy, taken before the changes that follow, so that the checks below see the line
            // as the editor received it.
            at_show = f.item_editor->edited_line;
            // The editor changes what it shows; comment and spare text pass through.
            f.item_editor->edited_line.set_description("woolies");
            f.item_editor->edited_line.set_amount(-151);
            f.item_editor->edited_line.set_date(encode_date(2007, 2, 14));
        }));
        // Comment and spare text are not touched by the answer above. They survive only if the
        // command hands the whole line to the editor and stores the whole line back.
        f.window->Edit1Click();
        QCOMPARE(at_show.description(), std::string("woolworths"));
        QCOMPARE(at_show.comment(), std::string("groceries"));
        QCOMPARE(at_show.spare_text(), std::string("spare"));
        QCOMPARE(at_show.line_category().name(), std::string("Food"));
        QCOMPARE(at_show.amount(), -150.5);
        QCOMPARE(at_show.date(), original.date());
        const statement_line& edited = f.statement().line_at(0);  // keeps its place
        QCOMPARE(edited.description(), std::string("woolies"));
        QCOMPARE(edited.comment(), std::string("groceries"));
        QCOMPARE(edited.spare_text(), std::string("spare"));
        QCOMPARE(edited.amount(), -151.0);
        // The edited line is now dated after the second one, yet its date still comes first: the
        // tree follows the order of the statement and does not sort by date.
        QCOMPARE(f.window->tree_lines().first(), QString("2007/02/14"));
        QVERIFY(f.dialogs.texts("message").isEmpty());

        // An Add after the Edit starts from the date of the statement's last line.
        double date_at_add = -1;
        f.dialogs.modals.push_back(answer_with(0, [&] { date_at_add = f.item_editor->edited_line.date(); }));
        f.window->Add1Click();
        // The last line by position counts, which is 2007/02/12, and not the latest date in the
        // statement, 2007/02/14, which is also the date the editor held last.
        QCOMPARE(date_at_add, lines[1].date());
    }

    void edit_cancelled() {
        main_fixture f;
        f.show_lines(lines);
        QVERIFY(f.window->select_node(1, 0, 0));
        // The answer changes the amount and then cancels. The statement must still hold 1000, so
        // the editor has to work on a copy of the line.
        f.dialogs.modals.push_back(answer_with(0, [&] { f.item_editor->edited_line.set_amount(1); }));
        f.window->Edit1Click();
        QCOMPARE(f.statement().line_at(1).amount(), 1000.0);
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Editing cancelled by user"}));
        QVERIFY(!f.window->has_unsaved_changes());
        // Without a selected line nothing opens.
        f.dialogs.reset();
        // Node 1 without further positions is a date, so no statement line is selected.
        QVERIFY(f.window->select_node(1));
        f.window->Edit1Click();
        QVERIFY(f.dialogs.shown.isEmpty());
    }
};

// The tests drive real widgets, so they need the application object that QTEST_MAIN creates before
// it runs them.
QTEST_MAIN(test_main_editor_commands)
#include "test_main_editor_commands.moc"
