/*
 * Composes the texts shown to the user, from errors and questions to the advice, and wraps the
 * failures as error objects. A text starts as an English source string; translated hands it with
 * its context to the installed translator, or keeps the English when there is none, and fill then
 * puts the values in place of %1 to %9. Messages and output use separate contexts. The translator
 * is the only changing state and is read anew at each lookup, so it has to be installed before the
 * first text is composed if all are to be in one language.
 */
#include "platform/texts.h"

#include <atomic>
#include <optional>
#include "platform/errors.h"

namespace lumvex {
namespace {
// Null means that no translator is installed and the English source texts are used. It is atomic,
// so that one thread may install a translator while another is composing a text.
std::atomic<text_translator> installed{nullptr};

// For a text without slots: it does not pass through fill, so a %1 in it would reach the user as
// it stands. The source string is also what the translator is asked for, so rewording a text, even
// by one letter, makes it a different lookup, and its translations have to follow.
std::string message(const char* source) { return translated(messages_context, source); }
// Translates first and fills afterwards: the translator is asked for the constant pattern, not for
// a text that varies with its values, and a translation may put the slots in another order. The
// views need to live only until the call returns, since the result is a string of its own; so
// callers can pass temporaries such as number(row).
std::string message(const char* source, std::initializer_list<std::string_view> values) {
    return fill(translated(messages_context, source), values);
}
// The same two steps under output_context. QT_TRANSLATE_NOOP only marks a string for collection
// under the context it names; the context looked up at run time is the one given here. So a text
// marked "Output" has to go through output and one marked "Messages" through message, or it is
// looked up in the wrong place.
std::string output(const char* source) { return translated(output_context, source); }
std::string output(const char* source, std::initializer_list<std::string_view> values) {
    return fill(translated(output_context, source), values);
}
// Plain decimal digits without grouping, and a minus before a negative value, so an index of -1 is
// shown as "-1".
std::string number(long long value) { return std::to_string(value); }
}  // namespace

// Installing null goes back to the English texts. Strings composed earlier keep their language, so
// a caption already shown has to be asked for again.
void install_translator(text_translator translator) { installed.store(translator); }

// Loads the pointer once and uses that copy for both the test and the call; with two loads, a
// translator removed in between would lead to a call through null.
std::string translated(const char* context, const char* source) {
    const text_translator translator = installed.load();
    return translator ? translator(context, source) : std::string(source);
}

// The slot %N names at pattern[at], or none.
namespace {
// A slot is a % and one digit from 1 to 9, counted from 1 in the text and from 0 in the result:
// "%2" gives 1. Only one digit is read, so "%10" is slot %1 followed by a 0, and a text can take
// nine values at most. The caller has to keep at inside the pattern.
std::optional<std::size_t> slot_at(std::string_view pattern, std::size_t at, std::size_t values) {
    if (pattern[at] != '%' || at + 1 >= pattern.size() || pattern[at + 1] < '1' || pattern[at + 1] > '9') return {};
    const auto slot = static_cast<std::size_t>(pattern[at + 1] - '1');
    // A slot without a value is not an error: with two values, "%3" stays in the text as it is
    // written.
    if (slot >= values) return {};
    return slot;
}
}  // namespace

// Without a translator the English text is filled as it stands, with no copy of it first: the
// review gives a reason for every line of a large statement.
std::string message_text(const char* source, std::initializer_list<std::string_view> values) {
    // The translator is loaded here and again inside message. If it is removed between the two,
    // translated falls back to the source, and the result is the same English text that fill
    // gives.
    return installed.load() ? message(source, values) : fill(source, values);
}
std::string output_text(const char* source, std::initializer_list<std::string_view> values) {
    return installed.load() ? output(source, values) : fill(source, values);
}

// Months count from 1, so 1 is January and 12 December; any other number gives an empty string
// instead of reading outside the table.
std::string month_name(int month) {
    // The table holds the English names only, as QT_TRANSLATE_NOOP marks a string without
    // translating it. The lookup happens at each call, so the static table does not fix the
    // language of the first one.
    static constexpr const char* names[] = {
        QT_TRANSLATE_NOOP("Output", "January"),   QT_TRANSLATE_NOOP("Output", "February"),
        QT_TRANSLATE_NOOP("Output", "March"),     QT_TRANSLATE_NOOP("Output", "April"),
        QT_TRANSLATE_NOOP("Output", "May"),       QT_TRANSLATE_NOOP("Output", "June"),
        QT_TRANSLATE_NOOP("Output", "July"),      QT_TRANSLATE_NOOP("Output", "August"),
        QT_TRANSLATE_NOOP("Output", "September"), QT_TRANSLATE_NOOP("Output", "October"),
        QT_TRANSLATE_NOOP("Output", "November"),  QT_TRANSLATE_NOOP("Output", "December")};
    if (month < 1 || month > 12) return {};
    return output(names[month - 1]);
}

// Copies the pattern and puts a value wherever slot_at finds a slot, once to count the bytes and
// once to write them. Inserted values are not scanned again, so a file name that holds "%1"
// appears as it is. For "Unable to write to %1" and "/a/b" the first pass counts 19 bytes of text
// and 4 of the value, 23 in all.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // Sized first, so that a message about a large input takes one block of its own size.
    std::size_t size = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (const auto slot = slot_at(pattern, i, values.size())) {
            size += values.begin()[*slot].size();
            // Steps over the digit, which belongs to the slot; without this it would be counted as
            // text of its own.
            ++i;
        } else {
            ++size;
        }
    std::string out;
    out.reserve(size);
    // This pass has to find the same slots as the first, hence the same slot_at with the same
    // count of values; otherwise the reserved size would not fit what is written.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (const auto slot = slot_at(pattern, i, values.size())) {
            out.append(values.begin()[*slot]);
            ++i;
        } else {
            out.push_back(pattern[i]);
        }
    return out;
}

// The index is signed, so that a negative one is reported as it was given.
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
// Gives the wording that replace_file promises for a failed save. The whole path is shown here,
// where the row and record errors further down show the file's name alone.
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
// The limit is part of the text and not a value, so changing the limit means changing this source
// string and its translations.
error text_too_long_error() {
    return error(message(QT_TRANSLATE_NOOP("Messages", "A text of a statement line may not pass 4 GiB")));
}
// Returns read_failure where the other builders return error, so the type a caller receives here
// is a different one.
read_failure read_error(std::string_view path) {
    return read_failure(message(QT_TRANSLATE_NOOP("Messages", "Unable to read %1"), {path}));
}
// Tells the user two things, that the read was incomplete and that nothing was written, so it fits
// only a save refused before the categorised file is touched.
error unread_statement_error(std::string_view path) {
    return error(message(
        QT_TRANSLATE_NOOP("Messages",
                          "'%1' could not be read whole, so it is not saved: its categorised file stays as it was"),
        {path}));
}
// Says as much about the holder as is known. For "a.csv", process 42 and program "vi" it gives
// "'a.csv' is held by another program (vi, process 42)"; without the program it names the process
// alone. It has no closing stop, because lock_held_error and lock_wait_question both continue the
// sentence.
std::string lock_held_text(std::string_view path, long pid, std::string_view program) {
    // A pid of 0 stands for an unknown holder, as in lock_holder. The program is then left out
    // too, even if one was passed.
    if (pid <= 0) return message(QT_TRANSLATE_NOOP("Messages", "'%1' is held by another program"), {path});
    if (program.empty())
        return message(QT_TRANSLATE_NOOP("Messages", "'%1' is held by another program (process %2)"),
                       {path, number(pid)});
    // The process is %3 here but %2 in the text above, so the values of the two cannot be
    // exchanged.
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' is held by another program (%2, process %3)"),
                   {path, program, number(pid)});
}
// Sets one finished text into another: the inner one is already translated and filled, and fill
// does not look for slots in it again. It states that the file is unchanged, so it may be used
// only when nothing has been written.
error lock_held_error(std::string_view path, long pid, std::string_view program) {
    return error(
        message(QT_TRANSLATE_NOOP("Messages", "%1; it has not been changed"), {lock_held_text(path, pid, program)}));
}
// Yes stands for waiting on and No for giving up, which matches the true and false a
// lock_wait_handler returns.
std::string lock_wait_question(std::string_view path, long pid, std::string_view program) {
    return message(QT_TRANSLATE_NOOP("Messages", "%1. Wait for it? No cancels the save"),
                   {lock_held_text(path, pid, program)});
}

// Shows the text as it was read, so that the user can see what will be kept.
std::string unreadable_date_note(std::string_view text) {
    return message(QT_TRANSLATE_NOOP("Messages", "Unreadable date '%1': kept unless you change it"), {text});
}
// The slots follow the order vehicle, text, field, which is also the order of the parameters. All
// three are string views, so the compiler would not notice two of them swapped.
std::string vehicle_number_text(std::string_view vehicle, std::string_view text, std::string_view field) {
    return message(QT_TRANSLATE_NOOP("Messages", "Vehicle '%1': '%2' in %3 is not a number"), {vehicle, text, field});
}
std::string out_of_memory_message() {
    return message(
        QT_TRANSLATE_NOOP("Messages", "There is not enough memory to complete the command; nothing has been changed"));
}
// The limit is counted in bytes and not in characters; in UTF-8 an accented letter takes two or
// more. It comes as a std::size_t and goes straight to std::to_string, since number would convert
// it to a signed type.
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
// The functions of this namespace look their text up at each call and keep nothing, so a text
// asked for after a change of translator is in the new language.
std::string no_statement() { return message(QT_TRANSLATE_NOOP("Messages", "No statement has been loaded")); }
std::string uncategorised_loaded() {
    return message(QT_TRANSLATE_NOOP("Messages", "Uncatogorised statement has been loaded"));
}
std::string categorised_loaded() { return message(QT_TRANSLATE_NOOP("Messages", "Binary statement has been loaded")); }
std::string categorised_saved() { return message(QT_TRANSLATE_NOOP("Messages", "Binary statement was saved")); }
std::string statement_cleared() { return message(QT_TRANSLATE_NOOP("Messages", "Statement has been cleared")); }
std::string line_removed() { return message(QT_TRANSLATE_NOOP("Messages", "Line was removed")); }
// Has no singular form: the text for one line is line_removed, and the caller chooses between them
// by the count.
std::string lines_removed(long long count) {
    return message(QT_TRANSLATE_NOOP("Messages", "%1 lines were removed"), {number(count)});
}
std::string no_more_undefined() {
    return message(QT_TRANSLATE_NOOP("Messages", "No more undefined categories were found"));
}
std::string remove_line_question() {
    return message(QT_TRANSLATE_NOOP("Messages", "Are you sure you want to remove this line"));
}
// As with lines_removed, a single line has its own question, remove_line_question.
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
// Takes the renames as one finished piece of text, which may be made with category_rename_pair:
// "'Food' to 'Groceries'" gives "You renamed 'Food' to 'Groceries'. Should the lines of the loaded
// statement follow the rename?"
std::string follow_rename_question(std::string_view renames) {
    return message(
        QT_TRANSLATE_NOOP("Messages", "You renamed %1. Should the lines of the loaded statement follow the rename?"),
        {renames});
}
// Quotes both names, so that a name of several words can be told from the words around it.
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
// Returned without a lookup, like program_caption, so an installed translator does not change it.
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
// The filters have the form that Qt's file dialogs read, a name and then the patterns in
// parentheses. A translation may change the name but has to keep the patterns.
std::string csv_filter() { return message(QT_TRANSLATE_NOOP("Messages", "Comma Seperated File (*.csv)")); }
std::string categorised_filter() { return message(QT_TRANSLATE_NOOP("Messages", "Cash Flow File (*.tvln)")); }
std::string text_filter() { return message(QT_TRANSLATE_NOOP("Messages", "Text File (*.txt)")); }
std::string open_statement_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Open statement")); }
// The patterns stand in one pair of parentheses with spaces between them, which makes them a
// single entry that shows all these kinds of file together.
std::string statement_filter() {
    return message(QT_TRANSLATE_NOOP("Messages", "Statements (*.csv *.ofx *.qfx *.qif *.xml *.txt *.tvln)"));
}
std::string choose_account_caption() { return message(QT_TRANSLATE_NOOP("Messages", "Choose the account")); }
// The accounts come as one text already joined by the caller; nothing here separates or quotes
// them.
std::string choose_account_prompt(std::string_view file, std::string_view accounts) {
    return message(
        QT_TRANSLATE_NOOP("Messages", "'%1' holds the statements of several accounts: %2. Which one is to be read?"),
        {file, accounts});
}
// Yes means day/month and No means month/day. The text spells this out, so the caller has to read
// the answer in the same sense.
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
// Adds the stop itself, so message_text has to come without one: "line_start is 9, but the rows
// are 0 to 4" becomes "line_start is 9, but the rows are 0 to 4. Store the calibration all the
// same?"
std::string store_failing_calibration_question(std::string_view message_text) {
    return message(QT_TRANSLATE_NOOP("Messages", "%1. Store the calibration all the same?"), {message_text});
}
std::string separator_proposal(std::string_view name) {
    return message(QT_TRANSLATE_NOOP("Messages", "Proposed: %1"), {name});
}
// Only exactly 1 takes the singular; 0 gives "0 lines". The two forms are separate source strings,
// so each can have its own translation.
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
std::string usage_line() { return message(QT_TRANSLATE_NOOP("Messages", "Usage: lumvex-report [options] FILE")); }
std::string usage_try_help() {
    return message(QT_TRANSLATE_NOOP("Messages", "Try 'lumvex-report --help' for more information."));
}
std::string usage_unknown_option(std::string_view option) {
    return message(QT_TRANSLATE_NOOP("Messages", "unknown option %1"), {option});
}
std::string usage_takes_no_value(std::string_view option) {
    return message(QT_TRANSLATE_NOOP("Messages", "option %1 takes no value"), {option});
}
std::string usage_needs_value(std::string_view option) {
    return message(QT_TRANSLATE_NOOP("Messages", "option %1 needs a value"), {option});
}
std::string usage_unknown_kind(std::string_view kind) {
    return message(QT_TRANSLATE_NOOP("Messages", "unknown kind '%1'"), {kind});
}
// The accepted words are written into the text, so a new one has to be added here and in the
// translations as well as where the option is parsed.
std::string usage_unknown_date_order(std::string_view order) {
    return message(QT_TRANSLATE_NOOP("Messages", "unknown date order '%1' (day-first or month-first)"), {order});
}
std::string usage_unknown_part(std::string_view part) {
    return message(QT_TRANSLATE_NOOP("Messages", "unknown part to show '%1'"), {part});
}
// Here too the list of languages is part of the source string and does not follow from the
// translations that are present.
std::string usage_unknown_language(std::string_view language) {
    return message(QT_TRANSLATE_NOOP("Messages", "unknown language '%1' (af, de or en)"), {language});
}
std::string usage_not_a_date(std::string_view text) {
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' is no date of the form YYYY-MM-DD"), {text});
}
std::string usage_one_character_separator() {
    return message(QT_TRANSLATE_NOOP("Messages", "the decimal separator must be one character"));
}
std::string usage_empty_date_format() {
    return message(QT_TRANSLATE_NOOP("Messages", "the date format must not be empty"));
}
std::string usage_profile_with_kind() {
    return message(
        QT_TRANSLATE_NOOP("Messages", "--profile reads a custom statement; it does not go with another --kind"));
}
std::string usage_months_without_folder() {
    return message(QT_TRANSLATE_NOOP("Messages", "--show months needs --months FOLDER"));
}
std::string usage_no_file() { return message(QT_TRANSLATE_NOOP("Messages", "no statement file given")); }
std::string usage_one_file() { return message(QT_TRANSLATE_NOOP("Messages", "only one statement file may be given")); }
std::string standard_output_unwritten() {
    return message(QT_TRANSLATE_NOOP("Messages", "Unable to write to standard output"));
}
}  // namespace texts

error two_decimal_separators_error(std::string_view text) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' holds two decimal separators"), {text}));
}
// Shows both fields as they were read, the debit first, so that the user can find the row's two
// amounts in the file.
error debit_and_credit_error(std::string_view debit, std::string_view credit) {
    return error(
        message(QT_TRANSLATE_NOOP("Messages", "Both the debit '%1' and the credit '%2' are filled"), {debit, credit}));
}
// Shows the column number just as it is passed; whether it counts from 0 or from 1 is the caller's
// choice.
error missing_column_error(long long column) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "The row has no column %1"), {number(column)}));
}
// The text that failed comes first and the pattern it was held against second; both are string
// views, so a swap would compile and mislead the user.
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
// The forbidden characters are named in the text, so it has to change together with the check that
// leads here.
std::string bad_profile_name_message(std::string_view name) {
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' cannot name a profile: a line break or ']' is not allowed"),
                   {name});
}
std::string duplicate_profile_name_message(std::string_view name) {
    return message(QT_TRANSLATE_NOOP("Messages", "There is already a profile named '%1'"), {name});
}
// The second value is the name of the box as the user sees it, so it should already be in the
// user's language.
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
// The part after the last '/', or the whole path when it holds none: "/home/a.csv" gives "a.csv".
// A path that ends in '/' gives an empty name. The result is a view into path and is valid only as
// long as the characters behind path are.
std::string_view file_name_of(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Puts the place in front of another error's text, which should already be translated: row 5 of
// "/home/a.csv" with "The row has no column 7" gives "Row 5 of 'a.csv': The row has no column 7".
// The row number is shown as given, with nothing added to it.
error row_error(long long row, std::string_view path, std::string_view message_text) {
    return error(
        message(QT_TRANSLATE_NOOP("Messages", "Row %1 of '%2': %3"), {number(row), file_name_of(path), message_text}));
}
// The same for a file counted in records. The wording is a source string of its own and not a word
// set into the row text, so a translation can phrase each as its language needs.
error record_error(long long record, std::string_view path, std::string_view message_text) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "Record %1 of '%2': %3"),
                         {number(record), file_name_of(path), message_text}));
}

// For a row whose line number in the file is known as well. Row and line are both long long and
// stand side by side, so their order has to be watched: the row comes first.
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

// The problem is a finished text set after the colon; the texts below, which say what is wrong
// with a calibration value, can serve as one.
error calibration_unusable_error(std::string_view path, std::string_view problem) {
    return error(message(QT_TRANSLATE_NOOP("Messages", "'%1' cannot be read under the calibration: %2"),
                         {file_name_of(path), problem}));
}
// The key is the name written in the settings file and is shown untranslated, so that the user can
// find the entry.
std::string negative_row_text(std::string_view key, long long value) {
    return message(QT_TRANSLATE_NOOP("Messages", "%1 is %2, and rows count from 0"), {key, number(value)});
}
std::string negative_column_text(std::string_view key, long long value) {
    return message(QT_TRANSLATE_NOOP("Messages", "%1 is %2, and columns count from 0"), {key, number(value)});
}
// last_row is an index and not a count: for a file of 5 rows it has to be 4, so that the text
// reads "the rows are 0 to 4".
std::string start_beyond_rows_text(long long start, long long last_row) {
    return message(QT_TRANSLATE_NOOP("Messages", "line_start is %1, but the rows are 0 to %2"),
                   {number(start), number(last_row)});
}
// Covers the case where start and closing rows together use up the file. With rows 0 to 9, a
// line_start of 8 and 2 closing rows, rows 8 and 9 are cut off at the end and none is left from 8
// on. As above, last_row is an index.
std::string closing_rows_leave_none_text(long long closing, long long start, long long last_row) {
    return message(
        QT_TRANSLATE_NOOP("Messages",
                          "closing_rows is %1, which leaves no row from line_start %2 on (the rows are 0 to %3)"),
        {number(closing), number(start), number(last_row)});
}

// Names at most ten rows and counts the others. Rows 3 and 7 give "2 rows have no readable date
// and are dated 31/12/9999: rows 3 and 7"; of twelve rows the first ten are named, followed by "
// and 2 more". The order is that of the vector, which is not sorted here.
std::string undated_rows_text(const std::vector<long long>& rows) {
    // Keeps the message short however many rows are undated.
    constexpr std::size_t named = 10;
    const std::size_t n = rows.size();
    const std::size_t shown = n < named ? n : named;
    std::string list;
    for (std::size_t i = 0; i < shown; ++i) {
        // " and " goes before the last row only when all rows are named. In a shortened list the
        // last joint is a comma, since " and %1 more" still follows and the word would stand
        // twice. The spaces are part of the source string, so a translation has to bring its own.
        if (i > 0) list += (i + 1 == shown && n <= named) ? message(QT_TRANSLATE_NOOP("Messages", " and ")) : ", ";
        list += number(rows[i]);
    }
    // Only what was not named is counted: 11 rows give " and 1 more".
    if (n > named)
        list += message(QT_TRANSLATE_NOOP("Messages", " and %1 more"), {number(static_cast<long long>(n - named))});
    // The singular differs in more than the number ("has", "is", "row"), so it is a source string
    // of its own with the list as %1, where the plural has the count as %1 and the list as %2.
    if (n == 1)
        return message(QT_TRANSLATE_NOOP("Messages", "1 row has no readable date and is dated 31/12/9999: row %1"),
                       {list});
    return message(QT_TRANSLATE_NOOP("Messages", "%1 rows have no readable date and are dated 31/12/9999: rows %2"),
                   {number(static_cast<long long>(n)), list});
}

// Ends a message with a stop unless its last byte sorts at or below '.', as '.', '!', ')' and the
// quotes do. So a text that ends in a letter or a digit gets one, and an empty text stays empty.
std::string error_box_text(std::string_view message_text) {
    std::string text(message_text);
    // Compared as unsigned, because the bytes of a non-ASCII letter in UTF-8 are 128 and above and
    // would be negative where char is signed; a text ending in such a letter would then get no
    // stop. The test for empty comes first, as back() needs a character.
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
// The library's own message is set in as it comes, so it stays in the library's language within a
// translated text.
std::string rule_regex_text(std::string_view library_message) {
    return message(QT_TRANSLATE_NOOP("Messages", "Invalid regular expression: %1"), {library_message});
}
// The repetition is quoted as it stands in the pattern, so that the user can find the place; the
// limit is passed in, so the text does not have to follow a change of it.
std::string rule_regex_repetition_text(std::string_view repetition, int limit) {
    return message(QT_TRANSLATE_NOOP("Messages", "Invalid regular expression: the repetition %1 counts beyond %2"),
                   {repetition, number(limit)});
}
// Gives both the size reached and the limit, so that the user can judge how far the pattern has to
// shrink.
std::string rule_regex_size_text(int steps, int limit) {
    return message(
        QT_TRANSLATE_NOOP("Messages", "Invalid regular expression: too complex (%1 steps compiled, at most %2)"),
        {number(steps), number(limit)});
}
std::string rule_category_missing(std::string_view category) {
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' is not in the category list"), {category});
}
// The reason is another finished text: rule 3 with rule_without_category_text gives "Rule 3 was
// not loaded: A rule needs a category".
std::string rule_not_loaded_text(int rule, std::string_view why) {
    return message(QT_TRANSLATE_NOOP("Messages", "Rule %1 was not loaded: %2"), {number(rule), why});
}
std::string rule_entry_unknown_text(std::string_view key) {
    return message(QT_TRANSLATE_NOOP("Messages", "The entry '%1' of the rules is not a field of a rule"), {key});
}
// path is where the learned file stood and aside is its new name. The text speaks of the move as
// done, so it belongs after the file has been set aside.
std::string learned_file_set_aside_text(std::string_view path, std::string_view aside) {
    return message(QT_TRANSLATE_NOOP("Messages",
                                     "The learned categories in %1 could not be read; the file was set "
                                     "aside as %2 and learning starts afresh"),
                   {path, aside});
}
// Unlike the text above, this one says that the file stays in place and is left unchanged, so it
// must not be used once the file has been moved or rewritten.
std::string learned_file_unread_text(std::string_view reason) {
    return message(
        QT_TRANSLATE_NOOP("Messages",
                          "The learned categories could not be read, so they are neither used nor changed: %1"),
        {reason});
}
// Says that the statement itself was saved, so it holds only when that save came first and
// succeeded.
std::string learned_file_unwritten_text(std::string_view path) {
    return message(
        QT_TRANSLATE_NOOP("Messages", "The statement was saved, but the learned categories could not be written to %1"),
        {path});
}

// The singular has the count written into the text and the file as %1; the plural has the count as
// %1 and the file as %2. The value lists differ for that reason.
std::string shared_lines_text(long long lines, std::string_view file) {
    if (lines == 1) return message(QT_TRANSLATE_NOOP("Messages", "1 line of this statement is also in '%1'"), {file});
    return message(QT_TRANSLATE_NOOP("Messages", "%1 lines of this statement are also in '%2'"), {number(lines), file});
}

std::string month_file_too_large_text(std::string_view file) {
    return message(QT_TRANSLATE_NOOP("Messages", "'%1' is too large to be one month, so it is left out of the months"),
                   {file});
}

// The two branches take the same five values in the same order and differ only in "above" and
// "below". The direction is told by the word, so percent should come without a sign. In "%3%" the
// first two characters are the slot, and the last %, followed by a space, is kept by fill: "25"
// gives "25% above".
std::string month_against_median_text(std::string_view category, std::string_view amount, bool above,
                                      std::string_view percent, std::string_view median, int months) {
    // A named string, so that the view taken of it is valid in either branch.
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

// For a category with nothing in the median month: a percentage of nothing cannot be given, so
// this text has no slot for one.
std::string month_without_median_text(std::string_view category, std::string_view amount, int months) {
    return output(QT_TRANSLATE_NOOP("Output", "%1: %2 this month, none in your median month over the last %3 months"),
                  {category, amount, number(months)});
}

// The words "keep" and "lose" carry the sign, so a loss should be passed as a plain amount.
// year_amount is passed in ready made and not worked out from amount here.
std::string median_month_text(bool keeps, std::string_view amount, std::string_view year_amount) {
    if (keeps)
        return output(QT_TRANSLATE_NOOP("Output", "In a median month you keep %1: %2 in 12 months"),
                      {amount, year_amount});
    return output(QT_TRANSLATE_NOOP("Output", "In a median month you lose %1: %2 in 12 months"), {amount, year_amount});
}

namespace output_texts {
// The texts of the advice. They take amounts as finished strings, so currency, separators and
// rounding are settled by the caller, and they are looked up under the output context. The list of
// excluded types comes as one joined text.
std::string profit_after_exclusions(std::string_view excluded, std::string_view profit) {
    return output(
        QT_TRANSLATE_NOOP("Output",
                          "After excluding the following types of expenses: %1 you will have a monthly profit of %2."),
        {excluded, profit});
}
std::string profit_without_exclusions(std::string_view profit) {
    return output(
        QT_TRANSLATE_NOOP("Output", "By not excluding any types of expenses you will have a monthly profit of %1."),
        {profit});
}
// The 6 and 12 months are written into the sentence, so the two amounts have to be worked out for
// just those spans.
std::string profit_ahead(std::string_view six_months, std::string_view twelve_months) {
    return output(QT_TRANSLATE_NOOP("Output",
                                    "By maintaining this expenditure level in the next 6 months you will have a profit "
                                    "of %1 and %2 after 12 months."),
                  {six_months, twelve_months});
}
std::string no_vehicles() {
    return output(QT_TRANSLATE_NOOP("Output",
                                    "You have not setup any investment accounts, it is advisable that you do so to "
                                    "maximise the growth of your profits"));
}
std::string invest_in_vehicles() {
    return output(QT_TRANSLATE_NOOP("Output", "Invest your profit in the following financial vehicles: "));
}
// The share goes into parentheses and is shown as passed, so a percent sign has to be part of the
// string.
std::string vehicle_line(std::string_view name, std::string_view amount, std::string_view share, std::string_view roi) {
    return output(QT_TRANSLATE_NOOP("Output", "* %1: %2 (%3) with a return on investment of %4"),
                  {name, amount, share, roi});
}
std::string not_available() { return output(QT_TRANSLATE_NOOP("Output", "n/a")); }
std::string over_saving() {
    return output(QT_TRANSLATE_NOOP(
        "Output", "You are over saving, check your investment accounts and reduce some contributions."));
}
std::string profit_not_all_saved(std::string_view total_roi) {
    return output(
        QT_TRANSLATE_NOOP("Output", "You have not saved your entire profit. Your total return on investment is: %1"),
        {total_roi});
}
// Inside the body the parameter hides the function of the same name, so total_roi in the value
// list is the text passed in.
std::string total_roi(std::string_view total_roi) {
    return output(QT_TRANSLATE_NOOP("Output", "Your total return on investment is: %1"), {total_roi});
}
// The text already says that it is a loss, so the amount is expected without a minus.
std::string loss_after_exclusions(std::string_view excluded, std::string_view loss) {
    return output(
        QT_TRANSLATE_NOOP(
            "Output", "After excluding the following types of expenses: %1 you will still have a monthly loss of %2."),
        {excluded, loss});
}
std::string loss_without_exclusions(std::string_view loss) {
    return output(
        QT_TRANSLATE_NOOP("Output", "By not excluding any types of expenses you will have a monthly loss of %1."),
        {loss});
}
std::string loss_ahead(std::string_view six_months, std::string_view twelve_months) {
    return output(QT_TRANSLATE_NOOP("Output",
                                    "By maintaining this expenditure level in the next 6 months you will have a loss "
                                    "of %1 and %2 after 12 months."),
                  {six_months, twelve_months});
}
// The amount is per year, as the sentence says; a monthly figure would have to be multiplied
// before the call.
std::string break_even_salary(std::string_view salary) {
    return output(
        QT_TRANSLATE_NOOP(
            "Output",
            "You are not breaking even on this salary, you should aim for at least a NETT salary of %1 per year"),
        {salary});
}
// Takes two daily rates: per_day is %2, measured over the given days, and approximately_per_day is
// %5, which belongs to the 12 month total in %4. All six parameters are string views in the order
// of their slots, so a swapped pair would compile unnoticed.
std::string rate_of_expense(std::string_view days, std::string_view per_day, std::string_view per_year,
                            std::string_view twelve_months, std::string_view approximately_per_day,
                            std::string_view per_week) {
    return output(
        QT_TRANSLATE_NOOP(
            "Output",
            "Over %1 days, your rate of expense is %2 per day, meaning that over a period of 365 days, you could spend "
            "on average a total of %3. If this is all you spend every month, you will likely spend a total of %4 in 12 "
            "months with a rate of expense of approximately %5 per day or %6 per week"),
        {days, per_day, per_year, twelve_months, approximately_per_day, per_week});
}
// For a statement whose lines share one date, where there is no span of days to divide by. The
// measured rate and the yearly figure taken from it are left out, so the slots are numbered anew:
// the 12 month total is %1 here and %4 above.
std::string rate_of_expense_one_day(std::string_view twelve_months, std::string_view per_day,
                                    std::string_view per_week) {
    return output(QT_TRANSLATE_NOOP("Output",
                                    "All lines fall on one day, so no rate of expense per day can be given. If this is "
                                    "all you spend every month, you will likely spend a total of %1 in 12 months with "
                                    "a rate of expense of approximately %2 per day or %3 per week"),
                  {twelve_months, per_day, per_week});
}
// Ends in a space after the colon, which a translation has to keep if text is to follow on the
// same line.
std::string budget_heading() {
    return output(QT_TRANSLATE_NOOP("Output", "Follow this budget to meet the projected targets. Budget: "));
}
// The amount comes before the category, both in the parameters and in the line: "* R 100 for
// Food".
std::string budget_line(std::string_view amount, std::string_view category) {
    return output(QT_TRANSLATE_NOOP("Output", "* %1 for %2"), {amount, category});
}
std::string budget_total(std::string_view total) {
    return output(QT_TRANSLATE_NOOP("Output", "The total amount spent on this budget will be %1"), {total});
}
std::string profit_label() { return output(QT_TRANSLATE_NOOP("Output", "Profit")); }
// Takes any number and has no upper bound, unlike month_name: it labels a counted month and not
// one of the calendar.
std::string month_label(int month) { return output(QT_TRANSLATE_NOOP("Output", "Month %1"), {std::to_string(month)}); }
}  // namespace output_texts

}  // namespace lumvex
