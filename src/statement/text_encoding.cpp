/*
 * Turns a statement's bytes into UTF-8 in the caller's own buffer and reports whether they were
 * valid and which encoding was used. Both public decoders share one template, which either leaves
 * the buffer in place (UTF-8, plain ASCII, bytes taken as read) or builds the converted text in a
 * second string and copies it back. With a named encoding, bad input doesn't empty the buffer: the
 * text is cut back to the start of the line holding the first fault, so the whole lines before it
 * survive beside the false result. Automatic choice tries a UTF-16 byte-order mark, then strict
 * UTF-8, then a lenient Windows-1252 that cannot fail.
 */
#include "statement/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace lumvex {
namespace {

// The top bit of each of eight bytes. A word that gives zero against it holds ASCII only, whatever
// the machine's byte order.
constexpr std::uint64_t high_bits = 0x8080808080808080ULL;

// Windows-1252's characters for the bytes 0x80-0x9F; 0 where it has none.
constexpr char16_t windows_1252_high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Expects a code point up to 0x10FFFF that is no surrogate; neither is checked here, so the
// callers must see to it. For example 0x20AC takes the three-byte branch and gives E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool all_ascii(std::string_view data) {
    std::size_t i = 0;
    for (; i + 8 <= data.size(); i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, since the data need not be aligned for a
        // 64-bit read.
        std::memcpy(&word, data.data() + i, sizeof word);
        if (word & high_bits) return false;
    }
    for (; i < data.size(); ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) return false;
    return true;
}

bool starts_with_bytes(std::string_view data, std::string_view bytes) { return data.substr(0, bytes.size()) == bytes; }

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";
constexpr std::string_view utf16le_bom = "\xFF\xFE";
constexpr std::string_view utf16be_bom = "\xFE\xFF";

// The start of the line that holds byte at.
std::size_t line_start_of(std::string_view data, std::size_t at) {
    // The search begins one byte before the given place, so a line feed standing at that place
    // counts as the end of its own line. In "ab\ncd", place 4 gives 3 and place 2 gives 0.
    const std::size_t feed = data.rfind('\n', at == 0 ? 0 : at - 1);
    if (at == 0 || feed == std::string_view::npos) return 0;
    return feed + 1;
}

// Single-byte encodings; false at the first byte that Windows-1252 lacks (never for ISO-8859-1 or
// when undefined bytes take their ISO-8859-1 meaning).
bool decode_single_byte(std::string_view data, std::string& out, bool windows, bool lenient) {
    // Only a first guess: a byte from 0x80 up grows to two or three bytes, and the string grows
    // further if needed.
    out.reserve(data.size() + data.size() / 8);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            continue;
        }
        char32_t c = b;
        // From 0xA0 up both encodings give a byte the code point of the same number, so the table
        // is needed only for 0x80-0x9F.
        if (windows && b < 0xA0) {
            c = windows_1252_high[b - 0x80];
            if (c == 0) {
                if (!lenient) {
                    // Cuts the decoded text, not the input. Line feeds pass through unchanged, so
                    // the line starts are still found there.
                    out.resize(line_start_of(out, out.size()));
                    return false;
                }
                c = b;
            }
        }
        append_utf8(out, c);
    }
    return true;
}

// UTF-16 after its byte-order mark (little-endian when there is none); false at a lone
// surrogate or an odd last byte.
bool decode_utf16(std::string_view data, std::string& out) {
    bool big = false;
    if (starts_with_bytes(data, utf16le_bom)) {
        data.remove_prefix(2);
    } else if (starts_with_bytes(data, utf16be_bom)) {
        big = true;
        data.remove_prefix(2);
    }
    out.reserve(data.size() / 2 + data.size() / 8);
    const auto unit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(data[i]);
        const auto b = static_cast<unsigned char>(data[i + 1]);
        return static_cast<char16_t>(big ? (a << 8 | b) : (b << 8 | a));
    };
    std::size_t i = 0;
    for (; i + 1 < data.size(); i += 2) {
        const char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            // A high surrogate needs two more bytes. Leaving the loop here keeps i short of the
            // end, which is how the code below it recognises a failure.
            if (i + 3 >= data.size()) break;
            const char16_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) break;
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            append_utf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
            continue;
        }
        if (u >= 0xDC00 && u <= 0xDFFF) break;
        append_utf8(out, u);
    }
    // Reached with i at the end only when every unit was decoded; an odd last byte leaves i one
    // short.
    if (i == data.size()) return true;
    out.resize(line_start_of(out, out.size()));
    return false;
}

template <class Buffer>
void drop_utf8_bom(Buffer& data) {
    if (data.size() >= 3 && std::string_view(data.data(), 3) == utf8_bom) data.erase(data.begin(), data.begin() + 3);
}

template <class Buffer>
void assign(Buffer& data, const std::string& text) {
    data.assign(text.begin(), text.end());
}

template <class Buffer>
decoded decode_buffer(Buffer& data, text_encoding encoding) {
    // Looks into the buffer itself, so it must not be read once the buffer has been changed.
    const std::string_view view(data.data(), data.size());
    decoded result{true, encoding};
    std::string out;
    switch (encoding) {
    case text_encoding::as_read: return result;
    case text_encoding::automatic:
        // Tested before UTF-8, in which neither FF nor FE can occur. The nested call makes the
        // result report UTF-16 as the encoding used.
        if (starts_with_bytes(view, utf16le_bom) || starts_with_bytes(view, utf16be_bom))
            return decode_buffer(data, text_encoding::utf16);
        if (valid_utf8_prefix(view) == view.size()) {
            result.used = text_encoding::utf8;
            drop_utf8_bom(data);
            return result;
        }
        result.used = text_encoding::windows_1252;
        decode_single_byte(view, out, true, true);
        assign(data, out);
        return result;
    case text_encoding::utf8: {
        const std::size_t valid = valid_utf8_prefix(view);
        if (valid < view.size()) {
            result.valid = false;
            // The new length is worked out from the view before the buffer shrinks. The byte-order
            // mark goes only afterwards, because the valid length counts from the buffer's first
            // byte.
            data.resize(line_start_of(view, valid));
        }
        drop_utf8_bom(data);
        return result;
    }
    case text_encoding::utf16:
        result.valid = decode_utf16(view, out);
        assign(data, out);
        return result;
    case text_encoding::windows_1252:
    case text_encoding::iso_8859_1:
        // ASCII bytes are the same in UTF-8, so such a file skips the second string and the copy.
        if (all_ascii(view)) return result;
        result.valid = decode_single_byte(view, out, encoding == text_encoding::windows_1252, false);
        assign(data, out);
        return result;
    }
    return result;
}

}  // namespace

// Returns the offset of the first byte of the first bad or cut-off sequence, or the full size when
// there is none. Empty data is therefore valid.
std::size_t valid_utf8_prefix(std::string_view data) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t n = data.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            if ((word & high_bits) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        char32_t least = 0;
        // C0 and C1 are left out as lead bytes because they could only begin overlong forms of
        // ASCII.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            c = b & 0x1F;
            least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            c = b & 0x0F;
            least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            c = b & 0x07;
            least = 0x10000;
        } else {
            return i;
        }
        if (i + length > n) return i;
        for (std::size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return i;
            c = (c << 6) | (p[i + k] & 0x3F);
        }
        // Refuses what the lead byte alone lets through: overlong forms (E0 80 80 gives 0, below
        // 0x800), surrogates (ED A0 80 gives 0xD800) and values past the last code point (F4 90 80
        // 80 gives 0x110000).
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return i;
        i += length;
    }
    return n;
}

decoded decode_to_utf8(byte_buffer& data, text_encoding encoding) { return decode_buffer(data, encoding); }
decoded decode_to_utf8(std::string& data, text_encoding encoding) { return decode_buffer(data, encoding); }

std::string encoding_name(text_encoding encoding) {
    switch (encoding) {
    case text_encoding::as_read:
    case text_encoding::automatic:
    case text_encoding::utf8: return "UTF-8";
    case text_encoding::utf16: return "UTF-16";
    case text_encoding::windows_1252: return "Windows-1252";
    case text_encoding::iso_8859_1: return "ISO-8859-1";
    }
    return "UTF-8";
}

}  // namespace lumvex
