#include "ui/view_main.h"

#include <QCloseEvent>
#include <QMenu>
#include <QScreen>
#include <QTreeView>

#include "analysis/advisor.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "ui/category_menu.h"
#include "ui/statement_tree_model.h"
#include "ui/view_main_commands.h"
#include "ui/view_main_layout.h"

namespace lumvex::ui {

Tform_main::Tform_main(user_dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName("form_main");
    setWindowTitle("Tivolan");
    build_layout();
    build_menus();
    budget_port_ = std::make_unique<qt_chart_port>(budget_chart_);
    projector_port_ = std::make_unique<qt_chart_port>(projector_chart_);
    advice_port_ = std::make_unique<qt_text_port>(memo_);
    resize(main_layout::window_width, main_layout::window_height);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

Tform_main::~Tform_main() {
    // The view must not ask the model about a statement the workspace is about to destroy.
    model_->detach();
    workspace_.clear();
}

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
    switch (dialogs_.ask_yes_no_cancel(this, "Save the categorised statement before closing?", main_commands::confirm_title)) {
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

}  // namespace lumvex::ui
