#include "statement/calibration_options.h"

#include "platform/convert.h"
#include "platform/errors.h"

// Marks a caption for the translation tools under the configurator's context; it stays the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#define caption(text) QT_TRANSLATE_NOOP("lumvex::ui::Tform_custom_statement_configurator", text)

namespace lumvex {
namespace {

// A flag is any whole number, 0 for off; another text gives the first value.
bool flag_of(std::string_view text, bool first) {
    if (const auto n = try_parse_int(text)) return *n != 0;
    return first;
}
std::string flag_text(bool on) { return on ? "1" : "0"; }

int number_of(std::string_view text, int first) { return try_parse_int(text).value_or(first); }
std::string number_text(int n) { return std::to_string(n); }

// A single character, or "space"; none for the empty text and anything else.
std::optional<char> char_of(std::string_view text) {
    if (text == "space") return ' ';
    if (text.size() != 1) return std::nullopt;
    return text[0];
}
std::string char_text(std::optional<char> c) {
    if (!c) return {};
    return *c == ' ' ? std::string("space") : std::string(1, *c);
}

constexpr option_choice separators[] = {
    {",", caption("Comma")}, {";", caption("Semicolon")}, {"tab", caption("Tab")}, {"|", caption("Bar |")}};
constexpr option_choice encodings[] = {
    {"", caption("Bytes as they are")}, {"automatic", caption("Automatic")}, {"utf-8", "UTF-8"}, {"utf-16", "UTF-16"},
    {"windows-1252", "Windows-1252"},   {"iso-8859-1", "ISO-8859-1"}};
constexpr option_choice layouts[] = {{"signed", caption("One signed column")},
                                     {"debit_credit", caption("Debit and credit columns")},
                                     {"indicator", caption("Amount and indicator")}};
constexpr option_choice decimals[] = {{"", caption("Regional")}, {".", caption("Point .")}, {",", caption("Comma ,")}};
constexpr option_choice thousands[] = {{"", caption("None")},
                                       {",", caption("Comma ,")},
                                       {".", caption("Point .")},
                                       {"space", caption("Space")},
                                       {"'", caption("Apostrophe '")}};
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
    {"separator", k::character_choice, ",", true, p::reading, "field_separator", caption("Separator"), "", separators,
     [](const c& x) { return separator_text(x.field_separator); },
     [](c& x, std::string_view t) { x.field_separator = separator_of(t); }},
    {"spreadsheet_fields",
     k::flag,
     "0",
     true,
     p::reading,
     "spreadsheet_fields",
     caption("Spreadsheet fields"),
     caption("An empty field keeps its place and the quotes around a field go"),
     {},
     [](const c& x) { return flag_text(x.spreadsheet_fields); },
     [](c& x, std::string_view t) { x.spreadsheet_fields = flag_of(t, false); }},
    {"encoding", k::choice, "", true, p::reading, "encoding", caption("Encoding"), "", encodings,
     [](const c& x) { return encoding_text(x.encoding); },
     [](c& x, std::string_view t) { x.encoding = encoding_of(t); }},
    {"amounts", k::choice, "signed", true, p::amounts, "amount_layout", caption("Layout"), "", layouts,
     [](const c& x) { return layout_text(x.amounts); }, [](c& x, std::string_view t) { x.amounts = layout_of(t); }},
    {"debit_col",
     k::number,
     "-1",
     false,
     p::amounts,
     "debit_column",
     caption("Debit Column"),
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
     caption("Credit Column"),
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
     caption("Indicator Column"),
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
     caption("Debit Text"),
     caption("The indicator's text for money paid out"),
     {},
     [](const c& x) { return x.debit_text; },
     [](c& x, std::string_view t) { x.debit_text = t; }},
    {"sign_flip",
     k::flag,
     "0",
     true,
     p::amounts,
     "sign_flip",
     caption("Flip the sign"),
     "",
     {},
     [](const c& x) { return flag_text(x.sign_flip); },
     [](c& x, std::string_view t) { x.sign_flip = flag_of(t, false); }},
    {"decimal_separator", k::choice, "", true, p::amounts, "decimal_separator", caption("Decimal"), "", decimals,
     [](const c& x) { return char_text(x.decimal_separator); },
     [](c& x, std::string_view t) { x.decimal_separator = char_of(t); }},
    {"thousands_separator", k::choice, "", true, p::amounts, "thousands_separator", caption("Thousands"), "", thousands,
     [](const c& x) {
         return char_text(x.thousands_separator ? std::optional<char>(x.thousands_separator) : std::nullopt);
     },
     [](c& x, std::string_view t) { x.thousands_separator = char_of(t).value_or(0); }},
    {"amount_forms",
     k::flag,
     "0",
     true,
     p::amounts,
     "amount_forms",
     caption("Currency and sign forms"),
     caption("A currency symbol or code, (45.30) and 45.30- as negatives, CR and DR"),
     {},
     [](const c& x) { return flag_text(x.amount_forms); },
     [](c& x, std::string_view t) { x.amount_forms = flag_of(t, false); }},
    {"date_pattern", k::text, "", true, p::dates, "date_pattern", caption("Date Pattern"),
     caption("Empty: the digit positions of the boxes"), patterns, [](const c& x) { return x.date_pattern; },
     [](c& x, std::string_view t) { x.date_pattern = t; }},
    {"read_to_end",
     k::flag,
     "0",
     true,
     p::reading,
     "read_to_end",
     caption("To the end, less the closing rows"),
     caption("From Line Start to the last row of the file, leaving out the closing rows"),
     {},
     [](const c& x) { return flag_text(x.read_to_end); },
     [](c& x, std::string_view t) { x.read_to_end = flag_of(t, false); }},
    {"closing_rows",
     k::number,
     "0",
     false,
     p::reading,
     "closing_rows",
     caption("Closing rows"),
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

std::span<const calibration_option> calibration_options() { return options; }

const calibration_option* find_calibration_option(std::string_view key) {
    for (const auto& option : options)
        if (option.key == key) return &option;
    return nullptr;
}

std::optional<std::string> option_refusal(const calibration_option& option, std::string_view text) {
    // An empty number box stands for the first value.
    if (option.kind == option_kind::number && !text.empty() && !try_parse_int(text))
        return not_whole_number_message(text, option.label);
    if (option.kind == option_kind::character_choice && text.size() != 1) return texts::one_character_separator();
    return std::nullopt;
}

}  // namespace lumvex
