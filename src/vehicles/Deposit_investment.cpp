#include "vehicles/Deposit_investment.h"

#include "platform/today.h"

namespace lumvex {

std::optional<double> deposit_investment::return_on_investment() const {
    if (original_cost() == 0) return std::nullopt;
    const double years = years_between(purchase_date(), today());
    // Simple interest, multiplied left to right so every build gives the same amount.
    const double grown = original_cost() + interest_ * 0.01 * original_cost() * years;
    return grown / original_cost() - 1;
}

}  // namespace lumvex
