// Every bank export of tests/data/banks/ loads to its lines under its profile as the active
// calibration, or stops with its message after the lines before.

#include <gtest/gtest.h>

#include "platform/dates.h"
#include "platform/locations.h"
#include "platform/regional.h"
#include "statement/custom_statement.h"
#include "statement_test_support.h"
#include "support/bank_fixtures.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::bank_fixture;

std::string iso_date(double day) {
    const civil_date d = decode_date(day);
    return format_date(day, "yyyy-MM-dd") + (d.year == 0 ? "?" : "");
}

class bank_export : public ::testing::TestWithParam<bank_fixture> {};

TEST_P(bank_export, loads_to_its_lines) {
    const bank_fixture& fixture = GetParam();
    testing::temp_dir dir;
    // The regional separator is not the one of the files where the profile names its own.
    const bool own_separator = fixture.profile.find("decimal_separator=") != std::string::npos;
    set_regional({own_separator ? '#' : '.', "yyyy/MM/dd"});
    testing::write_file(calibration_path(), testing::profile_section("CustomStatement", fixture));
    auto statement = create_custom_statement(testing::banks_folder() + "/" + fixture.file);
    const std::string message = testing::error_of([&] {
        statement->read_rows();
        statement->convert_rows();
    });
    set_regional({});
    EXPECT_EQ(message, fixture.message);
    ASSERT_EQ(statement->line_count(), static_cast<int>(fixture.lines.size()));
    for (std::size_t i = 0; i < fixture.lines.size(); ++i) {
        const auto& line = statement->line_at(static_cast<int>(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(iso_date(line.date()), fixture.lines[i].date);
        EXPECT_EQ(line.amount(), fixture.lines[i].amount);
        EXPECT_EQ(line.description(), testing::filtered_description(fixture.lines[i].description));
        EXPECT_EQ(line.line_category().name(), "undefined");
    }
}

INSTANTIATE_TEST_SUITE_P(fixtures, bank_export, ::testing::ValuesIn(testing::bank_fixtures()),
                         [](const ::testing::TestParamInfo<bank_fixture>& info) {
                             std::string name = info.param.file.substr(0, info.param.file.find('.'));
                             return name;
                         });

}  // namespace
}  // namespace lumvex
