#include "platform/plain_text.h"

#include <array>
#include <cstring>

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

}  // namespace

bool is_plain_text_byte(unsigned char byte) { return plain_table[byte]; }

bool all_plain_bytewise(std::string_view text) {
    bool plain = true;
    for (const char c : text) plain &= plain_table[static_cast<unsigned char>(c)];
    return plain;
}

bool all_plain(std::string_view text) { return all_plain_inline(text, text.data() + text.size()); }

bool all_plain(std::string_view text, const char* readable_end) { return all_plain_inline(text, readable_end); }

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
        if (_mm_movemask_epi8(plain_bytes::plain(x)) != 0xFFFF) break;  // something to drop: byte by byte from here
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), plain_bytes::lowered(x));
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

}  // namespace lumvex
