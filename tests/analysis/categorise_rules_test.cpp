// Rules: each kind of match, the income and expense and amount filters, the order in which the
// first match wins, the expressions RE2 refuses, and the rules' own section of the settings file.

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analysis/categorise_rules.h"
#include "platform/errors.h"
#include "settings/settings_file_helpers.h"
#include "statement/statement_line.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

// The category has a default because a rule without one is refused. Sign and amount bounds stay as
// categorise_rule sets them, and tests that need a condition set it on the result.
categorise_rule rule(match_kind kind, std::string pattern, std::string category = "Groceries") {
    categorise_rule r;
    r.kind = kind;
    r.pattern = std::move(pattern);
    r.category = std::move(category);
    return r;
}

// The default of -10 makes the line an expense, so a rule for income would not match it.
statement_line line(std::string_view description, double amount = -10) {
    return testing::make_line(0.0, description, amount);
}

// One kind of match tried on one description, with the answer expected. The amount plays no part
// here.
struct match_case {
    match_kind kind;
    std::string pattern;
    std::string description;
    bool matches;
    // Lets gtest print the pattern where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const match_case& c, std::ostream* out) { *out << c.pattern; }
};

class rule_match : public ::testing::TestWithParam<match_case> {};

TEST_P(rule_match, matches_the_description_as_its_kind_says) {
    const auto& c = GetParam();
    const compiled_rule compiled(rule(c.kind, c.pattern));
    // The rules here set no sign and no bounds, so -10 passes and the text alone decides.
    EXPECT_EQ(compiled.matches(c.description, -10), c.matches) << c.pattern << " on " << c.description;
}

INSTANTIATE_TEST_SUITE_P(
    kinds, rule_match,
    ::testing::Values(
        match_case{match_kind::contains, "woolworths", "pos purchase woolworths sandton", true},
        match_case{match_kind::contains, "WOOLWORTHS", "pos purchase woolworths sandton", true},
        match_case{match_kind::contains, "worth", "pos purchase woolworths sandton", true},
        match_case{match_kind::contains, "checkers", "pos purchase woolworths sandton", false},
        match_case{match_kind::starts_with, "pos purchase", "pos purchase woolworths", true},
        match_case{match_kind::starts_with, "woolworths", "pos purchase woolworths", false},
        match_case{match_kind::starts_with, "pos purchase woolworths sandton city", "pos purchase", false},
        match_case{match_kind::whole_word, "spar", "pos purchase spar rivonia", true},
        match_case{match_kind::whole_word, "spar", "spar", true},
        match_case{match_kind::whole_word, "spar", "pos purchase sparks", false},
        match_case{match_kind::whole_word, "spar", "pos purchase kwikspar", false},
        match_case{match_kind::whole_word, "spar", "kwikspar spar", true},
        match_case{match_kind::whole_word, "pick n pay", "pos pick n pay hyper", true},
        match_case{match_kind::whole_word, "pick n pay", "pos pick n payless", false},
        // Letters beyond ASCII: the pattern is lowered as descriptions are, and they are word letters.
        match_case{match_kind::contains, "M\xC3\x9CNCHEN", "stadtwerke m\xC3\xBCnchen strom", true},
        match_case{match_kind::starts_with, "\xC3\x89lodie", "\xC3\xA9lodie boulangerie", true},
        match_case{match_kind::whole_word, "m\xC3\xBCnchen", "stadtwerke m\xC3\xBCnchen strom", true},
        match_case{match_kind::whole_word, "stadtwerke m", "stadtwerke m\xC3\xBCnchen", false},
        match_case{match_kind::whole_word, "caf", "caf\xC3\xA9 du monde", false},
        // A description typed by hand keeps its capitals, also beyond ASCII.
        match_case{match_kind::contains, "m\xC3\xBCnchen", "Stadtwerke M\xC3\x9CNCHEN", true},
        match_case{match_kind::whole_word, "\xC3\xA9lodie", "Boulangerie \xC3\x89LODIE", true},
        match_case{match_kind::starts_with, "\xD0\xBC\xD0\xB8\xD1\x80", "\xD0\x9C\xD0\x98\xD0\xA0 shop", true},
        match_case{match_kind::contains, "caf\xC3\xA9", "CAFE", false},
        match_case{match_kind::regular_expression, "^STRA\u00DFE", "stra\u00DFe 5", true},
        match_case{match_kind::regular_expression, "^debit order (netflix|showmax)", "debit order netflix 1234", true},
        match_case{match_kind::regular_expression, "^debit order (netflix|showmax)", "eft debit order netflix", false},
        match_case{match_kind::regular_expression, "ENGEN|SHELL", "pos shell garage", true},
        match_case{match_kind::regular_expression, "\\bsalary\\b", "acme salary march", true},
        match_case{match_kind::regular_expression, "\\bsalary\\b", "salaryman cafe", false}));

// The bounds apply to the size of the amount without its sign and include their ends: -100 and
// -500 match a range of 100 to 500, while -99.99 and -500.01 fall outside. The sign is a separate
// condition, so 200 lies in the range and still fails as income.
TEST(rule_filters, income_expense_and_amount_range_narrow_a_rule) {
    categorise_rule r = rule(match_kind::contains, "transfer", "Savings");
    r.sign = amount_sign::expense;
    r.min_amount = 100;
    r.max_amount = 500;
    const compiled_rule compiled(r);
    EXPECT_TRUE(compiled.matches("transfer to savings", -100));
    EXPECT_TRUE(compiled.matches("transfer to savings", -500));
    EXPECT_FALSE(compiled.matches("transfer to savings", -99.99));
    EXPECT_FALSE(compiled.matches("transfer to savings", -500.01));
    EXPECT_FALSE(compiled.matches("transfer to savings", 200));  // income
    EXPECT_FALSE(compiled.matches("transfer to savings", 0));

    r.sign = amount_sign::income;
    // Without the lower bound 20 passes, being below the highest amount of 500, and -20 is left to
    // fail on its sign alone.
    r.min_amount.reset();
    EXPECT_TRUE(compiled_rule(r).matches("transfer from mom", 20));
    EXPECT_FALSE(compiled_rule(r).matches("transfer from mom", -20));
}

TEST(rule_order, the_first_matching_rule_wins_and_later_rules_report_lines_taken_earlier) {
    const std::vector<categorise_rule> rules = {
        rule(match_kind::contains, "woolworths food", "Groceries"),
        rule(match_kind::contains, "woolworths", "Clothing"),
        rule(match_kind::whole_word, "engen", "Fuel"),
    };
    // A rule's position in the vector is its number in all results below, and -1 stands for no
    // rule.
    const rule_set set(rules);
    std::vector<statement_line> lines = {line("pos woolworths food rosebank"), line("pos woolworths sandton"),
                                         line("pos engen rivonia"), line("pos checkers"), line("woolworths food")};
    EXPECT_EQ(set.first_match(lines[0]), 0);
    EXPECT_EQ(set.first_match(lines[1]), 1);
    EXPECT_EQ(set.first_match(lines[2]), 2);
    EXPECT_EQ(set.first_match(lines[3]), -1);

    const auto second = match_rule(set, 1, lines);
    EXPECT_EQ(second.lines, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(second.taken_by, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(second.taken_earlier, 2);
    EXPECT_FALSE(second.cancelled);
    // The first rule has none before it, so it wins whatever it matches and taken_earlier is 0.
    const auto first = match_rule(set, 0, lines);
    EXPECT_EQ(first.lines, (std::vector<int>{0, 4}));
    EXPECT_EQ(first.taken_by, (std::vector<int>{0, 0}));
    EXPECT_EQ(first.taken_earlier, 0);

    // A newer request stops an older one between lines: what it holds then is not the whole.
    const std::atomic<bool> cancel{true};
    // The flag is set before the call, so the work stops before its first line and the result is
    // empty. A caller has to look at cancelled first, as an empty list alone would read as no
    // match.
    const auto stopped = match_rule(set, 1, lines, &cancel);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.lines.empty());
}

TEST(rule_problems, invalid_and_oversized_expressions_are_refused_with_the_library_message) {
    const auto bad = rule_problem(rule(match_kind::regular_expression, "(unclosed"));
    // Needed before the dereference below: rule_problem returns an empty optional for a rule it
    // accepts.
    ASSERT_TRUE(bad);
    EXPECT_EQ(*bad, "Invalid regular expression: missing ): (unclosed");
    // What rule_problem reports as text, the constructor of compiled_rule throws as an error, so a
    // refused rule cannot become a compiled one.
    EXPECT_THROW(compiled_rule(rule(match_kind::regular_expression, "a**")), error);

    // Linear time costs memory: an expression beyond RE2's memory bound is refused, not run.
    const auto large = rule_problem(rule(match_kind::regular_expression, "\\pL{1000}"));
    ASSERT_TRUE(large);
    EXPECT_EQ(*large, "Invalid regular expression: pattern too large - compile failed");
    EXPECT_THROW(compiled_rule(rule(match_kind::regular_expression, "\\pL{1000}")), error);
    // No single count here exceeds 100, but nested counts multiply: four levels make 100 x 100 x
    // 100 x 100 = 100,000,000 copies. RE2 refuses such nesting while it parses.
    const auto repeated = rule_problem(rule(match_kind::regular_expression, "((((a{100}){100}){100}){100})"));
    ASSERT_TRUE(repeated);
    EXPECT_EQ(*repeated, "Invalid regular expression: invalid repetition size: {100}");

    // Back-references are the one thing RE2 cannot run in linear time; it says so.
    const auto backref = rule_problem(rule(match_kind::regular_expression, "(a)\\1"));
    ASSERT_TRUE(backref);
    EXPECT_EQ(*backref, "Invalid regular expression: invalid escape sequence: \\1");

    EXPECT_FALSE(rule_problem(rule(match_kind::regular_expression, "^pos (shell|engen) [a-z]+$")));
    // Characters that are special in an expression mean themselves in the plain kinds.
    EXPECT_FALSE(rule_problem(rule(match_kind::contains, "(unclosed")));
    // The pair tells a literal point from the wildcard: as an expression a.b would match xacby
    // too.
    EXPECT_TRUE(compiled_rule(rule(match_kind::contains, "a.b")).matches("xa.by", 1));
    EXPECT_FALSE(compiled_rule(rule(match_kind::contains, "a.b")).matches("xacby", 1));
}

// A few bytes that compile to a large program would cost seconds per thousand lines: counted
// repetitions beyond their bound and programs beyond theirs are refused, saying which; braces
// that count nothing (escaped, quoted, in a class, not a count) are no repetition.
struct bound_case {
    // Forms the end of the test's name, so it has to be unique and free of blanks and signs other
    // than underscores.
    const char* name;
    std::string pattern;
    std::string problem;  // empty: accepted
    friend void PrintTo(const bound_case& c, std::ostream* out) { *out << c.pattern; }
};

class regex_bounds : public ::testing::TestWithParam<bound_case> {};

// Checks both ways in: the message from rule_problem, and for a refused pattern the error thrown
// on compiling. The two must agree, or a rule reported as fine could throw later.
TEST_P(regex_bounds, refuses_what_compiles_large_and_keeps_the_rest) {
    const auto& c = GetParam();
    const auto problem = rule_problem(rule(match_kind::regular_expression, c.pattern));
    // value_or turns an accepted pattern into an empty text, so one comparison serves both
    // outcomes.
    EXPECT_EQ(problem.value_or(""), c.problem);
    if (!c.problem.empty()) {
        EXPECT_THROW(compiled_rule(rule(match_kind::regular_expression, c.pattern)), error);
    }
}

// Counts up to 100 pass and 101 is refused, also as the lower end of an open range. (.*){1,100}x
// keeps to that limit but compiles to 1104 steps, over the second limit of 1000. Braces after a
// backslash, between \Q and \E or inside a class are plain characters. In []{1,1000}] the first ]
// is a member of the class, so the brace still lies inside it. {,5} has no lower count and {a} no
// number, so neither repeats anything.
INSTANTIATE_TEST_SUITE_P(
    expressions, regex_bounds,
    ::testing::Values(
        bound_case{"nested_star", "(.*){1,1000}x",
                   "Invalid regular expression: the repetition {1,1000} counts beyond 100"},
        bound_case{"open_count", "x{101,}", "Invalid regular expression: the repetition {101,} counts beyond 100"},
        bound_case{"exact_count", "a{100}b{200}", "Invalid regular expression: the repetition {200} counts beyond 100"},
        bound_case{"many_small_counts", "(.*){1,100}x",
                   "Invalid regular expression: too complex (1104 steps compiled, at most 1000)"},
        bound_case{"long_alternation",
                   "(" +
                       [] {
                           std::string all;
                           // Joins shop0 to shop299. These words spell 1990 letters and still pass
                           // the limit of 1000 steps, since RE2 shares the common beginning of
                           // alternatives. The first word gets no bar before it: a leading bar
                           // would add an empty alternative that matches every description.
                           for (int i = 0; i < 300; ++i)
                               all += (i ? "|" : "") + std::string("shop") + std::to_string(i);
                           return all;
                       }() +
                       ")",
                   ""},
        bound_case{"at_the_count_bound", "\\d{4}\\*{1,100}", ""}, bound_case{"escaped_brace", "\\{1,1000}", ""},
        bound_case{"quoted_brace", "\\Qa{1,1000}\\E", ""}, bound_case{"brace_in_a_class", "[{1,1000}]x", ""},
        bound_case{"brace_after_a_class_member", "[]{1,1000}]x", ""}, bound_case{"no_count", "x{,5}y{a}", ""},
        bound_case{"card_digits", "\\d{4}\\*+\\d{4}", ""},
        bound_case{"everyday", "^pos (purchase )?(woolworths|spar|checkers) [a-z]+", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case breaks one condition and leaves the others met, so the message shows which check
// answered. Bounds are compared only with each other: 10 to 5 is refused because nothing could lie
// between them.
TEST(rule_problems, a_rule_needs_a_text_a_category_and_bounds_the_right_way_round) {
    EXPECT_EQ(rule_problem(rule(match_kind::contains, "")), "A rule needs a text to match");
    EXPECT_EQ(rule_problem(rule(match_kind::contains, "x", "")), "A rule needs a category");
    categorise_rule r = rule(match_kind::contains, "x");
    r.min_amount = 10;
    r.max_amount = 5;
    EXPECT_EQ(rule_problem(r), "The lowest amount of a rule is above its highest");
}

// Gives each test its own folder and the path of a settings file that does not exist until the
// test or save_rules writes it.
class rules_file : public ::testing::Test {
protected:
    // Declared before path, because members are initialised in the order of declaration and path
    // is made from dir.
    testing::temp_dir dir;
    std::string path = dir.file("config.ini");
};

// The blank after spar must survive the trip, as it is part of the pattern. 0.5 and 1234.25 have
// exact binary values, so the rules can be compared with ==. The second save must replace the
// section; appending another would change the bytes.
TEST_F(rules_file, rules_read_back_as_saved_and_a_second_save_writes_the_same_bytes) {
    std::vector<categorise_rule> rules = {
        rule(match_kind::contains, "woolworths", "Groceries"),
        rule(match_kind::regular_expression, "^debit order .*(netflix|dstv)", "Entertainment"),
        rule(match_kind::whole_word, "spar ", "Groceries")};
    rules[1].sign = amount_sign::expense;
    rules[1].min_amount = 0.5;
    rules[1].max_amount = 1234.25;
    rules[2].sign = amount_sign::income;
    save_rules(path, rules);
    const std::string first = testing::read_file(path);
    const auto loaded = load_rules(path);
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_EQ(loaded.rules, rules);
    save_rules(path, loaded.rules);
    EXPECT_EQ(testing::read_file(path), first);
}

// The text holds what a careless rewrite would lose: two blanks inside a value, one at the end of
// another and an empty line between sections.
TEST_F(rules_file, saving_rules_leaves_every_other_section_as_it_stood) {
    const std::string others =
        "[Categories]\ncategory1=Groceries\ncategory2=Car  Transport\n\n[Currency]\ncurrency=ZAR \n\n"
        "[CustomStatement]\ndate=1\n";
    testing::write_file(path, others);
    save_rules(path, std::vector{rule(match_kind::contains, "shell", "Fuel")});
    const std::string with_rules = testing::read_file(path);
    EXPECT_EQ(testing::blocks_except(with_rules, {"CategoriseRules"}), testing::section_blocks(others));
    // The section of rules goes to the end of the file, so everything before it stays byte for
    // byte.
    EXPECT_TRUE(with_rules.starts_with(others));
    // An empty list removes the whole section, heading and separating lines included; otherwise
    // the file would not equal its first text again.
    save_rules(path, {});
    EXPECT_EQ(testing::read_file(path), others);
}

// One bad field drops its whole rule, not just the field: rule 2 has a valid match, text and
// category and is still left out. Empty values for only, min and max are no fault and set no
// condition. Field names ignore case, so RULE6.MATCH and rule6.text belong to one rule.
TEST_F(rules_file, a_section_with_unknown_fields_loads_the_rules_it_can_and_reports_the_others) {
    testing::write_file(
        path,
        "[CategoriseRules]\n"
        "rule1.match=contains\nrule1.text=shell\nrule1.only=\nrule1.min=\nrule1.max=\nrule1.category=Fuel\n"
        "rule2.match=contains\nrule2.text=spar\nrule2.colour=red\nrule2.category=Groceries\n"
        "rule3.match=sounds like\nrule3.text=engen\nrule3.category=Fuel\n"
        "rule4.match=regex\nrule4.text=(bad\nrule4.category=Fuel\n"
        "rule5.match=contains\nrule5.text=rent\nrule5.min=lots\nrule5.category=Rent\n"
        "note=hello\n"
        "RULE6.MATCH=whole word\nrule6.text=uber\nrule6.category=Transport\n");
    const auto loaded = load_rules(path);
    // Guards the two reads by index that follow.
    ASSERT_EQ(loaded.rules.size(), 2u);
    EXPECT_EQ(loaded.rules[0].pattern, "shell");
    // Rules that load close ranks: rule 6 of the file becomes number 1 of the vector, so these
    // numbers need not match those in the file.
    EXPECT_EQ(loaded.rules[1].pattern, "uber");
    EXPECT_EQ(loaded.rules[1].kind, match_kind::whole_word);
    // The stray entry note is reported first although it stands near the end of the section; the
    // refused rules follow by their numbers.
    EXPECT_EQ(loaded.problems, (std::vector<std::string>{
                                   "The entry 'note' of the rules is not a field of a rule",
                                   "Rule 2 was not loaded: unknown field 'colour'",
                                   "Rule 3 was not loaded: unknown kind of match 'sounds like'",
                                   "Rule 4 was not loaded: Invalid regular expression: missing ): (bad",
                                   "Rule 5 was not loaded: 'lots' is not an amount",
                               }));
}

// Amounts hand-written with a decimal comma read as those with a point, under either regional
// separator, and are saved with a point.
TEST_F(rules_file, amounts_read_with_either_separator_and_are_saved_with_a_point) {
    // The file mixes both separators, so in each round one of the two amounts goes against the
    // regional setting.
    for (const char regional : {'.', ','}) {
        // Lives for one round only. The file is written afresh in each round as well, because the
        // save below has already turned 12,5 into 12.5.
        testing::regional_guard guard(regional);
        testing::write_file(path,
                            "[CategoriseRules]\nrule1.match=contains\nrule1.text=shell\nrule1.min=12,5\n"
                            "rule1.max=800.75\nrule1.category=Fuel\n");
        const auto loaded = load_rules(path);
        ASSERT_EQ(loaded.rules.size(), 1u) << regional;
        EXPECT_EQ(loaded.rules[0].min_amount, 12.5) << regional;
        EXPECT_EQ(loaded.rules[0].max_amount, 800.75) << regional;
        save_rules(path, loaded.rules);
        const std::string text = testing::read_file(path);
        // The line break in the search text fixes the end of the number, so 12.50 or 12.5000001
        // would not pass.
        EXPECT_NE(text.find("rule1.min=12.5\n"), std::string::npos) << text;
        EXPECT_NE(text.find("rule1.max=800.75\n"), std::string::npos) << text;
    }
}

// A missing file is a normal start and no problem to report. Reading must not create it either,
// which the last check makes sure of.
TEST_F(rules_file, no_file_or_no_section_gives_no_rules_and_creates_nothing) {
    const auto loaded = load_rules(path);
    EXPECT_TRUE(loaded.rules.empty());
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_FALSE(testing::exists(path));
}

// One pass over all rules gives what trying each rule in turn gives, on rules and lines made to
// overlap: patterns that are parts of one another, the same text under several rules with
// different amount conditions, words at every kind of boundary, letters in either case.
TEST(rule_set_one_pass, gives_the_first_rule_that_matches_as_trying_each_in_turn) {
    std::mt19937 random(20261221);
    const std::vector<std::string> words = {"a",   "ab",    "b", "ba", "aba",      "a b",
                                            "b-a", "ab ab", "0", "a0", "\xC3\xA9", "a\xC3\xA9b"};
    // Gives 0 to n - 1. n must not be 0, as the remainder by zero is undefined.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int round = 0; round < 200; ++round) {
        std::vector<categorise_rule> rules;
        const std::size_t count = 1 + pick(40);
        for (std::size_t i = 0; i < count; ++i) {
            // The kinds drawn have the values 0 to 3, so one with a higher value would not be
            // tried until the 4 is raised. The order in which the two arguments are evaluated is
            // not fixed by the language, so one seed can give different rules under different
            // compilers.
            categorise_rule r =
                rule(static_cast<match_kind>(pick(4)), words[pick(words.size())], "C" + std::to_string(i));
            // The cast to unsigned char is needed: toupper is undefined for negative values other
            // than EOF, and bytes beyond ASCII are negative where char is signed.
            if (pick(3) == 0) r.pattern[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r.pattern[0])));
            // The anchor binds only to the first alternative: ^ab|b{2} matches ab at the start or
            // bb anywhere.
            if (r.kind == match_kind::regular_expression && pick(2) == 0) r.pattern = "^" + r.pattern + "|b{2}";
            r.sign = static_cast<amount_sign>(pick(3));
            // The lowest amount is 0 to 19 and the highest 20 to 39, so the bounds cannot be the
            // wrong way round and no rule is refused for them.
            if (pick(3) == 0) r.min_amount = static_cast<double>(pick(20));
            if (pick(3) == 0) r.max_amount = 20 + static_cast<double>(pick(20));
            rules.push_back(r);
        }
        const rule_set set(rules);
        // The same rules compiled one by one serve as the reference for the set, which answers in
        // one pass.
        std::vector<compiled_rule> each;
        for (const auto& r : rules) each.emplace_back(r);
        for (int l = 0; l < 30; ++l) {
            std::string text;
            // Draws 0 to 4 words, so empty descriptions occur as well.
            for (std::size_t w = pick(5); w > 0; --w) {
                text += words[pick(words.size())];
                // A blank, a hyphen or a comma ends a word, while x and A glue it to the next one.
                // The capital A also makes the set lower the text first.
                text += " -,xA"[pick(5)];
            }
            // Runs from -30 to 30 in whole steps, so it falls inside and outside the drawn bounds
            // and includes 0, which is not an expense.
            const double amount = static_cast<double>(static_cast<int>(pick(61)) - 30);
            // The condition of the loop ends it at the first match, and -1 remains if none
            // matches, just as first_match reports it.
            int expected = -1;
            for (std::size_t i = 0; i < each.size() && expected < 0; ++i)
                if (each[i].matches(text, amount)) expected = static_cast<int>(i);
            // Stops at the first difference; the message holds the text, the amount and the round
            // needed to repeat it.
            ASSERT_EQ(set.first_match(text, amount), expected) << "'" << text << "' " << amount << " round " << round;
        }
    }
}

// One set serves several threads at once, and one thread several sets in turn: each thread gets
// for every line what one thread alone gets, with plain rules of every kind (whose marks of the
// patterns found are the thread's own), expressions (whose matches are too) and capitals beyond
// ASCII, lowered first.
TEST(rule_set_threads, several_threads_and_sets_at_once_give_what_one_thread_gives) {
    // Later lines set conditions by position in this list, and the expected results are positions
    // too. A rule put in the middle would silently move the conditions to other rules.
    std::vector<categorise_rule> many = {rule(match_kind::contains, "spar"),
                                         rule(match_kind::contains, "worth"),
                                         rule(match_kind::whole_word, "atm"),
                                         rule(match_kind::whole_word, "pick n pay"),
                                         rule(match_kind::starts_with, "debit order"),
                                         rule(match_kind::regular_expression, "^ib payment to (mom|j smith)"),
                                         rule(match_kind::regular_expression, "(cafe|bistro)\\b"),
                                         rule(match_kind::contains, "m\xC3\xBCnchen"),
                                         rule(match_kind::regular_expression, "salary|interest"),
                                         rule(match_kind::contains, "pos")};
    // Conditions on three rules make the amount matter: spar only for expenses, salary or interest
    // only for income, and worth only up to 50. A text can then match while its rule does not.
    many[0].sign = amount_sign::expense;
    many[8].sign = amount_sign::income;
    many[1].max_amount = 50;
    const std::vector<categorise_rule> few = {rule(match_kind::whole_word, "spar"),
                                              rule(match_kind::regular_expression, "atm|cafe")};
    // Both sets are built once and shared by all threads, which only call first_match on them.
    const rule_set first(many);
    const rule_set second(few);

    std::mt19937 random(20261221);
    const std::vector<std::string> words = {"pos",        "spar",           "kwikspar", "woolworths",        "atm",
                                            "pick n pay", "debit",          "order",    "ib payment to mom", "cafe",
                                            "bistros",    "M\xC3\x9CNCHEN", "salary",   "interest",          "-",
                                            "12"};
    // A description and an amount with the answers of both sets, as positions in many and few, or
    // -1.
    struct probe {
        std::string text;
        double amount;
        int first;
        int second;
    };
    std::vector<probe> probes;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (std::size_t w = 1 + random() % 4; w > 0; --w) text += words[random() % words.size()] + " ";
        // Whole amounts from -100 to 100, so each condition set above is both met and missed.
        const double amount = static_cast<double>(static_cast<int>(random() % 201) - 100);
        // The expected answers are worked out here on one thread, before any other starts.
        probes.push_back({text, amount, first.first_match(text, amount), second.first_match(text, amount)});
    }

    constexpr int threads = 8;
    // Atomic because all threads add to it; a plain int would be a data race. The 8 x 4 x 3000 x 2
    // = 192,000 comparisons then end in one check on the main thread.
    std::atomic<int> wrong{0};
    std::vector<std::thread> running;
    // The lambda copies t, since the loop goes on changing it while threads run. Everything else
    // is captured by reference and outlives the threads, because they are joined before the test
    // ends.
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round)
                for (std::size_t i = 0; i < probes.size(); ++i) {
                    // Thread t moves in steps of t + 1, so the threads work on different
                    // descriptions at the same moment. Thread 1 takes the even positions in round
                    // 0 and the odd ones in round 1; the remainder keeps the index inside the
                    // vector.
                    const probe& p = probes[(i * (t + 1) + static_cast<std::size_t>(round)) % probes.size()];
                    if (first.first_match(p.text, p.amount) != p.first) ++wrong;
                    // Asked right after the larger set on the same thread, so marks left by its
                    // ten rules must not count as finds of these two.
                    if (second.first_match(p.text, p.amount) != p.second) ++wrong;
                }
        });
    // Must come before wrong is read and before the vector goes: destroying a std::thread that is
    // still joinable ends the program.
    for (std::thread& r : running) r.join();
    EXPECT_EQ(wrong.load(), 0);
}

struct first_match_case {
    const char* name;
    std::vector<categorise_rule> rules;
    std::string description;
    double amount;
    // Position in rules of the expected winner, or -1 when none matches.
    int first;
    friend void PrintTo(const first_match_case& c, std::ostream* out) { *out << c.name; }
};

class rule_set_first_match : public ::testing::TestWithParam<first_match_case> {};

TEST_P(rule_set_first_match, is_the_earliest_rule_whose_text_and_amount_match) {
    const auto& c = GetParam();
    EXPECT_EQ(rule_set(c.rules).first_match(c.description, c.amount), c.first);
}

// Matches negative amounts only; the category stays at the default of rule().
categorise_rule expense_rule(match_kind kind, std::string pattern) {
    categorise_rule r = rule(kind, std::move(pattern));
    r.sign = amount_sign::expense;
    return r;
}

// Many cases put a rule first that nearly matches, so a set that stops at the first text found
// would answer 0. With 25 the expense rule fails on its sign and the same text under rule 1 wins.
// In "ba-b z" the text a- has a letter before it, so it is no whole word. In "pos pick n payless
// pay" only the last pay stands alone. The expression with $ wins as rule 0 although the plain
// rule matches as well: position decides, not kind.
INSTANTIATE_TEST_SUITE_P(
    cases, rule_set_first_match,
    ::testing::Values(
        first_match_case{"later_rule_of_the_same_text_when_the_first_fails_its_amount",
                         {expense_rule(match_kind::contains, "spar"), rule(match_kind::contains, "spar")},
                         "pos spar",
                         25,
                         1},
        first_match_case{"a_shorter_text_inside_a_longer",
                         {rule(match_kind::contains, "woolworths food"), rule(match_kind::contains, "worth")},
                         "pos woolworths sandton",
                         -1,
                         1},
        first_match_case{"an_expression_before_a_plain_rule",
                         {rule(match_kind::regular_expression, "sp[a]r$"), rule(match_kind::contains, "spar")},
                         "pos SPAR",
                         -1,
                         0},
        first_match_case{
            "a_whole_word_found_at_its_second_place", {rule(match_kind::whole_word, "spar")}, "kwikspar spar", -1, 0},
        first_match_case{"a_whole_word_of_blanks_and_letters",
                         {rule(match_kind::whole_word, "pick n pay"), rule(match_kind::whole_word, "pay")},
                         "pos pick n payless pay",
                         -1,
                         1},
        first_match_case{"a_whole_word_that_ends_in_a_sign",
                         {rule(match_kind::whole_word, "a-"), rule(match_kind::contains, "z")},
                         "ba-b z",
                         -1,
                         1},
        first_match_case{"a_whole_word_goes_on_in_a_letter_beyond_ascii",
                         {rule(match_kind::whole_word, "caf"), rule(match_kind::whole_word, "CAF\xC3\x89")},
                         "pos caf\xC3\xA9 \xC3\xA9lodie",
                         -1,
                         1},
        first_match_case{"capitals_beyond_ascii_typed_by_hand",
                         {rule(match_kind::whole_word, "caf"), rule(match_kind::whole_word, "caf\xC3\xA9")},
                         "POS CAF\xC3\x89",
                         -1,
                         1},
        first_match_case{"starts_with_only_at_the_start",
                         {rule(match_kind::starts_with, "spar"), rule(match_kind::starts_with, "POS")},
                         "pos spar",
                         -1,
                         1},
        first_match_case{"nothing_matches", {rule(match_kind::contains, "engen")}, "pos spar", -1, -1},
        first_match_case{"no_rules", {}, "pos spar", -1, -1},
        first_match_case{
            "non_ascii_bytes_pass_through",
            {rule(match_kind::contains, "caf\xC3\xA9"), rule(match_kind::regular_expression, "m\xC3\xBCnchen")},
            "stadtwerke M\xC3\x9CNCHEN",
            -1,
            1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumvex
