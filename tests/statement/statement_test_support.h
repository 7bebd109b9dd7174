#pragma once
// Helpers of the statement tests: the rows of a statement as texts (the statements and lines
// themselves come from support/statement_support.h).

#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "platform/errors.h"
#include "statement/bank_statement.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex::testing {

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

inline std::vector<std::vector<std::string>> all_rows(const bank_statement& s) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < s.row_count(); ++i) rows.push_back(s.row_at(i).fields());
    return rows;
}

}  // namespace lumvex::testing
