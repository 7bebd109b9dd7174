// The categorising rules on arbitrary rules and descriptions. The input's lines up to the first
// empty one are rules (first byte: kind and income/expense, second: amount bounds, the rest the
// pattern), the lines after it descriptions (first byte: the amount). Invariants: a rule that
// rule_problem passes compiles, and a set with one it refuses is refused whole; one pass over all
// rules gives the first rule that matches as trying each in turn does, also on a description made
// long by repeating the last one (half the inputs); the rules window's list for a rule holds
// exactly the lines it matches, each taken by the first rule that matches it. A regular
// expression that could stall the matching on a long line (a large program, a large count) is
// refused, so every input ends within the time-out.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/categorise_rules.h"
#include "fuzz_support.h"
#include "platform/errors.h"
#include "statement/statement_line.h"

namespace {

using namespace lumvex;

// Enough rules and pattern bytes for every kind to overlap the others, few enough that trying
// each rule in turn over a long description stays well within the time-out.
constexpr std::size_t max_rules = 32;
constexpr std::size_t max_pattern = 48;
constexpr std::size_t long_description = 32 << 10;

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

categorise_rule rule_of(std::string_view line, std::size_t index) {
    categorise_rule rule;
    const auto kind = static_cast<unsigned char>(line[0]);
    rule.kind = static_cast<match_kind>(kind % 4);
    rule.sign = static_cast<amount_sign>((kind / 4) % 3);
    line.remove_prefix(1);
    if (!line.empty()) {
        const auto bounds = static_cast<unsigned char>(line[0]);
        if (bounds & 1) rule.min_amount = static_cast<double>((bounds >> 1) & 7) * 10;
        if (bounds & 16) rule.max_amount = static_cast<double>((bounds >> 5) & 7) * 10;
        line.remove_prefix(1);
    }
    rule.pattern = std::string(line.substr(0, max_pattern));
    rule.category = "C" + std::to_string(index);
    return rule;
}

int first_in_turn(const std::vector<compiled_rule>& each, std::string_view text, double amount) {
    for (std::size_t i = 0; i < each.size(); ++i)
        if (each[i].matches(text, amount)) return static_cast<int>(i);
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = lines_of(text);
    std::vector<categorise_rule> rules;
    std::size_t at = 0;
    for (; at < lines.size() && !lines[at].empty() && rules.size() < max_rules; ++at)
        rules.push_back(rule_of(lines[at], rules.size()));
    while (at < lines.size() && !lines[at].empty()) ++at;

    bool refused = false;
    std::vector<compiled_rule> each;
    for (const auto& rule : rules) {
        const bool problem = rule_problem(rule).has_value();
        refused = refused || problem;
        if (problem) continue;
        try {
            each.emplace_back(rule);
        } catch (const error&) {
            FUZZ_CHECK(!"a rule that rule_problem passes compiles");
        }
    }
    if (refused) {
        bool thrown = false;
        try {
            const rule_set set(rules);
        } catch (const error&) {
            thrown = true;
        }
        FUZZ_CHECK(thrown);
        // The rules that can be used go on alone.
        rules.clear();
        for (const auto& rule : each) rules.push_back(rule.rule());
    }
    const rule_set set(rules);

    std::vector<std::string> descriptions;
    std::vector<double> amounts;
    for (++at; at < lines.size(); ++at) {
        std::string_view line = lines[at];
        double amount = 0;
        if (!line.empty()) {
            amount = static_cast<double>(static_cast<signed char>(line[0]));
            line.remove_prefix(1);
        }
        descriptions.emplace_back(line);
        amounts.push_back(amount);
    }
    // For half the inputs, a long line: the last description again and again.
    if (size % 2 == 1 && !descriptions.empty() && !descriptions.back().empty()) {
        std::string repeated;
        while (repeated.size() < long_description) repeated += descriptions.back();
        descriptions.push_back(std::move(repeated));
        amounts.push_back(amounts.back());
    }

    // Any bytes as the text; a statement line holds them as its filter leaves them.
    std::vector<statement_line> statement;
    std::vector<int> expected;
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        FUZZ_CHECK(set.first_match(descriptions[i], amounts[i]) == first_in_turn(each, descriptions[i], amounts[i]));
        statement_line& line = statement.emplace_back();
        line.set_description(descriptions[i]);
        line.set_amount(amounts[i]);
        expected.push_back(first_in_turn(each, line.description(), amounts[i]));
        FUZZ_CHECK(set.first_match(line) == expected.back());
    }

    // The rules window's list for one rule, chosen by the input's size.
    if (!each.empty()) {
        const int index = static_cast<int>(size % each.size());
        const rule_matches found = match_rule(set, index, statement);
        FUZZ_CHECK(!found.cancelled);
        FUZZ_CHECK(found.lines.size() == found.taken_by.size());
        std::size_t k = 0;
        int earlier = 0;
        for (std::size_t i = 0; i < statement.size(); ++i) {
            if (!each[static_cast<std::size_t>(index)].matches(statement[i])) continue;
            FUZZ_CHECK(k < found.lines.size() && found.lines[k] == static_cast<int>(i));
            FUZZ_CHECK(found.taken_by[k] == expected[i]);
            earlier += expected[i] < index;
            ++k;
        }
        FUZZ_CHECK(k == found.lines.size());
        FUZZ_CHECK(found.taken_earlier == earlier);
    }
    return 0;
}
