#pragma once
// Proposed categories for the undefined lines of a statement, each with its reason: the first
// rule that matches, else what the user chose before for lines like it. Nothing here changes a
// line; the review (or lumvex-report --categorise) applies what the user accepts.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/categorise_rules.h"
#include "analysis/learned_suggestions.h"
#include "platform/waiting_threads.h"

namespace lumvex {

class statement_line;

enum class proposal_kind { none, rule, learned };

struct proposal {
    int line = -1;  // index into the lines given
    proposal_kind kind = proposal_kind::none;
    std::string category;       // empty when there is no proposal
    int rule_number = 0;        // from 1, for a rule's proposal
    learned_evidence evidence;  // for a learned proposal, or why there is none
    bool checked = false;       // whether the review starts with it checked
    // "Rule 2: contains 'woolworths'", "Groceries: 4 of 4 earlier lines like 'woolworths'",
    // or why nothing is proposed.
    std::string reason;
};

// The proposal for one line, whatever its category. The currency is that of the amounts a
// reason names ("recurs monthly, R 899.00").
[[nodiscard]] proposal propose_line(const statement_line& line, const rule_set& rules, const learned_index& learned,
                                    std::string_view currency = "R");
// One entry per undefined line, in the lines' order, with or without a proposal.
[[nodiscard]] std::vector<proposal> propose_undefined(std::span<const statement_line> lines, const rule_set& rules,
                                                      const learned_index& learned, std::string_view currency = "R");
// A listing of the proposals a checked batch keeps, made by the threads that propose: write
// appends one proposal to the text of the chunk of lines it is in, and texts holds those texts
// afterwards, in the lines' order.
struct proposal_listing {
    std::function<void(const proposal&, std::string& text)> write;
    std::vector<std::string> texts;
};
// Only the entries of propose_undefined that the review starts with checked, the same in every
// field; the others are not kept, and their reasons are not made. Shared with the helpers given,
// else with threads started for it; listed as they are made when a listing is given.
[[nodiscard]] std::vector<proposal> propose_checked(std::span<const statement_line> lines, const rule_set& rules,
                                                    const learned_index& learned, std::string_view currency = "R",
                                                    waiting_threads* helpers = nullptr,
                                                    proposal_listing* listing = nullptr);
// The threads a batch of that many lines is shared over, this one among them.
[[nodiscard]] std::size_t proposal_threads(std::size_t lines);
[[nodiscard]] bool is_undefined(const statement_line& line);

// "Groceries: 4 of 4 earlier lines like 'woolworths'", "Liquor: 5 of 6 earlier lines like
// 'checkers' of 150–400", "Allowance since March: 4 of 4 latest lines like 'eft payment'",
// "Salary: 1 of 1 earlier line (February)", "Insurance: recurs monthly, R 899.00, since January".
[[nodiscard]] std::string evidence_reason(const learned_evidence& evidence, std::string_view currency = "R");

}  // namespace lumvex
