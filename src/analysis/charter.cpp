/*
 * Draws the statement's sums as bars, one per category in the settings' order and the net last,
 * replacing what the first series held.
 */
#include "analysis/charter.h"

#include <optional>

#include "analysis/statement_sums.h"
#include "platform/texts.h"

namespace lumvex {

void charter::prepare_output() {
    if (!chart_.first_active_series()) chart_.add_series(series_kind::bar);
}

void charter::render() {
    const std::vector<std::string>& names = settings_.categories();
    chart_series* series = chart_.first_series();
    if (!series) return;  // nothing prepared to draw into
    series->clear();
    std::optional<statement_sums> own;
    // Kept sums are used when there are any; otherwise own holds fresh ones, so that the reference
    // stays valid until the end.
    const statement_sums& sums = kept_sums() ? *kept_sums() : own.emplace(statement(), !names.empty());
    for (const std::string& name : names) series->add_point(sums.total(name), name, blue_colour);
    series->add_point(sums.net(), output_texts::profit_label(), green_colour);
    series->end_update();
}

}  // namespace lumvex
