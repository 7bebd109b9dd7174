/*
 * Converts a calibration to settings keys and back, judges whether it can read a file of a given
 * length, and keeps named profiles beside the active one. Loading and saving walk the same two
 * tables, the positions below and calibration_options(), so a field in neither table would be lost
 * between runs. reads_as_before() splits the checks into a lenient and a strict mode: problem()
 * asks it first, and problem_with_rows() builds on both. The savers compare what the file already
 * reads as with the new value and write only on a difference. save_active_and_profiles() joins
 * them in one update of the file.
 */
#include "statement/calibration.h"

#include <algorithm>
#include <iterator>

#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/read_file.h"
#include "platform/regional.h"
#include "statement/calibration_options.h"
#include "statement/text_encoding.h"

namespace lumvex {
namespace {

// The fifteen keys of the calibration, each with its place in a calibration and its first value,
// in the order they are written.
// (The keys and their first values are the rows of keys::calibration_positions, in this order.)
struct fifteen_key {
    // Null for a description row; description then holds the index into description_col.
    int calibration::*field;
    int description = -1;  // the description entry instead of field, when 0 or more
};
// Rows meet their keys by position alone, so moving a row in one table only would store a value
// under another field's key. The row {nullptr, 0} stands for description_col[0] and {nullptr, 4}
// for description_col[4].
constexpr fifteen_key fifteen_fields[] = {
    {&calibration::line_start},
    {&calibration::line_end},
    {&calibration::date_col},
    {&calibration::amount_col},
    {&calibration::year_begin},
    {&calibration::year_end},
    {&calibration::month_begin},
    {&calibration::month_end},
    {&calibration::day_begin},
    {&calibration::day_end},
    {nullptr, 0},
    {nullptr, 1},
    {nullptr, 2},
    {nullptr, 3},
    {nullptr, 4},
};
// Confirms equal lengths, not equal order: that has to be kept by hand.
static_assert(std::size(fifteen_fields) == keys::calibration_positions.size());

// One row of both tables joined: the key's text, the field it fills and its first value as a
// number.
struct fifteen_row {
    std::string_view key;
    const fifteen_key* place = nullptr;
    int first = 0;
};
const std::array<fifteen_row, std::size(fifteen_fields)>& fifteen_keys() {
    // Built once, on the first call. The stored pointers stay good because fifteen_fields lives as
    // long as the program.
    static const auto rows = [] {
        std::array<fifteen_row, std::size(fifteen_fields)> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const setting_key& k = keys::calibration_positions[i];
            // A first value that does not parse as a number counts as 0.
            made[i] = {k.key, &fifteen_fields[i], try_parse_int(k.first).value_or(0)};
        }
        return made;
    }();
    return rows;
}

// Gives a reference so that load() can assign through it; the const overload below serves save().
// With a null field, description must be 0 to 4, since the array access is not checked.
int& value_of(calibration& c, const fifteen_row& r) {
    const fifteen_key& k = *r.place;
    return k.field ? c.*k.field : c.description_col[static_cast<std::size_t>(k.description)];
}
int value_of(const calibration& c, const fifteen_row& r) {
    const fifteen_key& k = *r.place;
    return k.field ? c.*k.field : c.description_col[static_cast<std::size_t>(k.description)];
}

std::string char_text(char c) { return c == ' ' ? std::string("space") : std::string(1, c); }

// Blank means any byte up to 32, so tabs, line breaks and zero bytes go too. The casts matter
// where char is signed: bytes from 128 up, as in UTF-8 letters, would be negative there and be
// trimmed as blanks.
std::string_view trim_blanks(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) t.remove_suffix(1);
    return t;
}

}  // namespace

std::string_view calibration_piece(std::string_view text, long long begin, long long end) {
    // The length is taken before begin is raised to 1. In "2024-03-15", 9 to 10 gives "15", while
    // -1 to 2 has length 4 and gives "2024".
    const long long length = end - begin + 1;
    if (length <= 0) return {};
    const long long start = std::max(begin, 1LL);
    const auto size = static_cast<long long>(text.size());
    if (start > size) return {};
    // start is within 1 to size here, so substr cannot throw. With size 10 and start 9 two
    // characters are left, which caps a longer piece.
    return text.substr(static_cast<std::size_t>(start - 1),
                       static_cast<std::size_t>(std::min(length, size - start + 1)));
}

// No calendar check is made: a month piece of "13" comes back as 13, and fall_back is used only
// when the piece does not parse.
int date_piece_number(std::string_view date_text, long long begin, long long end, int fall_back) {
    return try_parse_int(calibration_piece(date_text, begin, end)).value_or(fall_back);
}

std::string start_label(long long line) { return std::to_string(line) + " Start"; }
std::string end_label(long long line) { return std::to_string(line) + " End"; }

// These values differ from the options' first ones, so reads_as_before() is false for a new
// profile and problem() holds it to the strict column checks.
calibration calibration::new_profile() {
    calibration c;
    c.spreadsheet_fields = true;
    c.encoding = text_encoding::automatic;
    c.amount_forms = true;
    c.read_to_end = true;
    return c;
}

// Compares texts, so an option's first value must be spelled exactly as its get() writes it.
// Options that do not decide reading are passed over: closing_rows at 3 changes nothing while
// read_to_end is off.
bool calibration::reads_as_before() const {
    for (const auto& option : calibration_options())
        if (option.decides_reading && option.get(*this) != option.first) return false;
    return true;
}

// Row indexes start at 0: 10 rows with 2 closing rows end at 10 - 1 - 2 = 7. Too many closing rows
// give an index before line_start or below 0, which problem_with_rows() reports. line_end is
// returned without regard to row_count.
long long calibration::last_row(long long row_count) const {
    if (!read_to_end) return line_end;
    return row_count - 1 - std::max(closing_rows, 0);
}

std::optional<std::string> calibration::problem() const {
    // Tested ahead of the mode, because a negative first row is a problem in both.
    if (line_start < 0) return negative_row_text("line_start", line_start);
    if (reads_as_before()) return std::nullopt;
    const auto column = [](std::string_view key, int value) -> std::optional<std::string> {
        if (value < 0) return negative_column_text(key, value);
        return std::nullopt;
    };
    // found keeps the first problem met, so the date column is reported before an amount column.
    std::optional<std::string> found = column("date_col", date_col);
    // Only the columns the layout reads are checked. Choosing debit_credit and leaving debit_col
    // at its -1 is reported, whatever amount_col holds.
    switch (amounts) {
    case amount_layout::signed_column:
        if (!found) found = column("amount_col", amount_col);
        break;
    case amount_layout::debit_credit:
        if (!found) found = column("debit_col", debit_col);
        if (!found) found = column("credit_col", credit_col);
        break;
    case amount_layout::indicator:
        if (!found) found = column("amount_col", amount_col);
        if (!found) found = column("indicator_col", indicator_col);
        break;
    }
    return found;
}

std::optional<std::string> calibration::problem_with_rows(long long row_count) const {
    if (auto found = problem()) return found;
    // Strict calibrations with a fixed line_end join the earlier mode here, since closing rows
    // play no part in their range.
    const bool as_before = reads_as_before() || !read_to_end;
    // Must come before the check on line_start, or an empty range starting past the file would be
    // reported as a problem.
    if (as_before && line_end < line_start) return std::nullopt;
    if (line_start >= row_count) return start_beyond_rows_text(line_start, row_count - 1);
    // With 10 rows and line_start 8, one closing row still leaves row 8; two make the last row 7
    // and are reported.
    if (!as_before && last_row(row_count) < line_start)
        return closing_rows_leave_none_text(closing_rows, line_start, row_count - 1);
    return std::nullopt;
}

// Replaces every field, so nothing of the earlier value survives. A missing option is set from its
// first text, through the same parser as a stored one.
void calibration::load(const ini_file& ini, std::string_view section) {
    for (const fifteen_row& k : fifteen_keys()) value_of(*this, k) = ini.read_integer(section, k.key, k.first);

    for (const auto& option : calibration_options())
        option.set(*this, ini.find(section, option.key).value_or(std::string(option.first)));
}

void calibration::save(ini_file& ini, std::string_view section) const {
    // A section that already reads as this calibration stays as it stands: spacing, keys it leaves
    // out and texts of its own included.
    if (ini.section_exists(section)) {
        // Loading into a second calibration compares meanings rather than spellings.
        calibration stored;
        stored.load(ini, section);
        if (stored == *this) return;
    }
    for (const fifteen_row& k : fifteen_keys()) ini.write_integer(section, k.key, value_of(*this, k));

    // A calibration that reads as before is the fifteen keys alone, unless the section holds the
    // other keys already (they are then written back to their first values).
    bool options = !reads_as_before() || !heading.empty();
    // One stored option key is enough to bring in the whole set below; otherwise a stale text
    // would come back at the next load.
    for (const auto& option : calibration_options()) options = options || ini.find(section, option.key).has_value();
    if (!options) return;
    for (const auto& option : calibration_options()) {
        std::string value = option.get(*this);
        // A text that already reads as the value stays as the file holds it ("UTF-8" for utf-8).
        if (const auto old = ini.find(section, option.key)) {
            // Passing the old text through set() and get() gives its normal spelling. A flag
            // stored as "7" turns into "1", so it is left alone when the flag is on.
            calibration probe;
            option.set(probe, *old);
            if (option.get(probe) == value) continue;
        }
        ini.write_string(section, option.key, value);
    }
}

std::string separator_text(char separator) {
    if (separator == '\t') return "tab";
    return char_text(separator);
}

// Reads back the words separator_text() writes, in lower case only. Anything else that is not one
// usable character, such as "" or ";;", becomes a comma.
char separator_of(std::string_view text) {
    if (text == "tab") return '\t';
    if (text == "space") return ' ';
    // A line feed or carriage return cannot separate fields of one line.
    if (text.size() == 1 && text[0] != '\n' && text[0] != '\r' && text[0] != '\0') return text[0];
    return ',';
}

// These spellings are also what encoding_of() searches, so a changed one stops matching files
// already saved.
std::string encoding_text(text_encoding encoding) {
    switch (encoding) {
    case text_encoding::as_read: return "";
    case text_encoding::utf8: return "utf-8";
    case text_encoding::utf16: return "utf-16";
    case text_encoding::windows_1252: return "windows-1252";
    case text_encoding::iso_8859_1: return "iso-8859-1";
    case text_encoding::automatic: return "automatic";
    }
    return "";
}

// as_read is absent from the list because it is the answer for whatever matches nothing. A new
// encoding needs a place here as well as in encoding_text(), or it would load back as as_read.
text_encoding encoding_of(std::string_view text) {
    for (const auto e : {text_encoding::utf8, text_encoding::utf16, text_encoding::windows_1252,
                         text_encoding::iso_8859_1, text_encoding::automatic})
        if (equal_ignoring_case(text, encoding_text(e))) return e;
    return text_encoding::as_read;
}

std::string layout_text(amount_layout layout) {
    switch (layout) {
    case amount_layout::signed_column: return "signed";
    case amount_layout::debit_credit: return "debit_credit";
    case amount_layout::indicator: return "indicator";
    }
    return "signed";
}

// Works like encoding_of(), with signed_column as the answer for an unknown text.
amount_layout layout_of(std::string_view text) {
    for (const auto l : {amount_layout::debit_credit, amount_layout::indicator})
        if (equal_ignoring_case(text, layout_text(l))) return l;
    return amount_layout::signed_column;
}

// ---- profiles --------------------------------------------------------------------------------

std::string active_profile_name(const ini_file& ini) {
    return ini.find(calibration_section, keys::active_profile.key).value_or(std::string());
}

std::vector<named_calibration> load_profiles(const ini_file& ini) {
    std::vector<named_calibration> profiles;
    for (const auto& [key, section] : ini.section_entries(profiles_section)) {
        named_calibration profile;
        profile.name = ini.read_string(section, keys::profile_name.key, keys::profile_name.first);
        if (profile.name.empty()) continue;  // a section lost by hand: nothing to show it by
        profile.value.load(ini, section);
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

void save_profiles(ini_file& ini, const std::vector<named_calibration>& profiles) {
    // The order counts in this comparison, so moving a profile rewrites them all, while an
    // unchanged list leaves the file's own spellings alone.
    if (load_profiles(ini) == profiles) return;
    // The sections go before the index, which is what names them; in the other order they would be
    // left behind. Sections skipped for want of a name are erased too.
    for (const auto& [key, section] : ini.section_entries(profiles_section)) ini.erase_section(section);
    ini.erase_section(profiles_section);
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        // Numbers follow the position in the list: when the second of three profiles is removed,
        // the third is written as number 2.
        const int n = static_cast<int>(i) + 1;
        const std::string section = numbered_key(keys::profile_section, n);
        ini.write_string(profiles_section, numbered_key(keys::profile_index.key, n), section);
        // Clears a section of this name that the old index did not list, so its keys cannot mix
        // with the profile's.
        ini.erase_section(section);
        // Writing the name creates the section, so save() then compares against first values. A
        // calibration equal to those adds no keys and still loads back the same.
        ini.write_string(section, keys::profile_name.key, profiles[i].name);
        profiles[i].value.save(ini, section);
    }
}

void save_active_and_profiles(const std::string& path, const calibration& active, std::string_view active_name,
                              const std::vector<named_calibration>& profiles) {
    // One replacement under the settings lock, so no section is ever half written nor lost to a
    // concurrent save.
    ini_file::update(path, [&](ini_file& ini) {
        active.save(ini, calibration_section);
        // An empty name is written only over an existing key, to clear it; a file that never had a
        // profile does not gain the key.
        if (!active_name.empty() || ini.find(calibration_section, keys::active_profile.key))
            ini.write_string(calibration_section, keys::active_profile.key, active_name);
        // An empty list still has to be saved when the section exists, or deleted profiles would
        // return.
        if (!profiles.empty() || ini.section_exists(profiles_section)) save_profiles(ini, profiles);
    });
}

std::optional<std::string> profile_name_problem(std::string_view name, const std::vector<named_calibration>& profiles,
                                                long long except_index) {
    if (trim_blanks(name).empty()) return empty_profile_name_message();
    // Outer blanks are refused rather than cut, so an accepted name is kept exactly as given.
    if (name.find_first_of("\r\n]") != std::string_view::npos || trim_blanks(name) != name)
        return bad_profile_name_message(name);
    // Giving the index of the profile being renamed lets it keep its name or change only the
    // letter case; -1 matches no index, so all are compared.
    for (std::size_t i = 0; i < profiles.size(); ++i)
        if (static_cast<long long>(i) != except_index && equal_ignoring_case(profiles[i].name, name))
            return duplicate_profile_name_message(name);
    return std::nullopt;
}

const named_calibration* profile_with_heading(const std::vector<named_calibration>& profiles, std::string_view heading,
                                              std::string_view except_name) {
    if (heading.empty()) return nullptr;
    // Headings must match byte for byte, unlike names, and the first match in list order wins. The
    // pointer is into the caller's vector and lasts only while that is unchanged.
    for (const auto& profile : profiles)
        if (!equal_ignoring_case(profile.name, except_name) && !profile.value.heading.empty() &&
            profile.value.heading == heading)
            return &profile;
    return nullptr;
}

const named_calibration* find_profile(const std::vector<named_calibration>& profiles, std::string_view name) {
    for (const auto& profile : profiles)
        if (equal_ignoring_case(profile.name, name)) return &profile;
    return nullptr;
}

const named_calibration* profile_offered_for(const std::string& path, const calibration& active,
                                             std::string_view active_name,
                                             const std::vector<named_calibration>& profiles) {
    // The heading is in the first bytes; a large statement is not read twice for it. A file
    // that cannot be read has none: its load says why.
    std::string head;
    try {
        (void)read_bounded(path, {8192, nullptr}, head);
    } catch (const error&) {
        return nullptr;
    }
    // The active calibration's own encoding plays no part in this reading.
    const std::string heading = heading_line(head, text_encoding::automatic);
    if (heading.empty() || heading == active.heading) return nullptr;
    return profile_with_heading(profiles, heading, active_name);
}

std::string heading_line(std::string_view data, text_encoding encoding) {
    // The first line is all that is needed; UTF-16 takes twice the bytes.
    std::string head(data.substr(0, 8192));
    (void)decode_to_utf8(head, encoding == text_encoding::as_read ? text_encoding::automatic : encoding);
    std::size_t pos = 0;
    while (pos < head.size()) {
        const std::size_t feed = head.find('\n', pos);
        const std::size_t end = feed == std::string::npos ? head.size() : feed;
        // Trimming also removes the carriage return of a CRLF ending. For
        // "\r\n\r\nDate,Amount\r\n" the first two lines come out empty and the third gives
        // "Date,Amount".
        std::string_view line = trim_blanks(std::string_view(head).substr(pos, end - pos));
        // A settings value holds no zero byte or carriage return.
        if (const auto stop = line.find_first_of(std::string_view("\0\r", 2)); stop != std::string_view::npos)
            line = trim_blanks(line.substr(0, stop));
        if (!line.empty()) return std::string(line);
        // Without a line feed this was the last line, and there is no next position to move to.
        if (feed == std::string::npos) break;
        pos = feed + 1;
    }
    return {};
}

}  // namespace lumvex
