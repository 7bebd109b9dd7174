/*
 * Presents a statement's tree to Qt views as dates, their categories and their lines, either whole
 * or narrowed by a filter. Small accessors choose between filter_ and tree_, and index(),
 * parent(), rowCount() and data() build on them. An index carries a kind and a number: the date's,
 * the category's, or for a leaf its category's, with the row telling which line it is. The model
 * keeps plain pointers, so tree, filter and statement must live until the next reset. Changes of
 * the core tree arrive in pairs, one call before the change and one after.
 */
#include "ui/statement_tree_model.h"

#include <QFont>

#include <QColor>

#include <QTextDocument>
#include <algorithm>
#include <string_view>

#include "statement/bank_statement.h"
#include "ui/qt_text.h"

namespace lumvex::ui {
statement_tree_model::statement_tree_model(QObject* parent) : QAbstractItemModel(parent) {}

void statement_tree_model::rebuild(const statement_tree* tree, const bank_statement* statement,
                                   const std::string& currency) {
    show_filtered(tree, nullptr, statement, currency);
}

// Swaps all sources within one reset, so that no view asks for rows from a mixture of old and new.
// Without a statement, or without a tree, all three pointers become null and the model is empty.
void statement_tree_model::show_filtered(const statement_tree* tree, const filtered_tree* filter,
                                         const bank_statement* statement, const std::string& currency) {
    beginResetModel();
    tree_ = statement ? tree : nullptr;
    filter_ = tree_ ? filter : nullptr;
    statement_ = tree_ ? statement : nullptr;
    currency_ = currency;
    endResetModel();
}

// This and the accessors below use tree_ unchecked when there is no filter, so callers must first
// make sure that a tree is set.
int statement_tree_model::dates() const { return filter_ ? filter_->date_count() : tree_->date_count(); }

int statement_tree_model::date_at(int row) const { return filter_ ? filter_->date_at(row) : tree_->date_at(row); }

int statement_tree_model::date_row(int id) const { return filter_ ? filter_->date_row(id) : tree_->date_row(id); }

int statement_tree_model::category_row(int id) const {
    return filter_ ? filter_->category_row(id) : tree_->category_row(id);
}

std::span<const int> statement_tree_model::categories(int date_id) const {
    return filter_ ? filter_->categories(date_id) : tree_->categories_of(date_id);
}

std::span<const int> statement_tree_model::lines(int category_id) const {
    return filter_ ? filter_->lines(category_id) : tree_->lines_of(category_id);
}

int statement_tree_model::root_count() const { return tree_ ? dates() : 0; }

// Counts, for each date, the rows it takes up when fully expanded: itself, its categories and
// their lines. A date with 2 categories and 5 lines gives 1 + 2 + 5 = 8. The caller's vector is
// resized and overwritten.
void statement_tree_model::expanded_rows(std::vector<int>& rows) const {
    rows.resize(static_cast<std::size_t>(root_count()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (filter_) {
            const int date = filter_->date_at(static_cast<int>(r));
            rows[r] =
                1 + static_cast<int>(filter_->categories(date).size()) + filter_->lines_of_date(static_cast<int>(r));
        } else {
            const statement_tree::date_group& date = tree_->date(tree_->date_at(static_cast<int>(r)));
            rows[r] = 1 + static_cast<int>(date.categories.size()) + date.lines;
        }
    }
}

shown_tree statement_tree_model::shown() const {
    shown_tree out;
    if (tree_) out.roots = filter_ ? filter_->snapshot(*tree_) : tree_->snapshot();
    out.currency = currency_;
    return out;
}

// Turns a leaf into its line number in the statement by taking the row as a position in the
// category's shown lines. Dates, categories, foreign indexes and rows past the end give nothing.
std::optional<int> statement_tree_model::line_index(const QModelIndex& index) const {
    if (!tree_ || !index.isValid() || index.model() != this || kind_of(index) != leaf_kind) return std::nullopt;
    const std::span<const int> shown = lines(value_of(index));
    if (static_cast<std::size_t>(index.row()) >= shown.size()) return std::nullopt;
    return shown[static_cast<std::size_t>(index.row())];
}

QModelIndex statement_tree_model::leaf_of_line(int line) const {
    if (!tree_ || line < 0 || line >= tree_->line_count()) return {};
    const int category = tree_->category_of_line(line);
    if (category < 0) return {};
    const std::span<const int> shown = lines(category);
    const auto at = std::lower_bound(shown.begin(), shown.end(), line);
    if (at == shown.end() || *at != line) return {};  // not among a search's results
    return createIndex(static_cast<int>(at - shown.begin()), 0, id(leaf_kind, category));
}

// Walks down by row numbers and stops at the first negative one, so node(3, -1, -1) is the fourth
// date. A row out of range gives an invalid index.
QModelIndex statement_tree_model::node(int root, int category, int leaf) const {
    QModelIndex at = index(root, 0);
    if (!at.isValid() || category < 0) return at;
    at = index(category, 0, at);
    if (!at.isValid() || leaf < 0) return at;
    return index(leaf, 0, at);
}

QString statement_tree_model::text(const QModelIndex& index) const { return data(index).toString(); }

// The early check for a negative row matters for the comparisons further down, where a negative
// number cast to an unsigned type would turn into a huge one.
QModelIndex statement_tree_model::index(int row, int column, const QModelIndex& parent) const {
    if (!tree_ || row < 0 || column != 0) return {};
    if (!parent.isValid()) {
        if (row >= dates()) return {};
        return createIndex(row, 0, id(root_kind, date_at(row)));
    }
    if (parent.model() != this) return {};
    switch (kind_of(parent)) {
    case root_kind: {
        const std::span<const int> shown = categories(value_of(parent));
        if (static_cast<std::size_t>(row) >= shown.size()) return {};
        return createIndex(row, 0, id(category_kind, shown[static_cast<std::size_t>(row)]));
    }
    case category_kind: {
        const int category = value_of(parent);
        if (static_cast<std::size_t>(row) >= lines(category).size()) return {};
        // All leaves of a category share this id and differ only in their row, which is why
        // parent() can go straight from a leaf to its category.
        return createIndex(row, 0, id(leaf_kind, category));
    }
    default: return {};
    }
}

// Takes the parent's id from the child's and then looks up its row in what is shown, because under
// a filter a date or category can stand at another row than in the full tree.
QModelIndex statement_tree_model::parent(const QModelIndex& child) const {
    if (!tree_ || !child.isValid() || child.model() != this) return {};
    switch (kind_of(child)) {
    case category_kind: {
        const int date = tree_->category_date(value_of(child));
        return createIndex(date_row(date), 0, id(root_kind, date));
    }
    case leaf_kind: {
        const int category = value_of(child);
        return createIndex(category_row(category), 0, id(category_kind, category));
    }
    default: return {};
    }
}

int statement_tree_model::rowCount(const QModelIndex& parent) const {
    if (!tree_) return 0;
    if (!parent.isValid()) return dates();
    if (parent.column() != 0 || parent.model() != this) return 0;
    switch (kind_of(parent)) {
    case root_kind: return static_cast<int>(categories(value_of(parent)).size());
    case category_kind: return static_cast<int>(lines(value_of(parent)).size());
    default: return 0;
    }
}

int statement_tree_model::columnCount(const QModelIndex&) const { return 1; }

bool statement_tree_model::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

// An empty test takes all marks away.
void statement_tree_model::set_marked(std::function<bool(const statement_line&)> test) {
    // Has to be read before the move below replaces the old test.
    const bool none_before = !marked_;
    marked_ = std::move(test);
    if (none_before && !marked_) return;  // nothing was marked, nothing is
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole});
}

bool statement_tree_model::marked(const QModelIndex& index) const {
    if (!marked_ || !tree_ || !index.isValid() || index.model() != this || kind_of(index) != leaf_kind) return false;
    const std::optional<int> line = line_index(index);
    // The line number comes from the tree, so it is checked against the statement before it is
    // used as a position there.
    if (!statement_ || !line || *line >= statement_->line_count()) return false;
    return marked_(statement_->lines()[static_cast<std::size_t>(*line)]);
}

// The tip, colour and font roles come first and need no index check here, since tool_tip() and
// marked() do their own. Only lines can be marked; other rows keep the view's colour and font.
QVariant statement_tree_model::data(const QModelIndex& index, int role) const {
    if (role == Qt::ToolTipRole) {
        const QVariant tip = tool_tip(index);
        if (!marked(index)) return tip;
        // The note is HTML, which fits because tool_tip() already returns rich text.
        return tip.toString() + tr("<p><i>A saved month holds this line too: it counts once among the months.</i></p>");
    }
    if (role == Qt::ForegroundRole) return marked(index) ? QVariant(QColor(0x80, 0x80, 0x80)) : QVariant();
    if (role == Qt::FontRole) {
        if (!marked(index)) return {};
        QFont slanted;
        slanted.setItalic(true);
        return slanted;
    }
    if (role != Qt::DisplayRole || !tree_ || !index.isValid() || index.model() != this) return {};
    switch (kind_of(index)) {
    case root_kind: return to_qt(tree_->date(value_of(index)).text);
    case category_kind: return to_qt(tree_->category(value_of(index)).text);
    case leaf_kind: {
        const std::optional<int> line = line_index(index);
        if (!statement_ || !line || *line >= statement_->line_count()) return {};
        return leaf_label(statement_->lines()[static_cast<std::size_t>(*line)]);
    }
    }
    return {};
}

Qt::ItemFlags statement_tree_model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant statement_tree_model::tool_tip(const QModelIndex& index) const {
    if (!tree_ || !index.isValid() || index.model() != this || kind_of(index) != leaf_kind) return {};
    const std::optional<int> line = line_index(index);
    if (!statement_ || !line || *line >= statement_->line_count()) return {};
    // The whole description and comment, which a narrow tree cuts off; wrapped as rich text, so
    // that a long comment stays on the screen.
    const statement_line& shown = statement_->lines()[static_cast<std::size_t>(*line)];
    QString text = to_qt(shown.description());
    if (!shown.comment().empty()) text += QLatin1Char('\n') + to_qt(shown.comment());
    // The conversion also escapes characters such as < and &, so a description that holds them is
    // shown as written and not read as markup.
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

QString statement_tree_model::leaf_label(const statement_line& line) const {
    return to_qt(statement_session::leaf_text(line, currency_));
}

// ---------------------------------------------------------------- the core tree's changes

QModelIndex statement_tree_model::index_of(tree_place place) const {
    if (place.date < 0) return {};
    const QModelIndex date = index(place.date, 0);
    return place.category < 0 ? date : index(place.category, 0, date);
}

// Must be called before the core tree changes, with inserted() after it. While a filter is shown,
// both do nothing, as the rows then come from the filter. The filter may not be set or cleared
// between the two calls, or Qt would see a begin without its end.
void statement_tree_model::about_to_insert(tree_place parent, int row) {
    if (tree_ && !filter_) beginInsertRows(index_of(parent), row, row);
}

void statement_tree_model::inserted() {
    if (tree_ && !filter_) endInsertRows();
}

void statement_tree_model::about_to_remove(tree_place parent, int row) {
    if (tree_ && !filter_) beginRemoveRows(index_of(parent), row, row);
}

void statement_tree_model::removed() {
    if (tree_ && !filter_) endRemoveRows();
}

// to is the row after the move. Moving 1 to 3 passes 4 to Qt, as row 1 still counts then; moving 3
// to 1 passes 1. from and to must differ, since Qt refuses a move onto the same place.
void statement_tree_model::about_to_move(tree_place parent, int from, int to) {
    if (!tree_ || filter_) return;
    const QModelIndex at = index_of(parent);
    // Qt names the row before which the moved one lands, counted before the move.
    beginMoveRows(at, from, from, at, to > from ? to + 1 : to);
}

void statement_tree_model::moved() {
    if (tree_ && !filter_) endMoveRows();
}

// Called once the new text is in the tree, since views may ask for it as soon as the signal
// arrives.
void statement_tree_model::changed(tree_place parent, int row) {
    if (!tree_ || filter_) return;
    const QModelIndex at = index(row, 0, index_of(parent));
    emit dataChanged(at, at, {Qt::DisplayRole});
}

}  // namespace lumvex::ui
