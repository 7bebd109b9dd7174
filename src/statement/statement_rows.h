#pragma once
// The rows of a comma-separated statement file: the field splitter, the line reader, a view of one
// row, and the table of all rows of a read, packed into the file's own buffer.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bulk_memory.h"

namespace lumvex {

// The fields of one line of a comma-separated file: split at commas outside a field's first
// double quote, trimmed of bytes 0-32, empty fields dropped, double quotes kept.
[[nodiscard]] std::vector<std::string> split_fields(std::string_view text);

// How the fields of a line are split: at a single-character separator (the comma: as
// split_fields), and as a spreadsheet reads them or not (an empty field keeps its place, a
// separator at the end opens one more, the double quotes around a field go).
struct field_options {
    char separator = ',';
    bool spreadsheet = false;
};

// Calls field(std::string_view) for each field of text, as split_fields splits it.
template <class Field>
void for_each_field(std::string_view text, Field&& field);

// Calls line(std::string_view) for each physical line of data, as the statement reader reads
// them: a carriage return before a line feed is dropped, the text ends at its first zero byte,
// empty texts are skipped, a long line is read whole.
template <class Line>
void for_each_physical_line(std::string_view data, Line&& line);

// A read-only view of one raw row. Fields are 0-based; an index outside the row fails with
// "List index out of bounds (%d)".
class row {
public:
    row(const char* text, const std::uint32_t* ends, std::uint32_t begin, int count)
        : text_(text), ends_(ends), begin_(begin), count_(count) {}
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] std::string_view field(int index) const {
        if (index < 0 || index >= count_) fail_index(index);
        const std::uint32_t b = index == 0 ? begin_ : ends_[index - 1];
        return {text_ + b, ends_[index] - b};
    }
    [[nodiscard]] std::vector<std::string> fields() const;

private:
    [[noreturn]] static void fail_index(int index);

    const char* text_;
    const std::uint32_t* ends_;  // end offset of each field in text_, fields back to back
    std::uint32_t begin_;        // start offset of the row's first field
    int count_;
};

// The raw rows of one read, packed: every field's bytes back to back in one buffer, the end of
// each field, and the index of each row's first field. file_name names the file in messages.
class row_table {
public:
    [[nodiscard]] int count() const { return static_cast<int>(row_first_.size()); }
    // Fails with an out-of-range error for an index not below count.
    [[nodiscard]] row at(int index) const;
    // Appends a row of the given fields.
    void add(const std::vector<std::string>& fields, const std::string& file_name);
    // Splits the bytes of a file into rows, keeping the buffer for them.
    void split(byte_buffer data, const std::string& file_name, const field_options& options = {});
    [[nodiscard]] std::size_t text_size() const { return text_.size(); }
    // The line of the file (from 1, as an editor counts them) that a row came from; empty lines
    // make no row, so the two counts part after the first of them.
    [[nodiscard]] long long line_number(int index) const;
    // The empty fields a row of dropped fields lost, by their place among all its fields: bit k
    // for place k (places 0 to 15), a separator at the very end opening one more.
    [[nodiscard]] std::uint16_t dropped_fields(int index) const;
    void clear();
    // Clears and gives the memory back.
    void release();

private:
    byte_buffer text_;
    std::vector<std::uint32_t, bulk_allocator<std::uint32_t>> field_ends_;
    std::vector<std::uint32_t, bulk_allocator<std::uint32_t>> row_first_;
    // For each empty line, the number of rows before it: rare, so kept apart.
    std::vector<std::uint32_t> empty_lines_;
    // The rows that dropped an empty field (in row order) and which places they dropped.
    std::vector<std::pair<std::uint32_t, std::uint16_t>> dropped_;
};

// A row read again with every field in its place: an empty field that the row dropped reads as
// the empty text where it stood. Fields are numbered by place; a place beyond the row fails with
// "List index out of bounds (%d)".
class placed_row {
public:
    placed_row(const row& r, std::uint16_t dropped) : row_(r), dropped_(dropped) {}
    [[nodiscard]] std::string_view field(int place) const {
        if (place >= 0 && place < 16 && (dropped_ >> place) & 1u) return {};
        const int before =
            place < 0 ? 0 : std::popcount(static_cast<unsigned>(dropped_) & ((1u << std::min(place, 16)) - 1u));
        const int index = place - before;
        if (place < 0 || index >= row_.count()) throw_index(place);
        return row_.field(index);
    }

private:
    [[noreturn]] static void throw_index(int place);

    row row_;
    std::uint16_t dropped_;
};

// Templates of the splitter and the line reader, inline for speed.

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
    std::size_t pos = 0;
    while (pos < data.size()) {
        const std::size_t nl = data.find('\n', pos);
        const bool has_nl = nl != std::string_view::npos;
        std::string_view text = data.substr(pos, (has_nl ? nl : data.size()) - pos);
        if (has_nl && !text.empty() && text.back() == '\r') text.remove_suffix(1);
        const std::size_t zero = text.find('\0');
        if (zero != std::string_view::npos) text = text.substr(0, zero);
        if (!text.empty()) line(text);
        pos = has_nl ? nl + 1 : data.size();
    }
}

}  // namespace lumvex
