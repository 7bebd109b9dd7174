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
#include "platform/regional.h"
#include "settings/Currency_manager.h"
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
    const statement_sums& sums =
        kept_sums() ? *kept_sums() : own.emplace(the_statement, has_lines || !projector_.exclusions().empty());
    const std::vector<std::string>& exclusions = projector_.exclusions();

    const double p = projector_.monthly_profit(sums);
    const std::size_t n = exclusions.size();

    currency_text_ = load_default_currency();

    excluded_text_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        excluded_text_ += ansi_lower(exclusions[i]);
        if (i + 1 < n) excluded_text_ += ", ";
    }

    auto write = [this](std::string_view line) { advice_box_.append_line(line); };

    if (p >= 0) {
        if (n > 0)
            write("After excluding the following types of expenses: " + excluded_text_ +
                  " you will have a monthly profit of " + format_money(p) + ".");
        else
            write("By not excluding any types of expenses you will have a monthly profit of " + format_money(p) + ".");

        investment_manager vehicles;
        vehicles.load();
        write("By maintaining this expenditure level in the next 6 months you will have a profit of " +
              format_money(p * 6) + " and " + format_money(p * 12) + " after 12 months.");
        if (vehicles.count() == 0) {
            if (n > 0)
                write(
                    "You have not setup any investment accounts, it is advisable that you do so to maximise the "
                    "growth of your profits");
        } else {
            write("Invest your profit in the following financial vehicles: ");
            // The total return is the mean of the returns weighted by the contributions, over the
            // vehicles that have a return; a single such vehicle gives its own return unchanged.
            double saved = 0;
            double weighted_sum = 0;
            double contribution_sum = 0;
            int with_return = 0;
            double single_roi = 0;
            double remaining = p;
            for (int i = 0; i < vehicles.count(); ++i) {
                const investment& vehicle = vehicles.at(i);
                const double amount = vehicle.contribution() * p;
                const std::optional<double> roi_fraction = vehicle.return_on_investment();
                std::string line = "* " + vehicle.name() + ": " + format_money(amount) + " (" +
                                   percent(vehicle.contribution() * 100) + ") with a return on investment of ";
                if (roi_fraction) {
                    const double roi = *roi_fraction * 100;
                    weighted_sum = weighted_sum + vehicle.contribution() * roi;
                    contribution_sum = contribution_sum + vehicle.contribution();
                    single_roi = roi;
                    ++with_return;
                    line += percent(roi);
                } else {
                    line += "n/a";  // no original cost, so no return to give
                }
                write(line);
                saved = saved + amount;
                remaining = p - saved;
            }
            double total_roi = 0;
            if (with_return == 1)
                total_roi = single_roi;
            else if (contribution_sum != 0)
                total_roi = weighted_sum / contribution_sum;
            if (remaining < 0)
                write("You are over saving, check your investment accounts and reduce some contributions.");
            else if (remaining > 0)
                write("You have not saved your entire profit. Your total return on investment is: " +
                      percent(total_roi));
            else
                write("Your total return on investment is: " + percent(total_roi));
        }
        vehicles.clear();
    } else {
        if (n > 0)
            write("After excluding the following types of expenses: " + excluded_text_ +
                  " you will still have a monthly loss of " + format_money(std::abs(p)) + ".");
        else
            write("By not excluding any types of expenses you will have a monthly loss of " +
                  format_money(std::abs(p)) + ".");
        write("By maintaining this expenditure level in the next 6 months you will have a loss of " +
              format_money(std::abs(p * 6)) + " and " + format_money(std::abs(p * 12)) + " after 12 months.");
        const double s = std::abs(sums.expense()) * 12;
        const double salary = s * 0.1 + s;
        write("You are not breaking even on this salary, you should aim for at least a NETT salary of " +
              format_money(salary) + " per year");
    }

    if (has_lines) {
        // Rate of expense.
        const double x = projector_.monthly_expense(sums);
        const int d = whole_day_span(the_statement, sums);
        const double y2 = 12 * x;
        const double r2 = y2 * (1.0 / 365);
        const double w = r2 * 7;
        if (d != 0) {
            const double r = std::abs(x / d);
            const double y1 = r * 365;
            write("Over " + std::to_string(d) + " days, your rate of expense is " + format_money(r) +
                  " per day, meaning that over a period of 365 days, you could spend on average a total of " +
                  format_money(y1) + ". If this is all you spend every month, you will likely spend a total of " +
                  format_money(y2) + " in " + std::to_string(12) + " months with a rate of expense of approximately " +
                  format_money(r2) + " per day or " + format_money(w) + " per week");
        } else {
            write(
                "All lines fall on one day, so no rate of expense per day can be given. If this is all you "
                "spend every month, you will likely spend a total of " +
                format_money(y2) + " in " + std::to_string(12) + " months with a rate of expense of approximately " +
                format_money(r2) + " per day or " + format_money(w) + " per week");
        }
        write("");

        // Budget: every category with an expense line, not excluded, once, in byte order.
        write("Follow this budget to meet the projected targets. Budget: ");
        const std::unordered_set<std::string_view> excluded(exclusions.begin(), exclusions.end());
        std::vector<std::pair<std::string_view, double>> rows;
        sums.for_each_category([&](std::string_view name, double, bool has_expense) {
            if (has_expense && !excluded.contains(name)) rows.emplace_back(name, std::abs(sums.total(name)));
        });
        // A name always comes with the same amount, so ordering by the name orders the pairs.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        double budget_sum = 0;
        for (const auto& [name, amount] : rows) {
            write("* " + format_money(amount) + " for " + std::string(name));
            budget_sum += amount;
        }
        write("The total amount spent on this budget will be " + format_money(budget_sum));

        // A history too short to compare costs no walk over the lines.
        if (history_ && history_->enough_to_compare()) {
            const auto& lines = the_statement.lines();
            // A statement within one month is that month without a look at every line.
            std::optional<month_number> month;
            if (const auto range = sums.date_range();
                range && month_of_day(range->first) == month_of_day(range->second))
                month = month_of_day(range->first);
            else
                month = majority_month(std::span(lines.data(), lines.size()));
            if (month) {
                std::vector<std::pair<std::string, double>> totals;
                sums.for_each_category(
                    [&](std::string_view name, double total, bool) { totals.emplace_back(std::string(name), total); });
                const month_comparison comparison = compare_month(*history_, *month, totals, sums.net());
                for (const std::string& line : history_advice(comparison, currency_text_, exclusions)) write(line);
            }
        }
    }
    advice_box_.end_update();
}

}  // namespace lumvex
