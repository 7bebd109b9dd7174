/*
 * Builds CSV statements in memory from a seed, and sets up custom_statement objects to read them.
 * Both row writers step a date, draw an amount, add it to a running balance in cents and append
 * the row to one string. All random choices in a file come from a single random_source, so an
 * added, removed or reordered draw changes everything after it. The two custom layouts share one
 * writer and differ only in a dated_layout; each has a calibration function that must be kept in
 * step with its columns, separators and date form. Categories are given afterwards, to a statement
 * that already holds its lines.
 */
#include "generate.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/dates.h"
#include "statement/bank_statement.h"
#include "statement/custom_statement.h"

#include "random_source.h"

namespace lumvex::bench {
namespace {

constexpr std::array<std::string_view, 16> transaction_kinds = {
    "POS PURCHASE",       "ATM WITHDRAWAL",  "DEBIT ORDER",         "INTERNET PAYMENT",
    "SALARY CREDIT",      "CHEQUE DEPOSIT",  "MONTHLY ACCOUNT FEE", "EFT TRANSFER",
    "CARD PURCHASE",      "PREPAID AIRTIME", "FUEL PURCHASE",       "IMMEDIATE PAYMENT",
    "STOP ORDER PAYMENT", "CASH DEPOSIT",    "INSURANCE PREMIUM",   "MAGTAPE CREDIT"};

constexpr std::array<std::string_view, 20> merchants = {
    "WOOLWORTHS", "PICK N PAY", "CHECKERS", "SHOPRITE",   "ENGEN",    "SHELL",    "CALTEX",
    "DISCHEM",    "CLICKS",     "SPUR",     "NANDOS",     "MR PRICE", "EDGARS",   "TAKEALOT",
    "VODACOM",    "TELKOM",     "ESKOM",    "CITY POWER", "GAUTRAIN", "UBER TRIP"};

constexpr std::array<std::string_view, 12> places = {"SANDTON",      "ROSEBANK",     "MAIN ST",  "MELVILLE",
                                                     "CAPE TOWN",    "DURBAN NORTH", "PRETORIA", "FOURWAYS",
                                                     "BRAAMFONTEIN", "SEA POINT",    "MIDRAND",  "BEDFORDVIEW"};

// At most seven characters each, so that in second_description the comma after the name survives a
// cut to 14 characters.
constexpr std::array<std::string_view, 8> short_places = {"ATM",    "BRANCH", "KIOSK",   "SHOP 12",
                                                          "TILL 3", "DEPOT",  "STALL 7", "GARAGE"};

constexpr std::array<std::string_view, 8> comments = {
    "split with flatmate", "birthday present", "refund expected", "once off",
    "for the car",         "school fees",      "check this one",  "shared, 50%"};

// Zeros go in front of whatever to_chars wrote, sign included, so a padded value must not be
// negative. The longest long long takes 20 characters, which is why the buffer suffices and the
// error code is ignored.
void append_number(std::string& out, long long value, int min_digits = 1) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    for (auto n = static_cast<int>(end - buffer); n < min_digits; ++n) out.push_back('0');
    out.append(buffer, end);
}

// A signed amount in cents with exactly two decimals and a point.
void append_cents(std::string& out, long long cents) {
    // The sign is written first because the division would lose it: -5 / 100 is 0, yet the result
    // has to be -0.05.
    if (cents < 0) {
        out.push_back('-');
        cents = -cents;
    }
    append_number(out, cents / 100);
    out.push_back('.');
    append_number(out, cents % 100, 2);
}

// 1.234,56: thousands points and a decimal comma.
void append_grouped_cents(std::string& out, long long cents) {
    if (cents < 0) {
        out.push_back('-');
        cents = -cents;
    }
    const std::string whole = std::to_string(cents / 100);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A point goes in wherever a multiple of three digits remains. For 1234567 that is before
        // i = 1, with six left, and before i = 4, with three left: 1.234.567. The test i > 0 keeps
        // 123 from becoming .123.
        if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back('.');
        out.push_back(whole[i]);
    }
    out.push_back(',');
    append_number(out, cents % 100, 2);
}

// Cut or pad text to a length chosen between low and high, never ending in a blank.
std::string fit(std::string text, int low, int high, random_source& random) {
    const auto length = static_cast<std::size_t>(low + random.below(high - low + 1));
    if (text.size() > length) text.resize(length);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (text.size() < static_cast<std::size_t>(low)) text.push_back(static_cast<char>('0' + random.below(10)));
    return text;
}

std::string first_description(random_source& random) {
    std::string text(random.pick(transaction_kinds));
    if (random.one_in(3)) {
        text += ' ';
        append_number(text, random.below(100000));
    }
    return fit(std::move(text), 10, 30, random);
}

// Now and then a quoted field with a comma inside, the way banks write an address.
std::string second_description(random_source& random) {
    if (random.one_in(16)) {
        std::string inner(random.pick(short_places));
        inner += ", ";
        inner += random.pick(places);
        // The quotes are added after fit, so a cut can't remove the closing one. "ATM, MAIN ST"
        // has 12 characters and gets two digits to reach 14.
        return '"' + fit(std::move(inner), 14, 28, random) + '"';
    }
    // This path writes no quotes, so a comma in merchants or places would add a column to the
    // comma separated files.
    std::string text(random.pick(merchants));
    text += ' ';
    text += random.pick(places);
    text += ' ';
    append_number(text, random.below(10000), 4);
    return fit(std::move(text), 10, 30, random);
}

// Mostly spending, of a few rand to a few thousand; now and then income, a little more than the
// spending, so that the month shows a profit and the advice reaches the vehicles.
long long amount_cents(random_source& random) {
    if (random.one_in(7)) return 20000 + random.below(800000);
    return -(50 + static_cast<long long>(random.below(5000)) * random.below(50));
}

// Consecutive dates with about six transactions a day.
class date_walk {
public:
    void step(random_source& random) {
        if (!random.one_in(6)) return;
        // From 31 December 2007 the day becomes 32 and is set to 1, the month becomes 13 and is
        // set to 1, and the year becomes 2008.
        if (++day_ > days_in_month(year_, month_)) {
            day_ = 1;
            if (++month_ > 12) {
                month_ = 1;
                ++year_;
            }
        }
    }
    [[nodiscard]] int year() const { return year_; }
    [[nodiscard]] int month() const { return month_; }
    [[nodiscard]] int day() const { return day_; }

private:
    int year_ = 2007;
    int month_ = 1;
    int day_ = 1;
};

}  // namespace

std::string standard_bank_csv(int lines, std::uint64_t seed) {
    random_source random(seed);
    std::string out;
    // An estimate of the row length that spares most reallocations; longer rows still fit because
    // the string grows. lines must not be negative, as the cast would turn it into a huge size.
    out.reserve(static_cast<std::size_t>(lines) * 72 + 256);
    out += "ACC-NO,001234567,CHEQUE ACCOUNT\r\n";
    out += "OPEN,20070101,0,1000.00,OPENING BALANCE\r\n";
    out += "HEADING,DATE,BALANCE,AMOUNT,DESCRIPTION,DETAIL\r\n";
    date_walk date;
    // In cents, and equal to the 1000.00 of the OPEN row above. Change both together, or the CLOSE
    // row no longer equals the opening balance plus the amounts.
    long long balance = 100000;
    for (int i = 0; i < lines; ++i) {
        date.step(random);
        const long long cents = amount_cents(random);
        balance += cents;
        out += "HIST,";
        append_number(out, date.year(), 4);
        append_number(out, date.month(), 2);
        append_number(out, date.day(), 2);
        out += ",0,";
        append_cents(out, cents);
        out += ',';
        out += first_description(random);
        out += ',';
        out += second_description(random);
        out += "\r\n";
    }
    // Uses the date of the last row without another step. With no lines it closes on 20070101 at
    // 1000.00.
    out += "CLOSE,";
    append_number(out, date.year(), 4);
    append_number(out, date.month(), 2);
    append_number(out, date.day(), 2);
    out += ",0,";
    append_cents(out, balance);
    out += ",CLOSING BALANCE\r\n";
    return out;
}

namespace {

// How one layout writes the rows of date, description, amount and running balance.
struct dated_layout {
    const char* heading;
    char date_separator;
    char field_separator;
    void (*append_amount)(std::string&, long long);
    bool large_amounts;  // now and then an amount 37 times larger, so that thousands come in amounts too
};

std::string dated_rows(int lines, std::uint64_t seed, const dated_layout& layout) {
    // Changes the seed so that the same number starts a different sequence here than in
    // standard_bank_csv.
    random_source random(seed ^ 0xC0FFEE);
    std::string out;
    out.reserve(static_cast<std::size_t>(lines) * 52 + 64);
    out += layout.heading;
    date_walk date;
    long long balance = 100000;
    for (int i = 0; i < lines; ++i) {
        date.step(random);
        long long cents = amount_cents(random);
        // The flag is tested first, so a layout without large amounts makes no draw here. The
        // scaling comes before the balance is updated, so the balance column agrees with the
        // amounts shown.
        if (layout.large_amounts && random.one_in(8)) cents *= 37;
        balance += cents;
        append_number(out, date.day(), 2);
        out += layout.date_separator;
        append_number(out, date.month(), 2);
        out += layout.date_separator;
        append_number(out, date.year(), 4);
        out += layout.field_separator;
        out += random.one_in(2) ? second_description(random) : first_description(random);
        out += layout.field_separator;
        layout.append_amount(out, cents);
        out += layout.field_separator;
        layout.append_amount(out, balance);
        out += "\r\n";
    }
    return out;
}

}  // namespace

std::string custom_csv(int lines, std::uint64_t seed) {
    return dated_rows(lines, seed, {"Date,Description,Amount,Balance\r\n", '/', ',', append_cents, false});
}

std::string bank_export_csv(int lines, std::uint64_t seed) {
    return dated_rows(lines, seed, {"Datum;Buchungstext;Betrag;Saldo\r\n", '.', ';', append_grouped_cents, true});
}

void calibrate_for_bank_export(custom_statement& statement) {
    calibration c = calibration::new_profile();
    // Rows and columns count from 0, so row 0 is the heading. Column 3, the balance, is left
    // unmapped.
    c.line_start = 1;
    c.field_separator = ';';
    c.date_col = 0;
    c.date_pattern = "dd.MM.yyyy";
    c.amount_col = 2;
    c.decimal_separator = ',';
    c.thousands_separator = '.';
    c.description_col = {1, -1, -1, -1, -1};
    statement.set_calibration(c);
}

// lines must be the count given to custom_csv: the heading is row 0, so the data fills rows 1 to
// lines.
void calibrate_for_custom_csv(custom_statement& statement, int lines) {
    statement.set_line_start(1);
    statement.set_line_end(lines);
    statement.set_date_col(0);
    // Unlike the columns, these positions count from 1 and include both ends: in 05/01/2007 the
    // day is 1 to 2, the month 4 to 5 and the year 7 to 10.
    statement.set_day_span(1, 2);
    statement.set_month_span(4, 5);
    statement.set_year_span(7, 10);
    statement.set_amount_col(2);
    statement.set_description_col(0, 1);
    // The first description slot holds column 1; -1 leaves the other four unused.
    for (int k = 1; k < 5; ++k) statement.set_description_col(k, -1);
}

// categorise draws an index below 30, the length of this list, so a shorter list would be read
// past its end and added names would never be drawn.
const std::vector<std::string>& category_names() {
    static const std::vector<std::string> names = {
        "Groceries",        "Rent",         "Transport", "Fuel",      "Salary",        "Electricity",  "Water",
        "Telephone",        "Internet",     "Insurance", "Medical",   "Pharmacy",      "Restaurants",  "Takeaways",
        "Entertainment",    "Clothing",     "Education", "Childcare", "Gifts",         "Travel",       "Holidays",
        "Home maintenance", "Garden",       "Pets",      "Sport",     "Subscriptions", "Bank charges", "Savings",
        "Charity",          "Miscellaneous"};
    return names;
}

const std::vector<std::string>& excluded_categories() {
    static const std::vector<std::string> names = {"Rent", "Savings"};
    return names;
}

// Call it once the statement has its lines, since it loops over line_count.
void categorise(bank_statement& statement, std::uint64_t seed) {
    random_source random(seed ^ 0xCA7E);
    const auto& names = category_names();
    for (int i = 0; i < statement.line_count(); ++i) {
        statement_line& line = statement.line_at(i);
        // Income is mostly salary; spending spreads over the whole list.
        const bool salary = line.amount() > 0 && !random.one_in(4);
        line.line_category().set_name(salary ? "Salary" : names[static_cast<std::size_t>(random.below(30))]);
        // About one line in twenty gets a comment; the others keep what they had.
        if (random.one_in(20)) line.set_comment(random.pick(comments));
    }
}

}  // namespace lumvex::bench
