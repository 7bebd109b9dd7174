#pragma once
// The three levels of the statement tree without any toolkit: one root per date text, under it one
// node per category name, under that the lines. Dates and categories keep the order of their first
// line; lines keep statement order.

#include <functional>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "analysis/grouping_table.h"
#include "statement/bank_statement.h"

namespace lumvex {

struct tree_category {
    std::string text;        // the lines' category name
    std::vector<int> lines;  // indexes into the statement's lines, in statement order
};

struct tree_root {
    std::string text;  // the date in the regional short date format
    std::vector<tree_category> categories;
};

// Built in one pass; the cost does not grow with the number of roots or categories.
[[nodiscard]] std::vector<tree_root> build_statement_tree(const bank_statement& statement);

// Where a change of the tree happens: the rows of the dates (date < 0), of one date's categories
// (category < 0), or of one category's lines; rows as they are before the change.
struct tree_place {
    int date = -1;
    int category = -1;
    friend bool operator==(const tree_place&, const tree_place&) = default;
};

// Told of every change of a statement_tree, before it and after it, one row at a time, as an item
// model tells its views. A moved row ends at row `to` of the same parent.
class tree_listener {
public:
    virtual ~tree_listener() = default;
    virtual void about_to_insert(tree_place parent, int row) = 0;
    virtual void inserted() = 0;
    virtual void about_to_remove(tree_place parent, int row) = 0;
    virtual void removed() = 0;
    virtual void about_to_move(tree_place parent, int from, int to) = 0;
    virtual void moved() = 0;
    // The text of a line's row may have changed.
    virtual void changed(tree_place parent, int row) = 0;
};

// The same three levels, kept up to date edit by edit: a change of a few lines changes the rows of
// their dates only, in the order a fresh build gives. Dates and categories have ids that stay
// theirs while they exist, whatever their row.
class statement_tree {
public:
    struct date_group {
        std::string text;
        std::vector<int> categories;  // category ids, by row; each has a line
        int row = -1;                 // -1 once gone
    };
    struct category_group {
        std::string text;
        std::vector<int> lines;  // ascending
        int date = -1;
        int row = -1;  // -1 once gone
    };

    // Groups the statement's lines afresh; tells the listener nothing.
    void rebuild(const bank_statement& statement);
    // The same with only the lines shown() takes (a search's results), for a tree that is shown
    // as it is and not kept up to date; a line left out has category -1.
    void rebuild_matching(const bank_statement& statement, const std::function<bool(int)>& shown);
    void clear();
    void set_listener(tree_listener* listener) { listener_ = listener; }

    // After the statement changed, with its lines as they are now: the line at index was changed
    // in place, inserted there (the lines after it moved up), or removed from there.
    void line_changed(const bank_statement& statement, int index);
    void line_inserted(const bank_statement& statement, int index);
    void line_removed(int index);

    [[nodiscard]] int date_count() const { return static_cast<int>(order_.size()); }
    [[nodiscard]] int date_at(int row) const { return order_[static_cast<std::size_t>(row)]; }
    [[nodiscard]] const date_group& date(int id) const { return dates_[static_cast<std::size_t>(id)]; }
    [[nodiscard]] const category_group& category(int id) const { return categories_[static_cast<std::size_t>(id)]; }
    [[nodiscard]] int line_count() const { return static_cast<int>(category_of_line_.size()); }
    // The category id of a line.
    [[nodiscard]] int category_of_line(int index) const { return category_of_line_[static_cast<std::size_t>(index)]; }
    // The tree as build_statement_tree gives it.
    [[nodiscard]] std::vector<tree_root> snapshot() const;

private:
    void assign(std::vector<tree_root> roots, std::size_t line_count);
    void take_out(int index);
    void put_in(const bank_statement& statement, int index);
    void shift_lines(int from, int by);
    void place_category(int id);
    void place_date(int id);
    void number_dates(std::size_t from, std::size_t to);
    void number_categories(date_group& date);
    // A date's first line: its first category's, since categories go by their first line.
    [[nodiscard]] int first_line(const date_group& date) const {
        return categories_[static_cast<std::size_t>(date.categories.front())].lines.front();
    }

    std::deque<date_group> dates_;  // in place, for the table of their texts
    std::vector<category_group> categories_;
    std::vector<int> order_;  // date ids by row
    std::vector<int> category_of_line_;
    grouping_table date_of_text_;  // a text's group is its date's id
    tree_listener* listener_ = nullptr;
};

// "%s :%s (%s)" of money, description and comment; "%s :%s" when the comment is empty.
[[nodiscard]] std::string tree_leaf_label(const statement_line& line, std::string_view money);

}  // namespace lumvex
