#pragma once
// How a custom statement is read: which rows, which fields, where the date's parts stand, and the
// reading options of bank exports (field separator, encoding, amount columns and forms, a date
// pattern, rows to the end). One value behind custom_statement's accessors, the reader, the
// configurator's samples and its Ok. A calibration whose reading options are all at their first
// values reads every file as the fifteen keys alone always did.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_keys.h"

namespace lumvex {

class ini_file;

inline constexpr const char* calibration_section = keys::calibration_section.data();
// The index of the named calibrations.
inline constexpr const char* profiles_section = keys::profile_index.file_section.data();

// A date part that is no whole number falls back to 31 December 9999.
inline constexpr int fallback_year = 9999;
inline constexpr int fallback_month = 12;
inline constexpr int fallback_day = 31;

// The piece of text from 1-based position begin to end inclusive: a position below 1 counts as 1
// with the length unchanged, a piece running past the end stops there, a length of 0 or less or a
// start past the end gives nothing. Wide enough for any two 32-bit positions.
[[nodiscard]] std::string_view calibration_piece(std::string_view text, long long begin, long long end);

// The whole number of a piece of a date, or the fall-back.
[[nodiscard]] int date_piece_number(std::string_view date_text, long long begin, long long end, int fall_back);

// The labels of the configurator's rows: "%d Start" and "%d End".
[[nodiscard]] std::string start_label(long long line);
[[nodiscard]] std::string end_label(long long line);

// How the file's bytes become text. as_read keeps them as they are.
enum class text_encoding { as_read, utf8, utf16, windows_1252, iso_8859_1, automatic };

// Where a row's amount comes from.
enum class amount_layout {
    signed_column,  // one column, negative for money paid out
    debit_credit,   // a debit and a credit column, either may be empty
    indicator,      // one column and a column whose text says whether it is a debit
};

struct calibration {
    // The fifteen keys of the settings file.
    int line_start = 0;
    int line_end = 0;
    int date_col = 0;
    int amount_col = 0;
    int year_begin = 0;
    int year_end = 0;
    int month_begin = 0;
    int month_end = 0;
    int day_begin = 0;
    int day_end = 0;
    std::array<int, 5> description_col{-1, -1, -1, -1, -1};

    // Reading options; their first values read a file as the fifteen keys alone do.
    char field_separator = ',';
    // Fields as a spreadsheet reads them: an empty field keeps its place (so columns count every
    // field, and a separator at the end opens one more), and the double quotes around a field go.
    bool spreadsheet_fields = false;
    text_encoding encoding = text_encoding::as_read;
    amount_layout amounts = amount_layout::signed_column;
    int debit_col = -1;
    int credit_col = -1;
    int indicator_col = -1;
    std::string debit_text;                 // the indicator's text for money paid out
    bool sign_flip = false;                 // amounts read with the other sign
    std::optional<char> decimal_separator;  // none: the regional one
    char thousands_separator = 0;           // 0: none; ' ' also takes the no-break spaces
    bool amount_forms = false;              // currency symbols or codes, (45.30), 45.30-, CR and DR suffixes
    std::string date_pattern;               // empty: the digit positions
    bool read_to_end = false;               // to the last row less closing_rows, instead of line_end
    int closing_rows = 0;
    std::string heading;  // the heading line of the file the profile was made on

    // The values of a profile the user makes: automatic encoding, spreadsheet fields, amount
    // forms read, rows to the end of any file.
    [[nodiscard]] static calibration new_profile();

    // True when every reading option has its first value: the fifteen keys alone decide.
    [[nodiscard]] bool reads_as_before() const;

    // The keys of section; a missing key or one that does not hold its kind of value gives the
    // value of a calibration made afresh.
    void load(const ini_file& ini, std::string_view section);
    // Writes every key into section, over the ones there; a section that reads as this calibration
    // already is left as it stands.
    void save(ini_file& ini, std::string_view section) const;

    // The index of the last row to read among row_count rows.
    [[nodiscard]] long long last_row(long long row_count) const;

    // Why no file can be read under this calibration, in the program's words: a first row below
    // 0, or a column it reads below 0 (the reading options need every column they name; without
    // them such a field is absent). None when a file can. Closing rows below 0 leave none out.
    [[nodiscard]] std::optional<std::string> problem() const;
    // The same, and why a file of row_count rows (more than 0) cannot: a first row beyond its
    // rows, or closing rows that leave none. A range that ends before it starts is no problem:
    // it reads no row.
    [[nodiscard]] std::optional<std::string> problem_with_rows(long long row_count) const;

    friend bool operator==(const calibration&, const calibration&) = default;
};

// The texts of the settings file for the options, and back; an unknown text gives the first value.
[[nodiscard]] std::string separator_text(char separator);
[[nodiscard]] char separator_of(std::string_view text);
[[nodiscard]] std::string encoding_text(text_encoding encoding);
[[nodiscard]] text_encoding encoding_of(std::string_view text);
[[nodiscard]] std::string layout_text(amount_layout layout);
[[nodiscard]] amount_layout layout_of(std::string_view text);

// A calibration kept under a name, beside the active one.
struct named_calibration {
    std::string name;
    calibration value;
    friend bool operator==(const named_calibration&, const named_calibration&) = default;
};

// The name of the active calibration's profile ("" when it has none).
[[nodiscard]] std::string active_profile_name(const ini_file& ini);
// The profiles of the index, in its order.
[[nodiscard]] std::vector<named_calibration> load_profiles(const ini_file& ini);
// Replaces the index and the profiles' sections (the old index finds the old sections).
void save_profiles(ini_file& ini, const std::vector<named_calibration>& profiles);
// Stores the active calibration under its profile's name, and the profiles, in one replacement of
// the file at path.
void save_active_and_profiles(const std::string& path, const calibration& active, std::string_view active_name,
                              const std::vector<named_calibration>& profiles);

// Why a name cannot be a profile's: empty, a line break, a ']', or one that profiles already hold
// (letter case aside; the profile at index except_index does not count). None when it can.
[[nodiscard]] std::optional<std::string> profile_name_problem(std::string_view name,
                                                              const std::vector<named_calibration>& profiles,
                                                              long long except_index = -1);

// The profile whose heading is the given heading line, other than the one named; none when none.
[[nodiscard]] const named_calibration* profile_with_heading(const std::vector<named_calibration>& profiles,
                                                            std::string_view heading, std::string_view except_name);

// The profile of that name (letter case aside); none when there is none.
[[nodiscard]] const named_calibration* find_profile(const std::vector<named_calibration>& profiles,
                                                    std::string_view name);

// The saved profile whose heading is the heading line of the file at path, when the active
// calibration (of the given profile name) keeps another heading: the one to offer instead. None
// when the file has no heading line, the active one matches, or no other profile does.
[[nodiscard]] const named_calibration* profile_offered_for(const std::string& path, const calibration& active,
                                                           std::string_view active_name,
                                                           const std::vector<named_calibration>& profiles);

// The heading line of a file's data as a profile keeps it: the first line that is not empty,
// decoded as the encoding says, trimmed of blanks; "" when there is none.
[[nodiscard]] std::string heading_line(std::string_view data, text_encoding encoding);

}  // namespace lumvex
