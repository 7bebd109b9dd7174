/*
 * Runs the path from statement lines and settings text to the finished advice and compares its
 * lines word for word. A test loads lines, may exclude categories or write vehicles, then calls
 * advise(), which refreshes the workspace and returns what the advice box recorded. The lines come
 * in a fixed order: profit or loss, its projection, a paragraph on salary or investments where one
 * applies, the rate of expense, a blank line and the budget. Tests index into that order, so a
 * line added to the advice shifts what they expect. Expected amounts are literals, except in the
 * seeded random test, which derives them.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis_support.h"
#include "platform/convert.h"

namespace lumvex::testing {
namespace {

using lines_t = std::vector<std::string>;

// The blank at the end is part of the text: lines are compared whole, so trimming it here would
// fail the tests that expect a budget.
const std::string budget_head = "Follow this budget to meet the projected targets. Budget: ";

// Takes figures already rounded to two decimals. For an expense x, r is x / days, y1 is 365 r, y2
// is 12 x, r2 is y2 / 365 and w is 7 r2, each worked from unrounded figures: 60 over 30 days gives
// 2.00, 730.00, 720.00, 1.97 and 13.81, where 7 x 1.97 would show 13.79. All parameters are
// strings, so arguments in the wrong order still compile.
std::string rate_line(const std::string& days, const std::string& r, const std::string& y1, const std::string& y2,
                      const std::string& r2, const std::string& w) {
    // Two blanks follow ZAR: the currency text ends in one of its own and another parts it from
    // the amount.
    return "Over " + days + " days, your rate of expense is ZAR  " + r +
           " per day, meaning that over a period of 365 days, you could spend on average a total of ZAR  " + y1 +
           ". If this is all you spend every month, you will likely spend a total of ZAR  " + y2 +
           " in 12 months with a rate of expense of approximately ZAR  " + r2 + " per day or ZAR  " + w + " per week";
}

// Gives the suite its name. gtest builds a new object for each test, so exclusions, settings and
// recorded lines of one test do not reach the next.
class advisor_test : public analysis_test {};

// 100 - 15 - 40 - 5 leaves 40 a month, so 240 in six months and 480 in twelve; 1 to 31 January
// counts as 30 days. With neither exclusions nor vehicles there is no line about investment
// accounts, while the test with Rent excluded gets one.
TEST_F(advisor_test, worked_example_writes_every_line_exactly) {
    load(worked_example());
    const lines_t expected = {
        "By not excluding any types of expenses you will have a monthly profit of ZAR  40.00.",
        "By maintaining this expenditure level in the next 6 months you will have a profit of ZAR  240.00 and ZAR  "
        "480.00 after 12 months.",
        rate_line("30", "2.00", "730.00", "720.00", "1.97", "13.81"),
        "",
        budget_head,
        "* ZAR  15.00 for Food",
        "* ZAR  40.00 for Rent",
        "* ZAR  5.00 for Transport",
        "The total amount spent on this budget will be ZAR  60.00",
    };
    EXPECT_EQ(advise(), expected);
    EXPECT_EQ(workspace.the_advisor().currency_text(), "ZAR ");
    // No exclusions leave this text empty, which goes with the opening "By not excluding any types
    // of expenses".
    EXPECT_EQ(workspace.the_advisor().excluded_text(), "");
}

// Leaving out Rent adds its 40 to the profit, 40 + 40 = 80, and takes it from the expense, 60 - 40
// = 20. The rate follows the smaller expense: 20 / 30 = 0.67 a day and 240.00 in twelve months.
// The Rent row also leaves the budget.
TEST_F(advisor_test, worked_example_with_rent_excluded) {
    load(worked_example());
    workspace.the_projector().add_exclusion("Rent");
    const lines_t expected = {
        "After excluding the following types of expenses: rent you will have a monthly profit of ZAR  80.00.",
        "By maintaining this expenditure level in the next 6 months you will have a profit of ZAR  480.00 and ZAR  "
        "960.00 after 12 months.",
        "You have not setup any investment accounts, it is advisable that you do so to maximise the growth of your "
        "profits",
        rate_line("30", "0.67", "243.33", "240.00", "0.66", "4.60"),
        "",
        budget_head,
        "* ZAR  15.00 for Food",
        "* ZAR  5.00 for Transport",
        "The total amount spent on this budget will be ZAR  20.00",
    };
    EXPECT_EQ(advise(), expected);
    // Exact comparison of doubles works here because the amounts are whole numbers, which add up
    // without rounding.
    EXPECT_EQ(workspace.the_projector().monthly_expense(), 20.0);
}

// The excluded names are named in lower case, letters beyond ASCII included.
TEST_F(advisor_test, excluded_names_are_lowered_in_every_script) {
    auto lines = worked_example();
    // Renames the Rent line of -40, so the profit after the exclusion is again 80.00.
    lines[2].category = "\xC3\x89PICERIE M\xC3\x9CLLER";
    load(lines);
    workspace.the_projector().add_exclusion("\xC3\x89PICERIE M\xC3\x9CLLER");
    const lines_t advice_lines = advise();
    // Stops the test before advice_lines[0] is read from an empty vector.
    ASSERT_FALSE(advice_lines.empty());
    EXPECT_EQ(workspace.the_advisor().excluded_text(), "\xC3\xA9picerie m\xC3\xBCller");
    // rfind with position 0 looks only at the start of the line, so a result of 0 means that the
    // line begins with this text.
    EXPECT_EQ(advice_lines[0].rfind("After excluding the following types of expenses: \xC3\xA9picerie m\xC3\xBCller "
                                    "you will have a monthly profit of ZAR  80.00.",
                                    0),
              0u)
        << advice_lines[0];
}

// The net is -60, hence losses of 360 and 720. The salary asked for is a tenth above the yearly
// loss: 12 x 60 x 1.1 = 792. Without the salary line the first date is 5 January, so the span
// shrinks to 26 days and the rate rises to 60 / 26 = 2.31.
TEST_F(advisor_test, worked_example_without_salary_is_a_loss) {
    auto lines = worked_example();
    lines.erase(lines.begin());
    load(lines);
    const lines_t expected = {
        "By not excluding any types of expenses you will have a monthly loss of ZAR  60.00.",
        "By maintaining this expenditure level in the next 6 months you will have a loss of ZAR  360.00 and ZAR  "
        "720.00 after 12 months.",
        "You are not breaking even on this salary, you should aim for at least a NETT salary of ZAR  792.00 per year",
        rate_line("26", "2.31", "842.31", "720.00", "1.97", "13.81"),
        "",
        budget_head,
        "* ZAR  15.00 for Food",
        "* ZAR  40.00 for Rent",
        "* ZAR  5.00 for Transport",
        "The total amount spent on this budget will be ZAR  60.00",
    };
    EXPECT_EQ(advise(), expected);
}

// Without Food the loss is 60 - 15 = 45, so 270 and 540, and the word "still" enters the sentence.
// The salary stays at 792.00; worked from the 45 it would be 594.00.
TEST_F(advisor_test, loss_with_exclusions_keeps_the_salary_of_all_expenses) {
    auto lines = worked_example();
    lines.erase(lines.begin());
    load(lines);
    workspace.the_projector().add_exclusion("Food");
    const lines_t advice_lines = advise();
    ASSERT_GE(advice_lines.size(), 3u);
    EXPECT_EQ(
        advice_lines[0],
        "After excluding the following types of expenses: food you will still have a monthly loss of ZAR  45.00.");
    EXPECT_EQ(advice_lines[1],
              "By maintaining this expenditure level in the next 6 months you will have a loss of ZAR  270.00 and ZAR  "
              "540.00 after 12 months.");
    // The salary still counts the excluded Food line.
    EXPECT_EQ(advice_lines[2],
              "You are not breaking even on this salary, you should aim for at least a NETT salary of ZAR  792.00 per "
              "year");
}

// A contribution is a share of the profit: 0.25 x 40 = 10.00, shown as 25.00%. The return is 112 /
// 100 - 1 = 12%. The investment paragraph stands between the projection and the rate of expense.
TEST_F(advisor_test, one_vehicle_of_a_quarter_returning_twelve_percent) {
    write_settings(vehicles_ini({{"House", "0.25", "100", "112"}}));
    load(worked_example());
    const lines_t advice_lines = advise();
    ASSERT_GE(advice_lines.size(), 5u);
    EXPECT_EQ(
        advice_lines[1],
        "By maintaining this expenditure level in the next 6 months you will have a profit of ZAR  240.00 and ZAR  "
        "480.00 after 12 months.");
    EXPECT_EQ(advice_lines[2], "Invest your profit in the following financial vehicles: ");
    EXPECT_EQ(advice_lines[3], "* House: ZAR  10.00 (25.00%) with a return on investment of 12.00%");
    // 30 of the 40 remain, so the total return comes with the sentence about unsaved profit before
    // it.
    EXPECT_EQ(advice_lines[4], "You have not saved your entire profit. Your total return on investment is: 12.00%");
    EXPECT_EQ(advice_lines[5], rate_line("30", "2.00", "730.00", "720.00", "1.97", "13.81"));
}

// How the investment paragraph ends, by what remains of the profit after the contributions.
struct ending_case {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    std::vector<line_entry> lines;
    // Figures are kept as text because vehicles_ini writes them into the settings file as they
    // stand.
    std::vector<vehicle_entry> vehicles;
    lines_t paragraph;  // from the line after "Invest your profit..." on
    // gtest finds this by argument-dependent lookup and prints the name in place of the bytes of
    // the struct.
    friend void PrintTo(const ending_case& c, std::ostream* os) { *os << c.name; }
};

class investment_ending : public analysis_test, public ::testing::WithParamInterface<ending_case> {};

TEST_P(investment_ending, compares_the_remainder_with_zero_exactly) {
    const ending_case& c = GetParam();
    write_settings(vehicles_ini(c.vehicles));
    load(c.lines);
    const lines_t advice_lines = advise();
    // Must hold before the range below is built: iterators past the end of a shorter advice would
    // be undefined behaviour.
    ASSERT_GE(advice_lines.size(), 3 + c.paragraph.size());
    EXPECT_EQ(advice_lines[2], "Invest your profit in the following financial vehicles: ");
    // Takes just as many lines as the case lists, so the rate and budget after the paragraph do
    // not matter. The cast gives the iterator a signed distance.
    const lines_t paragraph(advice_lines.begin() + 3, advice_lines.begin() + 3 + static_cast<long>(c.paragraph.size()));
    EXPECT_EQ(paragraph, c.paragraph);
}

// The total is the mean of the returns weighted by contribution. A vehicle without a return leaves
// the weights too: Gift and House give 0.75 x 12 / 0.75 = 12, where keeping Gift's 0.25 in the
// divisor would give 9. In the rounding case 0.75 x 0.7 and 0.15 x 0.7 fall just below 0.525 and
// 0.105 as doubles, so they show as 0.52 and 0.10.
INSTANTIATE_TEST_SUITE_P(
    advisor, investment_ending,
    ::testing::Values(
        ending_case{"everything_saved",
                    worked_example(),
                    {{"House", "0.5", "100", "112"}, {"Flat", "0.5", "800", "1200"}},
                    {"* House: ZAR  20.00 (50.00%) with a return on investment of 12.00%",
                     "* Flat: ZAR  20.00 (50.00%) with a return on investment of 50.00%",
                     "Your total return on investment is: 31.00%"}},  // (0.5 x 12 + 0.5 x 50) / 1
        // (0.5 x 41.1765 + 0.25 x 36.5 + 0.25 x 0) / 1 = 20.5882 + 9.125 = 29.7132
        ending_case{"total_return_weighted_by_contribution",
                    worked_example(),
                    {{"House", "0.5", "85", "120"}, {"Shares", "0.25", "200", "273"}, {"Cash", "0.25", "100", "100"}},
                    {"* House: ZAR  20.00 (50.00%) with a return on investment of 41.18%",
                     "* Shares: ZAR  10.00 (25.00%) with a return on investment of 36.50%",
                     "* Cash: ZAR  10.00 (25.00%) with a return on investment of 0.00%",
                     "Your total return on investment is: 29.71%"}},
        // (0.1 x 10 + 0.3 x 50) / 0.4 = 16 / 0.4 = 40
        ending_case{"total_return_of_part_of_the_profit",
                    worked_example(),
                    {{"House", "0.1", "100", "110"}, {"Flat", "0.3", "100", "150"}},
                    {"* House: ZAR  4.00 (10.00%) with a return on investment of 10.00%",
                     "* Flat: ZAR  12.00 (30.00%) with a return on investment of 50.00%",
                     "You have not saved your entire profit. Your total return on investment is: 40.00%"}},
        // Contributions of 0 weigh nothing: the mean has no weight to divide by and reads 0.
        ending_case{"total_return_without_contributions",
                    worked_example(),
                    {{"House", "0", "100", "110"}, {"Flat", "0", "100", "150"}},
                    {"* House: ZAR  0.00 (0.00%) with a return on investment of 10.00%",
                     "* Flat: ZAR  0.00 (0.00%) with a return on investment of 50.00%",
                     "You have not saved your entire profit. Your total return on investment is: 0.00%"}},
        // One vehicle gives its own return, whatever its contribution.
        ending_case{"one_vehicle_without_contribution",
                    worked_example(),
                    {{"House", "0", "100", "112"}},
                    {"* House: ZAR  0.00 (0.00%) with a return on investment of 12.00%",
                     "You have not saved your entire profit. Your total return on investment is: 12.00%"}},
        ending_case{"over_saving",
                    worked_example(),
                    {{"House", "1.5", "100", "112"}},
                    {"* House: ZAR  60.00 (150.00%) with a return on investment of 12.00%",
                     "You are over saving, check your investment accounts and reduce some contributions."}},
        // 0.1 + 0.75 + 0.15 is exactly 1, yet the products of 0.7 leave a little unsaved.
        ending_case{"rounding_leaves_a_remainder",
                    {{2007, 1, 1, 0.7, "Salary"}},
                    {{"A", "0.1", "100", "100"}, {"B", "0.75", "100", "100"}, {"C", "0.15", "100", "100"}},
                    {"* A: ZAR  0.07 (10.00%) with a return on investment of 0.00%",
                     "* B: ZAR  0.52 (75.00%) with a return on investment of 0.00%",
                     "* C: ZAR  0.10 (15.00%) with a return on investment of 0.00%",
                     "You have not saved your entire profit. Your total return on investment is: 0.00%"}},
        // No original cost, so no return: the vehicle adds nothing to the total.
        ending_case{"vehicle_without_cost",
                    worked_example(),
                    {{"Gift", "0.25", "0", "50"}, {"House", "0.75", "100", "112"}},
                    {"* Gift: ZAR  10.00 (25.00%) with a return on investment of n/a",
                     "* House: ZAR  30.00 (75.00%) with a return on investment of 12.00%",
                     "Your total return on investment is: 12.00%"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A net of 0 is worded as a profit, not a loss. With no dates and no expenses, the rate paragraph,
// the blank line and the budget are all left out.
TEST_F(advisor_test, statement_without_lines_writes_the_outcome_only) {
    load({});
    const lines_t expected = {
        "By not excluding any types of expenses you will have a monthly profit of ZAR  0.00.",
        "By maintaining this expenditure level in the next 6 months you will have a profit of ZAR  0.00 and ZAR  "
        "0.00 after 12 months.",
    };
    EXPECT_EQ(advise(), expected);
}

// A quarter of a profit of 0 is 0 and leaves a remainder of exactly 0, so the paragraph ends as if
// all were saved, although the contribution is only 25%.
TEST_F(advisor_test, statement_without_lines_and_a_vehicle_writes_the_investment_paragraph) {
    write_settings(vehicles_ini({{"House", "0.25", "100", "112"}}));
    load({});
    const lines_t expected = {
        "By not excluding any types of expenses you will have a monthly profit of ZAR  0.00.",
        "By maintaining this expenditure level in the next 6 months you will have a profit of ZAR  0.00 and ZAR  "
        "0.00 after 12 months.",
        "Invest your profit in the following financial vehicles: ",
        "* House: ZAR  0.00 (25.00%) with a return on investment of 12.00%",
        "Your total return on investment is: 12.00%",
    };
    EXPECT_EQ(advise(), expected);
}

// Dates alone are enough for a rate paragraph: 1 to 10 January is 9 days, with every figure 0.00.
// The budget keeps its heading and total but has no rows, since neither category has an expense.
TEST_F(advisor_test, income_only_statement_has_an_empty_budget) {
    load({{2007, 1, 1, 100, "Salary"}, {2007, 1, 10, 50, "Bonus"}});
    const lines_t expected = {
        "By not excluding any types of expenses you will have a monthly profit of ZAR  150.00.",
        "By maintaining this expenditure level in the next 6 months you will have a profit of ZAR  900.00 and ZAR  "
        "1800.00 after 12 months.",
        rate_line("9", "0.00", "0.00", "0.00", "0.00", "0.00"),
        "",
        budget_head,
        "The total amount spent on this budget will be ZAR  0.00",
    };
    EXPECT_EQ(advise(), expected);
}

// A span of 0 days would be the divisor of the daily rate, so the first half of the paragraph is
// replaced. The yearly figures do not need the span: 12 x 73 = 876, 876 / 365 = 2.40 a day and 7 x
// 2.40 = 16.80 a week.
TEST_F(advisor_test, lines_of_one_day_get_the_one_day_rate_paragraph) {
    load({{2007, 1, 5, 100, "Salary"}, {2007, 1, 5, -73, "Food"}});
    const lines_t advice_lines = advise();
    // The seven lines are profit, projection, rate, blank, heading, one row and the total.
    ASSERT_EQ(advice_lines.size(), 7u);
    EXPECT_EQ(advice_lines[2],
              "All lines fall on one day, so no rate of expense per day can be given. If this is all you spend every "
              "month, you will likely spend a total of ZAR  876.00 in 12 months with a rate of expense of "
              "approximately ZAR  2.40 per day or ZAR  16.80 per week");
    EXPECT_EQ(advice_lines[3], "");
    EXPECT_EQ(advice_lines[4], budget_head);
    EXPECT_EQ(advice_lines[5], "* ZAR  73.00 for Food");
}

// Capitals sort before small letters in byte order, so car comes after Zoo. Its row is the net of
// three lines, 5 + 2 - 1 = 6. The total adds up the rows, 1 + 4 + 3 + 6 = 14, not the expense
// lines, which come to 15.
TEST_F(advisor_test, budget_rows_are_byte_ordered_net_and_once_per_category) {
    load({
        {2007, 1, 1, -5, "car"},
        {2007, 1, 2, -3, "Zoo"},
        {2007, 1, 3, -2, "car"},      // a second expense line: still one row
        {2007, 1, 4, 1, "car"},       // income of the same category reduces its row
        {2007, 1, 5, 500, "Salary"},  // income only: no row
        {2007, 1, 6, -1, "Car"},      // another category than car
        {2007, 1, 7, -4, "Carpet"},   // Car is a prefix of Carpet
    });
    const lines_t advice_lines = advise();
    // Heading, four rows and total. A fifth row would push the heading out of these six lines and
    // fail the last check.
    const lines_t budget_rows(advice_lines.end() - 6, advice_lines.end());
    const lines_t expected = {
        "* ZAR  1.00 for Car",
        "* ZAR  4.00 for Carpet",
        "* ZAR  3.00 for Zoo",
        "* ZAR  6.00 for car",
        "The total amount spent on this budget will be ZAR  14.00",
    };
    EXPECT_EQ(lines_t(budget_rows.begin() + 1, budget_rows.end()), expected);
    EXPECT_EQ(budget_rows.front(), budget_head);
}

// The empty name stands for the whole statement when a category total is asked for, so the row
// shows |100 - 30 - 20| = 50 and not the 30 of its own line. The total adds both rows, 50 + 20 =
// 70, and so exceeds the 50 actually spent.
TEST_F(advisor_test, expense_without_category_gets_a_row_of_the_whole_net) {
    load({{2007, 1, 1, 100, "Salary"}, {2007, 1, 2, -30, ""}, {2007, 1, 3, -20, "Food"}});
    const lines_t advice_lines = advise();
    const lines_t expected = {
        budget_head,
        "* ZAR  50.00 for ",  // |net of all lines|, sorted before every other name
        "* ZAR  20.00 for Food",
        "The total amount spent on this budget will be ZAR  70.00",
    };
    EXPECT_EQ(lines_t(advice_lines.end() - 4, advice_lines.end()), expected);
}

// The net is 1000 - 450 = 550; Rent and Car give back 300 and 100, which makes 950. The entry food
// matches nothing and changes no amount, yet it is still named in the sentence.
TEST_F(advisor_test, exclusions_are_named_in_list_order_and_matched_exactly) {
    load({{2007, 1, 1, 1000, "Salary"},
          {2007, 1, 2, -300, "Rent"},
          {2007, 1, 3, -100, "Car"},
          {2007, 1, 4, -50, "Food"}});
    projector& the_projector = workspace.the_projector();
    the_projector.add_exclusion("Rent");
    the_projector.add_exclusion("Car");
    the_projector.add_exclusion("food");  // no category is spelt so
    const lines_t advice_lines = advise();
    EXPECT_EQ(workspace.the_advisor().excluded_text(), "rent, car, food");
    EXPECT_EQ(advice_lines[0],
              "After excluding the following types of expenses: rent, car, food you will have a monthly profit of ZAR  "
              "950.00.");
    const lines_t expected = {budget_head, "* ZAR  50.00 for Food",
                              "The total amount spent on this budget will be ZAR  50.00"};
    EXPECT_EQ(lines_t(advice_lines.end() - 3, advice_lines.end()), expected);
}

// Excluding an income category takes it out of the profit: 40 - 100 is a loss of 60, and the
// expense stays the 60 of the expense lines.
TEST_F(advisor_test, excluding_an_income_category_lowers_the_profit) {
    load(worked_example());
    workspace.the_projector().add_exclusion("Salary");
    const lines_t advice_lines = advise();
    ASSERT_GE(advice_lines.size(), 4u);
    EXPECT_EQ(advice_lines[0],
              "After excluding the following types of expenses: salary you will still have a monthly loss of ZAR  "
              "60.00.");
    EXPECT_EQ(advice_lines[1],
              "By maintaining this expenditure level in the next 6 months you will have a loss of ZAR  360.00 and ZAR  "
              "720.00 after 12 months.");
    // The excluded Salary line still counts for the span: its 1 January is the first date and
    // keeps it at 30 days, where the expense lines alone would give 26.
    EXPECT_EQ(advice_lines[3], rate_line("30", "2.00", "730.00", "720.00", "1.97", "13.81"));
    EXPECT_EQ(workspace.the_projector().monthly_profit(), -60.0);
    EXPECT_EQ(workspace.the_projector().monthly_expense(), 60.0);
}

// A month of +5885.32 whose salary is 24500: without the salary it is a loss of 18614.68.
TEST_F(advisor_test, excluding_the_salary_of_a_month_leaves_its_expenses) {
    load({{2007, 3, 1, 24500, "Salary"}, {2007, 3, 2, -12000, "Rent"}, {2007, 3, 31, -6614.68, "Food"}});
    workspace.the_projector().add_exclusion("Salary");
    const lines_t advice_lines = advise();
    EXPECT_EQ(advice_lines[0],
              "After excluding the following types of expenses: salary you will still have a monthly loss of ZAR  "
              "18614.68.");
    // The exclusions belong to the projector and leave the statement's lines untouched, so
    // clearing them brings the full profit back without another load.
    workspace.the_projector().clear_exclusions();
    EXPECT_EQ(advise()[0], "By not excluding any types of expenses you will have a monthly profit of ZAR  5885.32.");
}

// The span runs from the earliest to the latest date, whatever order the lines were added in.
TEST_F(advisor_test, rate_span_runs_from_the_earliest_to_the_latest_date) {
    const struct {
        // Added to the failure messages, since all cases run inside one test.
        const char* name;
        std::vector<line_entry> lines;
        const char* days;
    } cases[] = {
        {"in date order", worked_example(), "30"},
        {"descending",
         {{2007, 1, 31, -5, "Transport"},
          {2007, 1, 20, -40, "Rent"},
          {2007, 1, 5, -15, "Food"},
          {2007, 1, 1, 100, "Salary"}},
         "30"},
        {"a line added last with an earlier date",
         {{2007, 1, 1, 100, "Salary"},
          {2007, 1, 20, -40, "Rent"},
          {2007, 1, 31, -5, "Transport"},
          {2007, 1, 5, -15, "Food"}},
         "30"},
        {"the latest line in the middle",
         {{2007, 1, 5, -15, "Food"},
          {2007, 1, 31, -5, "Transport"},
          {2007, 1, 1, 100, "Salary"},
          {2007, 1, 20, -40, "Rent"}},
         "30"},
    };
    // Each load replaces the statement in the same workspace, so dates left over from the case
    // before would show up here as a wrong span.
    for (const auto& c : cases) {
        load(c.lines);
        const lines_t advice_lines = advise();
        ASSERT_GE(advice_lines.size(), 3u) << c.name;
        // x = 60 over 30 days
        EXPECT_EQ(advice_lines[2], rate_line(c.days, "2.00", "730.00", "720.00", "1.97", "13.81")) << c.name;
    }
    // A line of the day before the first date, added at the end, widens the span by a day.
    auto lines = worked_example();
    // The amount of 0 leaves profit and expense alone; only the date matters, and 31 December to
    // 31 January is 31 days.
    lines.push_back({2006, 12, 31, 0, "Food"});
    load(lines);
    // The 13 characters are exactly the length of the expected text.
    EXPECT_EQ(advise()[2].substr(0, 13), "Over 31 days,");
}

// Lines in date order, exclusions of categories whose totals are 0 or below, and one vehicle:
// the profit, the expense, the span and the total return read exactly as the plain formulas give
// them (net + |excluded sum|, |E| + excluded sum, last date - first date, the vehicle's return).
TEST_F(advisor_test, date_order_expense_exclusions_and_one_vehicle_keep_their_text) {
    // A fixed seed repeats the rounds from run to run. The standard fixes the numbers of mt19937
    // but not those of uniform_real_distribution, so the amounts may differ between standard
    // libraries.
    std::mt19937 random(77);
    // Salary is not among these names, so the loop below cannot exclude it.
    const std::vector<std::string> names = {"Food", "Rent", "Car", "Fuel", "undefined"};
    for (int round = 0; round < 60; ++round) {
        const int count = 2 + static_cast<int>(random() % 30);
        const double salary = 4000 + static_cast<double>(random() % 5000);
        const std::vector<line_entry> entries = random_lines(random, names, count, -700, 200, salary);
        // The digits follow the point as they come: 7 gives 0.7 and 10 gives 0.10. The
        // contribution stays below 1, so these rounds do not reach the over saving sentence.
        const std::string contribution = "0." + std::to_string(random() % 100);
        // Starts at 1, because a cost of 0 has no return and would make the division for roi below
        // meaningless.
        const std::string cost = std::to_string(1 + random() % 1000);
        const std::string value = std::to_string(random() % 2000);
        write_settings(vehicles_ini({{"Fund", contribution, cost, value}}));
        load(entries);
        projector& the_projector = workspace.the_projector();
        // Only totals of 0 or below qualify. Excluding an income category lowers the profit, while
        // the formula for p adds the absolute sum and would raise it.
        for (const auto& name : names)
            if (statement().category_total(name) <= 0 && random() % 2 == 0) the_projector.add_exclusion(name);
        double sum = 0;
        for (const auto& name : the_projector.exclusions()) sum += statement().category_total(name);
        // The empty name gives the net of all lines. With a net of 1000 and an excluded sum of
        // -300, p is 1300 and x is 300 below the full expense.
        const double p = statement().category_total("") + std::abs(sum);
        const double x = std::abs(statement().expense_total()) + sum;
        // The first and last lines hold the earliest and latest dates only because random_lines
        // writes in date order. They are 1 January and 1 March, so d is 59 and safe to divide by.
        const int d =
            static_cast<int>(std::trunc(statement().lines().back().date() - statement().lines().front().date()));
        const double roi = (std::stod(value) / std::stod(cost) - 1) * 100;

        const lines_t advice_lines = advise();
        advisor& the_advisor = workspace.the_advisor();
        const std::string outcome =
            the_projector.exclusions().empty()
                ? "By not excluding any types of expenses you will "
                : "After excluding the following types of expenses: " + the_advisor.excluded_text() + " you will ";
        // Only rounds with a profit are compared here: a loss is worded differently and has no
        // investment paragraph to search.
        if (p >= 0) {
            EXPECT_EQ(advice_lines[0], outcome + "have a monthly profit of " + the_advisor.format_money(p) + ".");
            // Searches inside the lines, because the total may stand alone or follow the sentence
            // about unsaved profit.
            const auto total = std::find_if(advice_lines.begin(), advice_lines.end(), [](const std::string& line) {
                return line.find("Your total return on investment is: ") != std::string::npos;
            });
            if (total != advice_lines.end()) {
                EXPECT_TRUE(total->ends_with(": " + format_fixed2(roi) + "%")) << *total << " " << round;
            }
        }
        const std::string r = the_advisor.format_money(std::abs(x / d));
        // Found by its opening word, as the number of lines before it changes with the paragraph
        // on salary or investments.
        const auto rate = std::find_if(advice_lines.begin(), advice_lines.end(),
                                       [](const std::string& line) { return line.starts_with("Over "); });
        // Must stop the test here, since the checks below dereference the iterator.
        ASSERT_NE(rate, advice_lines.end()) << round;
        EXPECT_TRUE(rate->starts_with("Over " + std::to_string(d) + " days, your rate of expense is " + r + " per day"))
            << *rate << " " << round;
        const double y2 = 12 * x;
        EXPECT_NE(rate->find("spend a total of " + the_advisor.format_money(y2) + " in 12 months"), std::string::npos)
            << round;
    }
}

// New settings take effect at the next advise() without loading the statement again. USD is stored
// without a trailing blank, so one blank stands before the amount instead of two.
TEST_F(advisor_test, currency_is_read_on_every_render) {
    load(worked_example());
    EXPECT_EQ(advise()[0], "By not excluding any types of expenses you will have a monthly profit of ZAR  40.00.");
    write_settings("[Currency]\ndefault=USD\n");
    EXPECT_EQ(advise()[0], "By not excluding any types of expenses you will have a monthly profit of USD 40.00.");
    EXPECT_EQ(workspace.the_advisor().currency_text(), "USD");
}

// The text is the currency, one blank and the amount with two decimals, with no thousands
// separators. An empty currency still leaves the blank. 0.005 rounds up to 0.01, and -0.001 rounds
// to zero but keeps its sign.
TEST_F(advisor_test, format_money_uses_the_currency_as_stored) {
    load({});
    advisor& the_advisor = workspace.the_advisor();
    const struct {
        const char* currency;
        double amount;
        const char* text;
    } cases[] = {
        {"ZAR ", 12, "ZAR  12.00"},   {"ZAR", -150.5, "ZAR -150.50"},
        {"", 0.005, " 0.01"},         {"USD", 1234567.891, "USD 1234567.89"},
        {"EUR", -0.001, "EUR -0.00"},
    };
    for (const auto& c : cases) {
        the_advisor.set_currency_text(c.currency);
        EXPECT_EQ(the_advisor.format_money(c.amount), c.text) << c.currency << " " << c.amount;
    }
}

// render() appends: the line put there first stays in front of the nine of the worked example,
// which makes ten. Emptying the box is the task of prepare_output(), so a caller that renders
// twice without it gets both texts.
TEST_F(advisor_test, render_does_not_empty_the_box_itself) {
    load(worked_example());
    advice.append_line("before");
    workspace.the_advisor().render();
    EXPECT_EQ(advice.recorded().front(), "before");
    EXPECT_EQ(advice.recorded().size(), 10u);
    workspace.the_advisor().prepare_output();
    EXPECT_TRUE(advice.recorded().empty());
}

}  // namespace
}  // namespace lumvex::testing
