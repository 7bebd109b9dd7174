#pragma once
// A household's months replayed as a user lives them: for each month after the first, everything
// categorised before it is learned, then each of its lines gets a proposal, which is compared with
// the category the household gave it. The program's suggestions and two simple matchers run on
// the same replay: the exact normalised description with its most recent category, and a naive
// Bayes classifier over the description's words that proposes when its posterior exceeds 0.9.

#include <map>
#include <string>
#include <vector>

#include "categorise_year.h"

namespace lumvex::bench {

// Months in order, each the lines of one statement with the household's categories.
using household = std::vector<std::vector<year_line>>;

struct method_figures {
    int lines = 0;
    int proposed = 0;
    int right = 0;
    int checked = 0;  // proposals checked by default (every proposal of a matcher that has no check)
    int checked_right = 0;
    [[nodiscard]] double precision() const { return proposed ? double(right) / proposed : 0; }
    [[nodiscard]] double checked_precision() const { return checked ? double(checked_right) / checked : 0; }
    [[nodiscard]] double coverage() const { return lines ? double(proposed) / lines : 0; }
    [[nodiscard]] double checked_coverage() const { return lines ? double(checked) / lines : 0; }
    // Lines the user still does by hand: no proposal, or a wrong one.
    [[nodiscard]] double by_hand() const { return lines ? double(lines - right) / lines : 0; }
    // Lines the user does by hand when only what is checked is taken.
    [[nodiscard]] double checked_by_hand() const { return lines ? double(lines - checked_right) / lines : 0; }
    [[nodiscard]] int confident_mistakes() const { return checked - checked_right; }
    method_figures& operator+=(const method_figures& other);
};

// Where our lines went: each outcome (how the evidence was reached, whether it was proposed and
// checked) with its lines and how many of them were proposed right.
struct outcome_count {
    int lines = 0;
    int right = 0;
};

struct replay_figures {
    method_figures ours;
    std::map<std::string, outcome_count> outcomes;
    method_figures exact_recent;
    method_figures naive_bayes;
    replay_figures& operator+=(const replay_figures& other);
};

// Learns months 1..k-1 and proposes for month k, for every k from 2 on.
[[nodiscard]] replay_figures replay(const household& months);

// The table of the README: one row per method.
[[nodiscard]] std::string replay_table(const replay_figures& figures);
// The lowest and highest of our figures over several households, one row per figure.
[[nodiscard]] std::string spread_table(const std::vector<method_figures>& households);
// Our lines by outcome, most lines first.
[[nodiscard]] std::string outcome_table(const replay_figures& figures);

}  // namespace lumvex::bench
