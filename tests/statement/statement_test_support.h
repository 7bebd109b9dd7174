#pragma once
// Helpers of the statement tests: a concrete statement over given text, lines made in one call,
// and the message of the error an operation raises.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "platform/errors.h"
#include "statement/bank_statement.h"

namespace lumvex::testing {

// A statement whose conversion does nothing; rows can be read from a text directly.
class plain_statement : public bank_statement {
public:
    plain_statement() : bank_statement("plain.csv") {}
    using bank_statement::bank_statement;
    void convert_rows() override {}
    void read_text(std::string_view data) { read_rows_from(data); }
};

// The message of the lumvex::error that f raises; empty when it raises none.
template <class F>
std::string error_of(F&& f) {
    try {
        f();
    } catch (const lumvex::error& e) {
        return e.what();
    }
    return {};
}

// Splits "Row 5 of 'bank.csv': " (or "Record 2 of ...") off the front of a load error and
// returns it; the message keeps the error's own text.
inline std::string take_location(std::string& message) {
    if (!(message.starts_with("Row ") || message.starts_with("Record "))) return {};
    const std::size_t end = message.find("': ");
    if (end == std::string::npos) return {};
    std::string where = message.substr(0, end + 3);
    message.erase(0, end + 3);
    return where;
}

inline statement_line make_line(double date, std::string_view description, double amount,
                                std::string_view category_name = "undefined", std::string_view comment = {},
                                std::string_view spare = {}) {
    statement_line line;
    line.set_date(date);
    line.set_description(description);
    line.set_amount(amount);
    line.line_category().set_name(category_name);
    line.set_comment(comment);
    line.set_spare_text(spare);
    return line;
}

inline std::vector<std::vector<std::string>> all_rows(const bank_statement& s) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < s.row_count(); ++i) rows.push_back(s.row_at(i).fields());
    return rows;
}

}  // namespace lumvex::testing
