#pragma once
// The advice text: profit or loss, projections, investments, salary, rate of expense, budget.

#include <string>
#include <string_view>

#include "analysis/statement_workspace.h"

namespace lumvex {

class projector;

// "%s %01.2f" of a currency text and an amount, always with a point.
[[nodiscard]] std::string format_money(std::string_view currency, double amount);

class advisor : public statement_utility {
public:
    advisor(text_port& advice_box, bank_statement& statement, projector& the_projector)
        : statement_utility(statement), advice_box_(advice_box), projector_(the_projector) {}
    void render() override;
    void prepare_output() override;

    [[nodiscard]] const std::string& currency_text() const { return currency_text_; }
    void set_currency_text(const std::string& text) { currency_text_ = text; }
    [[nodiscard]] const std::string& excluded_text() const { return excluded_text_; }
    // "%s %01.2f" of the currency text and the amount.
    [[nodiscard]] std::string format_money(double amount) const;

private:
    text_port& advice_box_;
    projector& projector_;
    std::string excluded_text_;
    std::string currency_text_;
};

}  // namespace lumvex
