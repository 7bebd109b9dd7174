/*
 * Checks the bar chart of category totals, the twelve-month projection and the one-walk sums
 * against figures worked out by hand or taken from the statement's own totals. The chart tests
 * load lines, refresh the workspace through a fixture helper and then read the points recorded in
 * the first series of the budget or projection chart. Doubles are compared with EXPECT_EQ, so the
 * order in which amounts are added matters as much as the amounts.
 */
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/statement_sums.h"
#include "analysis_support.h"

namespace lumvex::testing {
namespace {

class charter_test : public analysis_test {
protected:
    // Refreshing first makes the recorded points reflect the current lines and settings. The
    // points are returned by value, so a later refresh cannot change a result that a test still
    // holds.
    std::vector<recorded_point> bars() {
        workspace.refresh();
        return budget.first()->points;
    }
};

TEST_F(charter_test, one_blue_bar_per_listed_category_and_a_green_profit_bar) {
    write_settings("[Categories]\ncategory1=Rent\ncategory2=Food\ncategory3=Rent\ncategory4=\ncategory5=Travel\n");
    // Rent is -40 + 10 = -30 and is drawn twice because it is listed twice. The blank category4
    // gives the net of all lines, 100 - 15 - 40 + 10 - 5 = 50, which includes the unlisted
    // "undefined" line. Travel has no lines and still gets a bar at 0.
    load({{2007, 1, 1, 100, "Salary"},
          {2007, 1, 5, -15, "Food"},
          {2007, 1, 20, -40, "Rent"},
          {2007, 1, 21, 10, "Rent"},
          {2007, 1, 31, -5, "undefined"}});
    const auto points = bars();
    // ASSERT stops the test here on a wrong count, since the loop below indexes expected, which
    // has six entries.
    ASSERT_EQ(points.size(), 6u);
    const struct {
        const char* label;
        double value;
        colour point_colour;
    } expected[] = {
        {"Rent", -30, blue_colour}, {"Food", -15, blue_colour}, {"Rent", -30, blue_colour},
        {"", 50, blue_colour},      {"Travel", 0, blue_colour}, {"Profit", 50, green_colour},
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].label, expected[i].label) << i;
        EXPECT_EQ(points[i].value, expected[i].value) << i;
        EXPECT_EQ(points[i].point_colour, expected[i].point_colour) << i;
    }
    EXPECT_EQ(budget.first()->kind(), series_kind::bar);
}

TEST_F(charter_test, without_settings_only_the_profit_bar_is_drawn) {
    load({});
    const auto points = bars();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].label, "Profit");
    EXPECT_EQ(points[0].value, 0.0);
}

TEST_F(charter_test, an_edited_list_is_drawn_in_its_new_order_on_the_next_refresh) {
    write_settings("[Categories]\ncategory1=Food\ncategory2=Rent\n");
    load(worked_example());
    EXPECT_EQ(bars().size(), 3u);
    // Nothing is loaded again after this write, so the refresh inside bars() has to pick up the
    // new list by itself. The bars drop from two categories plus Profit to one plus Profit, with
    // no old bars left behind.
    write_settings("[Categories]\ncategory1=Rent\n");
    const auto points = bars();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].label, "Rent");
    EXPECT_EQ(points[0].value, -40.0);
}

TEST_F(charter_test, prepare_adds_a_series_only_when_there_is_none) {
    load({});
    workspace.utility_at(0).prepare_output();
    workspace.utility_at(0).prepare_output();
    EXPECT_EQ(budget.series.size(), 1u);
}

class projector_test : public analysis_test {
protected:
    std::vector<recorded_point> points() {
        workspace.refresh();
        return projection.first()->points;
    }
};

TEST_F(projector_test, twelve_green_months_built_by_repeated_addition) {
    load({{2007, 1, 1, 0.1, "Salary"}, {2007, 1, 2, 0.2, "Bonus"}, {2007, 1, 3, -0.03, "Food"}});
    const auto month_points = points();
    ASSERT_EQ(month_points.size(), 12u);
    const double m = workspace.the_projector().monthly_profit();
    EXPECT_EQ(m, statement().category_total(""));
    // Month k is the sum of k additions, not k * m, because the two can round differently: adding
    // 0.1 ten times gives 0.9999999999999999, while 10 * 0.1 gives 1.
    double v = m;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(month_points[k - 1].value, v) << k;  // bit for bit
        EXPECT_EQ(month_points[k - 1].label, "Month " + std::to_string(k));
        EXPECT_EQ(month_points[k - 1].point_colour, green_colour);
        v += m;
    }
    EXPECT_EQ(projection.first()->kind(), series_kind::line);
}

TEST_F(projector_test, statement_without_lines_draws_twelve_zeros) {
    load({});
    for (const auto& point : points()) EXPECT_EQ(point.value, 0.0);
}

// Excluding a category takes its total out of the net, and only its expense out of the expense.
TEST_F(projector_test, exclusions_take_their_totals_out_of_the_net) {
    // The net is 1000 - 300 + 100 - 400 = 400 and the expense is 300 + 400 = 700. The cases below
    // start from these two figures.
    load({{2007, 1, 1, 1000, "Salary"},
          {2007, 1, 2, -300, "Rent"},
          {2007, 1, 3, 100, "Gift"},
          {2007, 1, 4, -400, "Car"}});
    projector& the_projector = workspace.the_projector();
    const struct {
        std::vector<std::string> exclusions;
        double profit;
        double expense;
    } cases[] = {
        {{}, 400, 700},
        {{"Car"}, 800, 300},
        {{"Gift"}, 300, 700},  // an income lowers the profit and leaves the expense
        {{"Salary"}, -600, 700},
        {{"Rent", "Gift"}, 600, 400},  // 400 - (-300 + 100); expense 700 - 300
        {{"Car", "Car"}, 1200, -100},  // each occurrence counts
        {{""}, 0, 700},                // the empty name stands for all lines, whose net is +400
        {{"car"}, 400, 700},           // case-sensitive: no such category
    };
    for (const auto& c : cases) {
        // The same projector serves every case, so exclusions left from the previous one would be
        // counted again.
        the_projector.clear_exclusions();
        for (const auto& name : c.exclusions) the_projector.add_exclusion(name);
        EXPECT_EQ(the_projector.monthly_profit(), c.profit) << ::testing::PrintToString(c.exclusions);
        EXPECT_EQ(the_projector.monthly_expense(), c.expense) << ::testing::PrintToString(c.exclusions);
        // Exact equality with 12 * profit holds here because the amounts are whole numbers, which
        // doubles add without rounding.
        EXPECT_EQ(points()[11].value, 12 * c.profit);
    }
}

// Where every excluded total is 0 or below, the figures are the very doubles of the net plus the
// absolute value of the excluded sum, and of the expense plus that sum.
TEST_F(projector_test, expense_only_exclusions_keep_their_figures_bit_for_bit) {
    std::mt19937 random(2024);
    const std::vector<std::string> names = {"Food", "Rent", "Car", "Fuel", "Gym", "undefined"};
    for (int round = 0; round < 200; ++round) {
        load(random_lines(random, names, 1 + static_cast<int>(random() % 40), -900, 300, 5000));
        projector& the_projector = workspace.the_projector();
        // A category with a positive total is never excluded, which keeps the sum at or below 0.
        // The coin toss is drawn only when the total qualifies.
        for (const auto& name : names)
            if (statement().category_total(name) <= 0 && random() % 2 == 0) the_projector.add_exclusion(name);
        double sum = 0;
        // Adding in the order of the projector's own list matters, as another order could round to
        // a different last bit.
        for (const auto& name : the_projector.exclusions()) sum += statement().category_total(name);
        ASSERT_LE(sum, 0.0);
        EXPECT_EQ(the_projector.monthly_profit(), statement().category_total("") + std::abs(sum)) << round;
        EXPECT_EQ(the_projector.monthly_expense(), std::abs(statement().expense_total()) + sum) << round;
    }
}

// Duplicates are kept and removed one at a time: removing "Rent" takes index 0 and leaves the
// later one in place. A name in another case or one not listed changes nothing.
TEST_F(projector_test, remove_exclusion_takes_the_first_exact_match_only) {
    load({});
    projector& the_projector = workspace.the_projector();
    for (const char* name : {"Rent", "Car", "Rent", "Food"}) the_projector.add_exclusion(name);
    the_projector.remove_exclusion("rent");
    the_projector.remove_exclusion("Nothing");
    EXPECT_EQ(the_projector.exclusions(), (std::vector<std::string>{"Rent", "Car", "Rent", "Food"}));
    the_projector.remove_exclusion("Rent");
    EXPECT_EQ(the_projector.exclusions(), (std::vector<std::string>{"Car", "Rent", "Food"}));
    the_projector.clear_exclusions();
    EXPECT_TRUE(the_projector.exclusions().empty());
}

// The sums of one walk are the very doubles that the statement's own totals give.
TEST(statement_sums, equal_the_statement_totals_bit_for_bit) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> amount(-1000.0, 1000.0);
    const std::vector<std::string> names = {"Food", "Rent", "", "undefined", "food", "Car"};
    test_statement statement;
    for (int i = 0; i < 5000; ++i) {
        statement_line line;
        // Amounts are rounded to two decimals, then every seventh is scaled down, so 123.45
        // becomes 0.12345. Mixing magnitudes makes a different order of addition likely to show in
        // the last bits.
        line.set_amount(std::round(amount(random) * 100) / 100 * (i % 7 == 0 ? 1e-3 : 1.0));
        line.line_category().set_name(names[random() % names.size()]);
        statement.add_line(line);
    }
    const statement_sums sums(statement);
    EXPECT_EQ(sums.net(), statement.category_total(""));
    EXPECT_EQ(sums.expense(), statement.expense_total());
    for (const auto& name : names) EXPECT_EQ(sums.total(name), statement.category_total(name)) << name;
    EXPECT_EQ(sums.total("Missing"), 0.0);
    EXPECT_TRUE(sums.has_expense("Food"));
    // With false as the second argument, the net and expense must still match those of the full
    // walk; per-category totals are not compared for this object.
    const statement_sums plain(statement, false);
    EXPECT_EQ(plain.net(), sums.net());
    EXPECT_EQ(plain.expense(), sums.expense());
}

}  // namespace
}  // namespace lumvex::testing
