#include "ui/view_main.h"

#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFile>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtGlobal>

#include "analysis/advisor.h"
#include "analysis/projector.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/safe_file.h"
#include "platform/today.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "statement/custom_statement.h"
#include "statement/standard_statement.h"
#include "statement/statement_line.h"
#include "ui/category_menu.h"
#include "ui/header_strip.h"
#include "ui/statement_tree_model.h"
#include "ui/view_category_editor.h"
#include "ui/view_currency_selector.h"
#include "ui/view_custom_statement_configurator.h"
#include "ui/view_financial_vehicles.h"
#include "ui/view_item_editor.h"

namespace lumvex::ui {
namespace {

const QString information_title = QStringLiteral("Information");
const QString confirm_title = QStringLiteral("Confirm");
const QString no_statement_message = QStringLiteral("No statement has been loaded");
const QString uncategorised_loaded = QStringLiteral("Uncatogorised statement has been loaded");
const QString csv_filter = QStringLiteral("Comma Seperated File (*.csv)");

std::string to_std(const QString& text) { return text.toUtf8().toStdString(); }
QString to_q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A file the user chose that is there but cannot be read is an error; a missing one reads as an
// empty statement, as the readers have it.
void check_readable(const std::string& path) {
    const QString name = to_q(path);
    QFileInfo info(name);
    if (!info.exists()) return;
    QFile file(name);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) throw open_error(path);
}

QFrame* make_panel(header_strip* header, QWidget* body, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(1);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    header->setParent(panel);
    column->addWidget(header);
    body->setParent(panel);
    column->addWidget(body, 1);
    return panel;
}

QChart* make_chart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    font.setPointSize(8);
    chart->setTitleFont(font);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 0, 2, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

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

Tform_main::Tform_main(user_dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName("form_main");
    setWindowTitle("Tivolan");
    build_layout();
    build_menus();
    budget_port_ = std::make_unique<qt_chart_port>(budget_chart_);
    projector_port_ = std::make_unique<qt_chart_port>(projector_chart_);
    advice_port_ = std::make_unique<qt_text_port>(memo_);
    resize(999, 682);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

Tform_main::~Tform_main() {
    // The view must not ask the model about a statement the workspace is about to destroy.
    model_->detach();
    workspace_.clear();
}

void Tform_main::build_layout() {
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    auto* margin = new QVBoxLayout(client);
    margin->setContentsMargins(10, 10, 10, 10);

    // My Statement
    auto* statement_header =
        new header_strip("My Statement", "Right click on a statement line to categorise that item or attach a comment",
                         QColor(0x98, 0xF0, 0x88), header_picture::statement);
    select_next_undefined_link_ = new link_label("Select next undefined");
    select_next_undefined_link_->setObjectName("select_next_undefined_link");
    statement_header->add_corner_widget(select_next_undefined_link_);
    connect(select_next_undefined_link_, &link_label::clicked, this, [this] { select_next_undefined_linkClick(); });

    tree_ = new QTreeView;
    tree_->setObjectName("statement_tree");
    tree_->setHeaderHidden(true);
    tree_->setIndentation(19);
    tree_->setFont(QFont("Arial", 9));
    tree_->setUniformRowHeights(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    {
        // The selection stays visible when the tree loses the focus.
        QPalette pal = tree_->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
        tree_->setPalette(pal);
    }
    model_ = new statement_tree_model(this);
    tree_->setModel(model_);
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A right click picks the line under the pointer, as the user expects of a context menu.
        const QModelIndex at = tree_->indexAt(pos);
        if (at.isValid()) tree_->setCurrentIndex(at);
        statement_editor_->popup(tree_->viewport()->mapToGlobal(pos));
    });
    QFrame* statement_panel = make_panel(statement_header, tree_, nullptr);

    // Advisor
    auto* advisor_header =
        new header_strip("Advisor", "This window provides you with advice regarding the improvement of your cash flow",
                         QColor(0xF5, 0xEE, 0xB8), header_picture::advisor);
    save_advice_link_ = new link_label("Save...");
    save_advice_link_->setObjectName("save_advice_link");
    advisor_header->add_corner_widget(save_advice_link_);
    connect(save_advice_link_, &link_label::clicked, this, [this] { save_advice_linkClick(); });
    memo_ = new QPlainTextEdit;
    memo_->setObjectName("memo");
    memo_->setReadOnly(true);
    memo_->setFont(QFont("Arial", 9));
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFrame* advisor_panel = make_panel(advisor_header, memo_, nullptr);

    // Visualiser
    auto* visualiser_header = new header_strip("Visualiser", "Right click on the projection chart to exclude certain expenses",
                                               QColor(0xEF, 0xA4, 0x76), header_picture::chart);
    projector_chart_ = make_chart("Projections");
    {
        auto* months = new QCategoryAxis;
        months->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        projector_chart_->addAxis(months, Qt::AlignBottom);
        projector_chart_->addAxis(new QValueAxis, Qt::AlignLeft);
    }
    budget_chart_ = make_chart("My Budget");
    {
        auto* categories = new QBarCategoryAxis;
        categories->setTitleText("Categories");
        budget_chart_->addAxis(categories, Qt::AlignBottom);
        auto* values = new QValueAxis;
        values->setTitleText("Income/Expense");
        budget_chart_->addAxis(values, Qt::AlignLeft);
    }
    // The charts are small: small fonts, and the bottom labels slanted so that each shows whole.
    for (QChart* chart : {projector_chart_, budget_chart_})
        for (QAbstractAxis* a : chart->axes()) {
            QFont labels = a->labelsFont();
            labels.setPointSize(7);
            a->setLabelsFont(labels);
            QFont title = a->titleFont();
            title.setPointSize(7);
            title.setBold(false);
            a->setTitleFont(title);
            a->setTruncateLabels(false);
            if (a->orientation() == Qt::Horizontal) a->setLabelsAngle(-45);
        }
    auto* charts = new QSplitter(Qt::Vertical);
    charts->setHandleWidth(3);
    charts->setChildrenCollapsible(false);
    projector_view_ = make_chart_view(projector_chart_, "projector_chart", charts);
    projector_view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(projector_view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { projection_menu_->popup(projector_view_->mapToGlobal(pos)); });
    budget_view_ = make_chart_view(budget_chart_, "budget_chart", charts);
    charts->addWidget(projector_view_);
    charts->addWidget(budget_view_);
    charts->setStretchFactor(0, 1);
    charts->setStretchFactor(1, 0);
    charts->setSizes({410 - 64 - 20 - 172 - 3, 172});
    QFrame* visualiser_panel = make_panel(visualiser_header, charts, nullptr);

    auto* right = new QSplitter(Qt::Vertical);
    right->setHandleWidth(2);
    right->setChildrenCollapsible(false);
    right->addWidget(advisor_panel);
    right->addWidget(visualiser_panel);
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 0);
    right->setSizes({682 - 22 - 20 - 410 - 2, 410});

    auto* sides = new QSplitter(Qt::Horizontal, client);
    sides->setHandleWidth(3);
    sides->setChildrenCollapsible(false);
    sides->addWidget(statement_panel);
    sides->addWidget(right);
    sides->setStretchFactor(0, 0);
    sides->setStretchFactor(1, 1);
    sides->setSizes({591, 999 - 20 - 591 - 3});
    margin->addWidget(sides);
    setCentralWidget(client);
}

QAction* Tform_main::add_command(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                 void (Tform_main::*handler)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return item;
}

void Tform_main::build_menus() {
    QMenuBar* main_menu = menuBar();
    main_menu->setObjectName("main_menu");
    QMenu* file = main_menu->addMenu("&File");
    file->setObjectName("File1");
    file->menuAction()->setObjectName("File1");

    QMenu* csv = file->addMenu("Comma Seperated Statements");
    csv->setObjectName("CommaSeperatedStatements1");
    csv->menuAction()->setObjectName("CommaSeperatedStatements1");
    add_command(csv, "Loadoriginalstatement1", "Load Standard Bank statement...", QKeySequence("Ctrl+L"),
                &Tform_main::Loadoriginalstatement1Click);
    add_command(csv, "Loadcustomstatement1", "Load custom statement...", QKeySequence("F10"),
                &Tform_main::Loadcustomstatement1Click);
    csv->addSeparator()->setObjectName("N3");
    add_command(csv, "Customstatementconfigurator1", "Custom statement configurator...", QKeySequence("F9"),
                &Tform_main::Customstatementconfigurator1Click);
    file->addSeparator()->setObjectName("N1");

    QMenu* preferences = file->addMenu("Preferences");
    preferences->setObjectName("Customisation1");
    preferences->menuAction()->setObjectName("Customisation1");
    add_command(preferences, "Categoryeditor1", "Category editor...", QKeySequence("Ctrl+E"),
                &Tform_main::Categoryeditor1Click);
    add_command(preferences, "Currencyselector1", "Currency selector....", QKeySequence("Ctrl+U"),
                &Tform_main::Currencyselector1Click);
    add_command(preferences, "Financialvehicles1", "Financial vehicles...", QKeySequence("Ctrl+F"),
                &Tform_main::Financialvehicles1Click);

    add_command(file, "Saveasbinary1", "Save as categorised...", QKeySequence("F2"), &Tform_main::Saveasbinary1Click);
    add_command(file, "Loadbinarystatement1", "Load categorised statement...", QKeySequence("F3"),
                &Tform_main::Loadbinarystatement1Click);
    file->addSeparator()->setObjectName("N2");
    add_command(file, "About1", "About...", QKeySequence("F1"), &Tform_main::About1Click);
    add_command(file, "Exit1", "E&xit", QKeySequence("Ctrl+X"), &Tform_main::Exit1Click);

    statement_editor_ = new QMenu(this);
    statement_editor_->setObjectName("statement_editor");
    categories_menu_ = statement_editor_->addMenu("Categories");
    categories_menu_->setObjectName("categories_menu");
    categories_menu_->menuAction()->setObjectName("categories_menu");
    categories_menu_->addAction(QString());  // the placeholder until the list is read
    add_command(statement_editor_, "make_comment", "Comment...", {}, &Tform_main::make_commentClick);
    QMenu* manual = statement_editor_->addMenu("Manual mode");
    manual->setObjectName("Manualmode1");
    manual->menuAction()->setObjectName("Manualmode1");
    add_command(manual, "Add1", "Add...", {}, &Tform_main::Add1Click);
    add_command(manual, "Edit1", "Edit...", {}, &Tform_main::Edit1Click);
    add_command(manual, "Remove1", "Remove", {}, &Tform_main::Remove1Click);
    manual->addSeparator()->setObjectName("N4");
    add_command(manual, "Clear1", "Clear", {}, &Tform_main::Clear1Click);

    projection_menu_ = new QMenu(this);
    projection_menu_->setObjectName("projection_menu");
    projection_inclusions_ = projection_menu_->addMenu("Exclude");
    projection_inclusions_->setObjectName("projection_inclusions");
    projection_inclusions_->menuAction()->setObjectName("projection_inclusions");
    projection_inclusions_->addAction(QString());
}

// ---------------------------------------------------------------- operations

void Tform_main::rebuild_statement_tree() {
    model_->detach();
    advisor& the_advisor = workspace_.the_advisor();
    the_advisor.set_currency_text(load_default_currency());
    model_->rebuild(workspace_.statement(), the_advisor.currency_text());
    tree_->expandAll();
    const QModelIndex first = model_->node(0);
    if (first.isValid()) {
        tree_->setCurrentIndex(first);
        tree_->scrollTo(first);
    }
}

void Tform_main::flush_outputs() {
    budget_port_->flush();
    projector_port_->flush();
    advice_port_->flush();
}

void Tform_main::update_views() {
    rebuild_statement_tree();
    workspace_.refresh();
    flush_outputs();
}

void Tform_main::build_category_menus() {
    categories_menu_->clear();
    projection_inclusions_->clear();
    const std::vector<std::string> names = load_categories();
    fill_category_menu(*categories_menu_, names);
    fill_category_menu(*projection_inclusions_, names);
    const QList<QAction*> categories = categories_menu_->actions();
    const QList<QAction*> exclusions = projection_inclusions_->actions();
    for (qsizetype i = 0; i < categories.size(); ++i) {
        QAction* category_item = categories[i];
        connect(category_item, &QAction::triggered, this, [this, category_item] { category_itemClick(category_item); });
        QAction* exclude_item = exclusions.value(i);
        if (!exclude_item) continue;
        exclude_item->setCheckable(true);
        exclude_item->setChecked(false);
        connect(exclude_item, &QAction::triggered, this, [this, exclude_item](bool checked) {
            // Qt has already toggled the mark; the handler decides whether it toggles at all.
            exclude_item->setChecked(!checked);
            exclude_itemClick(exclude_item);
        });
    }
}

void Tform_main::FormShow() {
    run_command(dialogs_, this, [&] { build_category_menus(); });
}

void Tform_main::FormClose() {
    model_->detach();
    workspace_.clear();
    unsaved_ = false;
    closed_ = true;
}

void Tform_main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

bool Tform_main::may_close() {
    if (!unsaved_ || !workspace_.statement()) return true;
    switch (dialogs_.ask_yes_no_cancel(this, "Save the categorised statement before closing?", confirm_title)) {
    case answer::yes:
        // A save that fails keeps the window open, so that nothing is lost.
        return run_command(dialogs_, this, [&] {
            workspace_.statement()->save_categorised();
            unsaved_ = false;
        });
    case answer::no: return true;
    case answer::cancel: return false;
    }
    return false;
}

void Tform_main::closeEvent(QCloseEvent* event) {
    if (!closed_ && !may_close()) {
        event->ignore();
        return;
    }
    if (!closed_) FormClose();
    event->accept();
}

bank_statement& Tform_main::replace_statement(std::unique_ptr<bank_statement> statement) {
    model_->detach();
    workspace_.replace_statement(std::move(statement), *budget_port_, *projector_port_, *advice_port_);
    unsaved_ = false;
    return *workspace_.statement();
}

std::optional<int> Tform_main::selected_line_index() const {
    const QModelIndexList selected = tree_->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || !workspace_.statement()) return std::nullopt;
    const std::optional<int> line = model_->line_index(selected.front());
    if (!line || *line >= workspace_.statement()->line_count()) return std::nullopt;
    return line;
}

statement_line* Tform_main::selected_line() const {
    const std::optional<int> line = selected_line_index();
    if (!line) return nullptr;
    return &workspace_.statement()->line_at(*line);
}

bool Tform_main::select_node(int root, int category, int leaf) {
    const QModelIndex at = model_->node(root, category, leaf);
    if (!at.isValid()) return false;
    tree_->setCurrentIndex(at);
    tree_->scrollTo(at);
    return true;
}

QString Tform_main::selected_text() const {
    const QModelIndexList selected = tree_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : model_->text(selected.front());
}

QStringList Tform_main::tree_lines() const {
    QStringList out;
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QModelIndex root = model_->index(r, 0);
        out << model_->text(root);
        for (int c = 0; c < model_->rowCount(root); ++c) {
            const QModelIndex category = model_->index(c, 0, root);
            out << "  " + model_->text(category);
            for (int l = 0; l < model_->rowCount(category); ++l)
                out << "    " + model_->text(model_->index(l, 0, category));
        }
    }
    return out;
}

// ---------------------------------------------------------------- loading and saving

void Tform_main::fill_statement(bank_statement& statement, void (*fill)(bank_statement&), const QString& success) {
    const bool filled = run_command(dialogs_, this, [&] { fill(statement); });
    if (filled) dialogs_.information(this, success);
    // After a failed read too: the views show what was read and let go of the old statement.
    update_views();
}

void Tform_main::load_comma_separated(const file_request& request, bool custom) {
    const std::optional<QString> chosen = dialogs_.open_file(this, request);
    if (!chosen) return;
    const std::string path = to_std(*chosen);
    check_readable(path);
    std::unique_ptr<bank_statement> statement;
    if (custom)
        statement = create_custom_statement(path);
    else
        statement = create_standard_statement(path);
    bank_statement& loaded = replace_statement(std::move(statement));
    fill_statement(
        loaded,
        [](bank_statement& s) {
            s.read_rows();
            s.convert_rows();
        },
        uncategorised_loaded);
}

void Tform_main::Loadoriginalstatement1Click() {
    run_command(dialogs_, this, [&] {
        load_comma_separated({"Load bank statement", csv_filter, "csv", QString()}, false);
    });
}

void Tform_main::Loadcustomstatement1Click() {
    run_command(dialogs_, this, [&] {
        load_comma_separated({"Load custom bank statement", csv_filter, "csv", QString()}, true);
    });
}

void Tform_main::Loadbinarystatement1Click() {
    run_command(dialogs_, this, [&] {
        const std::optional<QString> chosen =
            dialogs_.open_file(this, {"Load cash flow file", "Cash Flow File (*.tvln)", "tvln", QString()});
        if (!chosen) return;
        const std::string path = to_std(*chosen);
        std::unique_ptr<bank_statement> statement = create_standard_statement(path);
        statement->set_file_name(path);
        check_readable(statement->categorised_path());
        bank_statement& loaded = replace_statement(std::move(statement));
        fill_statement(loaded, [](bank_statement& s) { s.load_categorised(); }, "Binary statement has been loaded");
    });
}

void Tform_main::Saveasbinary1Click() {
    run_command(dialogs_, this, [&] {
        bank_statement* statement = workspace_.statement();
        if (!statement) {
            dialogs_.information(this, no_statement_message);
            return;
        }
        statement->save_categorised();
        unsaved_ = false;
        dialogs_.information(this, "Binary statement was saved");
    });
}

// ---------------------------------------------------------------- statement commands

void Tform_main::category_itemClick(QAction* item) {
    run_command(dialogs_, this, [&] {
        statement_line* line = selected_line();
        if (!line || !item) return;
        line->line_category().set_name(to_std(menu_item_caption(*item)));
        unsaved_ = true;
        update_views();
    });
}

void Tform_main::exclude_itemClick(QAction* item) {
    run_command(dialogs_, this, [&] {
        if (workspace_.utility_count() < 2 || !item) return;
        item->setChecked(!item->isChecked());
        const std::string hint = to_std(menu_item_hint(*item));
        if (item->isChecked())
            workspace_.the_projector().add_exclusion(hint);
        else
            workspace_.the_projector().remove_exclusion(hint);
        workspace_.refresh();
        flush_outputs();
    });
}

void Tform_main::make_commentClick() {
    run_command(dialogs_, this, [&] {
        if (!selected_line()) return;
        const std::optional<QString> text =
            dialogs_.input(this, "Comment item", "What comment would you like to add to this item?", QString());
        if (!text) return;
        // The input box is modal, but the line is looked up again all the same.
        statement_line* line = selected_line();
        if (!line) return;
        line->set_comment(to_std(*text));
        unsaved_ = true;
        update_views();
    });
}

void Tform_main::select_next_undefined_linkClick() {
    run_command(dialogs_, this, [&] {
        for (int r = 0; r < model_->root_count(); ++r) {
            const QModelIndex root = model_->node(r);
            for (int c = 0; c < model_->rowCount(root); ++c) {
                const QModelIndex category = model_->index(c, 0, root);
                if (model_->text(category) == QLatin1String("undefined")) {
                    tree_->setCurrentIndex(category);
                    tree_->scrollTo(category);
                    return;
                }
            }
        }
        dialogs_.information(this, "No more undefined categories were found");
    });
}

void Tform_main::save_advice_linkClick() {
    run_command(dialogs_, this, [&] {
        const civil_date d = decode_date(today());
        const QString proposed = QString::asprintf("%d%d%d_advice.txt", d.year, d.month, d.day);
        const std::optional<QString> chosen =
            dialogs_.save_file(this, {"Save Advice", "Text File (*.txt)", "txt", proposed});
        if (!chosen) return;
        std::string content;
        for (const std::string& line : advice_port_->lines()) {
            content += line;
            content += "\r\n";
        }
        replace_file(to_std(*chosen), content);
        dialogs_.information(this, "Your advice has been saved to " + *chosen);
    });
}

void Tform_main::Remove1Click() {
    run_command(dialogs_, this, [&] {
        if (!selected_line()) return;
        if (!dialogs_.confirm(this, "Are you sure you want to remove this line", confirm_title)) return;
        statement_line* line = selected_line();
        if (!line) return;
        workspace_.statement()->remove_line(*line);
        unsaved_ = true;
        update_views();
        dialogs_.information(this, "Line was removed");
    });
}

void Tform_main::Clear1Click() {
    run_command(dialogs_, this, [&] {
        bank_statement* statement = workspace_.statement();
        if (!statement) {
            dialogs_.information(this, no_statement_message);
            return;
        }
        if (!dialogs_.confirm(this, "Are you sure you want to clear this statement", confirm_title)) return;
        statement->clear_lines();
        unsaved_ = true;
        update_views();
        dialogs_.information(this, "Statement has been cleared");
        const civil_date d = decode_date(today());
        statement->set_file_name(QString::asprintf("custom_%d%d%d", d.day, d.month, d.year).toStdString());
    });
}

// ---------------------------------------------------------------- editor commands

void Tform_main::Customstatementconfigurator1Click() {
    run_command(dialogs_, this, [&] {
        if (!editors_.configurator) return;
        if (dialogs_.show_modal(*editors_.configurator) == QDialog::Accepted)
            dialogs_.information(this, "Custom statement calibration set for the selected statement");
        else
            dialogs_.information(this, "Custom statement calibration was cancelled by user");
    });
}

void Tform_main::Categoryeditor1Click() {
    run_command(dialogs_, this, [&] {
        if (!editors_.category_editor) return;
        if (dialogs_.show_modal(*editors_.category_editor) == QDialog::Accepted) {
            build_category_menus();
            if (workspace_.utility_count() > 1) workspace_.the_projector().clear_exclusions();
            workspace_.refresh();
            flush_outputs();
            dialogs_.information(this, "Categories were saved. New categories were loaded");
        } else {
            dialogs_.warning(this, "Category editing was cancelled by the user");
        }
    });
}

void Tform_main::Financialvehicles1Click() {
    run_command(dialogs_, this, [&] {
        if (!editors_.financial_vehicles) return;
        if (dialogs_.show_modal(*editors_.financial_vehicles) == QDialog::Accepted) {
            dialogs_.information(this, "Financial vehicles were saved");
            workspace_.refresh();
            flush_outputs();
        } else {
            dialogs_.warning(this, "Financial vehicle editing was cancelled by user");
        }
    });
}

void Tform_main::Currencyselector1Click() {
    run_command(dialogs_, this, [&] {
        if (!editors_.currency_selector) return;
        if (dialogs_.show_modal(*editors_.currency_selector) == QDialog::Accepted)
            dialogs_.information(this, "Default currency has been updated");
        else
            dialogs_.information(this, "No change was made to the default currency");
    });
}

void Tform_main::Add1Click() {
    run_command(dialogs_, this, [&] {
        if (!workspace_.statement()) {
            dialogs_.information(this, no_statement_message);
            return;
        }
        if (!editors_.item_editor) return;
        Tform_item_editor& editor = *editors_.item_editor;
        editor.edited_line.reset();
        if (dialogs_.show_modal(editor) == QDialog::Accepted) {
            workspace_.statement()->add_line(editor.edited_line);
            unsaved_ = true;
            update_views();
        } else {
            dialogs_.information(this, "Adding cancelled by user");
        }
    });
}

void Tform_main::Edit1Click() {
    run_command(dialogs_, this, [&] {
        const std::optional<int> line = selected_line_index();
        if (!line || !editors_.item_editor) return;
        Tform_item_editor& editor = *editors_.item_editor;
        editor.edited_line = workspace_.statement()->line_at(*line);
        if (dialogs_.show_modal(editor) == QDialog::Accepted) {
            // The line keeps its place; it is found by its index, which the modal window left alone.
            workspace_.statement()->line_at(*line) = editor.edited_line;
            unsaved_ = true;
            update_views();
        } else {
            dialogs_.information(this, "Editing cancelled by user");
        }
    });
}

void Tform_main::About1Click() {
    run_command(dialogs_, this, [&] {
        const QString text = QStringLiteral("Lumvex++\n") + "Version " + QStringLiteral(LUMVEX_VERSION) + "\n\n" +
                             "Reads your bank statements, sorts your income and spending into categories, and "
                             "advises you on your budget, your savings and your investments.\n\n" +
                             "Qt version " + QString::fromLatin1(qVersion());
        dialogs_.about(this, "About Lumvex++", text);
    });
}

void Tform_main::Exit1Click() {
    run_command(dialogs_, this, [&] { close(); });
}

}  // namespace lumvex::ui
