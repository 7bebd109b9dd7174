#pragma once
// Text to number and number to text, independent of the C locale: the decimal separator is always
// given explicitly (the regional one for user input and settings, a point for money).

#include <optional>
#include <string>
#include <string_view>

namespace lumvex {

// Whole numbers: leading blanks, one optional sign, then decimal digits, or hexadecimal digits
// after a '$' or '0x' prefix; nothing may follow. The empty text is no integer. Values outside
// the signed 32-bit range are no integer either.
[[nodiscard]] std::optional<int> try_parse_int(std::string_view text);
// As try_parse_int, failing with "'%s' is not a valid integer value".
[[nodiscard]] int parse_int(std::string_view text);

// Decimal numbers: optional blanks, an optional sign, digits with at most one decimal separator
// (the one given), an optional exponent (E or e, optional sign, digits), optional blanks.
[[nodiscard]] std::optional<double> try_parse_float(std::string_view text, char decimal_separator);
// A number of the settings file, which never groups thousands: read with the given separator,
// else with a point or a comma, so that a file written under another locale (or by hand) reads.
[[nodiscard]] std::optional<double> try_parse_setting_float(std::string_view text, char decimal_separator);
// As try_parse_float, failing with "'%s' is not a valid floating point value".
[[nodiscard]] double parse_float(std::string_view text, char decimal_separator);

// The general number form: up to 15 significant digits, trailing zeros and an unneeded separator
// dropped; scientific (1.5E-7) for a non-zero magnitude below 0.0001 or at 1E15 and above.
[[nodiscard]] std::string format_general(double value, char decimal_separator);

// Fixed point with exactly two decimals and a point, no grouping: "%01.2f" (also "%03.2f").
[[nodiscard]] std::string format_fixed2(double value);
// Appends format_fixed2(value) to out, without a temporary.
void append_fixed2(std::string& out, double value);

}  // namespace lumvex
