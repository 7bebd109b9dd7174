/*
 * Turns a statement's sums into the advice text and appends it line by line to the advice box. The
 * projector supplies the monthly profit, and its sign picks the branch: projections with a split
 * over the investments, or a loss with a break-even salary. A statement with lines then gets its
 * rate of expense, its budget and, given enough history, a comparison of its month with the saved
 * ones. render only appends, so prepare_output has to clear the box beforehand for a fresh text.
 * The amounts go through the member format_money, which reads the currency text that render stores
 * first.
 */
#include "analysis/advisor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <tuple>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/month_history.h"
#include "analysis/projector.h"
#include "analysis/statement_sums.h"
#include "platform/convert.h"
#include "platform/plain_text.h"
#include "platform/regional.h"
#include "platform/texts.h"
#include "vehicles/Investment_manager.h"

namespace lumvex {
namespace {

// "%03.2f%%"
std::string percent(double value) {
    std::string text = format_fixed2(value);
    text += '%';
    return text;
}

// The whole days from the earliest to the latest line, whatever order the lines stand in; 0 when
// the span is no number that fits.
int whole_day_span(const bank_statement& statement, const statement_sums& sums) {
    double earliest = 0;
    double latest = 0;
    if (const auto range = sums.date_range()) {
        std::tie(earliest, latest) = *range;
    } else {
        // front() needs at least one line; render guarantees it by calling this only when the
        // statement has lines.
        const auto& lines = statement.lines();
        earliest = lines.front().date();
        latest = earliest;
        for (const statement_line& line : lines) {
            const double date = line.date();
            if (date < earliest) earliest = date;
            if (date > latest) latest = date;
        }
    }
    const double span = latest - earliest;
    const double whole = std::trunc(span);
    // Casting a double outside the range of int is undefined, so the range is tested first. The
    // test is negated so that a NaN, which fails both comparisons, also gives 0. A span of 30.9
    // days gives 30.
    if (!(whole >= static_cast<double>(INT_MIN) && whole <= static_cast<double>(INT_MAX))) return 0;
    return static_cast<int>(whole);
}

}  // namespace

std::string format_money(std::string_view currency, double amount) {
    std::string text(currency);
    text += ' ';
    append_fixed2(text, amount);
    return text;
}

std::string advisor::format_money(double amount) const { return lumvex::format_money(currency_text_, amount); }

void advisor::prepare_output() { advice_box_.clear(); }

void advisor::render() {
    const bank_statement& the_statement = statement();
    const bool has_lines = the_statement.line_count() > 0;
    std::optional<statement_sums> own;
    // Sums already kept are reused; otherwise own is filled here. It is declared at function level
    // because the reference must stay valid until the end of render.
    const statement_sums& sums =
        kept_sums() ? *kept_sums() : own.emplace(the_statement, has_lines || !projector_.exclusions().empty());
    const std::vector<std::string>& exclusions = projector_.exclusions();

    const double p = projector_.monthly_profit(sums);
    const std::size_t n = exclusions.size();

    // Must come before the first format_money below, which would otherwise print the currency of
    // an earlier run.
    currency_text_ = settings_.currency();

    excluded_text_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        excluded_text_ += lower_case(exclusions[i]);  // the names in lower case, in every script
        if (i + 1 < n) excluded_text_ += ", ";
    }

    auto write = [this](std::string_view line) { advice_box_.append_line(line); };

    // A profit of exactly zero takes this branch too.
    if (p >= 0) {
        if (n > 0)
            write(output_texts::profit_after_exclusions(excluded_text_, format_money(p)));
        else
            write(output_texts::profit_without_exclusions(format_money(p)));

        const investment_manager& vehicles = settings_.vehicles();
        write(output_texts::profit_ahead(format_money(p * 6), format_money(p * 12)));
        if (vehicles.count() == 0) {
            if (n > 0) write(output_texts::no_vehicles());
        } else {
            write(output_texts::invest_in_vehicles());
            // The total return is the mean of the returns weighted by the contributions, over the
            // vehicles that have a return; a single such vehicle gives its own return unchanged.
            double saved = 0;
            // Contributions of 0.2 at 10% and 0.3 at 5% give 2 + 1.5 = 3.5 over 0.5, a mean of 7%.
            // Dividing by the contributions counted, not by 1, keeps vehicles without a return
            // from pulling the mean down.
            double weighted_sum = 0;
            double contribution_sum = 0;
            int with_return = 0;
            double single_roi = 0;
            double remaining = p;
            for (int i = 0; i < vehicles.count(); ++i) {
                const investment& vehicle = vehicles.at(i);
                // The contribution is a fraction of the monthly profit: 0.25 of 1000 saves 250 and
                // is shown as 25%.
                const double amount = vehicle.contribution() * p;
                const std::optional<double> roi_fraction = vehicle.return_on_investment();
                std::string roi_text;
                if (roi_fraction) {
                    const double roi = *roi_fraction * 100;
                    weighted_sum = weighted_sum + vehicle.contribution() * roi;
                    contribution_sum = contribution_sum + vehicle.contribution();
                    single_roi = roi;
                    ++with_return;
                    roi_text = percent(roi);
                } else {
                    roi_text = output_texts::not_available();  // no original cost, so no return to give
                }
                write(output_texts::vehicle_line(vehicle.name(), format_money(amount),
                                                 percent(vehicle.contribution() * 100), roi_text));
                saved = saved + amount;
                remaining = p - saved;
            }
            // Stays 0 when no vehicle has a return, or when several have one but their
            // contributions add up to 0, which would otherwise be a division by zero.
            double total_roi = 0;
            if (with_return == 1)
                total_roi = single_roi;
            else if (contribution_sum != 0)
                total_roi = weighted_sum / contribution_sum;
            // Contributions adding up to more than 1 make this negative: 0.75 and 0.5 of 1000 save
            // 1250 and leave -250. That message carries no total return, unlike the other two.
            if (remaining < 0)
                write(output_texts::over_saving());
            else if (remaining > 0)
                write(output_texts::profit_not_all_saved(percent(total_roi)));
            else
                write(output_texts::total_roi(percent(total_roi)));
        }
    } else {
        if (n > 0)
            write(output_texts::loss_after_exclusions(excluded_text_, format_money(std::abs(p))));
        else
            write(output_texts::loss_without_exclusions(format_money(std::abs(p))));
        write(output_texts::loss_ahead(format_money(std::abs(p * 6)), format_money(std::abs(p * 12))));
        // Twelve times the expense plus a tenth on top: an expense of -1000 gives 12000, then a
        // salary of 13200. It starts from the expense of the sums, not from the projector's
        // monthly figure.
        const double s = std::abs(sums.expense()) * 12;
        const double salary = s * 0.1 + s;
        write(output_texts::break_even_salary(format_money(salary)));
    }

    if (has_lines) {
        // Rate of expense.
        const double x = projector_.monthly_expense(sums);
        // Zero days means a statement within one day or an unusable span; the daily rate over the
        // span is then left out, since it divides by this number.
        const int d = whole_day_span(the_statement, sums);
        // Two yearly figures are given: one from the daily rate over the actual span, one from
        // twelve months. With x = 300 over 30 days, r is 10 and y1 3650, while y2 is 3600, r2
        // about 9.86 a day and w about 69.04 a week.
        const double y2 = 12 * x;
        const double r2 = y2 * (1.0 / 365);
        const double w = r2 * 7;
        if (d != 0) {
            const double r = std::abs(x / d);
            const double y1 = r * 365;
            write(output_texts::rate_of_expense(std::to_string(d), format_money(r), format_money(y1), format_money(y2),
                                                format_money(r2), format_money(w)));
        } else {
            write(output_texts::rate_of_expense_one_day(format_money(y2), format_money(r2), format_money(w)));
        }
        write("");

        // Budget: every category with an expense line, not excluded, once, in byte order.
        write(output_texts::budget_heading());
        // The set and the rows below hold views, not copies, so the projector's exclusions and the
        // names in the sums must stay unchanged until the budget is written.
        const std::unordered_set<std::string_view> excluded(exclusions.begin(), exclusions.end());
        std::vector<std::pair<std::string_view, double>> rows;
        sums.for_each_category([&](std::string_view name, double, bool has_expense) {
            if (has_expense && !excluded.contains(name)) rows.emplace_back(name, std::abs(sums.total(name)));
        });
        // A name always comes with the same amount, so ordering by the name orders the pairs.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        double budget_sum = 0;
        for (const auto& [name, amount] : rows) {
            write(output_texts::budget_line(format_money(amount), name));
            budget_sum += amount;
        }
        write(output_texts::budget_total(format_money(budget_sum)));

        // A history too short to compare costs no walk over the lines.
        if (history_ && history_->enough_to_compare()) {
            const auto& lines = the_statement.lines();
            // A statement within one month is that month without a look at every line.
            std::optional<month_number> month;
            // Comparing the months of the first and last date settles the common case; a statement
            // crossing a month's end, or without a date range, goes to majority_month. If that
            // yields no month, the comparison is skipped.
            if (const auto range = sums.date_range();
                range && month_of_day(range->first) == month_of_day(range->second))
                month = month_of_day(range->first);
            else
                month = majority_month(std::span(lines.data(), lines.size()));
            if (month) {
                // Excluded categories are included in these totals; the exclusions are handed
                // separately to history_advice.
                std::vector<std::pair<std::string, double>> totals;
                sums.for_each_category(
                    [&](std::string_view name, double total, bool) { totals.emplace_back(std::string(name), total); });
                const month_comparison comparison = compare_month(*history_, *month, totals, sums.net());
                for (const std::string& line : history_advice(comparison, currency_text_, exclusions)) write(line);
            }
        }
    }
    // Reached on every path, with or without lines, so an early return added above would have to
    // make this call as well.
    advice_box_.end_update();
}

}  // namespace lumvex
