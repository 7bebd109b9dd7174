#include "statement/statement_line.h"

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumvex {
namespace {

constexpr std::array<bool, 256> make_plain_table() {
    std::array<bool, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = 9; c <= 13; ++c) table[static_cast<std::size_t>(c)] = true;
    table[' '] = true;
    return table;
}

constexpr std::array<bool, 256> plain_table = make_plain_table();

}  // namespace

bool is_plain_text_byte(unsigned char byte) { return plain_table[byte]; }

#if defined(__SSE2__)
// The bytes of v that are at most k, compared without sign.
__m128i at_most(__m128i v, char k) { return _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(k)), v); }
#endif

#if defined(__SSE2__)
// A bit for each of the sixteen bytes at p that the filter keeps.
unsigned plain_bits(const char* p) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i digit = at_most(_mm_sub_epi8(x, _mm_set1_epi8('0')), 9);
    const __m128i letter = at_most(_mm_sub_epi8(_mm_or_si128(x, _mm_set1_epi8(0x20)), _mm_set1_epi8('a')), 25);
    const __m128i control = at_most(_mm_sub_epi8(x, _mm_set1_epi8(9)), 4);
    const __m128i blank = _mm_cmpeq_epi8(x, _mm_set1_epi8(' '));
    const __m128i plain = _mm_or_si128(_mm_or_si128(digit, letter), _mm_or_si128(control, blank));
    return static_cast<unsigned>(_mm_movemask_epi8(plain));
}
#endif

bool all_plain(std::string_view text) { return all_plain(text, text.data() + text.size()); }

// Sixteen bytes at a time where the processor allows (SSE2 is part of every x86-64), the last
// sixteen overlapping the ones before; a short text in one load when the bytes after it may be read.
bool all_plain(std::string_view text, const char* readable_end) {
    const char* const p = text.data();
    const std::size_t n = text.size();
#if defined(__SSE2__)
    if (n >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16)
            if (plain_bits(p + i) != 0xFFFF) return false;
        return i == n || plain_bits(p + n - 16) == 0xFFFF;
    }
    if (n > 0 && readable_end - p >= 16) {
        const unsigned wanted = (1U << n) - 1;
        return (plain_bits(p) & wanted) == wanted;
    }
#else
    (void)readable_end;
#endif
    bool plain = true;
    for (std::size_t i = 0; i < n; ++i) plain &= plain_table[static_cast<unsigned char>(p[i])];
    return plain;
}

char* copy_plain(std::string_view text, char* out) {
    for (const char c : text) {
        *out = c;
        out += plain_table[static_cast<unsigned char>(c)] ? 1 : 0;  // branch-free keep or drop
    }
    return out;
}

std::string filter_plain_text(std::string_view text) {
    // Texts read back from the program's own files are mostly plain already.
    if (all_plain(text)) return std::string(text);
    std::string out(text.size(), '\0');
    out.resize(static_cast<std::size_t>(copy_plain(text, out.data()) - out.data()));
    return out;
}

char* copy_plain_lower(std::string_view text, char* out) {
    const char* p = text.data();
    std::size_t left = text.size();
#if defined(__SSE2__)
    // Sixteen plain bytes at a time, A-Z lowered by adding 32 where the byte is a capital.
    for (; left >= 16; p += 16, left -= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i capital = at_most(_mm_sub_epi8(x, _mm_set1_epi8('A')), 25);
        const __m128i digit = at_most(_mm_sub_epi8(x, _mm_set1_epi8('0')), 9);
        const __m128i letter = at_most(_mm_sub_epi8(_mm_or_si128(x, _mm_set1_epi8(0x20)), _mm_set1_epi8('a')), 25);
        const __m128i control = at_most(_mm_sub_epi8(x, _mm_set1_epi8(9)), 4);
        const __m128i blank = _mm_cmpeq_epi8(x, _mm_set1_epi8(' '));
        const __m128i plain = _mm_or_si128(_mm_or_si128(digit, letter), _mm_or_si128(control, blank));
        if (_mm_movemask_epi8(plain) != 0xFFFF) break;  // something to drop: byte by byte from here
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_add_epi8(x, _mm_and_si128(capital, _mm_set1_epi8(0x20))));
        out += 16;
    }
#endif
    for (; left > 0; ++p, --left) {
        const auto byte = static_cast<unsigned char>(*p);
        *out = static_cast<char>(static_cast<unsigned char>(byte - 'A') < 26 ? byte + ('a' - 'A') : byte);
        out += plain_table[byte] ? 1 : 0;  // branch-free keep or drop
    }
    return out;
}

void line_text::assign(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("description too long");
    char* block = nullptr;
    if (!text.empty()) {
        block = new char[text.size()];
        std::memcpy(block, text.data(), text.size());
    }
    release();  // after the copy: text may be this very text
    data_ = block;
    size_ = static_cast<std::uint32_t>(text.size());
    owned_ = block != nullptr;
}

namespace {

void assign_filtered(line_text& to, std::string_view text) {
    if (all_plain(text))
        to.assign(text);
    else
        to.assign(filter_plain_text(text));
}

}  // namespace

void category::set_name(std::string_view text) { assign_filtered(name_, text); }

void statement_line::set_description(std::string_view text) { assign_filtered(description_, text); }

const std::string& rare_text::empty_text() {
    static const std::string empty;
    return empty;
}

void statement_line::reset() {
    spare_text_.assign({});
    description_ = line_text();
    comment_.assign({});
    category_.set_name({});
    amount_ = 0;
}

}  // namespace lumvex
