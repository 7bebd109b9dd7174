#include "ui/statement_tree_model.h"

#include <QTextDocument>
#include <algorithm>
#include <string_view>

#include "statement/bank_statement.h"
#include "ui/qt_text.h"

namespace lumvex::ui {
namespace {}  // namespace

statement_tree_model::statement_tree_model(QObject* parent) : QAbstractItemModel(parent) {}

void statement_tree_model::rebuild(const statement_tree* tree, const bank_statement* statement,
                                   const std::string& currency) {
    beginResetModel();
    tree_ = statement ? tree : nullptr;
    statement_ = tree_ ? statement : nullptr;
    currency_ = currency;
    endResetModel();
}

int statement_tree_model::root_count() const { return tree_ ? tree_->date_count() : 0; }

shown_tree statement_tree_model::shown() const {
    shown_tree out;
    if (tree_) out.roots = tree_->snapshot();
    out.currency = currency_;
    return out;
}

std::optional<int> statement_tree_model::line_index(const QModelIndex& index) const {
    if (!tree_ || !index.isValid() || index.model() != this || kind_of(index) != leaf_kind) return std::nullopt;
    const auto& lines = tree_->category(value_of(index)).lines;
    if (static_cast<std::size_t>(index.row()) >= lines.size()) return std::nullopt;
    return lines[static_cast<std::size_t>(index.row())];
}

QModelIndex statement_tree_model::leaf_of_line(int line) const {
    if (!tree_ || line < 0 || line >= tree_->line_count()) return {};
    const int category = tree_->category_of_line(line);
    if (category < 0) return {};  // not among a search's results
    const auto& lines = tree_->category(category).lines;
    const auto at = std::lower_bound(lines.begin(), lines.end(), line);
    if (at == lines.end() || *at != line) return {};
    return createIndex(static_cast<int>(at - lines.begin()), 0, id(leaf_kind, category));
}

QModelIndex statement_tree_model::node(int root, int category, int leaf) const {
    QModelIndex at = index(root, 0);
    if (!at.isValid() || category < 0) return at;
    at = index(category, 0, at);
    if (!at.isValid() || leaf < 0) return at;
    return index(leaf, 0, at);
}

QString statement_tree_model::text(const QModelIndex& index) const { return data(index).toString(); }

QModelIndex statement_tree_model::index(int row, int column, const QModelIndex& parent) const {
    if (!tree_ || row < 0 || column != 0) return {};
    if (!parent.isValid()) {
        if (row >= tree_->date_count()) return {};
        return createIndex(row, 0, id(root_kind, tree_->date_at(row)));
    }
    if (parent.model() != this) return {};
    switch (kind_of(parent)) {
    case root_kind: {
        const auto& categories = tree_->date(value_of(parent)).categories;
        if (static_cast<std::size_t>(row) >= categories.size()) return {};
        return createIndex(row, 0, id(category_kind, categories[static_cast<std::size_t>(row)]));
    }
    case category_kind: {
        const int category = value_of(parent);
        if (static_cast<std::size_t>(row) >= tree_->category(category).lines.size()) return {};
        return createIndex(row, 0, id(leaf_kind, category));
    }
    default: return {};
    }
}

QModelIndex statement_tree_model::parent(const QModelIndex& child) const {
    if (!tree_ || !child.isValid() || child.model() != this) return {};
    switch (kind_of(child)) {
    case category_kind: {
        const int date = tree_->category(value_of(child)).date;
        return createIndex(tree_->date(date).row, 0, id(root_kind, date));
    }
    case leaf_kind: {
        const int category = value_of(child);
        return createIndex(tree_->category(category).row, 0, id(category_kind, category));
    }
    default: return {};
    }
}

int statement_tree_model::rowCount(const QModelIndex& parent) const {
    if (!tree_) return 0;
    if (!parent.isValid()) return tree_->date_count();
    if (parent.column() != 0 || parent.model() != this) return 0;
    switch (kind_of(parent)) {
    case root_kind: return static_cast<int>(tree_->date(value_of(parent)).categories.size());
    case category_kind: return static_cast<int>(tree_->category(value_of(parent)).lines.size());
    default: return 0;
    }
}

int statement_tree_model::columnCount(const QModelIndex&) const { return 1; }

bool statement_tree_model::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant statement_tree_model::data(const QModelIndex& index, int role) const {
    if (role == Qt::ToolTipRole) return tool_tip(index);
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

void statement_tree_model::about_to_insert(tree_place parent, int row) {
    if (tree_) beginInsertRows(index_of(parent), row, row);
}

void statement_tree_model::inserted() {
    if (tree_) endInsertRows();
}

void statement_tree_model::about_to_remove(tree_place parent, int row) {
    if (tree_) beginRemoveRows(index_of(parent), row, row);
}

void statement_tree_model::removed() {
    if (tree_) endRemoveRows();
}

void statement_tree_model::about_to_move(tree_place parent, int from, int to) {
    if (!tree_) return;
    const QModelIndex at = index_of(parent);
    // Qt names the row before which the moved one lands, counted before the move.
    beginMoveRows(at, from, from, at, to > from ? to + 1 : to);
}

void statement_tree_model::moved() {
    if (tree_) endMoveRows();
}

void statement_tree_model::changed(tree_place parent, int row) {
    if (!tree_) return;
    const QModelIndex at = index(row, 0, index_of(parent));
    emit dataChanged(at, at, {Qt::DisplayRole});
}

}  // namespace lumvex::ui
