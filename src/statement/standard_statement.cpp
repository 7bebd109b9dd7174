#include "statement/standard_statement.h"

#include <cstdint>
#include <utility>

#include "platform/errors.h"
#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/regional.h"

namespace lumvex {
namespace {

// The bytes of text from 0-based offset begin, at most count of them; empty beyond the end.
std::string_view part(std::string_view text, std::size_t begin, std::size_t count) {
    if (begin >= text.size()) return {};
    return text.substr(begin, count);
}

// The usual date field: eight digits, whose parts are then the numbers they spell. Anything else
// goes through the full integer rules and their message.
bool eight_digits(std::string_view text, int& year, int& month, int& day) {
    if (text.size() < 8) return false;
    int digits[8];
    for (int k = 0; k < 8; ++k) {
        const char c = text[static_cast<std::size_t>(k)];
        if (c < '0' || c > '9') return false;
        digits[k] = c - '0';
    }
    year = ((digits[0] * 10 + digits[1]) * 10 + digits[2]) * 10 + digits[3];
    month = digits[4] * 10 + digits[5];
    day = digits[6] * 10 + digits[7];
    return true;
}

}  // namespace

void standard_statement::convert_rows() {
    try {
        convert_every_row();
    } catch (const error& e) {
        // The row that failed follows the three heading rows and one row per line made so far.
        throw row_error(3 + line_count() + 1, file_name(), e.what());
    }
}

void standard_statement::convert_every_row() {
    clear_lines();
    const int n = row_count();
    // Three heading rows and one closing row are never converted.
    if (n >= 5) reserve_lines(static_cast<std::size_t>(n - 4));
    // Fields are split at every comma, so a decimal comma cannot occur: amounts always have a point.
    const char separator = '.';
    // Every description is at most its two fields and a space.
    text_store& store = texts();
    store.expect(row_text_size() + static_cast<std::size_t>(n));
    civil_date last_parts;
    double last_date = 0;
    bool has_last = false;
    for (int i = 3; i < n - 1; ++i) {
        const row r = row_at(i);
        const std::string_view date_text = r.field(1);
        int year = 0;
        int month = 0;
        int day = 0;
        if (!eight_digits(date_text, year, month, day)) {
            year = parse_int(part(date_text, 0, 4));
            month = parse_int(part(date_text, 4, 2));
            day = parse_int(part(date_text, 6, 2));
        }
        const double amount = parse_float(r.field(3), separator);
        // Field 5 first, so that a row of five fields fails on index 5.
        const std::string_view second = r.field(5);
        const std::string_view first = r.field(4);
        const civil_date parts{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                               static_cast<std::uint16_t>(day)};
        if (!(parts == last_parts) || !has_last) {  // consecutive rows mostly share their day
            last_date = encode_date(parts.year, parts.month, parts.day);
            last_parts = parts;
            has_last = true;
        }
        const double date = last_date;
        // Filtered, then without double quotes (the filter has dropped them already), lower case
        // and filtered again: one pass gives the same text.
        char* const room = store.room(first.size() + 1 + second.size());
        char* end = copy_plain_lower(first, room);
        *end++ = ' ';
        end = copy_plain_lower(second, end);

        // Nothing fails from here on, so the line is made in its place.
        append_stored_line(date, amount, store.keep(static_cast<std::size_t>(end - room)), undefined_name);
    }
}

std::unique_ptr<standard_statement> create_standard_statement(const std::string& path) {
    return std::make_unique<standard_statement>(path);
}

}  // namespace lumvex
