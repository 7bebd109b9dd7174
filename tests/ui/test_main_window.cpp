// The main window: its layout, its menus, the statement tree, the charts and the advice box, the
// category submenus, the error box and the about box.

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QTest>
#include <QTextDocument>
#include <QValueAxis>

#include "main_window_support.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "platform/version.h"
#include "ui/dialog_boxes.h"
#include "ui/header_strip.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// Strips U+200B from the labels so that they compare by what the eye sees. QBarCategoryAxis
// ignores a category it already holds, so two bars with the same name can stand side by side only
// if their labels differ in something invisible. The loop takes each label by value because
// remove() changes the string in place.
QStringList without_zero_width(const QStringList& labels) {
    QStringList out;
    for (QString l : labels) out << l.remove(QChar(0x200B));
    return out;
}

// Gives the first axis of that orientation, or nullptr when the chart has none. Callers that need
// a special axis type pass the result to qobject_cast, which turns both a null and a wrong type
// into nullptr.
QAbstractAxis* axis(QChart* chart, Qt::Orientation orientation) {
    const auto axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : axes.front();
}

}  // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table for its
// namesake, which then runs once per row. Slots share no state: those that need a window build
// their own, so a changed setting or statement does not reach the next test. A failed QVERIFY or
// QCOMPARE returns from the slot at once, which is why pointers are verified before they are used.
class test_main_window : public QObject {
    Q_OBJECT

private slots:
    // Widgets are looked up by object name, so renaming one in the window makes findChild return
    // null and fails here, even if nothing visible has changed.
    void window_layout() {
        main_fixture f;
        Tform_main& w = *f.window;
        QCOMPARE(w.windowTitle(), QString("Tivolan"));
        QCOMPARE(w.objectName(), QString("form_main"));
        QCOMPARE(w.size(), QSize(999, 682));

        auto* tree = w.findChild<statement_tree_view*>("statement_tree");
        QVERIFY(tree);
        QCOMPARE(tree->indentation(), 19);
        // QFont::family() returns the family that was asked for, not the one the system found, so
        // this holds on a machine without Arial too.
        QCOMPARE(tree->font().family(), QString("Arial"));
        QCOMPARE(tree->font().pointSize(), 9);
        QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);

        auto* memo = w.findChild<QPlainTextEdit*>("memo");
        QVERIFY(memo);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        QCOMPARE(memo->font().family(), QString("Arial"));
        QCOMPARE(memo->font().pointSize(), 9);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        QCOMPARE(w.projector_chart()->title(), QString("Projections"));
        QCOMPARE(w.budget_chart()->title(), QString("My Budget"));
        QCOMPARE(axis(w.budget_chart(), Qt::Horizontal)->titleText(), QString("Categories"));
        QCOMPARE(axis(w.budget_chart(), Qt::Vertical)->titleText(), QString("Income/Expense"));
        for (const char* name : {"projector_chart", "budget_chart"}) {
            auto* view = w.findChild<QChartView*>(name);
            // The name is passed as the failure message, since the loop would otherwise not tell
            // which of the two views was missing.
            QVERIFY2(view, name);
            QCOMPARE(view->rubberBand(), QChartView::NoRubberBand);
            QCOMPARE(view->chart()->backgroundBrush().color(), QColor(Qt::white));
        }
        // The charts hold no series until the first refresh.
        QVERIFY(w.budget_chart()->series().isEmpty());
        QVERIFY(w.projector_chart()->series().isEmpty());
    }

    // Strips are matched by title and not by position, so their order in the widget tree is free.
    // The equal sizes together with the distinct titles make sure that there is no strip beyond
    // those in the table.
    void header_strips() {
        main_fixture f;
        struct expected {
            QString title, hint;
            QColor colour;
        };
        const QList<expected> table = {
            {"My Statement", "Right click on a statement line to categorise that item or attach a comment",
             QColor(0x98, 0xF0, 0x88)},
            {"Advisor", "This window provides you with advice regarding the improvement of your cash flow",
             QColor(0xF5, 0xEE, 0xB8)},
            {"Visualiser", "Right click on the projection chart to exclude certain expenses", QColor(0xEF, 0xA4, 0x76)},
        };
        // The search starts at the central widget, so a strip that sits elsewhere in the window
        // would not be counted.
        const auto strips = f.window->centralWidget()->findChildren<header_strip*>();
        QCOMPARE(strips.size(), table.size());
        for (const auto& e : table) {
            const header_strip* found = nullptr;
            // found stays null when no strip has the title, and the check after the loop then
            // reports the title that was sought.
            for (const header_strip* s : strips)
                if (s->title() == e.title) found = s;
            QVERIFY2(found, qPrintable(e.title));
            QCOMPARE(found->hint(), e.hint);
            QCOMPARE(found->palette().color(QPalette::Window), e.colour);
            QCOMPARE(found->height(), 64);
        }
        auto* next = f.window->findChild<link_label*>("select_next_undefined_link");
        auto* save = f.window->findChild<link_label*>("save_advice_link");
        QVERIFY(next && save);
        QCOMPARE(next->text(), QString("Select next undefined"));
        QCOMPARE(save->text(), QString("Save..."));
        QCOMPARE(next->cursor().shape(), Qt::PointingHandCursor);
    }

    // A row holds the parent menu, the item's object name, its caption and its shortcut. An empty
    // caption marks a separator, and an empty shortcut means that the item must have none.
    // Captions are compared character by character, with their ampersands and dots, so a changed
    // caption needs a changed row.
    void menu_items_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // Plain C strings suffice because Qt Test's << stores a const char* as a QString, which is
        // the type the columns declare.
        const char* table[][4] = {
            {"main_menu", "File1", "&File", ""},
            {"File1", "Openstatement1", "Open statement...", "Ctrl+O"},
            {"File1", "CommaSeperatedStatements1", "Comma Seperated Statements", ""},
            {"CommaSeperatedStatements1", "Loadoriginalstatement1", "Load Standard Bank statement...", "Ctrl+L"},
            {"CommaSeperatedStatements1", "Loadcustomstatement1", "Load custom statement...", "F10"},
            {"CommaSeperatedStatements1", "N3", "", ""},
            {"CommaSeperatedStatements1", "Customstatementconfigurator1", "Custom statement configurator...", "F9"},
            {"File1", "N1", "", ""},
            {"File1", "Customisation1", "Preferences", ""},
            {"Customisation1", "Categoryeditor1", "Category editor...", "Ctrl+E"},
            {"Customisation1", "Currencyselector1", "Currency selector....", "Ctrl+U"},
            {"Customisation1", "Financialvehicles1", "Financial vehicles...", "Ctrl+F"},
            {"File1", "Saveasbinary1", "Save as categorised...", "F2"},
            {"File1", "Loadbinarystatement1", "Load categorised statement...", "F3"},
            {"File1", "N2", "", ""},
            {"File1", "About1", "About...", "F1"},
            {"File1", "Exit1", "E&xit", "Ctrl+X"},
            {"statement_editor", "categories_menu", "Categories", ""},
            {"statement_editor", "make_comment", "Comment...", ""},
            {"statement_editor", "Manualmode1", "Manual mode", ""},
            {"Manualmode1", "Add1", "Add...", ""},
            {"Manualmode1", "Edit1", "Edit...", ""},
            {"Manualmode1", "Remove1", "Remove", ""},
            {"Manualmode1", "N4", "", ""},
            {"Manualmode1", "Clear1", "Clear", ""},
            {"projection_menu", "projection_inclusions", "Exclude", ""},
        };
        // The object name serves as the row's tag, so a failure names the menu item; keep the
        // names distinct when adding rows.
        for (const auto& row : table) QTest::newRow(row[1]) << row[0] << row[1] << row[2] << row[3];
    }

    void menu_items() {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        main_fixture f;
        QList<QAction*> items;
        // "main_menu" stands for the window's menu bar, which is no QMenu and so cannot be found
        // as the others are. The other parents are found by object name at any depth, so submenus
        // such as "Manualmode1" need no path.
        if (menu == "main_menu")
            items = f.window->menuBar()->actions();
        else
            items = f.window->findChild<QMenu*>(menu)->actions();
        QAction* item = nullptr;
        for (QAction* a : items)
            if (a->objectName() == name) item = a;
        QVERIFY2(item, qPrintable(name + " not in " + menu));
        // One comparison covers both kinds of row: N1 has an empty caption and must be a
        // separator, while File1 has one and must not be.
        QCOMPARE(item->isSeparator(), caption.isEmpty());
        if (!caption.isEmpty()) QCOMPARE(item->text(), caption);
        // An empty string makes an empty QKeySequence, so rows without a shortcut also fail if the
        // item has gained one.
        QCOMPARE(item->shortcut(), QKeySequence(shortcut));
        QVERIFY(item->isEnabled());
    }

    // The lines of dates 1, 2, 1; two categories on one date; an empty category; a comment of one
    // blank; the default currency "ZAR " with its blank.
    void tree_order_and_labels() {
        main_fixture f;
        // Within 2007/02/11 the categories come in the order "undefined", "Food", "", which is
        // that of their first lines and not the alphabet. The parking line comes after a Food line
        // but still joins the earlier "undefined" group.
        f.show_lines({
            make_line(2007, 2, 11, -150.5, "woolworths", "undefined"),
            make_line(2007, 2, 12, 1000, "salary", "Income", "feb"),
            make_line(2007, 2, 11, -20, "pick n pay", "Food"),
            make_line(2007, 2, 11, -5.25, "parking", "undefined", " "),
            make_line(2007, 2, 11, -7, "by hand", ""),
            make_line(2007, 2, 12, 0.004, "interest", "Income"),
        });
        // Each level is indented by two blanks, so the empty category shows as just "  ". The
        // amount follows the currency after one blank of its own, hence two after "ZAR ". Amounts
        // have two decimals, so 0.004 becomes 0.00. A comment of one blank is printed as "( )",
        // while an empty one gets no brackets.
        const QStringList expected = {
            "2007/02/11",
            "  undefined",
            "    ZAR  -150.50 :woolworths",
            "    ZAR  -5.25 :parking ( )",
            "  Food",
            "    ZAR  -20.00 :pick n pay",
            "  ",
            "    ZAR  -7.00 :by hand",
            "2007/02/12",
            "  Income",
            "    ZAR  1000.00 :salary (feb)",
            "    ZAR  0.00 :interest",
        };
        QCOMPARE(f.window->tree_lines(), expected);
        // The first date is selected, and it is no line.
        QCOMPARE(f.window->selected_text(), QString("2007/02/11"));
        QVERIFY(!f.window->selected_line());
        // node(1, 0) is Income under the second date, so this shows that expansion reaches the
        // category level and dates other than the selected one.
        QVERIFY(f.window->statement_tree()->isExpanded(f.window->tree_model()->node(1, 0)));
        // A leaf stands for its very line.
        QVERIFY(f.window->select_node(1, 0, 1));
        // Addresses are compared, not contents: the leaf must lead to the statement's own line and
        // not to a copy. node(1, 0, 1) is the second leaf of Income on the second date,
        // "interest", which was given last and so has index 5.
        QCOMPARE(f.window->selected_line(), &f.statement().line_at(5));
    }

    // The currency is given with and without its trailing blank: "ZAR" leads to "ZAR -150.50" and
    // "EUR " to "EUR  -150.50". In the last row "d/M/yy" must still show the year in four digits,
    // as 11/2/2007.
    void tree_follows_settings_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("leaf");
        QTest::newRow("stored currency") << "yyyy/MM/dd"
                                         << "ZAR"
                                         << "2007/02/11"
                                         << "ZAR -150.50 :woolworths (food)";
        QTest::newRow("day first") << "dd.MM.yyyy"
                                   << "$"
                                   << "11.02.2007"
                                   << "$ -150.50 :woolworths (food)";
        QTest::newRow("short year widened") << "d/M/yy"
                                            << "EUR "
                                            << "11/2/2007"
                                            << "EUR  -150.50 :woolworths (food)";
    }

    void tree_follows_settings() {
        QFETCH(QString, format);
        QFETCH(QString, currency);
        QFETCH(QString, root);
        QFETCH(QString, leaf);
        main_fixture f;
        // The guard has a name so that it lives until the slot ends; an unnamed temporary would be
        // destroyed at the semicolon, before the lines are shown. Format and currency are both set
        // before show_lines, so the tree is built under them.
        lumvex::testing::regional_guard regional('.', format.toStdString());
        f.settings().save_currency(currency.toStdString());
        f.show_lines({make_line(2007, 2, 11, -150.5, "woolworths", "undefined", "food")});
        QCOMPARE(f.window->tree_lines(), QStringList({root, "  undefined", "    " + leaf}));
    }

    // A statement without lines must still go through the whole refresh. The window starts with
    // charts that have no series, so the one series in each chart here comes from showing the
    // empty statement.
    void empty_statement() {
        main_fixture f;
        f.show_lines({});
        QVERIFY(f.window->tree_lines().isEmpty());
        QVERIFY(f.window->selected_text().isEmpty());
        // The outputs are refreshed all the same.
        QVERIFY(!f.window->advice_port().lines().empty());
        QVERIFY(!f.window->memo()->toPlainText().isEmpty());
        QCOMPARE(f.window->budget_chart()->series().size(), 1);
        QCOMPARE(f.window->projector_chart()->series().size(), 1);
    }

    // "Food & Drink" loses its ampersand but keeps the blanks on both sides of it, hence the two
    // blanks in "Food  Drink". Both menus must agree on the names, as one assigns a category and
    // the other excludes it.
    void category_menus() {
        main_fixture f({"Food", "Food & Drink", "Rent"});
        for (QMenu* menu : {f.window->categories_menu(), f.window->projection_inclusions()}) {
            // The stored names are read as lines' categories are named, so each item matches
            // the lines it gives its name.
            QCOMPARE(captions(menu), QStringList({"Food", "Food  Drink", "Rent"}));
            QStringList hints, texts;
            // Only the first three actions are read, because the Categories menu goes on with a
            // separator and "undefined", which the exclusion menu does not have.
            for (const QAction* a : menu->actions().mid(0, 3)) {
                hints << a->statusTip();
                texts << a->text();
            }
            QCOMPARE(hints, QStringList({"Food", "Food  Drink", "Rent"}));
            QCOMPARE(texts, QStringList({"Food", "Food  Drink", "Rent"}));
        }
        // The exclusion items are switches, and they start unchecked, so nothing is excluded from
        // the projection until the user asks for it.
        for (const QAction* a : f.window->projection_inclusions()->actions()) {
            QVERIFY(a->isCheckable());
            QVERIFY(!a->isChecked());
        }
        // A second build gives the same items, not twice as many.
        f.window->build_category_menus();
        QCOMPARE(f.window->categories_menu()->actions().size(), 5);  // and a separator and undefined
        QCOMPARE(f.window->projection_inclusions()->actions().size(), 3);
    }

    void category_menus_without_settings_file() {
        main_fixture f;
        // Only "undefined", so that a line can always be set back to it; nothing to exclude.
        QCOMPARE(f.window->categories_menu()->actions().size(), 1);
        QCOMPARE(f.window->categories_menu()->actions().front()->text(), QString("undefined"));
        QVERIFY(f.window->projection_inclusions()->actions().isEmpty());
        // Building the menus reads the settings but must not write them: the file is still absent
        // afterwards.
        QVERIFY(!lumvex::testing::exists(settings_path()));
    }

    // "undefined" ends the Categories pop-up after a separator, unless the list names it; it sets
    // a line back to undefined.
    void undefined_ends_the_categories_pop_up() {
        main_fixture f({"Food", "Rent"});
        const QList<QAction*> items = f.window->categories_menu()->actions();
        QCOMPARE(items.size(), 4);
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3]->text(), QString("undefined"));
        // The line starts as Food, so that setting it to "undefined" is a visible change. It must
        // be selected before the trigger, because the menu item acts on the selected line.
        f.show_lines({make_line(2007, 2, 11, -5, "shop", "Food")});
        QVERIFY(f.window->select_node(0, 0, 0));
        items[3]->trigger();
        QCOMPARE(f.statement().line_at(0).line_category().name(), std::string("undefined"));
        // The list's "Undefined" differs in case from the built-in entry and still counts as
        // naming it, so two items remain, with no separator. Nothing here rebuilds the menu by
        // hand: saving the categories is enough to refresh it.
        f.settings().save_categories({"Food", "Undefined"});
        QCOMPARE(f.window->categories_menu()->actions().size(), 2);
    }

    // A long name is cut to 40 characters in the menus; the item still stands for the whole name.
    void long_names_are_cut_in_the_menus() {
        // The name has 48 characters. The 40 shown include the ellipsis, so 39 of them are left
        // for the name.
        const std::string name = "Household goods and repairs for the flat in town";
        main_fixture f({name});
        for (QMenu* menu : {f.window->categories_menu(), f.window->projection_inclusions()}) {
            const QAction* item = menu->actions().front();
            QCOMPARE(item->text().size(), 40);
            QVERIFY(item->text().endsWith(QChar(0x2026)));
            QCOMPARE(menu_item_caption(*item), QString::fromStdString(name));
            QCOMPARE(item->toolTip(), QString::fromStdString(name));
        }
        f.show_lines({make_line(2007, 2, 11, -5, "shop", "Food")});
        QVERIFY(f.window->select_node(0, 0, 0));
        // The item's text is only the shortened form, so the trigger must take the name from
        // elsewhere; a line given the cut text would no longer match its category.
        f.window->categories_menu()->actions().front()->trigger();
        QCOMPARE(f.statement().line_at(0).line_category().name(), name);
    }

    // A leaf's tooltip holds its line's whole description and comment.
    void a_leaf_shows_the_whole_line_as_its_tooltip() {
        main_fixture f;
        const std::string comment(300, 'c');
        f.show_lines({make_line(2007, 2, 11, -5, "woolworths cape town", "Food", comment),
                      make_line(2007, 2, 11, -6, "no comment", "Food")});
        statement_tree_model& model = *f.window->tree_model();
        const QString tip = model.data(model.node(0, 0, 0), Qt::ToolTipRole).toString();
        // The expected text goes through convertFromPlainText because Qt wraps tooltips only when
        // they are rich text; a comment of 300 characters would otherwise be one very long line.
        // The conversion also escapes markup in descriptions and comments.
        QCOMPARE(tip, Qt::convertFromPlainText("woolworths cape town\n" + QString::fromStdString(comment),
                                               Qt::WhiteSpaceNormal));
        // Without a comment the tip is the description alone, with no empty second line.
        QCOMPARE(model.data(model.node(0, 0, 1), Qt::ToolTipRole).toString(),
                 Qt::convertFromPlainText("no comment", Qt::WhiteSpaceNormal));
        // A category node answers with an invalid QVariant, so no tooltip appears over it.
        QVERIFY(!model.data(model.node(0, 0), Qt::ToolTipRole).isValid());
    }

    // Builds the window by hand so that the menus can be looked at before show(). The categories
    // are saved before the window exists, which shows that the placeholder is there because the
    // menus are not built yet and not because the list is empty. Locals are destroyed in reverse
    // order, so the directory and the dialogs outlive the window.
    void menus_built_when_first_shown() {
        lumvex::testing::temp_dir dir;
        save_categories({"Food"});
        scripted_dialogs dialogs;
        Tform_main w(dialogs);
        QCOMPARE(w.categories_menu()->actions().size(), 1);  // the placeholder
        QVERIFY(menu_item_caption(*w.categories_menu()->actions().front()).isEmpty());
        // The menus are compared straight after show(), with no event loop in between, so they
        // must be filled during the call itself.
        w.show();
        QCOMPARE(captions(w.categories_menu()), QStringList({"Food"}));
        QCOMPARE(captions(w.projection_inclusions()), QStringList({"Food"}));
        w.FormClose();
    }

    // Ten categories stay readable under their bars: upright, long names cut to eight characters
    // (the bar's tip keeps the whole name), the first and the last bar labelled as the others.
    void budget_labels_stay_readable() {
        main_fixture f({"Salary", "Rent", "Groceries", "Transport", "Entertainment", "Utilities", "Eating Out",
                        "Health and Fitness", "Phone and Internet", "Bank Charges"});
        // Only two of the ten categories have lines; the others must keep their label and place on
        // the axis all the same.
        f.show_lines({make_line(2007, 1, 1, 100, "pay", "Salary"), make_line(2007, 1, 5, -15, "shop", "Groceries")});
        auto* categories = qobject_cast<QBarCategoryAxis*>(axis(f.window->budget_chart(), Qt::Horizontal));
        QVERIFY(categories);
        QCOMPARE(categories->labelsAngle(), -90);
        const QString cut(QChar(0x2026));
        // The eight characters include the ellipsis: "Groceries" has nine and becomes "Groceri"
        // plus the ellipsis, while "Salary" with six stays whole. The cut does not trim, so
        // "Eating Out" keeps its blank before the ellipsis. "Profit" follows the ten categories as
        // an eleventh label.
        QCOMPARE(without_zero_width(categories->categories()),
                 QStringList({"Salary", "Rent", "Groceri" + cut, "Transpo" + cut, "Enterta" + cut, "Utiliti" + cut,
                              "Eating " + cut, "Health " + cut, "Phone a" + cut, "Bank Ch" + cut, "Profit"}));
        // The projection's month labels stay slanted.
        QCOMPARE(axis(f.window->projector_chart(), Qt::Horizontal)->labelsAngle(), -45);
    }

    // The window has a minimum size at which the headers' titles, links and hints keep apart, and
    // its splitters show their handles.
    void minimum_size_keeps_everything_apart() {
        main_fixture f;
        f.window->show();
        // Geometry is measured below, so the window must really be on screen and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QSize minimum = f.window->minimumSize();
        QVERIFY(minimum.width() >= 800 && minimum.height() >= 600);
        f.window->resize(minimum);
        // Runs the event loop briefly so that the resize and the layouts it sets off are done
        // before positions are read.
        QTest::qWait(20);
        QCOMPARE(f.window->size(), minimum);
        for (const header_strip* header : f.window->findChildren<header_strip*>()) {
            if (!header->isVisible()) continue;  // an editor's
            QList<const QWidget*> parts;
            for (const QObject* child : header->children())
                if (const auto* w = qobject_cast<const QWidget*>(child); w && w->isVisible()) parts << w;
            // Links are searched for at any depth, while the loop above takes direct children
            // only. A link nested in a container is thus compared with the other parts in its own
            // right.
            for (const QObject* link : header->findChildren<link_label*>()) parts << static_cast<const QWidget*>(link);
            for (qsizetype i = 0; i < parts.size(); ++i)
                for (qsizetype j = i + 1; j < parts.size(); ++j) {
                    // mapTo brings both rectangles into the header's coordinates; pos() is
                    // relative to the direct parent and would not be comparable between parts of
                    // different depth.
                    const QRect a(parts[i]->mapTo(header, QPoint(0, 0)), parts[i]->size());
                    const QRect b(parts[j]->mapTo(header, QPoint(0, 0)), parts[j]->size());
                    // A container always covers what it holds, so such pairs overlap by design and
                    // are skipped.
                    if (parts[i]->isAncestorOf(parts[j]) || parts[j]->isAncestorOf(parts[i])) continue;
                    QVERIFY2(!a.intersects(b), qPrintable(header->title() + ": parts overlap"));
                }
            // Every line of the hint fits in the strip.
            const auto* hint = header->findChildren<QLabel*>().value(1);
            // value(1) takes the second label found in the header and gives null, not an
            // assertion, if there are fewer than two.
            QVERIFY(hint);
            // Either condition is enough: the text wrapped to the label's present width fits its
            // height, or the label is at least as tall as its own size hint asks for.
            QVERIFY2(
                hint->heightForWidth(hint->width()) <= hint->height() || hint->height() >= hint->sizeHint().height(),
                qPrintable(header->title()));
        }
        for (const QSplitter* splitter : f.window->findChildren<QSplitter*>()) {
            QVERIFY(splitter->handleWidth() >= 2);
            // handle(1) is the one between the first two widgets; Qt keeps handle(0) hidden. The
            // palette colour is painted only with autoFillBackground on, so both are checked.
            QVERIFY(splitter->handle(1)->autoFillBackground());
            QCOMPARE(splitter->handle(1)->palette().color(QPalette::Window), QColor(0xb4, 0xb4, 0xb4));
        }
        f.window->close();
    }

    // The status bar names the file, counts the lines, totals the selected lines and tells of
    // unsaved changes.
    void status_bar_tells_the_state() {
        main_fixture f({"Food"});
        QCOMPARE(f.window->status_text(), QString("No statement loaded"));
        // The first date has lines in two categories, and selecting the date totals both: -150.50
        // + 1000.00 = 849.50. Two lines share a date so that the plural can be told from the "1
        // line" of a single leaf.
        f.show_lines(
            {make_line(2007, 2, 11, -150.5, "woolworths", "undefined"),
             make_line(2007, 2, 11, 1000, "salary", "Income"), make_line(2007, 2, 12, -40, "rent", "undefined"),
             make_line(2007, 2, 12, -15, "taxi", "Transport")},
            "may.csv");
        // The first date is selected: its two lines.
        QCOMPARE(f.window->status_text(), QString("may.csv | 4 lines | Selected: ZAR  849.50 in 2 lines"));
        QVERIFY(f.window->select_node(0, 0, 0));
        QCOMPARE(f.window->status_text(), QString("may.csv | 4 lines | Selected: ZAR  -150.50 in 1 line"));
        item_named(f.window->categories_menu(), "Food")->trigger();
        QVERIFY(f.window->status_text().endsWith(" | Unsaved changes"));
        // Saving clears the mark of unsaved changes but not the name: the last check still expects
        // "may.csv", now without the selection part because nothing is selected.
        f.window->Saveasbinary1Click();
        QVERIFY(!f.window->status_text().contains("Unsaved"));
        f.window->statement_tree()->clearSelection();
        QCOMPARE(f.window->status_text(), QString("may.csv | 4 lines"));
    }

    void charts_draw_the_utilities() {
        // The list has a name twice and an empty one, and leaves out Salary. Salary gets no bar of
        // its own but still counts towards the profit, 100 - 15 - 40 = 45, in which Food counts
        // once although it has two bars.
        main_fixture f({"Food", "Rent", "Food", ""});
        f.show_lines({
            make_line(2007, 1, 1, 100, "pay", "Salary"),
            make_line(2007, 1, 5, -15, "shop", "Food"),
            make_line(2007, 1, 20, -40, "flat", "Rent"),
        });
        f.window->update_views();  // a repeated refresh adds no second series
        QChart* budget = f.window->budget_chart();
        QCOMPARE(budget->series().size(), 1);
        auto* bars = qobject_cast<QStackedBarSeries*>(budget->series().front());
        QVERIFY(bars);
        // One bar set per colour, each with its own bars and 0 elsewhere.
        QCOMPARE(bars->barSets().size(), 2);
        QBarSet* blue = nullptr;
        QBarSet* green = nullptr;
        // The conditional picks which pointer to assign. Whatever is not pure blue lands in green,
        // so the green colour is compared separately afterwards.
        for (QBarSet* s : bars->barSets()) (s->color() == QColor(0, 0, 255) ? blue : green) = s;
        QVERIFY(blue && green);
        QCOMPARE(green->color(), QColor(0, 128, 0));
        QCOMPARE(blue->count(), 5);
        // A QBarSet has one colour for all its bars, so the profit needs a set of its own. Zeros
        // keep the two sets aligned by position and add no height when stacked. The empty name's
        // bar comes to 45, the sum of all three lines.
        QCOMPARE(QList<qreal>({blue->at(0), blue->at(1), blue->at(2), blue->at(3), blue->at(4)}),
                 QList<qreal>({-15, -40, -15, 45, 0}));
        QCOMPARE(QList<qreal>({green->at(0), green->at(1), green->at(2), green->at(3), green->at(4)}),
                 QList<qreal>({0, 0, 0, 0, 45}));
        auto* categories = qobject_cast<QBarCategoryAxis*>(axis(budget, Qt::Horizontal));
        QVERIFY(categories);
        // A name twice keeps both bars; the empty name has one of its own.
        QCOMPARE(categories->categories().size(), 5);
        QCOMPARE(without_zero_width(categories->categories()), QStringList({"Food", "Rent", "Food", "", "Profit"}));
        auto* values = qobject_cast<QValueAxis*>(axis(budget, Qt::Vertical));
        // The value axis must reach from the lowest bar, -40 for Rent, to the highest, 45, or bars
        // would be cut off.
        QVERIFY(values->min() <= -40 && values->max() >= 45);

        QChart* projection = f.window->projector_chart();
        QCOMPARE(projection->series().size(), 1);
        auto* line = qobject_cast<QLineSeries*>(projection->series().front());
        QVERIFY(line);
        QCOMPARE(line->count(), 12);
        // The projection adds up the monthly profit: 45 after the first month and 12 * 45 = 540
        // after the twelfth.
        QCOMPARE(line->at(0).y(), 45.0);
        QCOMPARE(line->at(11).y(), 540.0);
        QCOMPARE(line->pen().color(), QColor(0, 128, 0));
        auto* months = qobject_cast<QCategoryAxis*>(axis(projection, Qt::Horizontal));
        QVERIFY(months);
        QStringList expected;
        for (int k = 1; k <= 12; ++k) expected << QString("Month %1").arg(k);
        QCOMPARE(months->categoriesLabels(), expected);

        // The advice box holds the advisor's lines, one per line of the box.
        const std::vector<std::string> lines = f.window->advice_port().lines();
        // A text block ends at each line break, so the counts agree only if no advice line
        // contains a break itself.
        QCOMPARE(f.window->memo()->document()->blockCount(), static_cast<int>(lines.size()));
        QCOMPARE(f.window->memo()->toPlainText().section('\n', 0, 0), QString::fromStdString(lines.front()));
        QVERIFY(f.window->memo()->toPlainText().contains("monthly profit of ZAR  45.00"));
    }

    void a_new_statement_reuses_the_series() {
        main_fixture f({"Food"});
        f.show_lines({make_line(2007, 1, 1, -10, "a", "Food")});
        // The raw pointers are kept to compare identity later. If the series were replaced, the
        // comparisons below would fail and leave the slot before the old line pointer is used
        // again.
        QAbstractSeries* bars = f.window->budget_chart()->series().front();
        QAbstractSeries* line = f.window->projector_chart()->series().front();
        f.show_lines({make_line(2007, 1, 2, -30, "b", "Food"), make_line(2007, 1, 3, 50, "c", "Pay")});
        QCOMPARE(f.window->budget_chart()->series(), QList<QAbstractSeries*>({bars}));
        QCOMPARE(f.window->projector_chart()->series(), QList<QAbstractSeries*>({line}));
        // -30 + 50 = 20: the -10 of the first statement is gone, so the new lines replace the old
        // ones and are not added to them.
        QCOMPARE(static_cast<QLineSeries*>(line)->at(0).y(), 20.0);
    }

    // The full stop does not depend on letters and digits alone: a closing angle bracket gets one
    // too, as the last row shows, while a round bracket, a full stop and an empty message are left
    // as they are.
    void error_box_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets a full stop") << "'abc' is not a valid floating point value"
                                                 << "'abc' is not a valid floating point value.";
        QTest::newRow("bracket stays") << "List index out of bounds (5)"
                                       << "List index out of bounds (5)";
        QTest::newRow("full stop stays") << "Nothing to do."
                                         << "Nothing to do.";
        QTest::newRow("digit gets one") << "Unable to write to /tmp/x1"
                                        << "Unable to write to /tmp/x1.";
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("markup is text") << "<b>x</b>"
                                        << "<b>x</b>.";
    }

    void error_box() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // The box is made but not run, so its properties can be read without a modal loop waiting
        // for a click. It has no parent, so the unique_ptr alone deletes it.
        const std::unique_ptr<QMessageBox> box = make_error_box(nullptr, message);
        QCOMPARE(box->windowTitle(), QString("Lumvex++"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), shown);
        // QMessageBox guesses the format by default and would show "<b>x</b>" as a bold x.
        // Messages can quote file names or user input, so plain text must be set.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    }

    void about_box() {
        main_fixture f;
        f.window->About1Click();
        // The box's title and text are read back from the fixture's dialogs, so no real box has to
        // be found and closed.
        const shown_box about = f.dialogs.last("about");
        QCOMPARE(about.title, QString("About Lumvex++"));
        QVERIFY(about.text.contains("Lumvex++"));
        // The version is joined to the text by the compiler, which works only while LUMVEX_VERSION
        // is a string literal.
        QVERIFY(about.text.contains(QStringLiteral("Version " LUMVEX_VERSION)));
        // qVersion() gives the version of the Qt library loaded at run time, which can differ from
        // the one the program was compiled with.
        QVERIFY(about.text.contains(QString("Qt version ") + qVersion()));
        QVERIFY(about.text.contains("bank statements"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots. The class has
// Q_OBJECT inside a .cpp file, so the moc output must be included here, after the class, for the
// program to link.
QTEST_MAIN(test_main_window)
#include "test_main_window.moc"
