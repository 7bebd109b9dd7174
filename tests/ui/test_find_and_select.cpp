// Finding lines with the search box above the tree and acting on several selected lines at once:
// what the search matches, that it follows edits, Escape, Ctrl+A within the shown lines, and a
// category, a comment or Remove on several lines as one undoable edit.

#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include "main_window_support.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

const std::vector<statement_line> lines = {
    make_line(2007, 2, 11, -150.5, "woolworths sandton", "undefined"),
    make_line(2007, 2, 11, 1000, "salary", "Income"),
    make_line(2007, 2, 12, -40, "pos spar", "Groceries", "milk and bread"),
    make_line(2007, 2, 12, -15, "taxi", "Transport"),
    make_line(2007, 2, 13, -60, "Woolworths Rosebank", "undefined"),
};

// Selects the leaves of the given statement lines in place of the earlier selection. The indexes
// are positions in the statement, not rows of the tree. The list must not be empty, because its
// first entry becomes the current line; NoUpdate keeps that last step from altering the selection
// just made.
void select_lines(main_fixture& f, std::initializer_list<int> indices) {
    QItemSelection selection;
    for (const int index : indices) {
        const QModelIndex leaf = f.window->tree_model()->leaf_of_line(index);
        selection.select(leaf, leaf);
    }
    f.window->statement_tree()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    f.window->statement_tree()->selectionModel()->setCurrentIndex(
        f.window->tree_model()->leaf_of_line(*indices.begin()), QItemSelectionModel::NoUpdate);
}

std::string category_of(main_fixture& f, int line) {
    return std::string(f.statement().line_at(line).line_category().name());
}

}  // namespace

class test_find_and_select : public QObject {
    Q_OBJECT
private slots:
    // Typed in any case, letters beyond ASCII find their lines; "ss" and "ß" find each other.
    void search_beyond_ascii_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        // Only the second line below has the word, in its description, so the total is its -80.00.
        QTest::newRow("umlaut in capitals") << "MÜNCHEN"
                                            << "1 line found, total ZAR  -80.00";
        QTest::newRow("capital accent in a comment") << "élodie"
                                                     << "1 line found, total ZAR  -4.50";
        // Finds "Hauptstrasse" in the comment of one line and "straße" in the description of the
        // other: -4.50 - 80.00 = -84.50.
        QTest::newRow("sharp s by ss") << "STRASSE"
                                       << "2 lines found, total ZAR  -84.50";
        QTest::newRow("category") << "CAFÉ"
                                  << "1 line found, total ZAR  -4.50";
        // Case is ignored but accents are not: "munchen" does not find "münchen". A search without
        // results still reports a count and a total of zero.
        QTest::newRow("accents count") << "munchen"
                                       << "0 lines found, total ZAR  0.00";
    }
    void search_beyond_ascii() {
        QFETCH(QString, text);
        QFETCH(QString, status);
        main_fixture f;
        f.show_lines({make_line(2007, 2, 11, -4.5, "boulangerie", "Café", "ÉLODIE, Hauptstrasse 4"),
                      make_line(2007, 2, 12, -80, "stadtwerke münchen straße", "undefined")});
        f.window->search_box()->setText(text);
        // Runs the matching now. Typing into the box only schedules it, as
        // keys_typed_at_once_are_matched_once shows, so without this call the status would still
        // be the old one.
        f.window->apply_search();
        QCOMPARE(f.window->search_status(), status);
    }

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("status");
        // The results keep the shape of the tree: each line found stands under its own date and
        // category, and dates without a find are left out.
        QTest::newRow("description, any case")
            << "WOOLWORTHS"
            << QStringList({"2007/02/11", "  undefined", "    ZAR  -150.50 :woolworths sandton", "2007/02/13",
                            "  undefined", "    ZAR  -60.00 :Woolworths Rosebank"})
            << "2 lines found, total ZAR  -210.50";
        QTest::newRow("comment") << "bread"
                                 << QStringList(
                                        {"2007/02/12", "  Groceries", "    ZAR  -40.00 :pos spar (milk and bread)"})
                                 << "1 line found, total ZAR  -40.00";
        // Part of a word is enough, and the name of the category is searched along with the
        // description and the comment.
        QTest::newRow("category") << "transp" << QStringList({"2007/02/12", "  Transport", "    ZAR  -15.00 :taxi"})
                                  << "1 line found, total ZAR  -15.00";
        QTest::newRow("nothing") << "zzz" << QStringList() << "0 lines found, total ZAR  0.00";
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, tree);
        QFETCH(QString, status);
        main_fixture f;
        f.show_lines(lines);
        const QStringList all = f.window->tree_lines();
        f.window->search_box()->setText(text);
        f.window->apply_search();
        QCOMPARE(f.window->tree_lines(), tree);
        QCOMPARE(f.window->search_status(), status);
        // Escape clears the box, and the whole tree is back.
        QAction* escape = nullptr;
        // Escape is an action of the search box, so it is looked up by its key and triggered
        // directly, which needs no keyboard focus.
        for (QAction* a : f.window->search_box()->actions())
            if (a->shortcut() == QKeySequence(Qt::Key_Escape)) escape = a;
        QVERIFY(escape);
        escape->trigger();
        QCOMPARE(f.window->search_box()->text(), QString());
        QCOMPARE(f.window->tree_lines(), all);
        // With an empty box the status is empty as well, unlike a search that finds nothing, which
        // says "0 lines found".
        QCOMPARE(f.window->search_status(), QString());
    }

    void slash_and_ctrl_k_reach_the_box() {
        main_fixture f;
        QStringList keys;
        for (const QShortcut* s : f.window->findChildren<QShortcut*>()) keys << s->key().toString();
        QVERIFY(keys.contains("/"));
        QVERIFY(keys.contains("Ctrl+K"));
    }

    void the_search_follows_edits_and_ctrl_a_takes_only_the_shown_lines() {
        main_fixture f({"Groceries", "Clothing"});
        f.show_lines(lines);
        f.window->search_box()->setText("woolworths");
        f.window->apply_search();
        // Although the results show them as first and second, the selection reports 0 and 4, the
        // positions in the whole statement. Edits go by these numbers, so they reach the right
        // lines while a search is on.
        QTest::keyClick(f.window->statement_tree(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.window->selected_line_indices(), std::vector<int>({0, 4}));
        f.window->category_itemClick(item_named(f.window->categories_menu(), "Clothing"));
        QCOMPARE(category_of(f, 0), std::string("Clothing"));
        QCOMPARE(category_of(f, 4), std::string("Clothing"));
        QCOMPARE(category_of(f, 2), std::string("Groceries"));
        QCOMPARE(f.window->tree_lines().at(1), QString("  Clothing"));
        // The new category does not touch the match on the description, so both lines stay in the
        // results with the same total.
        QCOMPARE(f.window->search_status(), QString("2 lines found, total ZAR  -210.50"));
        // A line that no longer matches leaves the results.
        f.window->search_box()->setText("clothing");
        f.window->apply_search();
        QVERIFY(f.window->select_node(0, 0, 0));
        f.window->category_itemClick(item_named(f.window->categories_menu(), "Groceries"));
        QCOMPARE(f.window->search_status(), QString("1 line found, total ZAR  -60.00"));
    }

    // Escape gives back the whole tree as it was: what was collapsed stays collapsed, the
    // selection made before the search stays, or a line chosen among the results is selected
    // and in view.
    void escape_data() {
        QTest::addColumn<bool>("choose_in_results");
        QTest::newRow("nothing chosen in the results") << false;
        QTest::newRow("a line chosen in the results") << true;
    }
    void escape() {
        QFETCH(bool, choose_in_results);
        main_fixture f;
        f.window->show();
        // The tree of 28 dates and 84 lines is far taller than this window, so a line near the end
        // is in view only if the tree has been scrolled to it.
        f.window->resize(640, 420);
        std::vector<statement_line> many;
        for (int day = 1; day <= 28; ++day)
            for (int k = 0; k < 3; ++k)
                many.push_back(make_line(2007, 2, day, -k - 1, k == 2 ? "pos spar " + std::to_string(day) : "taxi",
                                         k ? "Transport" : "undefined"));
        f.show_lines(many);
        statement_tree_view& view = *f.window->statement_tree();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        view.setExpanded(f.window->tree_model()->node(1), false);  // 2007/02/02 closed
        QVERIFY(f.window->select_node(0, 1, 0));
        const QStringList before = f.window->tree_lines();
        const std::int64_t rows_before = view.visible_rows();

        f.window->search_box()->setText("spar 27");
        f.window->apply_search();
        QCOMPARE(f.window->search_status(), QString("1 line found, total ZAR  -3.00"));
        if (choose_in_results) QVERIFY(f.window->select_node(0, 0, 0));
        // An edit during the search reaches the whole tree too.
        f.statement().line_at(0).set_comment("kept");
        f.window->show_change(f.window->session().set_comment(0, "noted"));
        for (QAction* a : f.window->search_box()->actions())
            if (a->shortcut() == QKeySequence(Qt::Key_Escape)) a->trigger();

        QCOMPARE(f.window->tree_model()->root_count(), 28);
        QVERIFY(!view.isExpanded(f.window->tree_model()->node(1)));
        QCOMPARE(view.visible_rows(), rows_before);
        QCOMPARE(f.window->tree_lines().size(), before.size());
        QCOMPARE(f.statement().line_at(0).comment(), std::string("noted"));
        if (choose_in_results) {
            // "spar 27" is the third line of day 27: 26 * 3 + 2 = 80.
            const int chosen = 26 * 3 + 2;
            QCOMPARE(f.window->selected_line_indices(), std::vector<int>({chosen}));
            // The rectangle is empty for a row hidden under a closed parent, and lies outside the
            // viewport for one scrolled away, so both are checked.
            const QRect shown = view.visualRect(f.window->tree_model()->leaf_of_line(chosen));
            QVERIFY(!shown.isEmpty());
            QVERIFY(view.viewport()->rect().contains(shown.topLeft()));
        } else {
            QCOMPARE(f.window->selected_line_indices(), std::vector<int>({1}));
        }
    }

    // Keys typed before the window gets to the matching cost one pass, of what the box holds then.
    void keys_typed_at_once_are_matched_once() {
        main_fixture f;
        f.show_lines(lines);
        // Watches every tree model under the window and adds up the counts, so that a pass is
        // noticed whichever of them is reset.
        QList<QSignalSpy*> resets;
        for (statement_tree_model* m : f.window->findChildren<statement_tree_model*>())
            resets << new QSignalSpy(m, &QAbstractItemModel::modelReset);
        QTest::keyClicks(f.window->search_box(), "sandton");
        int before = 0;
        for (QSignalSpy* spy : resets) before += static_cast<int>(spy->count());
        // The keys are sent without going back to the event loop, so no matching may have happened
        // yet.
        QCOMPARE(before, 0);
        // Keeps the event loop running until the status appears. Seven letters were typed, and the
        // single reset counted afterwards shows that they were matched together.
        QTRY_COMPARE(f.window->search_status(), QString("1 line found, total ZAR  -150.50"));
        int after = 0;
        for (QSignalSpy* spy : resets) after += static_cast<int>(spy->count());
        QCOMPARE(after, 1);
        qDeleteAll(resets);
    }

    void a_right_click_or_the_menu_key_keeps_the_selection_data() {
        QTest::addColumn<int>("how");  // 0 mouse press and pop-up, 1 Menu key
        QTest::newRow("right click") << 0;
        QTest::newRow("menu key") << 1;
    }

    void a_right_click_or_the_menu_key_keeps_the_selection() {
        QFETCH(int, how);
        main_fixture f({"Groceries"});
        f.show_lines(lines);
        f.window->resize(900, 700);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->search_box()->setText("woolworths");
        f.window->apply_search();
        QTest::keyClick(f.window->statement_tree(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.window->selected_line_indices(), std::vector<int>({0, 4}));
        QWidget* viewport = f.window->statement_tree()->viewport();
        const QModelIndex second = f.window->tree_model()->leaf_of_line(4);
        // Aims at the second of the two selected lines, where a plain click would normally reduce
        // the selection to that line.
        const QPoint at = f.window->statement_tree()->visualRect(second).center();
        // The pop-up holds up the code that opens it until it closes. The timer is therefore set
        // beforehand and fires once the menu's own event loop is running.
        QTimer::singleShot(0, f.window->statement_editor(), &QMenu::close);  // the pop-up closes at once
        if (how == 0) {
            // The test sends the press and the request for the menu separately, because the
            // simulated press does not bring up a menu by itself. The selection has to survive
            // both.
            QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, at);
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
            QApplication::sendEvent(viewport, &menu);
            QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, at);
        } else {
            f.window->statement_tree()->setFocus();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport->mapToGlobal(at));
            QApplication::sendEvent(viewport, &menu);
        }
        QCOMPARE(f.window->selected_line_indices(), std::vector<int>({0, 4}));
        // The pop-up's category goes to both as one edit, taken back by one Undo.
        f.window->category_itemClick(item_named(f.window->categories_menu(), "Groceries"));
        QCOMPARE(category_of(f, 0), std::string("Groceries"));
        QCOMPARE(category_of(f, 4), std::string("Groceries"));
        f.window->Undo1Click();
        QCOMPARE(category_of(f, 0), std::string("undefined"));
        QCOMPARE(category_of(f, 4), std::string("undefined"));
        // A right click on a line outside the selection takes that line alone.
        f.window->search_box()->clear();
        f.window->apply_search();
        select_lines(f, {0, 4});
        const QPoint other = f.window->statement_tree()->visualRect(f.window->tree_model()->leaf_of_line(3)).center();
        QTimer::singleShot(0, f.window->statement_editor(), &QMenu::close);
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, other);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, other, viewport->mapToGlobal(other));
        QApplication::sendEvent(viewport, &menu);
        QCOMPARE(f.window->selected_line_indices(), std::vector<int>({3}));
    }

    void a_category_on_several_lines_is_one_undo_step() {
        main_fixture f({"Groceries"});
        f.show_lines(lines);
        select_lines(f, {0, 3, 4});
        QCOMPARE(f.window->selected_line_indices(), std::vector<int>({0, 3, 4}));
        f.window->mark_suggestion();
        QVERIFY(!f.window->suggested_item());  // a suggestion is for one line
        f.window->category_itemClick(item_named(f.window->categories_menu(), "Groceries"));
        for (int i : {0, 3, 4}) QCOMPARE(category_of(f, i), std::string("Groceries"));
        f.window->Undo1Click();
        QCOMPARE(category_of(f, 0), std::string("undefined"));
        QCOMPARE(category_of(f, 3), std::string("Transport"));
        QCOMPARE(category_of(f, 4), std::string("undefined"));
        // No step is left after a single Undo, so the three changes were recorded as one.
        QVERIFY(!f.window->session().can_undo());
    }

    void a_comment_on_several_lines_is_one_undo_step() {
        main_fixture f;
        f.show_lines(lines);
        select_lines(f, {1, 3});
        // One answer is queued for two lines, as the text is asked for once and then put on both.
        f.dialogs.inputs.push_back(QString("reimbursed"));
        f.window->make_commentClick();
        QCOMPARE(f.statement().line_at(1).comment(), std::string("reimbursed"));
        QCOMPARE(f.statement().line_at(3).comment(), std::string("reimbursed"));
        QCOMPARE(f.statement().line_at(0).comment(), std::string());
        f.window->Undo1Click();
        QCOMPARE(f.statement().line_at(1).comment(), std::string());
        QCOMPARE(f.statement().line_at(3).comment(), std::string());
    }

    void removing_several_lines_asks_once_and_is_one_undo_step() {
        main_fixture f;
        f.show_lines(lines);
        select_lines(f, {0, 2, 4});
        f.dialogs.confirms.push_back(false);
        f.window->Remove1Click();
        QCOMPARE(f.statement().line_count(), 5);
        // Selected again, so that the second attempt does not depend on what the refused one
        // leaves selected.
        select_lines(f, {0, 2, 4});
        f.dialogs.confirms.push_back(true);
        f.window->Remove1Click();
        QCOMPARE(f.dialogs.texts("confirm"), QStringList({"Are you sure you want to remove these 3 lines",
                                                          "Are you sure you want to remove these 3 lines"}));
        // Only the confirmed removal reports a result; the refused one ends without a message.
        QCOMPARE(f.dialogs.texts("message"), QStringList({"3 lines were removed"}));
        QCOMPARE(f.statement().line_count(), 2);
        QCOMPARE(std::string(f.statement().line_at(0).description()), std::string("salary"));
        QCOMPARE(std::string(f.statement().line_at(1).description()), std::string("taxi"));
        f.window->Undo1Click();
        QCOMPARE(f.statement().line_count(), 5);
        // Comparing by position shows that Undo puts the removed lines back in their old places
        // and not at the end.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(std::string(f.statement().line_at(i).description()),
                     std::string(lines[static_cast<std::size_t>(i)].description()));
    }
};

QTEST_MAIN(test_find_and_select)
#include "test_find_and_select.moc"
