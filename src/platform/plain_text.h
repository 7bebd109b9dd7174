#pragma once
// The plain-text filter of descriptions and category names: letters (with their marks) and
// decimal digits of every script, and white space; Unicode classes and case from ICU. Text that
// is ASCII filters as it always did, byte for byte.

#include <string>
#include <string_view>

namespace lumvex {

// Keeps letters, marks and decimal digits of every script and the six white-space bytes (9-13,
// 32), in their order; invalid UTF-8 and every other character are dropped.
[[nodiscard]] std::string filter_plain_text(std::string_view text);
[[nodiscard]] bool is_plain_text_byte(unsigned char byte);
// Whether filter_plain_text would keep every byte of text.
[[nodiscard]] bool all_plain(std::string_view text);
// The same, reading ahead as far as readable_end (not before the text's end) where that is quicker.
[[nodiscard]] bool all_plain(std::string_view text, const char* readable_end);
// Writes the bytes of text that pass the filter to out, lowered (Unicode simple case mapping;
// the very few capitals whose small letter takes more bytes keep their form): the readers'
// filter, lower case and filter again, in one pass. out has room for text.size() bytes; returns
// the end of what was written.
char* copy_plain_lower(std::string_view text, char* out);
// The same without lowering: the filter alone.
char* copy_plain(std::string_view text, char* out);
// Unicode lower case of UTF-8 text, as copy_plain_lower lowers; bytes that are no UTF-8 stay.
// Never longer than text.
[[nodiscard]] std::string lower_case(std::string_view text);
// Whether lower_case might change the text beyond ASCII: false for text whose bytes beyond ASCII
// are all Latin-1 small letters (U+00DF to U+00FF), the common case, known without a look-up.
[[nodiscard]] bool may_hold_capitals_beyond_ascii(std::string_view text);

}  // namespace lumvex
