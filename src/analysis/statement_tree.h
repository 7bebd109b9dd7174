#pragma once
// The three levels of the statement tree without any toolkit: one root per date text, under it one
// node per category name, under that the lines. Dates and categories keep the order of their first
// line; lines keep statement order.

#include <span>
#include <string>
#include <string_view>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/grouping_table.h"
#include "analysis/line_search.h"
#include "analysis/node_lists.h"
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

// Texts copied into blocks that stay where they are, so that views of them hold until clear.
class text_arena {
public:
    std::string_view keep(std::string_view text);
    void clear();

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t room_ = 0;
};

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
    // A date or a category as it stands, valid until the tree changes.
    struct date_group {
        std::string_view text;
        std::span<const int> categories;  // category ids, by row; each has a line
        int lines = 0;                    // under all of them
        int row = -1;                     // -1 once gone
    };
    struct category_group {
        std::string_view text;
        std::span<const int> lines;  // ascending
        int date = -1;
        int row = -1;  // -1 once gone
    };

    // Groups the statement's lines afresh and makes their search text; tells the listener nothing.
    void rebuild(const bank_statement& statement);
    void clear();
    void set_listener(tree_listener* listener) { listener_ = listener; }

    // After the statement changed, with its lines as they are now: the line at index was changed
    // in place, inserted there (the lines after it moved up), or removed from there.
    void line_changed(const bank_statement& statement, int index);
    void line_inserted(const bank_statement& statement, int index);
    void line_removed(int index);

    [[nodiscard]] int date_count() const { return static_cast<int>(order_.size()); }
    [[nodiscard]] int date_at(int row) const { return order_[static_cast<std::size_t>(row)]; }
    [[nodiscard]] date_group date(int id) const;
    [[nodiscard]] category_group category(int id) const;
    // Parts of date(id) and category(id), without the rest.
    [[nodiscard]] int date_row(int id) const { return dates_[static_cast<std::size_t>(id)].row; }
    [[nodiscard]] std::span<const int> categories_of(int date_id) const { return date_categories_.at(date_id); }
    [[nodiscard]] int category_row(int id) const { return categories_[static_cast<std::size_t>(id)].row; }
    [[nodiscard]] int category_date(int id) const { return categories_[static_cast<std::size_t>(id)].date; }
    [[nodiscard]] std::span<const int> lines_of(int category_id) const { return category_lines_.at(category_id); }
    [[nodiscard]] int line_count() const { return static_cast<int>(category_of_line_.size()); }
    // Ids are below these counts.
    [[nodiscard]] int date_ids() const { return static_cast<int>(dates_.size()); }
    [[nodiscard]] int category_ids() const { return static_cast<int>(categories_.size()); }
    // The lines' search text, which follows every change as the tree does.
    [[nodiscard]] const line_search_index& search() const { return search_; }
    // The category id of a line.
    [[nodiscard]] int category_of_line(int index) const { return category_of_line_[static_cast<std::size_t>(index)]; }
    // The tree as build_statement_tree gives it.
    [[nodiscard]] std::vector<tree_root> snapshot() const;

private:
    // The lists of both kinds live in blocks (node_lists), the texts of dates and of category
    // names once each in the tables that find them.
    struct date_node {
        int lines = 0;
        int row = -1;
    };
    struct category_node {
        int name = -1;  // in names_
        int date = -1;
        int row = -1;
    };

    void group(const bank_statement& statement);
    void take_out(int index);
    void put_in(const bank_statement& statement, int index);
    void shift_lines(int from, int by);
    void place_category(int id);
    void place_date(int id);
    void number_dates(std::size_t from, std::size_t to);
    void number_categories(int date_id);
    [[nodiscard]] int new_category(int name, int date_id, int line);
    [[nodiscard]] int name_id(std::string_view name);
    // A date's first line: its first category's, since categories go by their first line.
    [[nodiscard]] int first_line(int date_id) const {
        return category_lines_.at(date_categories_.at(date_id).front()).front();
    }
    [[nodiscard]] int first_line_of_category(int id) const { return category_lines_.at(id).front(); }

    std::vector<date_node> dates_;
    node_lists date_categories_;  // by date id: its category ids by row
    std::vector<category_node> categories_;
    node_lists category_lines_;  // by category id: its lines, ascending
    std::vector<int> order_;     // date ids by row
    std::vector<int> category_of_line_;
    grouping_table date_of_text_;  // a text's group is its date's id
    grouping_table names_;         // category names
    text_arena texts_;             // the bytes of both tables' texts
    line_search_index search_;
    tree_listener* listener_ = nullptr;
};

// Some of a statement_tree's lines (a search's results) in its rows and order: the dates and
// categories that hold one of them, under the tree's ids. Made anew for other lines or after the
// tree changed; until then it refers to the tree as it was.
class filtered_tree {
public:
    // lines ascending, each a line of the tree.
    void assign(const statement_tree& tree, const std::vector<int>& lines);
    void clear();

    [[nodiscard]] int date_count() const { return static_cast<int>(dates_.size()); }
    [[nodiscard]] int date_at(int row) const { return dates_[static_cast<std::size_t>(row)]; }
    // The row of a date or of a category among its date's; -1 when it holds none of the lines.
    [[nodiscard]] int date_row(int id) const { return at_or_none(date_row_, id); }
    [[nodiscard]] int category_row(int id) const { return at_or_none(category_row_, id); }
    [[nodiscard]] std::span<const int> categories(int date_id) const;
    [[nodiscard]] std::span<const int> lines(int category_id) const;
    [[nodiscard]] int line_count() const { return static_cast<int>(lines_.size()); }
    // The lines under the date at that row.
    [[nodiscard]] int lines_of_date(int row) const;
    // The category id and row of a line; none when it is not one of the lines.
    [[nodiscard]] std::optional<std::pair<int, int>> place_of(const statement_tree& tree, int line) const;
    // The first category node of that name as (date row, category row); none when there is none.
    [[nodiscard]] std::optional<std::pair<int, int>> first_named(const statement_tree& tree,
                                                                 std::string_view name) const;
    // As build_statement_tree gives it, with only these lines.
    [[nodiscard]] std::vector<tree_root> snapshot(const statement_tree& tree) const;

private:
    static int at_or_none(const std::vector<int>& rows, int id) {
        return id >= 0 && static_cast<std::size_t>(id) < rows.size() ? rows[static_cast<std::size_t>(id)] : -1;
    }

    std::vector<int> dates_;           // date ids by row
    std::vector<int> first_category_;  // of each date row in categories_, and the end
    std::vector<int> categories_;      // category ids, by date row and then by row
    std::vector<int> first_line_;      // of each entry of categories_ in lines_, and the end
    std::vector<int> lines_;
    std::vector<int> date_row_;      // by date id
    std::vector<int> category_row_;  // by category id
    std::vector<int> slot_;          // by category id: its entry in categories_
    // A category of the lines, with the row of its date and its own row, read from the tree once.
    struct met {
        int category;
        int date_row;
        int row;
        int lines;
    };
    // Room kept for the next assign.
    std::vector<met> met_;
    std::vector<met> ordered_;
    std::vector<int> at_row_;
};

// "%s :%s (%s)" of money, description and comment; "%s :%s" when the comment is empty.
[[nodiscard]] std::string tree_leaf_label(const statement_line& line, std::string_view money);

}  // namespace lumvex
