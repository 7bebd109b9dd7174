#pragma once
// The statement tree as a model over the core's grouping (build_statement_tree): one root per
// date text, under it one node per category name, under that one leaf per line. Leaves are kept
// as line indexes and their texts are formed when the view asks for them, so a rebuild costs
// little more than one walk over the lines however large the statement is.

#include <QAbstractItemModel>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "analysis/statement_session.h"

namespace lumvex {
class bank_statement;
class statement_line;
}  // namespace lumvex

namespace lumvex::ui {

class statement_tree_model : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit statement_tree_model(QObject* parent = nullptr);

    // Shows the tree of the statement's lines (none: an empty tree). The model refers to the
    // statement until the next rebuild or detach; the owner calls one of them before the statement
    // changes its list of lines or goes.
    void rebuild(const bank_statement* statement, shown_tree tree);
    // Empties the tree and forgets the statement.
    void detach() { rebuild(nullptr, {}); }

    // The line index of a leaf; none for a date or category node.
    [[nodiscard]] std::optional<int> line_index(const QModelIndex& index) const;
    // The node at a root, and optionally its category child and that child's leaf; invalid when
    // any of them does not exist.
    [[nodiscard]] QModelIndex node(int root, int category = -1, int leaf = -1) const;
    // The leaf of a line; invalid when the line is not in the tree.
    [[nodiscard]] QModelIndex leaf_of_line(int line) const;
    [[nodiscard]] QString text(const QModelIndex& index) const;
    [[nodiscard]] int root_count() const { return static_cast<int>(roots_.size()); }
    // The grouping it shows.
    [[nodiscard]] const shown_tree& tree() const { return tree_; }
    [[nodiscard]] const bank_statement* statement() const { return statement_; }

    // QAbstractItemModel
    [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] bool hasChildren(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    enum kind : quintptr { root_kind = 1, category_kind = 2, leaf_kind = 3 };
    struct root_node {
        QString text;
        int first_category;  // its first node in categories_; they follow one another
        int count;
    };
    struct category_node {
        QString text;
        const std::vector<int>* lines;  // line indexes, in the core's tree
        int root;
        int row;    // place under its root
        int first;  // its first leaf in leaf_category_
    };

    static quintptr id(kind k, int value) { return (static_cast<quintptr>(value) << 2) | k; }
    static kind kind_of(const QModelIndex& index) { return static_cast<kind>(index.internalId() & 3u); }
    static int value_of(const QModelIndex& index) { return static_cast<int>(index.internalId() >> 2); }
    [[nodiscard]] QString leaf_label(const statement_line& line) const;

    const bank_statement* statement_ = nullptr;
    shown_tree tree_;
    std::vector<root_node> roots_;
    std::vector<category_node> categories_;
    std::vector<int> leaf_category_;  // category node of each leaf, leaves grouped by node
};

}  // namespace lumvex::ui
