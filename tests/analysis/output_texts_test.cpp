// The texts the review and lumvex-report show of a proposal: each rule's description and each
// reason, whole sentences of the Output group, so that a translation words them its own way.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "analysis/categorise_rules.h"
#include "analysis/proposals.h"
#include "platform/dates.h"
#include "platform/texts.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

// Marks every text with its group and brackets it, so that each piece shows where it came from.
std::string marking_translator(const char* context, const char* source) {
    // A text "May" of the group Output comes out as "[Output: May]". When a translated text is put
    // inside another, the brackets nest, so an expected string shows which words went through the
    // translator as one text and which as a text of their own.
    return std::string("[") + context + ": " + source + "]";
}

// The translator is shared by the whole process, not held by the fixture, so it is taken out after
// each test; left in, later tests that expect plain English would see brackets.
class output_texts : public ::testing::Test {
protected:
    void SetUp() override { install_translator(&marking_translator); }
    void TearDown() override { install_translator(nullptr); }
};

// One rule with the two wordings expected of it: english with no translator installed, translated
// with marking_translator.
struct rule_case {
    const char* name;
    categorise_rule rule;
    const char* english;
    const char* translated;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure;
// without it the struct would be printed as raw bytes.
void PrintTo(const rule_case& c, std::ostream* out) { *out << c.name; }

// Only the clean-up stands here. The translator is not installed in SetUp because the test body
// needs the English wording first and installs it halfway.
class rule_description : public ::testing::TestWithParam<rule_case> {
protected:
    void TearDown() override { install_translator(nullptr); }
};

// The same rule is described twice, so the order matters: the English check has to come before the
// translator goes in, as nothing takes it out again until TearDown.
TEST_P(rule_description, is_english_by_default_and_every_part_is_translated) {
    const rule_case& c = GetParam();
    EXPECT_EQ(describe_rule(c.rule), c.english);
    install_translator(&marking_translator);
    EXPECT_EQ(describe_rule(c.rule), c.translated);
}

// An empty min or max means no bound on that side, and amount_sign::any no limit on the sign;
// neither adds words to the description. The category is the same for each rule, as the expected
// texts never show it.
categorise_rule make_rule(match_kind kind, const char* pattern, amount_sign sign = amount_sign::any,
                          std::optional<double> min = {}, std::optional<double> max = {}) {
    return {kind, pattern, sign, min, max, "Food"};
}

// The description is built of pieces: the match with its pattern, then the sign, then the amounts,
// each further piece bringing its own leading comma. A lower bound alone reads "from 10.00", an
// upper one alone "up to 2000.00", both together "1.50 to 20.00", with two decimals even for 1.5.
// The regex holds "%1" on purpose: it must come out as typed and not be taken for a place to fill
// in.
INSTANTIATE_TEST_SUITE_P(
    cases, rule_description,
    ::testing::Values(
        rule_case{"contains", make_rule(match_kind::contains, "spar"), "contains 'spar'", "[Output: contains 'spar']"},
        rule_case{"whole_word_income", make_rule(match_kind::whole_word, "salary", amount_sign::income),
                  "whole word 'salary', income only", "[Output: whole word 'salary'][Output: , income only]"},
        rule_case{"starts_with_from", make_rule(match_kind::starts_with, "pos", amount_sign::expense, 10.0),
                  "starts with 'pos', expense only, from 10.00",
                  "[Output: starts with 'pos'][Output: , expense only][Output: , from 10.00]"},
        rule_case{"regex_between",
                  make_rule(match_kind::regular_expression, "^m%1(a|ä)rz", amount_sign::any, 1.5, 20.0),
                  "regex '^m%1(a|ä)rz', 1.50 to 20.00", "[Output: regex '^m%1(a|ä)rz'][Output: , 1.50 to 20.00]"},
        rule_case{"up_to", make_rule(match_kind::contains, "engen", amount_sign::any, {}, 2000.0),
                  "contains 'engen', up to 2000.00", "[Output: contains 'engen'][Output: , up to 2000.00]"}),
    [](const ::testing::TestParamInfo<rule_case>& info) { return std::string(info.param.name); });

// Fills the fields whatever the kind, so that a case also shows that its sentence takes only the
// values that belong to it: the "counts" reason, for one, must not mention the recurring amount or
// the missing word.
learned_evidence evidence_of(evidence_kind kind, int agreeing, int total, bool proposed) {
    learned_evidence e;
    e.category = "Groceries";
    e.agreeing = agreeing;
    e.total = total;
    e.like = "pos woolworths";
    e.proposed = proposed;
    e.kind = kind;
    // The bounds have fractions to show the rounding: 99.6 and 250.2 read as 100–250 in the
    // "amount" case, where cutting off the decimals would give 99.
    e.low = 99.6;
    e.high = 250.2;
    // Of this date the sentences show the month alone, "March", without day or year.
    e.since = encode_date(2024, 3, 5);
    e.recurring_amount = 899;
    e.missing = "sandton";
    // Read by the kind_word case, as "of 2 other merchants".
    e.merchants = 2;
    return e;
}

struct reason_case {
    const char* name;
    learned_evidence evidence;
    const char* english;
    const char* translated;  // the whole sentence as one text, the month a text of its own
};

void PrintTo(const reason_case& c, std::ostream* out) { *out << c.name; }

class evidence_reason_text : public ::testing::TestWithParam<reason_case> {
protected:
    void TearDown() override { install_translator(nullptr); }
};

TEST_P(evidence_reason_text, is_english_by_default_and_one_translated_sentence) {
    const reason_case& c = GetParam();
    // "R" is put before money amounts; among these cases only the recurring one shows it, as "R
    // 899.00".
    EXPECT_EQ(evidence_reason(c.evidence, "R"), c.english);
    install_translator(&marking_translator);
    EXPECT_EQ(evidence_reason(c.evidence, "R"), c.translated);
}

// The kind alone does not choose the sentence. Evidence of kind counts reads "3 of 4 earlier
// lines" when proposed; when not proposed, 1 of 1 gives "Too little to go on" and 2 of 4 gives
// "Divided". Singular and plural differ too: a total of 1 has "line", a larger one "lines". The
// month keeps its own brackets inside the sentence, since it is translated separately and then put
// in.
INSTANTIATE_TEST_SUITE_P(
    cases, evidence_reason_text,
    ::testing::Values(reason_case{"counts", evidence_of(evidence_kind::counts, 3, 4, true),
                                  "Groceries: 3 of 4 earlier lines like 'pos woolworths'",
                                  "[Output: Groceries: 3 of 4 earlier lines like 'pos woolworths']"},
                      reason_case{"one_line_once", evidence_of(evidence_kind::once, 1, 1, true),
                                  "Groceries: 1 of 1 earlier line (March)",
                                  "[Output: Groceries: 1 of 1 earlier line ([Output: March])]"},
                      reason_case{"recurring", evidence_of(evidence_kind::recurring, 3, 3, true),
                                  "Groceries: recurs monthly, R 899.00, since March",
                                  "[Output: Groceries: recurs monthly, R 899.00, since [Output: March]]"},
                      reason_case{
                          "change", evidence_of(evidence_kind::change, 2, 2, true),
                          "Groceries since March: 2 of 2 latest lines like 'pos woolworths'",
                          "[Output: Groceries since [Output: March]: 2 of 2 latest lines like 'pos woolworths']"},
                      reason_case{"amount", evidence_of(evidence_kind::amount, 2, 3, true),
                                  "Groceries: 2 of 3 earlier lines like 'pos woolworths' of 100\u2013250",
                                  "[Output: Groceries: 2 of 3 earlier lines like 'pos woolworths' of 100\u2013250]"},
                      reason_case{"refused", evidence_of(evidence_kind::refused, 3, 3, false),
                                  "Not proposed: earlier lines like 'pos woolworths' have no 'sandton'",
                                  "[Output: Not proposed: earlier lines like 'pos woolworths' have no 'sandton']"},
                      reason_case{"kind_word", evidence_of(evidence_kind::kind_word, 5, 5, true),
                                  "Groceries: 5 earlier lines of 2 other merchants with 'pos woolworths'",
                                  "[Output: Groceries: 5 earlier lines of 2 other merchants with 'pos woolworths']"},
                      reason_case{"too_little", evidence_of(evidence_kind::counts, 1, 1, false),
                                  "Too little to go on: 1 earlier line like 'pos woolworths'",
                                  "[Output: Too little to go on: 1 earlier line like 'pos woolworths']"},
                      reason_case{"divided", evidence_of(evidence_kind::counts, 2, 4, false),
                                  "Divided: 2 of 4 earlier lines like 'pos woolworths' are Groceries",
                                  "[Output: Divided: 2 of 4 earlier lines like 'pos woolworths' are Groceries]"}),
    [](const ::testing::TestParamInfo<reason_case>& info) { return std::string(info.param.name); });

// Why a rule of the settings file was not loaded is a message of its own inside the message.
TEST_F(output_texts, a_rule_s_load_problem_is_translated_whole) {
    testing::temp_dir dir;
    const std::string path = dir.file("config.ini");
    // Each rule has one fault and is otherwise complete, so that it can give one problem only: an
    // unknown kind of match, an unknown field, a maximum that is no number, and no match at all.
    testing::write_file(path,
                        "[CategoriseRules]\nrule1.match=sounds like\nrule1.text=a\nrule1.category=A\n"
                        "rule2.match=contains\nrule2.text=b\nrule2.colour=red\nrule2.category=B\n"
                        "rule3.match=contains\nrule3.text=c\nrule3.max=lots\nrule3.category=C\n"
                        "rule4.text=d\nrule4.category=D\n");
    // The problems come in the order of the rules, one for each. The inner brackets show that the
    // reason is translated by itself before it stands in the outer message; both belong to the
    // group Messages, not Output.
    EXPECT_EQ(
        load_rules(path).problems,
        (std::vector<std::string>{"[Messages: Rule 1 was not loaded: [Messages: unknown kind of match 'sounds like']]",
                                  "[Messages: Rule 2 was not loaded: [Messages: unknown field 'colour']]",
                                  "[Messages: Rule 3 was not loaded: [Messages: 'lots' is not an amount]]",
                                  "[Messages: Rule 4 was not loaded: [Messages: it has no kind of match]]"}));
}

TEST_F(output_texts, month_names_are_output_texts_of_their_own) {
    EXPECT_EQ(month_name(1), "[Output: January]");
    EXPECT_EQ(month_name(12), "[Output: December]");
    // Outside 1 to 12 the result is empty, without even the brackets, so the translator is not
    // asked for a month that does not exist.
    EXPECT_EQ(month_name(0), "");
    EXPECT_EQ(month_name(13), "");
    // Taking the translator out works at once: the name is looked up at each call, not kept from
    // an earlier one. TearDown takes it out again, which changes nothing.
    install_translator(nullptr);
    EXPECT_EQ(month_name(5), "May");
}

}  // namespace
}  // namespace lumvex
