#pragma once
// The sums a render needs, gathered in one walk over the statement's lines. Each sum adds the
// same amounts in the same order as category_total and expense_total, so it is the same double.

#include <string_view>
#include <unordered_map>

#include "statement/bank_statement.h"

namespace lumvex {

struct category_sum {
    double total = 0;          // category_total of the name
    bool has_expense = false;  // at least one line of the name is below 0
};

class statement_sums {
public:
    // net and expense only; by_category stays empty unless with_categories is set.
    explicit statement_sums(const bank_statement& statement, bool with_categories = true);

    // category_total("")
    [[nodiscard]] double net() const { return net_; }
    // expense_total()
    [[nodiscard]] double expense() const { return expense_; }
    // category_total(name): the net for the empty name, 0 for a name no line carries.
    [[nodiscard]] double total(std::string_view name) const;
    // Keyed by views into the lines' category names: valid while the lines stay unchanged.
    [[nodiscard]] const std::unordered_map<std::string_view, category_sum>& by_category() const {
        return by_category_;
    }

private:
    double net_ = 0;
    double expense_ = 0;
    std::unordered_map<std::string_view, category_sum> by_category_;
};

}  // namespace lumvex
