#pragma once
// The advice text: profit or loss, projections, investments, salary, rate of expense, budget.

#include <memory>
#include <string>
#include <string_view>

#include "analysis/statement_workspace.h"

namespace lumvex {

class projector;
class month_history;

// "%s %01.2f" of a currency text and an amount, always with a point.
[[nodiscard]] std::string format_money(std::string_view currency, double amount);

class advisor : public statement_utility {
public:
    advisor(text_port& advice_box, bank_statement& statement, projector& the_projector,
            const program_settings& settings)
        : statement_utility(statement), advice_box_(advice_box), projector_(the_projector), settings_(settings) {}
    void render() override;
    void prepare_output() override;

    [[nodiscard]] const std::string& currency_text() const { return currency_text_; }
    void set_currency_text(const std::string& text) { currency_text_ = text; }
    [[nodiscard]] const std::string& excluded_text() const { return excluded_text_; }
    // "%s %01.2f" of the currency text and the amount.
    [[nodiscard]] std::string format_money(double amount) const;
    // The user's saved months: with at least three before the statement's own, the advice ends
    // with a paragraph on how this month differs from them. None: the advice as it always was.
    void set_history(std::shared_ptr<const month_history> history) { history_ = std::move(history); }

private:
    text_port& advice_box_;
    projector& projector_;
    const program_settings& settings_;
    std::string excluded_text_;
    std::string currency_text_;
    std::shared_ptr<const month_history> history_;
};

}  // namespace lumvex
