// The main window's layout: its three panels, the two charts, the main menu and the pop-up menus.

#include <QBarCategoryAxis>
#include <algorithm>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QValueAxis>

#include "ui/header_strip.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"
#include "ui/view_main.h"
#include "ui/view_main_layout.h"

namespace lumvex::ui {
using namespace main_layout;
namespace {

// Builds the main window's widgets, charts and menus, and keeps in members the ones that are
// needed later. build_layout works from the inside out: bodies and headers become framed panels,
// panels go into nested splitters, and the outermost splitter fills the central widget.
// build_menus creates nearly all its items through add_command, which ties each one to a method of
// the window. The right-click handlers of the tree and the projection chart open menus that
// build_menus creates, so both methods must have run before the user can reach the window.
QFrame* make_panel(header_strip* header, QWidget* body, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(1);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(panel_margin, panel_margin, panel_margin, panel_margin);
    column->setSpacing(0);
    header->setParent(panel);
    column->addWidget(header);
    body->setParent(panel);
    // The stretch of 1 gives the body all spare height, while the header keeps its own.
    column->addWidget(body, 1);
    return panel;
}

// The chart is returned without an owner. The QChartView made for it in make_chart_view takes it
// over.
QChart* make_chart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    font.setPointSize(chart_title_point_size);
    chart->setTitleFont(font);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->hide();
    // The chart's margins and its layout's margins add up, so both are cut down to leave a small
    // chart room for its plot.
    chart->setMargins(QMargins(2, 0, 2, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

// The chart and its view carry the same object name, so a lookup by name has to state which type
// it wants.
QChartView* make_chart_view(QChart* chart, const char* name, QWidget* parent) {
    chart->setObjectName(name);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setRubberBand(QChartView::NoRubberBand);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::white);
    return view;
}

}  // namespace

// The order of steps matters: axes are added before the loop that sets their fonts, and the
// splitters are filled before their sizes, stretch factors and handles are touched, because those
// go by child index.
void Tform_main::build_layout() {
    auto* client = new QWidget(this);
    // A plain child widget does not paint its palette's window colour unless this is set, so the
    // white below would not show.
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    auto* margin = new QVBoxLayout(client);
    margin->setContentsMargins(client_margin, client_margin, client_margin, client_margin);

    // My Statement
    auto* statement_header = new header_strip(
        tr("My Statement"), tr("Right click on a statement line to categorise that item or attach a comment"),
        QColor(0x98, 0xF0, 0x88), header_picture::statement);
    // The links share the header's top row with the title: their translations may be shorter than
    // the menu commands they stand for, so that the window keeps its minimum width in every language.
    select_next_undefined_link_ = new link_label(tr("Select next undefined", "header link"));
    select_next_undefined_link_->setObjectName("select_next_undefined_link");
    statement_header->add_corner_widget(select_next_undefined_link_);
    connect(select_next_undefined_link_, &link_label::clicked, this, [this] { select_next_undefined_linkClick(); });
    // The second argument makes this a translation entry of its own, apart from the File menu's
    // item with the same English words. That is what lets the link have a shorter translation.
    categorise_link_ = new link_label(tr("Categorise undefined lines...", "header link"));
    categorise_link_->setObjectName("categorise_undefined_link");
    statement_header->add_corner_widget(categorise_link_);
    connect(categorise_link_, &link_label::clicked, this, [this] { Categoriseundefined1Click(); });

    tree_ = new statement_tree_view;
    tree_->setObjectName("statement_tree");
    tree_->setIndentation(tree_indentation);
    tree_->setFont(QFont("Arial", text_point_size));
    // Neither a double click nor a key press opens a cell for typing. Lines change through the
    // commands, which go through the session.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Shift and Ctrl clicks take several lines; a category, a comment or Remove then acts on all.
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->setFrameShape(QFrame::NoFrame);
    // Without this policy the tree does not emit customContextMenuRequested, and the handler
    // connected below would not run.
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    {
        // The selection stays visible when the tree loses the focus.
        QPalette pal = tree_->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
        tree_->setPalette(pal);
    }
    // There are two models, each with a selection of its own. The tree starts on kept_model_, and
    // model_ points to the same one.
    kept_model_ = new statement_tree_model(this);
    search_model_ = new statement_tree_model(this);
    model_ = kept_model_;
    tree_->setModel(kept_model_);
    // setModel gives the tree a new selection model, so this one can be fetched only afterwards.
    // It is kept because another setModel call would replace it in the tree. A selection model
    // works with one model only, so whoever changes the tree's model has to change the selection
    // model with it.
    kept_selection_ = tree_->selectionModel();
    search_selection_ = new QItemSelectionModel(search_model_, this);
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A right click picks the line under the pointer, as the user expects of a context menu;
        // on a line of the selection (the Menu key opens it at the current line) the selection
        // stays, so that the pop-up acts on every selected line.
        const QModelIndex at = tree_->indexAt(pos);
        // NoUpdate moves the current line without touching the selection, whereas the tree's own
        // setCurrentIndex would reduce it to that line. On empty space neither branch runs, and
        // the pop-up opens over the selection as it stands.
        if (at.isValid() && tree_->selectionModel()->isSelected(at))
            tree_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
        else if (at.isValid())
            tree_->setCurrentIndex(at);
        // The position is relative to the viewport, as indexAt also expects, so it is the viewport
        // that maps it to the screen.
        statement_editor_->popup(tree_->viewport()->mapToGlobal(pos));
    });
    // The panels are made without a parent and are owned once a splitter takes them in addWidget.
    QFrame* statement_panel = make_panel(statement_header, build_search(tree_), nullptr);

    // Advisor
    auto* advisor_header = new header_strip(
        tr("Advisor"), tr("This window provides you with advice regarding the improvement of your cash flow"),
        QColor(0xF5, 0xEE, 0xB8), header_picture::advisor);
    save_advice_link_ = new link_label(tr("Save..."));
    save_advice_link_->setObjectName("save_advice_link");
    advisor_header->add_corner_widget(save_advice_link_);
    connect(save_advice_link_, &link_label::clicked, this, [this] { save_advice_linkClick(); });
    memo_ = new QPlainTextEdit;
    memo_->setObjectName("memo");
    memo_->setReadOnly(true);
    memo_->setFont(QFont("Arial", text_point_size));
    memo_->setFrameShape(QFrame::NoFrame);
    // With the bar always there, the text width stays the same when the advice grows past the
    // panel, so the lines do not wrap anew.
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFrame* advisor_panel = make_panel(advisor_header, memo_, nullptr);

    // Visualiser
    auto* visualiser_header =
        new header_strip(tr("Visualiser"), tr("Right click on the projection chart to exclude certain expenses"),
                         QColor(0xEF, 0xA4, 0x76), header_picture::chart);
    projector_chart_ = make_chart(tr("Projections"));
    {
        auto* months = new QCategoryAxis;
        // Each label stands at its category's end value instead of in the middle of the range, so
        // that a month marks a point on the chart.
        months->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // The chart owns its axes from here on. They are added while still empty because the font
        // loop below finds them through axes().
        projector_chart_->addAxis(months, Qt::AlignBottom);
        projector_chart_->addAxis(new QValueAxis, Qt::AlignLeft);
    }
    budget_chart_ = make_chart(tr("My Budget"));
    {
        auto* categories = new QBarCategoryAxis;
        categories->setTitleText(tr("Categories"));
        budget_chart_->addAxis(categories, Qt::AlignBottom);
        auto* values = new QValueAxis;
        values->setTitleText(tr("Income/Expense"));
        budget_chart_->addAxis(values, Qt::AlignLeft);
    }
    // The charts are small: small fonts, and the bottom labels slanted so that each shows whole.
    for (QChart* chart : {projector_chart_, budget_chart_})
        for (QAbstractAxis* a : chart->axes()) {
            QFont labels = a->labelsFont();
            labels.setPointSize(axis_point_size);
            a->setLabelsFont(labels);
            QFont title = a->titleFont();
            title.setPointSize(axis_point_size);
            title.setBold(false);
            a->setTitleFont(title);
            // Without this the chart would shorten labels that lack room. The slant makes the room
            // instead.
            a->setTruncateLabels(false);
            // Only the bottom axis is slanted; the value axis keeps level labels. For the budget
            // chart this angle is replaced right after the loop, so the two steps cannot change
            // places.
            if (a->orientation() == Qt::Horizontal) a->setLabelsAngle(axis_label_angle);
        }
    // Many categories share a narrow chart: their names stand upright, where the first and the
    // last keep inside the chart and none runs into another (the bars carry them whole as tips).
    for (QAbstractAxis* a : budget_chart_->axes(Qt::Horizontal)) a->setLabelsAngle(budget_label_angle);
    auto* charts = new QSplitter(Qt::Vertical);
    charts->setHandleWidth(charts_handle);
    // A drag stops at a child's minimum size instead of folding it away. The minimum sizes set
    // further down rely on this in all three splitters.
    charts->setChildrenCollapsible(false);
    projector_view_ = make_chart_view(projector_chart_, "projector_chart", charts);
    projector_view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is looked up when the click comes, so build_menus may create it after this
    // connection is made.
    connect(projector_view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { projection_menu_->popup(projector_view_->mapToGlobal(pos)); });
    budget_view_ = make_chart_view(budget_chart_, "budget_chart", charts);
    // Both views already have the splitter as their parent. Adding a widget again moves it to the
    // end, so these two calls fix the order: projections at index 0 and budget at index 1, as the
    // stretch factors and sizes below assume.
    charts->addWidget(projector_view_);
    charts->addWidget(budget_view_);
    // Extra height goes to the projections, and the budget chart keeps its own.
    charts->setStretchFactor(0, 1);
    charts->setStretchFactor(1, 0);
    // The projections get what the header, the panel's two margins, the budget chart and the
    // handle leave over. With a visualiser of 400, a header of 50, margins of 2, a budget chart of
    // 150 and a handle of 6, for example, that is 400 - 50 - 4 - 150 - 6 = 190.
    charts->setSizes({visualiser_height - header_height - 2 * panel_margin - budget_chart_height - charts_handle,
                      budget_chart_height});
    QFrame* visualiser_panel = make_panel(visualiser_header, charts, nullptr);

    auto* right = new QSplitter(Qt::Vertical);
    right->setHandleWidth(right_handle);
    right->setChildrenCollapsible(false);
    right->addWidget(advisor_panel);
    right->addWidget(visualiser_panel);
    // The advisor takes up changes in the window's height, while the visualiser keeps the height
    // it was given.
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 0);
    right->setSizes(
        {window_height - menu_height - 2 * client_margin - visualiser_height - right_handle, visualiser_height});

    auto* sides = new QSplitter(Qt::Horizontal, client);
    sides->setHandleWidth(sides_handle);
    sides->setChildrenCollapsible(false);
    sides->addWidget(statement_panel);
    sides->addWidget(right);
    // The statement panel keeps its width when the window is resized, and the right side takes the
    // difference.
    sides->setStretchFactor(0, 0);
    sides->setStretchFactor(1, 1);
    // The two widths and the handle add up to the window's width less the client margin on both
    // sides. Changing one constant therefore shifts the right side, not the statement panel.
    sides->setSizes({statement_panel_width, window_width - 2 * client_margin - statement_panel_width - sides_handle});
    margin->addWidget(sides);
    // The window takes ownership of client, and with it of the splitters and panels inside.
    setCentralWidget(client);

    // The panels keep room for their headers and bodies, so that the window never gets so small
    // that titles, hints and charts run into each other; the splitters' handles show where to drag.
    statement_panel->setMinimumWidth(
        std::max(statement_panel_minimum_width, statement_panel->minimumSizeHint().width()));
    right->setMinimumWidth(right_side_minimum_width);
    advisor_panel->setMinimumHeight(advisor_minimum_height);
    visualiser_panel->setMinimumHeight(visualiser_minimum_height);
    // Each handle is coloured by itself: a style sheet on the splitter would reach the tree too and
    // take its branch arrows.
    for (QSplitter* splitter : {sides, right, charts})
        for (int i = 1; i < splitter->count(); ++i) {
            // Handle i lies before child i, and handle 0 is always hidden, so the count starts at
            // 1. A splitter with two children has one handle to colour.
            QSplitterHandle* handle = splitter->handle(i);
            handle->setAutoFillBackground(true);
            QPalette grey = handle->palette();
            grey.setColor(QPalette::Window, QColor(0xb4, 0xb4, 0xb4));
            handle->setPalette(grey);
        }

    // The statement's file, its lines, the total of what is selected, and unsaved changes.
    QStatusBar* bar = statusBar();
    bar->setObjectName("status_bar");
    bar->setSizeGripEnabled(true);
    // The fields are ordinary status bar widgets, not permanent ones, so a temporary message, such
    // as the status tip of a recent statement, covers them while it shows. The stretches of 2, 1,
    // 2 and 1 give the file and the selection twice the share of spare width that the other two
    // get.
    auto add_field = [bar](const char* name, int stretch) {
        auto* field = new QLabel(bar);
        field->setObjectName(name);
        bar->addWidget(field, stretch);
        return field;
    };
    status_file_ = add_field("status_file", 2);
    status_lines_ = add_field("status_lines", 1);
    status_selection_ = add_field("status_selection", 2);
    status_unsaved_ = add_field("status_unsaved", 1);
    setMinimumSize(window_minimum_width, window_minimum_height);
}

// The handler is a pointer to a method without parameters, captured by value and called on this
// window, so the checked flag of the triggered signal is dropped. An empty key sequence, passed as
// {}, leaves the item without a shortcut.
QAction* Tform_main::add_command(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                 void (Tform_main::*handler)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return item;
}

// Items appear in the order they are added, so the calls to the build methods in between also
// decide where their entries stand.
void Tform_main::build_menus() {
    QMenuBar* main_menu = menuBar();
    main_menu->setObjectName("main_menu");
    QMenu* file = main_menu->addMenu(tr("&File"));
    file->setObjectName("File1");
    // A menu and the action that shows it in its parent are separate objects. Both get the name,
    // so that either can be found by it.
    file->menuAction()->setObjectName("File1");

    add_command(file, "Openstatement1", tr("Open statement..."), QKeySequence("Ctrl+O"),
                &Tform_main::Openstatement1Click);
    QMenu* csv = file->addMenu(tr("Comma Seperated Statements"));
    csv->setObjectName("CommaSeperatedStatements1");
    csv->menuAction()->setObjectName("CommaSeperatedStatements1");
    add_command(csv, "Loadoriginalstatement1", tr("Load Standard Bank statement..."), QKeySequence("Ctrl+L"),
                &Tform_main::Loadoriginalstatement1Click);
    add_command(csv, "Loadcustomstatement1", tr("Load custom statement..."), QKeySequence("F10"),
                &Tform_main::Loadcustomstatement1Click);
    csv->addSeparator()->setObjectName("N3");
    add_command(csv, "Customstatementconfigurator1", tr("Custom statement configurator..."), QKeySequence("F9"),
                &Tform_main::Customstatementconfigurator1Click);
    file->addSeparator()->setObjectName("N1");

    QMenu* preferences = file->addMenu(tr("Preferences"));
    preferences->setObjectName("Customisation1");
    preferences->menuAction()->setObjectName("Customisation1");
    add_command(preferences, "Categoryeditor1", tr("Category editor..."), QKeySequence("Ctrl+E"),
                &Tform_main::Categoryeditor1Click);
    add_command(preferences, "Currencyselector1", tr("Currency selector...."), QKeySequence("Ctrl+U"),
                &Tform_main::Currencyselector1Click);
    add_command(preferences, "Financialvehicles1", tr("Financial vehicles..."), QKeySequence("Ctrl+F"),
                &Tform_main::Financialvehicles1Click);
    add_command(preferences, "Rules1", tr("Categorising rules..."), QKeySequence("Ctrl+R"), &Tform_main::Rules1Click);
    // This reads state_ to tick the present language, and build_desktop_habits below reads it to
    // list the recent statements. state_ must therefore point to a desktop_state before the menus
    // are built.
    build_language_menu(preferences);

    add_command(file, "Saveasbinary1", tr("Save as categorised..."), QKeySequence("F2"),
                &Tform_main::Saveasbinary1Click);
    add_command(file, "Loadbinarystatement1", tr("Load categorised statement..."), QKeySequence("F3"),
                &Tform_main::Loadbinarystatement1Click);
    add_command(file, "Categoriseundefined1", tr("Categorise undefined lines..."), QKeySequence("F4"),
                &Tform_main::Categoriseundefined1Click);
    build_months(file, preferences);
    build_desktop_habits(file);
    file->addSeparator()->setObjectName("N2");
    add_command(file, "About1", tr("About..."), QKeySequence("F1"), &Tform_main::About1Click);
    add_command(file, "Exit1", tr("E&xit"), QKeySequence("Ctrl+X"), &Tform_main::Exit1Click);

    edit_menu_ = main_menu->addMenu(tr("&Edit"));
    edit_menu_->setObjectName("Edit2");
    edit_menu_->menuAction()->setObjectName("Edit2");
    undo_item_ = add_command(edit_menu_, "Undo1", tr("&Undo"), QKeySequence("Ctrl+Z"), &Tform_main::Undo1Click);
    redo_item_ = add_command(edit_menu_, "Redo1", tr("&Redo"), QKeySequence("Ctrl+Shift+Z"), &Tform_main::Redo1Click);
    // setShortcuts replaces the single shortcut given to add_command, so that one has to be listed
    // again. The first in the list is the one shown in the menu.
    redo_item_->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});

    // This menu and projection_menu_ hang on no menu bar. The window is their parent, so they live
    // as long as it does and are opened only by the right-click handlers.
    statement_editor_ = new QMenu(this);
    statement_editor_->setObjectName("statement_editor");
    categories_menu_ = statement_editor_->addMenu(tr("Categories"));
    categories_menu_->setObjectName("categories_menu");
    categories_menu_->menuAction()->setObjectName("categories_menu");
    categories_menu_->addAction(QString());  // the placeholder until the list is read
    add_command(statement_editor_, "make_comment", tr("Comment..."), {}, &Tform_main::make_commentClick);
    add_command(statement_editor_, "make_rule", tr("Make a rule from this line..."), {}, &Tform_main::make_ruleClick);
    // The signal comes before each showing, so the mark is worked out for the line selected at
    // that moment.
    connect(statement_editor_, &QMenu::aboutToShow, this, &Tform_main::mark_suggestion);
    QMenu* manual = statement_editor_->addMenu(tr("Manual mode"));
    manual->setObjectName("Manualmode1");
    manual->menuAction()->setObjectName("Manualmode1");
    add_command(manual, "Add1", tr("Add..."), {}, &Tform_main::Add1Click);
    add_command(manual, "Edit1", tr("Edit..."), {}, &Tform_main::Edit1Click);
    add_command(manual, "Remove1", tr("Remove"), {}, &Tform_main::Remove1Click);
    manual->addSeparator()->setObjectName("N4");
    add_command(manual, "Clear1", tr("Clear"), {}, &Tform_main::Clear1Click);

    projection_menu_ = new QMenu(this);
    projection_menu_->setObjectName("projection_menu");
    projection_inclusions_ = projection_menu_->addMenu(tr("Exclude"));
    projection_inclusions_->setObjectName("projection_inclusions");
    projection_inclusions_->menuAction()->setObjectName("projection_inclusions");
    // An empty item holds the place here too, as in the Categories submenu.
    projection_inclusions_->addAction(QString());
}

}  // namespace lumvex::ui
