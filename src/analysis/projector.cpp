#include "analysis/projector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/texts.h"

namespace lumvex {
namespace {
// Sum of the excluded categories' totals, in list order, each occurrence counted.
double excluded_sum(const std::vector<std::string>& exclusions, const statement_sums& sums) {
    double sum = 0;
    for (const std::string& name : exclusions) sum += sums.total(name);
    return sum;
}

// The same over the excluded totals below 0 only: what excluding takes away from the expense.
double excluded_expense(const std::vector<std::string>& exclusions, const statement_sums& sums) {
    double sum = 0;
    for (const std::string& name : exclusions) {
        const double total = sums.total(name);
        sum += total < 0 ? total : 0.0;
    }
    return sum;
}
}  // namespace

void projector::prepare_output() {
    if (!chart_.first_active_series()) chart_.add_series(series_kind::line);
}

void projector::render() {
    chart_series* series = chart_.first_series();
    if (!series) return;  // nothing prepared to draw into
    series->clear();
    const double m = kept_sums() ? monthly_profit(*kept_sums()) : monthly_profit();
    double v = m;
    std::string label;
    for (int k = 1; k <= 12; ++k) {
        label = output_texts::month_label(k);
        series->add_point(v, label, green_colour);
        v = v + m;
    }
    series->end_update();
}

void projector::add_exclusion(std::string_view name) { exclusions_.emplace_back(name); }

void projector::remove_exclusion(std::string_view name) {
    const auto found = std::find(exclusions_.begin(), exclusions_.end(), name);
    if (found != exclusions_.end()) exclusions_.erase(found);
}

double projector::monthly_profit() const { return monthly_profit(statement_sums(statement(), !exclusions_.empty())); }

double projector::monthly_expense() const { return monthly_expense(statement_sums(statement(), !exclusions_.empty())); }

double projector::monthly_profit(const statement_sums& sums) const {
    // Excluding a category takes its total out of the net: an expense raises the profit, an
    // income lowers it.
    return sums.net() - excluded_sum(exclusions_, sums);
}

double projector::monthly_expense(const statement_sums& sums) const {
    return std::abs(sums.expense()) + excluded_expense(exclusions_, sums);
}

}  // namespace lumvex
