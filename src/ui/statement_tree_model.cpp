#include "ui/statement_tree_model.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "statement/bank_statement.h"

namespace lumvex::ui {
namespace {

QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

statement_tree_model::statement_tree_model(QObject* parent) : QAbstractItemModel(parent) {}

void statement_tree_model::rebuild(const bank_statement* statement, shown_tree tree) {
    beginResetModel();
    statement_ = statement;
    tree_ = std::move(tree);
    roots_.clear();
    categories_.clear();
    leaf_category_.clear();
    if (statement) {
        const std::vector<tree_root>& roots = tree_.roots;
        roots_.reserve(roots.size());
        leaf_category_.resize(static_cast<std::size_t>(statement->line_count()));
        int leaf = 0;
        for (std::size_t r = 0; r < roots.size(); ++r) {
            const auto& categories = roots[r].categories;
            roots_.push_back({to_qstring(roots[r].text), static_cast<int>(categories_.size()),
                              static_cast<int>(categories.size())});
            for (std::size_t c = 0; c < categories.size(); ++c) {
                const int node = static_cast<int>(categories_.size());
                categories_.push_back({to_qstring(categories[c].text), &categories[c].lines, static_cast<int>(r),
                                       static_cast<int>(c), leaf});
                const auto count = static_cast<int>(categories[c].lines.size());
                std::fill_n(leaf_category_.begin() + leaf, count, node);
                leaf += count;
            }
        }
        leaf_category_.resize(static_cast<std::size_t>(leaf));
    }
    endResetModel();
}

std::optional<int> statement_tree_model::line_index(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this || kind_of(index) != leaf_kind) return std::nullopt;
    const int leaf = value_of(index);
    const category_node& c = categories_[static_cast<std::size_t>(leaf_category_[static_cast<std::size_t>(leaf)])];
    return (*c.lines)[static_cast<std::size_t>(leaf - c.first)];
}

QModelIndex statement_tree_model::node(int root, int category, int leaf) const {
    QModelIndex at = index(root, 0);
    if (!at.isValid() || category < 0) return at;
    at = index(category, 0, at);
    if (!at.isValid() || leaf < 0) return at;
    return index(leaf, 0, at);
}

QModelIndex statement_tree_model::leaf_of_line(int line) const {
    for (std::size_t c = 0; c < categories_.size(); ++c) {
        const std::vector<int>& lines = *categories_[c].lines;
        const auto found = std::find(lines.begin(), lines.end(), line);
        if (found != lines.end())
            return createIndex(static_cast<int>(found - lines.begin()), 0,
                               id(leaf_kind, categories_[c].first + static_cast<int>(found - lines.begin())));
    }
    return {};
}

QString statement_tree_model::text(const QModelIndex& index) const { return data(index).toString(); }

QModelIndex statement_tree_model::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0) return {};
    if (!parent.isValid()) {
        if (static_cast<std::size_t>(row) >= roots_.size()) return {};
        return createIndex(row, 0, id(root_kind, row));
    }
    if (parent.model() != this) return {};
    switch (kind_of(parent)) {
    case root_kind: {
        const root_node& r = roots_[static_cast<std::size_t>(value_of(parent))];
        if (row >= r.count) return {};
        return createIndex(row, 0, id(category_kind, r.first_category + row));
    }
    case category_kind: {
        const category_node& c = categories_[static_cast<std::size_t>(value_of(parent))];
        if (static_cast<std::size_t>(row) >= c.lines->size()) return {};
        return createIndex(row, 0, id(leaf_kind, c.first + row));
    }
    default: return {};
    }
}

QModelIndex statement_tree_model::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.model() != this) return {};
    switch (kind_of(child)) {
    case category_kind: {
        const int root = categories_[static_cast<std::size_t>(value_of(child))].root;
        return createIndex(root, 0, id(root_kind, root));
    }
    case leaf_kind: {
        const int c = leaf_category_[static_cast<std::size_t>(value_of(child))];
        return createIndex(categories_[static_cast<std::size_t>(c)].row, 0, id(category_kind, c));
    }
    default: return {};
    }
}

int statement_tree_model::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(roots_.size());
    if (parent.column() != 0 || parent.model() != this) return 0;
    switch (kind_of(parent)) {
    case root_kind: return roots_[static_cast<std::size_t>(value_of(parent))].count;
    case category_kind: return static_cast<int>(categories_[static_cast<std::size_t>(value_of(parent))].lines->size());
    default: return 0;
    }
}

int statement_tree_model::columnCount(const QModelIndex&) const { return 1; }

bool statement_tree_model::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant statement_tree_model::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.model() != this) return {};
    switch (kind_of(index)) {
    case root_kind: return roots_[static_cast<std::size_t>(value_of(index))].text;
    case category_kind: return categories_[static_cast<std::size_t>(value_of(index))].text;
    case leaf_kind: {
        const std::optional<int> line = line_index(index);
        if (!statement_ || !line || static_cast<std::size_t>(*line) >= statement_->lines().size()) return {};
        return leaf_label(statement_->lines()[static_cast<std::size_t>(*line)]);
    }
    }
    return {};
}

Qt::ItemFlags statement_tree_model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString statement_tree_model::leaf_label(const statement_line& line) const {
    return to_qstring(statement_session::leaf_text(line, tree_.currency));
}

}  // namespace lumvex::ui
