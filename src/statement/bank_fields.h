#pragma once
// The fields of one line under a calibration's field options: any single-character separator,
// with the quote rule of the comma (a separator inside a field's first double quote is no
// separator), and spreadsheet fields (an empty field keeps its place, a separator at the end
// opens one more, the double quotes around a field go). Comma without spreadsheet fields is
// split_fields exactly.

#include <string>
#include <string_view>
#include <vector>

#include "statement/statement_rows.h"

namespace lumvex {

template <class Field>
void for_each_field_as(std::string_view text, const field_options& options, Field&& field) {
    const char separator = options.separator;
    const char* p = text.data();
    const char* const end = p + text.size();
    bool more = p < end;
    while (more) {
        const char* start = p;
        int quotes = 0;
        while (p < end) {
            const char c = *p;
            if (c == separator && quotes != 1) break;
            if (c == '"') ++quotes;
            ++p;
        }
        const char* b = start;
        const char* e = p;
        // A blank separator is no blank to trim.
        const auto blank = [separator](char c) { return static_cast<unsigned char>(c) <= 32 && c != separator; };
        while (b < e && blank(*b)) ++b;
        while (e > b && blank(e[-1])) --e;
        if (options.spreadsheet) {
            if (e - b >= 2 && *b == '"' && e[-1] == '"') {
                ++b;
                --e;
            }
            field(std::string_view(b, static_cast<std::size_t>(e - b)));
        } else if (e > b) {
            field(std::string_view(b, static_cast<std::size_t>(e - b)));
        }
        if (p < end) {
            ++p;  // the separator
            more = p < end || options.spreadsheet;
        } else {
            more = false;
        }
    }
}

[[nodiscard]] std::vector<std::string> split_fields_as(std::string_view text, const field_options& options);

// The separator among comma, semicolon, tab and '|' that gives the most consistent field count
// (more than one field) over the first lines of data; the comma when none does better.
[[nodiscard]] char propose_separator(std::string_view data);

}  // namespace lumvex
