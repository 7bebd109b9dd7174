/*
 * Replays a household's months against three matchers and turns the counts into Markdown tables.
 * replay holds the loop: it asks the program's suggestions, exact_recent and naive_bayes about the
 * same lines, lets count score each answer against the household's category, and then teaches the
 * month to all three. The figures are kept as plain counts, so several households can be added up
 * before any ratio is taken. The table functions work on finished figures alone.
 */
#include "categorise_replay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>

#include "analysis/categorise_rules.h"
#include "analysis/description_normaliser.h"
#include "analysis/learned_suggestions.h"
#include "analysis/proposals.h"

namespace lumvex::bench {
namespace {

// One matcher's answer for one line, in a form that count can score alike for all three. The
// default value means no proposal.
struct guess {
    bool proposed = false;
    std::string category;
    bool checked = false;
};

// A line without a proposal raises lines alone, which lowers coverage but not precision. A wrong
// proposal that is checked raises lines, proposed and checked, and so becomes a confident mistake.
void count(method_figures& figures, const guess& g, const std::string& truth) {
    ++figures.lines;
    if (!g.proposed) return;
    const bool right = g.category == truth;
    ++figures.proposed;
    figures.right += right;
    figures.checked += g.checked;
    figures.checked_right += g.checked && right;
}

// The most recent category of each normalised description.
class exact_recent {
public:
    void learn(const year_line& l) {
        auto& seen = latest_[normalise_description(l.line.description())];
        // A new entry starts at date 0, so a first line with any later date fills it. With <=, the
        // line learned last wins among lines of the same date, while an older line learned later
        // changes nothing.
        if (seen.first <= l.line.date()) seen = {l.line.date(), std::string(l.line.line_category().name())};
    }
    [[nodiscard]] guess propose(const statement_line& line) const {
        const auto found = latest_.find(normalise_description(line.description()));
        if (found == latest_.end()) return {};
        return {true, found->second.second, true};
    }

private:
    std::unordered_map<std::string, std::pair<double, std::string>> latest_;
};

// Multinomial naive Bayes over the words of the normalised description, with add-one smoothing.
class naive_bayes {
public:
    void learn(const year_line& l) {
        auto& c = categories_[std::string(l.line.line_category().name())];
        ++c.lines;
        ++lines_;
        // words gives each word once per line, so a repeated word in one description counts once
        // here.
        for (const auto& word : words(l.line)) {
            ++c.words[word];
            ++c.total_words;
            vocabulary_.insert(word);
        }
    }
    [[nodiscard]] guess propose(const statement_line& line) const {
        // With nothing learned there would be no scores, and best below would point past the end.
        if (categories_.empty()) return {};
        const auto query = words(line);
        std::vector<std::pair<double, const std::string*>> scores;
        for (const auto& [name, c] : categories_) {
            double score = std::log(double(c.lines) / lines_);
            // Add-one smoothing adds one for each known word. With 10 words counted in the
            // category and a vocabulary of 50, a word counted twice gets 3/60 and an unknown one
            // 1/60, so one unfamiliar word does not rule a category out.
            const double denominator = double(c.total_words) + double(vocabulary_.size());
            for (const auto& word : query) {
                const auto found = c.words.find(word);
                score += std::log((found == c.words.end() ? 0.0 : double(found->second)) + 1.0) - std::log(denominator);
            }
            // The pointer refers to the map's own key, which stays in place because propose
            // changes nothing.
            scores.emplace_back(score, &name);
        }
        const auto best = std::max_element(scores.begin(), scores.end());
        double sum = 0;
        // The scores are logarithms that can be far below zero, so the best is subtracted before
        // exp to keep the sum from underflowing to 0. The best then adds exactly 1, and its
        // posterior is 1 / sum. Scores of -20 and -23 give 1 / 1.050, about 0.95, which is
        // proposed; -20 and -22 give 1 / 1.135, about 0.88, which is not.
        for (const auto& [score, name] : scores) sum += std::exp(score - best->first);
        const double posterior = 1.0 / sum;
        if (posterior <= 0.9) return {};
        return {true, *best->second, true};
    }

private:
    static std::vector<std::string> words(const statement_line& line) {
        const std::string normalised = normalise_description(line.description());
        std::set<std::string> unique;
        for (auto word : description_words(normalised)) unique.emplace(word);
        return {unique.begin(), unique.end()};
    }
    struct category {
        int lines = 0;
        long total_words = 0;
        std::unordered_map<std::string, int> words;
    };
    std::map<std::string, category> categories_;
    std::set<std::string> vocabulary_;
    int lines_ = 0;
};

std::string percent(double share) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f %%", share * 100);
    return buffer;
}

// The cells follow the header in replay_table. checked_only switches precision, coverage and lines
// left by hand; the first figure and the confident mistakes are about checked proposals in either
// case.
std::string row(const char* method, const method_figures& f, bool checked_only) {
    const double precision = checked_only ? f.checked_precision() : f.precision();
    const double coverage = checked_only ? f.checked_coverage() : f.coverage();
    const double by_hand = checked_only ? f.checked_by_hand() : f.by_hand();
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "| %s | %s | %s | %s | %s | %d |\n", method,
                  percent(f.checked_precision()).c_str(), percent(precision).c_str(), percent(coverage).c_str(),
                  percent(by_hand).c_str(), f.confident_mistakes());
    return buffer;
}

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new kind; "?" covers a value without a case.
const char* kind_name(evidence_kind kind) {
    switch (kind) {
    case evidence_kind::counts: return "counts";
    case evidence_kind::amount: return "amount";
    case evidence_kind::change: return "change";
    case evidence_kind::once: return "once";
    case evidence_kind::recurring: return "recurring";
    case evidence_kind::refused: return "refused";
    case evidence_kind::kind_word: return "kind word";
    }
    return "?";
}

// The names returned are the keys of replay_figures::outcomes, and the start of one is what
// LUMVEX_REPLAY_LINES is compared with. merchant_seen matters only when no proposal was made and
// nothing similar was found: it separates a merchant met under another description from a new one.
std::string outcome_of(const proposal& p, bool merchant_seen) {
    if (p.kind == proposal_kind::none) {
        if (p.evidence.like.empty() && p.evidence.kind == evidence_kind::counts)
            return merchant_seen ? "none: nothing like it, merchant seen before" : "none: a new merchant";
        if (p.evidence.kind == evidence_kind::refused) return "none: refused";
        return p.evidence.total < min_lines_for_suggestion ? "none: too little" : "none: divided";
    }
    return std::string(kind_name(p.evidence.kind)) + (p.checked ? ", checked" : ", unchecked");
}

}  // namespace

// Adding counts weighs every line equally. 9 right of 10 and 45 right of 90 give 54 of 100, a
// precision of 54 %, where averaging the two ratios would give 70 %.
method_figures& method_figures::operator+=(const method_figures& o) {
    lines += o.lines;
    proposed += o.proposed;
    right += o.right;
    checked += o.checked;
    checked_right += o.checked_right;
    return *this;
}

replay_figures& replay_figures::operator+=(const replay_figures& o) {
    ours += o.ours;
    exact_recent += o.exact_recent;
    naive_bayes += o.naive_bayes;
    // An outcome that this side has not met yet starts from zero.
    for (const auto& [name, c] : o.outcomes) {
        outcomes[name].lines += c.lines;
        outcomes[name].right += c.right;
    }
    return *this;
}

// The first month is learned without being scored, so a household of one month gives all zeros.
replay_figures replay(const household& months) {
    replay_figures figures;
    learned_memory memory;
    std::set<std::string> merchants;
    exact_recent exact;
    naive_bayes bayes;
    const rule_set no_rules;
    for (std::size_t k = 0; k < months.size(); ++k) {
        if (k > 0) {
            // Built once per month from the months before it, so the lines of a month do not help
            // one another.
            const learned_index index(memory);
            for (const auto& l : months[k]) {
                const std::string truth(l.line.line_category().name());
                // The matchers get a copy without its category, so the answer cannot reach them;
                // l.line keeps it for learning below.
                statement_line undefined = l.line;
                undefined.line_category().set_name("undefined");
                const proposal p = propose_line(undefined, no_rules, index);
                count(figures.ours, {p.kind != proposal_kind::none, p.category, p.checked}, truth);
                const std::string name = outcome_of(p, merchants.contains(l.merchant));
                // For looking into an outcome: its lines on standard error.
                if (const char* shown = std::getenv("LUMVEX_REPLAY_LINES"); shown && name.starts_with(shown))
                    std::fprintf(stderr, "%s | %s | %.2f | %s | %s\n", name.c_str(),
                                 std::string(undefined.description()).c_str(), undefined.amount(), truth.c_str(),
                                 p.reason.c_str());
                auto& outcome = figures.outcomes[name];
                ++outcome.lines;
                outcome.right += p.kind != proposal_kind::none && p.category == truth;
                count(figures.exact_recent, exact.propose(undefined), truth);
                count(figures.naive_bayes, bayes.propose(undefined), truth);
            }
        }
        // The month is saved with its categories, as the user would.
        std::vector<statement_line> lines;
        // Learning comes after the whole month has been proposed for. Moved before it, each line
        // would be matched against itself and the figures would be far too good.
        for (const auto& l : months[k]) {
            lines.push_back(l.line);
            exact.learn(l);
            merchants.insert(l.merchant);
            bayes.learn(l);
        }
        memory.learn("month" + std::to_string(k + 1) + ".tvln", lines);
    }
    return figures;
}

std::string replay_table(const replay_figures& f) {
    std::string out =
        "| method | precision of checked | precision of all proposals | coverage | lines left by hand | confident "
        "mistakes |\n|---|---|---|---|---|---|\n";
    out += row("ours, checked by default", f.ours, true);
    out += row("ours, every proposal", f.ours, false);
    out += row("exact normalised description, most recent category", f.exact_recent, false);
    out += row("token naive Bayes, posterior > 0.9", f.naive_bayes, false);
    return out;
}

}  // namespace lumvex::bench

namespace lumvex::bench {

// The shares lie between 0 and 1, so starting low at 1 and high at 0 lets the first household set
// both. An empty list leaves these starts in the table, as 100.0 % and 0.0 %.
std::string spread_table(const std::vector<method_figures>& households) {
    // Pairs a label with the member function that computes it, so one loop serves all the figures.
    struct figure {
        const char* name;
        double (method_figures::*of)() const;
    };
    const figure figures[] = {{"checked by default: precision", &method_figures::checked_precision},
                              {"checked by default: coverage", &method_figures::checked_coverage},
                              {"every proposal: precision", &method_figures::precision},
                              {"every proposal: coverage", &method_figures::coverage},
                              {"lines left by hand", &method_figures::by_hand}};
    std::string out = "| figure | lowest | highest |\n|---|---|---|\n";
    for (const auto& f : figures) {
        double low = 1, high = 0;
        for (const auto& h : households) {
            low = std::min(low, (h.*f.of)());
            high = std::max(high, (h.*f.of)());
        }
        out += "| " + std::string(f.name) + " | " + percent(low) + " | " + percent(high) + " |\n";
    }
    return out;
}

std::string outcome_table(const replay_figures& f) {
    std::vector<std::pair<std::string, outcome_count>> rows(f.outcomes.begin(), f.outcomes.end());
    // The map hands the rows over in order of name, and the stable sort keeps that order between
    // outcomes with equally many lines.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second.lines > b.second.lines; });
    std::string out = "| outcome | lines | share | proposed right |\n|---|---|---|---|\n";
    for (const auto& [name, c] : rows) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "| %s | %d | %s | %d |\n", name.c_str(), c.lines,
                      percent(f.ours.lines ? double(c.lines) / f.ours.lines : 0).c_str(), c.right);
        out += buffer;
    }
    return out;
}

}  // namespace lumvex::bench
