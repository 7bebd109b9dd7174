// The layout proposed for an unknown export: over the bank exports of tests/data/banks/, the
// proposal alone must read at least 90% of them right, line for line; and the parts it decides
// from the whole file (the order of day and month, the closing rows) in a table of cases.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/dates.h"
#include "platform/regional.h"
#include "statement/custom_statement.h"
#include "statement/layout_detection.h"
#include "support/bank_fixtures.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

std::string iso_text(double day) {
    const civil_date d = decode_date(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

class statement_of : public custom_statement {
public:
    statement_of(const std::string& name, const lumvex::calibration& c) : custom_statement(name) { set_calibration(c); }
    void read(std::string_view data) { read_rows_from(data); }
};

// The first line that differs from the expected ones, or the load's message; empty when all is right.
std::string first_wrong(const testing::bank_fixture& fixture, const layout_proposal& proposal) {
    statement_of statement(fixture.file, proposal.value);
    statement.read(testing::read_file(testing::banks_folder() + "/" + fixture.file));
    const std::string message = testing::error_of([&] { statement.convert_rows(); });
    if (!message.empty()) return message;
    for (std::size_t i = 0; i < fixture.lines.size(); ++i) {
        if (static_cast<int>(i) >= statement.line_count()) return "line " + std::to_string(i + 1) + " is missing";
        const statement_line& line = statement.line_at(static_cast<int>(i));
        const auto& want = fixture.lines[i];
        if (iso_text(line.date()) != want.date || line.amount() != want.amount ||
            line.description() != testing::filtered_description(want.description))
            return "line " + std::to_string(i + 1) + ": " + iso_text(line.date()) + " " +
                   std::to_string(line.amount()) + " '" + std::string(line.description()) + "'";
    }
    if (statement.line_count() > static_cast<int>(fixture.lines.size())) return "more lines than expected";
    return {};
}

TEST(layout_detection, reads_nine_in_ten_exports_right_line_for_line) {
    set_regional({'#', "yyyy/MM/dd"});  // every separator comes from the proposal
    int right = 0;
    int all = 0;
    for (const testing::bank_fixture& fixture : testing::bank_fixtures()) {
        if (!fixture.message.empty()) continue;  // the exports of bad input
        ++all;
        const layout_proposal proposal =
            propose_layout(testing::read_file(testing::banks_folder() + "/" + fixture.file));
        const std::string wrong = first_wrong(fixture, proposal);
        if (wrong.empty())
            ++right;
        else
            std::printf("detection: %s: %s\n", fixture.file.c_str(), wrong.c_str());
    }
    set_regional({});
    std::printf("detection: %d of %d exports read right line for line (%.0f%%)\n", right, all, 100.0 * right / all);
    EXPECT_GE(right * 10, all * 9);
}

struct large_case {
    std::string name;
    std::string last_rows;  // after 300 KB of rows dated 01 to 12 of March
    std::string pattern;
    int closing_rows;
};

void PrintTo(const large_case& c, std::ostream* out) { *out << c.name; }

class large_export : public ::testing::TestWithParam<large_case> {};

// Beyond the bounded sample: the date order from further down the date column, the closing rows
// from the end of the file.
TEST_P(large_export, is_decided_from_the_whole_file) {
    const large_case& c = GetParam();
    std::string data = "Datum;Text;Betrag\n";
    for (int i = 0; data.size() < 300'000; ++i)
        data +=
            (i % 12 < 9 ? "0" : "") + std::to_string(1 + i % 12) + ".03.2024;SHOP " + std::to_string(i) + ";-1,50\n";
    data += c.last_rows;
    const layout_proposal proposal = propose_layout(data);
    EXPECT_EQ(proposal.value.date_pattern, c.pattern);
    EXPECT_EQ(proposal.value.closing_rows, c.closing_rows);
    EXPECT_EQ(proposal.value.line_start, 1);
}

INSTANTIATE_TEST_SUITE_P(
    cases, large_export,
    ::testing::Values(large_case{"a_late_day_above_12", "15.03.2024;LAST;-1,00\n", "dd.MM.yyyy", 0},
                      large_case{"a_late_month_above_12", "03.15.2024;LAST;-1,00\n", "MM.dd.yyyy", 0},
                      large_case{"closing_rows_at_the_end", "Saldo;;1.234,00\nEnde;;\n", "dd.MM.yyyy", 2}),
    [](const ::testing::TestParamInfo<large_case>& info) { return info.param.name; });

}  // namespace
}  // namespace lumvex
