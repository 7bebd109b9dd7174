#include "analysis/statement_sums.h"

namespace lumvex {

statement_sums::statement_sums(const bank_statement& statement, bool with_categories) {
    const auto& lines = statement.lines();
    if (!with_categories) {
        for (const statement_line& line : lines) {
            const double amount = line.amount();
            net_ += amount;
            if (amount < 0) expense_ += amount;
        }
        return;
    }
    // Consecutive lines often share a category, so the last entry is tried before the hash.
    std::string_view last_name;
    category_sum* last = nullptr;
    for (const statement_line& line : lines) {
        const double amount = line.amount();
        net_ += amount;
        const std::string& name = line.line_category().name();
        if (!last || name != last_name) {
            last_name = name;
            last = &by_category_[last_name];
        }
        last->total += amount;
        if (amount < 0) {
            expense_ += amount;
            last->has_expense = true;
        }
    }
}

double statement_sums::total(std::string_view name) const {
    if (name.empty()) return net_;
    const auto found = by_category_.find(name);
    return found == by_category_.end() ? 0.0 : found->second.total;
}

}  // namespace lumvex
