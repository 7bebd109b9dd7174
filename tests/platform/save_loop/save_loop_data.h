#pragma once
// The two versions that the save-loop child writes in turn, shared with the test that checks
// what a kill leaves behind.

#include <string>
#include <vector>

#include "platform/dates.h"
#include "statement/bank_statement.h"

namespace lumvex::save_loop {

inline constexpr int line_count = 50'000;
inline constexpr const char* statement_name = "march.csv";

// Version 0 and 1 differ in every line and in length, so any mix of the two is told apart.
inline std::vector<statement_line> lines(int version) {
    std::vector<statement_line> out;
    out.reserve(line_count);
    for (int i = 0; i < line_count; ++i) {
        statement_line line;
        line.set_date(
            encode_date(2007, static_cast<std::uint16_t>(1 + i % 12), static_cast<std::uint16_t>(1 + i % 28)));
        line.set_description(version == 0 ? "pos purchase " + std::to_string(i)
                                          : "salary acme " + std::to_string(i * 7));
        line.set_comment(version == 0 ? "" : "checked");
        line.line_category().set_name(version == 0 ? "food" : "income");
        line.set_amount(version == 0 ? -1.5 * i : 2.25 * i);
        out.push_back(std::move(line));
    }
    return out;
}

inline std::vector<std::string> categories(int version) {
    if (version == 0) return {"Food", "Rent"};
    return {"Income", "Fuel and oil", "Medical", "Entertainment"};
}

}  // namespace lumvex::save_loop
