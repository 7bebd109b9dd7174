// The quality of the learned suggestions over a generated year (learn months 1..k, propose for
// month k+1, for every k), then the speed of proposing and of the rules window's live match.
// Ends with the table of targets.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "analysis/categorise_rules.h"
#include "analysis/description_normaliser.h"
#include "analysis/learned_suggestions.h"
#include "analysis/proposals.h"
#include "categorise_replay.h"
#include "categorise_year.h"
#include "heldout_household.h"
#include "targets.h"

namespace lumvex::bench {
namespace {

quality year_total;

std::string percent(double share) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%5.1f%%", share * 100);  // digits only: no separator
    return buffer;
}

void print_quality() {
    const auto year = generate_year();
    std::printf("Learned suggestions over a generated year: learn months 1..k, propose for month k+1\n");
    std::printf("(the targets below are checked on all 21 years together)\n");
    std::printf("%-6s %6s %6s %10s %14s %10s %10s %18s\n", "k", "lines", "seen", "coverage", "coverage seen",
                "precision", "checked", "checked precision");
    for (int k = 1; k < static_cast<int>(year.size()); ++k) {
        const quality q = evaluate_month(year, k);
        year_total += q;
        std::printf("%-6d %6d %6d %10s %14s %10s %10d %18s\n", k, q.lines, q.seen, percent(q.coverage()).c_str(),
                    percent(q.coverage_seen()).c_str(), percent(q.precision()).c_str(), q.checked,
                    percent(q.checked_precision()).c_str());
    }
    const quality t = year_total;
    std::printf("%-6s %6d %6d %10s %14s %10s %10d %18s\n", "all", t.lines, t.seen, percent(t.coverage()).c_str(),
                percent(t.coverage_seen()).c_str(), percent(t.precision()).c_str(), t.checked,
                percent(t.checked_precision()).c_str());
    // The same over other households' years, so that one lucky year does not decide.
    quality others;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto other = generate_year(seed);
        for (int k = 1; k < static_cast<int>(other.size()); ++k) others += evaluate_month(other, k);
    }
    std::printf("%-6s %6d %6d %10s %14s %10s %10d %18s\n\n", "20 more", others.lines, others.seen,
                percent(others.coverage()).c_str(), percent(others.coverage_seen()).c_str(),
                percent(others.precision()).c_str(), others.checked, percent(others.checked_precision()).c_str());
    year_total += others;
}

// The tuning households: the year above and 20 more, replayed month by month with the matchers.
replay_figures tuning_replay;
// The held-out household, which the thresholds never saw: the targets are checked on it.
replay_figures heldout_replay;
// The confident mistakes on the held-out household of the suggestions as they were before
// amounts, recency, recurrence and the guarded partial matches (the same replay built on that
// code).
constexpr int confident_mistakes_before = 10;

// With LUMVEX_REPLAY_LINES set, the replays print their lines of an outcome: each set is headed.
void mark_lines(const char* set) {
    if (std::getenv("LUMVEX_REPLAY_LINES")) std::fprintf(stderr, "# %s\n", set);
}

// With LUMVEX_TUNING_ONLY set, only the tuning households are replayed, so that a threshold can be
// tried on them without the held-out figures being seen.
bool tuning_only() { return std::getenv("LUMVEX_TUNING_ONLY") != nullptr; }

void print_tuning_replay() {
    mark_lines("tuning");
    tuning_replay = replay(generate_year());
    std::vector<method_figures> each = {tuning_replay.ours};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const replay_figures one = replay(generate_year(seed));
        each.push_back(one.ours);
        tuning_replay += one;
    }
    std::printf("Replayed month by month, the tuning households (21 generated years):\n%s\n",
                replay_table(tuning_replay).c_str());
    std::printf("Ours, from one tuning household to the next:\n%s\n", spread_table(each).c_str());
    std::printf("Where the tuning households' lines went:\n%s\n", outcome_table(tuning_replay).c_str());
}

void print_replays() {
    print_tuning_replay();
    mark_lines("held out");
    heldout_replay = replay(generate_heldout_household());
    std::printf("Replayed month by month, the held-out household (24 months, %d lines proposed for):\n%s\n",
                heldout_replay.ours.lines, replay_table(heldout_replay).c_str());
    std::printf("Where the held-out household's lines went:\n%s\n", outcome_table(heldout_replay).c_str());
    mark_lines("10 more held out");
    replay_figures more;
    std::vector<method_figures> each;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const replay_figures one = replay(generate_heldout_household(seed));
        each.push_back(one.ours);
        more += one;
    }
    std::printf("The same for 10 more held-out households (%d lines):\n%s\n", more.ours.lines,
                replay_table(more).c_str());
    std::printf("Ours, from one of the 10 households to the next:\n%s\n", spread_table(each).c_str());
}

// Lines of as many generated years as it takes, each year with its own seed and dates.
std::vector<statement_line> many_lines(std::size_t count, std::uint64_t seed) {
    std::vector<statement_line> lines;
    for (std::uint64_t year = 0; lines.size() < count; ++year)
        for (auto& month : generate_year(seed + year))
            for (auto& l : month) {
                if (lines.size() == count) break;
                lines.push_back(l.line);
            }
    return lines;
}

const std::vector<learned_line>& memory_of_100k() {
    static const std::vector<learned_line> memory = [] {
        std::vector<learned_line> out;
        for (const auto& line : many_lines(100'000, 1000))
            out.push_back(
                {line.date(), std::string(line.line_category().name()), normalise_description(line.description())});
        return out;
    }();
    return memory;
}

const std::vector<statement_line>& undefined_10k() {
    static const std::vector<statement_line> lines = [] {
        auto out = many_lines(10'000, 5000);
        for (auto& line : out) line.line_category().set_name("undefined");
        return out;
    }();
    return lines;
}

void BM_learned_index_100k(benchmark::State& state) {
    const auto& memory = memory_of_100k();
    for (auto _ : state) {
        learned_index index(memory);
        benchmark::DoNotOptimize(index);
    }
}

void BM_propose_10k_from_100k(benchmark::State& state) {
    const learned_index index(memory_of_100k());
    const rule_set no_rules;
    const auto& lines = undefined_10k();
    std::size_t proposed = 0;
    for (auto _ : state) {
        const auto proposals = propose_undefined(lines, no_rules, index);
        proposed = 0;
        for (const auto& p : proposals) proposed += p.kind != proposal_kind::none;
        benchmark::DoNotOptimize(proposed);
    }
    state.counters["proposed"] = static_cast<double>(proposed);
}

// The rules window's live list for the last of twenty rules (each line also tried against the
// nineteen before it), over 100,000 lines.
void BM_rules_live_match_100k(benchmark::State& state) {
    static const auto lines = many_lines(100'000, 9000);
    std::vector<categorise_rule> rules;
    const char* const plain[] = {"woolworths", "checkers", "engen",   "shell", "nandos", "uber",   "dischem",
                                 "takealot",   "netflix",  "vodacom", "spar",  "makro",  "clicks", "gautrain"};
    for (const char* text : plain) rules.push_back({match_kind::contains, text, amount_sign::expense, {}, {}, "X"});
    rules.push_back({match_kind::whole_word, "atm", amount_sign::any, {}, {}, "Cash"});
    rules.push_back({match_kind::starts_with, "debit order", amount_sign::any, 100.0, 5000.0, "Bills"});
    rules.push_back(
        {match_kind::regular_expression, "^ib payment to (mom|j smith)", amount_sign::any, {}, {}, "Family"});
    rules.push_back({match_kind::regular_expression, "salary|interest", amount_sign::income, {}, {}, "Income"});
    rules.push_back({match_kind::whole_word, "sandton", amount_sign::any, {}, {}, "Sandton"});
    rules.push_back(
        {match_kind::regular_expression, "(cafe|bistro|grill)\\b", amount_sign::expense, {}, {}, "Eating out"});
    const rule_set set(rules);
    std::size_t matched = 0;
    for (auto _ : state) {
        const auto found = match_rule(set, set.size() - 1, lines);
        matched = found.lines.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["matched"] = static_cast<double>(matched);
}

BENCHMARK(BM_learned_index_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_propose_10k_from_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rules_live_match_100k)->Unit(benchmark::kMillisecond);

bool check_targets(const collecting_reporter& results) {
    target_table table;
    table.at_least("default-checked proposals right", year_total.checked_precision() * 100, 98, "%");
    table.at_least("all proposals right", year_total.precision() * 100, 90, "%");
    table.at_least("coverage of lines whose merchant was seen before", year_total.coverage_seen() * 100, 80, "%");
    // On the held-out household, replayed month by month.
    const replay_figures& h = heldout_replay;
    table.at_least("held out: checked proposals right", h.ours.checked_precision() * 100, 99, "%");
    table.at_least("held out: lines checked by default", h.ours.checked_coverage() * 100, 75, "%");
    table.at_least("held out: all proposals right", h.ours.precision() * 100, 96, "%");
    table.at_least("held out: lines with a proposal", h.ours.coverage() * 100, 92, "%");
    const double better_baseline = std::min(h.exact_recent.by_hand(), h.naive_bayes.by_hand());
    table.at_most("held out: lines left by hand, over the better matcher's", h.ours.by_hand() / better_baseline * 100,
                  70, "%");
    // Fewer than half, not half: the most that meets it is just under half of those before.
    table.at_most("held out: confident mistakes (fewer than half of those before amounts and recency)",
                  h.ours.confident_mistakes(), (confident_mistakes_before - 1) / 2, "");
    table.at_most("proposals for 10,000 lines from 100,000 learned", seconds_of(results, "BM_propose_10k_from_100k"),
                  0.05, "s");
    table.at_most("rules window's live match over 100,000 lines", seconds_of(results, "BM_rules_live_match_100k"), 0.1,
                  "s");
    return table.print();
}

}  // namespace
}  // namespace lumvex::bench

int main(int argc, char** argv) {
    if (lumvex::bench::tuning_only()) {
        lumvex::bench::print_tuning_replay();
        return 0;
    }
    lumvex::bench::print_quality();
    lumvex::bench::print_replays();
    return lumvex::bench::run_and_check(argc, argv, lumvex::bench::check_targets);
}
