#pragma once
// The projection chart of twelve months and the list of excluded categories.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/statement_sums.h"
#include "analysis/statement_workspace.h"

namespace lumvex {

class projector : public statement_utility {
public:
    projector(chart_port& chart, bank_statement& statement) : statement_utility(statement), chart_(chart) {}
    void render() override;
    void prepare_output() override;

    void add_exclusion(std::string_view name);
    // Removes the first entry equal to name (case-sensitive); nothing when there is none.
    void remove_exclusion(std::string_view name);
    void clear_exclusions() { exclusions_.clear(); }
    [[nodiscard]] const std::vector<std::string>& exclusions() const { return exclusions_; }

    // Net of all lines minus the sum of the excluded categories' totals.
    [[nodiscard]] double monthly_profit() const;
    // |expense total| plus the sum of the excluded categories' totals that are below 0.
    [[nodiscard]] double monthly_expense() const;
    // The same from sums already gathered over this statement (with categories).
    [[nodiscard]] double monthly_profit(const statement_sums& sums) const;
    [[nodiscard]] double monthly_expense(const statement_sums& sums) const;

private:
    chart_port& chart_;
    std::vector<std::string> exclusions_;
};

}  // namespace lumvex
