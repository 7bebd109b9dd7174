/*
 * Checks the conversion between calendar dates and day numbers, where day 0 is 30 December 1899
 * and earlier days are negative. encode_date and decode_date are tested as inverses, first on
 * known pairs and then on each day of the years 1 to 9999. Encoding refuses impossible dates,
 * whereas decoding accepts any double and clamps it to that range.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/errors.h"

namespace lumvex {
namespace {

// Day 60 is 28 February 1900 and day 61 is 1 March, since 1900 had no 29 February.
TEST(dates, known_day_numbers) {
    const struct {
        std::uint16_t y, m, d;
        double day;
    } cases[] = {
        {1899, 12, 30, 0},  {1899, 12, 31, 1},       {1900, 1, 1, 2},     {1900, 2, 28, 60},
        {1900, 3, 1, 61},   {2000, 2, 29, 36585},    {2000, 3, 1, 36586}, {2007, 3, 15, 39156},
        {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {1899, 12, 29, -1},  {1970, 1, 1, 25569},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(encode_date(c.y, c.m, c.d), c.day);
        EXPECT_EQ(decode_date(c.day), (civil_date{c.y, c.m, c.d}));
    }
}

// The try_ form returns an empty result and the plain form throws, for the same dates. The row of
// 65535s checks that extreme fields are refused too.
TEST(dates, impossible_dates_fail) {
    const struct {
        std::uint16_t y, m, d;
    } cases[] = {
        {2007, 2, 29}, {1900, 2, 29}, {2100, 2, 29}, {0, 1, 1},     {10000, 1, 1}, {2007, 0, 1},
        {2007, 13, 1}, {2007, 1, 0},  {2007, 4, 31}, {2007, 1, 32}, {2007, 31, 5}, {65535, 65535, 65535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_FALSE(try_encode_date(c.y, c.m, c.d));
        try {
            (void)encode_date(c.y, c.m, c.d);
            // ADD_FAILURE does not leave the function, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const error& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
    EXPECT_TRUE(try_encode_date(2008, 2, 29));
    EXPECT_TRUE(try_encode_date(2000, 2, 29));
    // Years divisible by 400 are leap years, which is why 1600 and 2000 pass while 1900 and 2100
    // fail above.
    EXPECT_TRUE(try_encode_date(1600, 2, 29));
}

TEST(dates, every_day_round_trips_in_order) {
    // Walk every day from 1 January 1 to 31 December 9999 and check it against a running calendar.
    civil_date expected{1, 1, 1};
    // A double counts these days exactly, as whole numbers of this size are far below 2^53.
    for (double day = -693593; day <= 2958465; ++day) {
        const civil_date got = decode_date(day);
        if (got != expected) {
            // Stopping at the first mismatch avoids millions of repeated messages from the
            // 3,652,059 days.
            FAIL() << "day " << day << " decodes to " << got.year << "-" << got.month << "-" << got.day;
        }
        if (encode_date(got.year, got.month, got.day) != day) FAIL() << "day " << day << " does not encode back";
        if (expected.day < days_in_month(expected.year, expected.month)) {
            ++expected.day;
        } else {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
    // The calendar is advanced once more after the last day, so ending here shows that the walk
    // covered the whole range.
    EXPECT_EQ(expected, (civil_date{10000, 1, 1}));
}

TEST(dates, decode_uses_the_whole_day_and_clamps) {
    EXPECT_EQ(decode_date(39156.75), (civil_date{2007, 3, 15}));
    // Truncation toward zero: day -0.5 is day 0.
    EXPECT_EQ(decode_date(-0.5), (civil_date{1899, 12, 30}));
    EXPECT_EQ(decode_date(-1e9), (civil_date{1, 1, 1}));
    EXPECT_EQ(decode_date(1e9), (civil_date{9999, 12, 31}));
    // NaN has no order, so its result is fixed separately: it decodes to the first day.
    EXPECT_EQ(decode_date(std::numeric_limits<double>::quiet_NaN()), (civil_date{1, 1, 1}));
    EXPECT_EQ(decode_date(std::numeric_limits<double>::infinity()), (civil_date{9999, 12, 31}));
}

TEST(dates, leap_years_and_month_lengths) {
    EXPECT_TRUE(is_leap_year(2000));
    EXPECT_TRUE(is_leap_year(2008));
    EXPECT_FALSE(is_leap_year(1900));
    EXPECT_FALSE(is_leap_year(2007));
    EXPECT_EQ(days_in_month(2008, 2), 29);
    EXPECT_EQ(days_in_month(2007, 2), 28);
    EXPECT_EQ(days_in_month(2007, 4), 30);
    EXPECT_EQ(days_in_month(2007, 12), 31);
}

}  // namespace
}  // namespace lumvex
