#include "vehicles/Share_investment.h"

namespace lumvex {

std::optional<double> share_investment::return_on_investment() const {
    if (original_cost() == 0) return std::nullopt;
    // Dividends count once, whatever the holding period.
    return (current_value() + dividends_) / original_cost() - 1;
}

}  // namespace lumvex
