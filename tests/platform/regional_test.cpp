/*
 * Checks that dates, held as day numbers, turn into text and back under a pattern, and that text
 * not fitting the pattern gives no value. The first tests pass the pattern in with each call, so
 * they do not name a regional setting. The later ones put a decimal separator and a short date
 * pattern in force through a guard object, and the short date functions then work from that shared
 * state, so the guard has to exist before they are called. The last test covers lower-casing,
 * which works on bytes.
 */
#include "platform/regional.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/dates.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using lumvex::testing::regional_guard;

// Days count from 1899-12-30, a Saturday, which the format table pins as day 0. 39156 leaves 5
// when divided by 7, and five days after Saturday is Thursday.
const double march_15_2007 = 39156;  // a Thursday
const double jan_5_2009 = 39818;     // a Monday

// Text between single quotes is copied as it stands, and a doubled quote gives one quote mark
// inside or outside such text. A time of day is dropped, not rounded: 39156.75 still writes the
// 15th.
TEST(regional_format, writes_each_pattern) {
    const struct {
        double day;
        const char* format;
        const char* expected;
    } cases[] = {
        {march_15_2007, "dd/MM/yyyy", "15/03/2007"},
        {march_15_2007, "yyyy-MM-dd", "2007-03-15"},
        {march_15_2007, "yyyy/MM/dd", "2007/03/15"},
        {jan_5_2009, "d/M/yyyy", "5/1/2009"},
        {jan_5_2009, "dd.MM.yy", "05.01.09"},
        {jan_5_2009, "d MMM yyyy", "5 Jan 2009"},
        {jan_5_2009, "d MMMM yyyy", "5 January 2009"},
        {jan_5_2009, "ddd d MMM", "Mon 5 Jan"},
        {jan_5_2009, "dddd, MMMM d", "Monday, January 5"},
        {march_15_2007, "dddd", "Thursday"},
        {0, "dddd yyyy-MM-dd", "Saturday 1899-12-30"},
        {march_15_2007, "'Day' d 'of' M", "Day 15 of 3"},
        {march_15_2007, "d'd'M", "15d3"},
        {march_15_2007, "yyyy''MM", "2007'03"},
        {march_15_2007, "'it''s' d", "it's 15"},
        {encode_date(7, 9, 2), "yyyy-MM-dd", "0007-09-02"},
        {encode_date(9999, 12, 31), "dd/MM/yyyy", "31/12/9999"},
        {march_15_2007 + 0.75, "yyyy-MM-dd", "2007-03-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(format_date(c.day, c.format), c.expected);
    }
}

// Reading is looser than writing: one digit passes for dd or MM, two for d or M, month names
// ignore case, and blanks around the text are skipped. A weekday name must agree with the date, so
// "Tue 5 Jan 2009" fails because that day is a Monday.
TEST(regional_parse, reads_each_pattern) {
    const struct {
        const char* text;
        const char* format;
        std::optional<double> expected;
    } cases[] = {
        {"15/03/2007", "dd/MM/yyyy", march_15_2007},
        {"15/3/2007", "dd/MM/yyyy", march_15_2007},
        {"2007-03-15", "yyyy-MM-dd", march_15_2007},
        {"2007-3-15", "yyyy-MM-dd", march_15_2007},
        {"5/1/2009", "d/M/yyyy", jan_5_2009},
        {"05/01/2009", "d/M/yyyy", jan_5_2009},
        {"5 Jan 2009", "d MMM yyyy", jan_5_2009},
        {"5 jan 2009", "d MMM yyyy", jan_5_2009},
        {"5 January 2009", "d MMMM yyyy", jan_5_2009},
        {"Mon 5 Jan 2009", "ddd d MMM yyyy", jan_5_2009},
        {"Day 15 of 3 2007", "'Day' d 'of' M yyyy", march_15_2007},
        {"20070315", "yyyyMMdd", march_15_2007},
        {" 2007-03-15 ", "yyyy-MM-dd", march_15_2007},
        {"05.01.09", "dd.MM.yy", jan_5_2009},
        {"0007-09-02", "yyyy-MM-dd", encode_date(7, 9, 2)},
        {"31/12/9999", "dd/MM/yyyy", encode_date(9999, 12, 31)},
        {"29/02/2008", "dd/MM/yyyy", encode_date(2008, 2, 29)},
        // No such day.
        {"29/02/2007", "dd/MM/yyyy", std::nullopt},
        {"31/04/2007", "dd/MM/yyyy", std::nullopt},
        {"15/13/2007", "dd/MM/yyyy", std::nullopt},
        {"00/03/2007", "dd/MM/yyyy", std::nullopt},
        {"15/03/0000", "dd/MM/yyyy", std::nullopt},
        // Not of the form.
        {"", "dd/MM/yyyy", std::nullopt},
        {"15-03-2007", "dd/MM/yyyy", std::nullopt},
        {"15/03/2007x", "dd/MM/yyyy", std::nullopt},
        {"15/03/20071", "dd/MM/yyyy", std::nullopt},
        {"15/03", "dd/MM/yyyy", std::nullopt},
        {"115/03/2007", "dd/MM/yyyy", std::nullopt},
        {"a5/03/2007", "dd/MM/yyyy", std::nullopt},
        {"5 Jax 2009", "d MMM yyyy", std::nullopt},
        {"Tue 5 Jan 2009", "ddd d MMM yyyy", std::nullopt},
        {"2007-03-15", "MM-dd", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " as " + c.format);
        EXPECT_EQ(parse_date(c.text, c.format), c.expected);
    }
}

TEST(regional_parse, reads_back_what_it_writes) {
    const char* formats[] = {"dd/MM/yyyy", "yyyy-MM-dd", "d/M/yyyy", "d MMMM yyyy", "dddd d MMM yyyy", "M/d/yyyy"};
    for (const char* format : formats) {
        // 997 is 3 more than a multiple of 7, so successive steps pass through every weekday,
        // which the dddd pattern has to write and read back.
        for (double day = encode_date(1, 1, 1); day <= encode_date(9999, 12, 31); day += 997) {
            const std::string text = format_date(day, format);
            // Stops at the first mismatch, as one fault could otherwise be reported thousands of
            // times.
            ASSERT_EQ(parse_date(text, format), day) << text << " as " << format;
        }
    }
}

TEST(regional_settings_test, two_digit_years_are_widened) {
    EXPECT_EQ(widen_year("d/M/yy"), "d/M/yyyy");
    EXPECT_EQ(widen_year("dd.MM.yy"), "dd.MM.yyyy");
    EXPECT_EQ(widen_year("yyyy-MM-dd"), "yyyy-MM-dd");
    EXPECT_EQ(widen_year("y/M/d"), "yyyy/M/d");
    // A quoted yy is literal text, so only the one outside the quotes grows.
    EXPECT_EQ(widen_year("'yy' d/M/yy"), "'yy' d/M/yyyy");

    regional_guard guard(',', "d/M/yy");
    EXPECT_EQ(regional().decimal_separator, ',');
    EXPECT_EQ(regional().short_date_format, "d/M/yyyy");
    EXPECT_EQ(format_short_date(jan_5_2009), "5/1/2009");
    EXPECT_EQ(parse_short_date("5/1/2009"), jan_5_2009);
    // A date far from today keeps its century.
    EXPECT_EQ(parse_short_date(format_short_date(encode_date(1930, 6, 1))), encode_date(1930, 6, 1));
}

TEST(regional_settings_test, short_date_follows_the_settings) {
    {
        regional_guard guard('.', "dd/MM/yyyy");
        EXPECT_EQ(format_short_date(march_15_2007), "15/03/2007");
        EXPECT_EQ(parse_short_date("15/03/2007"), march_15_2007);
        // Text in another order is refused under the current setting, with no other pattern tried.
        EXPECT_FALSE(parse_short_date("2007-03-15"));
    }
    {
        regional_guard guard('.', "yyyy-MM-dd");
        EXPECT_EQ(format_short_date(march_15_2007), "2007-03-15");
        EXPECT_EQ(parse_short_date("2007-03-15"), march_15_2007);
        EXPECT_FALSE(parse_short_date("15/03/2007"));
    }
}

TEST(regional_lower, only_ascii_capitals_change) {
    EXPECT_EQ(ansi_lower("POS PURCHASE Shop 12"), "pos purchase shop 12");
    EXPECT_EQ(ansi_lower(""), "");
    // These four characters sit just outside A-Z and a-z, so a range that is off by one shows up
    // here.
    EXPECT_EQ(ansi_lower("@[`{"), "@[`{");
    EXPECT_EQ(ansi_lower("CAF\xC9"), "caf\xC9");
    // The explicit length keeps the zero byte and the B after it, which shows that lowering does
    // not stop at a zero.
    EXPECT_EQ(ansi_lower(std::string("A\0B", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace lumvex
