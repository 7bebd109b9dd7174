#pragma once
// The one error type of the program: it carries the message the user sees.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumvex {

class error : public std::runtime_error {
public:
    explicit error(const std::string& message) : std::runtime_error(message) {}
};

// A file that opened but could not be read whole: what was read of it must not be taken for it.
class read_failure : public error {
public:
    using error::error;
};

// "List index out of bounds (%d)": an index beyond a row's fields or any other list.
[[nodiscard]] error list_index_error(long long index);
// "'%s' is not a valid integer value"
[[nodiscard]] error invalid_integer_error(std::string_view text);
// "'%s' is not a valid floating point value"
[[nodiscard]] error invalid_float_error(std::string_view text);
// "Invalid argument to date encode"
[[nodiscard]] error invalid_date_error();
// "Unable to write to %s"
[[nodiscard]] error write_error(std::string_view path);
// "Unable to open %s"
[[nodiscard]] error open_error(std::string_view path);
// "'%s' is not a valid categorised statement file"
[[nodiscard]] error invalid_categorised_file_error(std::string_view path);
// "A setting may not hold a line break"
[[nodiscard]] error setting_line_break_error();
// "'%s' is not a valid settings section name"
[[nodiscard]] error invalid_section_name_error(std::string_view section);
// "'%s' is not a valid settings key"
[[nodiscard]] error invalid_settings_key_error(std::string_view key);
// "'%s' is too large to be read as a statement"
[[nodiscard]] error too_large_statement_error(std::string_view path);
// "A text of a statement line may not pass 4 GiB"
[[nodiscard]] error text_too_long_error();
// "Unable to read %s": the file opened, but reading it failed part-way.
[[nodiscard]] read_failure read_error(std::string_view path);
// "'%s' could not be read whole, so it is not saved: its categorised file stays as it was"
[[nodiscard]] error unread_statement_error(std::string_view path);
// "There is not enough memory to complete the command; nothing has been changed": what the user
// sees instead of an allocation failure.
[[nodiscard]] std::string out_of_memory_message();
// "The currency may be at most %d bytes long"
[[nodiscard]] error currency_too_long_error(std::size_t limit);
// "A category name may be at most %d bytes long"
[[nodiscard]] error category_name_too_long_error(std::size_t limit);
// "A description may be at most %d bytes long"
[[nodiscard]] error description_too_long_error(std::size_t limit);

// The vehicles editor's note beside a purchase date the settings file holds in a form that
// cannot be read: "Unreadable date '%s': kept unless you change it".
[[nodiscard]] std::string unreadable_date_note(std::string_view text);

// Bounds of what a user types or a settings file holds.
inline constexpr std::size_t max_currency_size = 16;
inline constexpr std::size_t max_category_name_size = 256;
inline constexpr std::size_t max_description_size = 256;

// What the program tells the user in its information boxes.
namespace texts {
inline constexpr std::string_view no_statement = "No statement has been loaded";
inline constexpr std::string_view uncategorised_loaded = "Uncatogorised statement has been loaded";
inline constexpr std::string_view categorised_loaded = "Binary statement has been loaded";
inline constexpr std::string_view categorised_saved = "Binary statement was saved";
inline constexpr std::string_view statement_cleared = "Statement has been cleared";
inline constexpr std::string_view line_removed = "Line was removed";
inline constexpr std::string_view no_more_undefined = "No more undefined categories were found";
inline constexpr std::string_view confirm_title = "Confirm";
inline constexpr std::string_view remove_line_question = "Are you sure you want to remove this line";
inline constexpr std::string_view clear_statement_question = "Are you sure you want to clear this statement";
inline constexpr std::string_view comment_caption = "Comment item";
inline constexpr std::string_view comment_prompt = "What comment would you like to add to this item?";
// What the editor windows' commands tell on closing.
inline constexpr std::string_view calibration_set = "Custom statement calibration set for the selected statement";
inline constexpr std::string_view calibration_cancelled = "Custom statement calibration was cancelled by user";
inline constexpr std::string_view categories_saved = "Categories were saved. New categories were loaded";
inline constexpr std::string_view category_editing_cancelled = "Category editing was cancelled by the user";
inline constexpr std::string_view vehicles_saved = "Financial vehicles were saved";
inline constexpr std::string_view vehicle_editing_cancelled = "Financial vehicle editing was cancelled by user";
inline constexpr std::string_view currency_updated = "Default currency has been updated";
inline constexpr std::string_view currency_unchanged = "No change was made to the default currency";
inline constexpr std::string_view adding_cancelled = "Adding cancelled by user";
inline constexpr std::string_view editing_cancelled = "Editing cancelled by user";
// The edits as Undo and Redo name them ("Undo Categorise").
inline constexpr std::string_view categorise_edit = "Categorise";
inline constexpr std::string_view comment_edit = "Comment";
inline constexpr std::string_view add_edit = "Add";
inline constexpr std::string_view line_edit = "Edit";
inline constexpr std::string_view remove_edit = "Remove";
inline constexpr std::string_view clear_edit = "Clear";
inline constexpr std::string_view rename_edit = "Rename";
// What a long load shows: "Loading %s" with the file's name, then what it does.
[[nodiscard]] std::string loading(std::string_view file_name);
inline constexpr std::string_view reading_statement = "Reading the statement";
inline constexpr std::string_view grouping_lines = "Grouping the lines by date and category";
inline constexpr std::string_view working_out_advice = "Drawing the charts and writing the advice";
// "Your advice has been saved to %s"
[[nodiscard]] std::string advice_saved(std::string_view path);
// The custom statement configurator's profiles and preview.
inline constexpr std::string_view unnamed_calibration = "(no profile)";
inline constexpr std::string_view new_profile_caption = "New profile";
inline constexpr std::string_view rename_profile_caption = "Rename profile";
inline constexpr std::string_view save_profile_as_caption = "Save as profile";
inline constexpr std::string_view profile_name_prompt = "Name of the profile";
inline constexpr std::string_view one_character_separator = "The field separator must be one character";
// "Delete the profile '%s'?"
[[nodiscard]] std::string delete_profile_question(std::string_view name);
// "%s. Store the calibration all the same?" with the first failing row's message
[[nodiscard]] std::string store_failing_calibration_question(std::string_view message);
// "Proposed: %s" with the separator's name
[[nodiscard]] std::string separator_proposal(std::string_view name);
// "%d lines" from the whole file
[[nodiscard]] std::string preview_line_count(long long lines);
// "The heading of this file matches the calibration profile '%s'. Read it with that profile?"
[[nodiscard]] std::string use_matching_profile_question(std::string_view name);
}  // namespace texts

// The custom statement's reading options and its configurator.
// "'%s' holds two decimal separators"
[[nodiscard]] error two_decimal_separators_error(std::string_view text);
// "Both the debit '%s' and the credit '%s' are filled"
[[nodiscard]] error debit_and_credit_error(std::string_view debit, std::string_view credit);
// "The row has no column %d"
[[nodiscard]] error missing_column_error(long long column);
// "'%s' does not fit the date pattern '%s'"
[[nodiscard]] error date_pattern_error(std::string_view text, std::string_view pattern);
// "The bytes of this row are not valid %s" (the encoding's name)
[[nodiscard]] error encoding_error(std::string_view encoding_name);
// "There is no calibration profile named '%s'"
[[nodiscard]] error no_profile_error(std::string_view name);
// "A profile needs a name", "'%s' cannot name a profile: a line break or ']' is not allowed",
// "There is already a profile named '%s'"
[[nodiscard]] std::string empty_profile_name_message();
[[nodiscard]] std::string bad_profile_name_message(std::string_view name);
[[nodiscard]] std::string duplicate_profile_name_message(std::string_view name);
// "'%s' in %s is not a whole number" (the text, the box's label)
[[nodiscard]] std::string not_whole_number_message(std::string_view text, std::string_view box);

// What an editor refuses to store, since nothing could use it.
// "A category needs a name"
[[nodiscard]] error empty_category_error();
// "'%s' is already in the category list"
[[nodiscard]] error duplicate_category_error(std::string_view name);
// "A financial vehicle needs a name"
[[nodiscard]] error empty_vehicle_name_error();
// "The currency cannot be empty"
[[nodiscard]] error empty_currency_error();

// A load error named by where it happened: "Row %d of '%s': %s" or "Record %d of '%s': %s", with
// the number counted from 1, the file's name without its folder and the error's own text whole.
[[nodiscard]] error row_error(long long row, std::string_view path, std::string_view message);
[[nodiscard]] error record_error(long long record, std::string_view path, std::string_view message);

// The text of the standard error box: the message, with a full stop appended when its last
// character's code is above that of the full stop.
[[nodiscard]] std::string error_box_text(std::string_view message);

}  // namespace lumvex

namespace lumvex {

// Categorising rules and learned suggestions.
// "A rule needs a text to match"
[[nodiscard]] std::string rule_without_pattern_text();
// "A rule needs a category"
[[nodiscard]] std::string rule_without_category_text();
// "The lowest amount of a rule is above its highest"
[[nodiscard]] std::string rule_bounds_text();
// "Invalid regular expression: %s" with the library's message
[[nodiscard]] std::string rule_regex_text(std::string_view library_message);
// "Rule %d was not loaded: %s"
[[nodiscard]] std::string rule_not_loaded_text(int number, std::string_view why);
// "The entry '%s' of the rules is not a field of a rule"
[[nodiscard]] std::string rule_entry_unknown_text(std::string_view key);
// "The learned categories in %s could not be read; the file was set aside as %s and learning
// starts afresh"
[[nodiscard]] std::string learned_file_set_aside_text(std::string_view path, std::string_view aside);
// "The statement was saved, but the learned categories could not be written to %s"
[[nodiscard]] std::string learned_file_unwritten_text(std::string_view path);

}  // namespace lumvex
