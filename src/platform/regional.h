#pragma once
// The user's regional settings that the core needs: the decimal separator and the short date
// format. The program fills them once at start-up; tests set them explicitly.

#include <optional>
#include <string>
#include <string_view>

namespace lumvex {

struct regional_settings {
    char decimal_separator = '.';
    // Tokens: d, dd, M, MM, MMM, MMMM, yy, yyyy; text in single quotes and every other character
    // stand for themselves. A two-digit year is widened to four digits when the settings are set.
    std::string short_date_format = "yyyy/MM/dd";
};

[[nodiscard]] const regional_settings& regional();
void set_regional(const regional_settings& settings);

// The short date form of a day number's whole day, under the given format.
[[nodiscard]] std::string format_date(double day_number, std::string_view format);
[[nodiscard]] std::string format_short_date(double day_number);
// Reads a date written in the given format (numbers may have one or two digits, month names are
// English); none when the text is no date of that form or names no existing day.
[[nodiscard]] std::optional<double> parse_date(std::string_view text, std::string_view format);
// The short date format; a year of exactly two digits falls in 1950 to 2049 (widen_two_digit_year).
[[nodiscard]] std::optional<double> parse_short_date(std::string_view text);

// "yy" becomes "yyyy" so that no stored date loses its century.
[[nodiscard]] std::string widen_year(std::string_view format);

// The year of a two-digit year: 1950 to 2049.
[[nodiscard]] int widen_two_digit_year(int yy);

// True when a and b differ at most in the letter case of A-Z.
[[nodiscard]] bool equal_ignoring_case(std::string_view a, std::string_view b);

// ANSI lower case of the system code page: A-Z become a-z; other bytes stay.
[[nodiscard]] std::string ansi_lower(std::string_view text);

}  // namespace lumvex
