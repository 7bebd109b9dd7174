// The saved months as a history: months made from files, lines that two files share counted once,
// medians and differences, the advice's paragraph on the user's past, and unreadable files.

#include <filesystem>

#include <gtest/gtest.h>

#include "analysis/analysis_support.h"
#include "analysis/month_history.h"
#include "statement/categorised_file.h"

namespace lumvex::testing {
namespace {

// The statement lines for a list of entries, in the same order, so a position in the entries is
// also the position in the result. Tests rely on that when they pick a line by index or compare
// flags line by line.
std::vector<statement_line> lines_of(const std::vector<line_entry>& entries) {
    std::vector<statement_line> lines;
    for (const line_entry& entry : entries) lines.push_back(make_line(entry));
    return lines;
}

// Counts entries as a file of the history under the given path. The lines are made in memory and
// nothing is written to the disk, so the path serves as a name that files() and live_overlap()
// give back.
void add(month_history& history, const std::string& path, const std::vector<line_entry>& entries) {
    const std::vector<statement_line> lines = lines_of(entries);
    history.add_file(path, lines);
}

// A month of groceries, rent and a salary; the groceries' amount varies by month.
std::vector<line_entry> month_of(int year, int month, double groceries, double salary = 10000) {
    // The order of the three lines matters to callers: index 2 is the groceries line. With
    // groceries of -3000 and the default salary the month has income 10000, expense -8000 and
    // profit 2000.
    return {{year, month, 1, salary, "Salary", "salary acme"},
            {year, month, 3, -5000, "Rent", "debit order landlord"},
            {year, month, 12, groceries, "Groceries", "pos purchase woolworths"}};
}

// The first file has one line in January and two in February, so all three lines count in
// February: -1 - 2 - 3 = -6. The second has one line in each month, and the later one wins.
TEST(month_history, a_file_counts_as_the_month_that_holds_most_of_its_lines) {
    month_history history;
    add(history, "a.tvln", {{2026, 1, 28, -1, "x"}, {2026, 2, 2, -2, "x"}, {2026, 2, 9, -3, "x"}});
    add(history, "b.tvln", {{2026, 3, 30, -1, "x"}, {2026, 4, 1, -2, "x"}});  // a tie: the later month
    // ASSERT rather than EXPECT, because the lines below index into months() and must not run when
    // a month is absent.
    ASSERT_EQ(history.months().size(), 2u);
    EXPECT_EQ(month_label(history.months()[0].month), "2026-02");
    EXPECT_EQ(history.months()[0].total("x"), -6);  // the January line counts with its file
    EXPECT_EQ(month_label(history.months()[1].month), "2026-04");
}

// Both files hold lines of May alone, so they share one column. Fuel is -100 - 50 = -150, and with
// the salary of 900 the profit is 750.
TEST(month_history, two_files_of_one_month_are_one_month) {
    month_history history;
    add(history, "first half.tvln", {{2026, 5, 2, -100, "Fuel", "engen"}, {2026, 5, 3, 900, "Salary", "acme"}});
    add(history, "second half.tvln", {{2026, 5, 20, -50, "Fuel", "shell"}});
    ASSERT_EQ(history.months().size(), 1u);
    const month_column& may = history.months()[0];
    // Files are named by their position in the order of adding, counted from 0.
    EXPECT_EQ(may.files, (std::vector<int>{0, 1}));
    EXPECT_EQ(may.total("Fuel"), -150);
    EXPECT_EQ(may.income, 900);
    EXPECT_EQ(may.expense, -150);
    EXPECT_EQ(may.profit, 750);
}

// Equal lines are matched by count, not just by presence: one file holds the coffee three times
// and the other twice, so it counts three times in all. Two belong to March and 3 - 2 = 1 is left
// for April.
TEST(month_history, a_line_in_two_files_counts_once_as_often_as_a_file_holds_it) {
    month_history history;
    // Two coffees on one day in the March file; the April file begins a week early and repeats
    // them (written in another case and with a card number), and once more a third coffee.
    add(history, "april.tvln",
        {{2026, 3, 28, -30, "Coffee", "POS PURCHASE VIDA 4587*1234"},
         {2026, 3, 28, -30, "Coffee", "POS PURCHASE VIDA 4587*1234"},
         {2026, 3, 28, -30, "Coffee", "POS PURCHASE VIDA 4587*1234"},
         {2026, 4, 2, -10, "Coffee", "vida"},
         {2026, 4, 3, -10, "Coffee", "vida"},
         {2026, 4, 4, -10, "Coffee", "vida"},
         {2026, 4, 5, -10, "Coffee", "vida"}});
    // The earlier month is added second, yet it keeps its own two coffees and April gives up its
    // copies. The split therefore follows the months, not the order in which the files were added.
    add(history, "march.tvln",
        {{2026, 3, 2, -5, "Coffee", "vida"},
         {2026, 3, 28, -30, "Coffee", "pos purchase vida 4587*9999"},
         {2026, 3, 28, -30, "Coffee", "pos purchase vida 4587*9999"}});
    ASSERT_EQ(history.months().size(), 2u);
    // -5 - 30 - 30 = -65.
    EXPECT_EQ(history.months()[0].total("Coffee"), -65);  // March: its own three lines
    // One coffee at -30 and four lines at -10 make -70, which are the five lines checked below.
    EXPECT_EQ(history.months()[1].total("Coffee"), -70);  // April: the third coffee, and its own
    EXPECT_EQ(history.months()[1].lines.size(), 5u);
}

// A loaded statement gives way to the saved files: a line that a file already holds stays in that
// file's month and is left out of the live one.
TEST(month_history, the_loaded_statement_counts_last_and_names_the_files_it_shares_lines_with) {
    month_history history;
    add(history, "/m/feb.tvln", month_of(2026, 2, -3000));
    std::vector<line_entry> march = month_of(2026, 3, -3500);
    march.push_back({2026, 2, 12, -3000, "Groceries", "POS PURCHASE WOOLWORTHS"});  // in feb.tvln too
    const std::vector<statement_line> lines = lines_of(march);
    history.set_live(lines);
    // Each pair is a file's path and the number of loaded lines found in it.
    EXPECT_EQ(history.live_overlap(), (std::vector<std::pair<std::string, int>>{{"/m/feb.tvln", 1}}));
    // One flag per loaded line, in the statement's order; the fourth is the February line pushed
    // last.
    EXPECT_EQ(history.live_shared(), (std::vector<bool>{false, false, false, true}));
    // Asked while the same lines are already live. The result still names feb.tvln alone, so the
    // live lines are not taken for a saved file that shares all four lines with itself.
    const month_history::overlap found = history.overlap_of(lines);  // the same, without counting them
    EXPECT_EQ(found.files, history.live_overlap());
    EXPECT_EQ(found.shared, history.live_shared());
    const month_column* live = history.find(*parse_month_label("2026-03"));
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->live);
    // The shared line is left out; counted here as well, it would make -6500.
    EXPECT_EQ(live->total("Groceries"), -3500);

    // An edit of the loaded statement sums its month again, and no other.
    const month_column* february = history.find(*parse_month_label("2026-02"));
    // A copy, since the totals from before the edit are needed after set_live. The months are also
    // looked up again below instead of through the earlier pointers, which need not outlive a
    // change to the history.
    const month_column before = *february;
    std::vector<statement_line> edited = lines_of(march);
    // Index 2 is March's groceries line. The February line at index 3 keeps its category, so the 0
    // for Groceries below also shows that the shared line is still left out of March.
    edited[2].line_category().set_name("Food");
    history.set_live(edited);
    EXPECT_EQ(history.find(*parse_month_label("2026-03"))->total("Food"), -3500);
    EXPECT_EQ(history.find(*parse_month_label("2026-03"))->total("Groceries"), 0);
    EXPECT_EQ(history.find(*parse_month_label("2026-02"))->categories, before.categories);
}

// Compares two ways of summing the same lines: the history's column and the statement's own
// category totals. The generator has a fixed seed, so each run gets the same lines.
TEST(month_history, a_month_of_one_file_has_the_totals_its_statement_gives) {
    std::mt19937 random(7);
    const std::vector<line_entry> entries =
        random_lines(random, {"Food", "Fuel", "Rent", "Café"}, 300, -900, 400, 9000);
    const std::unique_ptr<bank_statement> statement = make_statement(entries);
    month_history history;
    history.add_file("x.tvln", std::span(statement->lines().data(), statement->lines().size()));
    // The month is asked of the history by the file's index, because random lines do not tell in
    // advance which month the file will count as.
    const month_column* column = history.find(history.file_month(0));
    ASSERT_NE(column, nullptr);
    for (const std::string name : {"Food", "Fuel", "Rent", "Café", "Salary"})
        EXPECT_EQ(column->total(name), statement->category_total(name)) << name;  // the very double
}

// The values are given unsorted in some cases, so median_of has to order them itself.
struct median_case {
    std::vector<double> values;
    double median;
};

class month_median : public ::testing::TestWithParam<median_case> {};

TEST_P(month_median, is_the_middle_value_or_the_mean_of_the_middle_two) {
    EXPECT_EQ(median_of(GetParam().values), GetParam().median);
}

// No values give 0 rather than an error. For {4, 1, 3, 2} the middle two of 1, 2, 3, 4 are 2 and
// 3, which gives 2.5. For {0, 0, -10} the middle of -10, 0, 0 is 0.
INSTANTIATE_TEST_SUITE_P(cases, month_median,
                         ::testing::Values(median_case{{}, 0}, median_case{{-3}, -3}, median_case{{5, 1, 3}, 3},
                                           median_case{{4, 1, 3, 2}, 2.5}, median_case{{0, 0, -10}, 0}));

struct comparison_case {
    const char* name;
    std::vector<double> earlier;  // the category's total per earlier month, 0 where it had none
    double this_month;
    double median;
    // Empty when the median is 0, as there is then nothing to take a percentage of.
    std::optional<double> percent;
};

class month_comparing : public ::testing::TestWithParam<comparison_case> {};

// Builds one file per earlier month, from January 2026 on, and compares December with them. The
// months in between have no file and do not pull the median towards 0.
TEST_P(month_comparing, gives_the_median_month_and_the_difference_from_it) {
    const comparison_case& c = GetParam();
    month_history history;
    for (std::size_t i = 0; i < c.earlier.size(); ++i) {
        // The salary keeps a month in the history even when it has no groceries; without it that
        // month would have no lines, and its 0 could not count towards the median.
        std::vector<line_entry> entries{{2026, static_cast<int>(i) + 1, 1, 100, "Salary"}};
        if (c.earlier[i] != 0) entries.push_back({2026, static_cast<int>(i) + 1, 2, c.earlier[i], "Groceries"});
        add(history, "m" + std::to_string(i) + ".tvln", entries);
    }
    const month_comparison result =
        compare_month(history, *parse_month_label("2026-12"), {{"Groceries", c.this_month}}, 0);
    const auto it = std::find_if(result.categories.begin(), result.categories.end(),
                                 [](const category_comparison& x) { return x.name == "Groceries"; });
    // Stops the test before the iterator is dereferenced at the end of the list.
    ASSERT_NE(it, result.categories.end());
    EXPECT_EQ(it->median, c.median);
    EXPECT_EQ(it->difference, c.this_month - c.median);
    EXPECT_EQ(it->percent.has_value(), c.percent.has_value());
    if (c.percent) EXPECT_NEAR(*it->percent, *c.percent, 1e-9);
}

// The percentage is taken of the median's size, so its sign follows the difference: negative for
// more spent, positive for less. For "spent_more", -4210 + 3190 = -1020, and -1020 / 3190 is about
// -31.97%. For "spent_less" the median is (-2000 - 3000) / 2 = -2500, the difference 1250 and the
// percentage 50.
INSTANTIATE_TEST_SUITE_P(
    cases, month_comparing,
    ::testing::Values(comparison_case{"spent_more", {-3000, -3190, -3400}, -4210, -3190, -31.97492163009404},
                      comparison_case{"spent_less", {-1000, -2000, -3000, -4000}, -1250, -2500, 50},
                      comparison_case{"absent_months_count_as_nothing", {0, -600, 0}, -300, 0, std::nullopt},
                      comparison_case{"the_same", {-10, -10, -10}, -10, -10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Thirteen saved months lie before 2025-06, so the oldest, 2024-05, drops out. The month itself
// and 2025-07 are saved too and must not count as earlier.
TEST(month_comparing, takes_at_most_the_last_twelve_months_before_the_month) {
    month_history history;
    for (int k = 0; k < 15; ++k) {  // 2024-05 to 2025-07
        // A month_number counts months without a break, so adding k crosses the year's end.
        // Dividing by 12 gives the year and the remainder the month from 0: 2024-05 plus 8 gives
        // 2025 and 0, which is January 2025.
        const month_number month = *parse_month_label("2024-05") + k;
        add(history, "m" + std::to_string(k) + ".tvln", month_of(month / 12, month % 12 + 1, -100));
    }
    const month_comparison result = compare_month(history, *parse_month_label("2025-06"), {}, 0);
    ASSERT_EQ(result.earlier.size(), 12u);
    EXPECT_EQ(month_label(result.earlier.front()), "2024-06");
    EXPECT_EQ(month_label(result.earlier.back()), "2025-05");
}

class month_advice : public analysis_test {
protected:
    // Gives the workspace a history of the first count months of 2026. The count may be at most 6,
    // the number of groceries amounts below; salary and rent are the same in each month, so
    // groceries alone move the totals.
    void saved_months(int count) {
        auto history = std::make_shared<month_history>();
        const double groceries[] = {-3000, -3190, -3400, -2900, -3300, -3100};
        for (int m = 0; m < count; ++m) {
            const std::vector<statement_line> lines = lines_of(month_of(2026, m + 1, groceries[m]));
            history->add_file("m" + std::to_string(m) + ".tvln", lines);
        }
        workspace.set_history(history);
    }
    // July, which comes after all the months saved_months can make, so each of them counts as
    // earlier.
    std::vector<line_entry> this_month() {
        return {{2026, 7, 1, 10000, "Salary", "salary acme"},
                {2026, 7, 3, -5000, "Rent", "debit order landlord"},
                {2026, 7, 12, -4210, "Groceries", "pos purchase woolworths"},
                {2026, 7, 14, -450, "Fuel", "engen"}};
    }
};

// Groceries have the median -3190, and 4210 / 3190 is about 1.32, hence 32% above. Fuel has the
// median 0 and gets words instead of a percentage. Rent and Salary equal their medians and are not
// named. The months' profits are 2000, 1810 and 1600, so the median is 1810, and 12 times that is
// 21720.
TEST_F(month_advice, with_three_earlier_months_ends_with_the_furthest_categories_and_a_median_month) {
    saved_months(3);
    load(this_month());
    const std::vector<std::string> advice = advise();
    // The paragraph on the past comes last and starts with an empty line, so the four last lines
    // are compared whatever advice stands before them.
    const std::vector<std::string> tail(advice.end() - 4, advice.end());
    EXPECT_EQ(
        tail,
        (std::vector<std::string>{
            "",
            "Groceries: ZAR  4210.00 this month, 32% above your median month of ZAR  3190.00 over the last 3 months",
            "Fuel: ZAR  450.00 this month, none in your median month over the last 3 months",
            "In a median month you keep ZAR  1810.00: ZAR  21720.00 in 12 months"}));
}

// Two saved months are one short of the three needed, and an empty history must act like none at
// all. The advice taken before any history is set is the measure for both.
TEST_F(month_advice, without_three_earlier_months_is_the_advice_as_before) {
    load(this_month());
    const std::vector<std::string> plain = advise();
    saved_months(2);
    load(this_month());
    EXPECT_EQ(advise(), plain);
    workspace.set_history(std::make_shared<month_history>());
    EXPECT_EQ(advise(), plain);
}

// The six groceries amounts have the median (-3100 - 3190) / 2 = -3145, so July's -4210 is 1065
// away and would come first if it were not excluded. The others follow by their distance from a
// median of 0: 900, 800, 450.
TEST_F(month_advice, leaves_out_excluded_categories_and_names_at_most_three) {
    saved_months(6);
    std::vector<line_entry> month = this_month();
    month.push_back({2026, 7, 20, -900, "Books"});
    month.push_back({2026, 7, 21, -800, "Gifts"});
    load(month);
    workspace.the_projector().add_exclusion("Groceries");
    const std::vector<std::string> advice = advise();
    // Stops before the last line, the one on what a median month keeps, which is not compared
    // here.
    const std::vector<std::string> tail(advice.end() - 4, advice.end() - 1);
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "Books: ZAR  900.00 this month, none in your median month over the last 6 months",
                        "Gifts: ZAR  800.00 this month, none in your median month over the last 6 months",
                        "Fuel: ZAR  450.00 this month, none in your median month over the last 6 months"}));
}

// One unreadable file must not stop the others from being read: it becomes a problem and the rest
// still make their months.
TEST(month_folder, reads_every_categorised_file_and_names_the_ones_it_cannot_read) {
    temp_dir dir;
    const std::vector<statement_line> feb = lines_of(month_of(2026, 2, -3000));
    const std::vector<statement_line> mar = lines_of(month_of(2026, 3, -3300));
    save_categorised_file(dir.file("feb.tvln"), feb);
    save_categorised_file(dir.file("mär.tvln"), mar);
    // Holds the same lines as the March file and is passed below as the path to leave out, as a
    // loaded statement's own file would be. It must not appear among files().
    save_categorised_file(dir.file("loaded.csv.tvln"), mar);
    // The length is given because the bytes include zeros; a string made from the literal alone
    // would end at the first one.
    write_file(dir.file("broken.tvln"), std::string("\x05\x00\x00\x00\x07\x00", 6));
    write_file(dir.file("notes.txt"), "not a statement");
    int calls = 0;
    const month_history history =
        read_month_folder(dir.path(), {dir.file("loaded.csv.tvln"), [&](int done, int) { calls = done; }, nullptr});
    // The callback keeps the last count it was given: the two good files and the broken one.
    // Neither the left-out file nor notes.txt is counted.
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(history.months().size(), 2u);
    EXPECT_EQ(history.files(), (std::vector<std::string>{dir.file("feb.tvln"), dir.file("mär.tvln")}));
    ASSERT_EQ(history.problems().size(), 1u);
    EXPECT_NE(history.problems()[0].find("broken.tvln"), std::string::npos) << history.problems()[0];
}

// The size alone decides, and the limit is max_month_file_bytes, so one byte more is enough to be
// left out. write_file stands first in the comma expression because resize_file needs a file that
// exists.
TEST(month_folder, a_file_too_large_to_be_a_month_is_named_without_being_read) {
    temp_dir dir;
    save_categorised_file(dir.file("feb.tvln"), lines_of(month_of(2026, 2, -3000)));
    // Sparse: as large as the bound and one byte more, with nothing on the disk.
    std::filesystem::resize_file((write_file(dir.file("ledger.tvln"), "x"), dir.file("ledger.tvln")),
                                 max_month_file_bytes + 1);
    const month_history history = read_month_folder(dir.path());
    EXPECT_EQ(history.files(), (std::vector<std::string>{dir.file("feb.tvln")}));
    EXPECT_EQ(
        history.problems(),
        (std::vector<std::string>{"'ledger.tvln' is too large to be one month, so it is left out of the months"}));
}

// The failure is reported through problems() with an empty history, so a caller has to look there
// to tell a missing folder from one without statements.
TEST(month_folder, a_folder_that_is_not_there_is_named) {
    const month_history history = read_month_folder("/nonexistent/lumvex-months");
    EXPECT_TRUE(history.months().empty());
    EXPECT_EQ(history.problems(), (std::vector<std::string>{"Unable to open /nonexistent/lumvex-months"}));
}

// The last month is compared with the median of those before it, not of all three. Groceries: the
// median of -3000 and -3200 is -3100, the difference -3600 + 3100 = -500, and -500 / 3100 gives
// -16.1. The rows in brackets are worked out alike from each month's own sums: profits of 2000 and
// 2300 have the median 2150, and 1400 is 750 below it, or -34.9%.
TEST(month_table, shows_categories_by_month_with_the_median_and_this_months_difference) {
    month_history history;
    add(history, "jan.tvln", month_of(2026, 1, -3000));
    add(history, "feb.tvln", month_of(2026, 2, -3200, 10500));
    add(history, "mar.tvln", month_of(2026, 3, -3600));
    // The range runs to December, but months without a file get no column.
    const month_table table = make_month_table(history, *parse_month_label("2026-01"), *parse_month_label("2026-12"));
    EXPECT_EQ(month_table_lines(table, '\t'), (std::vector<std::string>{
                                                  "category\t2026-01\t2026-02\t2026-03\tmedian\tdifference\tpercent",
                                                  "Groceries\t-3000.00\t-3200.00\t-3600.00\t-3100.00\t-500.00\t-16.1",
                                                  "Rent\t-5000.00\t-5000.00\t-5000.00\t-5000.00\t0.00\t0.0",
                                                  "Salary\t10000.00\t10500.00\t10000.00\t10250.00\t-250.00\t-2.4",
                                                  "(income)\t10000.00\t10500.00\t10000.00\t10250.00\t-250.00\t-2.4",
                                                  "(expense)\t-8000.00\t-8200.00\t-8600.00\t-8100.00\t-500.00\t-6.2",
                                                  "(profit)\t2000.00\t2300.00\t1400.00\t2150.00\t-750.00\t-34.9",
                                              }));
}

}  // namespace
}  // namespace lumvex::testing
