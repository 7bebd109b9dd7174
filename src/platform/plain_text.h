#pragma once
// The plain-text filter of descriptions and category names: ASCII letters, digits and white space.

#include <string>
#include <string_view>

namespace lumvex {

// Keeps only ASCII letters, digits and the six white-space bytes (9-13, 32), in their order.
[[nodiscard]] std::string filter_plain_text(std::string_view text);
[[nodiscard]] bool is_plain_text_byte(unsigned char byte);
// Whether filter_plain_text would keep every byte of text.
[[nodiscard]] bool all_plain(std::string_view text);
// The same, reading ahead as far as readable_end (not before the text's end) where that is quicker.
[[nodiscard]] bool all_plain(std::string_view text, const char* readable_end);
// Writes the bytes of text that pass the filter to out, with A-Z lowered to a-z: the readers'
// filter, ANSI lower case and filter again, in one pass. out has room for text.size() bytes;
// returns the end of what was written.
char* copy_plain_lower(std::string_view text, char* out);
// The same without lowering: the filter alone.
char* copy_plain(std::string_view text, char* out);

}  // namespace lumvex
