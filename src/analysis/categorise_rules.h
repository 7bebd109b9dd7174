#pragma once
// Categorising rules: an ordered list, each matching a line's description (contains, starts with,
// whole word or a regular expression), optionally only income or only expense lines and an
// amount range, and naming the category it gives. The first matching rule wins. Regular
// expressions use RE2, which runs in linear time on any input, so no rule can stall the program.

#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_keys.h"

namespace re2 {
class RE2;
}

namespace lumvex {

class statement_line;

enum class match_kind { contains, starts_with, whole_word, regular_expression };
enum class amount_sign { any, income, expense };

struct categorise_rule {
    match_kind kind = match_kind::contains;
    // The text to look for; matched without regard to letter case (the pattern is lowered as
    // descriptions are).
    std::string pattern;
    amount_sign sign = amount_sign::any;
    // Bounds on the amount's magnitude, both inclusive; none means open.
    std::optional<double> min_amount;
    std::optional<double> max_amount;
    std::string category;

    friend bool operator==(const categorise_rule&, const categorise_rule&) = default;
};

// The memory RE2 may use for one expression; a larger one is refused.
inline constexpr long long rule_regex_max_memory = 2 << 20;
// Linear time is linear in the text and in the compiled program: a short expression such as
// (.*){1,1000}x compiles to 11,000 steps and costs seconds per thousand lines. So the program is
// bounded (a rule of some alternatives and classes takes well under a hundred), and so is every
// counted repetition, the one way a few bytes make a large program.
inline constexpr int rule_regex_max_program_size = 1000;
inline constexpr int rule_regex_max_repetition = 100;

// Why the rule cannot be used (an empty text or category, an expression RE2 refuses, with its
// message, one beyond the bounds above, bounds the wrong way round), or nothing when it can.
[[nodiscard]] std::optional<std::string> rule_problem(const categorise_rule& rule);

// "contains 'woolworths'", "whole word 'spar', expense only, 10.00 to 500.00": for lists and reasons.
[[nodiscard]] std::string describe_rule(const categorise_rule& rule);
[[nodiscard]] std::string_view match_kind_name(match_kind kind);

// One rule made ready for matching.
class compiled_rule {
public:
    // Fails with the program's error carrying rule_problem()'s text.
    explicit compiled_rule(categorise_rule rule);
    ~compiled_rule();
    compiled_rule(compiled_rule&&) noexcept;
    compiled_rule& operator=(compiled_rule&&) noexcept;

    [[nodiscard]] const categorise_rule& rule() const { return rule_; }
    [[nodiscard]] bool matches(std::string_view description, double amount) const;
    [[nodiscard]] bool matches(const statement_line& line) const;
    // The rule's income, expense and amount conditions alone.
    [[nodiscard]] bool takes_amount(double amount) const;
    [[nodiscard]] bool matches_text(std::string_view description) const;
    // The pattern in lower case, for the plain kinds.
    [[nodiscard]] const std::string& lowered_pattern() const { return lowered_; }

private:
    categorise_rule rule_;
    std::string lowered_;  // the pattern in lower case, for the plain kinds
    std::unique_ptr<re2::RE2> regex_;
};

// The ordered rules, ready for matching. A line is matched against all of them in one pass: one
// search for the plain kinds and one RE2 set for the expressions, so a line costs its length and
// the rules it matches, not the number of rules. Several threads may match with one set at once.
class rule_set {
public:
    rule_set();
    // Fails on the first rule that cannot be used.
    explicit rule_set(std::span<const categorise_rule> rules);
    ~rule_set();
    rule_set(rule_set&&) noexcept;
    rule_set& operator=(rule_set&&) noexcept;

    [[nodiscard]] bool empty() const { return rules_.empty(); }
    [[nodiscard]] int size() const { return static_cast<int>(rules_.size()); }
    [[nodiscard]] const compiled_rule& at(int index) const { return rules_.at(static_cast<std::size_t>(index)); }
    // The index of the first rule that matches, or -1: the same as trying each rule in turn.
    [[nodiscard]] int first_match(std::string_view description, double amount) const;
    [[nodiscard]] int first_match(const statement_line& line) const;

private:
    struct matchers;
    std::vector<compiled_rule> rules_;
    std::unique_ptr<matchers> matchers_;
};

// What the rules window shows for one rule: the lines it matches and which rule takes each.
struct rule_matches {
    std::vector<int> lines;     // indices into the lines given, in their order
    std::vector<int> taken_by;  // for each of lines, the rule that takes it: index itself or an earlier one
    int taken_earlier = 0;
    bool cancelled = false;  // stopped before the end: what is there is not the whole
};
// The lines that rule index of rules matches. A cancel flag, when given, is looked at between
// lines, so that a newer request can stop an older one at once.
[[nodiscard]] rule_matches match_rule(const rule_set& rules, int index, std::span<const statement_line> lines,
                                      const std::atomic<bool>* cancel = nullptr);

// The rules' own section of the settings file.
inline constexpr std::string_view rules_section = keys::rules_section;

struct rules_load_result {
    std::vector<categorise_rule> rules;
    // One text per rule (or entry) that could not be loaded, saying why.
    std::vector<std::string> problems;
};

// Reads the rules from the settings file at path; a missing file or section gives none.
[[nodiscard]] rules_load_result load_rules(const std::string& path);
// Replaces the rules' section (and only it) in the settings file at path, in one step; fails with
// "Unable to write to %s". No rules leave no section.
void save_rules(const std::string& path, std::span<const categorise_rule> rules);

}  // namespace lumvex
