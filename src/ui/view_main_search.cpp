// The search box above the statement tree, and the selection of several lines: "/" or Ctrl+K
// puts the cursor in the box, Escape clears it; the tree then shows only the matching lines, in
// its own order, and the status line counts them and adds them up.

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QAbstractItemView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/convert.h"
#include "analysis/line_search.h"
#include "statement/bank_statement.h"
#include "statement/statement_line.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;
// Puts the box above the tree in a new widget that takes over the tree as its child. The returned
// widget has no parent yet, so the caller has to place it.
QWidget* Tform_main::build_search(QAbstractItemView* tree) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    search_box_ = new QLineEdit(body);
    search_box_->setObjectName("search_box");
    search_box_->setPlaceholderText(tr("Find lines by description, comment or category (/ or Ctrl+K)"));
    search_box_->setClearButtonEnabled(true);
    column->addWidget(search_box_);
    tree->setParent(body);
    column->addWidget(tree, 1);
    connect(search_box_, &QLineEdit::textChanged, this, [this] {
        // Several changes before the event loop runs again share one queued search. The flag goes
        // down in apply_search, so a direct call in the meantime leaves the queued one with
        // nothing to do.
        if (search_pending_) return;
        search_pending_ = true;
        QTimer::singleShot(0, this, [this] {
            if (search_pending_) apply_search();
        });
    });

    // "/" and Ctrl+K reach the box from anywhere in the window; typed into a text box, "/" stays
    // a character, since a text box takes its printable keys before any shortcut.
    for (const char* keys : {"/", "Ctrl+K"}) {
        auto* focus = new QShortcut(QKeySequence(keys), this);
        connect(focus, &QShortcut::activated, this, [this] {
            search_box_->setFocus(Qt::ShortcutFocusReason);
            // With the old text selected, the next typed character replaces it.
            search_box_->selectAll();
        });
    }
    auto* clear = new QAction(search_box_);
    clear->setShortcut(QKeySequence(Qt::Key_Escape));
    // Escape acts only while the box itself has the focus, so it keeps its usual meaning elsewhere
    // in the window.
    clear->setShortcutContext(Qt::WidgetShortcut);
    search_box_->addAction(clear);
    connect(clear, &QAction::triggered, this, [this] {
        search_box_->clear();
        // Clearing the box only queues a search; the direct call brings the full tree back before
        // the focus moves to it.
        apply_search();
        tree_->setFocus(Qt::OtherFocusReason);
    });
    tree->installEventFilter(this);

    search_status_ = new QLabel;
    search_status_->setObjectName("search_status");
    statusBar()->addPermanentWidget(search_status_);
    return body;
}

QString Tform_main::search_status() const { return search_status_->text(); }

// Gives an empty text until build_search has made the box. Spaces around the text are dropped, so
// they never count as part of a search.
std::string Tform_main::search_text() const {
    return search_box_ ? search_lower(from_qt(search_box_->text().trimmed())) : std::string();
}

void Tform_main::apply_search() {
    search_pending_ = false;
    const std::string needle = search_text();
    const bank_statement* statement = session_->statement();
    // Results are lines of the workspace's current tree, so a search also ends when there is no
    // statement or the kept model shows another tree.
    if (needle.empty() || !statement || !kept_model_->shows(session_->workspace().tree())) {
        if (searching()) leave_search();
        search_status_->clear();
        return;
    }
    // A change that leaves the same needle, such as "rent" becoming "rent " with a space, keeps
    // the results and the user's place in them.
    if (searching() && needle == shown_needle_) return;
    match_search(needle);
    show_search_results();
}

// Going from "ren" to "rent" looks through the earlier matches only; going back to "ren", or on to
// "bus", asks the whole index. This holds only while search_matches_ belongs to shown_needle_, so
// the two change together.
void Tform_main::match_search(const std::string& needle) {
    const line_search_index& index = session_->workspace().tree().search();
    // A text that holds the last one can only narrow its results.
    if (searching() && !shown_needle_.empty() && needle.find(shown_needle_) != std::string::npos)
        search_matches_ = index.matches(needle, search_matches_);
    else
        search_matches_ = index.matches(needle);
    shown_needle_ = needle;
}

// Needs a loaded statement and matches already set. The search model is filled before the tree
// switches to it.
void Tform_main::show_search_results() {
    const bank_statement& statement = *session_->statement();
    search_view_.assign(session_->workspace().tree(), search_matches_);
    search_model_->show_filtered(&session_->workspace().tree(), &search_view_, &statement, kept_model_->currency());
    if (!searching()) {
        // Saved only on entering a search: on later keystrokes the tree shows results, and their
        // state would overwrite that of the full tree.
        kept_state_ = tree_->state();
        tree_->show_model(search_model_, search_selection_, {});
        model_ = search_model_;
    }
    const QModelIndex first = model_->node(0);
    if (first.isValid()) {
        tree_->setCurrentIndex(first);
        tree_->scrollTo(first);
    }
    count_search_results();
}

// The matches are used as indices into the statement's lines without a check, so they must be
// fresh after lines are removed. Two matches of 10.00 and 2.50 read as "2 lines found", with a
// total of 12.50.
void Tform_main::count_search_results() {
    const bank_statement& statement = *session_->statement();
    double total = 0;  // in the statement's order, so that the sum is the same every time
    for (const int line : search_matches_) total += statement.lines()[static_cast<std::size_t>(line)].amount();
    const auto count = static_cast<qsizetype>(search_matches_.size());
    const QString lines = count == 1 ? tr("1 line") : tr("%1 lines").arg(count);
    search_status_->setText(
        tr("%1 found, total %2 %3").arg(lines, to_qt(model_->currency()), to_qt(format_fixed2(total))));
    update_status();
}

// Repeats the shown search over the whole index instead of narrowing, since the old matches may no
// longer fit the tree.
void Tform_main::refilter_search() {
    search_matches_ = session_->workspace().tree().search().matches(shown_needle_);
    show_search_results();
}

void Tform_main::leave_search() {
    // Read before the switch, while the selection still belongs to the results' model.
    const std::vector<int> chosen = selected_line_indices();
    const std::optional<int> current = selected_line_index();
    tree_->show_model(kept_model_, kept_selection_, kept_state_);
    model_ = kept_model_;
    kept_state_ = {};
    // The search model holds a pointer to search_view_, so it lets go before the view is emptied.
    search_model_->detach();
    search_view_.clear();
    shown_needle_.clear();
    search_matches_.clear();
    search_status_->clear();
    // The lines chosen among the results stay chosen, and the current one in view.
    if (!current) return;
    select_lines(chosen);
    const QModelIndex leaf = model_->leaf_of_line(*current);
    if (!leaf.isValid()) return;
    // NoUpdate moves the current line without touching the selection just restored.
    tree_->selectionModel()->setCurrentIndex(leaf, QItemSelectionModel::NoUpdate);
    tree_->scrollTo(leaf, QAbstractItemView::PositionAtCenter);
}

void Tform_main::select_all_shown() {
    // Text typed but not yet searched is applied first, so that the selection covers the lines the
    // box asks for.
    if (search_pending_) apply_search();
    QItemSelection selection;
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QModelIndex root = model_->index(r, 0);
        for (int c = 0; c < model_->rowCount(root); ++c) {
            const QModelIndex category = model_->index(c, 0, root);
            const int leaves = model_->rowCount(category);
            // One range covers a category: 4 leaves give rows 0 to 3. An empty category is
            // skipped, as its last row would be -1.
            if (leaves > 0) selection.select(model_->index(0, 0, category), model_->index(leaves - 1, 0, category));
        }
    }
    tree_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

bool Tform_main::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+A in the tree takes every line it shows, not only the dates.
    if (watched == static_cast<QObject*>(tree_) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        select_all_shown();
        // Returning true ends the key press here, so the tree's own Ctrl+A doesn't replace this
        // selection.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Lines the current model doesn't show are passed over. If none is shown, the selection stays as
// it was.
void Tform_main::select_lines(const std::vector<int>& lines) {
    QItemSelection selection;
    for (const int line : lines) {
        const QModelIndex leaf = model_->leaf_of_line(line);
        if (leaf.isValid()) selection.select(leaf, leaf);
    }
    if (selection.isEmpty()) return;
    tree_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Works on the full tree and on results alike, giving indices into the statement in rising order.
// Selected rows that stand for no line are left out.
std::vector<int> Tform_main::selected_line_indices() const {
    std::vector<int> lines;
    if (!session_->statement()) return lines;
    for (const QModelIndex& index : tree_->selectionModel()->selectedIndexes()) {
        const std::optional<int> line = model_->line_index(index);
        if (line && *line < session_->statement()->line_count()) lines.push_back(*line);
    }
    std::sort(lines.begin(), lines.end());
    // Removes only neighbouring duplicates, hence the sort before it: 7, 3, 7 becomes 3, 7.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace lumvex::ui
