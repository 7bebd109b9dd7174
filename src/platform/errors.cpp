/*
 * Words the program's messages and, for failures, wraps them in the exception to throw. Functions
 * returning error or read_failure only build the object; the throw stands at the call, as in
 * parse_int and encode_date. Those returning std::string give plain text for questions, notes and
 * messages. Texts handed in are inserted as they are, mostly through quoted, and nothing is stored
 * between calls.
 */
#include "platform/errors.h"

namespace lumvex {
namespace {
// Built by appending: GCC 12 warns falsely on "literal" + std::string.
std::string quoted(std::string_view before, std::string_view text, std::string_view after) {
    // The result is a copy of its own, so callers may pass views of temporaries. Reserving the
    // full length first lets the three appends share one allocation.
    std::string out;
    out.reserve(before.size() + text.size() + after.size());
    out.append(before).append(text).append(after);
    return out;
}
}  // namespace

// The index is shown as given, so a negative one appears with its sign: "List index out of bounds
// (-1)".
error list_index_error(long long index) { return error("List index out of bounds (" + std::to_string(index) + ")"); }
error invalid_integer_error(std::string_view text) {
    return error(quoted("'", text, "' is not a valid integer value"));
}
error invalid_float_error(std::string_view text) {
    return error(quoted("'", text, "' is not a valid floating point value"));
}
error invalid_date_error() { return error("Invalid argument to date encode"); }
// The path closes the sentence, so the last piece passed to quoted is empty; the other messages
// that end in a path or name do the same.
error write_error(std::string_view path) { return error(quoted("Unable to write to ", path, "")); }
error open_error(std::string_view path) { return error(quoted("Unable to open ", path, "")); }
error invalid_categorised_file_error(std::string_view path) {
    return error(quoted("'", path, "' is not a valid categorised statement file"));
}
error setting_line_break_error() { return error("A setting may not hold a line break"); }
// ini_file's check_entry throws this for a ']' in the name or blanks around it, either of which
// would make the header read back as another name.
error invalid_section_name_error(std::string_view section) {
    return error(quoted("'", section, "' is not a valid settings section name"));
}
// ini_file's check_entry throws this for an empty key, blanks around it, an '=' in it, or a first
// character that would turn the line into a header or a comment.
error invalid_settings_key_error(std::string_view key) {
    return error(quoted("'", key, "' is not a valid settings key"));
}
error too_large_statement_error(std::string_view path) {
    return error(quoted("'", path, "' is too large to be read as a statement"));
}
error text_too_long_error() { return error("A text of a statement line may not pass 4 GiB"); }
// Returns the derived type so that a handler can tell a broken read from a file that would not
// open: read_settings_file passes read_failure on but turns any other error into a result. A catch
// of read_failure must therefore stand before one of error.
read_failure read_error(std::string_view path) { return read_failure(quoted("Unable to read ", path, "")); }
error unread_statement_error(std::string_view path) {
    return error(
        quoted("'", path, "' could not be read whole, so it is not saved: its categorised file stays as it was"));
}
std::string unreadable_date_note(std::string_view text) {
    return quoted("Unreadable date '", text, "': kept unless you change it");
}
std::string out_of_memory_message() {
    return "There is not enough memory to complete the command; nothing has been changed";
}
// The limit counts bytes, not characters, so in UTF-8 a text with accented letters reaches it
// sooner.
error currency_too_long_error(std::size_t limit) {
    return error("The currency may be at most " + std::to_string(limit) + " bytes long");
}
error category_name_too_long_error(std::size_t limit) {
    return error("A category name may be at most " + std::to_string(limit) + " bytes long");
}
error description_too_long_error(std::size_t limit) {
    return error("A description may be at most " + std::to_string(limit) + " bytes long");
}

std::string texts::loading(std::string_view file_name) { return quoted("Loading ", file_name, ""); }

std::string texts::advice_saved(std::string_view path) { return quoted("Your advice has been saved to ", path, ""); }
std::string texts::delete_profile_question(std::string_view name) { return quoted("Delete the profile '", name, "'?"); }
// The message opens the text and a full stop is added after it, so it should come without one of
// its own.
std::string texts::store_failing_calibration_question(std::string_view message) {
    return quoted("", message, ". Store the calibration all the same?");
}
std::string texts::separator_proposal(std::string_view name) { return quoted("Proposed: ", name, ""); }
// Just 1 takes the singular; 0 gives "0 lines".
std::string texts::preview_line_count(long long lines) {
    return std::to_string(lines) + (lines == 1 ? " line" : " lines");
}
std::string texts::use_matching_profile_question(std::string_view name) {
    return quoted("The heading of this file matches the calibration profile '", name, "'. Read it with that profile?");
}

error two_decimal_separators_error(std::string_view text) {
    return error(quoted("'", text, "' holds two decimal separators"));
}
error debit_and_credit_error(std::string_view debit, std::string_view credit) {
    // quoted takes a single text between two fixed pieces, so the second value is appended to its
    // result. Debit 5 and credit 3 give "Both the debit '5' and the credit '3' are filled".
    return error(quoted("Both the debit '", debit, "' and the credit '") + std::string(credit) + "' are filled");
}
error missing_column_error(long long column) { return error("The row has no column " + std::to_string(column)); }
error date_pattern_error(std::string_view text, std::string_view pattern) {
    return error(quoted("'", text, "' does not fit the date pattern '") + std::string(pattern) + "'");
}
error encoding_error(std::string_view encoding_name) {
    return error(quoted("The bytes of this row are not valid ", encoding_name, ""));
}
error no_profile_error(std::string_view name) {
    return error(quoted("There is no calibration profile named '", name, "'"));
}
std::string empty_profile_name_message() { return "A profile needs a name"; }
// Refuses the same characters that check_entry refuses in a section name, but as text to show, not
// as an exception.
std::string bad_profile_name_message(std::string_view name) {
    return quoted("'", name, "' cannot name a profile: a line break or ']' is not allowed");
}
std::string duplicate_profile_name_message(std::string_view name) {
    return quoted("There is already a profile named '", name, "'");
}
std::string not_whole_number_message(std::string_view text, std::string_view box) {
    return quoted("'", text, "' in ") + std::string(box) + " is not a whole number";
}

error empty_category_error() { return error("A category needs a name"); }
error duplicate_category_error(std::string_view name) {
    return error(quoted("'", name, "' is already in the category list"));
}
error empty_vehicle_name_error() { return error("A financial vehicle needs a name"); }
error empty_currency_error() { return error("The currency cannot be empty"); }

namespace {
// Shared by row_error and record_error, which differ in the unit word. The folders are cut from
// the path: unit "Row", number 12 and "/data/may.csv" give "Row 12 of 'may.csv': " followed by the
// message. A path without a slash is used whole.
error located_error(std::string_view unit, long long number, std::string_view path, std::string_view message) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string text(unit);
    text += ' ';
    text += std::to_string(number);
    text += quoted(" of '", name, "': ");
    text += message;
    return error(text);
}
}  // namespace

error row_error(long long row, std::string_view path, std::string_view message) {
    return located_error("Row", row, path, message);
}
error record_error(long long record, std::string_view path, std::string_view message) {
    return located_error("Record", record, path, message);
}

std::string error_box_text(std::string_view message) {
    std::string text(message);
    // Adds a full stop when the last byte sorts after '.', as letters and digits do; a text ending
    // in '.', '!' or ')' stays as it is. The casts matter for UTF-8: where char is signed, the
    // last byte of an accented letter would compare as negative and get no stop. The empty test
    // must come first, since back() needs a character.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

std::string rule_without_pattern_text() { return "A rule needs a text to match"; }
std::string rule_without_category_text() { return "A rule needs a category"; }
std::string rule_bounds_text() { return "The lowest amount of a rule is above its highest"; }
std::string rule_regex_text(std::string_view library_message) {
    return quoted("Invalid regular expression: ", library_message, "");
}
std::string rule_not_loaded_text(int number, std::string_view why) {
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // quoted to copy it.
    return quoted("Rule " + std::to_string(number) + " was not loaded: ", why, "");
}
std::string rule_entry_unknown_text(std::string_view key) {
    return quoted("The entry '", key, "' of the rules is not a field of a rule");
}
std::string learned_file_set_aside_text(std::string_view path, std::string_view aside) {
    // Two calls, because two paths go in; the second opens with an empty piece and carries the
    // rest of the sentence.
    return quoted("The learned categories in ", path, " could not be read; the file was set aside as ") +
           quoted("", aside, " and learning starts afresh");
}
std::string learned_file_unwritten_text(std::string_view path) {
    return quoted("The statement was saved, but the learned categories could not be written to ", path, "");
}

}  // namespace lumvex
