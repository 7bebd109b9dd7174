/*
 * Converts between Gregorian dates and day numbers by counting days from 1 January 1 and shifting
 * the count to the day-number origin. Both directions share the month table and the leap-year
 * rule, so decode_date undoes try_encode_date for each valid date. Encoding refuses a bad date,
 * while decoding moves an outlying number to the nearest end of the range.
 */
#include "platform/dates.h"

#include <cmath>

#include "platform/errors.h"

namespace lumvex {
namespace {
// Entry [leap][m] is the number of days before month m + 1, so [0][2] = 59 days precede March.
constexpr int cumulative_days[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
constexpr double first_day = -693593;  // 1 January 1
constexpr double last_day = 2958465;   // 31 December 9999
}  // namespace

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table unchecked; try_encode_date tests it before
// calling.
int days_in_month(int year, int month) {
    const int leap = is_leap_year(year) ? 1 : 0;
    return cumulative_days[leap][month] - cumulative_days[leap][month - 1];
}

std::optional<double> try_encode_date(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month))
        return std::nullopt;
    const long long y = year - 1;
    const long long day_of_year = cumulative_days[is_leap_year(year) ? 1 : 0][month - 1] + day;
    // 1 January 1900 has y = 1899: 693135 + 474 - 18 + 4 + 1 - 693594 = 2.
    return static_cast<double>(y * 365 + y / 4 - y / 100 + y / 400 + day_of_year - 693594);
}

double encode_date(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    if (auto d = try_encode_date(year, month, day)) return *d;
    throw invalid_date_error();
}

civil_date decode_date(double day_number) {
    double whole = std::trunc(day_number);
    // The limits come before the cast, because converting NaN or a huge double to an integer is
    // undefined.
    if (!(whole >= first_day)) whole = first_day;  // also NaN
    if (whole > last_day) whole = last_day;
    // Days since 1 January 1, then the 400/100/4/1-year cycles.
    long long n = static_cast<long long>(whole) + 693593;
    const long long c400 = n / 146097;
    n %= 146097;
    long long c100 = n / 36524;
    // The last day of a 400-year cycle divides to 4 and belongs to the fourth century. 31 December
    // 2000 needs this and the same step for c1 below; without them it would fall into the next
    // year.
    if (c100 == 4) c100 = 3;
    n -= c100 * 36524;
    const long long c4 = n / 1461;
    n %= 1461;
    long long c1 = n / 365;
    if (c1 == 4) c1 = 3;
    n -= c1 * 365;
    const int year = static_cast<int>(c400 * 400 + c100 * 100 + c4 * 4 + c1 + 1);
    const int leap = is_leap_year(year) ? 1 : 0;
    int month = 1;
    while (month < 12 && n >= cumulative_days[leap][month]) ++month;
    const int day = static_cast<int>(n - cumulative_days[leap][month - 1]) + 1;
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)};
}

}  // namespace lumvex
