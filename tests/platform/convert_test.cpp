/*
 * Checks conversion between text and numbers in both directions, mostly by running tables of cases
 * through one loop. Parsing comes in two forms: the try_ functions hand back an optional that is
 * empty on refusal, while the plain ones throw an error that quotes the text. Writing has a
 * general form of up to fifteen significant digits and a fixed form with two decimals. The float
 * parser and the general writer take the decimal separator as an argument, so each case states its
 * own.
 */
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/errors.h"

namespace lumvex {
namespace {

// std::nullopt stands for text that must be refused; a number means the text must parse to exactly
// that value.
struct int_case {
    const char* text;
    std::optional<int> expected;
};

// Leading blanks are skipped, but a tab or a trailing blank makes the text invalid. One sign may
// stand before the digits or before a $ or 0x prefix, so "-$10" is 16 negated, -16. Hexadecimal is
// held to the range of int: $7FFFFFFF is 2147483647, while $80000000 would be 2147483648 and is
// refused, not wrapped to a negative number.
TEST(convert_int, reads_decimal_and_hexadecimal_forms) {
    const int_case cases[] = {
        {"0", 0},
        {"12", 12},
        {"  -12", -12},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"$1F", 31},
        {"$1f", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"-$10", -16},
        {" 0x10", 16},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"$7FFFFFFF", 2147483647},
        {"2007", 2007},
        {"03", 3},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"$1G", std::nullopt},
        {"\t1", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"$80000000", std::nullopt},
        {"$FFFFFFFF", std::nullopt},
        {"'", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        // Comparing the optionals catches a wrong value and a wrong refusal alike.
        EXPECT_EQ(try_parse_int(c.text), c.expected);
    }
}

TEST(convert_int, failure_names_the_text) {
    EXPECT_EQ(parse_int(" 42"), 42);
    try {
        (void)parse_int("1 2");
        // FAIL() returns from the test here, so the second text is tried only if the first one
        // threw.
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_STREQ(e.what(), "'1 2' is not a valid integer value");
    }
    try {
        (void)parse_int("");
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}

struct float_case {
    const char* text;
    char separator;
    std::optional<double> expected;
};

// Unlike integers, floats may have blanks on both sides. The separator that was not asked for is
// never taken as a thousands mark, so "1,234.50" fails with a point. The mantissa needs a digit on
// at least one side: "5." and ".5" pass, "." and ".e5" do not. Results out of range differ by
// direction: 1e-400 becomes 0, but 1e400 is refused.
TEST(convert_float, reads_with_the_given_separator_only) {
    const float_case cases[] = {
        {"-150.00", '.', -150.0},
        {"-150,00", ',', -150.0},
        {"1.5", '.', 1.5},
        {"1,5", ',', 1.5},
        {" 1e3 ", '.', 1000.0},
        {"  +2.5E-2  ", '.', 0.025},
        {"1E+2", '.', 100.0},
        {".5", '.', 0.5},
        {",5", ',', 0.5},
        {"5.", '.', 5.0},
        {"-0", '.', 0.0},
        {"0.1", '.', 0.1},
        {"123456789012345678", '.', 123456789012345678.0},
        {"1e-400", '.', 0.0},
        {"1.7976931348623157e308", '.', 1.7976931348623157e308},
        {"1.5", ',', std::nullopt},
        {"1,5", '.', std::nullopt},
        {"1,234.50", '.', std::nullopt},
        {"1.234,50", ',', std::nullopt},
        {"1.2.3", '.', std::nullopt},
        {"", '.', std::nullopt},
        {"   ", '.', std::nullopt},
        {".", '.', std::nullopt},
        {"-", '.', std::nullopt},
        {"e5", '.', std::nullopt},
        {".e5", '.', std::nullopt},
        {"1e", '.', std::nullopt},
        {"1e+", '.', std::nullopt},
        {"1e5.5", '.', std::nullopt},
        {"--1", '.', std::nullopt},
        {"- 1", '.', std::nullopt},
        {"1 2", '.', std::nullopt},
        {"$10", '.', std::nullopt},
        {"0x10", '.', std::nullopt},
        {"inf", '.', std::nullopt},
        {"nan", '.', std::nullopt},
        {"1e400", '.', std::nullopt},
        {"POS PURCHASE", '.', std::nullopt},
        {"234.50x", '.', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "' separator '" + c.separator + "'");
        EXPECT_EQ(try_parse_float(c.text, c.separator), c.expected);
    }
}

TEST(convert_float, results_are_correctly_rounded) {
    // The nearest doubles, as a compiler reads the same literals.
    EXPECT_EQ(try_parse_float("0.1", '.'), 0.1);
    EXPECT_EQ(try_parse_float("2.675", '.'), 2.675);
    // This is 2^53 + 1, halfway between two doubles; the tie goes to the even one,
    // 9007199254740992.
    EXPECT_EQ(try_parse_float("9007199254740993", '.'), 9007199254740992.0);
    EXPECT_EQ(try_parse_float("0,30000000000000004", ','), 0.30000000000000004);
    // The nearest double is the smallest positive one, so a parser that flushed tiny results to
    // zero would fail here.
    EXPECT_EQ(try_parse_float("4.9e-324", '.'), 4.9e-324);
    const auto negative_zero = try_parse_float("-0.0", '.');
    ASSERT_TRUE(negative_zero);
    // -0.0 == 0.0 holds, so a plain comparison would not notice a lost sign.
    EXPECT_TRUE(std::signbit(*negative_zero));
}

TEST(convert_float, failure_names_the_text) {
    EXPECT_EQ(parse_float("-150.00", '.'), -150.0);
    try {
        (void)parse_float("POS PURCHASE", '.');
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_STREQ(e.what(), "'POS PURCHASE' is not a valid floating point value");
    }
}

struct general_case {
    double value;
    char separator;
    const char* expected;
};

// Trailing zeros are dropped, and the exponent has neither a plus sign nor padding. Exponent form
// starts at 1E15 and again below 0.0001, so 0.0001 stays plain while 0.00009 becomes 9E-5.
// Rounding comes before the choice of form: 999999999999999.9 rounds to sixteen digits at fifteen
// significant ones and is written as 1E15. Negative zero loses its sign.
TEST(convert_general, writes_up_to_fifteen_significant_digits) {
    const general_case cases[] = {
        {0.0, '.', "0"},
        {-0.0, '.', "0"},
        {1.0, '.', "1"},
        {100.0, '.', "100"},
        {0.1, '.', "0.1"},
        {-2.5, '.', "-2.5"},
        {12.5, ',', "12,5"},
        {1234.5, '.', "1234.5"},
        {0.30000000000000004, '.', "0.3"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {2.0 / 3.0, '.', "0.666666666666667"},
        {123456789012345.0, '.', "123456789012345"},
        {999999999999999.0, '.', "999999999999999"},
        {0.0001, '.', "0.0001"},
        {0.00012345, '.', "0.00012345"},
        {0.00009, '.', "9E-5"},
        {1.5e-7, '.', "1.5E-7"},
        {1.5e-7, ',', "1,5E-7"},
        {-1.5e-7, '.', "-1.5E-7"},
        {1e15, '.', "1E15"},
        {-1e15, '.', "-1E15"},
        {1.5e15, '.', "1.5E15"},
        {999999999999999.9, '.', "1E15"},
        {1.23456789012346e20, '.', "1.23456789012346E20"},
        {123456789012345678901.0, '.', "1.23456789012346E20"},
        {1e100, '.', "1E100"},
        {5e-324, '.', "4.94065645841247E-324"},
        {1.7976931348623157e308, '.', "1.79769313486232E308"},
        {-150.0, '.', "-150"},
        {0.05, ',', "0,05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(format_general(c.value, c.separator), c.expected);
    }
}

TEST(convert_general, reads_back_what_it_writes) {
    const double values[] = {0.1, -2.5, 12.5, 1.5e-7, 0.0001, 1e15, 123456789012345.0, 1.23456789012346e20, 7.25};
    for (char separator : {'.', ','}) {
        for (double v : values) {
            const std::string text = format_general(v, separator);
            SCOPED_TRACE(text);
            const auto back = try_parse_float(text, separator);
            ASSERT_TRUE(back);
            // The texts are compared, not the doubles, because fifteen digits need not restore
            // each bit: 0.30000000000000004 is written as 0.3.
            EXPECT_EQ(format_general(*back, separator), text);
        }
    }
}

// Large values are written out in full, never with an exponent. The sign survives rounding to
// zero, so -0.001 gives "-0.00", where format_general writes plain "0" even for -0.0.
TEST(convert_fixed2, writes_two_decimals_with_a_point_like_printf) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.0, "0.00"},
        {-150.5, "-150.50"},
        {-150.0, "-150.00"},
        {1234567.891, "1234567.89"},
        {0.5, "0.50"},
        // The binary values behind these decimals decide, as with printf.
        {2.675, "2.67"},
        {1.005, "1.00"},
        {0.015, "0.01"},
        {0.025, "0.03"},
        // Exact halves go to the even neighbour, as glibc's printf does.
        {0.125, "0.12"},
        {0.375, "0.38"},
        {-0.001, "-0.00"},
        {-0.0, "-0.00"},
        {1e20, "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(format_fixed2(c.value), c.expected);
    }
}

TEST(convert_fixed2, appends_to_existing_text) {
    std::string text = "ZAR ";
    append_fixed2(text, -12.345);
    EXPECT_EQ(text, "ZAR -12.35");
    // The largest double fits as well.
    const std::string big = format_fixed2(std::numeric_limits<double>::max());
    // The largest double is about 1.8e308, which has 309 digits before the point; the point and
    // two decimals add 3, making 312 characters.
    EXPECT_EQ(big.size(), 309u + 3u);
    EXPECT_EQ(big.substr(big.size() - 3), ".00");
}

// Both writers use the same words, with a minus sign for negative infinity.
TEST(convert_special, infinities_and_nan_are_written_as_words) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(format_general(inf, '.'), "INF");
    EXPECT_EQ(format_general(-inf, '.'), "-INF");
    EXPECT_EQ(format_general(nan, '.'), "NAN");
    EXPECT_EQ(format_fixed2(inf), "INF");
    EXPECT_EQ(format_fixed2(-inf), "-INF");
    EXPECT_EQ(format_fixed2(nan), "NAN");
    // None of them reads back as a number.
    EXPECT_FALSE(try_parse_float("INF", '.'));
    EXPECT_FALSE(try_parse_float("NAN", '.'));
}

}  // namespace
}  // namespace lumvex
