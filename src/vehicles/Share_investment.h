/*
 * Adds dividends, units and a dividend yield to the figures of its base and counts the dividends
 * as gain in the return, which uses neither units nor yield.
 */
#pragma once
#include "vehicles/Investment.h"

namespace lumvex {

class share_investment : public investment {
public:
    share_investment() { set_type(equities_type); }
    // A fraction: cost 100, value 110 and dividends 5 give 0.15.
    [[nodiscard]] std::optional<double> return_on_investment() const override;
    void set_dividends(double value) override { dividends_ = value; }
    void set_units(double value) override { units_ = value; }
    void set_dividend_yield(double value) override { dividend_yield_ = value; }
    [[nodiscard]] double dividends() const override { return dividends_; }
    [[nodiscard]] double units() const override { return units_; }
    [[nodiscard]] double dividend_yield() const override { return dividend_yield_; }

private:
    double dividends_ = 0;
    double units_ = 0;
    double dividend_yield_ = 0;
};

}  // namespace lumvex
