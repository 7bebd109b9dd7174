// The main window's Edit menu: Undo and Redo follow the stack of edits, the views follow each
// step with the changed line selected, and the close question follows the saved state.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

#include "main_window_support.h"
#include "ui/statement_tree_model.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// Edits are made through the main window's own commands and then taken back and redone, while the
// tests compare the menu captions, the tree, the advice, the selection and the unsaved mark. The
// commands ask their questions through the fixture's dialogs, so an answer has to be queued before
// the command that uses it. Most tests start from these three lines, whose order gives the line
// indexes 0 to 2. The tree groups them by date, so a line's place in the tree differs from its
// index.
const std::vector<statement_line> two_dates = {
    make_line(2007, 2, 11, -150.5, "woolworths", "undefined"),
    make_line(2007, 2, 11, 1000, "salary", "Income"),
    make_line(2007, 2, 12, -40, "rent", "undefined"),
};

// The four values are compared together, so a failed comparison prints the whole state of the menu
// and not just the one value that differs.
struct menu_state {
    QString undo;
    bool undo_enabled;
    QString redo;
    bool redo_enabled;
    friend bool operator==(const menu_state&, const menu_state&) = default;
};

// Reads the menu items rather than the stack behind them, so the tests see what the user sees.
menu_state state_of(const Tform_main& w) {
    return {w.undo_item()->text(), w.undo_item()->isEnabled(), w.redo_item()->text(), w.redo_item()->isEnabled()};
}

// Gives for example &Undo (off) / &Redo (off). QTest::toString allocates the text it returns and
// QCOMPARE frees it, so a pointer into a local string must not be returned here.
char* describe(const menu_state& s) {
    return QTest::toString(
        QString("%1 (%2) / %3 (%4)").arg(s.undo, s.undo_enabled ? "on" : "off", s.redo, s.redo_enabled ? "on" : "off"));
}

}  // namespace

namespace QTest {
// Lets QCOMPARE print a menu_state when a comparison fails. The specialisation has to stand before
// the first comparison that would use it.
template <>
char* toString(const menu_state& s) {
    return describe(s);
}
}  // namespace QTest

// Each test builds its own main_fixture, so no stack of edits or queued answer carries over from
// one test to the next.
class test_undo_commands : public QObject {
    Q_OBJECT

private slots:
    void the_menu_sits_beside_file_with_its_shortcuts() {
        main_fixture f;
        const QList<QAction*> top = f.window->menuBar()->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QString("&File"));
        QCOMPARE(top[1]->text(), QString("&Edit"));
        QCOMPARE(f.window->edit_menu()->actions(), QList<QAction*>({f.window->undo_item(), f.window->redo_item()}));
        // The whole list is compared, so an extra shortcut would fail too. For Redo the order
        // matters as well: Qt treats the first shortcut as the primary one.
        QCOMPARE(f.window->undo_item()->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
        QCOMPARE(f.window->redo_item()->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        // With nothing on the stack the captions are the bare words, with no edit named after
        // them, and both items are disabled.
        QCOMPARE(state_of(*f.window), (menu_state{"&Undo", false, "&Redo", false}));
    }

    // Follows two edits down and up the stack: Categorise, Remove, two undos, one undo too many,
    // then a redo. Each caption names the edit that its command would act on next.
    void captions_and_enabling_follow_the_stack() {
        main_fixture f({"Food"});
        f.show_lines(two_dates);
        QCOMPARE(state_of(*f.window), (menu_state{"&Undo", false, "&Redo", false}));

        QVERIFY(f.window->select_node(0, 0, 0));
        // The fixture was given the category "Food", which is why the menu has an item of that
        // name.
        item_named(f.window->categories_menu(), "Food")->trigger();
        QCOMPARE(state_of(*f.window), (menu_state{"&Undo Categorise", true, "&Redo", false}));

        QVERIFY(f.window->select_node(1, 0, 0));
        // The removal asks first, so the yes has to be waiting before the click.
        f.dialogs.confirms.push_back(true);
        f.window->Remove1Click();
        QCOMPARE(state_of(*f.window), (menu_state{"&Undo Remove", true, "&Redo", false}));

        f.window->undo_item()->trigger();
        // The removal has moved over to Redo, and the edit before it is now the next to undo.
        QCOMPARE(state_of(*f.window), (menu_state{"&Undo Categorise", true, "&Redo Remove", true}));
        f.window->Undo1Click();
        QCOMPARE(state_of(*f.window), (menu_state{"&Undo", false, "&Redo Categorise", true}));
        // Nothing more to take back: the command does nothing.
        f.window->Undo1Click();
        QCOMPARE(f.statement().line_at(0).line_category().name(), std::string("undefined"));
        // Redo goes forward in the original order: Categorise comes back first, and Remove is
        // still waiting.
        f.window->redo_item()->trigger();
        QCOMPARE(state_of(*f.window), (menu_state{"&Undo Categorise", true, "&Redo Remove", true}));

        // A load starts a new stack (the changes are not kept).
        f.dialogs.yes_no_cancels.push_back(answer::no);
        // The redone Categorise is an unsaved change, so the load asks about it and uses up the No
        // queued above.
        f.load_standard(standard_bank_file({transaction("20070211", "-150.50", "WOOLWORTHS", "CAPE TOWN")}));
        QCOMPARE(state_of(*f.window), (menu_state{"&Undo", false, "&Redo", false}));
    }

    // Compares the whole tree and the whole advice with copies taken before the edit, so that a
    // view left out of the refresh shows up.
    void each_step_refreshes_the_views_and_selects_the_line() {
        main_fixture f({"Food"});
        f.show_lines(two_dates);
        const QStringList tree_before = f.window->tree_lines();
        const QString advice_before = f.window->memo()->toPlainText();
        QVERIFY(f.window->select_node(1, 0, 0));  // rent, line 2
        f.dialogs.inputs.push_back(QString("march"));
        f.window->make_commentClick();
        const QStringList tree_after = f.window->tree_lines();
        QVERIFY(tree_after.contains("    ZAR  -40.00 :rent (march)"));

        f.window->Undo1Click();
        QCOMPARE(f.window->tree_lines(), tree_before);
        QCOMPARE(f.window->selected_line_index(), std::optional<int>(2));
        QCOMPARE(f.window->selected_text(), QString("ZAR  -40.00 :rent"));
        QCOMPARE(f.window->memo()->toPlainText(), advice_before);

        f.window->Redo1Click();
        QCOMPARE(f.window->tree_lines(), tree_after);
        QCOMPARE(f.window->selected_text(), QString("ZAR  -40.00 :rent (march)"));

        // Taking back a removal shows the line at its place again, selected.
        QVERIFY(f.window->select_node(0, 0, 0));
        f.dialogs.confirms.push_back(true);
        f.window->Remove1Click();
        f.window->Undo1Click();
        QCOMPARE(f.window->selected_line_index(), std::optional<int>(0));
        // The tree matches the one with the comment, because only the removal was taken back and
        // the redone comment stays.
        QCOMPARE(f.window->tree_lines(), tree_after);

        // Taking back a clear brings back the lines; nothing asked on the way. (The clear asks
        // about the unsaved comment first: No goes on without saving.)
        f.dialogs.yes_no_cancels.push_back(answer::no);
        f.dialogs.confirms.push_back(true);
        f.window->Clear1Click();
        QVERIFY(f.window->tree_lines().isEmpty());
        // Forgets the questions the clear has asked, so that the last check of this test sees only
        // what the undo shows.
        f.dialogs.reset();
        f.window->Undo1Click();
        QCOMPARE(f.window->tree_lines(), tree_after);
        // Undoing the clear gives back the statement's file name along with its lines.
        QCOMPARE(f.statement().file_name(), f.file("statement.csv"));
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // Add and Edit open the item editor. The queued function plays the user's part: it changes
    // edited_line and accepts the dialog.
    void undo_of_add_and_edit() {
        main_fixture f({"Food"});
        f.show_lines(two_dates);
        const QStringList before = f.window->tree_lines();
        f.dialogs.modals.push_back([&](QDialog&) {
            f.item_editor->edited_line = make_line(2007, 2, 13, -9, "taxi", "Food");
            return static_cast<int>(QDialog::Accepted);
        });
        f.window->Add1Click();
        QCOMPARE(f.statement().line_count(), 4);
        QCOMPARE(f.window->undo_item()->text(), QString("&Undo Add"));
        f.window->Undo1Click();
        QCOMPARE(f.statement().line_count(), 3);
        QCOMPARE(f.window->tree_lines(), before);

        QVERIFY(f.window->select_node(0, 1, 0));  // salary, line 1
        f.dialogs.modals.push_back([&](QDialog&) {
            // Only the amount is set, from 1000 to 2000, and the undo below must bring back 1000.
            f.item_editor->edited_line.set_amount(2000);
            return static_cast<int>(QDialog::Accepted);
        });
        f.window->Edit1Click();
        QCOMPARE(f.statement().line_at(1).amount(), 2000.0);
        QCOMPARE(f.window->undo_item()->text(), QString("&Undo Edit"));
        f.window->Undo1Click();
        QCOMPARE(f.statement().line_at(1).amount(), 1000.0);
        QCOMPARE(f.window->selected_line_index(), std::optional<int>(1));
    }

    // The unsaved mark depends on where the stack stands and not on whether an edit was ever made.
    void closing_after_undoing_to_the_saved_state_asks_nothing() {
        main_fixture f({"Food"});
        f.show_lines(two_dates, "may.csv");
        f.window->show();
        QVERIFY(f.window->select_node(0, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        QVERIFY(f.window->has_unsaved_changes());
        f.window->Undo1Click();
        // One edit and one undo lead back to the statement as it was loaded, which counts as
        // saved.
        QVERIFY(!f.window->has_unsaved_changes());
        // Undoing past a save leaves a change to save; redoing back to it leaves none.
        f.window->Redo1Click();
        // Moves the saved place to after the Categorise. From then on the undo is what leaves a
        // change, and the redo takes it away.
        f.window->Saveasbinary1Click();
        f.window->Undo1Click();
        QVERIFY(f.window->has_unsaved_changes());
        f.window->Redo1Click();
        QVERIFY(!f.window->has_unsaved_changes());
        f.dialogs.reset();
        // close() returns true only when the window accepts it, and the next check makes sure that
        // no question was asked on the way.
        QVERIFY(f.window->close());
        QVERIFY(f.dialogs.texts("yes_no_cancel").isEmpty());
    }

    // The saved state is a place on the stack: undoing below it and editing again leaves a change
    // to save, however the new edit is made.
    void closing_after_save_undo_and_another_edit_asks_data() {
        QTest::addColumn<QString>("edit");
        // The same edit as the saved one: the lines end up equal to those in the file, yet the
        // window must still ask.
        QTest::newRow("categorise") << "categorise";
        QTest::newRow("comment") << "comment";
        QTest::newRow("remove_two_lines") << "remove";
    }
    // The stack stands at 1 when saved, goes back to 0 and is at 1 again after the new edit.
    // Comparing the depth alone would therefore call the statement saved, although the new edit
    // has replaced the one that was saved.
    void closing_after_save_undo_and_another_edit_asks() {
        QFETCH(QString, edit);
        main_fixture f({"Food"});
        f.show_lines(two_dates, "may.csv");
        f.window->show();
        QVERIFY(f.window->select_node(0, 0, 0));
        item_named(f.window->categories_menu(), "Food")->trigger();
        f.window->Saveasbinary1Click();
        f.window->Undo1Click();
        if (edit == "categorise") {
            QVERIFY(f.window->select_node(0, 0, 0));
            item_named(f.window->categories_menu(), "Food")->trigger();
        } else if (edit == "comment") {
            QVERIFY(f.window->select_node(0, 0, 0));
            f.dialogs.inputs.push_back(QString("cash"));
            f.window->make_commentClick();
        } else {
            // Here the lines are chosen by index, the first and the last, and one removal takes
            // both: 3 less 2 leaves 1.
            f.window->select_lines({0, 2});
            f.dialogs.confirms.push_back(true);
            f.window->Remove1Click();
            QCOMPARE(f.statement().line_count(), 1);
        }
        QVERIFY(f.window->has_unsaved_changes());
        QCOMPARE(f.window->status_text().contains("Unsaved changes"), true);
        f.dialogs.reset();
        // Cancel makes the window refuse to close, so close() returns false, and the question must
        // have come exactly once.
        f.dialogs.yes_no_cancels.push_back(answer::cancel);
        QVERIFY(!f.window->close());
        QCOMPARE(f.dialogs.texts("yes_no_cancel").size(), 1);
    }
};

QTEST_MAIN(test_undo_commands)
#include "test_undo_commands.moc"
