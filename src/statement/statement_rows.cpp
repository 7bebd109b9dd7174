#include "statement/statement_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/errors.h"

namespace lumvex {

std::vector<std::string> split_fields(std::string_view text) {
    std::vector<std::string> fields;
    for_each_field(text, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

void row::fail_index(int index) { throw list_index_error(index); }
void placed_row::throw_index(int place) { throw list_index_error(place); }

std::vector<std::string> row::fields() const {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count_));
    for (int i = 0; i < count_; ++i) out.emplace_back(field(i));
    return out;
}

namespace {

// Bytes that end the plain run of a field: the separator, the double quote and the zero byte.
constexpr std::array<bool, 256> make_field_stops(char separator) {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(separator)] = true;
    stops[static_cast<unsigned char>('"')] = true;
    stops[0] = true;
    return stops;
}
constexpr std::array<bool, 256> comma_stops = make_field_stops(',');

bool is_blank_byte(char c) { return static_cast<unsigned char>(c) <= 32; }

// In blocks of 255 bytes with byte-sized counts, so that the compiler counts many bytes at a time.
void count_line_feeds_and_separators(const byte_buffer& data, char separator, std::size_t& line_feeds,
                                     std::size_t& separators) {
    std::size_t feeds = 0;
    std::size_t found = 0;
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const std::size_t block = std::min<std::size_t>(left, 255);
        std::uint8_t block_feeds = 0;
        std::uint8_t block_separators = 0;
        for (std::size_t i = 0; i < block; ++i) {
            block_feeds = static_cast<std::uint8_t>(block_feeds + (p[i] == '\n' ? 1 : 0));
            block_separators = static_cast<std::uint8_t>(block_separators + (p[i] == separator ? 1 : 0));
        }
        feeds += block_feeds;
        found += block_separators;
        p += block;
        left -= block;
    }
    line_feeds = feeds;
    separators = found;
}

// Copies the bytes from p up to the first stop byte or end to w, sixteen at a time where the
// processor allows (SSE2 is part of every x86-64). w never passes p; a block is stored only where
// it overwrites nothing still to be read.
inline void copy_plain_run(const char*& p, const char* end, char*& w, char separator,
                           const std::array<bool, 256>& stops_of) {
#if defined(__SSE2__)
    const __m128i separators = _mm_set1_epi8(separator);
    while (end - p >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, separators), _mm_cmpeq_epi8(x, _mm_set1_epi8('"'))),
                         _mm_cmpeq_epi8(x, _mm_setzero_si128()));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
        if (mask == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w), x);  // [p, p + 16) is read already
            p += 16;
            w += 16;
            continue;
        }
        const auto plain = static_cast<std::size_t>(std::countr_zero(mask));
        if (p - w >= 16) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w), x);
        } else {
            for (std::size_t i = 0; i < plain; ++i) w[i] = p[i];
        }
        p += plain;
        w += plain;
        return;
    }
#endif
    while (p < end && !stops_of[static_cast<unsigned char>(*p)]) *w++ = *p++;
}

// The rows as for_each_physical_line and for_each_field_as split them, in one pass. A field is
// never longer than the bytes it comes from, so the fields are packed into the data's own buffer,
// the write position never passing the read position: no second copy of the file is ever held.
// The comma without spreadsheet fields, the statements' own form, has its separator fixed.
template <bool Comma, bool Spreadsheet>
void split_packed(byte_buffer& data, char separator_given,
                  std::vector<std::uint32_t, bulk_allocator<std::uint32_t>>& field_ends,
                  std::vector<std::uint32_t, bulk_allocator<std::uint32_t>>& row_first,
                  std::vector<std::uint32_t>& empty_lines,
                  std::vector<std::pair<std::uint32_t, std::uint16_t>>& dropped) {
    const char separator = Comma ? ',' : separator_given;
    const std::array<bool, 256> other_stops = Comma ? std::array<bool, 256>{} : make_field_stops(separator);
    const std::array<bool, 256>& stops = Comma ? comma_stops : other_stops;
    // A blank separator is no blank to trim.
    const auto blank = [separator](char c) { return is_blank_byte(c) && (Comma || c != separator); };
    std::size_t line_feeds = 0;
    std::size_t separators = 0;
    count_line_feeds_and_separators(data, separator, line_feeds, separators);
    // Every row holds at most one field more than it has separators.
    row_first.reserve(line_feeds + 1);
    field_ends.reserve(separators + line_feeds + 1);

    char* const base = data.data();
    const char* read = base;
    const char* const end = base + data.size();
    char* write = base;
    while (read < end) {
        const char* const feed =
            static_cast<const char*>(std::memchr(read, '\n', static_cast<std::size_t>(end - read)));
        const char* text_end = feed ? feed : end;
        if (feed && text_end > read && text_end[-1] == '\r') --text_end;
        const char* p = read;
        read = feed ? feed + 1 : end;
        if (p == text_end || *p == '\0') {  // an empty text makes no row
            empty_lines.push_back(static_cast<std::uint32_t>(row_first.size()));
            continue;
        }

        row_first.push_back(static_cast<std::uint32_t>(field_ends.size()));
        // Which places of this row held an empty field that was dropped.
        unsigned place = 0;
        std::uint16_t dropped_here = 0;
        bool more = true;
        while (more) {
            while (p < text_end && blank(*p) && *p != '\0') ++p;
            char* field = write;
            int quotes = 0;
            for (;;) {
                copy_plain_run(p, text_end, write, separator, stops);
                if (p == text_end) break;
                const char c = *p;
                if (c == '\0') {
                    text_end = p;  // the text ends at its first zero byte
                    break;
                }
                if (c == separator && quotes != 1) break;
                if (c == '"') ++quotes;
                *write++ = c;
                ++p;
            }
            while (write > field && blank(write[-1])) --write;
            if constexpr (Spreadsheet) {
                if (write - field >= 2 && *field == '"' && write[-1] == '"') {
                    std::memmove(field, field + 1, static_cast<std::size_t>(write - field - 2));
                    write -= 2;
                }
                field_ends.push_back(static_cast<std::uint32_t>(write - base));
            } else {
                if (write > field)
                    field_ends.push_back(static_cast<std::uint32_t>(write - base));
                else if (place < 16)
                    dropped_here = static_cast<std::uint16_t>(dropped_here | (1u << place));
            }
            ++place;
            if (p < text_end) {
                ++p;  // the separator; at the very end it opens an empty field of a spreadsheet
                more = p < text_end || Spreadsheet;
                if (!Spreadsheet && !more && place < 16)
                    dropped_here = static_cast<std::uint16_t>(dropped_here | (1u << place));
            } else {
                more = false;
            }
        }
        if (!Spreadsheet && dropped_here != 0)
            dropped.emplace_back(static_cast<std::uint32_t>(row_first.size() - 1), dropped_here);
    }
    data.resize(static_cast<std::size_t>(write - base));
}

}  // namespace

void row_table::split(byte_buffer data, const std::string& file_name, const field_options& options) {
    // Offsets into the packed rows are 32-bit; no statement comes near that size.
    if (data.size() > std::numeric_limits<std::uint32_t>::max()) throw too_large_statement_error(file_name);
    const bool comma = options.separator == ',';
    if (comma && !options.spreadsheet)
        split_packed<true, false>(data, ',', field_ends_, row_first_, empty_lines_, dropped_);
    else if (comma)
        split_packed<true, true>(data, ',', field_ends_, row_first_, empty_lines_, dropped_);
    else if (!options.spreadsheet)
        split_packed<false, false>(data, options.separator, field_ends_, row_first_, empty_lines_, dropped_);
    else
        split_packed<false, true>(data, options.separator, field_ends_, row_first_, empty_lines_, dropped_);
    text_ = std::move(data);
}

void row_table::add(const std::vector<std::string>& fields, const std::string& file_name) {
    std::size_t size = text_.size();
    for (const auto& f : fields) size += f.size();
    if (size > std::numeric_limits<std::uint32_t>::max()) throw too_large_statement_error(file_name);
    row_first_.push_back(static_cast<std::uint32_t>(field_ends_.size()));
    for (const auto& f : fields) {
        text_.insert(text_.end(), f.begin(), f.end());
        field_ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
}

row row_table::at(int index) const {
    if (index < 0 || index >= count()) throw list_index_error(index);
    const auto i = static_cast<std::size_t>(index);
    const std::uint32_t first = row_first_[i];
    const std::uint32_t next =
        i + 1 < row_first_.size() ? row_first_[i + 1] : static_cast<std::uint32_t>(field_ends_.size());
    const std::uint32_t begin = first == 0 ? 0 : field_ends_[first - 1];
    return row(text_.data(), field_ends_.data() + first, begin, static_cast<int>(next - first));
}

long long row_table::line_number(int index) const {
    const auto before = std::upper_bound(empty_lines_.begin(), empty_lines_.end(), static_cast<std::uint32_t>(index));
    return static_cast<long long>(index) + 1 + (before - empty_lines_.begin());
}

std::uint16_t row_table::dropped_fields(int index) const {
    const auto at = std::lower_bound(dropped_.begin(), dropped_.end(), static_cast<std::uint32_t>(index),
                                     [](const auto& entry, std::uint32_t row) { return entry.first < row; });
    return at != dropped_.end() && at->first == static_cast<std::uint32_t>(index) ? at->second : std::uint16_t{0};
}

void row_table::clear() {
    text_.clear();
    field_ends_.clear();
    row_first_.clear();
    empty_lines_.clear();
    dropped_.clear();
}

void row_table::release() {
    byte_buffer().swap(text_);
    decltype(field_ends_)().swap(field_ends_);
    decltype(row_first_)().swap(row_first_);
    decltype(empty_lines_)().swap(empty_lines_);
    decltype(dropped_)().swap(dropped_);
}

}  // namespace lumvex
