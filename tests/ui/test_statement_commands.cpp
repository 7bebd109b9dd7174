// The main window's commands on the loaded statement: categorise, exclude, comment, select next
// undefined, save the advice, remove, clear, and the question before closing with unsaved changes.

#include <QDir>
#include <QChart>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QTest>

#include "analysis/projector.h"
#include "main_window_support.h"
#include "platform/safe_file.h"
#include "statement/categorised_file.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// Amounts by index: 0 is -150.5, 1 is 1000, 2 is -40 and 3 is -15, which add up to 794.5. Both
// dates hold one undefined line followed by one categorised line, so in the tree node (0, 0, 0) is
// woolworths and node (1, 0, 0) is rent. Tests depend on this order, on the count of four and on
// the sum, so a change here shifts expected rows, indexes and profits.
const std::vector<statement_line> two_dates = {
    make_line(2007, 2, 11, -150.5, "woolworths", "undefined"),
    make_line(2007, 2, 11, 1000, "salary", "Income"),
    make_line(2007, 2, 12, -40, "rent", "undefined"),
    make_line(2007, 2, 12, -15, "taxi", "Transport"),
};

// The working folder is where a statement without a folder in its name is saved.
struct working_folder {
    // The initialiser reads the old folder before the body changes it. In the other order the
    // destructor would go back to the new folder.
    explicit working_folder(const std::string& path) : saved(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdString(path));
    }
    // Put back at the end of the scope, also when a failed check returns early from the test, so
    // later tests do not run in this folder.
    ~working_folder() { QDir::setCurrent(saved); }
    QString saved;
};

// The date is needed to tell one undefined group from another, since the groups have the same
// text. For a selected category node the parent is its date.
QString parent_text(const Tform_main& w) {
    const QModelIndex at = w.statement_tree()->currentIndex();
    return w.tree_model()->text(at.parent());
}

// The expected file content is built from the live advice lines, each closed with CR LF, the last
// one included. With no advice lines the result is an empty string.
std::string advice_bytes(const Tform_main& w) {
    std::string bytes;
    for (const auto& line : const_cast<Tform_main&>(w).advice_port().lines()) bytes += line + "\r\n";
    return bytes;
}

}  // namespace

// Each test builds its own main_fixture, so no statement, setting or answer passes from one to the
// next. Replies to dialogs are queued in f.dialogs, as a rule before the command that asks for
// them. The command is then called directly or through its menu item, and the checks read the
// tree, the statement and the boxes recorded as shown. A slot whose name ends in _data supplies
// the rows for the test named without that ending, which runs once per row.
class test_statement_commands : public QObject {
    Q_OBJECT

private slots:
    // Removing only the ampersand from "Food & Drink" leaves the spaces on both sides of it, so
    // the expected name has two spaces in a row. The caption column finds the menu item and the
    // stored column is what the line must hold afterwards.
    void categorise_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Food"
                               << "Food";
        // The stored "Food & Drink" is read as a line's category would be named.
        QTest::newRow("ampersand filtered") << "Food  Drink"
                                            << "Food  Drink";
    }

    void categorise() {
        QFETCH(QString, caption);
        QFETCH(QString, stored);
        main_fixture f({"Food", "Food & Drink"});
        f.show_lines(two_dates);
        QVERIFY(f.window->select_node(1, 0, 0));  // rent, undefined, second date
        // Triggering the menu item runs the same path as a click. It acts on the current tree
        // selection, so the node has to be selected first.
        item_named(f.window->categories_menu(), caption)->trigger();
        QCOMPARE(QString::fromStdString(std::string(f.statement().line_at(2).line_category().name())), stored);
        // The first date takes five rows: the date, undefined, woolworths, Income and salary. Row
        // 5 is therefore the second date and row 6 its first category, which was undefined before
        // the command.
        QCOMPARE(f.window->tree_lines().mid(5, 2), QStringList({"2007/02/12", "  " + stored}));
        // The line just changed stays selected, under its new category.
        QCOMPARE(f.window->selected_text(), QString("ZAR  -40.00 :rent"));
        // The index counts lines in the statement, not rows in the tree, so rent is still 2 after
        // it has moved to another category node.
        QCOMPARE(f.window->selected_line_index(), std::optional<int>(2));
        QCOMPARE(f.window->tree_model()->text(f.window->statement_tree()->currentIndex().parent()), stored);
        QVERIFY(f.window->has_unsaved_changes());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // A date or category node stands for no single line, so categorise, comment, remove and edit
    // must do nothing on it: no box, no change to the tree and no unsaved mark. No answers are
    // queued, because no question is expected.
    void commands_on_a_line_need_a_leaf() {
        main_fixture f({"Food"});
        f.show_lines(two_dates);
        const QStringList before = f.window->tree_lines();
        for (int category : {-1, 0}) {  // a date node, then a category node
            QVERIFY(f.window->select_node(0, category));
            item_named(f.window->categories_menu(), "Food")->trigger();
            f.window->make_commentClick();
            f.window->Remove1Click();
            f.window->Edit1Click();
        }
        QCOMPARE(f.window->tree_lines(), before);
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(!f.window->has_unsaved_changes());
    }

    void exclude_and_include() {
        main_fixture f({"Income", "Transport"});
        f.show_lines(two_dates);
        // The cast is unchecked, so the first series in the chart has to be the projection line.
        // The pointer is kept across the toggles below, which means the window must refill this
        // series rather than put a new one in its place.
        auto* projection = static_cast<QLineSeries*>(f.window->projector_chart()->series().front());
        // The first point is the sum over both dates: -150.5 + 1000 - 40 - 15 = 794.5.
        QCOMPARE(projection->at(0).y(), 794.5);
        QAction* income = item_named(f.window->projection_inclusions(), "Income");
        income->trigger();
        QVERIFY(income->isChecked());
        QCOMPARE(f.window->workspace().the_projector().exclusions(), std::vector<std::string>({"Income"}));
        QCOMPARE(projection->at(0).y(), -205.5);  // excluding the income takes its +1000 out of the profit
        // The advice is written again on each toggle and names the category in lower case, unlike
        // the menu and the projector's list.
        QVERIFY(f.window->memo()->toPlainText().contains("excluding the following types of expenses: income"));
        income->trigger();
        QVERIFY(!income->isChecked());
        QVERIFY(f.window->workspace().the_projector().exclusions().empty());
        QCOMPARE(projection->at(0).y(), 794.5);
        // The tree is not rebuilt: a selected line stays selected.
        QVERIFY(f.window->select_node(0, 0, 0));
        income->trigger();
        // Addresses are compared, so this must be the very line object in the statement and not an
        // equal copy.
        QVERIFY(f.window->selected_line() == &f.statement().line_at(0));
        QVERIFY(!f.window->has_unsaved_changes());
    }

    // With no statement there is no projection to exclude from, so the item must end up unmarked.
    // Both ways in are tried: the menu item, and the handler called directly with that item.
    void exclude_without_statement_changes_nothing() {
        main_fixture f({"Income"});
        QAction* income = item_named(f.window->projection_inclusions(), "Income");
        income->trigger();
        f.window->exclude_itemClick(income);
        QVERIFY(!income->isChecked());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void exclusion_marks_survive_a_reload() {
        main_fixture f({"Income", "Transport"});
        f.show_lines(two_dates);
        QAction* income = item_named(f.window->projection_inclusions(), "Income");
        income->trigger();
        // This puts a new statement in place of the first. The income pointer is used again
        // afterwards, so loading has to leave the menu's actions alive.
        f.show_lines(two_dates, "second.csv");
        // The mark stays, and the new projector excludes what it marks: what the menu shows is
        // what is drawn and written.
        QVERIFY(income->isChecked());
        QCOMPARE(f.window->workspace().the_projector().exclusions(), std::vector<std::string>({"Income"}));
        QVERIFY(f.window->memo()->toPlainText().contains("excluding the following types of expenses: income"));
        income->trigger();  // unmarks and includes
        QVERIFY(!income->isChecked());
        QVERIFY(f.window->workspace().the_projector().exclusions().empty());
        // A load through the command keeps them alike.
        income->trigger();
        // The earlier reload went through the fixture's show_lines, while this one goes through
        // the load command. The new statement has no Income line at all, yet the exclusion must
        // still be carried over.
        f.load_standard(standard_bank_file({transaction("20070211", "-150.50", "WOOLWORTHS", "CAPE TOWN")}),
                        "third.csv");
        QVERIFY(income->isChecked());
        QCOMPARE(f.window->workspace().the_projector().exclusions(), std::vector<std::string>({"Income"}));
    }

    void exclusion_marks_show_the_session() {
        main_fixture f({"Income", "Transport"});
        f.show_lines(two_dates);
        item_named(f.window->projection_inclusions(), "Income")->trigger();
        // The menus built again show what the session excludes, and a click goes on from there.
        f.window->build_category_menus();
        // The action is looked up again after the menus are rebuilt, as a pointer taken before the
        // rebuild may belong to an action that is gone.
        QAction* income = item_named(f.window->projection_inclusions(), "Income");
        QVERIFY(income->isChecked());
        QVERIFY(!item_named(f.window->projection_inclusions(), "Transport")->isChecked());
        income->trigger();
        QVERIFY(!income->isChecked());
        QVERIFY(f.window->workspace().the_projector().exclusions().empty());
        // The exclusion is set on the session directly, without a click, so the mark seen after
        // the rebuild can only have come from the session's state.
        f.window->session().set_excluded("Transport", true);
        f.window->build_category_menus();
        QVERIFY(item_named(f.window->projection_inclusions(), "Transport")->isChecked());
        QCOMPARE(f.window->workspace().the_projector().exclusions(), std::vector<std::string>({"Transport"}));
    }

    void comment() {
        main_fixture f;
        f.show_lines(two_dates);
        QVERIFY(f.window->select_node(0, 0, 0));
        f.dialogs.inputs.push_back(QString("paid cash"));
        f.window->make_commentClick();
        const shown_box asked = f.dialogs.last("input");
        QCOMPARE(asked.title, QString("Comment item"));
        // An input box is recorded as its question, a bar and the text it opens with. Nothing
        // follows the bar here because the line has no comment yet.
        QCOMPARE(asked.text, QString("What comment would you like to add to this item?|"));
        // Row 2 is the first line under the first category of the first date. The comment is added
        // in brackets after the description.
        QCOMPARE(f.window->tree_lines().at(2), QString("    ZAR  -150.50 :woolworths (paid cash)"));
        QVERIFY(f.window->has_unsaved_changes());

        // The box opens with the line's comment, so that Ok on it keeps it; confirmed empty, it
        // removes the comment.
        QVERIFY(f.window->select_node(0, 0, 0));
        // The hook plays a user who presses Ok without typing: it takes the part after the bar,
        // here "paid cash", and queues it as the answer while the box is being shown.
        f.dialogs.on_show = [&](const shown_box& box) {
            if (box.kind == "input") f.dialogs.inputs.push_back(box.text.section('|', 1));
        };
        f.window->make_commentClick();
        // The hook is removed before the next prompt. Left in place, it would queue a second
        // answer beside the one pushed by the test.
        f.dialogs.on_show = {};
        QCOMPARE(f.dialogs.last("input").text, QString("What comment would you like to add to this item?|paid cash"));
        QCOMPARE(f.statement().line_at(0).comment(), std::string("paid cash"));
        QVERIFY(f.window->select_node(0, 0, 0));
        // An empty string is a confirmed empty box and removes the comment. The std::nullopt
        // queued further down is a cancelled box and keeps it.
        f.dialogs.inputs.push_back(QString());
        f.window->make_commentClick();
        QCOMPARE(f.dialogs.last("input").text, QString("What comment would you like to add to this item?|paid cash"));
        QCOMPARE(f.window->tree_lines().at(2), QString("    ZAR  -150.50 :woolworths"));

        // Cancelled, nothing changes.
        QVERIFY(f.window->select_node(0, 0, 0));
        // Set on the line directly, so the tree text is not refreshed. That is why the check after
        // the cancel reads the statement and not the tree.
        f.statement().line_at(0).set_comment("kept");
        f.dialogs.inputs.push_back(std::nullopt);
        f.window->make_commentClick();
        QCOMPARE(f.statement().line_at(0).comment(), std::string("kept"));
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // The command selects the category node, not a line in it. Every such node reads "undefined",
    // so the date above it shows how far the search went: first 11 February, then 12 February once
    // the earlier group is gone, then a message when none is left.
    void select_next_undefined_walks_the_dates() {
        main_fixture f({"Food"});
        f.show_lines(two_dates);
        for (int twice = 0; twice < 2; ++twice) {  // the search starts at the top every time
            f.window->select_next_undefined_linkClick();
            QCOMPARE(f.window->selected_text(), QString("undefined"));
            QCOMPARE(parent_text(*f.window), QString("2007/02/11"));
        }
        QVERIFY(f.window->select_node(0, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        f.window->select_next_undefined_linkClick();
        QCOMPARE(f.window->selected_text(), QString("undefined"));
        QCOMPARE(parent_text(*f.window), QString("2007/02/12"));
        QVERIFY(f.dialogs.shown.isEmpty());

        // This is rent, the last undefined line. With it categorised, the next search must report
        // that nothing was found.
        QVERIFY(f.window->select_node(1, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        f.window->select_next_undefined_linkClick();
        QCOMPARE(f.dialogs.texts("message"), QStringList({"No more undefined categories were found"}));
        QCOMPARE(f.dialogs.last("message").title, QString("Information"));
        QCOMPARE(f.dialogs.last("message").icon, message_icon::information);
    }

    // The proposed name joins year, month and day without leading zeros: 2007, 2 and 11 give
    // 2007211, while 2007, 12 and 5 give 2007125.
    void save_advice_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("11 February 2007") << 2007 << 2 << 11 << "2007211_advice.txt";
        QTest::newRow("5 December 2007") << 2007 << 12 << 5 << "2007125_advice.txt";
    }

    void save_advice() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, proposed);
        main_fixture f;
        // The guard fixes the date from which the proposed name is made, so it must be in place
        // before the command runs. The test columns are int, hence the casts to the 16-bit
        // arguments of encode_date.
        lumvex::testing::today_guard today(encode_date(
            static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)));
        f.show_lines(two_dates);
        // The target already exists, so the comparison of the whole file below also shows that
        // saving replaces the old text and does not add to it.
        lumvex::testing::write_file(f.file("advice.txt"), "old content that is longer than nothing");
        f.dialogs.saves.push_back(f.qfile("advice.txt"));
        f.window->save_advice_linkClick();
        const shown_box dialog = f.dialogs.last("save");
        QCOMPARE(dialog.title, QString("Save Advice"));
        QCOMPARE(dialog.request.initial_name, proposed);
        QCOMPARE(dialog.request.filter, QString("Text File (*.txt)"));
        QCOMPARE(dialog.request.default_extension, QString("txt"));
        const std::string bytes = lumvex::testing::read_file(f.file("advice.txt"));
        QCOMPARE(bytes, advice_bytes(*f.window));
        // The expected bytes come from the same advice lines that were saved, so two empty results
        // would compare equal. The size check rules that out.
        QVERIFY(bytes.size() > 100);
        QCOMPARE(bytes.substr(bytes.size() - 2), std::string("\r\n"));
        QVERIFY(bytes.find("\r\n\r\n") != std::string::npos);  // the empty line after the rate
        // The first line feed must be the one in the first CR LF pair, so the first line does not
        // end in a bare line feed.
        QVERIFY(bytes.find('\n') == bytes.find("\r\n") + 1);
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Your advice has been saved to " + f.qfile("advice.txt")}));
    }

    // Without a statement there is no advice, yet saving still creates the file, with zero bytes.
    void save_empty_advice_and_cancel() {
        main_fixture f;
        f.dialogs.saves.push_back(f.qfile("empty.txt"));
        f.window->save_advice_linkClick();
        QVERIFY(lumvex::testing::exists(f.file("empty.txt")));
        QCOMPARE(lumvex::testing::read_file(f.file("empty.txt")), std::string());
        // The first save has shown its own message. It is cleared here so that the check after the
        // cancelled save counts only new ones.
        f.dialogs.reset();
        f.dialogs.saves.push_back(std::nullopt);
        f.window->save_advice_linkClick();
        QVERIFY(f.dialogs.texts("message").isEmpty());
    }

    void advice_that_cannot_be_written() {
        main_fixture f;
        f.show_lines(two_dates);
        lumvex::testing::write_file(f.file("advice.txt"), "previous");
        {
            // The fault hits the rename step and lasts until the end of this block. The earlier
            // file must keep its content, and the save into the missing folder after the block has
            // to fail by itself.
            write_fault fault(write_step::rename);
            f.dialogs.saves.push_back(f.qfile("advice.txt"));
            f.window->save_advice_linkClick();
        }
        QCOMPARE(f.dialogs.texts("error"), QStringList({"Unable to write to " + f.qfile("advice.txt") + "."}));
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QCOMPARE(lumvex::testing::read_file(f.file("advice.txt")), std::string("previous"));
        // A folder that does not exist fails the same way.
        f.dialogs.reset();
        f.dialogs.saves.push_back(f.qfile("missing/advice.txt"));
        f.window->save_advice_linkClick();
        QCOMPARE(f.dialogs.texts("error"), QStringList({"Unable to write to " + f.qfile("missing/advice.txt") + "."}));
        QVERIFY(f.dialogs.texts("message").isEmpty());
    }

    void remove_line() {
        main_fixture f;
        f.show_lines(two_dates);
        QVERIFY(f.window->select_node(1, 0, 0));
        // The first answer declines. The removal below is called without selecting again, so
        // declining must also leave the selection on the rent line.
        f.dialogs.confirms.push_back(false);
        f.window->Remove1Click();
        QCOMPARE(f.dialogs.texts("confirm"), QStringList({"Are you sure you want to remove this line"}));
        QCOMPARE(f.dialogs.last("confirm").title, QString("Confirm"));
        QCOMPARE(f.statement().line_count(), 4);
        QVERIFY(f.dialogs.texts("message").isEmpty());
        QVERIFY(!f.window->has_unsaved_changes());

        f.dialogs.confirms.push_back(true);
        f.window->Remove1Click();
        QCOMPARE(f.statement().line_count(), 3);
        // Later lines move up by one: taxi was at index 3 and is now at 2.
        QCOMPARE(f.statement().line_at(2).description(), std::string("taxi"));
        // Rent was the only undefined line on its date, so that category node goes with it and
        // Transport comes directly under the date.
        QCOMPARE(f.window->tree_lines().mid(5), QStringList({"2007/02/12", "  Transport", "    ZAR  -15.00 :taxi"}));
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Line was removed"}));
        QVERIFY(f.window->has_unsaved_changes());
    }

    void clear_statement() {
        main_fixture f;
        lumvex::testing::today_guard today(encode_date(2007, 2, 11));
        f.show_lines(two_dates, "may.csv");
        f.dialogs.confirms.push_back(false);
        f.window->Clear1Click();
        QCOMPARE(f.dialogs.texts("confirm"), QStringList({"Are you sure you want to clear this statement"}));
        QCOMPARE(f.statement().line_count(), 4);
        QCOMPARE(f.statement().file_name(), f.file("may.csv"));

        f.dialogs.confirms.push_back(true);
        f.window->Clear1Click();
        QCOMPARE(f.statement().line_count(), 0);
        QVERIFY(f.window->tree_lines().isEmpty());
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Statement has been cleared"}));
        // Here the order is day, month, year, again without leading zeros: 11, 2 and 2007 give
        // 1122007. The proposed advice name puts the year first.
        QCOMPARE(f.statement().file_name(), std::string("custom_1122007"));
        // Clearing counts as a change even though no lines are left to save.
        QVERIFY(f.window->has_unsaved_changes());

        // Saved, it goes into the working folder under today's name; may.csv.tvln is not written.
        working_folder here(f.dir.path());
        f.window->Saveasbinary1Click();
        // A statement without lines is written as exactly four zero bytes, so the file exists and
        // is not empty.
        QCOMPARE(lumvex::testing::read_file(f.file("custom_1122007.tvln")), std::string(4, '\0'));
        QVERIFY(!lumvex::testing::exists(f.file("may.csv.tvln")));
    }

    // A loaded statement with no lines is still a statement: Clear asks and confirms as usual, and
    // does not report that none has been loaded.
    void clear_asks_even_for_an_empty_statement() {
        main_fixture f;
        f.show_lines({});
        f.dialogs.confirms.push_back(true);
        f.window->Clear1Click();
        QCOMPARE(f.dialogs.texts("confirm").size(), 1);
        QCOMPARE(f.dialogs.texts("message"), QStringList({"Statement has been cleared"}));
    }

    void commands_that_need_a_statement() {
        main_fixture f;
        f.window->Clear1Click();
        f.window->Saveasbinary1Click();
        f.window->Add1Click();
        // This constructor makes a list of three equal strings, one for each of the three commands
        // above.
        QCOMPARE(f.dialogs.texts("message"), QStringList(3, "No statement has been loaded"));
        for (const auto& box : f.dialogs.shown) {
            QCOMPARE(box.title, QString("Information"));
            QCOMPARE(box.icon, message_icon::information);
        }
        // Nothing else happens without a statement.
        f.window->Remove1Click();
        f.window->make_commentClick();
        f.window->Edit1Click();
        // The list of shown boxes was not reset, so a count that stays at 3 means that remove,
        // comment and edit showed nothing.
        QCOMPARE(f.dialogs.shown.size(), 3);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void closing_with_nothing_unsaved_asks_nothing() {
        main_fixture f;
        f.show_lines(two_dates);
        f.window->show();
        QVERIFY(f.window->close());
        QVERIFY(f.dialogs.shown.isEmpty());
        // An accepted close also lets go of the statement and empties the tree. The window object
        // itself still belongs to the fixture, so it can be read afterwards.
        QVERIFY(!f.window->workspace().statement());
        QCOMPARE(f.window->workspace().utility_count(), 0);
        QVERIFY(f.window->tree_lines().isEmpty());
    }

    // The replies travel as int, a type that test columns take without any registration of the
    // answer enum, and are cast back in the test.
    void closing_with_unsaved_changes_data() {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes saves and closes") << static_cast<int>(answer::yes) << true << true;
        QTest::newRow("no closes") << static_cast<int>(answer::no) << true << false;
        QTest::newRow("cancel stays") << static_cast<int>(answer::cancel) << false << false;
    }

    void closing_with_unsaved_changes() {
        QFETCH(int, reply);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        main_fixture f({"Food"});
        f.show_lines(two_dates, "may.csv");
        // The window must be visible before the command, as the test tells a closed window from an
        // open one by isVisible.
        f.window->show();
        QVERIFY(f.window->select_node(0, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        f.dialogs.yes_no_cancels.push_back(static_cast<answer>(reply));
        f.window->Exit1Click();
        QCOMPARE(f.dialogs.texts("yes_no_cancel"), QStringList({"Save the categorised statement before closing?"}));
        QCOMPARE(f.window->isVisible(), !closes);
        QCOMPARE(f.window->workspace().statement() == nullptr, closes);
        QCOMPARE(lumvex::testing::exists(f.file("may.csv.tvln")), saved);
        if (saved) {
            // A separate statement object reads the file back from disk, which shows that the new
            // category was written and not just kept in memory.
            auto reread = create_standard_statement(f.file("may.csv.tvln"));
            reread->load_categorised();
            QCOMPARE(reread->line_count(), 4);
            QCOMPARE(reread->line_at(0).line_category().name(), std::string("Food"));
        }
    }

    // Each of the three loads and Clear asks the close question, with its own verb, before it
    // replaces a statement with unsaved changes: Yes saves first, No goes on, Cancel stops.
    void replacing_unsaved_changes_asks_first_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("saved");
        // Four commands with three replies each make twelve rows. Only Yes writes the file, and
        // only Cancel keeps the old statement.
        for (const char* command : {"standard", "custom", "categorised", "clear"}) {
            const QString c = QString::fromLatin1(command);
            QTest::newRow(qPrintable(c + ", yes")) << c << static_cast<int>(answer::yes) << true << true;
            QTest::newRow(qPrintable(c + ", no")) << c << static_cast<int>(answer::no) << true << false;
            QTest::newRow(qPrintable(c + ", cancel")) << c << static_cast<int>(answer::cancel) << false << false;
        }
    }
    void replacing_unsaved_changes_asks_first() {
        QFETCH(QString, command);
        QFETCH(int, reply);
        QFETCH(bool, replaced);
        QFETCH(bool, saved);
        main_fixture f({"Food"});
        // The files for all three loads are written in every row. june.csv serves both the
        // standard and the custom load, the latter using the columns set in config.ini below.
        lumvex::testing::write_file(f.file("june.csv"),
                                    standard_bank_file({transaction("20070601", "-1.00", "SHOP", "X")}));
        lumvex::testing::write_file(
            f.file("june.tvln"),
            encode_categorised(std::vector<statement_line>{make_line(2007, 6, 1, -1, "shop", "Food")}));
        write_settings_file(f.settings(), f.file("config.ini"),
                            "[Categories]\ncategory1=Food\n[CustomStatement]\n"
                            "line_start=0\nline_end=0\ndate_col=0\namount_col=1\n");
        f.show_lines(two_dates, "may.csv");
        QVERIFY(f.window->select_node(0, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        // Replies are queued after the reset and before the command. For a load, the file to open
        // is queued too, although Cancel must stop the command before anything is replaced.
        f.dialogs.reset();
        f.dialogs.yes_no_cancels.push_back(static_cast<answer>(reply));
        f.dialogs.confirms.push_back(true);
        QString verb = "loading another";
        if (command == "standard") {
            f.dialogs.opens.push_back(f.qfile("june.csv"));
            f.window->Loadoriginalstatement1Click();
        } else if (command == "custom") {
            f.dialogs.opens.push_back(f.qfile("june.csv"));
            f.window->Loadcustomstatement1Click();
        } else if (command == "categorised") {
            f.dialogs.opens.push_back(f.qfile("june.tvln"));
            f.window->Loadbinarystatement1Click();
        } else {
            verb = "clearing it";
            f.window->Clear1Click();
        }
        QCOMPARE(f.dialogs.texts("yes_no_cancel"),
                 QStringList({"Save the categorised statement before " + verb + "?"}));
        QCOMPARE(f.dialogs.last("yes_no_cancel").title, QString("Confirm"));
        QCOMPARE(lumvex::testing::exists(f.file("may.csv.tvln")), saved);
        // Both the name and the count are checked. A loaded June statement has one line and a
        // cleared one has none, so neither can pass for may.csv with its four.
        const bool still_may =
            f.window->workspace().statement()->file_name() == f.file("may.csv") && f.statement().line_count() == 4;
        QCOMPARE(still_may, !replaced);
        if (!replaced) {
            // Cancel must keep the edit itself as well as the statement: the category just given
            // and the unsaved mark are both still there.
            QCOMPARE(f.statement().line_at(0).line_category().name(), std::string("Food"));
            QVERIFY(f.window->has_unsaved_changes());
            QVERIFY(f.dialogs.texts("message").isEmpty());
        }
    }

    // After No, a load that fails replaces nothing: a load is all or nothing, so the statement
    // stays with its unsaved changes, and the next load asks again.
    void a_failed_load_after_no() {
        main_fixture f({"Food"});
        // The amount "zz" cannot be read as a number, so this file fails while being loaded, after
        // the question has already been answered.
        lumvex::testing::write_file(f.file("bad.csv"),
                                    standard_bank_file({transaction("20070601", "zz", "SHOP", "X")}));
        f.show_lines(two_dates, "may.csv");
        QVERIFY(f.window->select_node(0, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        const QStringList before = f.window->tree_lines();
        f.dialogs.reset();
        f.dialogs.yes_no_cancels.push_back(answer::no);
        f.dialogs.opens.push_back(f.qfile("bad.csv"));
        f.window->Loadoriginalstatement1Click();
        QCOMPARE(f.dialogs.texts("yes_no_cancel").size(), 1);
        QCOMPARE(f.dialogs.texts("error"),
                 QStringList({"Row 4 (line 4) of 'bad.csv': 'zz' is not a valid floating point value."}));
        QVERIFY(!lumvex::testing::exists(f.file("may.csv.tvln")));
        QCOMPARE(f.statement().file_name(), f.file("may.csv"));
        QCOMPARE(f.window->tree_lines(), before);
        QVERIFY(f.window->has_unsaved_changes());
        f.dialogs.reset();
        // Answering No did not drop the unsaved mark, since the load failed. The same command
        // therefore has to ask once more.
        f.dialogs.yes_no_cancels.push_back(answer::cancel);
        f.dialogs.opens.push_back(f.qfile("bad.csv"));
        f.window->Loadoriginalstatement1Click();
        QCOMPARE(f.dialogs.texts("yes_no_cancel").size(), 1);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // Select next undefined brings the group's first line into view and gives the tree the keys.
    void select_next_undefined_focuses_the_tree() {
        main_fixture f({"Food"});
        std::vector<statement_line> many;
        // 28 dates with four lines each give 112 lines, and only the last date is undefined. The
        // group searched for thus lies at the far end of a tree too long for the window, and the
        // view has to scroll to reach it.
        for (int d = 1; d <= 28; ++d)
            for (int i = 0; i < 4; ++i)
                many.push_back(make_line(2007, 2, d, -1 - i, "shop", d < 28 ? "Food" : "undefined"));
        f.show_lines(many);
        f.window->resize(900, 600);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The focus is first put on the memo, so finding it on the tree afterwards proves that the
        // command moved it.
        f.window->memo()->setFocus();
        f.window->select_next_undefined_linkClick();
        QCOMPARE(f.window->selected_text(), QString("undefined"));
        QVERIFY(f.window->statement_tree()->hasFocus());
        // Dates count from 0, so 28 February is node 27. Its one category is undefined, and the
        // last 0 is the first of its four lines.
        const QModelIndex first_line = f.window->tree_model()->node(27, 0, 0);
        // visualRect gives viewport coordinates, so it can be compared with the viewport's own
        // rectangle. Partial overlap is enough.
        QVERIFY(f.window->statement_tree()->viewport()->rect().intersects(
            f.window->statement_tree()->visualRect(first_line)));
    }

    void closing_when_the_save_fails_stays_open() {
        main_fixture f({"Food"});
        f.show_lines(two_dates, "may.csv");
        f.window->show();
        QVERIFY(f.window->select_node(0, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        {
            // Yes means save and then close, so a failed write has to refuse the close: close()
            // returns false and the statement stays with its changes, as they exist nowhere else.
            write_fault fault(write_step::write);
            f.dialogs.yes_no_cancels.push_back(answer::yes);
            QVERIFY(!f.window->close());
        }
        QCOMPARE(f.dialogs.texts("error"), QStringList({"Unable to write to " + f.qfile("may.csv.tvln") + "."}));
        QVERIFY(f.window->isVisible());
        QVERIFY(f.window->workspace().statement());
        QVERIFY(f.window->has_unsaved_changes());
    }

    void what_counts_as_unsaved() {
        main_fixture f({"Food"});
        f.show_lines(two_dates, "may.csv");
        QVERIFY(!f.window->has_unsaved_changes());
        QVERIFY(f.window->select_node(0, 0, 0));
        f.dialogs.inputs.push_back(QString("x"));
        f.window->make_commentClick();
        QVERIFY(f.window->has_unsaved_changes());
        // A successful save clears the unsaved mark, which is why the close at the end of this
        // test asks nothing.
        f.window->Saveasbinary1Click();
        QVERIFY(!f.window->has_unsaved_changes());
        // Exclusions are not part of the file.
        item_named(f.window->projection_inclusions(), "Food")->trigger();
        QVERIFY(!f.window->has_unsaved_changes());
        f.window->show();
        QVERIFY(f.window->close());
        QVERIFY(f.dialogs.texts("yes_no_cancel").isEmpty());
    }
};

// This supplies the program's main function, which runs the private slots above. The .moc file
// included after it holds the code generated for Q_OBJECT, needed here because the class is
// declared in a .cpp file and not in a header.
QTEST_MAIN(test_statement_commands)
#include "test_statement_commands.moc"
