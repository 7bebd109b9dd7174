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
    const char* p = data.data();
    const char* const end = p + data.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* line_end = nl ? nl : end;
        const char* text_end = line_end;
        if (nl && text_end > p && text_end[-1] == '\r') --text_end;
        const void* zero = std::memchr(p, '\0', static_cast<std::size_t>(text_end - p));
        if (zero) text_end = static_cast<const char*>(zero);
        if (text_end > p) line(std::string_view(p, static_cast<std::size_t>(text_end - p)));
        p = nl ? nl + 1 : end;
    }
}

}  // namespace lumvex
