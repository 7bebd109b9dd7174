#pragma once
// A financial vehicle; the base class is at the same time the property vehicle (type 0).

#include <optional>
#include <string>
#include <string_view>

namespace lumvex {

enum investment_type : int { property_type = 0, equities_type = 1, account_type = 2 };

// "Property", "Equities", "Interest Bearing Account": English, marked for translation in the group
// Messages, where the windows look them up.
[[nodiscard]] const char* investment_type_name(int type);

class investment {
public:
    investment() = default;
    virtual ~investment() = default;
    investment(const investment&) = delete;
    investment& operator=(const investment&) = delete;

    // The return as a fraction (0.15 is 15 %), against today's date at the moment of the call;
    // none when the original cost is 0, since every formula divides by it.
    [[nodiscard]] virtual std::optional<double> return_on_investment() const;
    virtual void set_dividends(double) {}
    virtual void set_units(double) {}
    virtual void set_dividend_yield(double) {}
    virtual void set_interest(double) {}
    [[nodiscard]] virtual double dividends() const { return 0; }
    [[nodiscard]] virtual double units() const { return 0; }
    [[nodiscard]] virtual double dividend_yield() const { return 0; }
    [[nodiscard]] virtual double interest() const { return 0; }

    [[nodiscard]] const std::string& name() const { return name_; }
    void set_name(std::string_view value) { name_ = value; }
    [[nodiscard]] int type() const { return type_; }
    void set_type(int value) { type_ = value; }
    [[nodiscard]] double purchase_date() const { return purchase_date_; }
    void set_purchase_date(double value) { purchase_date_ = value; }
    [[nodiscard]] double original_cost() const { return original_cost_; }
    void set_original_cost(double value) { original_cost_ = value; }
    [[nodiscard]] double current_value() const { return current_value_; }
    void set_current_value(double value) { current_value_ = value; }
    [[nodiscard]] double contribution() const { return contribution_; }
    void set_contribution(double value) { contribution_ = value; }

    // To minus from in days, truncated toward zero.
    [[nodiscard]] static double whole_days_between(double from, double to);
    // whole_days_between(from, to) multiplied by 1/365.
    [[nodiscard]] static double years_between(double from, double to);

private:
    std::string name_;
    int type_ = property_type;
    double purchase_date_ = 0;
    double original_cost_ = 0;
    double current_value_ = 0;
    double contribution_ = 0;
};

}  // namespace lumvex
