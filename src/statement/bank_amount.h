#pragma once
// Amounts as banks write them: a decimal separator of the profile's own, thousands separators
// (1,234.56  1.234,56  1 234,56  1'234.56) and, where the profile reads amount forms, a currency
// symbol or code before or after, (45.30) and 45.30- as negatives, and CR / DR suffixes.

#include <optional>
#include <string_view>

namespace lumvex {

struct amount_format {
    char decimal_separator = '.';
    char thousands_separator = 0;  // 0: none; ' ' also takes the no-break spaces of UTF-8
    bool forms = false;
};

enum class amount_problem { none, not_a_number, two_decimal_separators };

// The amount, or none with the reason. Double quotes around the text are dropped.
[[nodiscard]] std::optional<double> try_parse_bank_amount(std::string_view text, const amount_format& format,
                                                          amount_problem& problem);
// As try_parse_bank_amount, failing with the program's message for the reason.
[[nodiscard]] double parse_bank_amount(std::string_view text, const amount_format& format);

// The text without the double quotes around it, if it has them.
[[nodiscard]] std::string_view unquoted(std::string_view text);

}  // namespace lumvex
