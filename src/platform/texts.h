#pragma once
// Every text the program shows the user, in one catalogue: messages, questions, window captions
// and the names of the edits. Each one passes through translated() on its way out, where the
// window layer hangs a translator; without one the English text stands, byte for byte.
// A text with values holds %1, %2, ... where they go, so that a translation may move them.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lumvex {

class error;
class read_failure;

// The groups of texts. What the report prints as its output (the advice, the charts' labels)
// stays English there unless a language is asked for, while its messages follow the user's.
inline constexpr const char* messages_context = "Messages";
inline constexpr const char* output_context = "Output";

// Marks a text for the translation tools, which read it from the source: QT_TRANSLATE_NOOP("Messages",
// "...") or ("Output", "..."). In the core it is the text itself, as in Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The translator receives the group and the English text and returns the text to show.
using text_translator = std::string (*)(const char* context, const char* source);
// Installs the translator every text passes through; nullptr restores the English texts.
void install_translator(text_translator translator);
// The one function every text passes through: source is a text of this catalogue.
[[nodiscard]] std::string translated(const char* context, const char* source);
// pattern with %1 to %9 replaced by values in order, in one pass (a value holding "%2" stays).
[[nodiscard]] std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);
// A text of the Messages or the Output group (marked as above), translated, its %1... filled.
[[nodiscard]] std::string message_text(const char* source, std::initializer_list<std::string_view> values = {});
[[nodiscard]] std::string output_text(const char* source, std::initializer_list<std::string_view> values = {});
// The name of a month, 1 for "January" to 12 for "December", in the Output group.
[[nodiscard]] std::string month_name(int month);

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
// "'%s' is not a regular file": a device, a pipe or a socket, which the program never reads.
[[nodiscard]] error not_regular_file_error(std::string_view path);
// "'%s' is too large to be read as a settings file" (beyond 4 GiB)
[[nodiscard]] error too_large_settings_error(std::string_view path);
// "'%s' is too large to be read as the window's state" (beyond 1 MiB)
[[nodiscard]] error too_large_state_error(std::string_view path);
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

// "'%1' is held by another program (%2, process %3)", without the program or the parenthesis where
// they are not known: a save that gave up waiting for the file's lock.
[[nodiscard]] std::string lock_held_text(std::string_view path, long pid, std::string_view program);
// The same, then "; it has not been changed".
[[nodiscard]] error lock_held_error(std::string_view path, long pid, std::string_view program);
// The question of a save that waits: the text above, then ". Wait for it? No cancels the save".
[[nodiscard]] std::string lock_wait_question(std::string_view path, long pid, std::string_view program);

// The vehicles editor's note beside a purchase date the settings file holds in a form that
// cannot be read: "Unreadable date '%s': kept unless you change it".
[[nodiscard]] std::string unreadable_date_note(std::string_view text);
// A vehicle's number field the settings file holds as no number, named at load:
// "Vehicle '%s': '%s' in %s is not a number" (the vehicle's name, the text, the field's key).
[[nodiscard]] std::string vehicle_number_text(std::string_view vehicle, std::string_view text, std::string_view field);

// What the program tells the user in its boxes, and the captions of its windows.
namespace texts {
[[nodiscard]] std::string no_statement();
[[nodiscard]] std::string uncategorised_loaded();
[[nodiscard]] std::string categorised_loaded();
[[nodiscard]] std::string categorised_saved();
[[nodiscard]] std::string statement_cleared();
[[nodiscard]] std::string line_removed();
// "%d lines were removed"
[[nodiscard]] std::string lines_removed(long long count);
[[nodiscard]] std::string no_more_undefined();
[[nodiscard]] std::string remove_line_question();
// "Are you sure you want to remove these %d lines"
[[nodiscard]] std::string remove_lines_question(long long count);
[[nodiscard]] std::string clear_statement_question();
[[nodiscard]] std::string comment_caption();
[[nodiscard]] std::string comment_prompt();
// Asked before unsaved changes would go.
[[nodiscard]] std::string save_before_closing_question();
[[nodiscard]] std::string save_before_loading_question();
[[nodiscard]] std::string save_before_clearing_question();
// "You renamed %s. Should the lines of the loaded statement follow the rename?" with the renames
// joined, each made by category_rename_pair.
[[nodiscard]] std::string follow_rename_question(std::string_view renames);
// "'%s' to '%s'"
[[nodiscard]] std::string category_rename_pair(std::string_view from, std::string_view to);
// What the editor windows' commands tell on closing.
[[nodiscard]] std::string calibration_set();
[[nodiscard]] std::string calibration_cancelled();
[[nodiscard]] std::string categories_saved();
[[nodiscard]] std::string category_editing_cancelled();
[[nodiscard]] std::string vehicles_saved();
[[nodiscard]] std::string vehicle_editing_cancelled();
[[nodiscard]] std::string currency_updated();
[[nodiscard]] std::string currency_unchanged();
[[nodiscard]] std::string adding_cancelled();
[[nodiscard]] std::string editing_cancelled();
[[nodiscard]] std::string rules_saved();
[[nodiscard]] std::string rule_editing_cancelled();
// The edits as Undo and Redo name them ("Undo Categorise").
[[nodiscard]] std::string categorise_edit();
[[nodiscard]] std::string comment_edit();
[[nodiscard]] std::string add_edit();
[[nodiscard]] std::string line_edit();
[[nodiscard]] std::string remove_edit();
[[nodiscard]] std::string clear_edit();
[[nodiscard]] std::string rename_edit();
[[nodiscard]] std::string categorise_undefined_edit();
// What a long load shows: "Loading %s" with the file's name, then what it does.
[[nodiscard]] std::string loading(std::string_view file_name);
[[nodiscard]] std::string reading_statement();
[[nodiscard]] std::string grouping_lines();
[[nodiscard]] std::string working_out_advice();
// "Your advice has been saved to %s"
[[nodiscard]] std::string advice_saved(std::string_view path);
// The about box: "Version %s", what the program does, "Qt version %s", and where the settings
// are: "Settings: %s (beside the program)" or "Settings: %s (in your configuration folder)".
[[nodiscard]] std::string about_caption();
[[nodiscard]] std::string about_version(std::string_view version);
[[nodiscard]] std::string about_purpose();
[[nodiscard]] std::string about_qt_version(std::string_view version);
[[nodiscard]] std::string settings_beside_program(std::string_view file);
[[nodiscard]] std::string settings_in_configuration_folder(std::string_view file);

// The captions of the boxes and windows.
[[nodiscard]] std::string program_caption();
[[nodiscard]] std::string confirm_title();
[[nodiscard]] std::string information_title();
[[nodiscard]] std::string warning_title();
[[nodiscard]] std::string main_window_caption();
[[nodiscard]] std::string category_editor_caption();
[[nodiscard]] std::string currency_selector_caption();
[[nodiscard]] std::string vehicles_caption();
[[nodiscard]] std::string item_editor_caption();
[[nodiscard]] std::string configurator_caption();
[[nodiscard]] std::string rules_editor_caption();
[[nodiscard]] std::string categorise_review_caption();
// The file dialogs: their captions and the filters of the kinds of file.
[[nodiscard]] std::string load_standard_caption();
[[nodiscard]] std::string load_custom_caption();
[[nodiscard]] std::string load_categorised_caption();
[[nodiscard]] std::string configure_custom_caption();
[[nodiscard]] std::string save_advice_caption();
[[nodiscard]] std::string csv_filter();
[[nodiscard]] std::string categorised_filter();
[[nodiscard]] std::string text_filter();
// Open statement...: the dialog, the account of a file of several, the order of a QIF file's dates.
[[nodiscard]] std::string open_statement_caption();
[[nodiscard]] std::string statement_filter();
[[nodiscard]] std::string choose_account_caption();
// "'%1' holds the statements of several accounts: %2. Which one is to be read?"
[[nodiscard]] std::string choose_account_prompt(std::string_view file, std::string_view accounts);
// "'%1' does not tell whether its dates are day/month or month/day. Are they day/month? (No: month/day)"
[[nodiscard]] std::string date_order_question(std::string_view file);

// The custom statement configurator's profiles and preview.
[[nodiscard]] std::string unnamed_calibration();
[[nodiscard]] std::string new_profile_caption();
[[nodiscard]] std::string rename_profile_caption();
[[nodiscard]] std::string save_profile_as_caption();
[[nodiscard]] std::string profile_name_prompt();
[[nodiscard]] std::string one_character_separator();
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

// lumvex-report's messages on a bad command line (its --help and its output stay as they are).
[[nodiscard]] std::string usage_line();
[[nodiscard]] std::string usage_try_help();
[[nodiscard]] std::string usage_unknown_option(std::string_view option);
[[nodiscard]] std::string usage_takes_no_value(std::string_view option);
[[nodiscard]] std::string usage_needs_value(std::string_view option);
[[nodiscard]] std::string usage_unknown_kind(std::string_view kind);
[[nodiscard]] std::string usage_unknown_date_order(std::string_view order);
[[nodiscard]] std::string usage_unknown_part(std::string_view part);
[[nodiscard]] std::string usage_unknown_language(std::string_view language);
[[nodiscard]] std::string usage_not_a_date(std::string_view text);
[[nodiscard]] std::string usage_one_character_separator();
[[nodiscard]] std::string usage_empty_date_format();
[[nodiscard]] std::string usage_profile_with_kind();
[[nodiscard]] std::string usage_months_without_folder();
[[nodiscard]] std::string usage_no_file();
[[nodiscard]] std::string usage_one_file();
[[nodiscard]] std::string standard_output_unwritten();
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
// "Row %d (line %d) of '%s': %s": a row that exists, with the line of the file it came from
// (rows count non-empty lines only).
[[nodiscard]] error row_error(long long row, long long line, std::string_view path, std::string_view message);
// "'%s' holds no Standard Bank statement lines; for another bank's layout use the custom
// statement configurator": a file with rows that gave no line.
[[nodiscard]] error no_standard_lines_error(std::string_view path);
// "'%s' holds no statement lines under the calibration; set its rows in the custom statement
// configurator"
[[nodiscard]] error no_custom_lines_error(std::string_view path);
// "'%s' cannot be read under the calibration: %s": a calibration value that no file can satisfy,
// or that this file's rows cannot.
[[nodiscard]] error calibration_unusable_error(std::string_view path, std::string_view problem);
// The problems: "%s is %d, and rows count from 0", "%s is %d, and columns count from 0",
// "line_start is %d, but the rows are 0 to %d",
// "closing_rows is %d, which leaves no row from line_start %d on (the rows are 0 to %d)".
[[nodiscard]] std::string negative_row_text(std::string_view key, long long value);
[[nodiscard]] std::string negative_column_text(std::string_view key, long long value);
[[nodiscard]] std::string start_beyond_rows_text(long long start, long long last_row);
[[nodiscard]] std::string closing_rows_leave_none_text(long long closing, long long start, long long last_row);
// "%d rows have no readable date and are dated 31/12/9999: rows 1, 2 and 5" (the first ten
// named, then how many more), or "1 row has no readable date and is dated 31/12/9999: row 1".
[[nodiscard]] std::string undated_rows_text(const std::vector<long long>& rows);

// The text of the standard error box: the message, with a full stop appended when its last
// character's code is above that of the full stop.
[[nodiscard]] std::string error_box_text(std::string_view message);

// Categorising rules and learned suggestions.
// "A rule needs a text to match"
[[nodiscard]] std::string rule_without_pattern_text();
// "A rule needs a category"
[[nodiscard]] std::string rule_without_category_text();
// "The lowest amount of a rule is above its highest"
[[nodiscard]] std::string rule_bounds_text();
// "Invalid regular expression: %s" with the library's message
[[nodiscard]] std::string rule_regex_text(std::string_view library_message);
// "Invalid regular expression: the repetition %s counts beyond %d"
[[nodiscard]] std::string rule_regex_repetition_text(std::string_view repetition, int limit);
// "Invalid regular expression: too complex (%d steps compiled, at most %d)"
[[nodiscard]] std::string rule_regex_size_text(int steps, int limit);
// "'%s' is not in the category list": a rule's or a proposal's category that the lists, the
// budget and the charts do not offer.
[[nodiscard]] std::string rule_category_missing(std::string_view category);
// "Rule %d was not loaded: %s"
[[nodiscard]] std::string rule_not_loaded_text(int number, std::string_view why);
// "The entry '%s' of the rules is not a field of a rule"
[[nodiscard]] std::string rule_entry_unknown_text(std::string_view key);
// "The learned categories in %s could not be read; the file was set aside as %s and learning
// starts afresh"
[[nodiscard]] std::string learned_file_set_aside_text(std::string_view path, std::string_view aside);
// "The learned categories could not be read, so they are neither used nor changed: %s" with the
// reader's message, which names the file
[[nodiscard]] std::string learned_file_unread_text(std::string_view reason);
// "The statement was saved, but the learned categories could not be written to %s"
[[nodiscard]] std::string learned_file_unwritten_text(std::string_view path);

// The saved months.
// "%1 lines of this statement are also in '%2'", or "1 line of this statement is also in '%2'"
[[nodiscard]] std::string shared_lines_text(long long lines, std::string_view file);
// "'%1' is too large to be one month, so it is left out of the months"
[[nodiscard]] std::string month_file_too_large_text(std::string_view file);
// The advice's paragraph on them, as output: "%1: %2 this month, %3% above your median month of
// %4 over the last %5 months" (or below) with the category, the two amounts, the whole percent and
// the months; "%1: %2 this month, none in your median month over the last %3 months";
// "In a median month you keep %1: %2 in 12 months" (or lose).
[[nodiscard]] std::string month_against_median_text(std::string_view category, std::string_view amount, bool above,
                                                    std::string_view percent, std::string_view median, int months);
[[nodiscard]] std::string month_without_median_text(std::string_view category, std::string_view amount, int months);
[[nodiscard]] std::string median_month_text(bool keeps, std::string_view amount, std::string_view year_amount);

// What the program writes as its output: the advice's sentences and the charts' labels, with
// amounts already formatted. The window shows them in the user's language; lumvex-report keeps
// them English unless a language is asked for, so that what scripts read stays the same.
namespace output_texts {
[[nodiscard]] std::string profit_after_exclusions(std::string_view excluded, std::string_view profit);
[[nodiscard]] std::string profit_without_exclusions(std::string_view profit);
[[nodiscard]] std::string profit_ahead(std::string_view six_months, std::string_view twelve_months);
[[nodiscard]] std::string no_vehicles();
[[nodiscard]] std::string invest_in_vehicles();
// "* %s: %s (%s) with a return on investment of %s": name, amount, share, return (or not_available)
[[nodiscard]] std::string vehicle_line(std::string_view name, std::string_view amount, std::string_view share,
                                       std::string_view roi);
[[nodiscard]] std::string not_available();
[[nodiscard]] std::string over_saving();
[[nodiscard]] std::string profit_not_all_saved(std::string_view total_roi);
[[nodiscard]] std::string total_roi(std::string_view total_roi);
[[nodiscard]] std::string loss_after_exclusions(std::string_view excluded, std::string_view loss);
[[nodiscard]] std::string loss_without_exclusions(std::string_view loss);
[[nodiscard]] std::string loss_ahead(std::string_view six_months, std::string_view twelve_months);
[[nodiscard]] std::string break_even_salary(std::string_view salary);
[[nodiscard]] std::string rate_of_expense(std::string_view days, std::string_view per_day, std::string_view per_year,
                                          std::string_view twelve_months, std::string_view approximately_per_day,
                                          std::string_view per_week);
[[nodiscard]] std::string rate_of_expense_one_day(std::string_view twelve_months, std::string_view per_day,
                                                  std::string_view per_week);
[[nodiscard]] std::string budget_heading();
// "* %s for %s": amount, category
[[nodiscard]] std::string budget_line(std::string_view amount, std::string_view category);
[[nodiscard]] std::string budget_total(std::string_view total);
// The charts' labels: the budget's profit bar and the projection's months ("Month 1" to "Month 12").
[[nodiscard]] std::string profit_label();
[[nodiscard]] std::string month_label(int month);
}  // namespace output_texts

}  // namespace lumvex
