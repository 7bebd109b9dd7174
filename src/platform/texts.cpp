#include "platform/texts.h"

#include <atomic>
#include <optional>
#include "platform/errors.h"

// Marks a text for the translation tools; it stays the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace lumvex {
namespace {
std::atomic<text_translator> installed{nullptr};

std::string message(const char* source) { return translated(messages_context, source); }
std::string message(const char* source, std::initializer_list<std::string_view> values) {
    return fill(translated(messages_context, source), values);
}
std::string number(long long value) { return std::to_string(value); }
std::string output(const char* source, std::initializer_list<std::string_view> values) {
    return fill(translated(output_context, source), values);
}
}  // namespace

void install_translator(text_translator translator) { installed.store(translator); }

std::string translated(const char* context, const char* source) {
    const text_translator translator = installed.load();
    return translator ? translator(context, source) : std::string(source);
}

// The slot %N names at pattern[at], or none.
namespace {
std::optional<std::size_t> slot_at(std::string_view pattern, std::size_t at, std::size_t values) {
    if (pattern[at] != '%' || at + 1 >= pattern.size() || pattern[at + 1] < '1' || pattern[at + 1] > '9') return {};
    const auto slot = static_cast<std::size_t>(pattern[at + 1] - '1');
    if (slot >= values) return {};
    return slot;
}
}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // Sized first, so that a message about a large input takes one block of its own size.
    std::size_t size = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (const auto slot = slot_at(pattern, i, values.size())) {
            size += values.begin()[*slot].size();
            ++i;
        } else {
            ++size;
        }
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (const auto slot = slot_at(pattern, i, values.size())) {
            out.append(values.begin()[*slot]);
            ++i;
        } else {
            out.push_back(pattern[i]);
        }
    return out;
}

error list_index_error(long long index) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "List index out of bounds (%1)"), {number(index)}));
}
error invalid_integer_error(std::string_view text) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"), {text}));
}
error invalid_float_error(std::string_view text) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid floating point value"), {text}));
}
error invalid_date_error() { return error(message(QT_TRANSLATE_NOOP("Messages", "Invalid argument to date encode"))); }
error write_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1"), {path}));
}
error open_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "Unable to open %1"), {path}));
}
error invalid_categorised_file_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid categorised statement file"), {path}));
}
error setting_line_break_error() {
    return error(message(QT_TRANSLATE_NOOP("Messages", "A setting may not hold a line break")));
}
error invalid_section_name_error(std::string_view section) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid settings section name"), {section}));
}
error invalid_settings_key_error(std::string_view key) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid settings key"), {key}));
}
error too_large_statement_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is too large to be read as a statement"), {path}));
}
error not_regular_file_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a regular file"), {path}));
}
error too_large_settings_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is too large to be read as a settings file"), {path}));
}
error too_large_state_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is too large to be read as the window's state"), {path}));
}
error text_too_long_error() {
    return error(message(QT_TRANSLATE_NOOP("Messages", "A text of a statement line may not pass 4 GiB")));
}
read_failure read_error(std::string_view path) {
    return read_failure(message(QT_TRANSLATE_NOOP("Messages", "Unable to read %1"), {path}));
}
error unread_statement_error(std::string_view path) {
    return error(message(
        QT_TRANSLATE_NOOP("Messages",
                          "'%1' could not be read whole, so it is not saved: its categorised file stays as it was"),
        {path}));
}
std::string lock_held_text(std::string_view path, long pid, std::string_view program) {
    if (pid <= 0) return message(QT_TRANSLATE_NOOP("Messages", "'%1' is held by another program"), {path});
    if (program.empty())
        return message(QT_TRANSLATE_NOOP("Messages", "'%1' is held by another program (process %2)"),
                       {path, number(pid)});
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' is held by another program (%2, process %3)"),
                   {path, program, number(pid)});
}
error lock_held_error(std::string_view path, long pid, std::string_view program) {
    return error(
        message(QT_TRANSLATE_NOOP("Messages", "%1; it has not been changed"), {lock_held_text(path, pid, program)}));
}
std::string lock_wait_question(std::string_view path, long pid, std::string_view program) {
    return message(QT_TRANSLATE_NOOP("Messages", "%1. Wait for it? No cancels the save"),
                   {lock_held_text(path, pid, program)});
}

std::string unreadable_date_note(std::string_view text) {
    return message(QT_TRANSLATE_NOOP("Messages", "Unreadable date '%1': kept unless you change it"), {text});
}
std::string out_of_memory_message() {
    return message(
        QT_TRANSLATE_NOOP("Messages", "There is not enough memory to complete the command; nothing has been changed"));
}
error currency_too_long_error(std::size_t limit) {
    return error(
        message(QT_TRANSLATE_NOOP("Messages", "The currency may be at most %1 bytes long"), {std::to_string(limit)}));
}
error category_name_too_long_error(std::size_t limit) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "A category name may be at most %1 bytes long"),
                         {std::to_string(limit)}));
}
error description_too_long_error(std::size_t limit) {
    return error(
        message(QT_TRANSLATE_NOOP("Messages", "A description may be at most %1 bytes long"), {std::to_string(limit)}));
}

namespace texts {
std::string no_statement() { return message(QT_TRANSLATE_NOOP("Messages", "No statement has been loaded")); }
std::string uncategorised_loaded() {
    return message(QT_TRANSLATE_NOOP("Messages", "Uncatogorised statement has been loaded"));
}
std::string categorised_loaded() { return message(QT_TRANSLATE_NOOP("Messages", "Binary statement has been loaded")); }
std::string categorised_saved() { return message(QT_TRANSLATE_NOOP("Messages", "Binary statement was saved")); }
std::string statement_cleared() { return message(QT_TRANSLATE_NOOP("Messages", "Statement has been cleared")); }
std::string line_removed() { return message(QT_TRANSLATE_NOOP("Messages", "Line was removed")); }
std::string lines_removed(long long count) {
    return message(QT_TRANSLATE_NOOP("Messages", "%1 lines were removed"), {number(count)});
}
std::string no_more_undefined() {
    return message(QT_TRANSLATE_NOOP("Messages", "No more undefined categories were found"));
}
std::string remove_line_question() {
    return message(QT_TRANSLATE_NOOP("Messages", "Are you sure you want to remove this line"));
}
std::string remove_lines_question(long long count) {
    return message(QT_TRANSLATE_NOOP("Messages", "Are you sure you want to remove these %1 lines"), {number(count)});
}
std::string clear_statement_question() {
    return message(QT_TRANSLATE_NOOP("Messages", "Are you sure you want to clear this statement"));
}
std::string comment_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Comment item")); }
std::string comment_prompt() {
    return message(QT_TRANSLATE_NOOP("Messages", "What comment would you like to add to this item?"));
}
std::string save_before_closing_question() {
    return message(QT_TRANSLATE_NOOP("Messages", "Save the categorised statement before closing?"));
}
std::string save_before_loading_question() {
    return message(QT_TRANSLATE_NOOP("Messages", "Save the categorised statement before loading another?"));
}
std::string save_before_clearing_question() {
    return message(QT_TRANSLATE_NOOP("Messages", "Save the categorised statement before clearing it?"));
}
std::string follow_rename_question(std::string_view renames) {
    return message(
        QT_TRANSLATE_NOOP("Messages", "You renamed %1. Should the lines of the loaded statement follow the rename?"),
        {renames});
}
std::string category_rename_pair(std::string_view from, std::string_view to) {
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' to '%2'"), {from, to});
}
std::string calibration_set() {
    return message(QT_TRANSLATE_NOOP("Messages", "Custom statement calibration set for the selected statement"));
}
std::string calibration_cancelled() {
    return message(QT_TRANSLATE_NOOP("Messages", "Custom statement calibration was cancelled by user"));
}
std::string categories_saved() {
    return message(QT_TRANSLATE_NOOP("Messages", "Categories were saved. New categories were loaded"));
}
std::string category_editing_cancelled() {
    return message(QT_TRANSLATE_NOOP("Messages", "Category editing was cancelled by the user"));
}
std::string vehicles_saved() { return message(QT_TRANSLATE_NOOP("Messages", "Financial vehicles were saved")); }
std::string vehicle_editing_cancelled() {
    return message(QT_TRANSLATE_NOOP("Messages", "Financial vehicle editing was cancelled by user"));
}
std::string currency_updated() { return message(QT_TRANSLATE_NOOP("Messages", "Default currency has been updated")); }
std::string currency_unchanged() {
    return message(QT_TRANSLATE_NOOP("Messages", "No change was made to the default currency"));
}
std::string adding_cancelled() { return message(QT_TRANSLATE_NOOP("Messages", "Adding cancelled by user")); }
std::string editing_cancelled() { return message(QT_TRANSLATE_NOOP("Messages", "Editing cancelled by user")); }
std::string rules_saved() { return message(QT_TRANSLATE_NOOP("Messages", "Rules were saved")); }
std::string rule_editing_cancelled() {
    return message(QT_TRANSLATE_NOOP("Messages", "Rule editing was cancelled by the user"));
}
std::string categorise_edit() { return message(QT_TRANSLATE_NOOP("Messages", "Categorise")); }
std::string comment_edit() { return message(QT_TRANSLATE_NOOP("Messages", "Comment")); }
std::string add_edit() { return message(QT_TRANSLATE_NOOP("Messages", "Add")); }
std::string line_edit() { return message(QT_TRANSLATE_NOOP("Messages", "Edit")); }
std::string remove_edit() { return message(QT_TRANSLATE_NOOP("Messages", "Remove")); }
std::string clear_edit() { return message(QT_TRANSLATE_NOOP("Messages", "Clear")); }
std::string rename_edit() { return message(QT_TRANSLATE_NOOP("Messages", "Rename")); }
std::string categorise_undefined_edit() { return message(QT_TRANSLATE_NOOP("Messages", "Categorise undefined lines")); }
std::string loading(std::string_view file_name) {
    return message(QT_TRANSLATE_NOOP("Messages", "Loading %1"), {file_name});
}
std::string reading_statement() { return message(QT_TRANSLATE_NOOP("Messages", "Reading the statement")); }
std::string grouping_lines() {
    return message(QT_TRANSLATE_NOOP("Messages", "Grouping the lines by date and category"));
}
std::string working_out_advice() {
    return message(QT_TRANSLATE_NOOP("Messages", "Drawing the charts and writing the advice"));
}
std::string advice_saved(std::string_view path) {
    return message(QT_TRANSLATE_NOOP("Messages", "Your advice has been saved to %1"), {path});
}
std::string about_caption() { return message(QT_TRANSLATE_NOOP("Messages", "About Lumvex++")); }
std::string about_version(std::string_view version) {
    return message(QT_TRANSLATE_NOOP("Messages", "Version %1"), {version});
}
std::string about_purpose() {
    return message(QT_TRANSLATE_NOOP("Messages",
                                     "Reads your bank statements, sorts your income and spending into categories, and "
                                     "advises you on your budget, your savings and your investments."));
}
std::string about_qt_version(std::string_view version) {
    return message(QT_TRANSLATE_NOOP("Messages", "Qt version %1"), {version});
}
std::string settings_beside_program(std::string_view file) {
    return message(QT_TRANSLATE_NOOP("Messages", "Settings: %1 (beside the program)"), {file});
}
std::string settings_in_configuration_folder(std::string_view file) {
    return message(QT_TRANSLATE_NOOP("Messages", "Settings: %1 (in your configuration folder)"), {file});
}

// The program's name is its own in every language.
std::string program_caption() { return "Lumvex++"; }
std::string confirm_title() { return message(QT_TRANSLATE_NOOP("Messages", "Confirm")); }
std::string information_title() { return message(QT_TRANSLATE_NOOP("Messages", "Information")); }
std::string warning_title() { return message(QT_TRANSLATE_NOOP("Messages", "Warning")); }
std::string main_window_caption() { return "Tivolan"; }
std::string category_editor_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Category Editor")); }
std::string currency_selector_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Currency Selector")); }
std::string vehicles_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Financial Vehicles")); }
std::string item_editor_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Statement Item Editor")); }
std::string configurator_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Custom Statement Configurator")); }
std::string rules_editor_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Categorising Rules")); }
std::string categorise_review_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Categorise Undefined Lines")); }
std::string load_standard_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Load bank statement")); }
std::string load_custom_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Load custom bank statement")); }
std::string load_categorised_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Load cash flow file")); }
std::string configure_custom_caption() {
    return message(QT_TRANSLATE_NOOP("Messages", "Configure a custom statement"));
}
std::string save_advice_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Save Advice")); }
std::string csv_filter() { return message(QT_TRANSLATE_NOOP("Messages", "Comma Seperated File (*.csv)")); }
std::string categorised_filter() { return message(QT_TRANSLATE_NOOP("Messages", "Cash Flow File (*.tvln)")); }
std::string text_filter() { return message(QT_TRANSLATE_NOOP("Messages", "Text File (*.txt)")); }
std::string open_statement_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Open statement")); }
std::string statement_filter() {
    return message(QT_TRANSLATE_NOOP("Messages", "Statements (*.csv *.ofx *.qfx *.qif *.xml *.txt *.tvln)"));
}
std::string choose_account_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Choose the account")); }
std::string choose_account_prompt(std::string_view file, std::string_view accounts) {
    return message(
        QT_TRANSLATE_NOOP("Messages", "'%1' holds the statements of several accounts: %2. Which one is to be read?"),
        {file, accounts});
}
std::string date_order_question(std::string_view file) {
    return message(QT_TRANSLATE_NOOP("Messages",
                                     "'%1' does not tell whether its dates are day/month or month/day. "
                                     "Are they day/month? (No: month/day)"),
                   {file});
}

std::string unnamed_calibration() { return message(QT_TRANSLATE_NOOP("Messages", "(no profile)")); }
std::string new_profile_caption() { return message(QT_TRANSLATE_NOOP("Messages", "New profile")); }
std::string rename_profile_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Rename profile")); }
std::string save_profile_as_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Save as profile")); }
std::string profile_name_prompt() { return message(QT_TRANSLATE_NOOP("Messages", "Name of the profile")); }
std::string one_character_separator() {
    return message(QT_TRANSLATE_NOOP("Messages", "The field separator must be one character"));
}
std::string delete_profile_question(std::string_view name) {
    return message(QT_TRANSLATE_NOOP("Messages", "Delete the profile '%1'?"), {name});
}
std::string store_failing_calibration_question(std::string_view message_text) {
    return message(QT_TRANSLATE_NOOP("Messages", "%1. Store the calibration all the same?"), {message_text});
}
std::string separator_proposal(std::string_view name) {
    return message(QT_TRANSLATE_NOOP("Messages", "Proposed: %1"), {name});
}
std::string preview_line_count(long long lines) {
    if (lines == 1) return message(QT_TRANSLATE_NOOP("Messages", "%1 line"), {number(lines)});
    return message(QT_TRANSLATE_NOOP("Messages", "%1 lines"), {number(lines)});
}
std::string use_matching_profile_question(std::string_view name) {
    return message(
        QT_TRANSLATE_NOOP("Messages",
                          "The heading of this file matches the calibration profile '%1'. Read it with that profile?"),
        {name});
}
}  // namespace texts

error two_decimal_separators_error(std::string_view text) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' holds two decimal separators"), {text}));
}
error debit_and_credit_error(std::string_view debit, std::string_view credit) {
    return error(
        message(QT_TRANSLATE_NOOP("Messages", "Both the debit '%1' and the credit '%2' are filled"), {debit, credit}));
}
error missing_column_error(long long column) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "The row has no column %1"), {number(column)}));
}
error date_pattern_error(std::string_view text, std::string_view pattern) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' does not fit the date pattern '%2'"), {text, pattern}));
}
error encoding_error(std::string_view encoding_name) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "The bytes of this row are not valid %1"), {encoding_name}));
}
error no_profile_error(std::string_view name) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "There is no calibration profile named '%1'"), {name}));
}
std::string empty_profile_name_message() { return message(QT_TRANSLATE_NOOP("Messages", "A profile needs a name")); }
std::string bad_profile_name_message(std::string_view name) {
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' cannot name a profile: a line break or ']' is not allowed"),
                   {name});
}
std::string duplicate_profile_name_message(std::string_view name) {
    return message(QT_TRANSLATE_NOOP("Messages", "There is already a profile named '%1'"), {name});
}
std::string not_whole_number_message(std::string_view text, std::string_view box) {
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' in %2 is not a whole number"), {text, box});
}

error empty_category_error() { return error(message(QT_TRANSLATE_NOOP("Messages", "A category needs a name"))); }
error duplicate_category_error(std::string_view name) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' is already in the category list"), {name}));
}
error empty_vehicle_name_error() {
    return error(message(QT_TRANSLATE_NOOP("Messages", "A financial vehicle needs a name")));
}
error empty_currency_error() { return error(message(QT_TRANSLATE_NOOP("Messages", "The currency cannot be empty"))); }

namespace {
std::string_view file_name_of(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

error row_error(long long row, std::string_view path, std::string_view message_text) {
    return error(
        message(QT_TRANSLATE_NOOP("Messages", "Row %1 of '%2': %3"), {number(row), file_name_of(path), message_text}));
}
error record_error(long long record, std::string_view path, std::string_view message_text) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "Record %1 of '%2': %3"),
                         {number(record), file_name_of(path), message_text}));
}

error row_error(long long row, long long line, std::string_view path, std::string_view message_text) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "Row %1 (line %2) of '%3': %4"),
                         {number(row), number(line), file_name_of(path), message_text}));
}

error no_standard_lines_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages",
                                           "'%1' holds no Standard Bank statement lines; for another "
                                           "bank's layout use the custom statement configurator"),
                         {file_name_of(path)}));
}

error no_custom_lines_error(std::string_view path) {
    return error(message(QT_TRANSLATE_NOOP("Messages",
                                           "'%1' holds no statement lines under the calibration; set "
                                           "its rows in the custom statement configurator"),
                         {file_name_of(path)}));
}

std::string undated_rows_text(const std::vector<long long>& rows) {
    constexpr std::size_t named = 10;
    const std::size_t n = rows.size();
    const std::size_t shown = n < named ? n : named;
    std::string list;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) list += (i + 1 == shown && n <= named) ? message(QT_TRANSLATE_NOOP("Messages", " and ")) : ", ";
        list += number(rows[i]);
    }
    if (n > named)
        list += message(QT_TRANSLATE_NOOP("Messages", " and %1 more"), {number(static_cast<long long>(n - named))});
    if (n == 1)
        return message(QT_TRANSLATE_NOOP("Messages", "1 row has no readable date and is dated 31/12/9999: row %1"),
                       {list});
    return message(QT_TRANSLATE_NOOP("Messages", "%1 rows have no readable date and are dated 31/12/9999: rows %2"),
                   {number(static_cast<long long>(n)), list});
}

std::string error_box_text(std::string_view message_text) {
    std::string text(message_text);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

std::string rule_without_pattern_text() {
    return message(QT_TRANSLATE_NOOP("Messages", "A rule needs a text to match"));
}
std::string rule_without_category_text() { return message(QT_TRANSLATE_NOOP("Messages", "A rule needs a category")); }
std::string rule_bounds_text() {
    return message(QT_TRANSLATE_NOOP("Messages", "The lowest amount of a rule is above its highest"));
}
std::string rule_regex_text(std::string_view library_message) {
    return message(QT_TRANSLATE_NOOP("Messages", "Invalid regular expression: %1"), {library_message});
}
std::string rule_regex_repetition_text(std::string_view repetition, int limit) {
    return message(QT_TRANSLATE_NOOP("Messages", "Invalid regular expression: the repetition %1 counts beyond %2"),
                   {repetition, number(limit)});
}
std::string rule_regex_size_text(int steps, int limit) {
    return message(
        QT_TRANSLATE_NOOP("Messages", "Invalid regular expression: too complex (%1 steps compiled, at most %2)"),
        {number(steps), number(limit)});
}
std::string rule_not_loaded_text(int rule, std::string_view why) {
    return message(QT_TRANSLATE_NOOP("Messages", "Rule %1 was not loaded: %2"), {number(rule), why});
}
std::string rule_entry_unknown_text(std::string_view key) {
    return message(QT_TRANSLATE_NOOP("Messages", "The entry '%1' of the rules is not a field of a rule"), {key});
}
std::string learned_file_set_aside_text(std::string_view path, std::string_view aside) {
    return message(QT_TRANSLATE_NOOP("Messages",
                                     "The learned categories in %1 could not be read; the file was set "
                                     "aside as %2 and learning starts afresh"),
                   {path, aside});
}
std::string learned_file_unread_text(std::string_view reason) {
    return message(
        QT_TRANSLATE_NOOP("Messages",
                          "The learned categories could not be read, so they are neither used nor changed: %1"),
        {reason});
}
std::string learned_file_unwritten_text(std::string_view path) {
    return message(
        QT_TRANSLATE_NOOP("Messages", "The statement was saved, but the learned categories could not be written to %1"),
        {path});
}

std::string shared_lines_text(long long lines, std::string_view file) {
    if (lines == 1) return message(QT_TRANSLATE_NOOP("Messages", "1 line of this statement is also in '%1'"), {file});
    return message(QT_TRANSLATE_NOOP("Messages", "%1 lines of this statement are also in '%2'"), {number(lines), file});
}

std::string month_file_too_large_text(std::string_view file) {
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' is too large to be one month, so it is left out of the months"),
                   {file});
}

std::string month_against_median_text(std::string_view category, std::string_view amount, bool above,
                                      std::string_view percent, std::string_view median, int months) {
    const std::string count = number(months);
    if (above)
        return output(QT_TRANSLATE_NOOP("Output",
                                        "%1: %2 this month, %3% above your median month of %4 over the last "
                                        "%5 months"),
                      {category, amount, percent, median, count});
    return output(QT_TRANSLATE_NOOP("Output",
                                    "%1: %2 this month, %3% below your median month of %4 over the last "
                                    "%5 months"),
                  {category, amount, percent, median, count});
}

std::string month_without_median_text(std::string_view category, std::string_view amount, int months) {
    return output(QT_TRANSLATE_NOOP("Output", "%1: %2 this month, none in your median month over the last %3 months"),
                  {category, amount, number(months)});
}

std::string median_month_text(bool keeps, std::string_view amount, std::string_view year_amount) {
    if (keeps)
        return output(QT_TRANSLATE_NOOP("Output", "In a median month you keep %1: %2 in 12 months"),
                      {amount, year_amount});
    return output(QT_TRANSLATE_NOOP("Output", "In a median month you lose %1: %2 in 12 months"), {amount, year_amount});
}

}  // namespace lumvex
