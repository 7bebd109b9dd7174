#include "analysis/proposals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <thread>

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

}  // namespace

std::string evidence_reason(const learned_evidence& evidence, std::string_view currency) {
    // One text grown in place: a reason per line of a large statement.
    std::string out;
    out.reserve(96);
    const auto number = [&](long long n) {
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
    };
    const auto counts = [&] {
        number(evidence.agreeing);
        out += " of ";
        number(evidence.total);
    };
    const auto like = [&] { out.append("'").append(evidence.like).append("'"); };
    const char* const lines = evidence.total == 1 ? " earlier line like " : " earlier lines like ";
    switch (evidence.kind) {
    case evidence_kind::once:
        out.append(evidence.category).append(": 1 of 1 earlier line (").append(month_of(evidence.since)).append(")");
        return out;
    case evidence_kind::recurring:
        out.append(evidence.category).append(": recurs monthly, ");
        out.append(format_money(currency, evidence.recurring_amount))
            .append(", since ")
            .append(month_of(evidence.since));
        return out;
    case evidence_kind::change:
        out.append(evidence.category).append(" since ").append(month_of(evidence.since)).append(": ");
        counts();
        out += evidence.total == 1 ? " latest line like " : " latest lines like ";
        like();
        return out;
    case evidence_kind::amount:
        out.append(evidence.category).append(": ");
        counts();
        out += lines;
        like();
        out += " of ";
        number(std::llround(evidence.low));
        out += "\u2013";
        number(std::llround(evidence.high));
        return out;
    case evidence_kind::refused:
        out += "Not proposed: earlier lines like ";
        like();
        out.append(" have no '").append(evidence.missing).append("'");
        return out;
    case evidence_kind::counts: break;
    }
    if (evidence.proposed) {
        out.append(evidence.category).append(": ");
        counts();
        out += lines;
        like();
    } else if (evidence.total < min_lines_for_suggestion) {
        out += "Too little to go on: ";
        number(evidence.total);
        out += lines;
        like();
    } else {
        out += "Divided: ";
        counts();
        out += lines;
        like();
        out.append(" are ").append(evidence.category);
    }
    return out;
}

namespace {

// The rule's proposal when one matches; false when none does.
bool propose_by_rule(const statement_line& line, const rule_set& rules, proposal& result) {
    const int rule = rules.first_match(line);
    if (rule < 0) return false;
    result.kind = proposal_kind::rule;
    result.rule_number = rule + 1;
    result.category = rules.at(rule).rule().category;
    result.checked = true;
    result.reason = "Rule " + std::to_string(rule + 1) + ": " + describe_rule(rules.at(rule).rule());
    return true;
}

void propose_learned(const statement_line& line, const learned_index& learned, std::string_view currency,
                     proposal& result) {
    // One buffer per thread for every line's normalised description, so that proposing takes no
    // memory per line for it.
    thread_local std::string normalised;
    learned_description(line.description(), normalised);
    auto evidence = learned.evidence(normalised, line.amount(), line.date());
    if (!evidence) {
        result.reason = "No earlier line like it";
        return;
    }
    result.reason = evidence_reason(*evidence, currency);
    if (evidence->proposed) {
        result.kind = proposal_kind::learned;
        result.category = evidence->category;
        result.checked = evidence->strong;
    }
    result.evidence = std::move(*evidence);
}

// Lines per thread below which another thread costs more than it saves.
constexpr std::size_t lines_per_thread = 4096;
constexpr unsigned most_threads = 8;

}  // namespace

proposal propose_line(const statement_line& line, const rule_set& rules, const learned_index& learned,
                      std::string_view currency) {
    proposal result;
    if (!propose_by_rule(line, rules, result)) propose_learned(line, learned, currency, result);
    return result;
}

std::vector<proposal> propose_undefined(std::span<const statement_line> lines, const rule_set& rules,
                                        const learned_index& learned, std::string_view currency) {
    std::vector<proposal> out;
    std::vector<std::size_t> by_learning;  // the entries no rule takes
    const auto undefined = static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const statement_line& line) { return is_undefined(line); }));
    out.reserve(undefined);
    by_learning.reserve(undefined);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_undefined(lines[i])) continue;
        out.emplace_back().line = static_cast<int>(i);
        if (!propose_by_rule(lines[i], rules, out.back())) by_learning.push_back(out.size() - 1);
    }
    // Each line's learned proposal depends on that line alone: many lines are shared out over a
    // few threads, each filling its own entries, with the same result as one thread.
    const auto propose_range = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            proposal& p = out[by_learning[k]];
            propose_learned(lines[static_cast<std::size_t>(p.line)], learned, currency, p);
        }
    };
    const std::size_t threads = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), most_threads, by_learning.size() / lines_per_thread + 1});
    if (threads <= 1) {
        propose_range(0, by_learning.size());
        return out;
    }
    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> failures(threads);
    const std::size_t share = (by_learning.size() + threads - 1) / threads;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back([&, t] {
            try {
                propose_range(std::min(by_learning.size(), t * share), std::min(by_learning.size(), (t + 1) * share));
            } catch (...) {
                failures[t] = std::current_exception();
            }
        });
    try {
        propose_range(0, std::min(by_learning.size(), share));
    } catch (...) {
        failures[0] = std::current_exception();
    }
    for (auto& helper : helpers) helper.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
    return out;
}

}  // namespace lumvex
