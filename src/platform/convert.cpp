/*
 * Converts text to int or double and doubles to text, keeping no state between calls. The int and
 * double parsers first try a short path for plain input; when it gives no result they start again
 * from the first character with the full grammar, so a miss there is not yet an error. The try_
 * functions answer bad input with nullopt, and parse_int and parse_float turn that into an
 * exception holding the text. Both formatters leave the rounding to std::to_chars, after
 * special_text has taken out NaN and the infinities.
 */
#include "platform/convert.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/errors.h"

namespace lumvex {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for a character that is no hex digit, which try_parse_int takes as the end of a valid
// number.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Infinities and NaN have no number form; they are written as words so that nothing crashes.
const char* special_text(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return nullptr;
}

// An optional sign, then at most 15 digits with at most one separator, nothing else: the
// usual amount. The digits as a whole number and the power of ten are both exact doubles, so
// their quotient is the correctly rounded value, the same that from_chars gives below.
std::optional<double> try_parse_simple_decimal(std::string_view text, char decimal_separator) {
    // Indexed by decimals, which cannot pass the 15 digits let through below, so 1e15 is the last
    // entry needed.
    static constexpr double powers_of_ten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Only the usual separators: one that is also a blank, a sign or a digit has rules of its own.
    if (decimal_separator != '.' && decimal_separator != ',') return std::nullopt;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool seen_separator = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            // Leading zeros count as well, so a 16-digit "0000000000000001" is left to the full
            // parser although its value is 1.
            if (++digits > 15) return std::nullopt;
            mantissa = mantissa * 10 + (c - '0');
            if (seen_separator) ++decimals;
        } else if (c == decimal_separator && !seen_separator) {
            seen_separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    // "-12.50" arrives here as mantissa 1250 with 2 decimals: 1250 / 100 gives 12.5, and the sign
    // is put on last.
    const double value = static_cast<double>(mantissa) / powers_of_ten[decimals];
    return negative ? -value : value;
}

}  // namespace

std::optional<int> try_parse_int(std::string_view text) {
    // Up to nine decimal digits and nothing else, the usual case: the value the rules below give.
    if (!text.empty() && text.size() <= 9) {
        // Nine digits reach at most 999999999, which fits an int, so the loop needs no overflow
        // check. If it stops early, as on "-12" or "$1F", the partial value is dropped and the
        // text is read again from its start.
        int value = 0;
        std::size_t d = 0;
        for (; d < text.size() && is_digit(text[d]); ++d) value = value * 10 + (text[d] - '0');
        if (d == text.size()) return value;
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits behind it, such as "-", "$" or "0x", ends here, as do empty
    // and blank texts.
    if (i >= n) return std::nullopt;
    // The magnitude may reach 2^31 for the most negative value; anything beyond fails.
    constexpr std::uint64_t limit = std::uint64_t{1} << 31;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = base == 16 ? hex_value(text[i]) : (is_digit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Testing after each digit keeps the magnitude at 2^31 or less before the next
        // multiplication, so the 64-bit value cannot wrap however long the text is. "$FFFFFFFF" is
        // therefore refused, not read as -1.
        if (magnitude > limit) return std::nullopt;
    }
    if (negative) {
        // Negated in 64 bits because 2^31 has no positive int: "-2147483648" passes here, while
        // "2147483648" is refused below.
        return static_cast<int>(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude == limit) return std::nullopt;
    return static_cast<int>(magnitude);
}

std::optional<double> try_parse_setting_float(std::string_view text, char decimal_separator) {
    // The given separator has to be tried first, since it decides when the text could be read in
    // more than one way. "1.5" with ',' fails here and is read by the point in the loop; "1.234,5"
    // fails with either, because the other character stops the digits.
    if (auto value = try_parse_float(text, decimal_separator)) return value;
    for (const char other : {'.', ','})
        if (other != decimal_separator)
            if (auto value = try_parse_float(text, other)) return value;
    return std::nullopt;
}

int parse_int(std::string_view text) {
    if (auto v = try_parse_int(text)) return *v;
    throw invalid_integer_error(text);
}

std::optional<double> try_parse_float(std::string_view text, char decimal_separator) {
    if (const std::optional<double> simple = try_parse_simple_decimal(text, decimal_separator)) return simple;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A normalised copy for from_chars: digits, a point, 'e', the exponent; no sign up front.
    std::string normal;
    normal.reserve(n + 2);
    bool seen_separator = false;
    std::size_t mantissa_digits = 0;
    bool significant = false;
    long long magnitude = 0;  // decimal order of the first significant digit, before the exponent
    for (; i < n; ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            ++mantissa_digits;
            if (!seen_separator) {
                // Zeros before the first significant digit do not count: "00123" gives order 3,
                // and "0.001" gives -2 through the branch for decimals.
                if (significant || c != '0') ++magnitude;
            } else if (!significant) {
                if (c == '0') --magnitude;
            }
            if (c != '0') significant = true;
            normal += c;
        } else if (c == decimal_separator && !seen_separator) {
            seen_separator = true;
            normal += '.';
        } else {
            break;
        }
    }
    if (mantissa_digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        normal += 'e';
        bool exponent_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            if (exponent_negative) normal += '-';
            ++i;
        }
        std::size_t exponent_digits = 0;
        while (i < n && is_digit(text[i])) {
            normal += text[i];
            // Once the exponent reaches 1'000'000'000 it stops growing, so a long run of digits
            // cannot overflow it; normal still receives every digit, and the size is ample for the
            // range test below.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++exponent_digits;
            ++i;
        }
        if (exponent_digits == 0) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    double value = 0;
    const auto [end, ec] =
        std::from_chars(normal.data(), normal.data() + normal.size(), value, std::chars_format::general);
    if (end != normal.data() + normal.size()) return std::nullopt;
    // from_chars reports overflow and underflow with this one code and leaves value untouched, so
    // the decimal order tells them apart. "1e400" has 1 + 400 > 0 and is refused; "1e-400" has 1 -
    // 400 and becomes zero.
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent becomes zero; too large is no number.
        if (significant && magnitude + exponent > 0) return std::nullopt;
        value = 0;
    } else if (ec != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double parse_float(std::string_view text, char decimal_separator) {
    if (auto v = try_parse_float(text, decimal_separator)) return *v;
    throw invalid_float_error(text);
}

std::string format_general(double value, char decimal_separator) {
    if (const char* special = special_text(value)) return special;
    // Also catches negative zero, which would otherwise be written with a sign.
    if (value == 0) return "0";
    // 15 significant digits, correctly rounded: d.dddddddddddddde[+-]x
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    bool negative = false;
    if (!sci.empty() && sci.front() == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    const auto e_pos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e_pos))
        if (is_digit(c)) digits += c;
    int exponent = 0;
    // from_chars accepts a '-' but no '+', so a plus is skipped and a minus is left in. 1234.5
    // comes as 1.23450000000000e+03 and yields digits "12345" and exponent 3.
    std::from_chars(sci.data() + e_pos + (sci[e_pos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (negative) out += '-';
    // The exponent is the one after rounding to 15 digits, so 999999999999999.9 already counts as
    // 1E15 and takes this form.
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += decimal_separator;
            out.append(digits, 1);
        }
        out += 'E';
        if (exponent < 0) out += '-';
        out += std::to_string(std::abs(exponent));
    } else if (exponent < 0) {
        out += '0';
        out += decimal_separator;
        // 0.00025 has digits "25" and exponent -4, so three zeros go between the separator and the
        // digits.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        // Zeros dropped above are put back where they hold a place: 1200 has digits "12" and whole
        // 4, so two zeros follow. With 1234.5 the separator goes after the fourth digit instead.
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += decimal_separator;
            out.append(digits, whole);
        }
    }
    return out;
}

// What out already holds is kept. The stored binary value is what gets rounded, so 1.005, held as
// slightly less, gives "1.00", and -0.001 gives "-0.00" with its sign.
void append_fixed2(std::string& out, double value) {
    if (const char* special = special_text(value)) {
        out += special;
        return;
    }
    // The largest double has 309 digits before the point.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    out.append(buffer, result.ptr);
}

std::string format_fixed2(double value) {
    std::string out;
    append_fixed2(out, value);
    return out;
}

}  // namespace lumvex
