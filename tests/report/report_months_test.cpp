// lumvex-report --months: the saved months of a folder as a table, and the advice's paragraph on
// them; without --months the output is what it always was.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dates.h"
#include "statement/categorised_file.h"
#include "report/report_run.h"
#include "support/test_support.h"

namespace lumvex::testing {
namespace {

// Saves small statements month by month as categorised files and checks what --months makes of the
// folder. Before each test three files for January to March 2026 are written, alike except for the
// groceries: 3000, 3190 and 3400. The tests then load an April statement or a copy of March and
// compare the table, the advice or the messages. The expected figures rest on these amounts:
// income is 10000 and rent 5000, so a month's profit is 5000 less its groceries.
class report_months : public ::testing::Test {
protected:
    void SetUp() override {
        write_file(dir.file("config.ini"), "");
        std::filesystem::create_directory(dir.file("months"));
        const double groceries[] = {-3000, -3190, -3400};
        for (int m = 0; m < 3; ++m)
            save(dir.file("months/" + std::to_string(m + 1) + ".tvln"), 2026, m + 1, groceries[m]);
    }

    static void save(const std::string& path, int year, int month, double groceries) {
        struct entry {
            int day;
            double amount;
            const char* category;
            const char* description;
        } entries[] = {{1, 10000, "Salary", "salary acme"},
                       {3, -5000, "Rent", "debit order landlord"},
                       {12, groceries, "Groceries", "pos purchase woolworths"}};
        std::vector<statement_line> lines;
        for (const auto& e : entries) {
            statement_line line;
            line.set_date(encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                      static_cast<std::uint16_t>(e.day)));
            line.set_amount(e.amount);
            line.line_category().set_name(e.category);
            line.set_description(e.description);
            lines.push_back(line);
        }
        save_categorised_file(path, lines);
    }

    run_result run(const std::vector<std::string>& args) { return run_report(dir, args, "C.UTF-8"); }

    temp_dir dir;
};

TEST_F(report_months, prints_the_months_as_a_table_with_the_loaded_statement_as_its_month) {
    // The April statement, saved in the folder too: it stands for its own file, not beside it.
    save(dir.file("months/4.tvln"), 2026, 4, -4210);
    const run_result r = run({"--months", dir.file("months"), "--show", "months", dir.file("months/4.tvln")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The median is taken over the earlier months without April: of -3000, -3190 and -3400 it is
    // -3190. April's -4210 differs from it by -1020, which is -32.0 percent of 3190; for the
    // profit, -1020 against 1810 gives -56.4.
    EXPECT_EQ(r.out,
              "category\t2026-01\t2026-02\t2026-03\t2026-04\tmedian\tdifference\tpercent\n"
              "Groceries\t-3000.00\t-3190.00\t-3400.00\t-4210.00\t-3190.00\t-1020.00\t-32.0\n"
              "Rent\t-5000.00\t-5000.00\t-5000.00\t-5000.00\t-5000.00\t0.00\t0.0\n"
              "Salary\t10000.00\t10000.00\t10000.00\t10000.00\t10000.00\t0.00\t0.0\n"
              "(income)\t10000.00\t10000.00\t10000.00\t10000.00\t10000.00\t0.00\t0.0\n"
              "(expense)\t-8000.00\t-8190.00\t-8400.00\t-9210.00\t-8190.00\t-1020.00\t-12.5\n"
              "(profit)\t2000.00\t1810.00\t1600.00\t790.00\t1810.00\t-1020.00\t-56.4\n");
}

TEST_F(report_months, ends_the_advice_with_the_comparison_and_names_shared_lines) {
    save(dir.file("april.tvln"), 2026, 4, -4210);
    // The advice without --months is the reference: the run with it must print the same bytes and
    // then the comparison.
    const run_result plain = run({dir.file("april.tvln")});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The March file is in the folder a second time under another name: its lines count once.
    save(dir.file("months/3 again.tvln"), 2026, 3, -3400);
    const run_result r = run({"--months", dir.file("months"), dir.file("april.tvln")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // 4210 against the median 3190 is 32% more. The median profit is 10000 - 5000 - 3190 = 1810,
    // and 12 times that is 21720; the second March file does not turn the 3 months into 4.
    EXPECT_EQ(r.out, plain.out +
                         "\n"
                         "Groceries: ZAR  4210.00 this month, 32% above your median month of ZAR  3190.00 over the "
                         "last 3 months\n"
                         "In a median month you keep ZAR  1810.00: ZAR  21720.00 in 12 months\n");
}

TEST_F(report_months, names_unreadable_files_and_lines_shared_with_a_saved_month) {
    // The length is given because the text holds zero bytes; built from the literal alone the
    // string would end after its first byte.
    write_file(dir.file("months/broken.tvln"), std::string("\x02\x00\x00\x00", 4));
    save(dir.file("march copy.tvln"), 2026, 3, -3400);
    const run_result r = run({"--months", dir.file("months"), "--show", "months", dir.file("march copy.tvln")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("broken.tvln"), std::string::npos) << r.err;
    // The copy has the same three dated lines as 3.tvln. Neither this nor the broken file fails
    // the run: both are named on standard error and the status is 0.
    EXPECT_NE(r.err.find("3 lines of this statement are also in '3.tvln'\n"), std::string::npos) << r.err;
}

TEST_F(report_months, show_months_needs_a_folder) {
    save(dir.file("april.tvln"), 2026, 4, -4210);
    const run_result r = run({"--show", "months", dir.file("april.tvln")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--show months needs --months FOLDER"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace lumvex::testing
