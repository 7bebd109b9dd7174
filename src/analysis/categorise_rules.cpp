#include "analysis/categorise_rules.h"

#include <re2/re2.h>
#include <re2/set.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "analysis/categorise_rules_search.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/plain_text.h"
#include "platform/texts.h"
#include "statement/statement_line.h"

namespace lumvex {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

// Bank descriptions come lower case; one typed by hand may hold capitals beyond ASCII, which the
// byte-wise search does not fold: only such a text is lowered again, as the readers lower.
// As the one-pass search sees words: bytes of letters beyond ASCII belong to them too.
bool is_word_byte(char c) { return pattern_detail::word_byte(static_cast<unsigned char>(c)); }

// Case-insensitive search of needle (already lower case) in text from position from.
std::size_t find_lowered(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.size() > text.size()) return std::string_view::npos;
    const std::size_t last = text.size() - needle.size();
    for (std::size_t i = from; i <= last; ++i) {
        if (lower(text[i]) != needle[0]) continue;
        std::size_t k = 1;
        while (k < needle.size() && lower(text[i + k]) == needle[k]) ++k;
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

re2::RE2::Options regex_options(long long max_memory) {
    re2::RE2::Options options;
    options.set_log_errors(false);
    options.set_case_sensitive(false);
    options.set_max_mem(max_memory);
    return options;
}

std::unique_ptr<re2::RE2> compile(std::string_view pattern) {
    return std::make_unique<re2::RE2>(re2::StringPiece(pattern.data(), pattern.size()),
                                      regex_options(rule_regex_max_memory));
}

// The memory of the set of all expressions: each one's, for its part of the program and of the
// matching automaton, up to a bound beyond which a line that the automaton cannot finish in it
// is matched rule by rule.
constexpr long long regex_set_memory_per_rule = 256 << 10;
constexpr long long regex_set_max_memory = 256 << 20;

// The largest count of a repetition {n}, {n,} or {n,m} in the expression, with its text; escapes,
// quoted text (\Q...\E) and character classes hold none.
std::optional<std::pair<int, std::string_view>> largest_repetition(std::string_view pattern) {
    std::optional<std::pair<int, std::string_view>> largest;
    const auto digits = [&](std::size_t& at) {
        long long value = -1;
        while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9') {
            value = std::min<long long>((value < 0 ? 0 : value * 10) + (pattern[at] - '0'), 1'000'000);
            ++at;
        }
        return value;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            if (i + 1 < pattern.size() && pattern[i + 1] == 'Q') {
                const std::size_t end = pattern.find("\\E", i + 2);
                if (end == std::string_view::npos) break;
                i = end + 1;
            } else {
                ++i;
            }
        } else if (c == '[') {
            // A ']' first in the class (or after '^') is itself; [:alpha:] is one member.
            std::size_t j = i + 1;
            if (j < pattern.size() && pattern[j] == '^') ++j;
            if (j < pattern.size() && pattern[j] == ']') ++j;
            while (j < pattern.size() && pattern[j] != ']') {
                if (pattern[j] == '\\')
                    ++j;
                else if (pattern[j] == '[' && j + 1 < pattern.size() && pattern[j + 1] == ':') {
                    const std::size_t end = pattern.find(":]", j + 2);
                    if (end != std::string_view::npos) j = end + 1;
                }
                ++j;
            }
            i = j;
        } else if (c == '{') {
            std::size_t at = i + 1;
            const long long low = digits(at);
            long long high = low;
            if (low >= 0 && at < pattern.size() && pattern[at] == ',') {
                ++at;
                high = std::max(low, digits(at));
            }
            if (low < 0 || at >= pattern.size() || pattern[at] != '}') continue;  // a literal brace
            const int count = static_cast<int>(std::min<long long>(high, 1'000'000));
            if (!largest || count > largest->first) largest = {{count, pattern.substr(i, at - i + 1)}};
            i = at;
        }
    }
    return largest;
}

// Amounts in the rules' section are written with a point, whatever the regional separator, so
// that a change of regional settings never changes a rule.
std::string amount_text(const std::optional<double>& value) {
    return value ? format_general(*value, '.') : std::string();
}

constexpr std::string_view sign_names[] = {"", "income", "expense"};
constexpr std::string_view kind_keys[] = {"contains", "starts with", "whole word", "regex"};

}  // namespace

std::string_view match_kind_name(match_kind kind) { return kind_keys[static_cast<int>(kind)]; }

std::optional<std::string> rule_problem(const categorise_rule& rule) {
    if (rule.pattern.empty()) return rule_without_pattern_text();
    if (rule.category.empty()) return rule_without_category_text();
    if (rule.min_amount && rule.max_amount && *rule.min_amount > *rule.max_amount) return rule_bounds_text();
    if (rule.kind == match_kind::regular_expression) {
        const auto regex = compile(rule.pattern);
        if (!regex->ok()) return rule_regex_text(regex->error());
        if (const auto repetition = largest_repetition(rule.pattern);
            repetition && repetition->first > rule_regex_max_repetition)
            return rule_regex_repetition_text(repetition->second, rule_regex_max_repetition);
        if (regex->ProgramSize() > rule_regex_max_program_size)
            return rule_regex_size_text(regex->ProgramSize(), rule_regex_max_program_size);
    }
    return std::nullopt;
}

std::string describe_rule(const categorise_rule& rule) {
    // The kind's name as the rules file keeps it is no part of what the user reads.
    const char* kind = nullptr;
    switch (rule.kind) {
    case match_kind::contains: kind = QT_TRANSLATE_NOOP("Output", "contains '%1'"); break;
    case match_kind::starts_with: kind = QT_TRANSLATE_NOOP("Output", "starts with '%1'"); break;
    case match_kind::whole_word: kind = QT_TRANSLATE_NOOP("Output", "whole word '%1'"); break;
    case match_kind::regular_expression: kind = QT_TRANSLATE_NOOP("Output", "regex '%1'"); break;
    }
    std::string out = kind ? output_text(kind, {rule.pattern}) : std::string(match_kind_name(rule.kind));
    if (rule.sign == amount_sign::income) out += output_text(QT_TRANSLATE_NOOP("Output", ", income only"));
    if (rule.sign == amount_sign::expense) out += output_text(QT_TRANSLATE_NOOP("Output", ", expense only"));
    if (rule.min_amount && rule.max_amount)
        out += output_text(QT_TRANSLATE_NOOP("Output", ", %1 to %2"),
                           {format_fixed2(*rule.min_amount), format_fixed2(*rule.max_amount)});
    else if (rule.min_amount)
        out += output_text(QT_TRANSLATE_NOOP("Output", ", from %1"), {format_fixed2(*rule.min_amount)});
    else if (rule.max_amount)
        out += output_text(QT_TRANSLATE_NOOP("Output", ", up to %1"), {format_fixed2(*rule.max_amount)});
    return out;
}

compiled_rule::compiled_rule(categorise_rule rule) : rule_(std::move(rule)) {
    if (auto problem = rule_problem(rule_)) throw error(*problem);
    if (rule_.kind == match_kind::regular_expression)
        regex_ = compile(rule_.pattern);
    else
        lowered_ = lower_case(rule_.pattern);  // as the readers lower descriptions
}
compiled_rule::~compiled_rule() = default;
compiled_rule::compiled_rule(compiled_rule&&) noexcept = default;
compiled_rule& compiled_rule::operator=(compiled_rule&&) noexcept = default;

bool compiled_rule::matches_text(std::string_view text) const {
    if (may_hold_capitals_beyond_ascii(text))
        if (const std::string lowered_text = lower_case(text); lowered_text != text) return matches_text(lowered_text);
    switch (rule_.kind) {
    case match_kind::contains: return find_lowered(text, lowered_, 0) != std::string_view::npos;
    case match_kind::starts_with:
        return text.size() >= lowered_.size() && find_lowered(text.substr(0, lowered_.size()), lowered_, 0) == 0;
    case match_kind::whole_word:
        for (std::size_t at = find_lowered(text, lowered_, 0); at != std::string_view::npos;
             at = find_lowered(text, lowered_, at + 1)) {
            const std::size_t end = at + lowered_.size();
            const bool starts = at == 0 || !is_word_byte(text[at - 1]) || !is_word_byte(lowered_.front());
            const bool ends = end == text.size() || !is_word_byte(text[end]) || !is_word_byte(lowered_.back());
            if (starts && ends) return true;
        }
        return false;
    case match_kind::regular_expression:
        return re2::RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), *regex_);
    }
    return false;
}

bool compiled_rule::takes_amount(double amount) const {
    if (rule_.sign == amount_sign::income && !(amount > 0)) return false;
    if (rule_.sign == amount_sign::expense && !(amount < 0)) return false;
    const double magnitude = std::fabs(amount);
    if (rule_.min_amount && magnitude < *rule_.min_amount) return false;
    if (rule_.max_amount && magnitude > *rule_.max_amount) return false;
    return true;
}

bool compiled_rule::matches(std::string_view description, double amount) const {
    return takes_amount(amount) && matches_text(description);
}

bool compiled_rule::matches(const statement_line& line) const { return matches(line.description(), line.amount()); }

struct rule_set::matchers {
    pattern_search plain;
    std::unique_ptr<re2::RE2::Set> regexes;
    std::vector<int> regex_rules;  // the rule of each expression of the set, in order
    bool expressions = false;
};

rule_set::rule_set() = default;
rule_set::~rule_set() = default;
rule_set::rule_set(rule_set&&) noexcept = default;
rule_set& rule_set::operator=(rule_set&&) noexcept = default;

rule_set::rule_set(std::span<const categorise_rule> rules) : matchers_(std::make_unique<matchers>()) {
    rules_.reserve(rules.size());
    for (const auto& rule : rules) rules_.emplace_back(rule);
    std::vector<int> expressions;
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const compiled_rule& rule = rules_[i];
        const int id = static_cast<int>(i);
        switch (rule.rule().kind) {
        case match_kind::contains: matchers_->plain.add(rule.lowered_pattern(), pattern_anchor::anywhere, id); break;
        case match_kind::starts_with: matchers_->plain.add(rule.lowered_pattern(), pattern_anchor::start, id); break;
        case match_kind::whole_word:
            matchers_->plain.add(rule.lowered_pattern(), pattern_anchor::whole_word, id);
            break;
        case match_kind::regular_expression: expressions.push_back(id); break;
        }
    }
    matchers_->plain.build();
    if (expressions.empty()) return;
    matchers_->expressions = true;
    const long long memory =
        std::min(regex_set_max_memory,
                 std::max<long long>(rule_regex_max_memory,
                                     regex_set_memory_per_rule * static_cast<long long>(expressions.size())));
    auto set = std::make_unique<re2::RE2::Set>(regex_options(memory), re2::RE2::UNANCHORED);
    for (const int id : expressions) {
        const std::string& pattern = rules_[static_cast<std::size_t>(id)].rule().pattern;
        if (set->Add(re2::StringPiece(pattern.data(), pattern.size()), nullptr) < 0) return;  // rule by rule
        matchers_->regex_rules.push_back(id);
    }
    if (set->Compile())
        matchers_->regexes = std::move(set);
    else
        matchers_->regex_rules.clear();
}

int rule_set::first_match(std::string_view description, double amount) const {
    if (rules_.empty()) return -1;
    if (may_hold_capitals_beyond_ascii(description))
        if (const std::string lowered_text = lower_case(description); lowered_text != description)
            return first_match(lowered_text, amount);
    int best = static_cast<int>(rules_.size());
    // The ids of one pattern come in order: after one that takes the line, or one not before the
    // best so far, the rest cannot be first.
    matchers_->plain.find(description, [&](int id) {
        if (id >= best) return false;
        if (!rules_[static_cast<std::size_t>(id)].takes_amount(amount)) return true;
        best = id;
        return false;
    });
    bool by_rule = false;
    if (matchers_->regexes && matchers_->regex_rules.front() < best) {
        // Only an expression before the best plain rule can be first; and most lines match none,
        // which the set tells without the room for its matches that it takes on every call.
        const re2::StringPiece text(description.data(), description.size());
        re2::RE2::Set::ErrorInfo info{};
        // The set's matches, in room of the calling thread's own that later lines reuse.
        thread_local std::vector<int> hits;
        hits.clear();
        if (matchers_->regexes->Match(text, nullptr, &info) && matchers_->regexes->Match(text, &hits, &info)) {
            for (const int hit : hits) {
                const int id = matchers_->regex_rules[static_cast<std::size_t>(hit)];
                if (id < best && rules_[static_cast<std::size_t>(id)].takes_amount(amount)) best = id;
            }
        } else {
            // The set's automaton ran out of its memory on this line: each expression then runs
            // alone, in its own bounded memory.
            by_rule = info.kind != re2::RE2::Set::kNoError;
        }
    } else if (!matchers_->regexes) {
        by_rule = matchers_->expressions;
    }
    if (by_rule)
        for (int id = 0; id < best; ++id) {
            const compiled_rule& rule = rules_[static_cast<std::size_t>(id)];
            if (rule.rule().kind == match_kind::regular_expression && rule.matches(description, amount)) {
                best = id;
                break;
            }
        }
    return best == static_cast<int>(rules_.size()) ? -1 : best;
}

int rule_set::first_match(const statement_line& line) const { return first_match(line.description(), line.amount()); }

rule_matches match_rule(const rule_set& rules, int index, std::span<const statement_line> lines,
                        const std::atomic<bool>* cancel) {
    rule_matches result;
    const compiled_rule& rule = rules.at(index);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (cancel && (i & 63) == 0 && cancel->load(std::memory_order_relaxed)) {
            result.cancelled = true;
            break;
        }
        const statement_line& line = lines[i];
        const int first = rules.first_match(line);
        // The first rule that matches is this one, an earlier one, or none up to it.
        if (first < 0 || first > index || (first < index && !rule.matches(line))) continue;
        result.lines.push_back(static_cast<int>(i));
        result.taken_by.push_back(first);
        if (first < index) ++result.taken_earlier;
    }
    return result;
}

// The section holds, for rule n (from 1, in the list's order), the entries rulen.match,
// rulen.text, rulen.only, rulen.min, rulen.max and rulen.category.
rules_load_result load_rules(const std::string& path) {
    rules_load_result result;
    if (!file_exists(path)) return result;
    // Within a reading of all the settings, the file is parsed once for every section.
    const std::shared_ptr<const ini_file> shared_file = ini_file::shared(path);
    const ini_file& file = *shared_file;
    struct fields {
        std::map<std::string, std::string> values;
    };
    std::map<int, fields> found;
    for (const auto& [key, value] : file.section_entries(rules_section)) {
        const std::string lower_key = lowered(key);
        const auto dot = lower_key.find('.');
        std::optional<int> number;
        if (lower_key.starts_with("rule") && dot != std::string::npos && dot > 4) {
            const std::string digits = lower_key.substr(4, dot - 4);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                number = try_parse_int(digits);
        }
        if (!number || *number < 1) {
            result.problems.push_back(rule_entry_unknown_text(key));
            continue;
        }
        found[*number].values[lower_key.substr(dot + 1)] = value;
    }
    for (const auto& [number, rule_fields] : found) {
        categorise_rule rule;
        std::string why;
        const auto& v = rule_fields.values;
        for (const auto& [field, value] : v) {
            if (field == "match") {
                const auto* kind = std::find(std::begin(kind_keys), std::end(kind_keys), value);
                if (kind == std::end(kind_keys))
                    why = message_text(QT_TRANSLATE_NOOP("Messages", "unknown kind of match '%1'"), {value});
                else
                    rule.kind = static_cast<match_kind>(kind - std::begin(kind_keys));
            } else if (field == "text") {
                rule.pattern = value;
            } else if (field == "only") {
                const auto* sign = std::find(std::begin(sign_names), std::end(sign_names), value);
                if (sign == std::end(sign_names))
                    why = message_text(QT_TRANSLATE_NOOP("Messages", "unknown kind of line '%1'"), {value});
                else
                    rule.sign = static_cast<amount_sign>(sign - std::begin(sign_names));
            } else if (field == "min" || field == "max") {
                std::optional<double> amount;
                if (!value.empty()) {
                    amount = try_parse_setting_float(value, '.');  // either separator, as every number of the file
                    if (!amount || !std::isfinite(*amount))
                        why = message_text(QT_TRANSLATE_NOOP("Messages", "'%1' is not an amount"), {value});
                }
                (field == "min" ? rule.min_amount : rule.max_amount) = amount;
            } else if (field == "category") {
                rule.category = value;
            } else {
                why = message_text(QT_TRANSLATE_NOOP("Messages", "unknown field '%1'"), {field});
            }
            if (!why.empty()) break;
        }
        if (why.empty() && !v.contains("match"))
            why = message_text(QT_TRANSLATE_NOOP("Messages", "it has no kind of match"));
        if (why.empty())
            if (auto problem = rule_problem(rule)) why = *problem;
        if (why.empty())
            result.rules.push_back(std::move(rule));
        else
            result.problems.push_back(rule_not_loaded_text(number, why));
    }
    return result;
}

void save_rules(const std::string& path, std::span<const categorise_rule> rules) {
    // Under the settings lock, as every settings operation, so that a concurrent save is not lost.
    ini_file::update(path, [&](ini_file& file) {
        file.erase_section(rules_section);
        int number = 1;
        for (const auto& rule : rules) {
            const std::string prefix = "rule" + std::to_string(number++) + ".";
            file.write_string(rules_section, prefix + "match", match_kind_name(rule.kind));
            file.write_string(rules_section, prefix + "text", rule.pattern);
            file.write_string(rules_section, prefix + "only", sign_names[static_cast<int>(rule.sign)]);
            file.write_string(rules_section, prefix + "min", amount_text(rule.min_amount));
            file.write_string(rules_section, prefix + "max", amount_text(rule.max_amount));
            file.write_string(rules_section, prefix + "category", rule.category);
        }
    });
}

}  // namespace lumvex
