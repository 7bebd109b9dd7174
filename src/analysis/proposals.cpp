#include "analysis/proposals.h"

#include "analysis/description_normaliser.h"
#include "statement/statement_line.h"

namespace lumvex {

bool is_undefined(const statement_line& line) { return line.line_category().name() == "undefined"; }

std::string evidence_reason(const learned_evidence& evidence) {
    const std::string like = "'" + evidence.like + "'";
    const std::string lines = evidence.total == 1 ? " earlier line like " : " earlier lines like ";
    if (evidence.proposed)
        return evidence.category + ": " + std::to_string(evidence.agreeing) + " of " + std::to_string(evidence.total) +
               lines + like;
    if (evidence.total < min_lines_for_suggestion)
        return "Too little to go on: " + std::to_string(evidence.total) + lines + like;
    return "Divided: " + std::to_string(evidence.agreeing) + " of " + std::to_string(evidence.total) + lines + like +
           " are " + evidence.category;
}

proposal propose_line(const statement_line& line, const rule_set& rules, const learned_index& learned) {
    proposal result;
    if (const int rule = rules.first_match(line); rule >= 0) {
        result.kind = proposal_kind::rule;
        result.rule_number = rule + 1;
        result.category = rules.at(rule).rule().category;
        result.checked = true;
        result.reason = "Rule " + std::to_string(rule + 1) + ": " + describe_rule(rules.at(rule).rule());
        return result;
    }
    const auto evidence = learned.evidence(normalise_description(line.description()));
    if (!evidence) {
        result.reason = "No earlier line like it";
        return result;
    }
    result.evidence = *evidence;
    result.reason = evidence_reason(*evidence);
    if (evidence->proposed) {
        result.kind = proposal_kind::learned;
        result.category = evidence->category;
        result.checked = evidence->strong;
    }
    return result;
}

std::vector<proposal> propose_undefined(std::span<const statement_line> lines, const rule_set& rules,
                                        const learned_index& learned) {
    std::vector<proposal> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_undefined(lines[i])) continue;
        out.push_back(propose_line(lines[i], rules, learned));
        out.back().line = static_cast<int>(i);
    }
    return out;
}

}  // namespace lumvex
