#include "ui/view_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <algorithm>
#include <QMenu>
#include <QScreen>

#include "platform/convert.h"
#include "statement/statement_line.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/safe_file.h"
#include "ui/category_menu.h"
#include "ui/load_progress.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"
#include "ui/view_main_commands.h"
#include "ui/view_main_layout.h"
#include "ui/qt_text.h"

namespace lumvex::ui {

Tform_main::Tform_main(user_dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName("form_main");
    setWindowTitle(to_qt(texts::main_window_caption()));
    build_layout();
    build_menus();
    budget_port_ = std::make_unique<qt_chart_port>(budget_chart_);
    projector_port_ = std::make_unique<qt_chart_port>(projector_chart_);
    advice_port_ = std::make_unique<qt_text_port>(memo_);
    session_ = std::make_unique<statement_session>(*budget_port_, *projector_port_, *advice_port_);
    // A save does not wait for the learned index: it is built off the window's thread after it.
    session_->keep_learned_index_later();
    // The view must not ask the models about a statement that is about to go.
    session_->set_on_replacing([this] {
        kept_model_->detach();
        search_model_->detach();
    });
    // The kept tree's model follows every edit of the statement's tree as it is made.
    session_->workspace().set_tree_listener(kept_model_->as_listener());
    for (QItemSelectionModel* selection : {kept_selection_, search_selection_})
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { update_status(); });
    // A save that waits long for a file's lock asks, over the window that saves, whether to wait on.
    set_lock_wait_handler([this](const lock_holder& held) {
        QWidget* front = QApplication::activeModalWidget();
        return dialogs_.confirm(front ? front : this, to_qt(lock_wait_question(held.file, held.pid, held.program)),
                                to_qt(texts::confirm_title()));
    });
    watch_settings();
    update_edit_menu();
    resize(main_layout::window_width, main_layout::window_height);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void Tform_main::watch_settings() {
    try {
        session_->settings().load();
        settings_loaded_ = true;
    } catch (const std::exception&) {
        // Read again when the window is first shown, which names what went wrong.
    }
    session_->settings().listen([this](settings_section section) { settings_changed(section); });
    settings_watcher_ = new QFileSystemWatcher(this);
    settings_reread_ = new QTimer(this);
    settings_reread_->setSingleShot(true);
    settings_reread_->setInterval(100);
    // A save replaces the file by renaming another over it, so its folder is watched too, and the
    // file is watched again once it is back.
    const auto watch = [this] {
        for (const std::string& path : {settings_path(), calibration_path()}) {
            const QString file = to_qt(path);
            const QString folder = QFileInfo(file).absolutePath();
            if (QFileInfo::exists(folder) && !settings_watcher_->directories().contains(folder))
                settings_watcher_->addPath(folder);
            if (QFileInfo::exists(file) && !settings_watcher_->files().contains(file)) settings_watcher_->addPath(file);
        }
    };
    watch();
    connect(settings_watcher_, &QFileSystemWatcher::fileChanged, settings_reread_, qOverload<>(&QTimer::start));
    connect(settings_watcher_, &QFileSystemWatcher::directoryChanged, settings_reread_, qOverload<>(&QTimer::start));
    connect(settings_reread_, &QTimer::timeout, this, [this, watch] {
        watch();
        try {
            session_->settings().reload();
        } catch (const std::exception&) {
            // A file caught half-way by another program is read at its next change.
        }
    });
}

Tform_main::held_settings_changes::held_settings_changes(Tform_main& window) : window_(window) {
    window_.held_sections_.emplace();
}

Tform_main::held_settings_changes::~held_settings_changes() {
    try {
        show();
    } catch (const std::exception&) {
        // The next change shows them.
    }
}

void Tform_main::held_settings_changes::show() {
    if (shown_) return;
    shown_ = true;
    const std::vector<settings_section> sections = std::move(*window_.held_sections_);
    window_.held_sections_.reset();
    for (const settings_section section : sections) window_.settings_changed(section);
}

void Tform_main::settings_changed(settings_section section) {
    if (held_sections_) {
        if (std::find(held_sections_->begin(), held_sections_->end(), section) == held_sections_->end())
            held_sections_->push_back(section);
        return;
    }
    // Whoever changed them (an editor of this window or another program), the views that show
    // them follow here.
    switch (section) {
    case settings_section::categories:
        // The menus, and the budget's bars for each category.
        build_category_menus();
        if (session_->loaded()) {
            session_->refresh();
            flush_outputs();
        }
        break;
    case settings_section::currency:
        // The tree's amounts and the advice show it.
        if (session_->loaded()) update_views();
        break;
    case settings_section::vehicles:
        if (session_->loaded()) {
            session_->refresh();
            flush_outputs();
        }
        tell_vehicle_problems();
        break;
    case settings_section::calibration:
    case settings_section::rules: break;
    }
}

Tform_main::~Tform_main() {
    set_lock_wait_handler({});
    session_->close();
}

void Tform_main::rebuild_statement_tree() {
    kept_model_->detach();
    search_model_->detach();
    statement_workspace& workspace = session_->workspace();
    workspace.rebuild_tree();
    kept_model_->rebuild(&workspace.tree(), session_->statement(), settings().currency());
    search_pending_ = false;
    const std::string needle = search_text();
    if (session_->statement() && !needle.empty()) {
        shown_needle_ = needle;
        refilter_search();
        return;
    }
    if (searching()) leave_search();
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

void Tform_main::update_views(load_progress* progress) {
    if (progress) progress->step(1, 3, to_qt(texts::grouping_lines()));
    rebuild_statement_tree();
    if (progress) progress->step(2, 3, to_qt(texts::working_out_advice()));
    session_->refresh();
    flush_outputs();
    update_edit_menu();
}

void Tform_main::show_change(const statement_change& change) {
    statement_workspace& workspace = session_->workspace();
    const std::int64_t selected_row = tree_->row_of(tree_->currentIndex());
    // The labels show the currency held now: when it changed since the tree was built, every
    // label changes, and a rebuild is the quicker way there.
    bool followed =
        session_->loaded() && kept_model_->shows(workspace.tree()) && settings().currency() == kept_model_->currency();
    if (followed && searching()) {
        // The kept tree follows the edit; the results are matched again over its search text,
        // and what was selected among them stays where the lines kept their places.
        const std::vector<int> chosen = selected_line_indices();
        const int lines_before = workspace.tree().line_count();
        search_model_->begin_reset();
        followed = workspace.follow(change);
        if (followed) {
            search_matches_ = workspace.tree().search().matches(shown_needle_);
            search_view_.assign(workspace.tree(), search_matches_);
        } else {
            search_view_.clear();
        }
        search_model_->end_reset();
        if (followed) {
            if (session_->statement()->line_count() == lines_before) select_lines(chosen);
            count_search_results();
        }
    } else if (followed) {
        followed = workspace.follow(change);
    }
    if (!followed) {
        update_views();
    } else {
        workspace.render();
        flush_outputs();
        update_edit_menu();
    }
    if (!change.selected) {
        // The row that took a removed line's place takes its selection too.
        if (selected_row >= 0 && !tree_->selectionModel()->hasSelection()) {
            const QModelIndex at = tree_->index_at_row(std::min<std::int64_t>(selected_row, tree_->visible_rows() - 1));
            if (at.isValid()) tree_->setCurrentIndex(at);
        }
        return;
    }
    const QModelIndex leaf = model_->leaf_of_line(*change.selected);
    if (!leaf.isValid()) return;
    tree_->setCurrentIndex(leaf);
    tree_->scrollTo(leaf);
}

void Tform_main::update_edit_menu() {
    const QString undo = to_qt(session_->undo_text());
    const QString redo = to_qt(session_->redo_text());
    undo_item_->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
    redo_item_->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
    undo_item_->setEnabled(session_->can_undo());
    redo_item_->setEnabled(session_->can_redo());
    update_status();
}

void Tform_main::update_status() {
    const bank_statement* statement = session_->statement();
    if (!statement) {
        status_file_->setText(tr("No statement loaded"));
        status_file_->setToolTip(QString());
        status_lines_->clear();
        status_selection_->clear();
        status_unsaved_->clear();
        return;
    }
    const QString path = to_qt(statement->file_name());
    status_file_->setText(QFileInfo(path).fileName());
    status_file_->setToolTip(path);
    const int count = statement->line_count();
    status_lines_->setText(count == 1 ? tr("1 line") : tr("%1 lines").arg(count));
    // Every line under a selected node, once, however it was selected.
    std::vector<int> chosen;
    std::vector<QModelIndex> open = {};
    for (const QModelIndex& index : tree_->selectionModel()->selectedIndexes()) open.push_back(index);
    while (!open.empty()) {
        const QModelIndex index = open.back();
        open.pop_back();
        if (const std::optional<int> line = model_->line_index(index)) {
            if (*line < count) chosen.push_back(*line);
            continue;
        }
        for (int r = 0; r < model_->rowCount(index); ++r) open.push_back(model_->index(r, 0, index));
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (chosen.empty()) {
        status_selection_->clear();
    } else {
        const double total = session_->total_of(chosen);
        const QString lines = chosen.size() == 1 ? tr("1 line") : tr("%1 lines").arg(chosen.size());
        // In the currency the tree shows, without reading the settings file at every click.
        status_selection_->setText(
            tr("Selected: %1 %2 in %3").arg(to_qt(model_->currency()), to_qt(format_fixed2(total)), lines));
    }
    status_unsaved_->setText(session_->has_unsaved_changes() ? tr("Unsaved changes") : QString());
}

QString Tform_main::status_text() const {
    QStringList parts;
    for (const QLabel* field : {status_file_, status_lines_, status_selection_, status_unsaved_})
        if (!field->text().isEmpty()) parts << field->text();
    return parts.join(QStringLiteral(" | "));
}

void Tform_main::build_category_menus() {
    categories_menu_->clear();
    projection_inclusions_->clear();
    const std::vector<std::string>& names = settings().categories();
    fill_category_menu(*categories_menu_, names);
    fill_category_menu(*projection_inclusions_, names);
    const QList<QAction*> categories = categories_menu_->actions();
    const QList<QAction*> exclusions = projection_inclusions_->actions();
    // "undefined" ends the Categories pop-up, so that a line can be set back to it.
    bool listed_undefined = false;
    for (const std::string& name : names)
        listed_undefined |= to_qt(name).compare(QLatin1String(undefined_category), Qt::CaseInsensitive) == 0;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        QAction* category_item = categories[i];
        connect(category_item, &QAction::triggered, this, [this, category_item] { category_itemClick(category_item); });
        QAction* exclude_item = exclusions.value(i);
        if (!exclude_item) continue;
        exclude_item->setCheckable(true);
        exclude_item->setChecked(session_ && session_->is_excluded(from_qt(menu_item_hint(*exclude_item))));
        connect(exclude_item, &QAction::triggered, this, [this, exclude_item](bool checked) {
            // Qt has already toggled the mark; the handler decides whether it toggles at all.
            exclude_item->setChecked(!checked);
            exclude_itemClick(exclude_item);
        });
    }
    if (!listed_undefined) {
        if (!categories.isEmpty()) categories_menu_->addSeparator();
        QAction* undefined_item = categories_menu_->addAction(QString::fromLatin1(undefined_category));
        undefined_item->setObjectName("undefined_item");
        undefined_item->setData(QString::fromLatin1(undefined_category));
        undefined_item->setStatusTip(QString::fromLatin1(undefined_category));
        connect(undefined_item, &QAction::triggered, this,
                [this, undefined_item] { category_itemClick(undefined_item); });
    }
}

void Tform_main::FormShow() {
    run_command(dialogs_, this, [&] {
        if (!settings_loaded_) {
            session_->settings().load();
            settings_loaded_ = true;
        }
        build_category_menus();
    });
    // Told over the window, drawn first, once it is on the screen.
    QTimer::singleShot(0, this, [this] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        tell_vehicle_problems();
    });
}

void Tform_main::tell_vehicle_problems() {
    std::vector<std::string> problems = session_->settings().vehicles().problems();
    if (problems == told_vehicle_problems_) return;
    told_vehicle_problems_ = std::move(problems);
    if (told_vehicle_problems_.empty()) return;
    QStringList lines;
    for (const std::string& problem : told_vehicle_problems_) lines << to_qt(problem);
    dialogs_.warning(this, lines.join('\n'));
}

void Tform_main::FormClose() {
    session_->close();
    update_edit_menu();
    closed_ = true;
}

void Tform_main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

bool Tform_main::may_close() { return may_discard(to_qt(texts::save_before_closing_question())); }

bool Tform_main::may_discard(const QString& question) {
    if (!session_->has_unsaved_changes()) return true;
    switch (dialogs_.ask_yes_no_cancel(this, question, main_commands::confirm_title())) {
    case answer::yes: {
        // A save that fails keeps the window open, so that nothing is lost.
        std::vector<std::string> warnings;
        const bool saved = run_command(dialogs_, this, [&] {
            warnings = session_->save_categorised().warnings;
            update_status();
        });
        show_warnings(warnings);
        return saved;
    }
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
    remember_layout();
    if (!closed_) FormClose();
    event->accept();
}

bank_statement& Tform_main::replace_statement(std::unique_ptr<bank_statement> statement) {
    bank_statement& replaced = session_->replace(std::move(statement));
    update_edit_menu();
    return replaced;
}

void Tform_main::show_warnings(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) dialogs_.warning(this, to_qt(warning));
}

std::optional<int> Tform_main::selected_line_index() const {
    const QModelIndexList selected = tree_->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || !session_->statement()) return std::nullopt;
    // Of several selected nodes, the current one when it is among them.
    const QModelIndex current = tree_->currentIndex();
    const QModelIndex& chosen = selected.contains(current) ? current : selected.front();
    const std::optional<int> line = model_->line_index(chosen);
    if (!line || *line >= session_->statement()->line_count()) return std::nullopt;
    return line;
}

statement_line* Tform_main::selected_line() const {
    const std::optional<int> line = selected_line_index();
    if (!line) return nullptr;
    return &session_->statement()->line_at(*line);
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
    for (const std::string& line : statement_session::tree_text(model_->shown(), model_->statement()))
        out << to_qt(line);
    return out;
}

}  // namespace lumvex::ui
