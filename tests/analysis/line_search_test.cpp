// The search's case: letters of every script found whatever their case, "ß" and "ss" alike, a
// letter with its accent written apart found by the one written whole; the index gives the same
// lines after a rebuild as after the lines were added one by one, edited or removed.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/line_search.h"
#include "support/statement_support.h"

namespace lumvex {
namespace {

struct search_case {
    const char* name;
    std::string description;
    std::string comment;
    std::string category;
    std::string typed;
    bool found;
    friend void PrintTo(const search_case& c, std::ostream* out) { *out << c.name; }
};

std::unique_ptr<testing::test_statement> statement_of(const search_case& c) {
    auto statement = std::make_unique<testing::test_statement>();
    statement->add_line(testing::make_line(40000, c.description, -1, c.category, c.comment));
    statement->add_line(testing::make_line(40001, "other", -2, "undefined", "nothing here"));
    return statement;
}

class search_case_test : public ::testing::TestWithParam<search_case> {};

TEST_P(search_case_test, finds_the_line_whatever_the_case) {
    const search_case& c = GetParam();
    const auto statement = statement_of(c);
    line_search_index index;
    index.rebuild(*statement);
    const std::string needle = search_lower(c.typed);
    EXPECT_EQ(index.matches(needle), c.found ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(index.holds(0, needle), c.found);
    // The same when the line is edited into the index rather than built with it.
    line_search_index edited;
    auto blank = std::make_unique<testing::test_statement>();
    blank->add_line(testing::make_line(40000, "", -1));
    blank->add_line(statement->line_at(1));
    edited.rebuild(*blank);
    blank->line_at(0) = statement->line_at(0);
    edited.line_changed(*blank, 0);
    EXPECT_EQ(edited.matches(needle), c.found ? std::vector<int>{0} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    letters, search_case_test,
    ::testing::Values(
        search_case{"umlaut_typed_small", "STADTWERKE M\u00DCLLER", "", "undefined", "m\u00FCller", true},
        search_case{"umlaut_typed_capital", "stadtwerke m\u00FCller", "", "undefined", "M\u00DCLLER", true},
        search_case{"accented_capital", "pos", "\u00C9lodie", "undefined", "\u00E9lodie", true},
        search_case{"accent_counts", "boulangerie \u00E9lodie", "", "undefined", "elodie", false},
        search_case{"sharp_s_by_ss", "stra\u00DFe 5", "", "undefined", "STRASSE", true},
        search_case{"ss_by_sharp_s", "pos", "Hauptstrasse", "undefined", "stra\u00DFe", true},
        search_case{"capital_sharp_s", "GRO\u1E9E", "", "undefined", "gro\u00DF", true},
        search_case{"sharp_s_in_a_category", "pos", "", "Stra\u00DFe", "strasse", true},
        search_case{"accent_written_apart", "pos", "Cafe\u0301 Bar", "undefined", "CAF\u00C9", true},
        search_case{"accent_written_whole", "pos", "caf\u00E9", "undefined", "cafe\u0301", true},
        search_case{"greek_final_sigma", "pos", "\u039F\u0394\u039F\u03A3", "undefined", "\u03BF\u03B4\u03BF\u03C2",
                    true},
        search_case{"dotted_capital_i_by_i", "pos", "\u0130stanbul \u0130zmir", "undefined", "izmir", true},
        search_case{"dotted_capital_i_by_itself", "pos", "\u0130zmir", "undefined", "\u0130ZM\u0130R", true},
        search_case{"ligature_folds_longer", "pos", "\u0587 shop", "undefined", "\u0565\u0582", true},
        search_case{"cyrillic", "pos", "\u041C\u043E\u0441\u043A\u0432\u0430", "undefined",
                    "\u043C\u041E\u0421\u043A\u0432\u0430", true},
        search_case{"bytes_no_utf8_as_they_are", "pos", "a\xC3(b", "undefined", "A\xC3(", true},
        search_case{"no_match_across_fields", "m\u00FC", "ller", "undefined", "m\u00FCller", false},
        search_case{"ascii_as_before", "POS PURCHASE", "", "Food", "pos purchase", true}));

// Latin letters take a quicker way than ICU's folding of the whole text; a sign beyond them (a CJK
// letter, which neither folding nor composition changes) sends the same text through ICU's, and
// both must agree for every code point, capitals beside small letters and digits.
TEST(search_lower, the_quick_way_agrees_with_icu_for_every_latin_code_point) {
    const std::string far = "\u4E00";
    for (std::uint32_t c = 0x80; c < 0x300; ++c) {
        std::string text = "Ab";
        if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
        text += "Z9";
        const std::string quick = search_lower(text);
        const std::string through_icu = search_lower(text + far);
        ASSERT_TRUE(through_icu.ends_with(far)) << c;
        EXPECT_EQ(quick, through_icu.substr(0, through_icu.size() - far.size())) << std::hex << c;
    }
}

// An index made by a rebuild, and one that followed every edit, find the same lines, in line
// order, for texts beyond ASCII whose folded form is shorter, as long or longer than the text.
TEST(line_search_index, rebuilt_and_edited_indexes_agree_beyond_ascii) {
    const std::vector<std::string> texts = {"M\u00DCLLER gmbh", "\u0130stanbul \u0587", "Stra\u00DFe",
                                            "Cafe\u0301",       "plain shop",           "GRO\u1E9E"};
    const std::vector<std::string> typed = {
        "m\u00FCller", "istanbul \u0565\u0582", "strasse", "caf\u00E9", "shop", "gross", "s", "\u00DF"};
    auto statement = std::make_unique<testing::test_statement>();
    line_search_index edited;
    edited.rebuild(*statement);
    for (int i = 0; i < 60; ++i) {
        const std::string& text = texts[static_cast<std::size_t>(i) % texts.size()];
        const int at = i % 3 == 0 ? 0 : statement->line_count();
        statement->insert_line(at,
                               testing::make_line(40000 + i, i % 2 ? text : "pos", -1, "undefined", i % 2 ? "" : text));
        edited.line_inserted(*statement, at);
        if (i % 5 == 4) {
            statement->line_at(1).set_comment(texts[static_cast<std::size_t>(i + 1) % texts.size()]);
            edited.line_changed(*statement, 1);
        }
        if (i % 7 == 6) {
            statement->remove_line_at(2);
            edited.line_removed(2);
        }
    }
    line_search_index rebuilt;
    rebuilt.rebuild(*statement);
    for (const std::string& t : typed) {
        const std::string needle = search_lower(t);
        std::vector<int> expected;
        for (int line = 0; line < statement->line_count(); ++line) {
            const statement_line& l = statement->line_at(line);
            for (const std::string_view field : {l.description(), l.comment_view(), l.line_category().name()})
                if (search_lower(field).find(needle) != std::string::npos) {
                    expected.push_back(line);
                    break;
                }
        }
        EXPECT_FALSE(expected.empty()) << t;
        EXPECT_EQ(rebuilt.matches(needle), expected) << t;
        EXPECT_EQ(edited.matches(needle), expected) << t;
    }
}

}  // namespace
}  // namespace lumvex
