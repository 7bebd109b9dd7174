#pragma once
// The three levels of the statement tree without any toolkit: one root per date text, under it one
// node per category name, under that the lines. Dates and categories keep the order of their first
// line; lines keep statement order.

#include <string>
#include <string_view>
#include <vector>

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

// "%s :%s (%s)" of money, description and comment; "%s :%s" when the comment is empty.
[[nodiscard]] std::string tree_leaf_label(const statement_line& line, std::string_view money);

}  // namespace lumvex
