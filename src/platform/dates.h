#pragma once
// Day numbers: doubles counting days since 30 December 1899 (day 0), Gregorian throughout.

#include <cstdint>
#include <optional>

namespace lumvex {

struct civil_date {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    friend bool operator==(const civil_date&, const civil_date&) = default;
};

// Fails with "Invalid argument to date encode" for year 0 or above 9999, month not 1-12, or a day
// that the month does not have.
[[nodiscard]] double encode_date(std::uint16_t year, std::uint16_t month, std::uint16_t day);
[[nodiscard]] std::optional<double> try_encode_date(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// The year, month and day of the whole-day part (truncated toward zero). Day numbers outside
// 1 January 1 to 31 December 9999 give the nearest end of that range.
[[nodiscard]] civil_date decode_date(double day_number);

[[nodiscard]] bool is_leap_year(int year);
[[nodiscard]] int days_in_month(int year, int month);

}  // namespace lumvex
