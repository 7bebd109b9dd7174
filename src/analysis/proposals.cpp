#include "analysis/proposals.h"

#include <charconv>
#include <cmath>

#include "analysis/advisor.h"
#include "analysis/description_normaliser.h"
#include "platform/dates.h"
#include "statement/statement_line.h"

namespace lumvex {

bool is_undefined(const statement_line& line) { return line.line_category().name() == "undefined"; }

namespace {

constexpr std::string_view month_names[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

std::string_view month_of(double date) { return month_names[decode_date(date).month - 1]; }

std::string whole_amount(double amount) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::llround(amount));
    return std::string(buffer, written.ptr);
}

}  // namespace

std::string evidence_reason(const learned_evidence& evidence, std::string_view currency) {
    const std::string like = "'" + evidence.like + "'";
    const std::string lines = evidence.total == 1 ? " earlier line like " : " earlier lines like ";
    const std::string counts = std::to_string(evidence.agreeing) + " of " + std::to_string(evidence.total);
    switch (evidence.kind) {
    case evidence_kind::once:
        return evidence.category + ": 1 of 1 earlier line (" + std::string(month_of(evidence.since)) + ")";
    case evidence_kind::recurring:
        return evidence.category + ": recurs monthly, " + format_money(currency, evidence.recurring_amount) +
               ", since " + std::string(month_of(evidence.since));
    case evidence_kind::change:
        return evidence.category + " since " + std::string(month_of(evidence.since)) + ": " + counts +
               (evidence.total == 1 ? " latest line like " : " latest lines like ") + like;
    case evidence_kind::amount:
        return evidence.category + ": " + counts + lines + like + " of " + whole_amount(evidence.low) + "\u2013" +
               whole_amount(evidence.high);
    case evidence_kind::refused:
        return "Not proposed: earlier lines like " + like + " have no '" + evidence.missing + "'";
    case evidence_kind::counts: break;
    }
    if (evidence.proposed) return evidence.category + ": " + counts + lines + like;
    if (evidence.total < min_lines_for_suggestion)
        return "Too little to go on: " + std::to_string(evidence.total) + lines + like;
    return "Divided: " + counts + lines + like + " are " + evidence.category;
}

proposal propose_line(const statement_line& line, const rule_set& rules, const learned_index& learned,
                      std::string_view currency) {
    proposal result;
    if (const int rule = rules.first_match(line); rule >= 0) {
        result.kind = proposal_kind::rule;
        result.rule_number = rule + 1;
        result.category = rules.at(rule).rule().category;
        result.checked = true;
        result.reason = "Rule " + std::to_string(rule + 1) + ": " + describe_rule(rules.at(rule).rule());
        return result;
    }
    // One buffer for every line's normalised description, so that proposing takes no memory per line.
    thread_local std::string normalised;
    learned_description(line.description(), normalised);
    const auto evidence = learned.evidence(normalised, line.amount(), line.date());
    if (!evidence) {
        result.reason = "No earlier line like it";
        return result;
    }
    result.evidence = *evidence;
    result.reason = evidence_reason(*evidence, currency);
    if (evidence->proposed) {
        result.kind = proposal_kind::learned;
        result.category = evidence->category;
        result.checked = evidence->strong;
    }
    return result;
}

std::vector<proposal> propose_undefined(std::span<const statement_line> lines, const rule_set& rules,
                                        const learned_index& learned, std::string_view currency) {
    std::vector<proposal> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_undefined(lines[i])) continue;
        out.push_back(propose_line(lines[i], rules, learned, currency));
        out.back().line = static_cast<int>(i);
    }
    return out;
}

}  // namespace lumvex
