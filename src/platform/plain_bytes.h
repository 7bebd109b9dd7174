#pragma once
// The plain-text test on sixteen bytes at once, inline for the readers' inner loops. SSE2 is part
// of every x86-64; elsewhere the byte table of plain_text.cpp does the work.

#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumvex {

#if defined(__SSE2__)
namespace plain_bytes {

// The bytes of x in [low, low + span], each test one add and one signed compare: shifted by
// 128 - low, the range starts at -128.
inline __m128i in_range(__m128i x, char low, int span) {
    const __m128i shifted = _mm_add_epi8(x, _mm_set1_epi8(static_cast<char>(0x80 - low)));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(span + 1 - 128)));
}

// The bytes of x that the filter keeps: letters, digits, bytes 9-13 and the space.
inline __m128i plain(__m128i x) {
    const __m128i letter = in_range(_mm_or_si128(x, _mm_set1_epi8(0x20)), 'a', 25);
    const __m128i digit = in_range(x, '0', 9);
    const __m128i control = in_range(x, 9, 4);
    const __m128i blank = _mm_cmpeq_epi8(x, _mm_set1_epi8(' '));
    return _mm_or_si128(_mm_or_si128(letter, digit), _mm_or_si128(control, blank));
}

inline unsigned plain_bits(const char* p) {
    return static_cast<unsigned>(_mm_movemask_epi8(plain(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))));
}

// The bytes at p that are neither plain ASCII nor part of a character beyond ASCII (bytes of 128
// and above, which only a look at the whole character can judge).
inline unsigned refused_bits(const char* p) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto wide = static_cast<unsigned>(_mm_movemask_epi8(x));
    return ~(static_cast<unsigned>(_mm_movemask_epi8(plain(x))) | wide) & 0xFFFFU;
}

// x with A-Z lowered.
inline __m128i lowered(__m128i x) { return _mm_add_epi8(x, _mm_and_si128(in_range(x, 'A', 25), _mm_set1_epi8(0x20))); }

}  // namespace plain_bytes
#endif

bool all_plain_bytewise(std::string_view text);

// all_plain(text, readable_end) of statement_line.h, inline.
inline bool all_plain_inline(std::string_view text, const char* readable_end) {
#if defined(__SSE2__)
    const char* const p = text.data();
    const std::size_t n = text.size();
    // Sixteen ASCII bytes at a time; a byte beyond ASCII hands the text to the bytewise test,
    // which judges its characters, unless an ASCII byte refuses it first.
    if (n >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16) {
            if (plain_bytes::plain_bits(p + i) == 0xFFFF) continue;
            return plain_bytes::refused_bits(p + i) == 0 && all_plain_bytewise(text);
        }
        if (i == n || plain_bytes::plain_bits(p + n - 16) == 0xFFFF) return true;  // the last sixteen overlap
        return plain_bytes::refused_bits(p + n - 16) == 0 && all_plain_bytewise(text);
    }
    if (n > 0 && readable_end - p >= 16) {
        const unsigned wanted = (1U << n) - 1;
        if ((plain_bytes::plain_bits(p) & wanted) == wanted) return true;
        return (plain_bytes::refused_bits(p) & wanted) == 0 && all_plain_bytewise(text);
    }
#else
    (void)readable_end;
#endif
    return all_plain_bytewise(text);
}

}  // namespace lumvex
