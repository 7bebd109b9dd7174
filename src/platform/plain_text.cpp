#include "platform/plain_text.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/plain_bytes.h"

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

// Beyond ASCII, letters of every script with their marks (an accent written apart from its
// letter stays on it) and decimal digits.
bool is_plain_code_point(UChar32 c) { return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0; }

// The code point of well-formed UTF-8 at text[at], advancing at past it; a negative value for
// bytes that are no UTF-8, at then past the ill-formed part.
UChar32 next_code_point(std::string_view text, std::size_t& at) {
    UChar32 c = 0;
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    auto i = static_cast<std::int32_t>(at);
    U8_NEXT(s, i, length, c);
    at = static_cast<std::size_t>(i);
    return c;
}

// Writes c lowered where its small letter takes no more bytes than c itself (a very few capitals,
// such as U+023A, keep their form), so that a text never grows.
char* put_lowered(UChar32 c, std::size_t bytes, char* out) {
    const UChar32 small = u_tolower(c);
    const UChar32 written = static_cast<std::size_t>(U8_LENGTH(small)) <= bytes ? small : c;
    std::int32_t n = 0;
    U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t*>(out), n, written);
    return out + n;
}

// The filter of text from at on, byte by byte and code point by code point; lowered or not.
template <bool Lower>
char* copy_rest(std::string_view text, std::size_t at, char* out) {
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            *out = static_cast<char>(Lower && static_cast<unsigned char>(byte - 'A') < 26 ? byte + ('a' - 'A') : byte);
            out += plain_table[byte] ? 1 : 0;  // branch-free keep or drop
            ++at;
            continue;
        }
        const std::size_t start = at;
        const UChar32 c = next_code_point(text, at);
        if (c < 0 || !is_plain_code_point(c)) continue;  // invalid UTF-8 and other signs go
        if constexpr (Lower) {
            out = put_lowered(c, at - start, out);
        } else {
            std::memmove(out, text.data() + start, at - start);
            out += at - start;
        }
    }
    return out;
}

}  // namespace

bool is_plain_text_byte(unsigned char byte) { return plain_table[byte]; }

bool all_plain_bytewise(std::string_view text) {
    bool plain = true;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            plain &= plain_table[byte];
            ++at;
            continue;
        }
        const UChar32 c = next_code_point(text, at);
        if (c < 0 || !is_plain_code_point(c)) return false;
    }
    return plain;
}

bool all_plain(std::string_view text) { return all_plain_inline(text, text.data() + text.size()); }

bool all_plain(std::string_view text, const char* readable_end) { return all_plain_inline(text, readable_end); }

char* copy_plain(std::string_view text, char* out) {
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80) return copy_rest<false>(text, at, out);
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
    // Sixteen plain ASCII bytes at a time, A-Z lowered by adding 32 where the byte is a capital.
    for (; left >= 16; p += 16, left -= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(plain_bytes::plain(x)) != 0xFFFF) break;  // something else: one by one from here
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), plain_bytes::lowered(x));
        out += 16;
    }
#endif
    return copy_rest<true>(text, static_cast<std::size_t>(p - text.data()), out);
}

bool may_hold_capitals_beyond_ascii(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) continue;
        if (b == 0xC3 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x9F) {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

std::string lower_case(std::string_view text) {
    std::string out(text.size(), '\0');
    char* w = out.data();
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            *w++ = static_cast<char>(static_cast<unsigned char>(byte - 'A') < 26 ? byte + ('a' - 'A') : byte);
            ++at;
            continue;
        }
        const std::size_t start = at;
        const UChar32 c = next_code_point(text, at);
        if (c < 0) {
            std::memmove(w, text.data() + start, at - start);  // bytes that are no UTF-8 stay
            w += at - start;
        } else {
            w = put_lowered(c, at - start, w);
        }
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

}  // namespace lumvex
