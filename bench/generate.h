#pragma once
// Realistic statements of any number of lines for the benchmarks, always the same for the same
// arguments: a Standard Bank export, a custom-layout export with its calibration, and the
// category names the categorised statements use.

#include <cstdint>
#include <string>
#include <vector>

namespace lumvex {
class bank_statement;
class custom_statement;
}  // namespace lumvex

namespace lumvex::bench {

inline constexpr std::uint64_t default_seed = 20070315;

// Three heading rows, one transaction row per line such as
// 'HIST,20070315,0,-150.00,POS PURCHASE,SHOP 12' (now and then a quoted description holding a
// comma), and a closing row; lines end in CR LF as the bank writes them.
[[nodiscard]] std::string standard_bank_csv(int lines, std::uint64_t seed = default_seed);

// One heading row, then one row per line such as '15/03/2007,Groceries desc,-45.30,980.15'
// (date, description, amount, running balance).
[[nodiscard]] std::string custom_csv(int lines, std::uint64_t seed = default_seed);
// The calibration that reads custom_csv(lines).
void calibrate_for_custom_csv(custom_statement& statement, int lines);

// The same rows as a continental bank exports them: semicolons, a dd.MM.yyyy date, amounts with
// thousands points and a decimal comma ('15.03.2007;Groceries desc;-1.234,56;12.980,15').
[[nodiscard]] std::string bank_export_csv(int lines, std::uint64_t seed = default_seed);
// The profile that reads bank_export_csv: a date pattern, thousands separators, rows to the end.
void calibrate_for_bank_export(custom_statement& statement);

// About thirty category names of a household budget, in the order of the category list.
[[nodiscard]] const std::vector<std::string>& category_names();
// The categories the refresh benchmark excludes from the projection.
[[nodiscard]] const std::vector<std::string>& excluded_categories();

// Gives every line one of category_names() and every twentieth or so a comment, as a user
// working through the statement would.
void categorise(bank_statement& statement, std::uint64_t seed = default_seed);

}  // namespace lumvex::bench
