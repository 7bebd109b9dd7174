/*
 * Reads an amount as a bank prints it into a double, or gives the reason it cannot.
 * try_parse_bank_amount trims the text, drops one pair of quotes and then takes one of two paths:
 * try_parse_float when the format has neither forms nor a thousands separator, otherwise
 * strip_forms or a single leading sign, followed by parse_number on what is left. The sign travels
 * beside the text as a flag and is applied once at the end. parse_bank_amount turns the reason
 * into an exception.
 */
#include "statement/bank_amount.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/convert.h"
#include "platform/errors.h"

namespace lumvex {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The UTF-8 no-break space and narrow no-break space, which French and Swiss exports group with.
std::size_t no_break_space_at(std::string_view t, std::size_t i) {
    if (t.substr(i, 2) == "\xC2\xA0") return 2;
    if (t.substr(i, 3) == "\xE2\x80\xAF") return 3;
    return 0;
}
std::size_t no_break_space_before(std::string_view t) {
    if (t.ends_with("\xC2\xA0")) return 2;
    if (t.ends_with("\xE2\x80\xAF")) return 3;
    return 0;
}

// Each pass takes one byte up to 32 or one whole no-break space, so mixed runs of both go as well.
std::string_view trim_blanks(std::string_view t) {
    for (;;) {
        if (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) {
            t.remove_prefix(1);
        } else if (const std::size_t n = no_break_space_at(t, 0)) {
            t.remove_prefix(n);
        } else {
            break;
        }
    }
    for (;;) {
        if (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) {
            t.remove_suffix(1);
        } else if (const std::size_t n = no_break_space_before(t)) {
            t.remove_suffix(n);
        } else {
            break;
        }
    }
    return t;
}

// A byte of a currency symbol or code: a letter, '$', or a byte of a multi-byte character.
bool is_currency_byte(char c) { return is_letter(c) || c == '$' || static_cast<unsigned char>(c) >= 0x80; }

bool ends_with_suffix(std::string_view t, char first, char second) {
    if (t.size() < 2) return false;
    // Setting bit 0x20 lowers an ASCII letter, so first and second must be given in lower case.
    const char a = static_cast<char>(t[t.size() - 2] | 0x20);
    const char b = static_cast<char>(t[t.size() - 1] | 0x20);
    if (a != first || b != second) return false;
    // A letter in front means the pair ends a longer code, which is left to the currency rule:
    // "45.30CR" matches, "45.30 XCR" does not.
    return t.size() == 2 || !is_letter(t[t.size() - 3]);
}

// Signs, parentheses, CR / DR and currency around the number, taken off; the sign they give.
std::string_view strip_forms(std::string_view t, bool& negative) {
    t = trim_blanks(t);
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        // The flag is set and not flipped, here and below, so "(-45.30)" and "(45.30-)" both give
        // -45.30.
        negative = true;
        t = trim_blanks(t.substr(1, t.size() - 2));
    }
    // Each round takes one form off the end, so forms may be stacked: "45.30- EUR" loses EUR, then
    // the minus. DR has to be tested before currency, which would otherwise swallow its letters
    // and lose the sign.
    for (int round = 0; round < 4 && !t.empty(); ++round) {
        if (ends_with_suffix(t, 'c', 'r')) {
            t.remove_suffix(2);
        } else if (ends_with_suffix(t, 'd', 'r')) {
            negative = true;
            t.remove_suffix(2);
        } else if (t.back() == '-') {
            negative = true;
            t.remove_suffix(1);
        } else if (t.back() == '+') {
            t.remove_suffix(1);
        } else if (is_currency_byte(t.back())) {
            while (!t.empty() && is_currency_byte(t.back())) t.remove_suffix(1);
        } else {
            break;
        }
        t = trim_blanks(t);
    }
    for (int round = 0; round < 4 && !t.empty(); ++round) {
        if (t.front() == '-') {
            negative = true;
            t.remove_prefix(1);
        } else if (t.front() == '+') {
            t.remove_prefix(1);
        } else if (t.front() == '(') {
            // "$(45.30)" and "(EUR 45.30)": parentheses inside the currency
            const std::size_t close = t.rfind(')');
            if (close == std::string_view::npos) break;
            negative = true;
            // In "$(45.30)" the first loop stops at ')' and one round here takes the '$'; close is
            // then 6 and substr(1, 5) leaves "45.30".
            t = t.substr(1, close - 1);
        } else if (is_currency_byte(t.front())) {
            while (!t.empty() && is_currency_byte(t.front())) t.remove_prefix(1);
        } else {
            break;
        }
        t = trim_blanks(t);
    }
    return t;
}

// Digits with thousands separators between them and at most one decimal separator.
std::optional<double> parse_number(std::string_view t, char decimal, char thousands, amount_problem& problem) {
    static constexpr double powers_of_ten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool seen_decimal = false;
    std::string long_form;  // the number for from_chars, when it has more than fifteen digits
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (is_digit(c)) {
            // Past fifteen digits the mantissa stops growing, which keeps it far from overflow,
            // and long_form gives the value instead. Leading zeros count as digits too.
            if (digits < 15) mantissa = mantissa * 10 + (c - '0');
            long_form += c;
            ++digits;
            if (seen_decimal) ++decimals;
            ++i;
            continue;
        }
        if (c == decimal) {
            if (seen_decimal) {
                problem = amount_problem::two_decimal_separators;
                return std::nullopt;
            }
            seen_decimal = true;
            long_form += '.';
            ++i;
            continue;
        }
        // A thousands separator stands between two digits, before the decimal separator.
        std::size_t width = 0;
        if (thousands != 0 && c == thousands) width = 1;
        if (thousands == ' ' && width == 0) width = no_break_space_at(t, i);
        // Group length is not checked: with ',' for thousands and '.' for decimals, "12,34.5"
        // gives 1234.5, while ",5", "1,,234" and "1.5,0" are refused.
        if (width > 0 && !seen_decimal && i > 0 && is_digit(t[i - 1]) && i + width < t.size() &&
            is_digit(t[i + width])) {
            i += width;
            continue;
        }
        problem = amount_problem::not_a_number;
        return std::nullopt;
    }
    if (digits == 0) {
        problem = amount_problem::not_a_number;
        return std::nullopt;
    }
    // Integers of fifteen digits and powers of ten up to 1e15 are exact in a double, so only the
    // division rounds: "1,234.56" gives 123456 / 100. decimals cannot exceed digits, which keeps
    // the index inside the table.
    if (digits <= 15) return static_cast<double>(mantissa) / powers_of_ten[decimals];
    double value = 0;
    const auto [end, ec] = std::from_chars(long_form.data(), long_form.data() + long_form.size(), value);
    // A value outside the range of a double also ends here, as not_a_number.
    if (ec != std::errc() || end != long_form.data() + long_form.size()) {
        problem = amount_problem::not_a_number;
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string_view unquoted(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::optional<double> try_parse_bank_amount(std::string_view text, const amount_format& format,
                                            amount_problem& problem) {
    problem = amount_problem::none;
    std::string_view t = trim_blanks(unquoted(trim_blanks(text)));
    // A thousands separator equal to the decimal one counts as none, since one character cannot
    // mean both.
    const char thousands = format.thousands_separator == format.decimal_separator ? 0 : format.thousands_separator;
    if (!format.forms && thousands == 0) {
        // The number rule of every other amount, with the profile's separator.
        if (auto value = try_parse_float(t, format.decimal_separator)) return value;
        // try_parse_float gives no reason, so it is worked out afterwards from whether t holds a
        // second decimal separator.
        const auto first = t.find(format.decimal_separator);
        problem =
            first != std::string_view::npos && t.find(format.decimal_separator, first + 1) != std::string_view::npos
                ? amount_problem::two_decimal_separators
                : amount_problem::not_a_number;
        return std::nullopt;
    }
    bool negative = false;
    if (format.forms) {
        t = strip_forms(t, negative);
    } else if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        // Without forms only one leading sign is taken and no blank after it is trimmed, so "-
        // 45.30" fails here but reads with forms on.
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    const auto value = parse_number(t, format.decimal_separator, thousands, problem);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

double parse_bank_amount(std::string_view text, const amount_format& format) {
    amount_problem problem = amount_problem::none;
    if (const auto value = try_parse_bank_amount(text, format, problem)) return *value;
    if (problem == amount_problem::two_decimal_separators) throw two_decimal_separators_error(text);
    throw invalid_float_error(text);
}

}  // namespace lumvex
