#pragma once
// The statement tree as a model over the core's tree (statement_tree): one root per date text,
// under it one node per category name, under that one leaf per line. Texts are formed when the
// view asks for them, and the model follows the core tree's changes with the item model's own
// signals, so an edit of one line changes the rows of its dates only: no reset, and what the view
// has expanded or selected elsewhere stays.

#include <QAbstractItemModel>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/statement_session.h"
#include "analysis/statement_tree.h"

namespace lumvex {
class bank_statement;
class statement_line;
}  // namespace lumvex

namespace lumvex::ui {

class statement_tree_model : public QAbstractItemModel, private tree_listener {
    Q_OBJECT
public:
    explicit statement_tree_model(QObject* parent = nullptr);

    // Shows the tree (none: an empty tree) of the statement's lines, with a reset. The model
    // refers to both until the next rebuild or detach, and hears the tree's changes once it is
    // the tree's listener (as_listener). currency is the text in front of every amount.
    void rebuild(const statement_tree* tree, const bank_statement* statement, const std::string& currency);
    // The same showing only the filter's lines of the tree, in the tree's rows and order. The
    // model does not hear the tree's changes then: after one, the filter is made anew and shown
    // again (within begin_reset and end_reset when the tree changed in between).
    void show_filtered(const statement_tree* tree, const filtered_tree* filter, const bank_statement* statement,
                       const std::string& currency);
    void begin_reset() { beginResetModel(); }
    void end_reset() { endResetModel(); }
    [[nodiscard]] bool filtered() const { return filter_ != nullptr; }
    // Empties the tree and forgets the statement.
    void detach() { rebuild(nullptr, nullptr, std::string()); }
    [[nodiscard]] tree_listener* as_listener() { return this; }
    // Whether the model shows that tree.
    [[nodiscard]] bool shows(const statement_tree& tree) const { return tree_ == &tree; }
    // The text in front of every amount.
    [[nodiscard]] const std::string& currency() const { return currency_; }
    // Lines the test holds are shown marked (grey and slanted, and said so in their tip): lines a
    // saved month holds too. None: no line is marked.
    void set_marked(std::function<bool(const statement_line&)> test);

    // The line index of a leaf; none for a date or category node.
    [[nodiscard]] std::optional<int> line_index(const QModelIndex& index) const;
    // The leaf of a line; invalid when there is none.
    [[nodiscard]] QModelIndex leaf_of_line(int line) const;
    // The node at a root, and optionally its category child and that child's leaf; invalid when
    // any of them does not exist.
    [[nodiscard]] QModelIndex node(int root, int category = -1, int leaf = -1) const;
    [[nodiscard]] QString text(const QModelIndex& index) const;
    [[nodiscard]] int root_count() const;
    // The rows of each date with everything under it expanded: itself, its categories, its lines.
    void expanded_rows(std::vector<int>& rows) const;
    // The grouping it shows, copied, and the statement whose lines it shows.
    [[nodiscard]] shown_tree shown() const;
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
    // A root's id is its date's id; a category's and a leaf's the id of the category (for a leaf:
    // the category it is under), so that an id stays right when rows move around it.
    enum kind : quintptr { root_kind = 1, category_kind = 2, leaf_kind = 3 };

    static quintptr id(kind k, int value) { return (static_cast<quintptr>(value) << 2) | k; }
    static kind kind_of(const QModelIndex& index) { return static_cast<kind>(index.internalId() & 3u); }
    static int value_of(const QModelIndex& index) { return static_cast<int>(index.internalId() >> 2); }
    [[nodiscard]] QString leaf_label(const statement_line& line) const;
    // A leaf's tooltip: its line's whole description and comment.
    [[nodiscard]] QVariant tool_tip(const QModelIndex& index) const;
    [[nodiscard]] bool marked(const QModelIndex& index) const;
    [[nodiscard]] QModelIndex index_of(tree_place place) const;
    // The rows shown, from the filter when there is one, else from the tree.
    [[nodiscard]] int dates() const;
    [[nodiscard]] int date_at(int row) const;
    [[nodiscard]] int date_row(int id) const;
    [[nodiscard]] int category_row(int id) const;
    [[nodiscard]] std::span<const int> categories(int date_id) const;
    [[nodiscard]] std::span<const int> lines(int category_id) const;

    // tree_listener
    void about_to_insert(tree_place parent, int row) override;
    void inserted() override;
    void about_to_remove(tree_place parent, int row) override;
    void removed() override;
    void about_to_move(tree_place parent, int from, int to) override;
    void moved() override;
    void changed(tree_place parent, int row) override;

    const statement_tree* tree_ = nullptr;
    const filtered_tree* filter_ = nullptr;
    const bank_statement* statement_ = nullptr;
    std::string currency_;
    std::function<bool(const statement_line&)> marked_;
};

}  // namespace lumvex::ui
