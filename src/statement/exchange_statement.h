#pragma once
// The statements of the banks' exchange formats (OFX/QFX, QIF, CAMT.053): the file is read whole
// and turned into lines at once, with no rows between. A file that fails anywhere loads nothing,
// and its message names the file and the place: the line and, in XML, the element's path.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bulk_memory.h"
#include "platform/errors.h"
#include "statement/bank_statement.h"

namespace lumvex {

// A file of several accounts read without one chosen: the accounts, in the file's order, to ask
// which (the window) or to name with --account (the report).
class exchange_statement;

class several_accounts_error : public error {
public:
    several_accounts_error(const std::string& path, std::vector<std::string> accounts);
    [[nodiscard]] const std::vector<std::string>& accounts() const { return accounts_; }

private:
    std::vector<std::string> accounts_;
};

// "Line %d of '%s': %s", and with the element's path "Line %d of '%s', at %s: %s".
[[nodiscard]] error exchange_error(long long line, std::string_view path, std::string_view message,
                                   std::string_view element_path = {});

class exchange_statement : public bank_statement {
public:
    using bank_statement::bank_statement;

    // Reads the whole file; a file that cannot be opened reads as no data.
    void read_rows() override;
    // The file's bytes as read_rows would read them.
    void read_data(std::string_view data);
    // Makes the lines; on any failure the statement is left without lines.
    void convert_rows() final;
    void release_rows() override;

    // The account whose lines are read from a file of several ("" or none: the file must hold
    // one); compared with what accounts() lists.
    void choose_account(std::optional<std::string> account) { chosen_ = std::move(account); }
    [[nodiscard]] const std::optional<std::string>& chosen_account() const { return chosen_; }

protected:
    // Turns data() into lines through add_line_of; throws the program's errors.
    virtual void convert_data() = 0;
    [[nodiscard]] std::string_view data() const { return {data_.data(), data_.size()}; }
    // A line of the given parts joined by one blank (empty parts left out), filtered and lower
    // case as every reader's description.
    void add_line_of(double date, double amount, std::initializer_list<std::string_view> parts);
    // Which account's lines are kept: called with each account the file names, in order; true
    // when its lines are wanted. After the conversion, check_accounts() raises the choice.
    [[nodiscard]] int account_index(std::string_view account);
    [[nodiscard]] bool account_wanted(int index) const;
    void check_accounts() const;

private:
    friend class exchange_statement_access;
    byte_buffer data_;
    std::optional<std::string> chosen_;
    std::vector<std::string> accounts_;
};

// What a reader's element handlers may do with the statement they fill.
class exchange_statement_access {
public:
    explicit exchange_statement_access(exchange_statement& statement) : statement_(statement) {}
    [[nodiscard]] int account(std::string_view name) { return statement_.account_index(name); }
    [[nodiscard]] bool wanted(int account) const { return statement_.account_wanted(account); }
    void add(double date, double amount, std::string_view first, std::string_view second) {
        statement_.add_line_of(date, amount, {first, second});
    }

private:
    exchange_statement& statement_;
};

// Helpers of the readers.
// A day number from the digits of a date written year, month, day (20240315, 2024-03-15):
// none when the text does not start so or the day does not exist.
[[nodiscard]] std::optional<double> compact_date(std::string_view text);
[[nodiscard]] std::optional<double> iso_date(std::string_view text);
// An amount of an exchange format: an optional sign, digits, and one decimal point or comma.
[[nodiscard]] std::optional<double> plain_amount(std::string_view text);
[[nodiscard]] std::string_view trimmed(std::string_view text);

}  // namespace lumvex
