#include <gtest/gtest.h>

#include <string>

#include "platform/dates.h"
#include "statement/statement_line.h"

namespace lumvex {
namespace {

struct filter_case {
    std::string input;
    std::string expected;
};

class filter_test : public ::testing::TestWithParam<filter_case> {};

TEST_P(filter_test, keeps_only_letters_digits_and_white_space) {
    const auto& c = GetParam();
    EXPECT_EQ(filter_plain_text(c.input), c.expected);
    // The setters of description and name filter the same way, and a second pass changes nothing.
    statement_line line;
    line.set_description(c.input);
    EXPECT_EQ(line.description(), c.expected);
    line.set_description(line.description());
    EXPECT_EQ(line.description(), c.expected);
    category cat;
    cat.set_name(c.input);
    EXPECT_EQ(cat.name(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    examples, filter_test,
    ::testing::Values(filter_case{"Caf\xC3\xA9 & Co., 25%", "Caf  Co 25"},  // é is two bytes >= 128
                      filter_case{"Car & Transport", "Car  Transport"}, filter_case{"undefined", "undefined"},
                      filter_case{"a\tb\rc\nd\ve\ff g", "a\tb\rc\nd\ve\ff g"}, filter_case{"", ""},
                      filter_case{"\"quoted\"", "quoted"}, filter_case{"  lead and trail  ", "  lead and trail  "},
                      filter_case{std::string("a\0b", 3), "ab"}, filter_case{"!#$%'()*+,-./:;<=>?@[\\]^_`{|}~", ""},
                      filter_case{"\x7F\x80\xFF\x08\x0E\x1F", ""}, filter_case{"MiXeD 09 CaSe", "MiXeD 09 CaSe"}));

TEST(plain_text_byte, classifies_every_byte) {
    for (int b = 0; b < 256; ++b) {
        const bool expected = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                              (b >= 9 && b <= 13) || b == ' ';
        EXPECT_EQ(is_plain_text_byte(static_cast<unsigned char>(b)), expected) << "byte " << b;
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(filter_plain_text(one), expected ? one : std::string()) << "byte " << b;
    }
}

TEST(statement_line, reset_empties_texts_and_amount_but_keeps_the_date) {
    statement_line line;
    const double march_15 = encode_date(2007, 3, 15);
    line.set_date(march_15);
    line.set_spare_text("spare");
    line.set_description("atm");
    line.set_comment("lunch, with Bob!");
    line.line_category().set_name("food");
    line.set_amount(-20);
    line.reset();
    EXPECT_EQ(line.date(), march_15);
    EXPECT_EQ(line.spare_text(), "");
    EXPECT_EQ(line.description(), "");
    EXPECT_EQ(line.comment(), "");
    EXPECT_EQ(line.line_category().name(), "");
    EXPECT_EQ(line.amount(), 0.0);
}

TEST(statement_line, comment_and_spare_text_are_stored_unfiltered) {
    statement_line line;
    const std::string raw = "R 5,00 & \"more\" \xC3\xA9";
    line.set_comment(raw);
    line.set_spare_text(raw);
    EXPECT_EQ(line.comment(), raw);
    EXPECT_EQ(line.spare_text(), raw);
}

TEST(statement_line, copies_are_independent) {
    statement_line a;
    a.set_description("first");
    a.line_category().set_name("food");
    statement_line b = a;
    b.set_description("second");
    b.line_category().set_name("car");
    EXPECT_EQ(a.description(), "first");
    EXPECT_EQ(a.line_category().name(), "food");
}

}  // namespace
}  // namespace lumvex
