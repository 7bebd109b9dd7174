// The search box above the statement tree, and the selection of several lines: "/" or Ctrl+K
// puts the cursor in the box, Escape clears it; the tree then shows only the matching lines, in
// its own order, and the status line counts them and adds them up.

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QAbstractItemView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/convert.h"
#include "settings/Currency_manager.h"
#include "statement/bank_statement.h"
#include "statement/statement_line.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;
namespace {

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text holds needle (already in lower case), without regard to ASCII letter case.
bool holds(std::string_view text, std::string_view needle) {
    if (needle.empty()) return true;
    if (needle.size() > text.size()) return false;
    for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && ascii_lower(text[i + k]) == needle[k]) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

}  // namespace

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
    connect(search_box_, &QLineEdit::textChanged, this, [this] { apply_search(); });

    // "/" and Ctrl+K reach the box from anywhere in the window; typed into a text box, "/" stays
    // a character, since a text box takes its printable keys before any shortcut.
    for (const char* keys : {"/", "Ctrl+K"}) {
        auto* focus = new QShortcut(QKeySequence(keys), this);
        connect(focus, &QShortcut::activated, this, [this] {
            search_box_->setFocus(Qt::ShortcutFocusReason);
            search_box_->selectAll();
        });
    }
    auto* clear = new QAction(search_box_);
    clear->setShortcut(QKeySequence(Qt::Key_Escape));
    clear->setShortcutContext(Qt::WidgetShortcut);
    search_box_->addAction(clear);
    connect(clear, &QAction::triggered, this, [this] {
        search_box_->clear();
        tree_->setFocus(Qt::OtherFocusReason);
    });
    tree->installEventFilter(this);

    search_status_ = new QLabel;
    search_status_->setObjectName("search_status");
    statusBar()->addPermanentWidget(search_status_);
    return body;
}

QString Tform_main::search_status() const { return search_status_->text(); }

std::string Tform_main::search_text() const {
    std::string text = search_box_ ? from_qt(search_box_->text().trimmed()) : std::string();
    for (char& c : text) c = ascii_lower(c);
    return text;
}

bool Tform_main::show_search_results(const bank_statement& statement) {
    const std::string needle = search_text();
    if (needle.empty()) {
        search_status_->clear();
        return false;
    }
    int count = 0;
    double total = 0;
    search_tree_.rebuild_matching(statement, [&](int index) {
        const statement_line& line = statement.lines()[static_cast<std::size_t>(index)];
        const bool found = holds(line.description(), needle) || holds(line.comment_view(), needle) ||
                           holds(line.line_category().name(), needle);
        if (found) {
            ++count;
            total += line.amount();
        }
        return found;
    });
    model_->rebuild(&search_tree_, &statement, load_default_currency());
    const QString lines = count == 1 ? tr("1 line") : tr("%1 lines").arg(count);
    search_status_->setText(
        tr("%1 found, total %2 %3").arg(lines, to_qt(model_->currency()), to_qt(format_fixed2(total))));
    return true;
}

void Tform_main::apply_search() { rebuild_statement_tree(); }

void Tform_main::select_all_shown() {
    QItemSelection selection;
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QModelIndex root = model_->index(r, 0);
        for (int c = 0; c < model_->rowCount(root); ++c) {
            const QModelIndex category = model_->index(c, 0, root);
            const int leaves = model_->rowCount(category);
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
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tform_main::select_lines(const std::vector<int>& lines) {
    QItemSelection selection;
    for (const int line : lines) {
        const QModelIndex leaf = model_->leaf_of_line(line);
        if (leaf.isValid()) selection.select(leaf, leaf);
    }
    if (selection.isEmpty()) return;
    tree_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> Tform_main::selected_line_indices() const {
    std::vector<int> lines;
    if (!session_->statement()) return lines;
    for (const QModelIndex& index : tree_->selectionModel()->selectedIndexes()) {
        const std::optional<int> line = model_->line_index(index);
        if (line && *line < session_->statement()->line_count()) lines.push_back(*line);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace lumvex::ui
