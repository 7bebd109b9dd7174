/*
 * Proposes how to read an unknown bank table and gives a percentage and a reason for each finding.
 * propose_layout mostly works on a sample from the start of the file, and its steps build on one
 * another: the separator gives the fields, the fields give the date column, that column gives the
 * transaction rows, and those rows give the later counts. Small classifiers judge one field by its
 * look, while word lists for headings and marks help to settle the roles of columns. Without
 * lines, dates, transactions or amounts it stops early and the proposal stays incomplete.
 * proposal_settings_text writes the result as commented settings.
 */
#include "statement/layout_detection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/dates.h"
#include "platform/ini_file.h"
#include "statement/bank_amount.h"
#include "statement/bank_date.h"
#include "statement/bank_fields.h"
#include "statement/statement_rows.h"
#include "statement/text_encoding.h"

namespace lumvex {
namespace {

// Sizes in bytes: 256 << 10 is 262144 for the sample at the start and 64 << 10 is 65536 for the
// piece at the end. The row limit applies on top, so a sample of short lines is cut at 2000 rows.
constexpr std::size_t sample_bytes = std::size_t{256} << 10;
constexpr std::size_t tail_bytes = std::size_t{64} << 10;
constexpr std::size_t max_rows = 2000;

// Changes ASCII letters alone and leaves the bytes of UTF-8 sequences as they are. An accented
// capital therefore stays a capital, and the word lists must be written in lower case to match.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// The cast matters where char is signed: the bytes of an accented letter would be negative there,
// count as below 32 and be cut off.
std::string_view trim(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) t.remove_suffix(1);
    return t;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) {
    // Bytes from 0x80 up count as letters, so an accented letter in UTF-8 does not look like the
    // edge of a word to heading_says.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// Whether a heading names one of the words (as a whole word or the start of one).
// Words of five letters or more count inside another word too ("Subcategory").
bool heading_says(std::string_view heading, std::initializer_list<std::string_view> words) {
    const std::string text = lower(heading);
    for (const std::string_view word : words) {
        std::size_t at = text.find(word);
        while (at != std::string::npos) {
            // A short word counts only where a word begins: "ref" is found in "Ref. no", but "in"
            // is not found inside "Booking". The search goes on after such a miss, since the word
            // may stand again further right. The size is in bytes, so an accented letter adds two.
            if (at == 0 || !is_letter(text[at - 1]) || word.size() >= 5) return true;
            at = text.find(word, at + 1);
        }
    }
    return false;
}

// The texts of the headings of each part.
const std::initializer_list<std::string_view> balance_words = {"balance", "saldo", "solde", "kontostand", "running"};
// Short entries such as "af" and "out" are matched at the start of a word only, longer ones such
// as "debit" anywhere in the heading. A short entry added here also catches longer words that
// begin with it.
const std::initializer_list<std::string_view> debit_words = {"debit",   "débit", "paid out", "withdrawal", "money out",
                                                             "addebit", "uscit", "soll",     "belastung",  "ausgang",
                                                             "uitgave", "af",    "charge",   "spent",      "out"};
const std::initializer_list<std::string_view> credit_words = {
    "credit", "crédit",     "paid in", "deposit", "money in", "accredit", "entrat",
    "haben",  "gutschrift", "eingang", "bij",     "received", "in"};
const std::initializer_list<std::string_view> amount_words = {"amount",  "betrag", "montant", "importe", "bedrag",
                                                              "importo", "umsatz", "value",   "sum",     "valor"};
const std::initializer_list<std::string_view> party_words = {
    "payee",       "name",         "empfänger", "empfaenger", "auftraggeber", "beneficiary", "counterparty",
    "merchant",    "begünstigt",   "naam",      "nom",        "tiers",        "payer",       "beneficiario",
    "description", "beschreibung", "libellé",   "narrative",  "details"};
const std::initializer_list<std::string_view> reference_words = {
    "memo",      "reference", "ref",  "verwendungszweck", "purpose", "remittance", "mitteilung",
    "référence", "motif",     "note", "omschrijving",     "concepto"};
// Columns that describe the booking's kind, the account or the money, not the transaction.
const std::initializer_list<std::string_view> kind_words = {
    "type",    "category", "kategori", "kategorie", "buchungstext", "transactie", "code",     "currency",
    "währung", "munt",     "devies",   "valuta",    "whr",          "produkt",    "product",  "status",
    "iban",    "bic",      "account",  "konto",     "rekening",     "straat",     "postcode", "address",
    "adres",   "emoji",    "time",     "id",        "nr",           "number",     "volgnr",   "kwota"};
// Marks are compared with a whole field by is_one_of, not searched for inside it, which is why
// single letters and signs can stand in these two lists.
const std::initializer_list<std::string_view> debit_marks = {"d",    "dr", "db",  "debit", "dbit",  "s",
                                                             "soll", "af", "deb", "-",     "débit", "debet"};
const std::initializer_list<std::string_view> credit_marks = {"c",     "cr",  "credit", "crdt", "h",
                                                              "haben", "bij", "cred",   "+",    "crédit"};

bool is_one_of(std::string_view text, std::initializer_list<std::string_view> words) {
    const std::string t = lower(trim(text));
    return std::find(words.begin(), words.end(), t) != words.end();
}

// ---- dates ----

struct date_shape {
    // The three parts stand in the order of the text, whatever they mean; read_shape assigns year,
    // month and day once an order is chosen.
    std::array<int, 3> value{};
    std::array<int, 3> digits{};  // 0 for a month name
    // The text between the first and second part and between the second and third. Both stay empty
    // for a date of eight digits in a row.
    std::array<std::string, 2> separators;
    int name_at = -1;  // which part is a month name
};

// Gives 1 to 12, or 0 for anything else. The three-letter form and the full English name match in
// any letter case: "Mar" and "MARCH" give 3, while "Sept" gives 0.
int month_of_name(std::string_view text) {
    static constexpr std::array<std::string_view, 12> names = {"jan", "feb", "mar", "apr", "may", "jun",
                                                               "jul", "aug", "sep", "oct", "nov", "dec"};
    if (text.size() < 3) return 0;
    const std::string t = lower(text);
    static constexpr std::array<std::string_view, 12> whole = {"january",   "february", "march",    "april",
                                                               "may",       "june",     "july",     "august",
                                                               "september", "october",  "november", "december"};
    for (std::size_t m = 0; m < 12; ++m)
        if (t == names[m] || t == whole[m]) return static_cast<int>(m + 1);
    return 0;
}

// The shape of a date: three parts (digits or an English month name) with one or two separator
// bytes between them, and perhaps a time after it; or eight digits, year first.
std::optional<date_shape> shape_of_date(std::string_view text) {
    text = trim(text);
    // Six bytes is the shortest text that can hold three parts and a two-digit year, as in
    // "1.1.24".
    if (text.size() < 6 || text.size() > 40) return std::nullopt;
    date_shape shape;
    if (text.size() >= 8 && std::all_of(text.begin(), text.begin() + 8, is_digit) &&
        (text.size() == 8 || !is_digit(text[8]))) {
        const int year = std::stoi(std::string(text.substr(0, 4)));
        // The range of years tells a packed date from other numbers of eight digits: "20240315"
        // passes, while "15032024" would be the year 1503 and is refused.
        if (year < 1900 || year > 2099) return std::nullopt;
        shape.value = {year, std::stoi(std::string(text.substr(4, 2))), std::stoi(std::string(text.substr(6, 2)))};
        shape.digits = {4, 2, 2};
        if (text.size() > 8 && text[8] != ' ' && text[8] != 'T') return std::nullopt;
        return shape;
    }
    std::size_t i = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t start = i;
        if (i < text.size() && is_digit(text[i])) {
            while (i < text.size() && is_digit(text[i])) ++i;
            // More than four digits cannot be part of a date. The limit also keeps std::stoi,
            // which throws on overflow, to small numbers.
            if (i - start > 4) return std::nullopt;
            shape.value[static_cast<std::size_t>(part)] = std::stoi(std::string(text.substr(start, i - start)));
            shape.digits[static_cast<std::size_t>(part)] = static_cast<int>(i - start);
        } else {
            while (i < text.size() && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z'))) ++i;
            // Text that starts with neither a digit nor a letter leaves an empty name here, which
            // gives month 0 and ends the attempt. A second month name is refused as well.
            const int month = month_of_name(text.substr(start, i - start));
            if (month == 0 || shape.name_at >= 0) return std::nullopt;
            shape.name_at = part;
            shape.value[static_cast<std::size_t>(part)] = month;
        }
        if (part == 2) break;
        const std::size_t sep_start = i;
        while (i < text.size() &&
               (text[i] == '.' || text[i] == '/' || text[i] == '-' || text[i] == ' ' || text[i] == ','))
            ++i;
        // Two bytes allow "5. Mar 2024", where a full stop and a blank stand together. Parts
        // without anything between them, as in "15Mar2024", are no date here.
        if (i == sep_start || i - sep_start > 2) return std::nullopt;
        shape.separators[static_cast<std::size_t>(part)] = std::string(text.substr(sep_start, i - sep_start));
    }
    // What follows may only be a time.
    if (i < text.size()) {
        // "2024-03-15T10:30:00+01:00" passes this and the loop below, while "15.03.2024 Total"
        // fails at the first letter.
        if (text[i] != ' ' && text[i] != 'T') return std::nullopt;
        for (std::size_t k = i + 1; k < text.size(); ++k)
            if (!is_digit(text[k]) && text[k] != ':' && text[k] != '.' && text[k] != ' ' && text[k] != '+' &&
                text[k] != 'Z' && text[k] != '-')
                return std::nullopt;
    }
    // A year of four digits comes first or last; a number of more than two digits is no day or month.
    for (std::size_t p = 0; p < 3; ++p)
        if (shape.digits[p] == 3 || (shape.digits[p] == 4 && p == 1)) return std::nullopt;
    // A shape only tells how the text looks, not that the day exists: "45.13.2024" gets this far,
    // and read_shape gives none for it in either order.
    return shape;
}

// The order of a column's numeric dates: year first; or day or month first, the year last.
enum class date_order { year_first, day_first, month_first, named_day_first, named_month_first };

struct date_proposal {
    std::string pattern;
    int percent = 0;
    std::string reason;
};

// Writes a shape as a short key so that dates can be counted by form: "15.03.2024" becomes
// "n.n.Y", "15 Mar 2024" becomes "n N Y" and "20240315" becomes "Ynn". One and two digits share
// the letter n, so "5.3.2024" and "15.03.2024" fall under the same key.
std::string signature(const date_shape& s) {
    std::string sig;
    for (std::size_t p = 0; p < 3; ++p) {
        sig += s.digits[p] == 0 ? 'N' : (s.digits[p] == 4 ? 'Y' : 'n');
        if (p < 2) sig += s.separators[p];
    }
    return sig;
}

std::optional<double> read_shape(const date_shape& s, date_order order) {
    int year = 0, month = 0, day = 0;
    switch (order) {
    case date_order::year_first: year = s.value[0], month = s.value[1], day = s.value[2]; break;
    case date_order::day_first: day = s.value[0], month = s.value[1], year = s.value[2]; break;
    case date_order::month_first: month = s.value[0], day = s.value[1], year = s.value[2]; break;
    case date_order::named_day_first: day = s.value[0], month = s.value[1], year = s.value[2]; break;
    case date_order::named_month_first: month = s.value[0], day = s.value[1], year = s.value[2]; break;
    }
    // A year of two digits is placed between 1950 and 2049: 49 becomes 2049 and 50 becomes 1950.
    // The year is the first part in the year-first order and the last part in the others.
    if (s.digits[order == date_order::year_first ? 0 : 2] <= 2) year = year < 50 ? 2000 + year : 1900 + year;
    return try_encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                           static_cast<std::uint16_t>(day));
}

// ---- numbers ----

struct number_look {
    bool number = false;
    bool negative = false;
    bool has_decimals = false;  // a separator followed by one or two digits at the end
    // The last point or comma of the number, or 0 when it has none. The count of digits behind it
    // separates decimals from thousands.
    char last_separator = 0;
    int digits_after_last = 0;
    bool both_separators = false;
    char group_separator = 0;  // a blank, an apostrophe or a repeated point or comma between digits
    int digit_count = 0;
};

// What a field looks like as an amount, taking currency signs, codes and sign forms aside.
number_look look_at_number(std::string_view text) {
    // The field number stays false until the last lines, so an early return means "not an amount".
    // The negative flag may already be set by then and counts only together with number.
    number_look look;
    text = trim(unquoted(trim(text)));
    if (text.empty() || text.size() > 40) return look;
    std::string core;
    bool letters = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (is_digit(static_cast<char>(c)) || c == '.' || c == ',' || c == '\'' || c == ' ') {
            core += static_cast<char>(c);
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            // In UTF-8 the bytes C2 A0 are a no-break space and E2 80 AF a narrow one, both found
            // between thousands. They become plain blanks here, ahead of the branch below that
            // skips other bytes from 0x80 up as currency symbols.
            core += ' ';
            ++i;
        } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   static_cast<unsigned char>(text[i + 2]) == 0xAF) {
            core += ' ';
            i += 2;
        } else if (c == '-' || c == '(' || c == ')') {
            // A minus sign may stand before or behind the digits, and an opening parenthesis means
            // the same: "12.50-" and "(12.50)" are both negative.
            look.negative = look.negative || c == '-' || c == '(';
        } else if (c == '+' || c == '$' || c >= 0x80) {
            // signs and currency symbols
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            letters = true;
        } else {
            return look;
        }
    }
    if (letters) {
        // Only a currency code or a CR/DR mark may stand beside the number.
        std::string word;
        for (const char c : text)
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) word += static_cast<char>(c >= 'a' ? c - 32 : c);
        // Any three letters pass as a currency code, as no list of codes is consulted. The letters
        // are gathered from the whole field, so "EUR 12.50 DR" gives a word of five and is
        // refused.
        if (word.size() != 3 && word != "CR" && word != "DR") return look;
        if (word == "DR") look.negative = true;
    }
    core = std::string(trim(core));
    // Taking away signs and codes must leave something that begins and ends with a digit, so ".50"
    // and "12." are not amounts.
    if (core.empty() || !is_digit(core.front()) || !is_digit(core.back())) return look;
    for (const char c : core) look.digit_count += is_digit(c) ? 1 : 0;
    const std::size_t last = core.find_last_of(".,");
    if (last != std::string::npos) {
        // For "1.234,56" the last separator is the comma at index 5 of 8 characters, so 8 - 5 - 1
        // = 2 digits follow. Both separators are present, the point becomes the group separator
        // and has_decimals is true. "1.234.567" repeats its point, which makes it a group
        // separator without decimals. "1,234" has three digits behind a single comma and settles
        // nothing.
        look.last_separator = core[last];
        look.digits_after_last = static_cast<int>(core.size() - last - 1);
        look.both_separators = core.find(core[last] == '.' ? ',' : '.') != std::string::npos;
        const bool repeated = std::count(core.begin(), core.end(), core[last]) > 1;
        if (repeated) look.group_separator = core[last];
        if (look.both_separators) look.group_separator = core[last] == '.' ? ',' : '.';
        look.has_decimals = !repeated && (look.digits_after_last == 1 || look.digits_after_last == 2);
    }
    // A blank or an apostrophe between digits can only group them, so it overrides what the points
    // and commas suggested. If both occur, the apostrophe tested last stays.
    if (core.find(' ') != std::string::npos) look.group_separator = ' ';
    if (core.find('\'') != std::string::npos) look.group_separator = '\'';
    look.number = true;
    return look;
}

// ---- the table ----

struct table {
    std::vector<std::vector<std::string_view>> rows;  // fields of each row of the sample
    std::vector<std::string_view> lines;
};

std::vector<std::string_view> split_row(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for_each_field_as(line, {separator, true}, [&](std::string_view f) { fields.push_back(f); });
    return fields;
}

// Scores a candidate by the largest number of lines that split into the same count of fields. More
// agreeing lines win, then more fields; on a full tie the earlier candidate stays. The comma is
// returned when no candidate splits any line.
char choose_separator(const std::vector<std::string_view>& lines, int& percent) {
    char best = ',';
    std::size_t best_lines = 0, best_fields = 0;
    for (const char candidate : {',', ';', '\t', '|'}) {
        std::map<std::size_t, std::size_t> counts;
        for (const std::string_view line : lines) {
            std::size_t fields = 0;
            for_each_field_as(line, {candidate, true}, [&](std::string_view) { ++fields; });
            ++counts[fields];
        }
        // Lines with a single field are left out, since they would make a character that never
        // occurs look perfectly regular. The map runs from few to many fields, so an equal number
        // of lines goes to the larger field count.
        std::size_t sharing = 0, fields = 0;
        for (const auto& [n, shared] : counts)
            if (n > 1 && shared >= sharing) {
                sharing = shared;
                fields = n;
            }
        if (sharing > best_lines || (sharing == best_lines && sharing > 0 && fields > best_fields)) {
            best = candidate;
            best_lines = sharing;
            best_fields = fields;
        }
    }
    // The share of lines that agree, rounded down: 9 of 10 lines with five fields give 90.
    percent = lines.empty() ? 0 : static_cast<int>(100 * best_lines / lines.size());
    return best;
}

std::string separator_name(char c) {
    if (c == '\t') return "tab";
    return std::string("'") + c + "'";
}

// A value that names something rather than describing it: one word of letters and digits
// mixed (an IBAN, a BIC, a transaction id).
bool identifier_like(std::string_view text) {
    text = trim(text);
    if (text.size() < 8) return false;
    std::size_t digits = 0, letters = 0, blanks = 0;
    for (const char c : text) {
        if (is_digit(c))
            ++digits;
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            ++letters;
        else if (c == ' ')
            ++blanks;
    }
    // Accepts an identifier written in groups of four: "AB12 3456 7890 1234" has 19 characters and
    // 3 blanks, and 3 * 5 reaches 19 - 4, with more digits than letters. "Shop 12345678" has one
    // blank in 13 characters, and 5 is less than 9, so it remains ordinary text.
    const bool grouped_iban = blanks > 0 && blanks * 5 >= text.size() - 4 && digits > letters;
    // Up to two other characters are tolerated, so "TX-1234-AB" with its two hyphens still counts.
    // Both digits and letters are required, which leaves plain words and plain numbers out.
    return digits > 0 && letters > 0 && (blanks == 0 || grouped_iban) && digits + letters + blanks >= text.size() - 2;
}

struct column_facts {
    std::size_t filled = 0;    // non-empty fields among the data rows
    std::size_t dates = 0;     // of them, shaped as dates
    std::size_t numbers = 0;   // shaped as amounts
    std::size_t decimals = 0;  // with one or two decimals
    // A zero has no sign and is counted under positives, so these two add up to numbers.
    std::size_t negatives = 0;
    std::size_t positives = 0;
    std::size_t with_letters = 0;
    std::size_t identifiers = 0;
    // Lower-case values. Collecting stops at the seventh, which sets many_distinct; the set is
    // then only a part of the column's values and its size says nothing more.
    std::set<std::string> distinct;  // up to a few
    bool many_distinct = false;
};

}  // namespace

// Fills the calibration step by step. Each early return hands back what was found so far, with a
// part of 0 percent that says what was lacking, and complete is set only on the last path.
layout_proposal propose_layout(std::string_view data) {
    layout_proposal proposal;
    calibration& c = proposal.value;
    const auto add_part = [&](std::string part, int percent, std::string reason) {
        proposal.parts.push_back({std::move(part), std::clamp(percent, 0, 100), std::move(reason)});
    };

    // Encoding: decided by the start of the file; the reader's automatic choice follows the same rules.
    std::string sample(data.substr(0, sample_bytes));
    const bool whole = sample.size() == data.size();
    if (!whole) {
        // The sample may end in the middle of a line. It is cut after its last line feed so that
        // half a row is not counted as a row of its own; without any feed it stays as it is.
        const std::size_t last_feed = sample.rfind('\n');
        if (last_feed != std::string::npos) sample.resize(last_feed + 1);
    }
    const bool utf16 =
        data.size() >= 2 && ((data[0] == '\xFF' && data[1] == '\xFE') || (data[0] == '\xFE' && data[1] == '\xFF'));
    // A line feed in little-endian UTF-16 is 0A 00, so a cut right after 0A leaves half a unit
    // behind. Dropping the odd byte restores whole units before decoding.
    if (utf16 && !whole && sample.size() % 2 == 1) sample.pop_back();
    const decoded used = decode_to_utf8(sample, text_encoding::automatic);
    // The calibration keeps the automatic choice whatever was found; the encoding recognised here
    // appears in the reason alone.
    c.encoding = text_encoding::automatic;
    {
        const bool ascii =
            std::all_of(sample.begin(), sample.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
        // The byte-order marks are looked for in the raw data and come before the ASCII test. The
        // percentages are fixed for each case, not measured.
        if (utf16)
            add_part("encoding", 99, "UTF-16 by its byte-order mark");
        else if (data.substr(0, 3) == "\xEF\xBB\xBF")
            add_part("encoding", 99, "UTF-8 by its byte-order mark");
        else if (ascii)
            add_part("encoding", 99, "plain ASCII");
        else if (used.used == text_encoding::utf8)
            add_part("encoding", 90, "valid UTF-8");
        else
            add_part("encoding", 70, "not UTF-8, so Windows-1252");
    }

    // Lines and fields are views, not copies, so sample must neither change nor go away while t is
    // in use. rows[i] holds the fields of lines[i]; the two are indexed alike below.
    table t;
    for_each_physical_line(sample, [&](std::string_view line) {
        if (t.lines.size() < max_rows) t.lines.push_back(line);
    });
    if (t.lines.empty()) {
        add_part("rows", 0, "the file holds no lines");
        return proposal;
    }
    int separator_percent = 0;
    c.field_separator = choose_separator(t.lines, separator_percent);
    // Must agree with the flag that split_row and choose_separator pass when they split, or the
    // reader would find other columns than those counted here.
    c.spreadsheet_fields = true;
    add_part("separator", separator_percent,
             separator_name(c.field_separator) + ": the same number of fields in " + std::to_string(separator_percent) +
                 "% of the lines");
    for (const std::string_view line : t.lines) t.rows.push_back(split_row(line, c.field_separator));
    // Rows may differ in length. The widest sets the number of columns, and later code compares an
    // index with the size of the row before using it.
    std::size_t columns = 0;
    for (const auto& r : t.rows) columns = std::max(columns, r.size());

    // The date column: the one most often shaped as a date; the rows whose field there is a date
    // and that hold a number elsewhere are the transactions.
    std::vector<std::size_t> date_counts(columns, 0);
    for (const auto& r : t.rows)
        for (std::size_t j = 0; j < r.size(); ++j)
            if (shape_of_date(unquoted(r[j]))) ++date_counts[j];
    // The first of equal counts wins, so with a booking date and a value date that are both filled
    // throughout, the left one is taken.
    const auto best_date = std::max_element(date_counts.begin(), date_counts.end());
    if (best_date == date_counts.end() || *best_date == 0) {
        add_part("date", 0, "no column holds dates");
        return proposal;
    }
    const std::size_t date_col = static_cast<std::size_t>(best_date - date_counts.begin());
    // The column's dates share one shape: a date of another shape there is no transaction's.
    std::string column_signature;
    {
        std::map<std::string, std::size_t> shapes;
        for (const auto& r : t.rows)
            if (r.size() > date_col)
                if (const auto s = shape_of_date(unquoted(r[date_col]))) ++shapes[signature(*s)];
        // The map cannot be empty, because the column was chosen for holding at least one date.
        // The result can therefore be dereferenced without a test.
        column_signature = std::max_element(shapes.begin(), shapes.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first;
    }
    // Decides for rows of the sample and of the file's tail alike whether they are transactions.
    // Other date columns must not serve as the number, since look_at_number accepts "20240315" and
    // "15.03.2024" as well. With dates of the form "n.n.Y", a row with "01.03.24" in that column
    // is not a transaction.
    const auto is_data_row = [&](const std::vector<std::string_view>& r) {
        if (r.size() <= date_col) return false;
        const auto shape = shape_of_date(unquoted(r[date_col]));
        if (!shape || signature(*shape) != column_signature) return false;
        // A number elsewhere in the row, that is not a date itself.
        for (std::size_t j = 0; j < r.size(); ++j)
            if (j != date_col && look_at_number(r[j]).number && !shape_of_date(unquoted(r[j]))) return true;
        return false;
    };
    std::vector<std::size_t> data_rows;
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        if (is_data_row(t.rows[i])) data_rows.push_back(i);
    if (data_rows.empty()) {
        add_part("rows", 0, "no row holds a date and a number");
        return proposal;
    }
    const std::size_t first = data_rows.front();
    // Indexes count from 0, so this is also the number of rows above the first transaction: a
    // heading in row 2 gives 3.
    c.line_start = static_cast<int>(first);
    c.read_to_end = true;
    // The closing rows: those after the last transaction, counted at the end of the whole file.
    std::size_t closing = 0;
    std::size_t gaps = 0;
    if (whole) {
        closing = t.rows.size() - 1 - data_rows.back();
        // Rows inside the span that are no transactions: from row 3 to row 12 there are 10 rows,
        // and with 8 transactions 2 are left.
        gaps = data_rows.back() - first + 1 - data_rows.size();
    } else {
        std::string tail(data.substr(data.size() - std::min(tail_bytes, data.size() - sample.size())));
        // The tail starts at an arbitrary byte, so the text up to its first line feed may be half
        // a row and is dropped. Without a feed nothing of it is kept.
        const std::size_t first_feed = tail.find('\n');
        tail.erase(0, first_feed == std::string::npos ? tail.size() : first_feed + 1);
        decode_to_utf8(tail, used.used);
        std::vector<std::string_view> tail_lines;
        for_each_physical_line(tail, [&](std::string_view line) { tail_lines.push_back(line); });
        // Walks back from the end to the nearest transaction. If the tail holds none, its lines
        // are all counted as closing rows.
        for (auto it = tail_lines.rbegin(); it != tail_lines.rend() && !is_data_row(split_row(*it, c.field_separator));
             ++it)
            ++closing;
        gaps = data_rows.back() - first + 1 - data_rows.size();
    }
    c.closing_rows = static_cast<int>(closing);
    // The row directly above the first transaction is taken for the heading. When the transactions
    // begin in row 0 there is none, heading_of gives empty text and heading_says answers false, so
    // the values alone decide.
    const std::string_view heading = first > 0 ? t.lines[first - 1] : std::string_view();
    const std::vector<std::string_view> headings = first > 0 ? t.rows[first - 1] : std::vector<std::string_view>();
    const auto heading_of = [&](std::size_t j) {
        return j < headings.size() ? unquoted(trim(headings[j])) : std::string_view();
    };
    {
        const std::size_t span = data_rows.back() - first + 1;
        // The share of transactions among the rows from the first to the last of them: 8 in a span
        // of 10 give 80. The span is at least 1, as data_rows is not empty here.
        int percent = static_cast<int>(100 * data_rows.size() / span);
        std::string reason =
            "transactions from row " + std::to_string(first) + ", " + std::to_string(closing) + " closing row(s)";
        if (gaps > 0) reason += ", " + std::to_string(gaps) + " row(s) among them that are not transactions";
        if (first > 0) reason += ", heading '" + std::string(heading.substr(0, 60)) + "'";
        add_part("rows", percent, reason);
    }

    // What each column holds over the transactions.
    std::vector<column_facts> facts(columns);
    for (const std::size_t i : data_rows) {
        const auto& r = t.rows[i];
        for (std::size_t j = 0; j < r.size(); ++j) {
            // Trimmed outside and inside the quotes, so that a quoted field of blanks counts as
            // empty.
            const std::string_view f = trim(unquoted(trim(r[j])));
            if (f.empty()) continue;
            column_facts& fact = facts[j];
            ++fact.filled;
            // A field can count as a date and as a number at once, as "20240315" does. The choice
            // of number columns therefore looks at both counts.
            if (shape_of_date(f)) ++fact.dates;
            const number_look look = look_at_number(f);
            if (look.number) {
                ++fact.numbers;
                if (look.has_decimals || look.both_separators) ++fact.decimals;
                ++(look.negative ? fact.negatives : fact.positives);
            }
            if (std::any_of(f.begin(), f.end(),
                            [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }))
                ++fact.with_letters;
            if (identifier_like(f)) ++fact.identifiers;
            if (!fact.many_distinct) {
                // Stored in lower case so that "D" and "d" are one value when an indicator column
                // is looked for.
                fact.distinct.insert(lower(f));
                if (fact.distinct.size() > 6) fact.many_distinct = true;
            }
        }
    }

    // The date's pattern from the whole column: the most common shape, its order from the values.
    {
        std::map<std::string, std::size_t> shapes;
        for (const std::size_t i : data_rows)
            if (const auto s = shape_of_date(unquoted(t.rows[i][date_col]))) ++shapes[signature(*s)];
        const std::string sig = std::max_element(shapes.begin(), shapes.end(), [](const auto& a, const auto& b) {
                                    return a.second < b.second;
                                })->first;
        std::vector<date_shape> values;
        for (const std::size_t i : data_rows)
            if (const auto s = shape_of_date(unquoted(t.rows[i][date_col])); s && signature(*s) == sig)
                values.push_back(*s);
        // There is at least one value, since is_data_row demanded a date in this column for each
        // transaction. The values share one signature, so the first can stand for the separators
        // and the place of a month name, but not for one digit or two.
        const date_shape& model = values.front();
        date_order order = date_order::day_first;
        int percent = 95;
        std::string reason;
        if (model.name_at == 1) {
            order = date_order::named_day_first;
            reason = "day, month name, year";
        } else if (model.name_at == 0) {
            order = date_order::named_month_first;
            reason = "month name, day, year";
        } else if (model.digits[0] == 4) {
            order = date_order::year_first;
            reason = "year, month, day";
        } else {
            // Day or month first: a part above 12 tells, in the sample or further down the file.
            bool first_above = false, second_above = false;
            // No month is above 12, so one such part settles the order: "15/03/2024" has 15 in
            // front and must begin with the day, "03/15/2024" with the month.
            for (const date_shape& s : values) {
                first_above = first_above || s.value[0] > 12;
                second_above = second_above || s.value[1] > 12;
            }
            std::size_t looked_at = values.size();
            if (!first_above && !second_above && !whole) {
                std::string_view rest = data.substr(sample.size());
                std::size_t pos = 0;
                std::string line_text;
                // Stops at the first line that settles the order, so the rest of a large file is
                // read to its end only when no line does.
                while (pos < rest.size() && !first_above && !second_above) {
                    const std::size_t nl = rest.find('\n', pos);
                    const std::string_view line =
                        rest.substr(pos, (nl == std::string_view::npos ? rest.size() : nl) - pos);
                    pos = nl == std::string_view::npos ? rest.size() : nl + 1;
                    // Only the fields up to the date's are split.
                    std::size_t cut = 0;
                    std::size_t separators = 0;
                    bool quoted = false;
                    // Ends at the separator behind the date's field. With date_col 2 that is the
                    // third one outside quotes, when the count before the increment is 2;
                    // separators inside quotes belong to the text and are not counted.
                    for (; cut < line.size(); ++cut) {
                        if (line[cut] == '"') quoted = !quoted;
                        if (line[cut] == c.field_separator && !quoted && separators++ == date_col) break;
                    }
                    std::size_t field = 0;
                    std::string_view date_text;
                    for_each_field_as(line.substr(0, cut), {c.field_separator, true}, [&](std::string_view f) {
                        if (field++ == date_col) date_text = f;
                    });
                    // Dates of another form, such as one in a closing row, get no say in the
                    // order.
                    if (const auto s = shape_of_date(unquoted(date_text)); s && signature(*s) == sig) {
                        first_above = first_above || s->value[0] > 12;
                        second_above = second_above || s->value[1] > 12;
                        ++looked_at;
                    }
                }
            }
            if (first_above && !second_above) {
                order = date_order::day_first;
                reason = "day first: a first part above 12";
            } else if (second_above && !first_above) {
                order = date_order::month_first;
                reason = "month first: a second part above 12";
            } else if (first_above && second_above) {
                // The order keeps its initial value, day first. The low percentage and the reason
                // tell the user that this column needs a look.
                percent = 30;
                reason = "both parts go above 12: the column mixes two orders";
            } else {
                // A statement spans weeks: the order whose dates lie far closer together is it.
                double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
                // Index 0 stands for day first and index 1 for month first. An order is ruled out
                // as soon as one date does not exist in it.
                bool fits[2] = {true, true};
                for (const date_shape& s : values)
                    for (int k = 0; k < 2; ++k) {
                        const auto d = read_shape(s, k == 0 ? date_order::day_first : date_order::month_first);
                        if (!d)
                            fits[k] = false;
                        else {
                            lo[k] = std::min(lo[k], *d);
                            hi[k] = std::max(hi[k], *d);
                        }
                    }
                // Take 03/01/2024, 03/05/2024 and 03/11/2024. Month first they run from 1 to 11
                // March, a span of 10 days; day first from 3 January to 3 November, a span of 305.
                // As 10 is within 62 and 10 * 4 is below 305, month first is chosen at 75 percent.
                const double span_day = hi[0] - lo[0], span_month = hi[1] - lo[1];
                if (fits[1] && span_month <= 62 && span_month * 4 < span_day) {
                    order = date_order::month_first;
                    percent = 75;
                    reason = "month first: the dates lie weeks apart that way, months the other";
                } else if (fits[0] && span_day <= 62 && span_day * 4 < span_month) {
                    order = date_order::day_first;
                    percent = 75;
                    reason = "day first: the dates lie weeks apart that way, months the other";
                } else if (span_day == span_month && lo[0] == lo[1]) {
                    order = date_order::day_first;
                    reason = "every date reads the same in either order";
                } else {
                    order = model.separators[0] == "." ? date_order::day_first : date_order::day_first;
                    percent = 40;
                    reason = "no part above 12 in " + std::to_string(looked_at) + " dates: day first assumed";
                }
            }
        }
        // The pattern: each part as wide as its values, the separators as they stand.
        const auto part_text = [&](int p) -> std::string {
            const std::size_t k = static_cast<std::size_t>(p);
            bool one_digit = false;
            for (const date_shape& s : values) one_digit = one_digit || s.digits[k] == 1;
            const bool is_year =
                (order == date_order::year_first && p == 0) || (order != date_order::year_first && p == 2);
            if (is_year) return model.digits[k] == 4 ? "yyyy" : "yy";
            // No digits were recorded for a month name, which is what tells it from a month in
            // figures.
            if (model.digits[k] == 0) return "MMM";
            const bool is_day =
                (order == date_order::year_first && p == 2) ||
                ((order == date_order::day_first || order == date_order::named_day_first) && p == 0) ||
                ((order == date_order::month_first || order == date_order::named_month_first) && p == 1);
            if (is_day) return one_digit ? "d" : "dd";
            return one_digit ? "M" : "MM";
        };
        std::string pattern = part_text(0) + model.separators[0] + part_text(1) + model.separators[1] + part_text(2);
        if (model.separators[0].empty()) pattern = "yyyyMMdd";
        c.date_pattern = pattern;
        c.date_col = static_cast<int>(date_col);
        std::size_t readable = 0;
        // Tries the finished pattern on the transactions with the date_pattern parser. The share
        // it can read caps the percentage: 45 readable of 50 lower 95 to 90.
        const date_pattern reader(pattern);
        for (const std::size_t i : data_rows) {
            date_pattern::outcome why{};
            if (reader.parse(unquoted(trim(t.rows[i][date_col])), why)) ++readable;
        }
        percent = std::min<int>(percent, static_cast<int>(100 * readable / data_rows.size()));
        add_part("date", percent, "column " + std::to_string(date_col) + ", " + pattern + ": " + reason);
    }

    // Numbers: the decimal separator shown by the amounts' last separators, the thousands one by
    // the separators that repeat or stand before it.
    std::vector<std::size_t> number_columns;
    // Nine of ten filled fields must look like amounts. Empty fields do not count against a
    // column, so a debit column filled in a few rows still qualifies, while a column made up of
    // dates does not.
    for (std::size_t j = 0; j < columns; ++j)
        if (j != date_col && facts[j].filled > 0 && facts[j].numbers * 10 >= facts[j].filled * 9 &&
            facts[j].dates < facts[j].filled)
            number_columns.push_back(j);
    {
        std::size_t point = 0, comma = 0;
        std::map<char, std::size_t> groups;
        for (const std::size_t i : data_rows)
            for (const std::size_t j : number_columns) {
                if (j >= t.rows[i].size()) continue;
                const number_look look = look_at_number(t.rows[i][j]);
                if (!look.number) continue;
                // Only amounts that show their decimals vote. "1.234,56" votes for the comma and,
                // in the next line, for the point as thousands separator; "1,234" could be either
                // and gives no vote.
                if (look.both_separators || look.has_decimals) ++(look.last_separator == ',' ? comma : point);
                if (look.group_separator) ++groups[look.group_separator];
            }
        // A tie, including the case of no votes at all, goes to the point.
        const char decimal = comma > point ? ',' : '.';
        char thousands = 0;
        std::size_t most = 0;
        // A character cannot serve both purposes, so the decimal separator is passed over even if
        // some amounts repeat it.
        for (const auto& [sep, n] : groups)
            if (sep != decimal && n > most) {
                thousands = sep;
                most = n;
            }
        c.decimal_separator = decimal;
        c.thousands_separator = thousands;
        const std::size_t votes = point + comma;
        // The winner's share of the votes: 8 for the comma and 2 for the point give 80. Without
        // votes it is 50, which also avoids a division by zero.
        const int percent = votes == 0 ? 50 : static_cast<int>(100 * std::max(point, comma) / votes);
        add_part("numbers", percent,
                 std::string("decimal '") + decimal + "'" +
                     (thousands ? std::string(", thousands ") +
                                      (thousands == ' ' ? "blank" : std::string("'") + thousands + "'")
                                : "") +
                     (votes == 0 ? ": no amount shows decimals" : ""));
    }
    const amount_format format{*c.decimal_separator, c.thousands_separator, true};
    // From here on amounts are read by the bank amount parser with the separators just found, no
    // longer judged by their look. A missing field, an empty one and an unreadable one all give
    // none, so callers that need a number put 0 in its place.
    const auto amount_at = [&](std::size_t i, std::size_t j) -> std::optional<double> {
        if (j >= t.rows[i].size()) return std::nullopt;
        const std::string_view f = trim(t.rows[i][j]);
        if (trim(unquoted(f)).empty()) return std::nullopt;
        amount_problem problem{};
        return try_parse_bank_amount(f, format, problem);
    };

    // The amount columns: numbers in (nearly) every transaction that fill, and not a running balance.
    std::vector<std::size_t> amounts;
    for (const std::size_t j : number_columns) {
        std::size_t read = 0;
        for (const std::size_t i : data_rows)
            if (amount_at(i, j)) ++read;
        // Whole numbers without a sign or a telling heading look like running numbers, for example
        // 100234 and 100235. Such a column is dropped only if there are other number columns; if
        // it stands alone, it may be the amounts.
        const bool ids = facts[j].decimals == 0 && facts[j].negatives == 0 &&
                         !heading_says(heading_of(j), amount_words) && !heading_says(heading_of(j), debit_words) &&
                         !heading_says(heading_of(j), credit_words);
        if (read * 10 >= facts[j].filled * 9 && !(ids && number_columns.size() > 1)) amounts.push_back(j);
    }
    // Tests whether column b moves by the given amounts. In a file with the oldest row first,
    // balances 100 and 80 with -20 in the second row give 80 - 100 + 20 = 0. With the newest first
    // the amount belongs to the earlier row, hence the backward form.
    const auto balance_like = [&](std::size_t b, const std::function<double(std::size_t)>& amount) {
        std::size_t fits = 0, pairs = 0;
        for (std::size_t k = 1; k < data_rows.size(); ++k) {
            const auto now = amount_at(data_rows[k], b), before = amount_at(data_rows[k - 1], b);
            if (!now || !before) continue;
            ++pairs;
            const double forward = *now - *before - amount(data_rows[k]);
            const double backward = *before - *now - amount(data_rows[k - 1]);
            // Half a cent absorbs the rounding of binary fractions. Six of ten readable pairs are
            // enough, so a few missing or reordered rows do not spoil the finding.
            if (std::abs(forward) < 0.005 || std::abs(backward) < 0.005) ++fits;
        }
        return pairs > 0 && fits * 10 >= pairs * 6;
    };
    std::vector<std::size_t> balances;
    for (const std::size_t j : amounts)
        if (heading_says(heading_of(j), balance_words)) balances.push_back(j);
    // Balances are drawn from amounts, so the difference cannot wrap below zero. The test needs a
    // column and a partner, hence at least two without a balance heading.
    if (amounts.size() - balances.size() >= 2) {
        for (const std::size_t b : amounts) {
            if (std::find(balances.begin(), balances.end(), b) != balances.end()) continue;
            for (const std::size_t a : amounts) {
                // A column already taken as a balance is no partner for another. Without this, two
                // columns that fit each other could both be taken, leaving no amounts.
                if (a == b || std::find(balances.begin(), balances.end(), a) != balances.end()) continue;
                if (balance_like(b, [&](std::size_t i) { return amount_at(i, a).value_or(0.0); })) {
                    balances.push_back(b);
                    break;
                }
            }
        }
    }
    std::vector<std::size_t> money;
    for (const std::size_t j : amounts)
        if (std::find(balances.begin(), balances.end(), j) == balances.end()) money.push_back(j);
    if (money.empty()) {
        add_part("amounts", 0, "no column holds amounts");
        return proposal;
    }

    // Two columns of which each transaction fills one: debit and credit.
    std::optional<std::pair<std::size_t, std::size_t>> pair;
    // Counts the rows in which exactly one of two columns is not zero, with an empty field and
    // "0,00" treated alike. Nine rows in ten make a pair, and the first such pair from the left is
    // kept. An amount beside a fee that is filled in most rows does not qualify.
    for (std::size_t x = 0; x < money.size() && !pair; ++x)
        for (std::size_t y = x + 1; y < money.size() && !pair; ++y) {
            std::size_t one = 0;
            for (const std::size_t i : data_rows) {
                const double a = amount_at(i, money[x]).value_or(0.0), b = amount_at(i, money[y]).value_or(0.0);
                if ((a != 0) != (b != 0)) ++one;
            }
            if (one * 10 >= data_rows.size() * 9) pair = std::make_pair(money[x], money[y]);
        }
    // Collects the columns that already have a role, so that the descriptions further down do not
    // take them again.
    std::vector<std::size_t> used_columns = {date_col};
    used_columns.insert(used_columns.end(), balances.begin(), balances.end());
    if (pair) {
        auto [debit, credit] = *pair;
        int percent = 70;
        std::string reason = "one of two columns filled in each transaction";
        // The left column is assumed to be the debit until a heading says otherwise. The swap
        // happens only if the right heading alone names a debit.
        if (heading_says(heading_of(credit), debit_words) && !heading_says(heading_of(debit), debit_words))
            std::swap(debit, credit);
        if (heading_says(heading_of(debit), debit_words) || heading_says(heading_of(credit), credit_words)) {
            percent = 90;
            reason += ", named by their headings";
        } else if (facts[credit].negatives > 0 && facts[debit].negatives == 0) {
            // Without telling headings the signs decide: if only the right column holds negative
            // numbers, it is taken as the debit.
            std::swap(debit, credit);
        } else {
            reason += "; the first taken as the debit";
        }
        c.amounts = amount_layout::debit_credit;
        c.debit_col = static_cast<int>(debit);
        c.credit_col = static_cast<int>(credit);
        used_columns.push_back(debit);
        used_columns.push_back(credit);
        add_part("amounts", percent,
                 "debit column " + std::to_string(debit) + ", credit column " + std::to_string(credit) + ": " + reason);
    } else {
        std::size_t amount = money.front();
        for (const std::size_t j : money)
            if (heading_says(heading_of(j), amount_words)) {
                amount = j;
                break;
            }
        c.amount_col = static_cast<int>(amount);
        used_columns.push_back(amount);
        const column_facts& fact = facts[amount];
        // With several candidates left the percentage is lower, even when a heading picked one of
        // them.
        int percent = money.size() == 1 ? 90 : 60;
        std::string reason = "one signed column";
        // A column of a few short marks beside amounts that are never negative: an indicator.
        std::optional<std::size_t> indicator;
        std::string debit_text;
        // Amounts that carry a minus sign already show their direction, so a mark is looked for
        // only when there are none.
        if (fact.negatives == 0) {
            for (std::size_t j = 0; j < columns && !indicator; ++j) {
                if (j == amount || j == date_col || facts[j].many_distinct ||
                    facts[j].filled * 10 < data_rows.size() * 9)
                    continue;
                // One value alone cannot tell debits from credits, so a sample that holds nothing
                // but debits gives no indicator.
                if (facts[j].distinct.size() < 2 || facts[j].distinct.size() > 3) continue;
                std::string debit_mark;
                bool marks = true;
                for (const std::string& v : facts[j].distinct) {
                    if (is_one_of(v, debit_marks))
                        debit_mark = v;
                    else if (!is_one_of(v, credit_marks))
                        marks = false;
                }
                // Each value must be a known mark and at least one must mean a debit: "c" and "d"
                // qualify with "d" as the debit, while "d" and "x" do not.
                if (marks && !debit_mark.empty()) {
                    indicator = j;
                    debit_text = debit_mark;
                }
            }
        }
        if (indicator) {
            c.amounts = amount_layout::indicator;
            c.indicator_col = static_cast<int>(*indicator);
            // The text as the file writes it most often (the reader ignores letter case).
            for (const std::size_t i : data_rows)
                if (*indicator < t.rows[i].size() && lower(trim(unquoted(trim(t.rows[i][*indicator])))) == debit_text) {
                    // The facts hold lower case, so the first matching row supplies its own
                    // spelling, such as "Dr" for "dr". The loop has to end here because it
                    // compares with the text that was just replaced.
                    debit_text = std::string(trim(unquoted(trim(t.rows[i][*indicator]))));
                    break;
                }
            c.debit_text = debit_text;
            used_columns.push_back(*indicator);
            percent = 85;
            reason = "amount with the indicator column " + std::to_string(*indicator) + " ('" + debit_text +
                     "' for a debit)";
        } else if (fact.negatives > 0 && fact.positives >= 3 * fact.negatives && fact.positives + fact.negatives >= 4) {
            // Spending outnumbers income in an account; a card that shows purchases positive is flipped.
            c.sign_flip = true;
            // Reached with at least four amounts and three positive ones for each negative: 9
            // against 3 is flipped, 8 against 3 is not. This is a guess from the numbers alone, so
            // the percentage is held to 60.
            percent = std::min(percent, 60);
            reason += ", the sign flipped: most amounts are positive, as a card shows purchases";
        }
        add_part("amounts", percent, "column " + std::to_string(amount) + ": " + reason);
    }

    // Descriptions: the text columns left, counterparty before reference, at most five.
    std::vector<std::pair<int, std::size_t>> texts;
    // Works by exclusion: a column has to pass all the tests below to count as text. They use the
    // facts from the transactions, so headings and closing rows do not influence them.
    for (std::size_t j = 0; j < columns; ++j) {
        if (std::find(used_columns.begin(), used_columns.end(), j) != used_columns.end()) continue;
        const column_facts& fact = facts[j];
        if (fact.filled == 0 || fact.dates * 2 >= fact.filled) continue;
        if (fact.with_letters * 2 < fact.filled) continue;  // numbers and codes
        if (fact.identifiers * 2 > fact.filled) continue;   // ids, IBANs, BICs
        // A heading that names a party as well is kept: "Account name" contains both "account" and
        // "name".
        if (heading_says(heading_of(j), kind_words) && !heading_says(heading_of(j), party_words)) continue;
        // A text repeated in all rows tells the transactions nothing apart. With one or two filled
        // rows sameness may be chance, so the column stays.
        if (fact.distinct.size() == 1 && fact.filled > 2 && !fact.many_distinct) continue;  // the same in every row
        int rank = 1;
        if (heading_says(heading_of(j), party_words)) rank = 0;
        // Tested after the party words and so overrides them: "Beneficiary reference" ends with
        // rank 2. Headings with neither kind of word keep rank 1, between the two.
        if (heading_says(heading_of(j), reference_words)) rank = 2;
        texts.emplace_back(rank, j);
    }
    // The stable sort keeps the file's order within a rank: columns 2, 4, 5 and 6 with ranks 1, 0,
    // 2 and 0 come out as 4, 6, 2, 5.
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string listed;
    // The calibration has a fixed number of places. Columns beyond it are dropped from the end of
    // the ranking and are not listed in the reason either.
    for (std::size_t k = 0; k < texts.size() && k < c.description_col.size(); ++k) {
        c.description_col[k] = static_cast<int>(texts[k].second);
        listed += (k ? ", " : "") + std::to_string(texts[k].second);
    }
    if (texts.empty())
        add_part("description", 30, "no column of text");
    else
        add_part("description", first > 0 ? 80 : 65, "columns " + listed);

    c.heading = heading_line(data, text_encoding::automatic);
    // Rows, date and amounts have been found at this point. A lack of descriptions lowers that
    // part to 30 percent but does not make the proposal incomplete.
    proposal.complete = true;
    return proposal;
}

// Puts the findings in front of the settings as lines starting with a semicolon, so the
// explanation and the values form one text. An incomplete proposal is written too, with a note in
// its first line and whatever the calibration holds so far.
std::string proposal_settings_text(const layout_proposal& proposal, std::string_view file_name) {
    std::string text = "; Proposed calibration for '" + std::string(file_name) + "'";
    text += proposal.complete ? "\n" : " (incomplete: no date or no amount was found)\n";
    for (const proposed_part& part : proposal.parts)
        text += "; " + part.part + ": " + std::to_string(part.percent) + "% sure, " + part.reason + "\n";
    ini_file ini = ini_file::parse("proposal.ini", "");
    proposal.value.save(ini, calibration_section);
    text += ini.text();
    return text;
}

}  // namespace lumvex
