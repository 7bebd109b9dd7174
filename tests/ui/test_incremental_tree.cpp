// The main window after an edit of a few lines: its tree model follows with row signals that a
// model tester checks, the tree shows what a rebuild shows, what the user expanded, collapsed and
// selected stays, and the advice is the rebuild's to the letter.

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <random>

#include "analysis/advisor.h"
#include "analysis/line_search.h"
#include "analysis/statement_tree.h"
#include "main_window_support.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"

namespace lumvex::ui::testing {
namespace {

// The tree as tree_lines gives it, made by a full build of the core's tree.
QStringList rebuilt_lines(Tform_main& window) {
    // A statement must be loaded before this is called, since the pointer is dereferenced at once.
    const bank_statement& statement = *window.workspace().statement();
    const advisor& the_advisor = window.workspace().the_advisor();
    QStringList out;
    // The indents, none for a date, two spaces for a category and four for a line, have to match
    // tree_lines exactly, because the tests compare the two lists as strings. Amounts go through
    // the window's own advisor, so that the currency is the same on both sides.
    for (const tree_root& root : build_statement_tree(statement)) {
        out << QString::fromStdString(root.text);
        for (const tree_category& category : root.categories) {
            out << "  " + QString::fromStdString(category.text);
            for (const int line : category.lines) {
                const statement_line& l = statement.line_at(line);
                out << "    " + QString::fromStdString(tree_leaf_label(l, the_advisor.format_money(l.amount())));
            }
        }
    }
    return out;
}

// Makes the leaf of a statement line current and then asks the window which line it takes as
// selected. The result is false both when the model has no row for the line and when the window
// reports another line or none, so callers wrap it in QVERIFY.
bool select_line(Tform_main& window, int line) {
    const QModelIndex leaf = window.tree_model()->leaf_of_line(line);
    if (!leaf.isValid()) return false;
    window.statement_tree()->setCurrentIndex(leaf);
    return window.selected_line_index() == std::optional<int>(line);
}

}  // namespace

// QtTest runs the private slots as tests, in the order they are declared. Each builds its own
// main_fixture, so no statement, selection or queued answer passes from one to the next.
class test_incremental_tree : public QObject {
    Q_OBJECT

private slots:
    void random_edits_match_a_rebuild() {
        main_fixture f({"Food", "Rent", "Car"});
        f.window->show();
        // The fixed seed gives the same sequence of numbers in each run, so a failing step can be
        // reached again.
        std::mt19937 random(7);
        // Twelve dates and four category names for 80 lines make many lines share a node, so edits
        // hit both nodes that live on and nodes that lose their last line. The remainder is cast
        // to int before 30000 is taken off, because an unsigned difference would wrap: 12345
        // becomes -17655 and then -176.55. Amounts run from -300.00 to 99.99.
        const auto random_line = [&] {
            static const char* const names[] = {"Food", "Rent", "undefined", "Car"};
            return make_line(2007, 2, 1 + static_cast<int>(random() % 12),
                             static_cast<double>(static_cast<int>(random() % 40000) - 30000) / 100,
                             "shop " + std::to_string(random() % 50), names[random() % 4]);
        };
        std::vector<statement_line> lines;
        for (int i = 0; i < 80; ++i) lines.push_back(random_line());
        f.show_lines(lines);
        // The tester and the spy are attached after the first load, so signals of that load are
        // not counted. From here on the tester checks the model at its signals and reports a
        // broken rule as a test failure.
        QAbstractItemModelTester tester(f.window->tree_model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(f.window->tree_model(), &QAbstractItemModel::modelReset);

        for (int step = 0; step < 300; ++step) {
            const int count = f.statement().line_count();
            // The modulus is kept at 1 or more, as a remainder by zero is undefined. With no lines
            // the index 0 is not used, because the next branch adds a line instead.
            const int line = static_cast<int>(random() % static_cast<unsigned>(std::max(count, 1)));
            const unsigned kind = random() % 5;
            // Kind 4 adds a line; 0 sets a category, 1 a comment, 2 edits the whole line and 3
            // removes it. An empty statement has nothing to select, so it gets an Add whatever the
            // kind.
            if (kind == 4 || count == 0) {
                const statement_line added = random_line();
                // Answers are queued before the command is called, because the dialog is opened
                // and answered within that call.
                f.dialogs.modals.push_back([added](QDialog& dialog) {
                    static_cast<Tform_item_editor&>(dialog).edited_line = added;
                    return static_cast<int>(QDialog::Accepted);
                });
                f.window->Add1Click();
            } else {
                QVERIFY(select_line(*f.window, line));
                switch (kind) {
                // The category picked may be the one the line already has, so an edit that changes
                // nothing is covered too.
                case 0: item_named(f.window->categories_menu(), random() % 2 ? "Food" : "Car")->trigger(); break;
                case 1:
                    // A null QString is the answer when the remainder is 0, about one time in
                    // three. Otherwise the step number makes each note different from those before
                    // it.
                    f.dialogs.inputs.push_back(random() % 3 ? QString("note %1").arg(step) : QString());
                    f.window->make_commentClick();
                    break;
                case 2: {
                    // The replacement has its own date and category, so the row may have to move
                    // to another date, create nodes there and leave empty ones behind.
                    const statement_line edited = random_line();
                    f.dialogs.modals.push_back([edited](QDialog& dialog) {
                        static_cast<Tform_item_editor&>(dialog).edited_line = edited;
                        return static_cast<int>(QDialog::Accepted);
                    });
                    f.window->Edit1Click();
                    break;
                }
                // After a removal the same index means the following line, or no line if the last
                // one went, which is why the selection check below leaves this kind out.
                case 3:
                    f.dialogs.confirms.push_back(true);
                    f.window->Remove1Click();
                    break;
                }
                // The edited line stays selected wherever its row went.
                if (kind != 3) QCOMPARE(f.window->selected_line_index(), std::optional<int>(line));
            }
            QCOMPARE(f.window->tree_lines(), rebuilt_lines(*f.window));
            // Nothing is collapsed in this test, so the view must show as many rows as the tree
            // has. A node that an edit creates therefore has to come up expanded.
            QCOMPARE(f.window->statement_tree()->visible_rows(),
                     static_cast<std::int64_t>(f.window->tree_lines().size()));
            if (step % 50 == 0) QTest::qWait(1);  // paint now and then
        }
        // Counted before update_views is called below, so that only the 300 edits are held to the
        // rule of no reset.
        QCOMPARE(resets.count(), 0);
        QVERIFY(f.dialogs.unexpected.isEmpty());

        // A rebuild changes nothing in the advice.
        const QString advice = f.window->memo()->toPlainText();
        f.window->update_views();
        QCOMPARE(f.window->memo()->toPlainText(), advice);
    }

    // Searches typed between random edits: the results shown are a fresh build filtered line by
    // line, the kept tree under them stays a rebuild's, and Escape gives it back unchanged.
    void random_searches_and_edits_match_a_filtered_rebuild() {
        main_fixture f({"Food", "Rent", "Car"});
        f.window->show();
        std::mt19937 random(26);
        static const char* const words[] = {"woolworths", "spar", "taxi", "rent", "fee"};
        // The descriptions are built from the same words as the searches. "spar 1" is thus found
        // in "spar 1" and in "spar 10" to "spar 19".
        const auto random_line = [&] {
            static const char* const names[] = {"Food", "Rent", "undefined", "Car"};
            return make_line(2007, 2, 1 + static_cast<int>(random() % 12),
                             static_cast<double>(static_cast<int>(random() % 40000) - 30000) / 100,
                             std::string(words[random() % 5]) + " " + std::to_string(random() % 30),
                             names[random() % 4]);
        };
        std::vector<statement_line> lines;
        for (int i = 0; i < 80; ++i) lines.push_back(random_line());
        f.show_lines(lines);
        QAction* escape = nullptr;
        // The Escape action is found by its shortcut and triggered directly later on, so the test
        // needs no keyboard focus in the search box.
        for (QAction* a : f.window->search_box()->actions())
            if (a->shortcut() == QKeySequence(Qt::Key_Escape)) escape = a;
        QVERIFY(escape);
        // "w", "wo" and "wool" narrow or widen one search, depending on the order they come up.
        // "food" is in none of the words, so it can match by category name only, and "zz" matches
        // nothing and leaves an empty tree. All are lower case, as the comparison below needs.
        static const char* const typed[] = {"w", "wo", "wool", "spar 1", "food", "r", "re", "ren", "fee 2", "zz"};
        QString needle;
        for (int step = 0; step < 200; ++step) {
            const int count = f.statement().line_count();
            // Kinds 0 and 1 search, 2 presses Escape, 3 sets a category, 4 a comment and 5 removes
            // a line. Kind 2 with no search active falls through to the edits and ends in the
            // removal branch as well. No step adds a line, so the statement can only shrink.
            const unsigned kind = random() % 6;
            if (kind < 2) {
                needle = typed[random() % std::size(typed)];
                f.window->search_box()->setText(needle);
                // Called directly so that the results are in place when the comparison at the end
                // of the step runs.
                f.window->apply_search();
            } else if (kind == 2 && !needle.isEmpty()) {
                // Taken before Escape, which must bring back the full tree without altering the
                // statement. The needle is cleared too, so that the check below expects the
                // unfiltered list.
                const QStringList whole = rebuilt_lines(*f.window);
                escape->trigger();
                needle.clear();
                QCOMPARE(f.window->tree_lines(), whole);
            } else if (count > 0) {
                // An edit of a line among those shown, as the user makes it.
                const QModelIndex first = f.window->tree_model()->node(0, 0, 0);
                // A search without a match leaves no first leaf. There is nothing to edit then,
                // and the step ends without the comparison below.
                if (!first.isValid()) continue;
                f.window->statement_tree()->setCurrentIndex(first);
                if (kind == 3) {
                    // The edit can take the line out of the results: under the search "food", a
                    // Food line set to Car no longer matches and its row has to go.
                    item_named(f.window->categories_menu(), random() % 2 ? "Food" : "Car")->trigger();
                } else if (kind == 4) {
                    // The new comment counts for the search as well, so it can make a line match,
                    // or stop matching when it replaces the comment that held the text.
                    f.dialogs.inputs.push_back(QString("%1 %2").arg(words[random() % 5]).arg(step));
                    f.window->make_commentClick();
                } else {
                    f.dialogs.confirms.push_back(true);
                    f.window->Remove1Click();
                }
            }
            QStringList expected = rebuilt_lines(*f.window);
            if (!needle.isEmpty()) {
                // The fresh build with only the lines that hold the text, the empty nodes left out.
                const std::string text = needle.toStdString();
                const bank_statement& statement = f.statement();
                const advisor& the_advisor = f.window->workspace().the_advisor();
                expected.clear();
                for (const tree_root& root : build_statement_tree(statement)) {
                    // The heading is left out of this list until the end, so an empty list means
                    // that no line of the date matched.
                    QStringList date;
                    for (const tree_category& category : root.categories) {
                        QStringList leaves;
                        for (const int line : category.lines) {
                            const statement_line& l = statement.line_at(line);
                            // Only the line's side is passed through search_lower. Description,
                            // comment and category name are searched; date and amount are not.
                            const bool holds = search_lower(l.description()).find(text) != std::string::npos ||
                                               search_lower(l.comment()).find(text) != std::string::npos ||
                                               search_lower(l.line_category().name()).find(text) != std::string::npos;
                            if (holds)
                                leaves << "    " + QString::fromStdString(
                                                       tree_leaf_label(l, the_advisor.format_money(l.amount())));
                        }
                        if (!leaves.isEmpty()) date << "  " + QString::fromStdString(category.text) << leaves;
                    }
                    if (!date.isEmpty()) expected << QString::fromStdString(root.text) << date;
                }
            }
            QCOMPARE(f.window->tree_lines(), expected);
            QCOMPARE(f.window->statement_tree()->visible_rows(), static_cast<std::int64_t>(expected.size()));
            if (step % 40 == 0) QTest::qWait(1);  // paint now and then
        }
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void collapsed_and_selected_nodes_stay_through_an_edit() {
        main_fixture f({"Food"});
        f.window->show();
        f.show_lines({make_line(2007, 2, 11, -1, "a", "undefined"), make_line(2007, 2, 12, -2, "b", "undefined"),
                      make_line(2007, 2, 13, -3, "c", "undefined")});
        statement_tree_view& view = *f.window->statement_tree();
        statement_tree_model& model = *f.window->tree_model();
        QCOMPARE(view.visible_rows(), 9);
        // Three dates with one category and one line each make nine rows. Closing the third hides
        // its category and its line, which leaves seven.
        view.setExpanded(model.node(2), false);  // the third date
        QCOMPARE(view.visible_rows(), 7);
        QVERIFY(select_line(*f.window, 1));
        // The line was alone in its category, so "undefined" goes as Food comes and the number of
        // rows stays seven.
        item_named(f.window->categories_menu(), "Food")->trigger();
        QVERIFY(!view.isExpanded(model.node(2)));
        QVERIFY(view.isExpanded(model.node(0)));
        QCOMPARE(view.visible_rows(), 7);
        QCOMPARE(f.window->selected_text(), QString("ZAR  -2.00 :b"));
        QCOMPARE(model.text(view.currentIndex().parent()), QString("Food"));
        // Removing the line under the collapsed date keeps the others as they were.
        QVERIFY(select_line(*f.window, 0));
        f.dialogs.confirms.push_back(true);
        f.window->Remove1Click();
        // The line removed was the only one of 2007/02/11, so that date goes with its three rows.
        // The collapsed date moves up from node 2 to node 1 and has to stay closed there.
        QCOMPARE(model.text(model.node(0)), QString("2007/02/12"));
        QCOMPARE(f.window->selected_text(), QString("ZAR  -2.00 :b"));  // the row that took its place
        QVERIFY(!view.isExpanded(model.node(1)));
        // Three rows of the open 2007/02/12 and one of the closed 2007/02/13.
        QCOMPARE(view.visible_rows(), 4);
        // A full rebuild expands everything again and selects the first date.
        f.window->update_views();
        QVERIFY(view.isExpanded(model.node(1)));
        QCOMPARE(view.visible_rows(), 6);
        QCOMPARE(f.window->selected_text(), QString("2007/02/12"));
    }

    void several_lines_take_a_category_without_a_rebuild() {
        main_fixture f({"Food"});
        f.window->show();
        f.show_lines({make_line(2007, 2, 11, -1, "a", "undefined"), make_line(2007, 2, 12, -2, "b", "undefined"),
                      make_line(2007, 2, 12, -3, "c", "undefined")});
        QSignalSpy resets(f.window->tree_model(), &QAbstractItemModel::modelReset);
        // The two lines are on different dates and not next to each other, so one command has to
        // change two separate places in the tree.
        f.window->select_lines({0, 2});
        QCOMPARE(f.window->selected_line_indices(), (std::vector<int>{0, 2}));
        item_named(f.window->categories_menu(), "Food")->trigger();
        QCOMPARE(f.window->tree_lines(), rebuilt_lines(*f.window));
        // On 2007/02/12 the line b keeps "undefined" alive, and c moves to a new Food node after
        // it. On 2007/02/11 Food takes the place of "undefined".
        QCOMPARE(f.window->tree_lines(),
                 QStringList({"2007/02/11", "  Food", "    ZAR  -1.00 :a", "2007/02/12", "  undefined",
                              "    ZAR  -2.00 :b", "  Food", "    ZAR  -3.00 :c"}));
        QCOMPARE(f.window->selected_line_indices(), (std::vector<int>{0, 2}));
        QCOMPARE(resets.count(), 0);
        // One Undo takes both back.
        f.window->Undo1Click();
        QCOMPARE(f.window->tree_lines(), rebuilt_lines(*f.window));
        QCOMPARE(f.window->tree_lines().at(1), QString("  undefined"));
        QCOMPARE(resets.count(), 0);
    }

    void keys_and_clicks_walk_the_rows() {
        main_fixture f({"Food"});
        f.window->show();
        f.show_lines({make_line(2007, 2, 11, -1, "a", "undefined"), make_line(2007, 2, 11, -2, "b", "Food")});
        statement_tree_view& view = *f.window->statement_tree();
        statement_tree_model& model = *f.window->tree_model();
        view.setFocus();
        QCOMPARE(f.window->selected_text(), QString("2007/02/11"));
        // The rows are the date, "undefined", a, Food and b, so two steps down from the date reach
        // a.
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(f.window->selected_text(), QString("ZAR  -1.00 :a"));
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(f.window->selected_text(), QString("ZAR  -2.00 :b"));
        // Left goes to the parent and then closes it; Right opens it again.
        QTest::keyClick(&view, Qt::Key_Left);
        QCOMPARE(f.window->selected_text(), QString("Food"));
        QTest::keyClick(&view, Qt::Key_Left);
        QVERIFY(!view.isExpanded(model.node(0, 1)));
        QTest::keyClick(&view, Qt::Key_Right);
        QVERIFY(view.isExpanded(model.node(0, 1)));
        // A click on a row selects what is drawn there.
        const QModelIndex leaf = model.node(0, 0, 0);
        // The rectangle is in viewport coordinates, so the click is sent to the viewport and not
        // to the view itself. Checking indexAt first tells a wrong row position apart from a click
        // that fails to select.
        const QRect rect = view.visualRect(leaf);
        QVERIFY(rect.isValid());
        QCOMPARE(view.indexAt(rect.center()), leaf);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(f.window->selected_line_index(), std::optional<int>(0));
    }
};

}  // namespace lumvex::ui::testing

// The class is declared in this source file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(lumvex::ui::testing::test_incremental_tree)
#include "test_incremental_tree.moc"
