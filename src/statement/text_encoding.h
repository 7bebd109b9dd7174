#pragma once
// A bank file's bytes turned into UTF-8: UTF-8 with its byte-order mark dropped, UTF-16 with a
// byte-order mark, Windows-1252, ISO-8859-1, or automatic (UTF-16 by its byte-order mark, UTF-8
// when the bytes are valid UTF-8, else Windows-1252).

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/bulk_memory.h"
#include "statement/calibration.h"

namespace lumvex {

struct decoded {
    // False when bytes that the encoding does not allow were met: the text then holds the lines
    // before the line that holds them.
    bool valid = true;
    // The encoding that was used (automatic resolves to one of the others).
    text_encoding used = text_encoding::as_read;
};

// Turns data into UTF-8 in its own buffer. Text that is UTF-8 already is not copied.
decoded decode_to_utf8(byte_buffer& data, text_encoding encoding);
decoded decode_to_utf8(std::string& data, text_encoding encoding);

// The encoding's name in messages: "UTF-8", "UTF-16", "Windows-1252", "ISO-8859-1".
[[nodiscard]] std::string encoding_name(text_encoding encoding);

// The length of the longest prefix of data that is valid UTF-8 (data.size() when all is).
[[nodiscard]] std::size_t valid_utf8_prefix(std::string_view data);

}  // namespace lumvex
