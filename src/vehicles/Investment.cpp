/*
 * Computes the base return from cost and current value alone, plus the day and year counts for
 * returns that depend on time.
 */
#include "vehicles/Investment.h"

#include <cmath>

#include "platform/texts.h"

namespace lumvex {

const char* investment_type_name(int type) {
    switch (type) {
    case property_type: return QT_TRANSLATE_NOOP("Messages", "Property");
    case equities_type: return QT_TRANSLATE_NOOP("Messages", "Equities");
    case account_type: return QT_TRANSLATE_NOOP("Messages", "Interest Bearing Account");
    default: return "";
    }
}

std::optional<double> investment::return_on_investment() const {
    if (original_cost() == 0) return std::nullopt;
    // Cost 200 and value 230 give 0.15.
    return current_value() / original_cost() - 1;
}

// The difference is truncated, not each date: 8.75 to 11.25 gives 2.
double investment::whole_days_between(double from, double to) { return std::trunc(to - from); }

double investment::years_between(double from, double to) { return whole_days_between(from, to) * (1.0 / 365); }

}  // namespace lumvex
