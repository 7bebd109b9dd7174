/*
 * Holds the reading options of a calibration as one table: a row ties a settings key to its first
 * value, its caption and choices, and a pair of functions that turn the field into text and back.
 * Loading, saving and the test for first values walk these rows, so a new option joins them by
 * gaining a row. The setters never fail: numbers, flags and choices fall back when a text cannot
 * be read, and free texts are stored as given. option_refusal() is the separate check that tells
 * the user about such a text instead of replacing it silently.
 */
#include "statement/calibration_options.h"

#include "platform/convert.h"
#include "platform/errors.h"

// Marks the captions and hints for the translation tools, in the group "Calibration" where the
// configurator looks them up; here each stays its English text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace lumvex {
namespace {

// A flag is any whole number, 0 for off; another text gives the first value.
bool flag_of(std::string_view text, bool first) {
    // So "0" is off, "2" and "-1" are on, and a word such as "yes" gives first.
    if (const auto n = try_parse_int(text)) return *n != 0;
    return first;
}
// Has to write exactly "0" and "1", because reads_as_before() compares this text with the first
// value in the row.
std::string flag_text(bool on) { return on ? "1" : "0"; }

// The fall-back passed in should equal the row's first value: debit_col has "-1" in its row and -1
// in its setter. If they differed, an unreadable text would load as something other than a missing
// key does.
int number_of(std::string_view text, int first) { return try_parse_int(text).value_or(first); }
std::string number_text(int n) { return std::to_string(n); }

// A single character, or "space"; none for the empty text and anything else.
std::optional<char> char_of(std::string_view text) {
    // The length is counted in bytes, so a character that takes several bytes in UTF-8 gives none.
    // The word "space" is the one longer text accepted.
    if (text == "space") return ' ';
    if (text.size() != 1) return std::nullopt;
    return text[0];
}
// The reverse of char_of(): none becomes the empty text and a blank becomes "space", and both read
// back to the same value.
std::string char_text(std::optional<char> c) {
    if (!c) return {};
    return *c == ' ' ? std::string("space") : std::string(1, *c);
}

// In these lists the first text is the settings spelling and the second the caption. Here the
// first must be what separator_text() writes, hence "tab" and not the tab character. The list does
// not limit the field: separator_of() accepts other single characters too.
constexpr option_choice separators[] = {{",", QT_TRANSLATE_NOOP("Calibration", "Comma")},
                                        {";", QT_TRANSLATE_NOOP("Calibration", "Semicolon")},
                                        {"tab", QT_TRANSLATE_NOOP("Calibration", "Tab")},
                                        {"|", QT_TRANSLATE_NOOP("Calibration", "Bar |")}};
// The first texts repeat the spellings of encoding_text(), with "" for as_read. A spelling
// encoding_of() does not know would quietly select as_read.
constexpr option_choice encodings[] = {{"", QT_TRANSLATE_NOOP("Calibration", "Bytes as they are")},
                                       {"automatic", QT_TRANSLATE_NOOP("Calibration", "Automatic")},
                                       {"utf-8", "UTF-8"},
                                       {"utf-16", "UTF-16"},
                                       {"windows-1252", "Windows-1252"},
                                       {"iso-8859-1", "ISO-8859-1"}};
// The first texts must be those of layout_text(); layout_of() turns an unknown one into the signed
// column.
constexpr option_choice layouts[] = {{"signed", QT_TRANSLATE_NOOP("Calibration", "One signed column")},
                                     {"debit_credit", QT_TRANSLATE_NOOP("Calibration", "Debit and credit columns")},
                                     {"indicator", QT_TRANSLATE_NOOP("Calibration", "Amount and indicator")}};
// The empty text passes through char_of() as no value, which is how decimal_separator says that
// the regional one applies.
constexpr option_choice decimals[] = {{"", QT_TRANSLATE_NOOP("Calibration", "Regional")},
                                      {".", QT_TRANSLATE_NOOP("Calibration", "Point .")},
                                      {",", QT_TRANSLATE_NOOP("Calibration", "Comma ,")}};
// Here the empty text ends as 0 in the field, since thousands_separator is a plain char and not an
// optional. A blank is spelled "space" because char_of() reads that word back as ' '.
constexpr option_choice thousands[] = {{"", QT_TRANSLATE_NOOP("Calibration", "None")},
                                       {",", QT_TRANSLATE_NOOP("Calibration", "Comma ,")},
                                       {".", QT_TRANSLATE_NOOP("Calibration", "Point .")},
                                       {"space", QT_TRANSLATE_NOOP("Calibration", "Space")},
                                       {"'", QT_TRANSLATE_NOOP("Calibration", "Apostrophe '")}};
// Suggestions rather than a limit: date_pattern is of kind text, and its setter stores whatever it
// is given. The empty entry is the first value.
constexpr option_choice patterns[] = {{"", ""},
                                      {"dd/MM/yyyy", "dd/MM/yyyy"},
                                      {"d.M.yyyy", "d.M.yyyy"},
                                      {"yyyy-MM-dd", "yyyy-MM-dd"},
                                      {"MM/dd/yy", "MM/dd/yy"},
                                      {"d MMM yyyy", "d MMM yyyy"},
                                      {"dd-MMM-yy", "dd-MMM-yy"}};

using c = calibration;
using k = option_kind;
using p = option_page;

// The order of the rows is the order the keys are written in.
const calibration_option options[] = {
    {"separator", k::character_choice, ",", true, p::reading, "field_separator",
     QT_TRANSLATE_NOOP("Calibration", "Separator"), "", separators,
     [](const c& x) { return separator_text(x.field_separator); },
     [](c& x, std::string_view t) { x.field_separator = separator_of(t); }},
    {"spreadsheet_fields",
     k::flag,
     "0",
     true,
     p::reading,
     "spreadsheet_fields",
     QT_TRANSLATE_NOOP("Calibration", "Spreadsheet fields"),
     QT_TRANSLATE_NOOP("Calibration", "An empty field keeps its place and the quotes around a field go"),
     {},
     [](const c& x) { return flag_text(x.spreadsheet_fields); },
     [](c& x, std::string_view t) { x.spreadsheet_fields = flag_of(t, false); }},
    {"encoding", k::choice, "", true, p::reading, "encoding", QT_TRANSLATE_NOOP("Calibration", "Encoding"), "",
     encodings, [](const c& x) { return encoding_text(x.encoding); },
     [](c& x, std::string_view t) { x.encoding = encoding_of(t); }},
    {"amounts", k::choice, "signed", true, p::amounts, "amount_layout", QT_TRANSLATE_NOOP("Calibration", "Layout"), "",
     layouts, [](const c& x) { return layout_text(x.amounts); },
     [](c& x, std::string_view t) { x.amounts = layout_of(t); }},
    {"debit_col",
     k::number,
     "-1",
     false,
     p::amounts,
     "debit_column",
     QT_TRANSLATE_NOOP("Calibration", "Debit Column"),
     "",
     {},
     [](const c& x) { return number_text(x.debit_col); },
     [](c& x, std::string_view t) { x.debit_col = number_of(t, -1); }},
    {"credit_col",
     k::number,
     "-1",
     false,
     p::amounts,
     "credit_column",
     QT_TRANSLATE_NOOP("Calibration", "Credit Column"),
     "",
     {},
     [](const c& x) { return number_text(x.credit_col); },
     [](c& x, std::string_view t) { x.credit_col = number_of(t, -1); }},
    {"indicator_col",
     k::number,
     "-1",
     false,
     p::amounts,
     "indicator_column",
     QT_TRANSLATE_NOOP("Calibration", "Indicator Column"),
     "",
     {},
     [](const c& x) { return number_text(x.indicator_col); },
     [](c& x, std::string_view t) { x.indicator_col = number_of(t, -1); }},
    {"debit_text",
     k::text,
     "",
     false,
     p::amounts,
     "debit_text",
     QT_TRANSLATE_NOOP("Calibration", "Debit Text"),
     QT_TRANSLATE_NOOP("Calibration", "The indicator's text for money paid out"),
     {},
     [](const c& x) { return x.debit_text; },
     [](c& x, std::string_view t) { x.debit_text = t; }},
    {"sign_flip",
     k::flag,
     "0",
     true,
     p::amounts,
     "sign_flip",
     QT_TRANSLATE_NOOP("Calibration", "Flip the sign"),
     "",
     {},
     [](const c& x) { return flag_text(x.sign_flip); },
     [](c& x, std::string_view t) { x.sign_flip = flag_of(t, false); }},
    {"decimal_separator", k::choice, "", true, p::amounts, "decimal_separator",
     QT_TRANSLATE_NOOP("Calibration", "Decimal"), "", decimals,
     [](const c& x) { return char_text(x.decimal_separator); },
     [](c& x, std::string_view t) { x.decimal_separator = char_of(t); }},
    {"thousands_separator", k::choice, "", true, p::amounts, "thousands_separator",
     QT_TRANSLATE_NOOP("Calibration", "Thousands"), "", thousands,
     [](const c& x) {
         // The field marks none by 0, while char_text() expects an empty optional. Passed on
         // directly, 0 would become a text of one zero byte, which differs from the first value
         // "", and reads_as_before() would be false even for a calibration with no options set.
         return char_text(x.thousands_separator ? std::optional<char>(x.thousands_separator) : std::nullopt);
     },
     [](c& x, std::string_view t) { x.thousands_separator = char_of(t).value_or(0); }},
    {"amount_forms",
     k::flag,
     "0",
     true,
     p::amounts,
     "amount_forms",
     QT_TRANSLATE_NOOP("Calibration", "Currency and sign forms"),
     QT_TRANSLATE_NOOP("Calibration", "A currency symbol or code, (45.30) and 45.30- as negatives, CR and DR"),
     {},
     [](const c& x) { return flag_text(x.amount_forms); },
     [](c& x, std::string_view t) { x.amount_forms = flag_of(t, false); }},
    {"date_pattern", k::text, "", true, p::dates, "date_pattern", QT_TRANSLATE_NOOP("Calibration", "Date Pattern"),
     QT_TRANSLATE_NOOP("Calibration", "Empty: the digit positions of the boxes"), patterns,
     [](const c& x) { return x.date_pattern; }, [](c& x, std::string_view t) { x.date_pattern = t; }},
    {"read_to_end",
     k::flag,
     "0",
     true,
     p::reading,
     "read_to_end",
     QT_TRANSLATE_NOOP("Calibration", "To the end, less the closing rows"),
     QT_TRANSLATE_NOOP("Calibration", "From Line Start to the last row of the file, leaving out the closing rows"),
     {},
     [](const c& x) { return flag_text(x.read_to_end); },
     [](c& x, std::string_view t) { x.read_to_end = flag_of(t, false); }},
    {"closing_rows",
     k::number,
     "0",
     false,
     p::reading,
     "closing_rows",
     QT_TRANSLATE_NOOP("Calibration", "Closing rows"),
     "",
     {},
     [](const c& x) { return number_text(x.closing_rows); },
     [](c& x, std::string_view t) { x.closing_rows = number_of(t, 0); }},
    {"heading",
     k::text,
     "",
     false,
     p::none,
     "",
     "",
     "",
     {},
     [](const c& x) { return x.heading; },
     [](c& x, std::string_view t) { x.heading = t; }},
};

}  // namespace

// The span views the static table, so it and pointers to its rows stay valid for the whole run.
std::span<const calibration_option> calibration_options() { return options; }

// Keys are compared exactly, letter case included. An unknown key gives null, so the result needs
// a test before use; otherwise it points into the static table and is not to be freed.
const calibration_option* find_calibration_option(std::string_view key) {
    for (const auto& option : options)
        if (option.key == key) return &option;
    return nullptr;
}

// None means the text is acceptable. Only numbers and the separator can be refused; flags, choices
// and free texts pass unchecked. For closing_rows, "abc" is refused here, whereas its setter would
// quietly store 0.
std::optional<std::string> option_refusal(const calibration_option& option, std::string_view text) {
    // An empty number box stands for the first value.
    if (option.kind == option_kind::number && !text.empty() && !try_parse_int(text))
        return not_whole_number_message(text, option.label);
    // An empty text is refused here, unlike for a number. Without this check "" or ";;" would
    // reach separator_of() and silently become a comma.
    if (option.kind == option_kind::character_choice && text.size() != 1) return texts::one_character_separator();
    return std::nullopt;
}

}  // namespace lumvex
