// Learned suggestions: the counts and thresholds behind a proposal, rules before learning, and
// the learning file: its bound, a second save of the same statement, and a damaged file.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "analysis/description_normaliser.h"
#include "analysis/grouping_table.h"
#include "analysis/learned_suggestions.h"
#include "analysis/proposals.h"
#include "platform/dates.h"
#include "platform/read_file.h"
#include "platform/safe_file.h"
#include "statement/statement_line.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

// The index's sets of words tell words apart by more than their first eight bytes and length:
// the same as a set of strings for words that share a head, a length, or neither, and the empty word.
TEST(word_set, holds_what_a_set_of_strings_holds) {
    // The seed is fixed, so every run draws the same words and a failure can be repeated.
    std::mt19937 random(8);
    // The heads are chosen to collide: "purchasi" with "aa" added and "purchasing" share both
    // their first eight bytes and their length of ten, so only the bytes after the eighth tell
    // them apart. The same word can also come by two ways, as "a" with "bc" added and the empty
    // head with "abc" added both give "abc", which makes duplicates certain to be tried.
    static const char* const heads[] = {"", "a", "pos", "purchase", "purchasi", "purchasing", "caf\xC3\xA9"};
    word_set words;
    std::set<std::string> expected;
    for (int n = 0; n < 3000; ++n) {
        std::string word = heads[random() % std::size(heads)];
        // None to three letters are added, each of a, b or c. With the empty head and no letters
        // the word is empty, so the empty word is drawn too.
        for (int k = static_cast<int>(random() % 4); k > 0; --k) word += static_cast<char>('a' + random() % 3);
        // The set of strings is asked first, and its answer is what the set under test must give:
        // an insert is new exactly when the word was not there.
        const bool is_new = expected.insert(word).second;
        if (random() % 2) {
            EXPECT_EQ(words.insert(word), is_new) << word;
        } else {
            // On this branch the word is only looked up, not put into the set under test.
            EXPECT_EQ(words.contains(word), !is_new) << word;
            // The insert that answered is_new has to be undone here, or the expected set would
            // hold a word the other one was never given, and every later comparison would be off.
            if (is_new) expected.erase(word);
        }
    }
    // The size is compared on its own because the set built from the iterators on the next line
    // would swallow a word held twice.
    EXPECT_EQ(words.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), expected);
    for (const std::string& word : expected) EXPECT_TRUE(words.contains(word)) << word;
    // The added letters are only a to c, so this word was never drawn, yet it has the first eight
    // bytes and the length of "purchasinga", which can be.
    EXPECT_FALSE(words.contains("purchasingz"));
    // A default string_view has a null data pointer as well as no length. It must count as the
    // same empty word as an empty string, and be found only if that word was drawn and inserted.
    EXPECT_EQ(words.contains(std::string_view()), expected.count(""));
}

// The amount is left out, so the line is as one from a file without amounts. The default day,
// 45000, falls in March, which is the month a reason names for a line seen once.
learned_line learned(std::string description, std::string category, double date = 45000) {
    return {date, std::move(category), std::move(description)};
}

// The order of the arguments differs from that of make_line: here the description comes first and
// the day last, so that most tests can give only the words. By default the line is an expense of
// 10 that still needs a category.
statement_line line(std::string_view description, std::string_view category = "undefined", double amount = -10,
                    double date = 45000) {
    return testing::make_line(date, description, amount, category);
}

// The copies are all of one day and without amounts, so evidence drawn from them rests on their
// number alone. Two visits on different days are judged differently, and are made with on()
// instead.
std::vector<learned_line> repeat(int n, const std::string& description, const std::string& category) {
    return std::vector<learned_line>(static_cast<std::size_t>(n), learned(description, category));
}

// The parts keep their order, and that order matters: where two categories tie, the one seen first
// is named.
std::vector<learned_line> joined(std::initializer_list<std::vector<learned_line>> parts) {
    std::vector<learned_line> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One memory, one query and the evidence expected from it. When expect_evidence is false the
// fields after it are not compared, so those cases leave them empty or zero.
struct evidence_case {
    const char* name;
    std::vector<learned_line> memory;
    std::string query;
    bool expect_evidence;
    std::string category;
    // Lines of the category named, out of all the lines the query was matched with.
    int agreeing, total;
    // The words the match rests on, which may be fewer than the query's: "woolworths fourways" is
    // matched on "woolworths".
    std::string like;
    // Proposed means that the category is offered; strong means that there is evidence enough to
    // check it beforehand too. In these cases nothing is strong without being proposed.
    bool proposed, strong;
    friend void PrintTo(const evidence_case& c, std::ostream* out) { *out << c.name; }
};

class evidence_from_memory : public ::testing::TestWithParam<evidence_case> {};

// Compares the whole evidence of one case, the counts as well as the two thresholds, so that a
// change in what is matched shows even where the proposal stays the same.
TEST_P(evidence_from_memory, counts_and_thresholds) {
    const auto& c = GetParam();
    const learned_index index(c.memory);
    // No amount or day is given, so neither an amount band nor a monthly recurrence takes part,
    // and only the words and counts decide.
    const auto evidence = index.evidence(c.query);
    // This has to stop the test on a mismatch, since the lines below read through the optional.
    ASSERT_EQ(evidence.has_value(), c.expect_evidence);
    if (!evidence) return;
    EXPECT_EQ(evidence->category, c.category);
    EXPECT_EQ(evidence->agreeing, c.agreeing);
    EXPECT_EQ(evidence->total, c.total);
    EXPECT_EQ(evidence->like, c.like);
    EXPECT_EQ(evidence->proposed, c.proposed);
    EXPECT_EQ(evidence->strong, c.strong);
}

// The shares bracket the threshold: 3 of 4 lines is proposed, 2 of 3 is not. Being strong takes
// more: 3 of 3 and 4 of 4 are, while 2 of 2 on one day and 3 of 4 are not. In the lead-in cases
// four merchants follow "pos purchase", so those words name none of them: "pos purchase shell"
// finds nothing, while "pos purchase engen rivonia" is matched on "engen" alone. For "woolworths
// fourways" the total is 3, so the two "woolworths food" lines are not counted with the plain
// ones.
INSTANTIATE_TEST_SUITE_P(
    cases, evidence_from_memory,
    ::testing::Values(
        evidence_case{"same_description_undivided", repeat(4, "woolworths", "Groceries"), "woolworths", true,
                      "Groceries", 4, 4, "woolworths", true, true},
        evidence_case{"two_lines_propose_but_do_not_check", repeat(2, "woolworths", "Groceries"), "woolworths", true,
                      "Groceries", 2, 2, "woolworths", true, false},
        evidence_case{"one_line_is_proposed_unchecked", repeat(1, "woolworths", "Groceries"), "woolworths", true,
                      "Groceries", 1, 1, "woolworths", true, false},
        evidence_case{"three_of_four_is_a_proposal_not_checked",
                      joined({repeat(3, "takealot", "Household"), repeat(1, "takealot", "Gifts")}), "takealot", true,
                      "Household", 3, 4, "takealot", true, false},
        evidence_case{"two_of_three_is_split",
                      joined({repeat(2, "takealot", "Household"), repeat(1, "takealot", "Gifts")}), "takealot", true,
                      "Household", 2, 3, "takealot", false, false},
        evidence_case{"a_tie_is_split", joined({repeat(3, "takealot", "Household"), repeat(3, "takealot", "Gifts")}),
                      "takealot", true, "Household", 3, 6, "takealot", false, false},
        evidence_case{
            "longest_shared_merchant_words",
            joined({repeat(3, "woolworths sandton", "Groceries"), repeat(1, "engen sandton", "Fuel"),
                    repeat(2, "woolworths food rosebank", "Groceries"), repeat(2, "woolies cafe", "Eating out")}),
            "woolworths fourways", true, "Groceries", 3, 3, "woolworths", true, true},
        evidence_case{"the_longer_prefix_wins_over_the_shorter",
                      joined({repeat(3, "woolworths food sandton", "Groceries"), repeat(1, "engen sandton", "Fuel"),
                              repeat(3, "woolworths fashion sandton", "Clothing")}),
                      "woolworths food fourways", true, "Groceries", 3, 3, "woolworths food", true, true},
        evidence_case{
            "the_bank_lead_in_is_no_merchant",
            joined({repeat(2, "pos purchase spar", "Groceries"), repeat(2, "pos purchase engen", "Fuel"),
                    repeat(2, "pos purchase dischem", "Health"), repeat(2, "pos purchase mr price", "Clothing")}),
            "pos purchase shell", false, "", 0, 0, "", false, false},
        evidence_case{
            "merchant_words_after_the_lead_in",
            joined({repeat(2, "pos purchase spar", "Groceries"), repeat(2, "pos purchase engen", "Fuel"),
                    repeat(2, "pos purchase dischem", "Health"), repeat(2, "pos purchase mr price", "Clothing")}),
            "pos purchase engen rivonia", true, "Fuel", 2, 2, "engen", true, false},
        evidence_case{"less_than_half_the_merchant_words_shared_is_no_evidence",
                      repeat(6, "debit order old mutual", "Insurance"), "pos old pepper pharmacy parktown", false, "",
                      0, 0, "", false, false},
        evidence_case{"nothing_shared", repeat(5, "woolworths", "Groceries"), "netflix", false, "", 0, 0, "", false,
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes through propose_undefined from end to end: the rule and the learned lines disagree about
// "engen", so the first proposal shows which of them is asked first.
TEST(proposals, a_rule_comes_before_learning_and_every_undefined_line_gets_a_row) {
    categorise_rule r;
    r.pattern = "engen";
    r.category = "Fuel";
    const std::vector<categorise_rule> rules = {r};
    const rule_set set(rules);
    // Four lines say that "pos engen" is Car, which would be strong evidence if no rule matched.
    // Two lines of "pos spar" of one day are enough to propose but not to check.
    const learned_index index(joined(
        {repeat(4, "pos engen", "Car"), repeat(4, "pos woolworths", "Groceries"), repeat(2, "pos spar", "Groceries")}));
    // One line for each outcome: a rule, a line that has its category and is passed over, strong
    // evidence behind capitals and a card number, weak evidence, and nothing at all.
    const std::vector<statement_line> lines = {line("pos engen 1234"), line("pos woolworths 12 mar", "Clothing"),
                                               line("POS WOOLWORTHS 4587*1234"), line("pos spar"),
                                               line("rent march 2024")};
    const auto proposed = propose_undefined(lines, set, index);
    // Five lines give four rows, as the Clothing line needs none. The size is asserted because the
    // rows are indexed below.
    ASSERT_EQ(proposed.size(), 4u);
    EXPECT_EQ(proposed[0].line, 0);
    EXPECT_EQ(proposed[0].kind, proposal_kind::rule);
    EXPECT_EQ(proposed[0].category, "Fuel");
    EXPECT_TRUE(proposed[0].checked);
    EXPECT_EQ(proposed[0].reason, "Rule 1: contains 'engen'");

    EXPECT_EQ(proposed[1].line, 2);
    EXPECT_EQ(proposed[1].kind, proposal_kind::learned);
    EXPECT_EQ(proposed[1].category, "Groceries");
    EXPECT_TRUE(proposed[1].checked);
    // The query was "POS WOOLWORTHS 4587*1234". The reason quotes it as normalised, in small
    // letters and without the numbers, which is also the form that is looked up.
    EXPECT_EQ(proposed[1].reason, "Groceries: 4 of 4 earlier lines like 'pos woolworths'");

    // Undivided, but only two lines of the same day, so the category is offered and left for the
    // user to check.
    EXPECT_EQ(proposed[2].kind, proposal_kind::learned);
    EXPECT_FALSE(proposed[2].checked);
    EXPECT_EQ(proposed[2].reason, "Groceries: 2 of 2 earlier lines like 'pos spar'");

    // A line without evidence still gets a row, so that the user sees it and can choose. Its
    // category is empty and its reason says why.
    EXPECT_EQ(proposed[3].line, 4);
    EXPECT_EQ(proposed[3].kind, proposal_kind::none);
    EXPECT_TRUE(proposed[3].category.empty());
    EXPECT_FALSE(proposed[3].checked);
    EXPECT_EQ(proposed[3].reason, "No earlier line like it");
}

// Two ways of being short of certainty: evidence that is there but divided gives a reason without
// a category, and a single line gives a category that is not checked.
TEST(proposals, split_evidence_says_why_nothing_is_proposed_and_one_line_is_proposed_unchecked) {
    // Household is put before Gifts, and the tie of 2 to 2 is told in its name for that reason.
    // Swapping the parts would change the expected text.
    const learned_index index(
        joined({repeat(2, "takealot", "Household"), repeat(2, "takealot", "Gifts"), repeat(1, "uber", "Transport")}));
    const rule_set none;
    const auto split = propose_line(line("takealot"), none, index);
    EXPECT_EQ(split.kind, proposal_kind::none);
    // A tie names the category seen first.
    EXPECT_EQ(split.reason, "Divided: 2 of 4 earlier lines like 'takealot' are Household");
    // The query's own "12 jan" is dropped in normalising, leaving "uber", which is the learned
    // description.
    const auto once = propose_line(line("uber 12 jan"), none, index);
    EXPECT_EQ(once.kind, proposal_kind::learned);
    EXPECT_EQ(once.category, "Transport");
    EXPECT_FALSE(once.checked);
    // The month is that of the earlier line, day 45000, and not the January written in the query.
    EXPECT_EQ(once.reason, "Transport: 1 of 1 earlier line (March)");
}

// Lines learned with their amounts and days, and the proposal for one more.
learned_line on(int month, int day, double amount, std::string description, std::string category, int year = 2024) {
    // The casts are there because encode_date takes 16-bit parts. The fields are given in the
    // order of learned_line, which is day, category, description, amount, and not in the order of
    // this function's arguments. An expense has a negative amount.
    return {encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                        static_cast<std::uint16_t>(day)),
            std::move(category), std::move(description), amount};
}

// One statement line put to a memory, and the proposal it must get, down to the wording of the
// reason. Amounts and days take part here, unlike in evidence_case.
struct proposal_case {
    const char* name;
    std::vector<learned_line> memory;
    std::string description;
    // The sign counts: an expense is not proposed for from earlier income, nor income from
    // expenses.
    double amount;
    // The year is always 2024, as it is for lines made by on() by default, so the months of a case
    // can be compared directly.
    int month, day;
    std::string category;  // empty: nothing proposed
    bool checked;
    std::string reason;
    friend void PrintTo(const proposal_case& c, std::ostream* out) { *out << c.name; }
};

class proposals_from_history : public ::testing::TestWithParam<proposal_case> {};

TEST_P(proposals_from_history, category_check_and_reason) {
    const auto& c = GetParam();
    const learned_index index(c.memory);
    const rule_set none;
    // The description is given as a bank writes it, since propose_line normalises it itself. "R"
    // is the currency sign put before the amount in a reason such as "recurs monthly, R 899.00".
    const auto p =
        propose_line(testing::make_line(2024, c.month, c.day, c.amount, c.description, "undefined"), none, index, "R");
    EXPECT_EQ(p.category, c.category);
    // The rule set is empty, so a proposal can only be a learned one or none, and the kind follows
    // from whether a category is expected.
    EXPECT_EQ(p.kind, c.category.empty() ? proposal_kind::none : proposal_kind::learned);
    EXPECT_EQ(p.checked, c.checked);
    EXPECT_EQ(p.reason, c.reason);
}

// One shop name with two categories that only the amount tells apart: five Groceries of 580 to 700
// and four Liquor of 180 to 300. By words alone it is 5 of 9, which is divided. An amount of 220
// leaves only the four Liquor lines and 640 only the five Groceries, while 400 is near neither and
// stays divided.
std::vector<learned_line> supermarket() {
    std::vector<learned_line> lines;
    int day = 1;
    // The two kinds take turns from day to day, so the latest lines never settle on one category
    // and only the amounts can decide.
    for (double amount : {600.0, 200.0, 650.0, 250.0, 700.0, 300.0, 620.0, 180.0, 580.0})
        lines.push_back(on(1, day++, -amount, "pos checkers", amount < 500 ? "Liquor" : "Groceries"));
    return lines;
}

// A payee whose category the user changed for the last allowance_months of nine months. With 3,
// months 7 to 9 are Allowance, as 7 > 9 - 3, and the reason says "since July". With 2 it is months
// 8 and 9, "since August", and two lines are too few to check.
std::vector<learned_line> payee_changed(int allowance_months) {
    std::vector<learned_line> lines;
    // The amounts of both categories lie over one another, so that they cannot tell the two apart:
    // with three months of Allowance it has 900 to 1600 and Domestic help 700 to 1500. The change
    // in time must decide.
    const double amounts[] = {800, 1500, 950, 1300, 700, 1100, 1600, 900, 1250};
    for (int month = 1; month <= 9; ++month)
        lines.push_back(on(month, 10, -amounts[month - 1], "ib payment to j smith",
                           month > 9 - allowance_months ? "Allowance" : "Domestic help"));
    return lines;
}

// The same debit order on the 5th of each month given, with the amounts written as positive
// numbers and turned into expenses here. A query a month after the last one with nearly its amount
// recurs, as 905 does after 899. One of 1250, or one on the 20th of the same month, does not, and
// falls back on the count of lines.
std::vector<learned_line> insurance(std::initializer_list<std::pair<int, double>> months_and_amounts) {
    std::vector<learned_line> lines;
    for (const auto& [month, amount] : months_and_amounts)
        lines.push_back(on(month, 5, -amount, "debit order outsurance", "Insurance"));
    return lines;
}

// The word "liquor" is known here, but only from another shop. That is what makes "PICK N PAY
// LIQUOR" refused although three lines share its first words: a known word they lack may tell of
// another shop. "MELROSE" is in no earlier line at all, so it passes for a new place and the match
// stands.
std::vector<learned_line> chain_and_liquor_store() {
    return {on(1, 3, -300, "pick n pay", "Groceries"), on(1, 9, -320, "pick n pay", "Groceries"),
            on(1, 12, -280, "pick n pay", "Groceries"), on(1, 14, -150, "tops liquor", "Liquor"),
            on(1, 20, -180, "tops liquor", "Liquor")};
}

// A fuel station's fuel, and a few snacks of amounts far apart.
std::vector<learned_line> fuel_station() {
    // Fuel is 6 of the 11 lines, too few for a proposal by words. At 50 no earlier amount is
    // close, but the nearest ones are all Snacks, 20 to 95, so Snacks is proposed and left
    // unchecked. At 250, between 95 and 450, the nearest ones are of both kinds and nothing is
    // proposed.
    std::vector<learned_line> lines;
    int day = 1;
    for (double amount : {450.0, 620.0, 700.0, 800.0, 980.0, 520.0})
        lines.push_back(on(1, day++, -amount, "pos engen", "Fuel"));
    // The day runs on from the loop above, so each line of the memory has a day of its own.
    for (double amount : {20.0, 22.0, 24.0, 90.0, 95.0}) lines.push_back(on(1, day++, -amount, "pos engen", "Snacks"));
    return lines;
}

// One merchant at two branches, and another merchant at the same two, so that the places are
// common words.
std::vector<learned_line> two_branches() {
    // The query names Sandton, where there are only two earlier lines, yet four are counted: with
    // Engen at both places too, "sandton" and "rosebank" are no part of the merchant's name, and
    // the lines of both branches stand behind "pos woolworths".
    return {on(1, 3, -300, "pos woolworths sandton", "Groceries"),
            on(1, 9, -320, "pos woolworths sandton", "Groceries"),
            on(1, 12, -280, "pos woolworths rosebank", "Groceries"),
            on(1, 15, -350, "pos woolworths rosebank", "Groceries"),
            on(1, 4, -600, "pos engen sandton", "Fuel"),
            on(1, 6, -650, "pos engen rosebank", "Fuel")};
}

// A chain, its liquor store, and a shop whose name the bank writes with ".com".
std::vector<learned_line> chain_written_one_way() {
    // The names are learned in one spelling only, and the cases ask for others: "PICK & PAY",
    // "PICK AND PAY", "PICKNPAY", "PICKANDPAY" and "TAKEALOTCOM". The liquor shop has lines of its
    // own here, so "PICK & PAY LIQUOR" must find those two and not the three of the chain.
    return {on(1, 3, -300, "pick n pay", "Groceries"),      on(1, 9, -320, "pick n pay", "Groceries"),
            on(1, 12, -280, "pick n pay", "Groceries"),     on(1, 14, -150, "pick n pay liquor", "Liquor"),
            on(1, 20, -180, "pick n pay liquor", "Liquor"), on(1, 5, -560, "takealot com", "Household"),
            on(1, 18, -610, "takealot com", "Household")};
}

// Two garages and a dentist: what a merchant is, told by a word after its name.
std::vector<learned_line> garages_and_a_dentist(std::string second_garage_category = "Car",
                                                std::vector<learned_line> more = {}) {
    // "motors" stands after two names, Lakeside with two lines and Hillcrest with one, which gives
    // "3 earlier lines of 2 other merchants". "dentist" follows one name only, so it tells nothing
    // of a new merchant. Passing another category for the second garage makes "motors" disagree
    // with itself. All six merchants have "pos" before their names, so it speaks for none of them.
    std::vector<learned_line> lines = {on(1, 3, -900, "pos lakeside motors", "Car"),
                                       on(1, 9, -450, "pos lakeside motors", "Car"),
                                       on(1, 12, -1200, "pos hillcrest motors", std::move(second_garage_category)),
                                       on(1, 14, -700, "pos harbour dentist", "Medical"),
                                       on(1, 15, -640, "pos harbour dentist", "Medical"),
                                       on(1, 16, -300, "pos spar", "Groceries"),
                                       on(1, 17, -320, "pos engen", "Fuel"),
                                       on(1, 18, -330, "pos clicks", "Health")};
    // The extra lines change how many merchants share a word. One more dentist makes it two
    // merchants against two, and "MOTORS DENTIST" gets nothing. With one more garage as well it is
    // three against two, and Car is proposed from four lines.
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The reasons are compared letter for letter, so each case also shows which way led to the
// proposal: an amount band ("of 180–300"), the latest lines ("since July"), a monthly recurrence,
// a word of other merchants, or the plain count. Checking asks for more than proposing: the same
// three insurance lines give a checked proposal for 1250 but an unchecked one for 120, and two
// visits to Spar on different days are checked at 280 but not at 40.
INSTANTIATE_TEST_SUITE_P(
    cases, proposals_from_history,
    ::testing::Values(
        proposal_case{"the_amount_picks_the_smaller_category", supermarket(), "POS CHECKERS", -220, 2, 1, "Liquor",
                      true, "Liquor: 4 of 4 earlier lines like 'pos checkers' of 180–300"},
        proposal_case{"the_amount_picks_the_larger_category", supermarket(), "POS CHECKERS", -640, 2, 1, "Groceries",
                      true, "Groceries: 5 of 5 earlier lines like 'pos checkers' of 580–700"},
        proposal_case{"an_amount_between_them_decides_nothing", supermarket(), "POS CHECKERS", -400, 2, 1, "", false,
                      "Divided: 5 of 9 earlier lines like 'pos checkers' are Groceries"},
        proposal_case{"the_latest_choices_are_followed", payee_changed(3), "IB PAYMENT TO J SMITH REF 88AB12", -1000,
                      10, 10, "Allowance", true, "Allowance since July: 3 of 3 latest lines like 'ib payment to j'"},
        proposal_case{"two_latest_choices_propose_unchecked", payee_changed(2), "IB PAYMENT TO J SMITH", -1000, 10, 10,
                      "Allowance", false, "Allowance since August: 2 of 2 latest lines like 'ib payment to j smith'"},
        proposal_case{"a_line_seen_once",
                      {on(2, 25, 42000, "credit transfer acme salary", "Salary")},
                      "CREDIT TRANSFER ACME SALARY MAR 2024",
                      43500,
                      3,
                      25,
                      "Salary",
                      false,
                      "Salary: 1 of 1 earlier line (February)"},
        proposal_case{"the_nearest_amounts_decide_where_the_band_is_empty", fuel_station(), "POS ENGEN", -50, 2, 1,
                      "Snacks", false, "Snacks: 5 of 5 earlier lines like 'pos engen' of 20–95"},
        proposal_case{"the_nearest_amounts_divided_decide_nothing", fuel_station(), "POS ENGEN", -250, 2, 1, "", false,
                      "Divided: 6 of 11 earlier lines like 'pos engen' are Fuel"},
        proposal_case{"a_merchants_branches_count_together", two_branches(), "POS WOOLWORTHS SANDTON 12 FEB", -310, 2,
                      1, "Groceries", true, "Groceries: 4 of 4 earlier lines like 'pos woolworths'"},
        proposal_case{"two_visits_on_different_days_are_checked",
                      {on(1, 3, -300, "pos spar", "Groceries"), on(1, 17, -250, "pos spar", "Groceries")},
                      "POS SPAR",
                      -280,
                      2,
                      1,
                      "Groceries",
                      true,
                      "Groceries: 2 of 2 earlier lines like 'pos spar'"},
        proposal_case{"two_visits_never_of_this_amount_are_not_checked",
                      {on(1, 3, -300, "pos spar", "Groceries"), on(1, 17, -250, "pos spar", "Groceries")},
                      "POS SPAR",
                      -40,
                      2,
                      1,
                      "Groceries",
                      false,
                      "Groceries: 2 of 2 earlier lines like 'pos spar'"},
        proposal_case{"recurs_monthly", insurance({{1, 899}, {2, 899}, {3, 899}}), "DEBIT ORDER OUTSURANCE 4411223344",
                      -899, 4, 5, "Insurance", true, "Insurance: recurs monthly, R 899.00, since January"},
        proposal_case{"recurs_with_nearly_the_same_amount", insurance({{2, 890}, {3, 899}}), "DEBIT ORDER OUTSURANCE",
                      -905, 4, 6, "Insurance", true, "Insurance: recurs monthly, R 899.00, since February"},
        proposal_case{"recurred_once_is_not_checked",
                      {on(3, 5, -400, "debit order outsurance", "Insurance"),
                       on(3, 5, -899, "debit order outsurance", "Insurance")},
                      "DEBIT ORDER OUTSURANCE",
                      -899,
                      4,
                      5,
                      "Insurance",
                      false,
                      "Insurance: recurs monthly, R 899.00, since March"},
        proposal_case{"recurred_once_where_the_lines_vouch_is_checked", insurance({{1, 400}, {3, 899}}),
                      "DEBIT ORDER OUTSURANCE", -899, 4, 5, "Insurance", true,
                      "Insurance: recurs monthly, R 899.00, since March"},
        proposal_case{"a_different_amount_does_not_recur", insurance({{1, 899}, {2, 899}, {3, 899}}),
                      "DEBIT ORDER OUTSURANCE", -1250, 4, 5, "Insurance", true,
                      "Insurance: 3 of 3 earlier lines like 'debit order outsurance'"},
        proposal_case{"a_different_day_does_not_recur", insurance({{1, 899}, {2, 899}, {3, 899}}),
                      "DEBIT ORDER OUTSURANCE", -899, 3, 20, "Insurance", true,
                      "Insurance: 3 of 3 earlier lines like 'debit order outsurance'"},
        proposal_case{"an_amount_never_seen_is_not_checked", insurance({{1, 899}, {2, 905}, {3, 890}}),
                      "DEBIT ORDER OUTSURANCE", -120, 3, 20, "Insurance", false,
                      "Insurance: 3 of 3 earlier lines like 'debit order outsurance'"},
        proposal_case{"a_partial_match_without_the_distinctive_word_is_refused", chain_and_liquor_store(),
                      "PICK N PAY LIQUOR", -200, 2, 1, "", false,
                      "Not proposed: earlier lines like 'pick n pay' have no 'liquor'"},
        proposal_case{"a_partial_match_on_a_new_place_stands", chain_and_liquor_store(), "PICK N PAY MELROSE", -310, 2,
                      1, "Groceries", true, "Groceries: 3 of 3 earlier lines like 'pick n pay'"},
        proposal_case{"the_name_with_an_ampersand_is_the_same_merchant", chain_written_one_way(), "PICK & PAY", -290, 2,
                      1, "Groceries", true, "Groceries: 3 of 3 earlier lines like 'pick pay'"},
        proposal_case{"the_name_with_and_is_the_same_merchant", chain_written_one_way(), "PICK AND PAY SANDTON", -290,
                      2, 1, "Groceries", true, "Groceries: 3 of 3 earlier lines like 'pick and pay'"},
        proposal_case{"the_name_run_together_is_the_same_merchant", chain_written_one_way(), "TAKEALOTCOM", -590, 2, 1,
                      "Household", true, "Household: 2 of 2 earlier lines like 'takealotcom'"},
        proposal_case{"the_name_run_together_with_its_joining_word_is_the_same_merchant", chain_written_one_way(),
                      "PICKNPAY ROSEBANK", -290, 2, 1, "Groceries", true,
                      "Groceries: 3 of 3 earlier lines like 'picknpay'"},
        proposal_case{"the_joining_word_run_together_another_way_is_the_same_merchant", chain_written_one_way(),
                      "PICKANDPAY", -290, 2, 1, "Groceries", true, "Groceries: 3 of 3 earlier lines like 'pickandpay'"},
        proposal_case{"another_spelling_finds_the_chains_own_shop", chain_written_one_way(), "PICK & PAY LIQUOR", -160,
                      2, 1, "Liquor", true, "Liquor: 2 of 2 earlier lines like 'pick pay liquor'"},
        proposal_case{"another_spelling_without_the_distinctive_word_is_refused", chain_and_liquor_store(),
                      "PICK & PAY LIQUOR", -200, 2, 1, "", false,
                      "Not proposed: earlier lines like 'pick pay' have no 'liquor'"},
        proposal_case{"a_new_merchant_is_told_by_a_word_two_merchants_share", garages_and_a_dentist(),
                      "POS RIVERSIDE MOTORS 4411*2233 02 FEB", -800, 2, 2, "Car", false,
                      "Car: 3 earlier lines of 2 other merchants with 'motors'"},
        proposal_case{"a_word_of_one_merchant_tells_nothing", garages_and_a_dentist(), "POS RIVERSIDE DENTIST", -800, 2,
                      2, "", false, "No earlier line like it"},
        proposal_case{"a_word_of_merchants_of_two_categories_tells_nothing", garages_and_a_dentist("Insurance"),
                      "POS RIVERSIDE MOTORS", -800, 2, 2, "", false, "No earlier line like it"},
        proposal_case{"a_word_of_expenses_tells_nothing_of_income", garages_and_a_dentist(), "POS RIVERSIDE MOTORS",
                      800, 2, 2, "", false, "No earlier line like it"},
        proposal_case{"two_kind_words_of_as_many_merchants_that_disagree_tell_nothing",
                      garages_and_a_dentist("Car", {on(1, 19, -500, "pos bay dentist", "Medical")}),
                      "POS RIVERSIDE MOTORS DENTIST", -800, 2, 2, "", false, "No earlier line like it"},
        proposal_case{"the_kind_word_of_more_merchants_decides",
                      garages_and_a_dentist("Car", {on(1, 19, -500, "pos bay dentist", "Medical"),
                                                    on(1, 20, -950, "pos bay motors", "Car")}),
                      "POS RIVERSIDE MOTORS DENTIST", -800, 2, 2, "Car", false,
                      "Car: 4 earlier lines of 3 other merchants with 'motors'"},
        proposal_case{"the_first_word_is_the_name_not_its_kind", garages_and_a_dentist(), "POS MOTORS OF RIVERSIDE",
                      -800, 2, 2, "", false, "No earlier line like it"},
        proposal_case{"a_shorter_name_is_not_the_longer_one",
                      {on(1, 3, -300, "mr price home", "Household"), on(1, 9, -320, "mr price home", "Household"),
                       on(1, 12, -280, "mr price home", "Household")},
                      "MR PRICE",
                      -450,
                      2,
                      1,
                      "",
                      false,
                      "No earlier line like it"},
        proposal_case{
            "income_and_expense_are_apart",
            {on(1, 25, 5000, "acme", "Salary"), on(2, 25, 5100, "acme", "Salary"), on(3, 25, 4900, "acme", "Salary")},
            "ACME",
            -200,
            4,
            2,
            "",
            false,
            "No earlier line like it"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test gets its own folder and a path in it where no learning file exists yet, so a test that
// needs one writes it first.
class learning_file : public ::testing::Test {
protected:
    testing::temp_dir dir;
    // It is set from dir, which must therefore stay declared above it, as members are initialised
    // in the order they are declared.
    std::string path = learned_file_path(dir.file("config.ini"));
};

// A whole round trip: learning from a statement creates the file, and loading gives back the
// lines, their amounts and the name of the statement.
TEST_F(learning_file, lives_beside_the_settings_file_and_reads_back_what_was_learned) {
    // Only the folder is taken from the path of the settings file; its own name is replaced.
    EXPECT_EQ(path, dir.file("learned_categories.txt"));
    // Two of the four lines are to be learned. The last has a tab in its category, which must come
    // back as a tab although the fields of the file are separated by tabs.
    const std::vector<statement_line> lines = {line("pos woolworths 1234", "Groceries", -10, 45001.0),
                                               line("pos engen", "undefined"), line("1234 5678", "Fuel"),
                                               line("rent", "Home\tand\\garden", -100, 45002.0)};
    // The result is a message for the user, so having none means that the learning worked.
    EXPECT_FALSE(learn_from_statement(path, "/home/me/march.tvln", lines));
    const auto loaded = load_learned(path);
    EXPECT_FALSE(loaded.message);
    // Undefined lines and descriptions with no words left are not learned.
    EXPECT_EQ(loaded.memory.lines(), (std::vector<learned_line>{{45001, "Groceries", "pos woolworths", -10},
                                                                {45002, "Home\tandgarden", "rent", -100}}));
    EXPECT_EQ(loaded.memory.sources(), (std::vector<std::string>{"/home/me/march.tvln"}));
}

TEST_F(learning_file, a_byte_order_mark_is_skipped_and_kept_and_letters_stay) {
    // The file is put together by hand in the present format: a heading, a source with its number,
    // and a line naming that number, then its day, category, description and amount.
    const std::string body =
        "Lumvex++ learned categories 2\nsource\t0\tm\xC3\xA4rz.tvln\n"
        "line\t0\t45000\tCaf\xC3\xA9\tboulangerie \xC3\xA9lodie\t-4.5\n";
    testing::write_file(path, "\xEF\xBB\xBF" + body);
    const auto loaded = load_learned(path);
    EXPECT_FALSE(loaded.message);  // not set aside
    EXPECT_EQ(loaded.memory.lines(),
              (std::vector<learned_line>{{45000, "Caf\xC3\xA9", "boulangerie \xC3\xA9lodie", -4.5}}));
    // The mark is remembered and written again, so a file that is loaded and saved unchanged keeps
    // every byte.
    EXPECT_EQ(loaded.memory.text(), "\xEF\xBB\xBF" + body);
    // A statement with such letters is learned under them, and saved and read back so.
    const std::vector<statement_line> lines = {line("stadtwerke m\xC3\xBCnchen 4411",
                                                    "Stra\xC3\x9F"
                                                    "e",
                                                    -80, 45003.0)};
    EXPECT_FALSE(learn_from_statement(path, "/home/me/april.tvln", lines));
    const auto again = load_learned(path);
    EXPECT_FALSE(again.message);
    // The literal is in two parts because a hex escape takes in every hex digit after it: "\x9Fe"
    // would be read as one number too large for a char, and not as the byte 9F and the letter e.
    EXPECT_EQ(again.memory.lines().back(), (learned_line{45003,
                                                         "Stra\xC3\x9F"
                                                         "e",
                                                         "stadtwerke m\xC3\xBCnchen", -80}));
    // The statement was learned into a file that began with the mark, and the rewritten file still
    // begins with it.
    EXPECT_TRUE(testing::read_file(path).starts_with("\xEF\xBB\xBF"));
}

// Follows a file of the first format through loading, adding and writing. It comes out in the
// second format, which has one more field on each line.
TEST_F(learning_file, a_file_without_amounts_loads_as_before_and_is_written_with_them) {
    testing::write_file(path, "Lumvex++ learned categories 1\nsource\t0\tm.tvln\nline\t0\t45000\tFood\tpos spar\n");
    auto memory = load_learned(path).memory;
    // A line without an amount is equal to one made without an amount, so the missing value is not
    // turned into zero.
    EXPECT_EQ(memory.lines(), (std::vector<learned_line>{learned("pos spar", "Food", 45000)}));
    // The amounts are picked for their writing: -612.35 has no exact binary form, and 1e-7 is so
    // small that it is written with an exponent.
    memory.add("n.tvln", std::vector<learned_line>{{45001, "Fuel", "engen", -612.35}, {45002, "Pay", "acme", 1e-7}});
    // The old line ends in a tab with nothing after it, so that its missing amount stays missing
    // when read again. The new source takes the next number, 1, and its lines refer to it.
    EXPECT_EQ(memory.text(),
              "Lumvex++ learned categories 2\nsource\t0\tm.tvln\nsource\t1\tn.tvln\n"
              "line\t0\t45000\tFood\tpos spar\t\nline\t1\t45001\tFuel\tengen\t-612.35\n"
              "line\t1\t45002\tPay\tacme\t1e-07\n");
    // The text is parsed again to show that the amounts come back exactly equal, the one with an
    // exponent included.
    const auto again = learned_memory::parse(memory.text());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->lines(), memory.lines());
    // One bad amount refuses the whole text and does not just skip its line. "nan" and "inf" are
    // in the list because common number parsers take them, and "1.5.2" because it starts with a
    // valid number.
    for (const std::string bad : {"x", "nan", "inf", "1.5.2"})
        EXPECT_FALSE(
            learned_memory::parse("Lumvex++ learned categories 2\nsource\t0\tm\nline\t0\t1\tA\tb\t" + bad + "\n"))
            << bad;
}

// The lines a statement taught are held under its name, and learning from it again replaces them.
// March teaches two lines and April one, then March comes again with one line changed: 3 lines are
// left, 2 of them Groceries. Were they added up, it would be 4 of 5.
TEST_F(learning_file, saving_the_same_statement_again_replaces_what_it_taught) {
    const std::vector<statement_line> first = {line("pos spar", "Groceries"), line("pos spar", "Groceries")};
    const std::vector<statement_line> again = {line("pos spar", "Household"), line("pos spar", "Groceries")};
    const std::vector<statement_line> other = {line("pos spar", "Groceries")};
    ASSERT_FALSE(learn_from_statement(path, "march.tvln", first));
    ASSERT_FALSE(learn_from_statement(path, "april.tvln", other));
    ASSERT_FALSE(learn_from_statement(path, "march.tvln", again));
    const auto memory = load_learned(path).memory;
    EXPECT_EQ(memory.size(), 3u);
    const auto evidence = learned_index(memory).evidence("pos spar");
    ASSERT_TRUE(evidence);
    EXPECT_EQ(evidence->agreeing, 2);
    EXPECT_EQ(evidence->total, 3);
}

// Learning reads the file, adds to it and writes it back. Two programs doing so at once would lose
// what one of them wrote, so the lock must be held from before the read until after the write.
TEST_F(learning_file, learning_waits_for_another_program_saving_the_same_file) {
    ASSERT_FALSE(learn_from_statement(path, "march.tvln", std::vector<statement_line>{line("pos spar", "Groceries")}));
    // Written by the second thread and read by this one while both run, hence atomic.
    std::atomic<bool> done = false;
    // Declared outside the block so that it can be joined after the lock is let go. Joining inside
    // would wait for ever, as the thread itself waits for that lock.
    std::thread second;
    {
        // Another program holds the file while it reads, learns and writes back.
        const file_lock other(path);
        // Checked before the thread is started: leaving the test with a running thread that was
        // not joined would end the whole program.
        ASSERT_TRUE(other.locked());
        second = std::thread([&] {
            EXPECT_FALSE(
                learn_from_statement(path, "april.tvln", std::vector<statement_line>{line("pos engen", "Fuel")}));
            done = true;
        });
        // Gives the thread time to reach the lock, so that the next check finds it waiting there.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(done);
        // What the other program wrote meanwhile is what the waiting one must build on.
        learned_memory theirs = load_learned(path).memory;
        // This side loads, learns and saves by separate calls, because learn_from_statement would
        // wait for the lock that is held here.
        theirs.learn("may.tvln", std::vector<statement_line>{line("pos clicks", "Health")});
        save_learned(path, theirs);
    }
    // The block has ended and released the lock, so the thread can now go on and finish.
    second.join();
    // April comes after May, so the waiting thread read the file only once it had the lock. Had it
    // read before, it would have written March and April alone and May would be lost.
    EXPECT_EQ(load_learned(path).memory.sources(), (std::vector<std::string>{"march.tvln", "may.tvln", "april.tvln"}));
}

// The bound is on the number of lines, and which ones go is decided by their day and not by when
// they were added.
TEST_F(learning_file, is_bounded_and_drops_the_oldest_lines_first) {
    learned_memory memory;
    std::vector<learned_line> old_lines, new_lines;
    // This fills the memory exactly to its bound, so each line added later must push one out.
    for (std::size_t i = 0; i < learned_memory::max_lines; ++i) new_lines.push_back(learned("new shop", "New", 46000));
    for (int i = 0; i < 10; ++i) old_lines.push_back(learned("old shop", "Old", 40000 + i));
    memory.add("new.tvln", new_lines);
    // Ten lines too many, and the ten of day 40000 to 40009 are older than all the others, so the
    // very lines just added are dropped.
    memory.add("old.tvln", old_lines);  // older by date, though added later
    EXPECT_EQ(memory.size(), learned_memory::max_lines);
    for (const auto& e : memory.entries()) EXPECT_EQ(e.line.category, "New");
    // A source whose lines have all gone is dropped as well, so the list of sources cannot grow
    // without end.
    EXPECT_EQ(memory.sources(), (std::vector<std::string>{"new.tvln"}));

    // One newer line takes the place of one of day 46000: the number stays at the bound, before
    // saving and after loading.
    memory.add("newest.tvln", std::vector{learned("newest shop", "Newest", 47000)});
    save_learned(path, memory);
    const auto loaded = load_learned(path).memory;
    EXPECT_EQ(loaded.size(), learned_memory::max_lines);
    EXPECT_EQ(loaded.lines().back(), learned("newest shop", "Newest", 47000));
}

// Two things must hold for a file that cannot be understood: its bytes are kept under another
// name, and the program carries on with an empty memory.
TEST_F(learning_file, a_damaged_or_foreign_file_is_set_aside_with_a_message_and_learning_goes_on) {
    // The contents differ in what is wrong: another kind of file, a line whose source was never
    // declared, a last line cut off before its newline, a day that is no number, and binary data.
    // The last is given its length of 8.
    for (const std::string& content :
         {std::string("[Categories]\ncategory1=Food\n"),
          std::string("Lumvex++ learned categories 1\nline\t0\t1\tx\ty\n"),
          std::string("Lumvex++ learned categories 1\nsource\t0\tm.tvln\nline\t0\t45000\tFood\twool"),
          std::string("Lumvex++ learned categories 1\nsource\t0\tm.tvln\nline\t0\tsoon\tFood\twool\n"),
          std::string("\x89PNG\r\n\x1a\n", 8)}) {
        testing::write_file(path, content);
        const auto loaded = load_learned(path);
        ASSERT_TRUE(loaded.message) << content;
        // The message names both paths, so that the user can find the file again.
        EXPECT_EQ(*loaded.message, "The learned categories in " + path +
                                       " could not be read; the file was set aside as " + path +
                                       ".damaged and learning starts afresh");
        EXPECT_EQ(loaded.memory.size(), 0u);
        EXPECT_FALSE(testing::exists(path));
        EXPECT_EQ(testing::read_file(path + ".damaged"), content);
        // The next content is to be set aside under the same name. If this one stayed, the next
        // would get a numbered name, as the second part of the test shows.
        std::filesystem::remove(path + ".damaged");
    }

    // A second damaged file does not take the place of the first one set aside.
    testing::write_file(path + ".damaged", "first");
    testing::write_file(path, "second");
    const std::vector<statement_line> lines = {line("pos spar", "Groceries")};
    // A message does not mean that nothing was learned here: the damaged file is moved away,
    // learning starts with an empty memory, and the one line is saved, as the size at the end
    // shows.
    const auto message = learn_from_statement(path, "m.tvln", lines);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(path + ".damaged-2"), std::string::npos);
    EXPECT_EQ(testing::read_file(path + ".damaged"), "first");
    EXPECT_EQ(testing::read_file(path + ".damaged-2"), "second");
    EXPECT_EQ(load_learned(path).memory.size(), 1u);
}

// Long descriptions cost their length once: learning keeps a bounded start of each, the index a
// few keys per line, and a lookup a few probes, whatever the number of words.
std::string many_words(std::string_view start, int words) {
    // Adds words of three letters with a space, four bytes each, so 10,000 words make 40,000
    // bytes. They have no digits that normalising could take for a number, and only 26 of them
    // differ.
    std::string out(start);
    for (int i = 0; i < words; ++i) out += " w" + std::string(1, static_cast<char>('a' + i % 26)) + "q";
    return out;
}

// The cost could grow with the length of a line or with the number of lines, so both can be set.
struct long_description_case {
    const char* name;
    int lines;
    int words;  // beyond the merchant's own
    friend void PrintTo(const long_description_case& c, std::ostream* out) { *out << c.name; }
};

class long_descriptions : public ::testing::TestWithParam<long_description_case> {
protected:
    testing::temp_dir dir;
    std::string path = learned_file_path(dir.file("config.ini"));
};

// Follows long text through each stage in turn: loading the file, building the index, looking up a
// longer line still, and saving again. Sizes and counts are checked, not times, so the result does
// not depend on the speed of the machine.
TEST_P(long_descriptions, in_the_learned_file_keep_learning_and_lookup_bounded) {
    const auto& c = GetParam();
    // A file as an older program or a hand would write it: whole long descriptions.
    std::string file = "Lumvex++ learned categories 1\nsource\t0\tm.tvln\n";
    for (int i = 0; i < c.lines; ++i)
        file += "line\t0\t45000\tGroceries\t" + many_words("pos purchase woolworths sandton", c.words) + "\n";
    testing::write_file(path, file);
    const auto loaded = load_learned(path);
    ASSERT_FALSE(loaded.message);
    // No line may be lost for its length: a long description is cut, not refused.
    ASSERT_EQ(loaded.memory.size(), static_cast<std::size_t>(c.lines));
    for (const auto& line : loaded.memory.lines()) {
        EXPECT_LE(line.description.size(), max_learned_description_bytes);
        // Searching backwards from position 0 can only match at the start, so 0 means that the
        // text begins with these words. The cut must keep the start, where the merchant's name is.
        EXPECT_EQ(line.description.rfind("pos purchase woolworths sandton", 0), 0u);
    }
    const learned_index index(loaded.memory);
    // A line may add at most 1 + max_merchant_words keys however many words it has, so 200 lines
    // of 1,000 words may give 200 times that and not 200,000.
    EXPECT_LE(index.keys(), static_cast<std::size_t>(c.lines) * (1 + max_merchant_words));

    // A statement line as long.
    const statement_line long_line = line(many_words("POS PURCHASE WOOLWORTHS SANDTON 4587*1234", c.words * 4));
    // The same limit holds for a lookup, here for a query with four times as many words as the
    // learned lines have.
    EXPECT_LE(index.merchant_words(normalise_description(long_line.description())).size(), max_merchant_words);
    const rule_set none;
    const proposal p = propose_line(long_line, none, index);
    EXPECT_EQ(p.evidence.category, "Groceries");
    // Every line is counted, so the query and the learned lines must be cut in the same way;
    // otherwise their long descriptions would no longer match.
    EXPECT_EQ(p.evidence.total, c.lines);
    EXPECT_EQ(p.evidence.like.rfind("pos purchase woolworths sandton", 0), 0u);
    EXPECT_GT(long_line.description().size(), max_learned_description_bytes);  // the statement keeps it whole

    // What is learned again from such a line is as bounded.
    const std::vector<statement_line> lines = {line(many_words("POS WOOLWORTHS", c.words), "Groceries")};
    ASSERT_FALSE(learn_from_statement(path, "n.tvln", lines));
    // Saving writes the whole file anew with the cut descriptions. Beside its description a line
    // needs about 28 bytes ("line", the source, the day, "Groceries", the amount and the
    // separators), for which 40 are allowed, and the 100 cover the heading and the two sources.
    EXPECT_LE(testing::read_file(path).size(),
              static_cast<std::size_t>(c.lines + 1) * (max_learned_description_bytes + 40) + 100);
}

// The three shapes are a few very long lines, many fairly long ones, and a single line of about
// 160,000 bytes. The second file is the largest, at over 800,000 bytes.
INSTANTIATE_TEST_SUITE_P(cases, long_descriptions,
                         ::testing::Values(long_description_case{"a_few_lines_of_10000_words", 3, 10'000},
                                           long_description_case{"many_lines_of_1000_words", 200, 1'000},
                                           long_description_case{"one_line_of_40000_words", 1, 40'000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A normalised description and what is left of it for learning.
struct cut_case {
    const char* name;
    std::string normalised;
    std::string kept;
};

class cut_for_learning_cases : public ::testing::TestWithParam<cut_case> {};

TEST_P(cut_for_learning_cases, keeps_whole_words_within_the_bound) {
    EXPECT_EQ(cut_for_learning(GetParam().normalised), GetParam().kept);
    // What is kept must not change when it is normalised again, with no space left at its end for
    // instance. Lookups go by normalised text, and a kept text that changed would no longer be
    // found.
    EXPECT_EQ(normalise_description(GetParam().kept), GetParam().kept);
}

// The lengths are reckoned from the bound. In the third case the first word ends 3 bytes before
// it, so the space and two of the six b's would fit, and the whole second word is dropped with its
// space. In the fourth, 4 bytes of "pos " and the long word fill the bound exactly, and the word
// stays. A single word beyond the bound has no space to cut at, so it is cut at the bound itself.
INSTANTIATE_TEST_SUITE_P(
    cases, cut_for_learning_cases,
    ::testing::Values(
        cut_case{"short_stays", "pos woolworths sandton", "pos woolworths sandton"},
        cut_case{"exactly_the_bound_stays", std::string(max_learned_description_bytes, 'a'),
                 std::string(max_learned_description_bytes, 'a')},
        cut_case{"cut_before_the_word_that_crosses", std::string(max_learned_description_bytes - 3, 'a') + " bbbbbb",
                 std::string(max_learned_description_bytes - 3, 'a')},
        cut_case{"a_word_ending_on_the_bound_stays",
                 "pos " + std::string(max_learned_description_bytes - 4, 'c') + " dd",
                 "pos " + std::string(max_learned_description_bytes - 4, 'c')},
        cut_case{"one_endless_word_is_cut", std::string(5000, 'z'), std::string(max_learned_description_bytes, 'z')}),
    [](const auto& info) { return std::string(info.param.name); });

// A learning file that cannot be read (a device, a pipe, a folder, no permission) is neither used
// nor replaced, and says it could not be read: a save says so, not that it could not write.
struct unreadable_case {
    const char* name;
    // Called with the test's own folder when the test runs, as the folder does not exist yet when
    // the cases are listed.
    std::function<std::string(const testing::temp_dir&)> make;  // returns the path
    std::string reason;                                         // "%s" for the path
    friend void PrintTo(const unreadable_case& c, std::ostream* out) { *out << c.name; }
};

class unreadable_learning_file : public ::testing::TestWithParam<unreadable_case> {
protected:
    testing::temp_dir dir;
};

// Unlike a damaged file, one that cannot be read may be perfectly good, so it must be neither
// moved nor written over. Loading and learning must both give the same message.
TEST_P(unreadable_learning_file, says_it_could_not_be_read_and_is_kept) {
    const std::string path = GetParam().make(dir);
    std::string reason = GetParam().reason;
    // Every reason has to hold "%s": without it find gives npos, and replace would throw.
    reason.replace(reason.find("%s"), 2, path);
    const std::string message =
        "The learned categories could not be read, so they are neither used nor changed: " + reason;
    const auto loaded = load_learned(path);
    // This flag tells a caller that saving must not follow, although the memory it was given is
    // empty and looks like that of a new file.
    EXPECT_FALSE(loaded.writable);
    // With value_or a missing message is compared as empty text, so a failure prints both texts.
    EXPECT_EQ(loaded.message.value_or(""), message);
    EXPECT_EQ(loaded.memory.size(), 0u);
    EXPECT_EQ(
        learn_from_statement(path, "m.tvln", std::vector<statement_line>{line("pos spar", "Groceries")}).value_or(""),
        message);
    EXPECT_FALSE(testing::exists(path + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(files, unreadable_learning_file,
                         ::testing::Values(unreadable_case{"pipe",
                                                           [](const testing::temp_dir& d) {
                                                               const std::string p = d.file("learned_categories.txt");
                                                               // Opening a pipe for reading normally waits until
                                                               // someone opens it for writing, which nobody does
                                                               // here. The test ends only if the program does not
                                                               // wait for that.
                                                               EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                                               return p;
                                                           },
                                                           "'%s' is not a regular file"},
                                           unreadable_case{"link_to_a_device",
                                                           [](const testing::temp_dir& d) {
                                                               const std::string p = d.file("learned_categories.txt");
                                                               // The device never comes to an end, so reading it to
                                                               // its end would not either. The link is followed to
                                                               // see what it leads to, but the message names the
                                                               // path that was asked for.
                                                               std::filesystem::create_symlink("/dev/zero", p);
                                                               return p;
                                                           },
                                                           "'%s' is not a regular file"},
                                           unreadable_case{"folder",
                                                           [](const testing::temp_dir& d) {
                                                               const std::string p = d.file("learned_categories.txt");
                                                               std::filesystem::create_directory(p);
                                                               return p;
                                                           },
                                                           "Unable to open %s"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk fails after the file was opened and partly read. The lines read so far must not be
// taken for the whole, since saving them would lose the rest.
TEST_F(learning_file, a_read_failing_part_way_says_it_could_not_be_read) {
    learned_memory memory;
    memory.add("m.tvln", repeat(100, "pos spar", "Groceries"));
    save_learned(path, memory);
    // A hundred lines take far more than 100 bytes, so the reading fails after a good beginning.
    set_read_fault_after(100, path);
    const auto message = learn_from_statement(path, "n.tvln", std::vector<statement_line>{line("pos engen", "Fuel")});
    // Taken off before the file is loaded again, as that load has to succeed for the count below.
    set_read_fault_after(std::nullopt);
    EXPECT_EQ(message.value_or(""),
              "The learned categories could not be read, so they are neither used nor changed: Unable to read " + path);
    // All hundred lines are still there and the new one was not added, so nothing was written
    // after the failed read.
    EXPECT_EQ(load_learned(path).memory.size(), 100u);
}

// A file beyond its bound is read only so far: the lines read whole count, the rest is never held.
TEST_F(learning_file, a_file_beyond_its_bound_is_read_only_up_to_it) {
    learned_memory memory;
    memory.add("m.tvln", repeat(10, "pos spar", "Groceries"));
    std::string text = memory.text();
    // This one description is as long as the whole file may be, so the bound falls inside it and
    // its newline is never reached.
    text += "line\t0\t45000\tFood\t" + std::string(learned_file_max_size, 'w') + "\t\n";
    testing::write_file(path, text);
    const auto loaded = load_learned(path);
    // Elsewhere a last line without its newline makes a file damaged. Here it is the bound that
    // cut the line, so the line is left out and the file stays in place.
    EXPECT_FALSE(loaded.message);
    EXPECT_EQ(loaded.memory.lines(), repeat(10, "pos spar", "Groceries"));
}

// Many more lines than are kept cost no more than the lines kept, and give what cutting the whole
// gives: the newest by date, in the same order, with the sources that still have lines.
TEST_F(learning_file, many_more_lines_than_kept_give_the_newest) {
    // Twice the lines that may be kept and seven more, so more than half must go while the file is
    // parsed.
    std::vector<learned_line> lines;
    // As 7919 and 5000 have no common factor, the days run through all 5000 values before one
    // comes again, and in mixed order: 40000, 42919, 40838 and so on. The oldest lines are thus
    // spread over the whole text.
    for (std::size_t i = 0; i < 2 * learned_memory::max_lines + 7; ++i)
        lines.push_back(
            learned("shop " + std::to_string(i % 1000), "C", 40000 + static_cast<double>((i * 7919) % 5000)));
    // An old source whose only line is the oldest of all.
    std::string text = "Lumvex++ learned categories 1\nsource\t0\ta.tvln\nline\t0\t1\tOld\tshop\n";
    text += "source\t1\tb.tvln\n";
    // The day goes through a whole number because to_string would write a double with six
    // decimals.
    for (const auto& l : lines)
        text += "line\t1\t" + std::to_string(static_cast<long long>(l.date)) + "\t" + l.category + "\t" +
                l.description + "\n";
    const auto parsed = learned_memory::parse(text);
    ASSERT_TRUE(parsed);
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    // The expected result is found the simple way, by sorting everything and taking the end.
    // Parsing must give the same without having to hold all the lines.
    const std::vector<learned_line> kept(lines.end() - static_cast<std::ptrdiff_t>(learned_memory::max_lines),
                                         lines.end());
    EXPECT_EQ(parsed->lines(), kept);
    EXPECT_EQ(parsed->sources(), (std::vector<std::string>{"b.tvln"}));
    // The source that is left was number 1 in the text and is 0 now that the first is gone, so the
    // entries must be renumbered with the list. The check asserts, so a fault is told once and not
    // for every line.
    for (const auto& e : parsed->entries()) ASSERT_EQ(e.source, 0u);
}

}  // namespace
}  // namespace lumvex

namespace lumvex {
namespace {

// Many undefined lines are proposed for on several threads: each gets what it gets alone, in the
// lines' order, rules first, whatever merchants, amounts and days it has.
TEST(proposals, many_lines_at_once_get_what_each_gets_alone) {
    // A fixed start makes the same numbers on every run.
    std::uint64_t state = 7;
    const auto below = [&](int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper 31 bits are used, as the low bits of such a generator repeat after a short
        // while. They always fit an int, and the result runs from 0 to n - 1. The multiplication
        // is meant to wrap, which unsigned numbers do without harm.
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    const char* const merchants[] = {"woolworths", "checkers hyper", "engen", "dis chem", "uber trip", "mom"};
    const char* const places[] = {"sandton", "rosebank", "melrose", ""};
    const char* const categories[] = {"Groceries", "Liquor", "Fuel", "Snacks", "Medical", "Transport", "Family"};
    const auto description = [&] {
        // C++ leaves open in which order the parts of this sum are worked out, so the texts may
        // differ between compilers. The test does not mind, since both ways of proposing are given
        // the same lines.
        return std::string(below(2) ? "pos purchase " : "card ") + merchants[below(6)] + " " + places[below(4)] + " " +
               std::to_string(below(100000));
    };
    std::vector<learned_line> memory;
    // The categories are drawn without regard to the merchant, so the evidence is often divided
    // and the amounts and days come into play. One line in ten or so is income, of 500 to 599.
    for (int i = 0; i < 3000; ++i)
        memory.push_back(on(1 + below(12), 1 + below(28), below(10) ? -(10.0 + below(2000)) : 500.0 + below(100),
                            normalise_description(description()), categories[below(7)]));
    const learned_index index(memory);
    categorise_rule r;
    // The rule is for a place and not a merchant, so it takes about a quarter of the lines,
    // scattered among those left to learning.
    r.pattern = "melrose";
    r.category = "Fuel";
    const std::vector<categorise_rule> rule_list = {r};
    const rule_set rules(rule_list);
    std::vector<statement_line> lines;
    // About one line in ten has its category and must get no row, so the place of a row differs
    // from the place of its line, and more so the further down it is.
    for (int i = 0; i < 20000; ++i)
        lines.push_back(testing::make_line(2025, 1 + below(12), 1 + below(28), -(5.0 + below(3000)), description(),
                                           below(10) ? "undefined" : "Groceries"));
    const auto all = propose_undefined(lines, rules, index);
    // Counts the rows used so far. It moves on only for undefined lines, which checks the order of
    // the rows as well as what they hold.
    std::size_t n = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_undefined(lines[i])) continue;
        // Has to stop the test before the row is read, or a missing row would be read beyond the
        // end.
        ASSERT_LT(n, all.size());
        const proposal alone = propose_line(lines[i], rules, index);
        const proposal& p = all[n++];
        // Compared with the place in the statement and not with the line proposed alone, which was
        // given without its place.
        ASSERT_EQ(p.line, static_cast<int>(i));
        EXPECT_EQ(p.kind, alone.kind);
        EXPECT_EQ(p.category, alone.category);
        EXPECT_EQ(p.checked, alone.checked);
        EXPECT_EQ(p.reason, alone.reason);
        EXPECT_EQ(p.evidence.like, alone.evidence.like);
    }
    // No rows are left over, so no line was proposed for twice.
    EXPECT_EQ(n, all.size());
}

}  // namespace
}  // namespace lumvex

namespace lumvex {
namespace {

// The window's index of the learning file: built ahead off its thread or at its first use, the
// same either way; built again when the file changes; a file set aside is told once.
class learned_cache : public ::testing::TestWithParam<bool> {
protected:
    testing::temp_dir dir;
    std::string path = learned_file_path(dir.file("config.ini"));
    learned_index_cache cache;
    // The two ways of a case meet here: with true the index is prepared before each request, with
    // false get has to do all the work. The reference is to the index inside the cache, so it
    // should not be used after a later call that may have replaced it.
    const learned_index& get(std::optional<std::string>& message) {
        if (GetParam()) cache.prepare(path);
        return cache.get(path, message);
    }
    // Changes the file by loading and saving it directly, without telling the cache, which must
    // notice the change from the file itself.
    void learn(const std::string& description, const std::string& category, int lines) {
        learned_memory memory = load_learned(path).memory;
        std::vector<learned_line> added;
        for (int i = 0; i < lines; ++i) added.push_back(on(1, 1 + i, -100, description, category));
        // The number of lines so far makes the name new each time, "m0.tvln" and then "m3.tvln".
        // With the same name again the second call would replace the first one's lines, and the
        // total would be 2 and not 5.
        memory.add("m" + std::to_string(memory.size()) + ".tvln", added);
        save_learned(path, memory);
    }
};

// One cache is taken through the life of a file: missing, written, unchanged, changed, damaged,
// and missing again after it was set aside.
TEST_P(learned_cache, follows_the_file_and_tells_a_damaged_one_once) {
    std::optional<std::string> message;
    // A file that does not exist is no fault: it gives an empty index and no message.
    EXPECT_TRUE(get(message).empty());
    EXPECT_FALSE(message);

    learn("pos spar", "Groceries", 3);
    // The address is kept to see whether the next request gives the very same index. It is not
    // used after the file is changed below.
    const learned_index* first = &get(message);
    EXPECT_FALSE(message);
    ASSERT_TRUE(first->evidence("pos spar"));
    EXPECT_EQ(first->evidence("pos spar")->total, 3);
    EXPECT_EQ(&get(message), first);  // unchanged file: the same index

    learn("pos spar", "Groceries", 2);
    EXPECT_EQ(get(message).evidence("pos spar")->total, 5);

    testing::write_file(path, "not a learning file\n");
    // This request finds the damage, sets the file aside and brings the message, also where the
    // reading was done ahead in prepare.
    EXPECT_TRUE(get(message).empty());
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(".damaged"), std::string::npos) << *message;
    EXPECT_TRUE(get(message).empty());
    // The same variable still held the first message, so get must clear it when there is nothing
    // to tell.
    EXPECT_FALSE(message);
}

INSTANTIATE_TEST_SUITE_P(cases, learned_cache, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "prepared_ahead" : "at_first_use"); });

}  // namespace
}  // namespace lumvex
