/*
 * Cuts text into pieces and hands each to a callback without copying. for_each_physical_line finds
 * the lines of a file's bytes and for_each_field the comma-separated fields of one text. The views
 * point into the caller's bytes and last only as long as those do.
 */
#pragma once
// Templates of bank_statement.h: the field splitter and the line reader, inline for speed.

#include <cstring>

namespace lumvex {

template <class Field>
void for_each_field(std::string_view text, Field&& field) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* start = p;
        int quotes = 0;
        while (p < end) {
            const char c = *p;
            // Only the first pair of quotes shields commas: a,"b,c",d gives three fields, the
            // quotes staying on the second. An unclosed first quote runs to the end.
            if (c == ',' && quotes != 1) break;
            if (c == '"') ++quotes;
            ++p;
        }
        const char* b = start;
        const char* e = p;
        while (b < e && static_cast<unsigned char>(*b) <= 32) ++b;
        while (e > b && static_cast<unsigned char>(e[-1]) <= 32) --e;
        if (e > b) field(std::string_view(b, static_cast<std::size_t>(e - b)));
        if (p < end) ++p;  // the comma
    }
}

template <class Line>
void for_each_physical_line(std::string_view data, Line&& line) {
    std::size_t pos = 0;
    while (pos < data.size()) {
        const std::size_t nl = data.find('\n', pos);
        const bool has_nl = nl != std::string_view::npos;
        std::string_view text = data.substr(pos, (has_nl ? nl : data.size()) - pos);
        if (has_nl && !text.empty() && text.back() == '\r') text.remove_suffix(1);
        const std::size_t zero = text.find('\0');
        if (zero != std::string_view::npos) text = text.substr(0, zero);
        // Empty lines are skipped without notice, so counting callbacks does not give file line
        // numbers.
        if (!text.empty()) line(text);
        pos = has_nl ? nl + 1 : data.size();
    }
}

}  // namespace lumvex
