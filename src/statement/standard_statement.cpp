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

// What a transaction row gives before its line is made.
struct row_values {
    civil_date date;
    double amount = 0;
    std::string_view first;
    std::string_view second;
};

// Reads the fields of a row (a row, or a row with its fields in place); fails as the layout says.
template <class Fields>
row_values read_transaction(const Fields& r) {
    const std::string_view date_text = r.field(1);
    int year = 0;
    int month = 0;
    int day = 0;
    if (!eight_digits(date_text, year, month, day)) {
        year = parse_int(part(date_text, 0, 4));
        month = parse_int(part(date_text, 4, 2));
        day = parse_int(part(date_text, 6, 2));
    }
    // Fields are split at every comma, so a decimal comma cannot occur: amounts always have a point.
    row_values v;
    v.amount = parse_float(r.field(3), '.');
    // Field 5 first, so that a row of five fields fails on index 5.
    v.second = r.field(5);
    v.first = r.field(4);
    v.date = {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)};
    return v;
}

}  // namespace

void standard_statement::convert_rows() {
    // The row that fails follows the three heading rows and one row per line made so far.
    try {
        convert_every_row();
    } catch (const error& e) {
        throw located_row_error(3 + line_count(), e.what());
    }
}

void standard_statement::convert_every_row() {
    clear_lines();
    const int n = row_count();
    // Three heading rows and one closing row are never converted.
    if (n >= 5) reserve_lines(static_cast<std::size_t>(n - 4));
    // Every description is at most its two fields and a space.
    text_store& store = texts();
    store.expect(row_text_size() + static_cast<std::size_t>(n));
    civil_date last_parts;
    double last_date = 0;
    bool has_last = false;
    // The day number of a row's date; consecutive rows mostly share their day.
    const auto day_of = [&](const civil_date& parts) {
        if (has_last && parts == last_parts) return last_date;
        const double day = encode_date(parts.year, parts.month, parts.day);
        last_date = day;
        last_parts = parts;
        has_last = true;
        return day;
    };
    for (int i = 3; i < n - 1; ++i) {
        const row r = row_at(i);
        row_values v;
        double date = 0;
        try {
            v = read_transaction(r);
            date = day_of(v.date);
        } catch (const error&) {
            // A row that fails with its empty fields dropped is read again with every field in
            // its place (an empty field before the amount, an empty description part); when that
            // fails too, the first reading's error stands.
            const std::uint16_t dropped = row_dropped_fields(i);
            bool read_again = false;
            if (dropped != 0) {
                try {
                    v = read_transaction(placed_row(r, dropped));
                    date = day_of(v.date);
                    read_again = true;
                } catch (const error&) {}
            }
            if (!read_again) throw;
        }
        // Filtered, then without double quotes (the filter has dropped them already), lower case
        // and filtered again: one pass gives the same text. A part left empty adds no blank.
        char* const room = store.room(v.first.size() + 1 + v.second.size());
        char* end = copy_plain_lower(v.first, room);
        if (!v.first.empty() && !v.second.empty()) *end++ = ' ';
        end = copy_plain_lower(v.second, end);

        // Nothing fails from here on, so the line is made in its place.
        append_stored_line(date, v.amount, store.keep(static_cast<std::size_t>(end - room)), undefined_name);
    }
}

std::unique_ptr<standard_statement> create_standard_statement(const std::string& path) {
    return std::make_unique<standard_statement>(path);
}

}  // namespace lumvex
