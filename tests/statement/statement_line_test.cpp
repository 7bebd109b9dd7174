/*
 * Holds the plain-text filter and the lower-casing to tables of byte-exact examples, and checks
 * how a statement line stores what it is given. Each filter example runs through the free function
 * and through the setters of description and category name, so the three cannot drift apart. Each
 * lower-case example also ties copy_plain_lower to lower_case followed by the filter. The
 * remaining tests sweep all single bytes and cover what reset keeps, which texts bypass the
 * filter, and that copies share nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dates.h"
#include "platform/plain_text.h"
#include "statement/statement_line.h"

namespace lumvex {
namespace {

struct filter_case {
    std::string input;
    std::string expected;
};

// Two tables instantiate this fixture; their prefixes, examples and scripts, must differ for the
// test names to stay unique.
class filter_test : public ::testing::TestWithParam<filter_case> {};

TEST_P(filter_test, keeps_only_letters_digits_and_white_space) {
    const auto& c = GetParam();
    EXPECT_EQ(filter_plain_text(c.input), c.expected);
    // The setters of description and name filter the same way, and a second pass changes nothing.
    statement_line line;
    line.set_description(c.input);
    EXPECT_EQ(line.description(), c.expected);
    // The line's own description goes back into its setter, so the setter must also cope with an
    // argument that comes from the text it replaces.
    line.set_description(line.description());
    EXPECT_EQ(line.description(), c.expected);
    category cat;
    cat.set_name(c.input);
    EXPECT_EQ(cat.name(), c.expected);
}

// Dropped characters leave no blank behind: in "Café & Co., 25%" the ampersand goes but the blanks
// on both sides stay, giving "Café  Co 25" with two. The text with a zero byte needs its length of
// 3 spelled out, since a plain literal would end at the zero. Bytes 08 and 0E lie just outside the
// white space kept, 9 to 13.
INSTANTIATE_TEST_SUITE_P(
    examples, filter_test,
    ::testing::Values(filter_case{"Caf\xC3\xA9 & Co., 25%", "Caf\xC3\xA9  Co 25"},
                      filter_case{"Car & Transport", "Car  Transport"}, filter_case{"undefined", "undefined"},
                      filter_case{"a\tb\rc\nd\ve\ff g", "a\tb\rc\nd\ve\ff g"}, filter_case{"", ""},
                      filter_case{"\"quoted\"", "quoted"}, filter_case{"  lead and trail  ", "  lead and trail  "},
                      filter_case{std::string("a\0b", 3), "ab"}, filter_case{"!#$%'()*+,-./:;<=>?@[\\]^_`{|}~", ""},
                      filter_case{"\x7F\x80\xFF\x08\x0E\x1F", ""}, filter_case{"MiXeD 09 CaSe", "MiXeD 09 CaSe"}));

// Letters (with their marks) and digits of every script stay; invalid UTF-8, symbols and other
// spaces go.
INSTANTIATE_TEST_SUITE_P(
    scripts, filter_test,
    ::testing::Values(
        filter_case{"Boulangerie \xC3\x89lodie", "Boulangerie \xC3\x89lodie"},
        filter_case{"Stadtwerke M\xC3\xBCnchen", "Stadtwerke M\xC3\xBCnchen"},
        filter_case{"Stra\xC3\x9F"
                    "e, Espa\xC3\xB1"
                    "a!",
                    "Stra\xC3\x9F"
                    "e Espa\xC3\xB1"
                    "a"},
        filter_case{"\xCE\x9A\xCE\xB1\xCF\x86\xCE\xAD \xD0\x9A\xD0\xB0\xD1\x84\xD0\xB5",
                    "\xCE\x9A\xCE\xB1\xCF\x86\xCE\xAD \xD0\x9A\xD0\xB0\xD1\x84\xD0\xB5"},      // Greek, Cyrillic
        filter_case{"\xE6\x9D\xB1\xE4\xBA\xAC-\xD9\xA3", "\xE6\x9D\xB1\xE4\xBA\xAC\xD9\xA3"},  // CJK, Arabic digit
        filter_case{"Cafe\xCC\x81", "Cafe\xCC\x81"},        // an accent written apart
        filter_case{"5 \xE2\x82\xAC \xE2\x98\x95", "5  "},  // euro sign, a cup
        filter_case{"1\xC2\xA0"
                    "234",
                    "1234"},  // a no-break space
        filter_case{"a\xC3(b\x80\xC0\xAF"
                    "c\xED\xA0\x80"
                    "d\xF4\x90\x80\x80"
                    "e\xE9",
                    "abcde"}));  // invalid UTF-8

// The lowered text is what lower_case gives, before any filtering: "CAFÉ & Ñ" becomes "café & ñ"
// with its ampersand, which only the filter then removes.
struct case_case {
    std::string input;
    std::string lowered;
};

class lower_case_test : public ::testing::TestWithParam<case_case> {};

// The readers' lower case is Unicode's; a capital whose small letter is longer keeps its form, so
// no text grows; invalid bytes stay in lower_case and go in the filter.
TEST_P(lower_case_test, lowers_every_script_in_place) {
    const auto& c = GetParam();
    EXPECT_EQ(lower_case(c.input), c.lowered);
    // copy_plain_lower returns the end of what it wrote, so n is the length of its output. The
    // buffer starts as '#', a character the filter drops, so a byte counted but never written
    // would show up in the comparison.
    std::string out(c.input.size() + 16, '#');
    const std::size_t n = static_cast<std::size_t>(copy_plain_lower(c.input, out.data()) - out.data());
    // Lowering and filtering in one pass must equal doing them one after the other: "a\xC3("
    // passes through lower_case unchanged, and both sides then come to "a".
    EXPECT_EQ(out.substr(0, n), filter_plain_text(c.lowered));
    EXPECT_EQ(lower_case(lower_case(c.input)), lower_case(c.input));
}

INSTANTIATE_TEST_SUITE_P(
    examples, lower_case_test,
    ::testing::Values(case_case{"BOULANGERIE \xC3\x89LODIE", "boulangerie \xC3\xA9lodie"},
                      case_case{"STADTWERKE M\xC3\x9CNCHEN", "stadtwerke m\xC3\xBCnchen"},
                      case_case{"CAF\xC3\x89 & \xC3\x91", "caf\xC3\xA9 & \xC3\xB1"},
                      case_case{"\xC3\x9F \xE1\xBA\x9E",
                                "\xC3\x9F \xC3\x9F"},  // sharp s stays, its capital lowers to it
                      case_case{"\xCE\x9A\xCE\x91\xCE\xA6\xCE\x88", "\xCE\xBA\xCE\xB1\xCF\x86\xCE\xAD"},
                      case_case{"\xC8\xBA", "\xC8\xBA"},  // its small letter takes three bytes
                      case_case{"POS PURCHASE 12 Mar", "pos purchase 12 mar"}, case_case{"a\xC3(", "a\xC3("}));

TEST(plain_text_byte, classifies_every_byte) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b) {
        const bool expected = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                              (b >= 9 && b <= 13) || b == ' ';
        EXPECT_EQ(is_plain_text_byte(static_cast<unsigned char>(b)), expected) << "byte " << b;
        const std::string one(1, static_cast<char>(b));
        // A byte from 128 up is no valid UTF-8 by itself, so it is filtered out here although the
        // same byte stays as part of a whole letter. The count-and-character constructor above
        // gives a string of length 1 even for byte 0.
        EXPECT_EQ(filter_plain_text(one), expected ? one : std::string()) << "byte " << b;
    }
}

TEST(statement_line, reset_empties_texts_and_amount_but_keeps_the_date) {
    statement_line line;
    const double march_15 = encode_date(2007, 3, 15);
    // Every field is filled before the reset, so a field that reset forgot would still show its
    // old value below.
    line.set_date(march_15);
    line.set_spare_text("spare");
    line.set_description("atm");
    line.set_comment("lunch, with Bob!");
    // line_category() gives access to the line's own category, so this name belongs to the line
    // and reset must clear it too.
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
    // The filter would turn this into "R 500  more é", losing the comma, the ampersand and the
    // quotes, so a setter that filtered by mistake cannot pass.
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
    // The copy is taken once both texts are set and only then changed; if the two lines shared a
    // text or a category, a would show "second" or "car".
    statement_line b = a;
    b.set_description("second");
    b.line_category().set_name("car");
    EXPECT_EQ(a.description(), "first");
    EXPECT_EQ(a.line_category().name(), "food");
}

}  // namespace
}  // namespace lumvex
