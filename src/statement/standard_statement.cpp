#include "statement/standard_statement.h"

#include <cstdint>
#include <utility>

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

// The text without its double quotes, into out.
void drop_quotes(std::string_view text, std::string& out) {
    out.clear();
    for (const char c : text)
        if (c != '"') out.push_back(c);
}

}  // namespace

void standard_statement::convert_rows() {
    clear_lines();
    const int n = row_count();
    // Three heading rows and one closing row are never converted.
    if (n >= 5) reserve_lines(static_cast<std::size_t>(n - 4));
    const char separator = regional().decimal_separator;
    std::string description;
    std::string unquoted;
    for (int i = 3; i < n - 1; ++i) {
        const row r = row_at(i);
        const std::string_view date_text = r.field(1);
        const int year = parse_int(part(date_text, 0, 4));
        const int month = parse_int(part(date_text, 4, 2));
        const int day = parse_int(part(date_text, 6, 2));

        statement_line line;
        line.set_amount(parse_float(r.field(3), separator));
        line.line_category().set_name("undefined");
        // Field 5 first, so that a row of five fields fails on index 5.
        const std::string_view second = r.field(5);
        const std::string_view first = r.field(4);
        description.assign(first);
        description.push_back(' ');
        description.append(second);
        line.set_description(description);
        line.set_date(encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                  static_cast<std::uint16_t>(day)));
        line.set_comment({});
        drop_quotes(line.description(), unquoted);
        line.set_description(ansi_lower(unquoted));
        add_line(std::move(line));
    }
}

std::unique_ptr<standard_statement> create_standard_statement(const std::string& path) {
    return std::make_unique<standard_statement>(path);
}

}  // namespace lumvex
