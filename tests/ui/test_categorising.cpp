// Categorising many lines at once in the main window: the review of proposals applied as one
// undoable edit that never touches an unchecked line, the rules window with its live match list,
// a rule made from a line, the suggestion in the Categories pop-up, and learning on each save.

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <cstdlib>

#include "analysis/categorise_rules.h"
#include "analysis/learned_suggestions.h"
#include "main_window_support.h"
#include "platform/locations.h"
#include "ui/view_categorise_review.h"
#include "ui/view_rules_editor.h"
#include "ui/view_rules_editor_matching.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

const std::vector<statement_line> month = {
    make_line(2007, 2, 11, -150.5, "pos woolworths 1234 11 feb", "undefined"),
    make_line(2007, 2, 11, 1000, "salary acme", "undefined"),
    make_line(2007, 2, 12, -40, "pos spar 9911", "undefined"),
    make_line(2007, 2, 12, -15, "taxi", "Transport"),
    make_line(2007, 2, 13, -99, "mystery shop", "undefined"),
};

// Sets only the kind, text and category; the line kind and the amount limits keep the defaults of
// categorise_rule. A test that needs a limit sets it on the struct itself or in the editor.
categorise_rule rule(match_kind kind, std::string text, std::string category) {
    categorise_rule r;
    r.kind = kind;
    r.pattern = std::move(text);
    r.category = std::move(category);
    return r;
}

// Earlier months: woolworths four times Groceries (strong), spar twice (proposed, unchecked).
void learn_earlier_months() {
    // The memory is built here and written to the file the window reads, so the tests reach it by
    // the same path as a real earlier save. The callers construct main_fixture first and call this
    // before they open the review or the pop-up.
    learned_memory memory;
    std::vector<learned_line> lines;
    // The four lines fall on four different days, 39000 to 39003, which gives the proposal enough
    // weight to be checked in advance.
    for (int i = 0; i < 4; ++i) lines.push_back({39000.0 + i, "Groceries", "pos woolworths"});
    // Two of one day: proposed, not checked.
    for (int i = 0; i < 2; ++i) lines.push_back({39010.0, "Groceries", "pos spar"});
    memory.add("january.tvln", lines);
    save_learned(learned_file_path(settings_path()), memory);
}

// Takes a line's index in the statement, not a row of the review. The name is copied into a
// std::string so that QCOMPARE has the same type on both sides.
std::string category_of(main_fixture& f, int line) {
    return std::string(f.statement().line_at(line).line_category().name());
}

}  // namespace

class test_categorising : public QObject {
    Q_OBJECT
private slots:
    // Follows one review from proposal to redo. The handler is queued before the click because the
    // dialog runs inside that click. QCOMPARE and QVERIFY contain a plain return and can't be used
    // in a lambda that returns int, so a failed check there returns 0, which is QDialog::Rejected.
    // Nothing is then applied, and the category checks after the click fail.
    void review_checks_rules_and_strong_learning_and_applies_as_one_undo_step() {
        main_fixture f({"Groceries", "Income", "Transport"});
        f.settings().save_rules(std::vector{rule(match_kind::whole_word, "salary", "Income")});
        learn_earlier_months();
        f.show_lines(month);
        f.dialogs.modals.push_back([](QDialog& dialog) {
            // A cast to a reference throws std::bad_cast when another dialog was opened, so the
            // handler can't go on with the wrong one.
            auto& review = dynamic_cast<Tform_categorise_review&>(dialog);
            // Every undefined line has a row, the categorised one none.
            if (review.row_count() != 4) return 0;
            // Row 0 has strong learned evidence and row 1 a rule, so both start checked. Row 2 has
            // only the two spar lines of one day and row 3 has no proposal, so both start
            // unchecked.
            if (!review.is_checked(0) || !review.is_checked(1) || review.is_checked(2) || review.is_checked(3))
                return 0;
            if (review.reason(0) != "Groceries: 4 of 4 earlier lines like 'pos woolworths'") return 0;
            if (review.reason(1) != "Rule 1: whole word 'salary'") return 0;
            if (review.reason(2) != "Groceries: 2 of 2 earlier lines like 'pos spar'") return 0;
            if (review.category(3) != "") return 0;
            // The three with a category are woolworths, salary and spar; the mystery shop has
            // none. The two to apply are the checked rows 0 and 1.
            if (review.summary() != "4 undefined lines, 3 with a category, 2 to apply") return 0;
            // The user changes the rule's category; the spar line stays unchecked.
            review.set_category(1, "Salary & wages");
            review.btn_applyClick();
            return dialog.result();
        });
        f.window->Categoriseundefined1Click();
        QVERIFY(f.dialogs.unexpected.isEmpty());
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(category_of(f, 0), std::string("Groceries"));
        // The name typed in the review was "Salary & wages". The ampersand is dropped when the
        // category is stored and the spaces on both sides of it stay, hence the double space.
        QCOMPARE(category_of(f, 1), std::string("Salary  wages"));
        QCOMPARE(category_of(f, 2), std::string("undefined"));  // unchecked: never changed
        QCOMPARE(category_of(f, 4), std::string("undefined"));
        QVERIFY(f.window->has_unsaved_changes());

        // One Undo takes the whole review back.
        f.window->Undo1Click();
        for (int i : {0, 1, 2, 4}) QCOMPARE(category_of(f, i), std::string("undefined"));
        // With nothing left to undo after a single Undo, the two changed lines must have been one
        // step and not one step each.
        QVERIFY(!f.window->session().can_undo());
        f.window->Redo1Click();
        QCOMPARE(category_of(f, 0), std::string("Groceries"));
        QCOMPARE(category_of(f, 1), std::string("Salary  wages"));
    }

    // Several selected rows take one category, or one check, at once, through the table's own
    // editing; a row outside the selection keeps its own.
    void selected_rows_take_one_category_or_check_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("edited");
        QTest::addColumn<bool>("category");  // a category, else unchecking
        QTest::addColumn<QList<int>>("reached");
        // Rows 1 and 3 are not neighbours, so row 2 between them must stay as it was. Row 3 starts
        // without a category and unchecked, which shows that giving a category also checks the
        // row.
        QTest::newRow("category on two selected") << QList<int>{1, 3} << 3 << true << QList<int>{1, 3};
        // Row 0 is edited while rows 1 and 3 are selected. An edit outside the selection reaches
        // its own row only.
        QTest::newRow("category beside the selection") << QList<int>{1, 3} << 0 << true << QList<int>{0};
        QTest::newRow("uncheck three selected") << QList<int>{0, 1, 2} << 1 << false << QList<int>{0, 1, 2};
    }
    void selected_rows_take_one_category_or_check() {
        QFETCH(QList<int>, selected);
        QFETCH(int, edited);
        QFETCH(bool, category);
        QFETCH(QList<int>, reached);
        main_fixture f({"Groceries", "Income", "Transport"});
        f.settings().save_rules(std::vector{rule(match_kind::whole_word, "salary", "Income")});
        learn_earlier_months();
        f.show_lines(month);
        // The rows' state is copied out of the dialog so that the comparisons can run in the test
        // function, where a failing QCOMPARE ends the test. Capturing by reference is sound
        // because the handler runs during the click below, while these locals still exist.
        QStringList before_categories;
        QList<bool> before_checks;
        QStringList after_categories;
        QList<bool> after_checks;
        f.dialogs.modals.push_back([&](QDialog& dialog) {
            auto& review = dynamic_cast<Tform_categorise_review&>(dialog);
            for (int row = 0; row < review.row_count(); ++row) {
                before_categories << review.category(row);
                before_checks << review.is_checked(row);
            }
            // The selection has to be made before setData, since the edit is spread over the rows
            // selected at that moment.
            review.select_rows(std::vector<int>(selected.begin(), selected.end()));
            QAbstractItemModel* model = review.table()->model();
            // A category goes in under the default edit role, a check mark under
            // Qt::CheckStateRole. The column and the role must fit together for the model to take
            // the value.
            if (category)
                model->setData(model->index(edited, Tform_categorise_review::col_category), "Transport");
            else
                model->setData(model->index(edited, Tform_categorise_review::col_apply), Qt::Unchecked,
                               Qt::CheckStateRole);
            for (int row = 0; row < review.row_count(); ++row) {
                after_categories << review.category(row);
                after_checks << review.is_checked(row);
            }
            review.btn_applyClick();
            return dialog.result();
        });
        f.window->Categoriseundefined1Click();
        QVERIFY(f.dialogs.unexpected.isEmpty());
        // Stops the test before the loop indexes the lists; they would be empty if the handler had
        // not run.
        QCOMPARE(after_categories.size(), 4);
        for (int row = 0; row < 4; ++row) {
            const bool reach = reached.contains(row);
            // Unchecking leaves a row's category in place, so the text differs from before only
            // where a category was given.
            QCOMPARE(after_categories[row], reach && category ? QString("Transport") : before_categories[row]);
            // The flag doubles as the expected check mark: a reached row ends checked when it was
            // given a category and unchecked in the other case.
            QCOMPARE(after_checks[row], reach ? category : before_checks[row]);
        }
        // Apply gives the lines what the rows hold.
        const int lines_of_rows[] = {0, 1, 2, 4};
        for (int row = 0; row < 4; ++row) {
            const std::string expected = after_checks[row] && !after_categories[row].isEmpty()
                                             ? after_categories[row].toStdString()
                                             : "undefined";
            QCOMPARE(category_of(f, lines_of_rows[row]), expected);
        }
    }

    // Covers two ways of leaving the review without a change: closing it as rejected while
    // proposals are still checked, and applying it with every row unchecked.
    void cancelling_or_unchecking_everything_changes_nothing() {
        main_fixture f({"Groceries"});
        learn_earlier_months();
        f.show_lines(month);
        f.dialogs.modals.push_back([](QDialog&) { return int(QDialog::Rejected); });
        f.window->Categoriseundefined1Click();
        f.dialogs.modals.push_back([](QDialog& dialog) {
            auto& review = dynamic_cast<Tform_categorise_review&>(dialog);
            review.btn_uncheck_allClick();
            review.btn_applyClick();
            return dialog.result();
        });
        f.window->Categoriseundefined1Click();
        QCOMPARE(f.dialogs.shown.size(), 2);
        for (int i : {0, 1, 2, 4}) QCOMPARE(category_of(f, i), std::string("undefined"));
        QVERIFY(!f.window->has_unsaved_changes());
        // Applying an empty choice must not leave an empty step on the undo list either, or the
        // user's next Undo would seem to do nothing.
        QVERIFY(!f.window->session().can_undo());
    }

    // No modal handler is queued, because neither click may get as far as the review. The message
    // list gathers both clicks, so its order shows which answer belongs to which: first no
    // statement at all, then a statement whose one line is already categorised.
    void review_without_statement_or_undefined_lines_says_so() {
        main_fixture f;
        f.window->Categoriseundefined1Click();
        f.show_lines({make_line(2007, 2, 12, -15, "taxi", "Transport")});
        f.window->Categoriseundefined1Click();
        QCOMPARE(f.dialogs.texts("message"),
                 QStringList({"No statement has been loaded", "No more undefined categories were found"}));
    }

    void a_damaged_learning_file_is_set_aside_and_the_review_still_opens() {
        main_fixture f;
        const std::string path = learned_file_path(settings_path());
        // The bad content is written after the fixture exists and before the click, so that it is
        // what the review finds when it loads the learned file.
        lumvex::testing::write_file(path, "not a learning file\n");
        f.show_lines(month);
        f.dialogs.modals.push_back([](QDialog&) { return int(QDialog::Rejected); });
        f.window->Categoriseundefined1Click();
        // The order matters here: the warning comes first and the review opens after it, as the
        // kinds of the two entries show.
        QCOMPARE(f.dialogs.shown.size(), 2);
        QCOMPARE(f.dialogs.shown[0].title, QString("Warning"));
        QVERIFY(f.dialogs.shown[0].text.contains("set aside as " + QString::fromStdString(path) + ".damaged"));
        QCOMPARE(f.dialogs.shown[1].kind, QString("modal"));
        // The user's file is kept under the new name with its content unchanged, so nothing in it
        // is lost by setting it aside.
        QCOMPARE(lumvex::testing::read_file(path + ".damaged"), std::string("not a learning file\n"));
    }

    void saving_learns_the_categorised_lines_once_per_statement() {
        main_fixture f({"Groceries"});
        f.show_lines({make_line(2007, 2, 11, -150.5, "pos woolworths 1234", "Groceries"),
                      make_line(2007, 2, 12, -40, "pos spar", "undefined")});
        f.window->Saveasbinary1Click();
        // The second save of the same statement must replace what the first one taught. If it
        // added to it, the memory would hold two woolworths lines and the size check would fail.
        f.window->Saveasbinary1Click();
        QVERIFY(f.dialogs.texts("error").isEmpty());
        const auto loaded = load_learned(learned_file_path(settings_path()));
        // One line and not two: the undefined spar line teaches nothing.
        QCOMPARE(loaded.memory.size(), std::size_t(1));
        // The description is learned without its number: "pos woolworths 1234" becomes "pos
        // woolworths", so that lines with other numbers can match it.
        QCOMPARE(loaded.memory.lines().front().description, std::string("pos woolworths"));
        QCOMPARE(loaded.memory.lines().front().category, std::string("Groceries"));
    }

    // A script's lumvex-report --learn of the saved month leaves the learned file the window's
    // save left, byte for byte, whether it starts from nothing or from earlier months.
    void the_report_learns_what_the_window_save_learns_data() {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<bool>("twice");
        QTest::newRow("from nothing") << false << false;
        QTest::newRow("after earlier months") << true << false;
        QTest::newRow("saved twice") << true << true;
    }
    // Brings the window and the command-line program to the same starting point, lets both learn
    // from the same saved statement and compares the two files. The descriptions and one category
    // contain accented letters, so a difference in how the two handle text would show as different
    // bytes.
    void the_report_learns_what_the_window_save_learns() {
        QFETCH(bool, earlier);
        QFETCH(bool, twice);
        main_fixture f({"Groceries", "Income", "Café"});
        if (earlier) learn_earlier_months();
        // Taken before the window saves, because the save rewrites the file. It stays empty when
        // there were no earlier months, and then no file is copied to the other folder.
        const std::string before = lumvex::testing::exists(learned_file_path(settings_path()))
                                       ? lumvex::testing::read_file(learned_file_path(settings_path()))
                                       : std::string();
        f.load_standard(standard_bank_file({transaction("20070211", "-150.55", "POS WOOLWORTHS 4587*1234", "11 FEB"),
                                            transaction("20070211", "12000.00", "SALARY", "ACME"),
                                            transaction("20070212", "-40.10", "POS SPAR", "9911"),
                                            transaction("20070213", "-33.30", "CAFE MÜLLER", "ÉPINAY")}),
                        "march.csv");
        QVERIFY(f.dialogs.texts("error").isEmpty());
        f.window->session().set_category(std::vector<int>{0, 2}, "Groceries");
        f.window->session().set_category(1, "Income");
        f.window->session().set_category(3, "Café");
        f.window->Saveasbinary1Click();
        // A second save is matched by a second run of the report below, so repeated learning has
        // to come out the same in both.
        if (twice) f.window->Saveasbinary1Click();
        QVERIFY(f.dialogs.texts("error").isEmpty());
        const std::string window_learned = lumvex::testing::read_file(learned_file_path(settings_path()));
        // Makes sure the window learned something. Without this, two files that both lack the
        // lines could compare equal and the test would prove nothing.
        QVERIFY(window_learned.find("woolworths") != std::string::npos);

        // The report gets a settings folder of its own. In the window's folder it would start from
        // the file that the save has already changed.
        lumvex::testing::temp_dir other;
        lumvex::testing::write_file(other.file("config.ini"), "");
        if (earlier) lumvex::testing::write_file(other.file("learned_categories.txt"), before);
        // The paths stand in single quotes for the shell, so a space in the temporary folder does
        // no harm. Normal output is thrown away and errors go to a file, which must be empty
        // afterwards.
        const std::string command = std::string("'") + LUMVEX_REPORT_PATH + "' --settings '" + other.path() +
                                    "' --learn --show tree '" + f.file("march.csv.tvln") + "' > /dev/null 2> '" +
                                    other.file("err") + "'";
        // The report runs as often as the window saved: two runs for "saved twice", one for the
        // other cases. std::system returns 0 here only when the command ended with success.
        for (int run = 0; run < (twice ? 2 : 1); ++run) QCOMPARE(std::system(command.c_str()), 0);
        QCOMPARE(lumvex::testing::read_file(other.file("err")), std::string());
        QCOMPARE(lumvex::testing::read_file(other.file("learned_categories.txt")), window_learned);
    }

    // Clearing a changed statement asks whether to save first. The answer yes saves it, and the
    // confirmation that follows is refused, so what was learned must come from the save and not
    // depend on the clearing going through.
    void saving_at_the_question_before_discarding_learns_too() {
        main_fixture f({"Groceries"});
        f.show_lines({make_line(2007, 2, 11, -150.5, "pos woolworths 1234", "Groceries"),
                      make_line(2007, 2, 12, -40, "pos spar", "undefined")});
        QVERIFY(f.window->select_node(1, 0, 0));
        // Gives the spar line a category. This makes the unsaved change that raises the question,
        // and it is why two lines are learned at the end and not one.
        f.window->category_itemClick(item_named(f.window->categories_menu(), "Groceries"));
        f.dialogs.yes_no_cancels.push_back(answer::yes);
        f.dialogs.confirms.push_back(false);
        f.window->Clear1Click();
        QVERIFY(f.dialogs.unexpected.isEmpty());
        QCOMPARE(load_learned(learned_file_path(settings_path())).memory.size(), std::size_t(2));
    }

    void the_pop_up_puts_the_suggestion_first_and_marks_it() {
        main_fixture f({"Fuel", "Groceries"});
        learn_earlier_months();
        f.show_lines(month);
        f.window->select_next_undefined_linkClick();
        QVERIFY(f.window->select_node(0, 0, 0));  // the woolworths line
        // The test asks for the mark directly, without showing the pop-up, and then inspects the
        // menu's actions.
        f.window->mark_suggestion();
        QAction* suggested = f.window->suggested_item();
        QVERIFY(suggested);
        QCOMPARE(f.window->categories_menu()->actions().first(), suggested);
        QCOMPARE(suggested->text(), QString("Groceries (suggested)"));
        QCOMPARE(suggested->toolTip(), QString("Groceries: 4 of 4 earlier lines like 'pos woolworths'"));
        // The rest of the menu is as it was, after a separator.
        QVERIFY(f.window->categories_menu()->actions().at(1)->isSeparator());
        // The six are the suggestion and its separator, then Fuel, Groceries, the second separator
        // and undefined.
        QCOMPARE(f.window->categories_menu()->actions().size(), 6);  // and a separator and undefined
        // Choosing the suggestion must assign "Groceries", without the "(suggested)" that its
        // caption carries.
        suggested->trigger();
        QCOMPARE(category_of(f, 0), std::string("Groceries"));

        // A categorised line, or one without evidence, gets no suggestion.
        QVERIFY(f.window->select_node(0, 0, 0));
        // Marking again has to take the old suggestion and its separator out as well as add none,
        // which brings the menu from six entries back to four.
        f.window->mark_suggestion();
        QVERIFY(!f.window->suggested_item());
        QCOMPARE(f.window->categories_menu()->actions().size(), 4);  // and a separator and undefined
    }

    void rules_window_edits_orders_and_saves_the_rules() {
        main_fixture f({"Groceries", "Income"});
        f.show_lines(month);
        f.dialogs.modals.push_back([](QDialog& dialog) {
            auto& editor = dynamic_cast<Tform_rules_editor&>(dialog);
            editor.match_text()->setText("pos");
            editor.rule_category()->setCurrentText("Groceries");
            // Adding takes the rule from the boxes as they stand, so the text and the category are
            // filled in first.
            editor.btn_addClick();
            // The rule added is the selected one: its lines are its own, not an earlier rule's.
            editor.wait_for_matches();
            if (editor.selected_row() != 0) return 0;
            if (editor.match_summary() != "Matches 2 lines of the statement") return 0;
            if (editor.matched_lines() != QStringList({"2007/02/11  -150.50  pos woolworths 1234 11 feb   (this rule)",
                                                       "2007/02/12  -40.00  pos spar 9911   (this rule)"}))
                return 0;
            // With no row selected the boxes stand for a new rule, which is tried after the rules
            // already in the list. The category chosen before stays in its box and serves the
            // second rule too.
            editor.select_row(-1);
            editor.match_kind()->setCurrentIndex(int(match_kind::regular_expression));
            editor.match_text()->setText("(unclosed");
            editor.btn_addClick();  // refused with RE2's message
            editor.match_text()->setText("^pos (spar|woolworths)");
            editor.line_kind()->setCurrentIndex(int(amount_sign::expense));
            // The limit is compared with the size of the amount, not its sign. The pattern fits
            // both pos lines, but 150.50 is above 100 and 40 is below it, so only the spar line
            // matches.
            editor.max_amount()->setText("100");
            // The live list: the lines this rule matches, one of them taken by rule 1.
            editor.wait_for_matches();
            if (editor.match_summary() != "Matches 1 line of the statement; 1 is taken by an earlier rule") return 0;
            if (editor.matched_lines() != QStringList({"2007/02/12  -40.00  pos spar 9911   (rule 1: Groceries)"}))
                return 0;
            editor.btn_addClick();
            editor.select_row(1);
            // The order of the rules is their priority. Once the new rule stands first, the spar
            // line is its own and the summary no longer mentions an earlier rule.
            editor.btn_upClick();
            editor.select_row(0);
            editor.wait_for_matches();
            if (editor.match_summary() != "Matches 1 line of the statement") return 0;
            return lumvex::ui::testing::click_ok(dialog);
        });
        f.window->Rules1Click();
        // The unclosed pattern was refused with a message and added no rule, so the file holds two
        // rules and not three.
        QCOMPARE(f.dialogs.texts("message"),
                 QStringList({"Invalid regular expression: missing ): (unclosed", "Rules were saved"}));
        const auto saved = load_rules(settings_path());
        QCOMPARE(saved.rules.size(), std::size_t(2));
        QCOMPARE(saved.rules[0].pattern, std::string("^pos (spar|woolworths)"));
        QCOMPARE(saved.rules[0].max_amount, std::optional<double>(100));
        QCOMPARE(saved.rules[1].pattern, std::string("pos"));

        // Cancel saves nothing.
        f.dialogs.modals.push_back([](QDialog& dialog) {
            auto& editor = dynamic_cast<Tform_rules_editor&>(dialog);
            editor.select_row(0);
            editor.btn_removeClick();
            return int(QDialog::Rejected);
        });
        f.window->Rules1Click();
        QCOMPARE(f.dialogs.texts("message").last(), QString("Rule editing was cancelled by the user"));
        QCOMPARE(load_rules(settings_path()).rules.size(), std::size_t(2));
    }

    // The amount boxes show and read the regional decimal separator, as every number box does;
    // the file keeps a point.
    void rule_amounts_follow_the_regional_separator() {
        main_fixture f({"Groceries"});
        // Switches the decimal separator to a comma for this test. It is declared after the
        // fixture and so is undone before the fixture is destroyed.
        lumvex::testing::regional_guard comma(',', "dd.MM.yyyy");
        f.show_lines(month);
        categorise_rule stored;
        stored.pattern = "pos";
        stored.category = "Groceries";
        stored.min_amount = 12.5;
        f.settings().save_rules(std::vector<categorise_rule>{stored});
        QString shown;
        QString refused;
        f.dialogs.modals.push_back([&](QDialog& dialog) {
            auto& editor = dynamic_cast<Tform_rules_editor&>(dialog);
            // Selecting a row fills the boxes from the stored rule, which is how 12.5 comes to be
            // shown as "12,5".
            editor.select_row(0);
            shown = editor.min_amount()->text();
            editor.max_amount()->setText("99.5");
            editor.btn_updateClick();  // refused: no amount under a comma
            // Read while the dialog is still open, because closing it with OK adds a later message
            // that would then be the last one.
            refused = f.dialogs.last("message").text;
            editor.max_amount()->setText("99,5");
            editor.btn_updateClick();
            return lumvex::ui::testing::click_ok(dialog);
        });
        f.window->Rules1Click();
        QCOMPARE(shown, QString("12,5"));
        QCOMPARE(refused, QString("'99.5' is not an amount of money"));
        const auto saved = load_rules(settings_path());
        QCOMPARE(saved.rules.size(), std::size_t(1));
        QCOMPARE(saved.rules[0].min_amount, std::optional<double>(12.5));
        QCOMPARE(saved.rules[0].max_amount, std::optional<double>(99.5));
        // The regional comma belongs to the boxes only. The file is written with a point, so it
        // reads the same under any regional setting, and its rule numbers count from 1.
        QVERIFY(lumvex::testing::read_file(settings_path()).find("rule1.max=99.5\n") != std::string::npos);
    }

    // The live list before the rule can be added, and the rule that takes each line.
    void the_live_list_shows_a_rules_lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("row");  // the rule the boxes stand for; -1: a new one
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("lines");
        const QString spar = "2007/02/12  -40.00  pos spar 9911";
        const QString woolworths = "2007/02/11  -150.50  pos woolworths 1234 11 feb";
        // A new rule comes after the two stored ones. Its text "pos" fits woolworths and spar, but
        // rule 1 already takes spar, so only woolworths is its own.
        QTest::newRow("no category yet")
            << "pos"
            << "" << -1
            << "Matches 2 lines of the statement; 1 is taken by an earlier rule; it needs a category before it is added"
            << QStringList({woolworths + "   (this rule)", spar + "   (rule 1: Groceries)"});
        QTest::newRow("a category not in the list")
            << "woolworths"
            << "Food" << -1 << "Matches 1 line of the statement; 'Food' is not in the category list"
            << QStringList({woolworths + "   (this rule)"});
        // Standing in for rule 1 itself, the edited rule has no earlier rule to lose the spar line
        // to.
        QTest::newRow("the first rule in its place")
            << "spar"
            << "Groceries" << 0 << "Matches 1 line of the statement" << QStringList({spar + "   (this rule)"});
        // Row 1 is the salary rule with its text changed to "pos". It still comes after rule 1, so
        // the spar line stays with that one.
        QTest::newRow("the second rule, under the first")
            << "pos"
            << "Income" << 1 << "Matches 2 lines of the statement; 1 is taken by an earlier rule"
            << QStringList({woolworths + "   (this rule)", spar + "   (rule 1: Groceries)"});
        QTest::newRow("nothing to match") << ""
                                          << "" << -1 << "A rule needs a text to match" << QStringList();
    }
    void the_live_list_shows_a_rules_lines() {
        QFETCH(QString, text);
        QFETCH(QString, category);
        QFETCH(int, row);
        QFETCH(QString, summary);
        QFETCH(QStringList, lines);
        main_fixture f({"Groceries", "Income"});
        f.settings().save_rules(std::vector<categorise_rule>{rule(match_kind::contains, "spar", "Groceries"),
                                                             rule(match_kind::contains, "salary", "Income")});
        f.show_lines(month);
        f.dialogs.modals.push_back([&](QDialog& dialog) {
            auto& editor = dynamic_cast<Tform_rules_editor&>(dialog);
            // The row is selected before the boxes are filled; selecting it afterwards would put
            // the stored rule's text over the typed one.
            if (row >= 0) editor.select_row(row);
            editor.match_text()->setText(text);
            editor.rule_category()->setCurrentText(category);
            editor.wait_for_matches();
            // QCOMPARE returns without a value, so it needs a lambda of its own inside a handler
            // that returns int. A failure is recorded, and the handler still goes on to close the
            // dialog.
            [&] {
                QCOMPARE(editor.match_summary(), summary);
                QCOMPARE(editor.matched_lines(), lines);
            }();
            return int(QDialog::Rejected);
        });
        f.window->Rules1Click();
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void every_keystroke_cancels_the_match_before_and_only_the_last_reports() {
        main_fixture f({"Groceries"});
        std::vector<statement_line> many;
        // The statement is long so that matching takes time and a keystroke can arrive while an
        // earlier match is still running. The days run from 1 to 28 and repeat, which keeps every
        // date valid.
        for (int i = 0; i < 20000; ++i)
            many.push_back(make_line(2007, 2, 1 + i % 28, -i, "pos shop " + std::to_string(i), "undefined"));
        f.show_lines(many);
        f.dialogs.modals.push_back([&](QDialog& dialog) {
            auto& editor = dynamic_cast<Tform_rules_editor&>(dialog);
            editor.rule_category()->setCurrentText("Groceries");
            // Lets the match started by setting the category finish first, so that its report is
            // not counted by the spy created next.
            editor.wait_for_matches();
            QSignalSpy reports(&editor.live_match(), &rules_live_match::finished);
            // Typed as a user types: each keystroke asks before the one before has reported.
            for (const char* typed : {"s", "sh", "sho", "shop", "shop 1", "shop 19"})
                editor.match_text()->setText(typed);
            editor.wait_for_matches();
            // Delivers signals still waiting in the event queue, so that a late report of a
            // cancelled match would be counted as well.
            QCoreApplication::processEvents();
            [&] {
                QCOMPARE(reports.count(), 1);
                // shop 19, shop 190 to 199, shop 1900 to 1999, shop 19000 to 19999.
                QCOMPARE(editor.match_summary(),
                         QString("Matches 1111 lines of the statement (the first 1000 are listed)"));
                // The list stops at 1000 entries while the summary counts all 1 + 10 + 100 + 1000
                // = 1111 lines.
                QCOMPARE(editor.matched_lines().size(), 1000);
                QVERIFY(!editor.live_match().busy());
            }();
            return int(QDialog::Rejected);
        });
        f.window->Rules1Click();
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // A rule may name a category that the list doesn't have. Such a rule still works, and both
    // windows mark it: the editor in the rule's caption, the review in the tooltip of the category
    // cell.
    void a_rule_whose_category_is_not_in_the_list_is_marked_here_and_in_the_review() {
        main_fixture f({"Groceries", "Income"});
        f.settings().save_rules(std::vector<categorise_rule>{rule(match_kind::contains, "spar", "Groceries"),
                                                             rule(match_kind::whole_word, "salary", "Wages")});
        f.show_lines(month);
        f.dialogs.modals.push_back([&](QDialog& dialog) {
            auto& editor = dynamic_cast<Tform_rules_editor&>(dialog);
            [&] {
                QCOMPARE(editor.rule_captions(),
                         QStringList({"1. contains 'spar' \u2192 Groceries",
                                      "2. whole word 'salary' \u2192 Wages   (not in the category list)"}));
            }();
            return int(QDialog::Rejected);
        });
        f.window->Rules1Click();

        f.dialogs.modals.push_back([&](QDialog& dialog) {
            auto& review = dynamic_cast<Tform_categorise_review&>(dialog);
            [&] {
                QCOMPARE(review.row_count(), 4);
                const QAbstractItemModel* model = review.table()->model();
                for (int row = 0; row < review.row_count(); ++row) {
                    const QModelIndex cell = model->index(row, Tform_categorise_review::col_category);
                    // Only the salary row carries Wages. Rows 0 and 3 have no category here, since
                    // nothing was learned, and an empty category must not count as a missing one.
                    const bool wages = review.category(row) == "Wages";
                    QCOMPARE(review.model().category_missing(row), wages);
                    QCOMPARE(model->data(cell, Qt::ToolTipRole).toString(),
                             wages ? QString("'Wages' is not in the category list") : QString());
                }
                // A category the user gives from the list is no longer marked.
                review.set_category(1, "Income");
                QVERIFY(!review.model().category_missing(1));
            }();
            return int(QDialog::Rejected);
        });
        f.window->Categoriseundefined1Click();
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void a_rule_from_a_line_starts_with_its_description_without_numbers_and_its_category() {
        main_fixture f({"Groceries", "Transport"});
        f.show_lines(month);
        QVERIFY(f.window->select_node(1, 1, 0));  // taxi, Transport
        f.dialogs.modals.push_back([](QDialog& dialog) {
            auto& editor = dynamic_cast<Tform_rules_editor&>(dialog);
            if (editor.match_text()->text() != "taxi" || editor.rule_category()->currentText() != "Transport") return 0;
            return int(QDialog::Rejected);
        });
        f.window->make_ruleClick();
        QVERIFY(f.window->select_node(0, 0, 0));  // woolworths, undefined, no evidence
        f.dialogs.modals.push_back([](QDialog& dialog) {
            auto& editor = dynamic_cast<Tform_rules_editor&>(dialog);
            if (editor.match_text()->text() != "pos woolworths" || editor.rule_category()->currentText() != "")
                return 0;
            return int(QDialog::Rejected);
        });
        f.window->make_ruleClick();
        QCOMPARE(f.dialogs.texts("modal").size(), 2);
        QVERIFY(f.dialogs.unexpected.isEmpty());
        // Closing the editor as rejected gives one message each time it was opened, so the text
        // appears twice.
        QCOMPARE(f.dialogs.texts("message"),
                 QStringList({"Rule editing was cancelled by the user", "Rule editing was cancelled by the user"}));
    }
};

// Creates a QApplication, which the windows and dialogs need, and runs the private slots as tests.
// The moc file is included below it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(test_categorising)
#include "test_categorising.moc"
