// Runs the lumvex-report program on statements and settings made in a temporary folder.

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "../platform/child_support.h"
#include "platform/dates.h"
#include "statement/bank_statement.h"
#include "statement/categorised_file.h"
#include "support/bank_fixtures.h"
#include "support/statement_support.h"
#include "support/stopped_holder.h"
#include "report/report_run.h"
#include "support/test_support.h"

namespace lumvex::testing {
namespace {

// Starts the lumvex-report program and checks its exit status, standard output and standard error.
// The fixture keeps a temporary folder with an empty config.ini; a test writes statements and
// settings there, calls run and compares the text, often cut into lines by split_lines. The folder
// is the state that runs share: --learn and --save-categorised leave learned_categories.txt in it,
// and a later --categorise reads it. In the tests below a status of 0 means success, also with
// warnings, 1 a failed load or save, and 2 a refused option.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A newline ends a line and does not start another: a\n\nb\n gives a, an empty line and b, and
    // empty text gives an empty list. Callers that take front or an index need text that is not
    // empty.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The worked example as Standard Bank exports it: three heading rows, four transactions, a
// closing row.
const char* worked_example_csv =
    "Statement\n"
    "Account,123\n"
    "Date,Amount\n"
    "HIST,20070101,0,100.00,SALARY,ACME\n"
    "HIST,20070105,0,-15.00,POS PURCHASE,SHOP 12\n"
    "HIST,20070120,0,-40.00,DEBIT ORDER,LANDLORD\n"
    "HIST,20070131,0,-5.00,TAXI,RANK\n"
    "Closing,1\n";

const std::string rate_line =
    "Over 30 days, your rate of expense is ZAR  2.00 per day, meaning that over a period of 365 days, you could "
    "spend on average a total of ZAR  730.00. If this is all you spend every month, you will likely spend a total "
    "of ZAR  720.00 in 12 months with a rate of expense of approximately ZAR  1.97 per day or ZAR  13.81 per week";

// GoogleTest makes a new object for each test, so the files one test leaves in its folder are not
// seen by another.
class report_test : public ::testing::Test {
protected:
    // An empty file is enough for the built-in defaults, but it must exist: a --settings path that
    // cannot be opened is a failure.
    void SetUp() override { write_file(settings(), ""); }

    std::string settings() const { return dir.file("config.ini"); }

    // Always with this test's own settings, so that no settings file beside the program is read.
    // The report runs under the given locale (Qt's data: Japanese has the point and yyyy/MM/dd).
    run_result run(const std::vector<std::string>& args, bool own_settings = true,
                   const std::string& locale = "ja_JP.UTF-8") {
        // run_report puts the settings and calibration options before args, so a test can name its
        // own and override them. With own_settings false both are left out.
        return run_report(dir, args, locale, own_settings);
    }

    std::string csv(const std::string& name, const std::string& content) {
        write_file(dir.file(name), content);
        return dir.file(name);
    }

    // The worked example with its categories, as a categorised file.
    std::string categorised_example() {
        // The same days and amounts as worked_example_csv, so the profit is again 40, but with a
        // category on each line. The description is the same word throughout, so the lines differ
        // by day, amount and category.
        struct entry {
            int day;
            double amount;
            const char* category;
        } entries[] = {{1, 100, "Salary"}, {5, -15, "Food"}, {20, -40, "Rent"}, {31, -5, "Transport"}};
        std::vector<statement_line> lines;
        for (const auto& s : entries) {
            statement_line line;
            line.set_date(encode_date(2007, 1, static_cast<std::uint16_t>(s.day)));
            line.set_amount(s.amount);
            line.line_category().set_name(s.category);
            line.set_description("item");
            lines.push_back(line);
        }
        write_file(dir.file("january.tvln"), encode_categorised(lines));
        return dir.file("january.tvln");
    }

    temp_dir dir;
};

TEST_F(report_test, reproduces_the_worked_example_from_a_standard_bank_statement) {
    const run_result r = run({csv("january.csv", worked_example_csv)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The profit is 100 - 60 = 40, so 240 after 6 months and 480 after 12. The income is
    // uncategorised as well and falls in the same group as the spending, which is why undefined
    // shows 40 and not 60.
    const std::vector<std::string> expected = {
        "By not excluding any types of expenses you will have a monthly profit of ZAR  40.00.",
        "By maintaining this expenditure level in the next 6 months you will have a profit of ZAR  240.00 and ZAR  "
        "480.00 after 12 months.",
        rate_line,
        "",
        "Follow this budget to meet the projected targets. Budget: ",
        "* ZAR  40.00 for undefined",  // every imported line is still uncategorised
        "The total amount spent on this budget will be ZAR  40.00",
    };
    EXPECT_EQ(split_lines(r.out), expected);
}

// Standard Bank is a South African bank: its files read under the locales of its users, whose
// decimal separator is a comma, as under a point locale.
class report_locale_test : public report_test, public ::testing::WithParamInterface<const char*> {};

TEST_P(report_locale_test, standard_bank_statement_reads_under_a_comma_locale) {
    const std::string file = csv("january.csv", worked_example_csv);
    const run_result point = run({"--show", "all", file});
    ASSERT_EQ(point.status, 0) << point.err;
    // The date format is fixed to the one the first run gets from its Japanese locale; without it
    // the tree's dates could differ for a reason this test is not about.
    const run_result r = run({"--show", "all", "--date-format", "yyyy/MM/dd", file}, true, GetParam());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, point.out);
}

// GoogleTest accepts letters, digits and underscores in these names, so the cut after five
// characters, en_ZA from en_ZA.UTF-8, drops the dot and the hyphen.
INSTANTIATE_TEST_SUITE_P(locales, report_locale_test, ::testing::Values("en_ZA.UTF-8", "de_DE.UTF-8", "af_ZA.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

TEST_F(report_test, categorised_example_with_rent_excluded) {
    const std::string file = categorised_example();
    run_result r = run({file});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = split_lines(r.out);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[5], "* ZAR  15.00 for Food");
    EXPECT_EQ(lines[6], "* ZAR  40.00 for Rent");
    EXPECT_EQ(lines[7], "* ZAR  5.00 for Transport");
    EXPECT_EQ(lines[8], "The total amount spent on this budget will be ZAR  60.00");

    // Without Rent and Transport 100 - 15 = 85 remains. The budget loses two lines and the advice
    // gains one on investment accounts, so 9 lines become 8 and Food moves from index 5 to 6.
    r = run({"--exclude", "Rent", "--exclude", "Transport", file});
    ASSERT_EQ(r.status, 0) << r.err;
    lines = split_lines(r.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "After excluding the following types of expenses: rent, transport you will have a monthly profit of ZAR  "
              "85.00.");
    EXPECT_EQ(lines[2],
              "You have not setup any investment accounts, it is advisable that you do so to maximise the growth of "
              "your profits");
    EXPECT_EQ(lines[6], "* ZAR  15.00 for Food");
    EXPECT_EQ(lines[7], "The total amount spent on this budget will be ZAR  15.00");
}

TEST_F(report_test, categorise_applies_what_the_review_would_check_and_says_why) {
    // Rule 1 leaves both limits blank and so sets no bound on the income it matches. Rule 2 has a
    // field that does not exist: it is reported and left out, and the run goes on.
    write_file(settings(),
               "[CategoriseRules]\nrule1.match=whole word\nrule1.text=salary\nrule1.only=income\nrule1.min=\n"
               "rule1.max=\nrule1.category=Salary\nrule2.match=contains\nrule2.text=x\nrule2.colour=red\n"
               "rule2.category=X\n");
    // Taxis: three earlier lines, all Transport (checked). The landlord: two of one day (proposed,
    // unchecked).
    const std::string learned =
        "Lumvex++ learned categories 1\nsource\t0\tdecember.tvln\n"
        "line\t0\t39050\tTransport\ttaxi rank\nline\t0\t39051\tTransport\ttaxi rank\n"
        "line\t0\t39052\tTransport\ttaxi rank\nline\t0\t39053\tRent\tdebit order landlord\n"
        "line\t0\t39053\tRent\tdebit order landlord\n";
    // The first line of this file ends in 1, while the one --learn writes further down ends in 2,
    // so this run also checks that files with the other number are still read.
    write_file(dir.file("learned_categories.txt"), learned);
    const std::string file = csv("january.csv", worked_example_csv);
    const run_result plain = run({"--show", "tree", file});
    const run_result r = run({"--categorise", "--show", "tree", file});
    ASSERT_EQ(r.status, 0) << r.err;
    // The unloaded rule is named first, then one reason for each line that got a category, in the
    // statement's order. The taxi line's reason counts the earlier lines behind it: 3 of 3.
    EXPECT_EQ(split_lines(r.err),
              (std::vector<std::string>{
                  "Rule 2 was not loaded: unknown field 'colour'",
                  "2007/01/01 salary acme: Salary (Rule 1: whole word 'salary', income only)",
                  "2007/01/31 taxi rank: Transport (Transport: 3 of 3 earlier lines like 'taxi rank')",
              }));
    EXPECT_NE(r.out, plain.out);
    EXPECT_NE(r.out.find("  Salary\n    ZAR  100.00 :salary acme\n"), std::string::npos) << r.out;
    // The landlord's line stays undefined: two earlier lines of one day give a proposal that is
    // not applied, and no reason is printed for it.
    EXPECT_NE(r.out.find("  undefined\n    ZAR  -40.00 :debit order landlord\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  Transport\n    ZAR  -5.00 :taxi rank\n"), std::string::npos) << r.out;
    // Reporting learns nothing.
    EXPECT_EQ(read_file(dir.file("learned_categories.txt")), learned);
}

TEST_F(report_test, show_all_prints_each_part_under_its_header) {
    write_file(settings(), "[Categories]\ncategory1=Food\n[Currency]\ndefault=USD\n");
    const run_result r = run({"--show", "all", "--date-format", "dd MMM yyyy", csv("january.csv", worked_example_csv)});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = split_lines(r.out);
    // The sum follows the printed parts: a header and 7 lines of advice, a header and 12 tree
    // lines (4 transactions with date, category and item), a header and 2 budget rows, a header
    // and 12 months. That makes 37, and the indexes below count on it.
    ASSERT_EQ(lines.size(), 1u + 7 + 1 + 12 + 1 + 2 + 1 + 12);
    EXPECT_EQ(lines[0], "== advice ==");
    EXPECT_EQ(lines[1], "By not excluding any types of expenses you will have a monthly profit of USD 40.00.");
    EXPECT_EQ(lines[8], "== tree ==");
    const std::vector<std::string> tree(lines.begin() + 9, lines.begin() + 12);
    EXPECT_EQ(tree, (std::vector<std::string>{"01 Jan 2007", "  undefined", "    USD 100.00 :salary acme"}));
    EXPECT_EQ(lines[20], "    USD -5.00 :taxi rank");
    EXPECT_EQ(lines[21], "== budget ==");
    // Food comes from the settings' category list and has no spending here, as the imported lines
    // are all undefined. Undefined gets no row of its own.
    EXPECT_EQ(lines[22], "Food\t0.00\t#0000FF");
    EXPECT_EQ(lines[23], "Profit\t40.00\t#008000");
    EXPECT_EQ(lines[24], "== projection ==");
    EXPECT_EQ(lines[25], "Month 1\t40.00\t#008000");
    EXPECT_EQ(lines[36], "Month 12\t480.00\t#008000");
}

TEST_F(report_test, shows_one_part_alone) {
    const std::string file = categorised_example();
    // The budget shows the profit alone although the file's lines have categories: config.ini is
    // empty here, and the rows for categories come from its list.
    const struct {
        const char* part;
        std::vector<std::string> lines;
    } cases[] = {
        {"budget", {"Profit\t40.00\t#008000"}},
        {"tree",
         {"2007/01/01", "  Salary", "    ZAR  100.00 :item", "2007/01/05", "  Food", "    ZAR  -15.00 :item",
          "2007/01/20", "  Rent", "    ZAR  -40.00 :item", "2007/01/31", "  Transport", "    ZAR  -5.00 :item"}},
    };
    for (const auto& c : cases) {
        const run_result r = run({"--show", c.part, file});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(split_lines(r.out), c.lines) << c.part;
    }
    // Also checks that the value may be joined to the option with an equals sign. There is one row
    // for each of the 12 months.
    const run_result projection = run({"--show=projection", file});
    EXPECT_EQ(split_lines(projection.out).size(), 12u);
}

TEST_F(report_test, vehicles_under_other_regional_settings) {
    // The date and the contribution are written the German way, 01.01.2005 and 0,25, so they read
    // correctly when the separator and the date format match, be it by option or by locale.
    write_file(settings(),
               "[Investments]\nName_1=Investment_1\n[Investment_1]\nname=Savings\ntype=2\noriginal_cost=1000\n"
               "date=01.01.2005\nvalue=0\ncontribution=0,25\ninterest=6\n");
    const std::string file = csv("january.csv",
                                 "h\nh\nh\n"
                                 "HIST,20070101,0,100,SALARY,ACME\n"
                                 "HIST,20070131,0,-60,RENT,FLAT\n"
                                 "Closing\n");
    // --today fixes the day the return is worked out for; otherwise the percentage would grow with
    // the date of the test run.
    const run_result r =
        run({"--decimal-separator", ",", "--date-format", "dd.MM.yyyy", "--today", "2007-01-01", file});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = split_lines(r.out);
    ASSERT_GE(lines.size(), 5u);
    // The profit is 100 - 60 = 40, and a contribution of 0,25 puts 25% of it, 10.00, into the
    // vehicle.
    EXPECT_EQ(lines[2], "Invest your profit in the following financial vehicles: ");
    // 730 days of 6 % simple interest.
    EXPECT_EQ(lines[3], "* Savings: ZAR  10.00 (25.00%) with a return on investment of 12.00%");
    EXPECT_EQ(lines[4], "You have not saved your entire profit. Your total return on investment is: 12.00%");

    // Without the options the report takes the regional settings the window takes, from the
    // same source: the settings file the window wrote under German settings reads the same.
    const run_result german = run({"--today", "2007-01-01", file}, true, "de_DE.UTF-8");
    ASSERT_EQ(german.status, 0) << german.err;
    const std::vector<std::string> german_lines = split_lines(german.out);
    ASSERT_GE(german_lines.size(), 5u);
    // The stored date and contribution read with the window's dd.MM.yy (widened) and comma.
    EXPECT_EQ(german_lines[3], "* Savings: ZAR  10.00 (25.00%) with a return on investment of 12.00%");
    const run_result tree = run({"--show", "tree", file}, true, "de_DE.UTF-8");
    EXPECT_EQ(split_lines(tree.out).front(), "01.01.2007");
    // An option still overrides the system's choice.
    const run_result chosen = run({"--show", "tree", "--date-format", "yyyy-MM-dd", file}, true, "de_DE.UTF-8");
    EXPECT_EQ(split_lines(chosen.out).front(), "2007-01-01");
}

// A vehicle's value that is no number is named on standard error; the advice is the same as with
// that value 0, and the report succeeds.
TEST_F(report_test, a_vehicle_value_that_is_no_number_is_named_and_the_rest_reads) {
    // The text ends at the equals sign so that the value under test can be appended: ten or 0.
    const std::string vehicle =
        "[Investments]\nName_1=Investment_1\n[Investment_1]\nname=House\ntype=2\n"
        "original_cost=1000\ndate=2005/01/01\nvalue=0\ninterest=6\ncontribution=";
    const std::string file =
        csv("january.csv", "h\nh\nh\nHIST,20070101,0,100,SALARY,ACME\nHIST,20070131,0,-60,RENT,FLAT\nClosing\n");
    write_file(settings(), vehicle + "ten\n");
    const run_result bad = run({"--today", "2007-01-01", file});
    ASSERT_EQ(bad.status, 0) << bad.err;
    EXPECT_EQ(bad.err, "Vehicle 'House': 'ten' in contribution is not a number\n");
    write_file(settings(), vehicle + "0\n");
    const run_result zero = run({"--today", "2007-01-01", file});
    ASSERT_EQ(zero.status, 0) << zero.err;
    EXPECT_EQ(zero.err, "");
    EXPECT_EQ(bad.out, zero.out);
    // Only the advice reads the vehicles.
    write_file(settings(), vehicle + "ten\n");
    EXPECT_EQ(run({"--show", "tree", file}).err, "");
}

TEST_F(report_test, custom_statement_under_the_calibration) {
    // Rows and columns count from 0 and the places inside the date from 1: row 0 is the heading,
    // column 2 the amount, and in 01/03/2007 places 1 to 2 are the day, 4 to 5 the month and 7 to
    // 10 the year. That makes it 1 March.
    write_file(dir.file("config.ini"),
               "[CustomStatement]\nline_start=1\nline_end=2\ndate_col=0\namount_col=2\nyear_begin=7\nyear_end=10\n"
               "month_begin=4\nmonth_end=5\nday_begin=1\nday_end=2\ndescription_1=1\n");
    const std::string file = csv("bank.csv", "Date,What,Amount\n01/03/2007,Wages,100\n31/03/2007,Groceries,-45.30\n");
    const run_result r = run({"--kind", "custom", "--show", "tree", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(split_lines(r.out),
              (std::vector<std::string>{"2007/03/01", "  undefined", "    ZAR  100.00 :wages ", "2007/03/31",
                                        "  undefined", "    ZAR  -45.30 :groceries "}));
}

TEST_F(report_test, settings_and_calibration_files_of_any_name) {
    write_file(dir.file("month settings.ini"), "[Currency]\ndefault=USD\n");
    write_file(dir.file("layout.cfg"),
               "[CustomStatement]\nline_start=1\nline_end=1\ndate_col=0\namount_col=2\nyear_begin=7\nyear_end=10\n"
               "month_begin=4\nmonth_end=5\nday_begin=1\nday_end=2\ndescription_1=1\n");
    const std::string file = csv("bank.csv", "Date,What,Amount\n01/03/2007,Wages,100\n");
    // The later option holds, so these name the files the test's own settings would.
    const run_result r = run({"--settings", dir.file("month settings.ini"), "--calibration", dir.file("layout.cfg"),
                              "--kind", "custom", "--show", "tree", file});
    ASSERT_EQ(r.status, 0) << r.err;
    // USD proves that the named settings file was read, since config.ini is empty and would give
    // ZAR. The date and the description show the same for layout.cfg.
    EXPECT_EQ(split_lines(r.out), (std::vector<std::string>{"2007/03/01", "  undefined", "    USD 100.00 :wages "}));
}

// The defaults follow the window program's rule: beside the program when its folder may be
// written, else in the user's folder. Run as an unprivileged user, whom permission bits bind.
TEST_F(report_test, default_settings_follow_the_programs_folder) {
    namespace fs = std::filesystem;
    ::chmod(dir.path().c_str(), 0755);
    // A copy of the program in a folder of its own lets the test change that folder's permissions
    // and put a config.ini beside it without touching the folder it was built in.
    const std::string program = dir.file("program");
    const std::string user = dir.file("config-home/lumvex");
    fs::create_directories(user);
    fs::create_directory(program);
    fs::copy_file(LUMVEX_REPORT_PATH, program + "/lumvex-report");
    write_file(program + "/config.ini", "[Currency]\ndefault=BESIDE\n");
    write_file(user + "/config.ini", "[Currency]\ndefault=USER\n");
    const std::string file = csv("january.csv", worked_example_csv);
    for (const fs::perms& p : {fs::perms::owner_all, fs::perms::group_all, fs::perms::others_all})
        fs::permissions(dir.file("config-home"), p, fs::perm_options::add);
    // Beside the program where a config.ini is, whether or not its folder may be written; in the
    // user's folder otherwise, also when the program's folder may be written (a ~/.local prefix).
    const struct {
        mode_t program_mode;
        bool settings_beside;
        std::string currency;
    } cases[] = {{0777, true, "BESIDE"}, {0555, true, "BESIDE"}, {0777, false, "USER"}, {0555, false, "USER"}};
    for (const auto& c : cases) {
        ::chmod(program.c_str(), 0755);
        // The folder was opened to its owner just above, because the mode left by the case before
        // may be 0555 and would keep an ordinary user from adding or removing the file. The case's
        // own mode is set after this.
        if (c.settings_beside)
            write_file(program + "/config.ini", "[Currency]\ndefault=BESIDE\n");
        else
            fs::remove(program + "/config.ini");
        ::chmod(program.c_str(), c.program_mode);
        child_limits limits;
        // Root may write to a folder whatever its mode, so the 0555 cases would mean nothing
        // without giving up privileges.
        limits.drop_privileges = true;
        const child_result result = run_in_child(limits, [&]() -> std::string {
            ::setenv("XDG_CONFIG_HOME", dir.file("config-home").c_str(), 1);
            ::setenv("HOME", dir.path().c_str(), 1);
            // The shell of the unprivileged child creates this file, so it lies in config-home,
            // which was opened to all users above; the program's folder may be closed to writing.
            const std::string out = dir.file("config-home/out.txt");
            const std::string command =
                quoted(program + "/lumvex-report") + " --show tree " + quoted(file) + " >" + quoted(out);
            if (std::system(command.c_str()) != 0) return "<failed>";
            // The third line of the tree is the first transaction, after its date and category; at
            // throws if the output is shorter.
            return split_lines(read_file(out)).at(2);
        });
        if (result.skipped) GTEST_SKIP() << "privileges cannot be dropped here";
        EXPECT_EQ(result.report, "    " + c.currency + " 100.00 :salary acme") << c.program_mode;
    }
    ::chmod(program.c_str(), 0755);
}

TEST_F(report_test, save_categorised_writes_the_file_beside_the_statement) {
    const std::string file = csv("january.csv", worked_example_csv);
    const run_result saved = run({"--save-categorised", file});
    ASSERT_EQ(saved.status, 0) << saved.err;
    ASSERT_TRUE(exists(file + ".tvln"));
    const run_result reread = run({file + ".tvln"});
    ASSERT_EQ(reread.status, 0) << reread.err;
    EXPECT_EQ(reread.out, saved.out);
}

// A save that finds the learned file's lock held by a stopped program waited for ever; the report
// now gives up after a few seconds, names the file and the holder, and exits with 1.
TEST_F(report_test, a_held_lock_ends_the_save_with_its_holder_named) {
    const std::string january = dir.file("january.csv.tvln");
    const std::vector<statement_line> lines = {make_line(2007, 1, 1, -10, "pos purchase woolworths", "Groceries")};
    write_file(january, encode_categorised(lines));
    const std::string learned = dir.file("learned_categories.txt");
    // The holder has to be stopped before the report starts, which the next line checks. It stays
    // in scope until the last comparison, as its process number is part of the expected message.
    const stopped_holder holder(learned);
    ASSERT_TRUE(holder.stopped());
    const run_result saved = run({"--save-categorised", january});
    EXPECT_EQ(saved.status, 1);
    EXPECT_EQ(saved.err, "'" + learned + "' is held by another program (report_tests, process " +
                             std::to_string(holder.pid()) + "); it has not been changed\n");
    EXPECT_FALSE(exists(learned));
}

// The save teaches the suggestions, as the window's does: a later --categorise of another month
// takes what was chosen for lines like these.
TEST_F(report_test, save_categorised_learns_for_the_next_month) {
    std::vector<statement_line> chosen;
    // Three lines that differ in day and in the number, 1231 to 1233. February's line below has
    // 9876 in that place and is still to be matched with them, so the number must not decide the
    // likeness.
    for (int day = 1; day <= 3; ++day)
        chosen.push_back(make_line(2007, 1, day, -10, "pos purchase woolworths 123" + std::to_string(day) + " sandton",
                                   "Groceries"));
    const std::string january = dir.file("january.csv.tvln");
    write_file(january, encode_categorised(chosen));
    const run_result saved = run({"--save-categorised", january});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.err, "");
    ASSERT_TRUE(exists(dir.file("learned_categories.txt")));
    // The description is split over two columns here, POS PURCHASE WOOLWORTHS 9876 and SANDTON,
    // and has to come out joined and in small letters to be like the learned ones.
    const std::string february = csv("february.csv",
                                     "Statement\nAccount,123\nDate,Amount\n"
                                     "HIST,20070203,0,-12.00,POS PURCHASE WOOLWORTHS 9876,SANDTON\n"
                                     "Closing,1\n");
    const run_result next = run({"--categorise", "--show", "tree", february});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_NE(next.out.find("  Groceries\n"), std::string::npos) << next.out;
}

// --learn teaches as the save does without writing a categorised file; a learned file that
// cannot be written is an error, not a warning.
TEST_F(report_test, learn_teaches_without_saving_and_fails_when_it_cannot_write) {
    const std::string january = categorised_example();
    const std::string original = read_file(january);
    const run_result learned = run({"--learn", january});
    ASSERT_EQ(learned.status, 0) << learned.err;
    EXPECT_EQ(learned.err, "");
    EXPECT_EQ(read_file(january), original);
    const std::string text = read_file(dir.file("learned_categories.txt"));
    // rfind with position 0 can match at the start alone, so this tests for a prefix: the heading,
    // then the source with number 0 and the path as it was passed.
    EXPECT_EQ(text.rfind("Lumvex++ learned categories 2\nsource\t0\t" + january + "\n", 0), 0u) << text;
    EXPECT_NE(text.find("\tTransport\titem\t-5\n"), std::string::npos) << text;

    std::filesystem::remove(dir.file("learned_categories.txt"));
    // A folder of the same name makes the write fail for root as well, which taking away write
    // permission would not.
    std::filesystem::create_directory(dir.file("learned_categories.txt"));
    const run_result failed = run({"--learn", january});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err.find(dir.file("learned_categories.txt")), std::string::npos) << failed.err;
}

// A statement whose read fails part-way (/proc/self/mem fails its first read with EIO, as a failing
// disk does) stops with the error and never replaces the good categorised file beside it.
TEST_F(report_test, a_read_error_stops_before_any_save) {
    const std::string file = csv("january.csv", worked_example_csv);
    ASSERT_EQ(run({"--save-categorised", file}).status, 0);
    const std::string good = read_file(file + ".tvln");
    const std::string linked = dir.file("failing.csv");
    ASSERT_EQ(::symlink("/proc/self/mem", linked.c_str()), 0);
    // The name a save would write to, failing.csv.tvln, leads to the good file, so a save that
    // wrote through the link would show in the last comparison.
    ASSERT_EQ(::symlink((file + ".tvln").c_str(), (linked + ".tvln").c_str()), 0);
    const run_result failed = run({"--save-categorised", linked});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "Unable to read " + linked + "\n");
    EXPECT_EQ(read_file(file + ".tvln"), good);
}

// A stored currency far longer than a currency can be prints as the built-in default: the report
// stays the size of its lines.
TEST_F(report_test, a_huge_stored_currency_prints_as_the_default) {
    const std::string file = csv("january.csv", worked_example_csv);
    // Ten million characters: --show all prints the currency more than ten times, so passing them
    // on would make an output of over a hundred megabytes.
    write_file(settings(), "[Currency]\ndefault=" + std::string(10'000'000, 'X') + "\n");
    const run_result huge = run({"--show", "all", file});
    ASSERT_EQ(huge.status, 0) << huge.err;
    write_file(settings(), "");
    const run_result plain = run({"--show", "all", file});
    EXPECT_EQ(huge.out, plain.out);
}

TEST_F(report_test, failures_print_the_message_only_and_exit_with_one) {
    const std::string bad_row = csv("bad.csv",
                                    "h\nh\nh\n"
                                    "HIST,20070101,0,100.00,SALARY,ACME\n"
                                    "HIST,2007010X,0,-15.00,POS,SHOP\n"
                                    "Closing\n");
    const std::string bad_amount = csv("amount.csv", "h\nh\nh\nHIST,20070101,0,12;5,SALARY,ACME\nClosing\n");
    const std::string pipe = dir.file("pipe.csv");
    // A pipe with no writer: a plain open for reading would block, so the report has to refuse it
    // by its kind before that, or the test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Row numbers count from 1 with the heading rows included, so the second transaction after
    // three headings is row 5; its day is cut from the last two characters of the date, 0X.
    // Messages on a row name the statement without its folder, those on a file that cannot be
    // opened give the whole path. With --kind categorised the report looks for the given name with
    // .tvln added.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{bad_row}, "Row 5 (line 5) of 'bad.csv': '0X' is not a valid integer value\n"},
        {{bad_amount}, "Row 4 (line 4) of 'amount.csv': '12;5' is not a valid floating point value\n"},
        {{dir.file("missing.csv")}, "Unable to open " + dir.file("missing.csv") + "\n"},
        {{dir.path()}, "Unable to open " + dir.path() + "\n"},
        {{"--kind", "categorised", dir.file("missing.csv")}, "Unable to open " + dir.file("missing.csv.tvln") + "\n"},
        {{"--settings", dir.file("nowhere/config.ini"), bad_row},
         "Unable to open " + dir.file("nowhere/config.ini") + "\n"},
        {{"--settings", dir.file("settings.ini"), bad_row}, "Unable to open " + dir.file("settings.ini") + "\n"},
        {{"--calibration", dir.file("layout.ini"), bad_row}, "Unable to open " + dir.file("layout.ini") + "\n"},
        {{"/dev/zero"}, "'/dev/zero' is not a regular file\n"},
        {{"--kind", "custom", pipe}, "'" + pipe + "' is not a regular file\n"},
    };
    for (const auto& c : cases) {
        const run_result r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        // The comparison is of the whole standard error, so a usage text or a second line would
        // fail it.
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(report_test, bad_options_get_the_usage_and_exit_with_two) {
    const std::string file = csv("january.csv", worked_example_csv);
    // run adds the settings options in front, so the empty case stands for a call without a FILE.
    // 2007-02-30 has the right form but is no day of the calendar, and in the last but one case
    // --exclude lacks its value.
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate", file},
        {"-x", file},
        {},
        {file, file},
        {"--show", "everything", file},
        {"--kind", "pdf", file},
        {"--today", "2007-02-30", file},
        {"--decimal-separator", "ab", file},
        {file, "--exclude"},
        {"--exclude", "Nope", file},  // no category of the settings or the statement
    };
    for (const auto& args : cases) {
        const run_result r = run(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("lumvex-report: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Usage: lumvex-report [options] FILE"), std::string::npos) << r.err;
    }
}

// A name given to --exclude is filtered as category names are, and one that is no category is
// refused instead of excluding nothing under advice that names it.
TEST_F(report_test, exclude_takes_category_names_as_the_list_keeps_them) {
    // Category_2 is written with two spaces, which is what Car & Transport leaves once the
    // ampersand is dropped.
    write_file(settings(), "[Categories]\nCategory_1=Food\nCategory_2=Car  Transport\n");
    const std::string file = categorised_example();
    const run_result plain = run({"--exclude", "Rent", file});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The hyphen and the exclamation mark are filtered out, which leaves Rent.
    const run_result filtered = run({"--exclude", "Re-nt!", file});
    ASSERT_EQ(filtered.status, 0) << filtered.err;
    EXPECT_EQ(filtered.out, plain.out);
    EXPECT_EQ(run({"--exclude", "Car & Transport", file}).status, 0);  // from the settings' list
    const run_result refused = run({"--exclude", "Nope", file});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("'Nope' is no category of the settings or of the statement"), std::string::npos)
        << refused.err;
}

// Files that would load as nothing, and rows dated 31/12/9999, are named; a load that fails
// prints nothing on standard output and exits with 1.
TEST_F(report_test, loads_that_would_say_nothing_say_so) {
    // No row here starts with HIST, so reading it as Standard Bank finds nothing; that counts as a
    // failure instead of an empty report.
    const run_result other = run({csv("other.csv", "Date,Amount\n2024-03-01,-5.00\n2024-03-02,1\n")});
    EXPECT_EQ(other.status, 1);
    EXPECT_EQ(other.out, "");
    EXPECT_EQ(other.err.rfind("'other.csv' holds no Standard Bank statement lines; for another bank's layout use the "
                              "custom statement configurator\n",
                              0),
              0u)
        << other.err;
    // One transaction is enough for a load to succeed, and the empty last column adds nothing to
    // the description, not even a blank.
    const run_result fee =
        run({"--show", "tree", csv("fee.csv", "h\nh\nh\nHIST,20261031,0,-67.47,MONTHLY ACCOUNT FEE,\nc\n")});
    EXPECT_EQ(fee.status, 0) << fee.err;
    EXPECT_EQ(fee.out, "2026/10/31\n  undefined\n    ZAR  -67.47 :monthly account fee\n");
    // line_start is 0, so the title row is read as a transaction. It has no date in the places
    // given and is dated 31/12/9999; the run still succeeds, with a warning that counts it as row
    // 1.
    write_file(settings(),
               "[CustomStatement]\nline_start=0\nline_end=1\ndate_col=0\namount_col=2\ndescription_1=1\n"
               "day_begin=1\nday_end=2\nmonth_begin=4\nmonth_end=5\nyear_begin=7\nyear_end=10\n");
    const run_result card =
        run({"--kind", "custom", "--show", "tree", csv("card.csv", "Statement for card 4111\n15/03/2007,Shop,-5\n")});
    EXPECT_EQ(card.status, 0) << card.err;
    EXPECT_EQ(card.err, "1 row has no readable date and is dated 31/12/9999: row 1\n");
}

TEST_F(report_test, help_goes_to_standard_output) {
    // Runs without the fixture's options, so --help is the sole argument and needs no statement.
    const run_result r = run({"--help"}, false);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Usage: lumvex-report [options] FILE\n", 0), 0u);
    EXPECT_NE(r.out.find("--save-categorised"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace lumvex::testing

namespace lumvex::testing {
namespace {

// Every bank export of tests/data/banks/ through --profile: each is a saved profile named after
// its file, while the active calibration is another.
TEST_F(report_test, every_bank_export_under_its_profile) {
    std::string text = "[CustomStatement]\nline_start=0\nline_end=0\n[CustomStatementProfiles]\n";
    const auto& fixtures = bank_fixtures();
    // The list of profiles is finished before the first profile's section begins, hence two loops:
    // in an ini file a key belongs to the section heading above it. Numbers in the file start at
    // 1, the index at 0.
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        text += "Profile_" + std::to_string(i + 1) + "=CustomStatementProfile_" + std::to_string(i + 1) + "\n";
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        text += profile_section("CustomStatementProfile_" + std::to_string(i + 1), fixtures[i]) +
                "name=" + fixtures[i].file + "\n";
    write_file(dir.file("config.ini"), text);
    for (const bank_fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string file = dir.file(fixture.file);
        std::filesystem::copy_file(banks_folder() + "/" + fixture.file, file,
                                   std::filesystem::copy_options::overwrite_existing);
        const run_result r = run({"--profile", fixture.file, "--show", "tree", file});
        // A fixture with a message stands for an export that cannot be read even with its profile;
        // the message need only be part of the error, and there is no tree to compare.
        if (!fixture.message.empty()) {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(fixture.message), std::string::npos) << r.err;
            continue;
        }
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<std::string> expected;
        for (const expected_line& line : fixture.lines) {
            // The characters at 4 and 7 separate year, month and day; they become slashes, as the
            // report prints dates under the fixture's Japanese locale. The date must have at least
            // 8 characters.
            std::string date = line.date;
            date[4] = '/';
            date[7] = '/';
            char money[64];
            std::snprintf(money, sizeof money, "%.2f", line.amount);
            // Here each line brings its own date row, unlike tree_of below, which writes one for a
            // run of lines of the same date.
            expected.insert(expected.end(), {date, "  undefined",
                                             "    ZAR  " + std::string(money) + " :" +
                                                 testing::filtered_description(line.description)});
        }
        EXPECT_EQ(split_lines(r.out), expected);
    }
    // A name no profile has, and a profile with a kind that is not custom.
    const run_result missing = run({"--profile", "Savings", dir.file("de_giro.csv")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("There is no calibration profile named 'Savings'"), std::string::npos) << missing.err;
    // Uses the copy of de_giro.csv that the loop made. A profile belongs to the custom kind, so
    // naming another kind beside it is a bad option.
    EXPECT_EQ(run({"--profile", "de_giro.csv", "--kind", "standard", dir.file("de_giro.csv")}).status, 2);
}

}  // namespace
}  // namespace lumvex::testing

namespace lumvex::testing {
namespace {

// The tree lines of expected lines: one root per run of lines of one date, the lines under
// "undefined".
std::vector<std::string> tree_of(const std::vector<expected_line>& lines) {
    std::vector<std::string> tree;
    // Empty at first, so the first line gets a date row. A date that comes back after another gets
    // a new one, as a line is compared with the one before it alone.
    std::string last;
    for (const expected_line& line : lines) {
        std::string date = line.date;
        date[4] = '/';
        date[7] = '/';
        if (date != last) tree.insert(tree.end(), {date, "  undefined"});
        last = date;
        char money[64];
        std::snprintf(money, sizeof money, "%.2f", line.amount);
        tree.push_back("    ZAR  " + std::string(money) + " :" + filtered_description(line.description));
    }
    return tree;
}

// OFX, QIF and CAMT files read as they come, the kind told from the content.
TEST_F(report_test, every_exchange_file_reads_with_the_kind_told) {
    for (const bank_fixture& fixture : exchange_fixtures()) {
        SCOPED_TRACE(fixture.file);
        const run_result r = run({"--show", "tree", banks_folder() + "/" + fixture.file});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(split_lines(r.out), tree_of(fixture.lines));
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(report_test, the_kind_told_keeps_what_standard_bank_files_print) {
    const std::string file = csv("january.csv", worked_example_csv);
    for (const char* show : {"advice", "all"}) {
        const run_result told = run({"--show", show, file});
        const run_result standard = run({"--show", show, "--kind", "standard", file});
        EXPECT_EQ(told.status, 0);
        EXPECT_EQ(told.out, standard.out);
        EXPECT_EQ(told.err, standard.err);
    }
    // A file of no known layout is read as Standard Bank as before; its failure names --detect.
    const std::string foreign =
        csv("giro.csv",
            "Datum;Betrag\n01.03.2024;-1,00\n02.03.2024;-2,00\n03.03.2024;-3,00\n04.03.2024;-4,00\n"
            "05.03.2024;-5,00\n");
    const run_result failed = run({foreign});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err.find("is in no layout this program knows: lumvex-report --detect '" + foreign +
                              "' proposes a calibration for it"),
              std::string::npos)
        << failed.err;
}

TEST_F(report_test, accounts_and_date_orders_are_chosen_by_options) {
    // Both dates, 01/02 and 03/04, can be read either way round, as no number is above 12, and
    // there are two accounts. So the file raises both questions, and the date order is asked
    // first.
    const std::string two = csv("two.qif",
                                "!Account\nNCheque\n^\n!Type:Bank\nD01/02/2024\nT-1\nPA\n^\n!Account\nNCard\n^\n"
                                "!Type:CCard\nD03/04/2024\nT-2\nPB\n^\n");
    const run_result asked = run({"--show", "tree", two});
    EXPECT_EQ(asked.status, 1);
    EXPECT_EQ(asked.err, "'two.qif' does not tell whether its dates are day/month or month/day\n");
    const run_result ordered = run({"--show", "tree", "--date-order", "day-first", two});
    EXPECT_EQ(ordered.status, 1);
    EXPECT_EQ(ordered.err, "'two.qif' holds the statements of several accounts (Cheque, Card): choose one\n");
    // With the month first, 03/04/2024 is 4 March, printed as 2024/03/04. Card's line alone is
    // left; the Cheque line with -1 is gone.
    const run_result chosen = run({"--show", "tree", "--date-order", "month-first", "--account", "Card", two});
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(split_lines(chosen.out), (std::vector<std::string>{"2024/03/04", "  undefined", "    ZAR  -2.00 :b"}));
    EXPECT_EQ(run({"--date-order", "later", two}).status, 2);
}

TEST_F(report_test, detect_prints_the_proposed_section_and_reads_nothing) {
    const std::string file = banks_folder() + "/de_giro.csv";
    const run_result r = run({"--detect", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("; Proposed calibration for 'de_giro.csv'\n", 0), 0u) << r.out;
    // The newlines on both sides make an entry match a whole line, so line_start=2 is not found in
    // line_start=20. For the certainty a fragment is enough, as the percentage is left open.
    for (const char* line : {"\n[CustomStatement]\n", "\nline_start=2\n", "\namount_col=4\n", "\nseparator=;\n",
                             "\ndecimal_separator=,\n", "\nthousands_separator=.\n", "\ndate_pattern=dd.MM.yyyy\n",
                             "\nclosing_rows=1\n", "\ndescription_1=2\n", "\ndescription_2=3\n", "% sure, "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    EXPECT_EQ(read_file(settings()), "");  // nothing stored
}

}  // namespace
}  // namespace lumvex::testing
