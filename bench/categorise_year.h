#pragma once
// A realistic year of one household's statements for judging the learned suggestions: twelve
// monthly statements over about sixty merchants whose descriptions carry changing reference
// numbers, card digits and dates, a few merchants whose lines belong to two categories, and new
// merchants every month. Every line carries the category the household gave it.

#include <cstdint>
#include <string>
#include <vector>

#include "statement/statement_line.h"

namespace lumvex::bench {

struct year_line {
    statement_line line;   // description as a reader stores it, category the household's
    std::string merchant;  // who the line is with, for telling seen from new merchants
};

// Months 1 to 12, each the lines of one statement.
[[nodiscard]] std::vector<std::vector<year_line>> generate_year(std::uint64_t seed = 20240101);

struct quality {
    int lines = 0;          // lines proposed for
    int seen = 0;           // of them, lines whose merchant came before
    int proposed = 0;       // lines with a proposal
    int proposed_seen = 0;  // lines of a merchant seen before with a proposal
    int right = 0;          // proposals that give the household's category
    int checked = 0;        // proposals checked by default
    int checked_right = 0;
    [[nodiscard]] double coverage() const { return lines ? double(proposed) / lines : 0; }
    [[nodiscard]] double coverage_seen() const { return seen ? double(proposed_seen) / seen : 0; }
    [[nodiscard]] double precision() const { return proposed ? double(right) / proposed : 0; }
    [[nodiscard]] double checked_precision() const { return checked ? double(checked_right) / checked : 0; }
    quality& operator+=(const quality& other);
};

// Learns the household's months 1..k (the first k statements), proposes for month k+1 as the
// review would, with no rules, and counts.
[[nodiscard]] quality evaluate_month(const std::vector<std::vector<year_line>>& year, int k);

}  // namespace lumvex::bench
