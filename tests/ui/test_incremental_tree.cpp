// The main window after an edit of a few lines: its tree model follows with row signals that a
// model tester checks, the tree shows what a rebuild shows, what the user expanded, collapsed and
// selected stays, and the advice is the rebuild's to the letter.

#include <QAbstractItemModelTester>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <random>

#include "analysis/advisor.h"
#include "analysis/statement_tree.h"
#include "main_window_support.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"

namespace lumvex::ui::testing {
namespace {

// The tree as tree_lines gives it, made by a full build of the core's tree.
QStringList rebuilt_lines(Tform_main& window) {
    const bank_statement& statement = *window.workspace().statement();
    const advisor& the_advisor = window.workspace().the_advisor();
    QStringList out;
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

bool select_line(Tform_main& window, int line) {
    const QModelIndex leaf = window.tree_model()->leaf_of_line(line);
    if (!leaf.isValid()) return false;
    window.statement_tree()->setCurrentIndex(leaf);
    return window.selected_line_index() == std::optional<int>(line);
}

}  // namespace

class test_incremental_tree : public QObject {
    Q_OBJECT

private slots:
    void random_edits_match_a_rebuild() {
        main_fixture f({"Food", "Rent", "Car"});
        f.window->show();
        std::mt19937 random(7);
        const auto random_line = [&] {
            static const char* const names[] = {"Food", "Rent", "undefined", "Car"};
            return make_line(2007, 2, 1 + static_cast<int>(random() % 12),
                             static_cast<double>(static_cast<int>(random() % 40000) - 30000) / 100,
                             "shop " + std::to_string(random() % 50), names[random() % 4]);
        };
        std::vector<statement_line> lines;
        for (int i = 0; i < 80; ++i) lines.push_back(random_line());
        f.show_lines(lines);
        QAbstractItemModelTester tester(f.window->tree_model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(f.window->tree_model(), &QAbstractItemModel::modelReset);

        for (int step = 0; step < 300; ++step) {
            const int count = f.statement().line_count();
            const int line = static_cast<int>(random() % static_cast<unsigned>(std::max(count, 1)));
            const unsigned kind = random() % 5;
            if (kind == 4 || count == 0) {
                const statement_line added = random_line();
                f.dialogs.modals.push_back([added](QDialog& dialog) {
                    static_cast<Tform_item_editor&>(dialog).edited_line = added;
                    return static_cast<int>(QDialog::Accepted);
                });
                f.window->Add1Click();
            } else {
                QVERIFY(select_line(*f.window, line));
                switch (kind) {
                case 0: item_named(f.window->categories_menu(), random() % 2 ? "Food" : "Car")->trigger(); break;
                case 1:
                    f.dialogs.inputs.push_back(random() % 3 ? QString("note %1").arg(step) : QString());
                    f.window->make_commentClick();
                    break;
                case 2: {
                    const statement_line edited = random_line();
                    f.dialogs.modals.push_back([edited](QDialog& dialog) {
                        static_cast<Tform_item_editor&>(dialog).edited_line = edited;
                        return static_cast<int>(QDialog::Accepted);
                    });
                    f.window->Edit1Click();
                    break;
                }
                case 3:
                    f.dialogs.confirms.push_back(true);
                    f.window->Remove1Click();
                    break;
                }
                // The edited line stays selected wherever its row went.
                if (kind != 3) QCOMPARE(f.window->selected_line_index(), std::optional<int>(line));
            }
            QCOMPARE(f.window->tree_lines(), rebuilt_lines(*f.window));
            QCOMPARE(f.window->statement_tree()->visible_rows(),
                     static_cast<std::int64_t>(f.window->tree_lines().size()));
            if (step % 50 == 0) QTest::qWait(1);  // paint now and then
        }
        QCOMPARE(resets.count(), 0);
        QVERIFY(f.dialogs.unexpected.isEmpty());

        // A rebuild changes nothing in the advice.
        const QString advice = f.window->memo()->toPlainText();
        f.window->update_views();
        QCOMPARE(f.window->memo()->toPlainText(), advice);
    }

    void collapsed_and_selected_nodes_stay_through_an_edit() {
        main_fixture f({"Food"});
        f.window->show();
        f.show_lines({make_line(2007, 2, 11, -1, "a", "undefined"), make_line(2007, 2, 12, -2, "b", "undefined"),
                      make_line(2007, 2, 13, -3, "c", "undefined")});
        statement_tree_view& view = *f.window->statement_tree();
        statement_tree_model& model = *f.window->tree_model();
        QCOMPARE(view.visible_rows(), 9);
        view.setExpanded(model.node(2), false);  // the third date
        QCOMPARE(view.visible_rows(), 7);
        QVERIFY(select_line(*f.window, 1));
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
        QCOMPARE(model.text(model.node(0)), QString("2007/02/12"));
        QCOMPARE(f.window->selected_text(), QString("ZAR  -2.00 :b"));  // the row that took its place
        QVERIFY(!view.isExpanded(model.node(1)));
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
        f.window->select_lines({0, 2});
        QCOMPARE(f.window->selected_line_indices(), (std::vector<int>{0, 2}));
        item_named(f.window->categories_menu(), "Food")->trigger();
        QCOMPARE(f.window->tree_lines(), rebuilt_lines(*f.window));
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
        const QRect rect = view.visualRect(leaf);
        QVERIFY(rect.isValid());
        QCOMPARE(view.indexAt(rect.center()), leaf);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(f.window->selected_line_index(), std::optional<int>(0));
    }
};

}  // namespace lumvex::ui::testing

QTEST_MAIN(lumvex::ui::testing::test_incremental_tree)
#include "test_incremental_tree.moc"
