/*
 * Reads a date out of bank text by a pattern that is analysed once and can then be used for many
 * texts. The date_pattern constructor turns the pattern into a list of parts; parse walks that
 * list and the text together from left to right, each part moving pos on, and hands the day, month
 * and year it found to try_encode_date. parse reports failure through its outcome, and read turns
 * that outcome into an exception. Parsing changes nothing in the object.
 */
#include "statement/bank_date.h"

#include <cstdint>

#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/regional.h"
#include "statement/bank_amount.h"

namespace lumvex {
namespace {

constexpr std::string_view month_names[12] = {"january", "february", "march",     "april",   "may",      "june",
                                              "july",    "august",   "september", "october", "november", "december"};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Up to max_digits digits at pos, at least min_digits.
bool read_number(std::string_view t, std::size_t& pos, int min_digits, int max_digits, int& value) {
    // Reading is greedy but stops at max_digits, so "ddMMyyyy" splits "31122024" into 31, 12 and
    // 2024. On failure pos and value may already have changed.
    int count = 0;
    value = 0;
    while (pos < t.size() && count < max_digits && is_digit(t[pos])) {
        value = value * 10 + (t[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= min_digits;
}

// The month of an English name, whole or its first three letters, any case; 0 when none.
int read_month_name(std::string_view t, std::size_t& pos) {
    std::size_t end = pos;
    while (end < t.size() && is_letter(t[end])) ++end;
    const std::size_t length = end - pos;
    // The whole run of letters has to be the name: "Sep" and "September" give 9, but "Sept" has
    // length 4 and gives 0. pos moves only on a match.
    if (length < 3) return 0;
    for (int m = 0; m < 12; ++m) {
        const std::string_view name = month_names[m];
        if (length != 3 && length != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < length && same; ++i) same = lower(t[pos + i]) == name[i];
        if (same) {
            pos = end;
            return m + 1;
        }
    }
    return 0;
}

std::string_view trim(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) t.remove_suffix(1);
    return t;
}

}  // namespace

date_pattern::date_pattern(std::string_view pattern) : text_(pattern) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // A run of one pattern letter makes a single part, so "dd.MM.yyyy" becomes five parts:
        // day, '.', month, '.', year4.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (c == 'd') {
            parts_.push_back({kind::day, 0});
        } else if (c == 'M') {
            parts_.push_back({run <= 2 ? kind::month : kind::month_name, 0});
        } else if (c == 'y') {
            parts_.push_back({run <= 2 ? kind::year2 : kind::year4, 0});
        } else {
            // A repeated literal makes one part for each character, because parse compares one
            // character per literal part.
            for (std::size_t k = 0; k < run; ++k) parts_.push_back({kind::literal, c});
        }
        i += run;
    }
}

std::optional<double> date_pattern::parse(std::string_view text, outcome& why) const {
    const std::string_view t = trim(unquoted(trim(text)));
    int day = -1;
    int month = -1;
    int year = -1;
    std::size_t pos = 0;
    // Set before the walk, so that the early returns below need not name their outcome.
    why = outcome::no_fit;
    for (const part& p : parts_) {
        switch (p.what) {
        case kind::literal:
            if (pos >= t.size() || t[pos] != p.literal) return std::nullopt;
            ++pos;
            break;
        case kind::day:
            if (!read_number(t, pos, 1, 2, day)) return std::nullopt;
            break;
        case kind::month:
            if (!read_number(t, pos, 1, 2, month)) return std::nullopt;
            break;
        case kind::month_name:
            month = read_month_name(t, pos);
            if (month == 0) return std::nullopt;
            break;
        case kind::year2: {
            const std::size_t start = pos;
            if (!read_number(t, pos, 2, 2, year)) return std::nullopt;
            // A third digit means the text has a longer year: under "dd/MM/yy", "31/12/2024" would
            // otherwise stop after 20 and give a wrong year.
            if (pos < t.size() && is_digit(t[pos])) {
                pos = start;
                return std::nullopt;
            }
            year = widen_two_digit_year(year);
            break;
        }
        case kind::year4:
            if (!read_number(t, pos, 4, 4, year)) return std::nullopt;
            break;
        }
    }
    // A time after the date ("14:05", "T14:05:00") is no part of it.
    if (pos < t.size()) {
        const char next = t[pos];
        // What follows the blank or 'T' is not examined, but something must follow it. "31/12/2024
        // 14:05" fits "dd/MM/yyyy", while "31/12/20245" and "31/12/2024T" do not.
        const bool time_follows = (static_cast<unsigned char>(next) <= 32 || next == 'T') && pos + 1 < t.size();
        if (!time_follows) return std::nullopt;
    }
    // -1 marks a part that was not read, so a pattern without a day, a month or a year fits no
    // text.
    if (day < 0 || month < 0 || year < 0) return std::nullopt;
    const auto result = try_encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                        static_cast<std::uint16_t>(day));
    if (!result) {
        // The text fitted the pattern but its numbers make no date, which read reports with a
        // different error from a text that does not fit.
        why = outcome::no_such_day;
        return std::nullopt;
    }
    why = outcome::ok;
    return result;
}

double date_pattern::read(std::string_view text) const {
    outcome why = outcome::ok;
    if (const auto day = parse(text, why)) return *day;
    if (why == outcome::no_such_day) throw invalid_date_error();
    throw date_pattern_error(text, text_);
}

}  // namespace lumvex
