/*
 * Checks which fields each kind of vehicle keeps and how its return is worked out, without
 * touching a settings file. Vehicles come from the factory, get their numbers through the common
 * setters and give the return as a fraction, 0.5 for a gain of half the cost, or no value at all.
 * For accounts the return depends on today, so those tests hold today fixed with a guard for as
 * long as they ask for it.
 */
#include "vehicles/Investment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/dates.h"
#include "support/test_support.h"
#include "vehicles/Deposit_investment.h"
#include "vehicles/Investment_factory.h"
#include "vehicles/Share_investment.h"

namespace lumvex {
namespace {

const double pinned_today = encode_date(2024, 6, 15);

// The type has to be 0, 1 or 2, since the factory's result is used unchecked. Interest, dividends
// and purchase date are left for the test to set.
std::unique_ptr<investment> make(int type, double cost, double value) {
    auto vehicle = create_investment(type);
    vehicle->set_original_cost(cost);
    vehicle->set_current_value(value);
    return vehicle;
}

TEST(investment_factory, creates_the_class_of_the_type_with_the_type_set) {
    struct case_t {
        int type;
        bool is_share;
        bool is_deposit;
        const char* shown;
    };
    const case_t cases[] = {
        {0, false, false, "Property"}, {1, true, false, "Equities"}, {2, false, true, "Interest Bearing Account"}};
    for (const auto& c : cases) {
        const auto vehicle = create_investment(c.type);
        ASSERT_NE(vehicle, nullptr) << c.type;
        EXPECT_EQ(vehicle->type(), c.type);
        // Both casts are tried for each type, so a property is shown to be neither of the two
        // classes.
        EXPECT_EQ(dynamic_cast<share_investment*>(vehicle.get()) != nullptr, c.is_share) << c.type;
        EXPECT_EQ(dynamic_cast<deposit_investment*>(vehicle.get()) != nullptr, c.is_deposit) << c.type;
        EXPECT_STREQ(investment_type_name(c.type), c.shown);
        // A new vehicle starts empty.
        EXPECT_EQ(vehicle->name(), "");
        EXPECT_EQ(vehicle->original_cost(), 0);
        EXPECT_EQ(vehicle->current_value(), 0);
        EXPECT_EQ(vehicle->contribution(), 0);
    }
}

TEST(investment_factory, gives_no_vehicle_for_other_numbers) {
    for (int type : {3, -1, 100}) EXPECT_EQ(create_investment(type), nullptr) << type;
}

TEST(investment, fields_of_another_kind_are_dropped_and_read_as_zero) {
    struct case_t {
        int type;
        double dividends, units, dividend_yield, interest;
    };
    // The four setters below get the same 50, 10, 3.5 and 6 for each type; a row lists what must
    // be left. A property keeps none of them.
    const case_t cases[] = {{0, 0, 0, 0, 0}, {1, 50, 10, 3.5, 0}, {2, 0, 0, 0, 6}};
    for (const auto& c : cases) {
        const auto vehicle = create_investment(c.type);
        vehicle->set_dividends(50);
        vehicle->set_units(10);
        vehicle->set_dividend_yield(3.5);
        vehicle->set_interest(6);
        EXPECT_EQ(vehicle->dividends(), c.dividends) << c.type;
        EXPECT_EQ(vehicle->units(), c.units) << c.type;
        EXPECT_EQ(vehicle->dividend_yield(), c.dividend_yield) << c.type;
        EXPECT_EQ(vehicle->interest(), c.interest) << c.type;
    }
}

TEST(investment, time_helpers_count_whole_days_of_365_day_years) {
    // The fraction is cut off towards zero: 2.9 days count as 2, and -2.9 as -2, not -3.
    EXPECT_EQ(investment::whole_days_between(10, 12.9), 2);
    EXPECT_EQ(investment::whole_days_between(12.9, 10), -2);
    EXPECT_EQ(investment::whole_days_between(5, 5), 0);
    // The comparison is exact, so the expected side multiplies by 1.0 / 365 as well; 364 / 365.0
    // could differ in the last bit.
    EXPECT_EQ(investment::years_between(0, 364), 364 * (1.0 / 365));
    EXPECT_LT(investment::years_between(0, 364), 1);
    EXPECT_DOUBLE_EQ(investment::years_between(100, 830), 2);
    EXPECT_DOUBLE_EQ(investment::years_between(830, 100), -2);
    // A leap day is no different from any other day.
    EXPECT_EQ(investment::years_between(encode_date(2024, 1, 1), encode_date(2025, 1, 1)), 366 * (1.0 / 365));
}

TEST(investment, property_return_is_value_over_cost) {
    testing::today_guard today(pinned_today);
    // 1200 / 800 - 1 = 0.5.
    const auto flat = make(property_type, 800, 1200);
    EXPECT_DOUBLE_EQ(flat->return_on_investment().value(), 0.5);
    // The purchase date plays no part.
    flat->set_purchase_date(pinned_today - 5000);
    EXPECT_DOUBLE_EQ(flat->return_on_investment().value(), 0.5);
    EXPECT_DOUBLE_EQ(make(property_type, 1000, 900)->return_on_investment().value(), -0.1);
}

TEST(investment, equities_return_counts_dividends_once) {
    testing::today_guard today(pinned_today);
    // With the dividends of 50 this gives (1100 + 50) / 1000 - 1 = 0.15. Units, yield and purchase
    // date, set further down, must not move it.
    const auto shares = make(equities_type, 1000, 1100);
    shares->set_dividends(50);
    EXPECT_DOUBLE_EQ(shares->return_on_investment().value(), 0.15);
    shares->set_units(999);
    shares->set_dividend_yield(12);
    shares->set_purchase_date(pinned_today - 3650);
    EXPECT_DOUBLE_EQ(shares->return_on_investment().value(), 0.15);
    EXPECT_EQ(make(equities_type, 1000, 1000)->return_on_investment().value(), 0);
}

TEST(investment, account_return_grows_simple_interest_over_the_years_held) {
    testing::today_guard today(pinned_today);
    struct case_t {
        double days_back;
        double expected;
    };
    // At 6 percent, 730 days are two years and give 0.12. A purchase 30 days ahead of today gives
    // a negative return and is not cut to 0.
    const case_t cases[] = {
        {730, 0.12}, {400, 6 * 0.01 * (400 * (1.0 / 365))}, {0, 0}, {364, 0.06 * 364 / 365}, {-30, -0.06 * 30 / 365},
        {0.75, 0},  // part of a day does not count
    };
    for (const auto& c : cases) {
        const auto account = make(account_type, 1000, 5);  // the current value plays no part
        // Interest is held in percent, so 6 means 0.06 a year.
        account->set_interest(6);
        account->set_purchase_date(pinned_today - c.days_back);
        const auto result = account->return_on_investment();
        ASSERT_TRUE(result.has_value());
        EXPECT_NEAR(*result, c.expected, 1e-12) << c.days_back;
    }
    const auto account = make(account_type, 1000, 0);
    account->set_interest(6);
    account->set_purchase_date(pinned_today - 400);
    EXPECT_NEAR(*account->return_on_investment(), 0.0658, 0.00005);
}

TEST(investment, account_return_reads_today_on_every_call) {
    const auto account = make(account_type, 1000, 0);
    account->set_interest(6);
    account->set_purchase_date(pinned_today);
    {
        // The block ends this guard before the next one starts. The account is not touched in
        // between, so the step from 0 to 0.12 shows that today is not remembered from an earlier
        // call.
        testing::today_guard today(pinned_today);
        EXPECT_EQ(*account->return_on_investment(), 0);
    }
    testing::today_guard later(pinned_today + 730);
    EXPECT_NEAR(*account->return_on_investment(), 0.12, 1e-12);
}

TEST(investment, original_cost_zero_has_no_return) {
    testing::today_guard today(pinned_today);
    for (int type : {0, 1, 2}) {
        // The cost is the divisor, so zero has to give an empty result and not 0 or infinity. The
        // other numbers are set so that nothing but the cost can be the reason.
        const auto vehicle = make(type, 0, 1200);
        vehicle->set_dividends(50);
        vehicle->set_interest(6);
        vehicle->set_purchase_date(pinned_today - 730);
        EXPECT_FALSE(vehicle->return_on_investment().has_value()) << type;
    }
}

}  // namespace
}  // namespace lumvex
