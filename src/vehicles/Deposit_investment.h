/*
 * Earns simple interest on the original cost, at a yearly percentage, from the purchase date to
 * today; the current value plays no part.
 */
#pragma once
#include "vehicles/Investment.h"

namespace lumvex {

class deposit_investment : public investment {
public:
    deposit_investment() { set_type(account_type); }
    [[nodiscard]] std::optional<double> return_on_investment() const override;
    void set_interest(double value) override { interest_ = value; }
    [[nodiscard]] double interest() const override { return interest_; }

private:
    double interest_ = 0;
};

}  // namespace lumvex
