/*
 * Loads a bank's export file in one piece and turns it into statement lines. The bytes come in
 * through read_rows or read_data; convert_rows then clears the old lines, runs the reader's
 * convert_data and checks the accounts last. During that run a reader hands the account names to
 * account_index, asks account_wanted with the index it got, and stores lines through add_line_of.
 * The free functions read dates and amounts, giving none for text that does not fit, and build
 * error texts that name the file without its directories.
 */
#include "statement/exchange_statement.h"

#include <cstdint>
#include <limits>

#include "platform/convert.h"
#include "platform/texts.h"
#include "platform/dates.h"
#include "platform/plain_text.h"
#include "platform/read_file.h"

namespace lumvex {
namespace {

std::string file_part(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The length is tested before any character is read, so once this has returned true number() may
// index the same range without a check of its own.
bool digits(std::string_view text, std::size_t from, std::size_t count) {
    if (text.size() < from + count) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

int number(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

std::string account_list(const std::vector<std::string>& accounts) {
    std::string text;
    for (const std::string& account : accounts) {
        if (!text.empty()) text += ", ";
        text += account;
    }
    return text;
}

}  // namespace

std::string several_accounts_text(const std::string& path, const std::vector<std::string>& accounts) {
    return message_text(QT_TRANSLATE_NOOP("Messages", "'%1' holds the statements of several accounts (%2): choose one"),
                        {file_part(path), account_list(accounts)});
}

several_accounts_error::several_accounts_error(const std::string& path, std::vector<std::string> accounts)
    : error(several_accounts_text(path, accounts)), accounts_(std::move(accounts)) {}

error exchange_error(long long line, std::string_view path, std::string_view message, std::string_view element_path) {
    const std::string number = std::to_string(line);
    if (element_path.empty())
        return error(
            message_text(QT_TRANSLATE_NOOP("Messages", "Line %1 of '%2': %3"), {number, file_part(path), message}));
    return error(message_text(QT_TRANSLATE_NOOP("Messages", "Line %1 of '%2', at %3: %4"),
                              {number, file_part(path), element_path, message}));
}

void exchange_statement::read_rows() {
    data_.clear();
    if (!read_whole_file(file_name(), data_)) data_.clear();
}

void exchange_statement::release_rows() {
    // Swapping with an empty temporary hands the old storage to an object that ends with this
    // statement. data() is empty afterwards, so the file must be read again before another
    // conversion.
    byte_buffer().swap(data_);
    bank_statement::release_rows();
}

void exchange_statement::read_data(std::string_view data) { data_.assign(data.begin(), data.end()); }

void exchange_statement::convert_rows() {
    clear_lines();
    accounts_.clear();
    try {
        texts().expect(data_.size());
        convert_data();
        // This comes after the conversion because the list of accounts is complete only then. Its
        // error passes through the handler below, so lines already added are taken out again.
        check_accounts();
    } catch (...) {
        clear_lines();  // all or nothing
        throw;
    }
}

void exchange_statement::add_line_of(double date, double amount, std::initializer_list<std::string_view> parts) {
    std::size_t room = 0;
    // Counts one blank for each part: "ab" and "cde" ask for 3 + 4 = 7 bytes and fill at most 6.
    // This relies on copy_plain_lower writing no more bytes than it is given.
    for (const std::string_view part : parts) room += part.size() + 1;
    if (room > std::numeric_limits<std::uint32_t>::max()) throw text_too_long_error();
    text_store& store = texts();
    char* const start = store.room(room);
    char* end = start;
    for (const std::string_view part : parts) {
        // Remembers the end before the blank is written, so that a part filtered down to nothing
        // can be undone together with its blank.
        char* const before = end;
        if (end != start) *end++ = ' ';
        char* const after = copy_plain_lower(part, end);
        end = after == end ? before : after;  // a part that keeps nothing adds no blank
    }
    append_stored_line(date, amount, store.keep(static_cast<std::size_t>(end - start)), undefined_name);
}

int exchange_statement::account_index(std::string_view account) {
    // Accounts are only appended during a conversion, so an index given out earlier keeps its
    // meaning until convert_rows clears the list.
    for (std::size_t i = 0; i < accounts_.size(); ++i)
        if (accounts_[i] == account) return static_cast<int>(i);
    accounts_.emplace_back(account);
    return static_cast<int>(accounts_.size() - 1);
}

bool exchange_statement::account_wanted(int index) const {
    if (!chosen_ || chosen_->empty()) return true;  // checked once the file is read
    return index >= 0 && static_cast<std::size_t>(index) < accounts_.size() &&
           accounts_[static_cast<std::size_t>(index)] == *chosen_;
}

void exchange_statement::check_accounts() const {
    // An empty choice counts as no choice, and then a second account in the file is an error.
    if (chosen_ && !chosen_->empty()) {
        for (const std::string& account : accounts_)
            if (account == *chosen_) return;
        std::string text = "'";
        text.append(file_part(file_name())).append("' holds no account '").append(*chosen_).append("'; it holds ");
        text.append(accounts_.empty() ? std::string("none") : account_list(accounts_));
        throw error(text);
    }
    if (accounts_.size() > 1) throw several_accounts_error(file_name(), accounts_);
}

std::optional<double> compact_date(std::string_view text) {
    // Looks at the first eight characters alone, so a time may follow: "20240315120000" gives 15
    // March 2024.
    if (!digits(text, 0, 8)) return std::nullopt;
    return try_encode_date(static_cast<std::uint16_t>(number(text, 0, 4)),
                           static_cast<std::uint16_t>(number(text, 4, 2)),
                           static_cast<std::uint16_t>(number(text, 6, 2)));
}

std::optional<double> iso_date(std::string_view text) {
    if (!digits(text, 0, 4) || text.size() < 10 || text[4] != '-' || !digits(text, 5, 2) || text[7] != '-' ||
        !digits(text, 8, 2))
        return std::nullopt;
    // The day must end after two digits: "2024-03-15T10:00" passes and "2024-03-151" does not.
    // What follows the mark is not read.
    if (text.size() > 10 && text[10] != 'T' && text[10] != ' ' && text[10] != 'Z' && text[10] != '+' && text[10] != '-')
        return std::nullopt;
    return try_encode_date(static_cast<std::uint16_t>(number(text, 0, 4)),
                           static_cast<std::uint16_t>(number(text, 5, 2)),
                           static_cast<std::uint16_t>(number(text, 8, 2)));
}

std::optional<double> plain_amount(std::string_view text) {
    text = trimmed(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool any_digit = false;
    std::size_t separator = std::string_view::npos;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any_digit = true;
        } else if ((c == '.' || c == ',') && separator == std::string_view::npos) {
            // A second separator ends in none, so "1.234,56" is refused. A single comma is taken
            // as the decimal one: "1,234" reads as 1.234.
            separator = i;
        } else {
            return std::nullopt;
        }
    }
    if (!any_digit) return std::nullopt;
    if (separator == std::string_view::npos || text[separator] == '.') return try_parse_float(text, '.');
    return try_parse_float(text, ',');
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
    return text;
}

}  // namespace lumvex
