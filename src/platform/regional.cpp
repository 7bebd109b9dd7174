/*
 * Turns day numbers into date text and back under a format of letters such as yyyy/MM/dd, and
 * holds the one set of regional settings behind the short date form. Both directions first split
 * the format into tokens: writing appends the text of each token in turn, while reading moves a
 * position through the text and gives up at the first token that does not fit. The settings pass
 * through the year widening as they are stored, so short dates are written with four-digit years.
 * Letter case here means A-Z alone, whatever the system's locale.
 */
#include "platform/regional.h"

#include <cstdint>
#include <vector>

#include "platform/dates.h"

namespace lumvex {
namespace {

// Shared by all threads without a lock, so it has to be set before other threads read it.
regional_settings current_;

constexpr const char* month_names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first because weekday_of returns an index into this table.
constexpr const char* day_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

enum class field { literal, day, weekday, month, year };

// Literals have width 0, and the other kinds leave text empty.
struct token {
    field kind = field::literal;
    int width = 0;     // the number of letters of the pattern (d, dd, ddd, ...)
    std::string text;  // the literal text
};

// Splits a format into its patterns and literal text. A run of one letter is one pattern:
// d/dd day, ddd/dddd day name, M/MM month, MMM/MMMM month name, y/yy two-digit year,
// yyy/yyyy four-digit year. Text in single quotes is literal; '' is a quote.
std::vector<token> tokenize(std::string_view format) {
    std::vector<token> tokens;
    // Joins neighbouring literals into one token, so that "d, M" gives three tokens: day, ", " and
    // month.
    auto add_literal = [&](std::string_view s) {
        if (tokens.empty() || tokens.back().kind != field::literal) tokens.push_back({field::literal, 0, {}});
        tokens.back().text += s;
    };
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'') {
            // Tested before the quoted text below, since '' would otherwise open and close an
            // empty quotation and the quote would be lost.
            if (i + 1 < format.size() && format[i + 1] == '\'') {
                add_literal("'");
                i += 2;
                continue;
            }
            ++i;
            std::string quoted;
            // Inside quotes a doubled quote stands for one, so 'o''clock' gives o'clock. Without a
            // closing quote the literal runs to the end of the format.
            while (i < format.size()) {
                if (format[i] == '\'') {
                    if (i + 1 < format.size() && format[i + 1] == '\'') {
                        quoted += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                quoted += format[i++];
            }
            add_literal(quoted);
            continue;
        }
        if (c == 'd' || c == 'M' || c == 'y') {
            std::size_t run = 1;
            while (i + run < format.size() && format[i + run] == c) ++run;
            token t;
            t.width = static_cast<int>(run);
            if (c == 'd') t.kind = run >= 3 ? field::weekday : field::day;
            if (c == 'M') t.kind = field::month;
            if (c == 'y') t.kind = field::year;
            tokens.push_back(t);
            i += run;
            continue;
        }
        add_literal(std::string_view(&format[i], 1));
        ++i;
    }
    return tokens;
}

// min_digits only pads: 7 with two digits gives "07", while 12 with one digit stays "12".
void append_number(std::string& out, int value, int min_digits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < min_digits)
        out.append(static_cast<std::size_t>(min_digits) - digits.size(), '0');
    out += digits;
}

// 0 is Sunday; day 0 (30 December 1899) was a Saturday.
int weekday_of(double day_number) {
    const long long d = static_cast<long long>(day_number);
    // The added 7 keeps the sum from going negative for days before day 0, and the 6 makes day 0 a
    // Saturday. Day 1 gives 14 % 7 = 0, Sunday; day -1 gives 12 % 7 = 5, Friday.
    return static_cast<int>(((d % 7) + 7 + 6) % 7);
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != lower(prefix[i])) return false;
    return true;
}

// Matches a full or three-letter English name at the start of text; the index or -1.
int match_name(std::string_view text, const char* const* names, int count, bool full, std::size_t& used) {
    for (int k = 0; k < count; ++k) {
        // Every name in both tables has at least three letters, so the short view stays inside it.
        const std::string_view name = full ? std::string_view(names[k]) : std::string_view(names[k], 3);
        if (starts_with_nocase(text, name)) {
            used = name.size();
            return k;
        }
    }
    return -1;
}

// Takes as many digits as it can up to max_digits and leaves pos behind them; without a digit pos
// stays put and the result is false. The callers ask for at most four digits, so value cannot
// overflow.
bool read_digits(std::string_view text, std::size_t& pos, int max_digits, int& value) {
    int count = 0;
    value = 0;
    while (pos < text.size() && count < max_digits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count > 0;
}

}  // namespace

const regional_settings& regional() { return current_; }

void set_regional(const regional_settings& settings) {
    current_ = settings;
    // Widened after the copy, which would otherwise put the short year back.
    current_.short_date_format = widen_year(settings.short_date_format);
}

std::string widen_year(std::string_view format) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'') {
            // Copy quoted text unchanged, closing quote included.
            out += c;
            ++i;
            // A doubled quote needs no case of its own: the first one ends this loop and the
            // second opens the next quotation, so both are copied.
            while (i < format.size()) {
                out += format[i];
                if (format[i++] == '\'') break;
            }
            continue;
        }
        if (c == 'y') {
            std::size_t run = 1;
            while (i + run < format.size() && format[i + run] == 'y') ++run;
            // y and yy become yyyy; a longer run keeps its length.
            out.append(run <= 2 ? 4 : run, 'y');
            i += run;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

namespace {

// The tokens of the format used last: the tree writes thousands of dates in one format.
const std::vector<token>& tokens_of(std::string_view format) {
    // One cache for each thread, so no lock is needed. The reference returned holds only until the
    // same thread asks for another format.
    thread_local std::string last_format;
    thread_local std::vector<token> last_tokens;
    thread_local bool has_last = false;
    if (!has_last || format != last_format) {
        last_tokens = tokenize(format);
        last_format.assign(format);
        has_last = true;
    }
    return last_tokens;
}

}  // namespace

std::string format_date(double day_number, std::string_view format) {
    const civil_date date = decode_date(day_number);
    std::string out;
    for (const token& t : tokens_of(format)) {
        switch (t.kind) {
        case field::literal: out += t.text; break;
        case field::day: append_number(out, date.day, t.width); break;
        case field::weekday: {
            // Encoded again from the decoded date, so that the name belongs to the very day, month
            // and year written.
            const double whole = encode_date(date.year, date.month, date.day);
            const char* name = day_names[weekday_of(whole)];
            out += t.width == 3 ? std::string_view(name, 3) : std::string_view(name);
            break;
        }
        case field::month:
            if (t.width <= 2)
                append_number(out, date.month, t.width);
            else
                out += t.width == 3 ? std::string_view(month_names[date.month - 1], 3)
                                    : std::string_view(month_names[date.month - 1]);
            break;
        case field::year:
            if (t.width <= 2)
                append_number(out, date.year % 100, 2);
            else
                append_number(out, date.year, 4);
            break;
        }
    }
    return out;
}

std::string format_short_date(double day_number) { return format_date(day_number, current_.short_date_format); }

namespace {

// A stored date may hold a two-digit year where its format has four (a date written under a
// format with "yy" before the format was widened): such a year falls in 1950 to 2049 too.
std::optional<double> read_date(std::string_view text, std::string_view format, bool widen_short_years) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // -1 marks a field that the text has not given yet.
    int day = -1, month = -1, year = -1, weekday = -1;
    std::size_t pos = 0;
    for (const token& t : tokenize(format)) {
        switch (t.kind) {
        case field::literal:
            // pos only moves past text already matched, so it stays within the text and substr
            // cannot throw; text that ends too early compares unequal.
            if (text.substr(pos, t.text.size()) != t.text) return std::nullopt;
            pos += t.text.size();
            break;
        case field::day:
            // One or two digits are taken whatever the width, so "5" also reads under dd.
            if (!read_digits(text, pos, 2, day)) return std::nullopt;
            break;
        case field::weekday: {
            std::size_t used = 0;
            weekday = match_name(text.substr(pos), day_names, 7, t.width > 3, used);
            if (weekday < 0) return std::nullopt;
            pos += used;
            break;
        }
        case field::month:
            if (t.width <= 2) {
                if (!read_digits(text, pos, 2, month)) return std::nullopt;
            } else {
                std::size_t used = 0;
                const int k = match_name(text.substr(pos), month_names, 12, t.width > 3, used);
                if (k < 0) return std::nullopt;
                month = k + 1;
                pos += used;
            }
            break;
        case field::year:
            if (t.width <= 2) {
                // A two-digit year falls in 1950 to 2049.
                int yy = 0;
                const std::size_t start = pos;
                // A single digit is refused here, since it does not make a two-digit year.
                if (!read_digits(text, pos, 2, yy) || pos - start != 2) return std::nullopt;
                year = widen_two_digit_year(yy);
            } else {
                const std::size_t start = pos;
                if (!read_digits(text, pos, 4, year)) return std::nullopt;
                // Counts digits rather than testing the value: "26" becomes 2026, but "0026" stays
                // 26.
                if (widen_short_years && pos - start == 2) year = widen_two_digit_year(year);
            }
            break;
        }
    }
    // Text left over is refused, and so is a format without a day, month or year; a weekday may be
    // absent.
    if (pos != text.size() || day < 0 || month < 0 || year < 0) return std::nullopt;
    const auto result = try_encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                        static_cast<std::uint16_t>(day));
    if (!result) return std::nullopt;
    // A weekday that contradicts the date is refused: 31 December 1899 is day 1, so only Sunday
    // fits it.
    if (weekday >= 0 && weekday_of(*result) != weekday) return std::nullopt;
    return result;
}

}  // namespace

std::optional<double> parse_date(std::string_view text, std::string_view format) {
    return read_date(text, format, false);
}

std::optional<double> parse_short_date(std::string_view text) {
    // The stored format has its year widened already, so older two-digit years have to be let in
    // by the flag.
    return read_date(text, current_.short_date_format, true);
}

// Expects 0 to 99: 49 gives 2049 and 50 gives 1950.
int widen_two_digit_year(int yy) { return yy < 50 ? 2000 + yy : 1900 + yy; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Works byte by byte and keeps the length, so offsets into text also hold in the result.
std::string ansi_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

}  // namespace lumvex
