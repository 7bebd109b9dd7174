// Proposing for many lines at once: the batch gives each line what it gets alone, and the checked
// batch (the report's) is exactly the checked part of the review's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "analysis/categorise_rules.h"
#include "analysis/description_normaliser.h"
#include "analysis/learned_suggestions.h"
#include "analysis/proposals.h"
#include "statement/statement_line.h"
#include "support/statement_support.h"

namespace lumvex {
namespace {

struct batch_fixture {
    std::uint64_t state = 3;
    int below(int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
    // Few merchants and places, so that many lines share a description, on both sides.
    std::string description() {
        static const char* const merchants[] = {"woolworths", "checkers hyper", "engen", "dis chem", "uber trip",
                                                "mom",        "netflix"};
        static const char* const places[] = {"sandton", "rosebank", "melrose", ""};
        return std::string(below(2) ? "pos purchase " : "card ") + merchants[below(7)] + " " + places[below(4)] +
               (below(3) ? "" : " " + std::to_string(below(100000)));
    }
    double amount() {
        if (below(4) == 0) return -99;
        return below(10) ? -(5.0 + below(3000)) : 400.0 + below(200);
    }
};

void expect_same(const proposal& p, const proposal& alone) {
    EXPECT_EQ(p.kind, alone.kind);
    EXPECT_EQ(p.category, alone.category);
    EXPECT_EQ(p.rule_number, alone.rule_number);
    EXPECT_EQ(p.checked, alone.checked);
    EXPECT_EQ(p.reason, alone.reason);
    EXPECT_EQ(p.evidence.like, alone.evidence.like);
    EXPECT_EQ(p.evidence.kind, alone.evidence.kind);
    EXPECT_EQ(p.evidence.agreeing, alone.evidence.agreeing);
    EXPECT_EQ(p.evidence.total, alone.evidence.total);
    EXPECT_EQ(p.evidence.strong, alone.evidence.strong);
}

TEST(proposal_batch, the_checked_batch_is_the_checked_part_of_every_line_s) {
    batch_fixture f;
    static const char* const categories[] = {"Groceries", "Liquor", "Fuel", "Snacks", "Medical", "Family"};
    std::vector<learned_line> memory;
    for (int i = 0; i < 4000; ++i) {
        learned_line line{45000.0 + f.below(300), categories[f.below(6)], normalise_description(f.description())};
        if (f.below(10)) line.amount = f.amount();
        memory.push_back(std::move(line));
    }
    // Steadier merchants too, so that many lines are checked.
    for (int i = 0; i < 600; ++i) memory.push_back({45000.0 + i / 2, "Subscriptions", "spotify ab", -99.0});
    const learned_index index(memory);
    categorise_rule r;
    r.pattern = "melrose";
    r.category = "Fuel";
    // An expression too, which the batch's threads ask at once.
    categorise_rule expression;
    expression.kind = match_kind::regular_expression;
    expression.pattern = "uber.*rosebank";
    expression.category = "Transport";
    const std::vector<categorise_rule> rule_list = {r, expression};
    const rule_set rules(rule_list);
    std::vector<statement_line> lines;
    for (int i = 0; i < 20000; ++i) {
        const bool steady = f.below(5) == 0;
        lines.push_back(testing::make_line(2024, 1 + f.below(12), 1 + f.below(28), steady ? -99 : f.amount(),
                                           steady ? "SPOTIFY AB" : f.description(),
                                           f.below(10) ? "undefined" : "Groceries"));
    }
    const auto every = propose_undefined(lines, rules, index);
    const auto checked = propose_checked(lines, rules, index);
    // Helpers started before give the same, in the same order, and list them so.
    waiting_threads helpers(3);
    proposal_listing listing;
    listing.write = [](const proposal& p, std::string& text) {
        text.append(std::to_string(p.line)).append(" ").append(p.reason).append("\n");
    };
    const auto shared = propose_checked(lines, rules, index, "R", &helpers, &listing);
    ASSERT_EQ(shared.size(), checked.size());
    std::string listed, expected;
    for (const std::string& text : listing.texts) listed += text;
    for (const proposal& p : checked) expected.append(std::to_string(p.line)).append(" ").append(p.reason).append("\n");
    EXPECT_EQ(listed, expected);
    for (std::size_t k = 0; k < shared.size(); ++k) {
        EXPECT_EQ(shared[k].line, checked[k].line);
        expect_same(shared[k], checked[k]);
    }
    std::size_t n = 0, by_rule = 0;
    for (const proposal& p : every) {
        if (!p.checked) continue;
        ASSERT_LT(n, checked.size());
        ASSERT_EQ(checked[n].line, p.line);
        expect_same(checked[n++], p);
        by_rule += p.kind == proposal_kind::rule;
    }
    EXPECT_EQ(n, checked.size());
    // Both kinds are among them, taken in the same chunks of lines.
    EXPECT_GT(by_rule, 0u);
    EXPECT_GT(n - by_rule, 100u);
    for (const proposal& p : checked)
        expect_same(p, propose_line(lines[static_cast<std::size_t>(p.line)], rules, index));
}

// A merchant's name of letters only, so that normalising keeps it whole.
std::string merchant_name(int m) {
    return std::string{static_cast<char>('a' + m % 26), static_cast<char>('a' + m / 26 % 26)} + "shop";
}

// Merchants of a few lines each, of one to three categories: bought from now and then, paid
// monthly at a steady amount, or changed to a new category (some learned before amounts were
// kept). Each way a verdict can be strong happens, also where it is the only one that can, and the
// strong evidence is exactly the strong part of the evidence, built or read back.
TEST(proposal_batch, strong_evidence_is_the_strong_part_of_the_evidence) {
    batch_fixture f;
    static const char* const categories[] = {"Rent", "Groceries", "Fuel"};
    std::vector<learned_line> memory;
    constexpr int merchants = 800;
    for (int m = 0; m < merchants; ++m) {
        const int way = f.below(3);  // 0 now and then, 1 monthly, 2 a change of category
        const int lines = 1 + f.below(10);
        const int kinds = 1 + f.below(3);
        const double steady = 100.0 + f.below(900);
        const bool amounts = way != 2 || f.below(2);
        for (int i = 0; i < lines; ++i) {
            learned_line line;
            line.description = merchant_name(m);
            if (way == 1) {
                line.date = 45000.0 + 30 * i + f.below(4);
                line.amount = -(steady + f.below(3));
                line.category = categories[f.below(kinds)];
            } else if (way == 2) {
                line.date = 45000.0 + 20 * i;
                line.amount = -(steady * (1 + f.below(3)));
                line.category = categories[i < lines / 2 ? 0 : 1 + f.below(kinds > 1 ? 2 : 1)];
            } else {
                line.date = 45000.0 + f.below(400);
                line.amount = -(f.below(2) ? steady : steady * 3 + f.below(50));
                line.category = categories[f.below(kinds)];
            }
            if (!amounts) line.amount.reset();
            memory.push_back(std::move(line));
        }
    }
    std::stable_sort(memory.begin(), memory.end(),
                     [](const learned_line& a, const learned_line& b) { return a.date < b.date; });
    const learned_index built(memory);
    const auto read = learned_index::load(built.store(1, 2), 1, 2);
    ASSERT_TRUE(read);
    std::set<evidence_kind> strong_kinds;
    int strong = 0, asked = 0;
    for (const learned_index* index : {&built, &*read})
        for (int probe = 0; probe < merchants * 12; ++probe) {
            // Half of them about a month after an earlier line, at about its amount.
            const learned_line& near = memory[static_cast<std::size_t>(f.below(static_cast<int>(memory.size())))];
            const bool after = f.below(2) && near.amount;
            const std::string& description = after ? near.description : merchant_name(f.below(merchants));
            const double amount = after ? *near.amount * (1 + f.below(3) / 200.0) : -(100.0 + f.below(3000));
            const double date = after ? near.date + 25 + f.below(11) : 45000.0 + f.below(500);
            const auto all = index->evidence(description, amount, date);
            const auto only = index->strong_evidence(description, amount, date);
            ++asked;
            if (!all || !all->strong) {
                EXPECT_FALSE(only) << description << " " << amount << " " << date;
                continue;
            }
            ++strong;
            strong_kinds.insert(all->kind);
            ASSERT_TRUE(only) << description << " " << amount << " " << date;
            EXPECT_EQ(only->kind, all->kind);
            EXPECT_EQ(only->category, all->category);
            EXPECT_EQ(only->agreeing, all->agreeing);
            EXPECT_EQ(only->total, all->total);
            EXPECT_EQ(only->like, all->like);
        }
    EXPECT_EQ(strong_kinds, (std::set<evidence_kind>{evidence_kind::counts, evidence_kind::amount,
                                                     evidence_kind::change, evidence_kind::recurring}));
    // Neither all nor none: the cases between are the ones that tell.
    EXPECT_GT(strong, asked / 20);
    EXPECT_LT(strong, asked / 2);
}

}  // namespace
}  // namespace lumvex
