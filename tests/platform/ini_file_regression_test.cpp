// Inputs the fuzzer found, one row each: the parsed entries, the file text written back (the file
// byte for byte), and that text reading back as the same document.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini_file.h"

namespace lumvex {
namespace {

struct ini_regression {
    const char* name;
    std::string text;
    std::vector<ini_file::entry> entries;  // of section "s"
    std::string written;                   // text() of the parsed document
};

// Test names show the row's name, not its bytes.
void PrintTo(const ini_regression& c, std::ostream* out) { *out << c.name; }

class ini_file_regression : public ::testing::TestWithParam<ini_regression> {};

TEST_P(ini_file_regression, parses_writes_back_and_reads_the_same) {
    const ini_regression& c = GetParam();
    const ini_file doc = ini_file::parse("fuzz.ini", c.text);
    EXPECT_EQ(doc.section_entries("s"), c.entries);
    EXPECT_EQ(doc.text(), c.written);
    const ini_file again = ini_file::parse("fuzz.ini", doc.text());
    EXPECT_EQ(again.section_names(), doc.section_names());
    EXPECT_EQ(again.section_entries("s"), c.entries);
    EXPECT_EQ(again.text(), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    found_by_fuzzing, ini_file_regression,
    ::testing::Values(
        // A line of carriage returns alone lost one of them per round.
        ini_regression{"preamble_of_carriage_returns", "\r\r\r", {}, "\r\r\r"},
        ini_regression{"preamble_ending_in_two_carriage_returns", "note\r\r\n[s]\n", {}, "note\r\r\n[s]\n"},
        // A value ending in "\r\r\n" read as "v\r" and came back from its own file as "v".
        ini_regression{"value_before_a_doubled_carriage_return", "[s]\nk=v\r\r\n", {{"k", "v"}}, "[s]\nk=v\r\r\n"},
        ini_regression{
            "section_line_before_doubled_carriage_returns", "[s]\r\r\r\nk=v\r\n", {{"k", "v"}}, "[s]\r\r\r\nk=v\r\n"},
        // A lone carriage return ends a line.
        ini_regression{
            "lone_carriage_return_ends_a_line", "[s]\nk=a\rb=c\r\n", {{"k", "a"}, {"b", "c"}}, "[s]\nk=a\rb=c\r\n"},
        ini_regression{"carriage_returns_before_a_zero_byte",
                       std::string("[s]\n\x8a=\r\r\0\r", 10),
                       {{"\x8a", ""}},
                       std::string("[s]\n\x8a=\r\r\0\r", 10)}),
    [](const ::testing::TestParamInfo<ini_regression>& info) { return std::string(info.param.name); });

// A file of tens of thousands of sections (the fuzzer's time-out: each header searched every
// section before it). Headers that differ only in letter case still meet in one section.
TEST(ini_file_regression_many_sections, parse_and_merge_every_section) {
    constexpr int count = 50'000;
    std::string text;
    for (int i = 0; i < count; ++i) text += "[Sec" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    for (int i = 0; i < count; i += 1000) text += "[SEC" + std::to_string(i) + "]\nmore=x\n";
    const ini_file doc = ini_file::parse("many.ini", text);
    const auto names = doc.section_names();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(names.front(), "Sec0");
    EXPECT_EQ(names.back(), "Sec49999");
    EXPECT_EQ(doc.section_entries("sec2000"), (std::vector<ini_file::entry>{{"k", "2000"}, {"more", "x"}}));
    EXPECT_EQ(doc.section_entries("Sec2001"), (std::vector<ini_file::entry>{{"k", "2001"}}));
    EXPECT_EQ(doc.read_integer("SEC49999", "K", -1), 49999);
    EXPECT_EQ(ini_file::parse("many.ini", doc.text()).text(), doc.text());
}

}  // namespace
}  // namespace lumvex
