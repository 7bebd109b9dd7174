#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "analysis/statement_tree.h"
#include "analysis_support.h"
#include "platform/regional.h"

namespace lumvex::testing {
namespace {

// The tree as text, one entry per node: roots bare, categories after "> ", lines after ">> ".
std::vector<std::string> outline(const std::vector<tree_root>& roots) {
    std::vector<std::string> out;
    for (const auto& root : roots) {
        out.push_back(root.text);
        for (const auto& category : root.categories) {
            out.push_back("> " + category.text);
            for (int line : category.lines) out.push_back(">> " + std::to_string(line));
        }
    }
    return out;
}

TEST(statement_tree, dates_and_categories_keep_the_order_of_their_first_line) {
    regional_guard regional('.', "dd/MM/yyyy");
    auto statement = make_statement({
        {2007, 1, 2, -1, "Food"},
        {2007, 1, 3, -2, "Rent"},
        {2007, 1, 2, -3, "Car"},
        {2007, 1, 2, -4, "Food"},
        {2007, 1, 3, -5, ""},
        {2007, 1, 1, -6, "Rent"},
    });
    const std::vector<std::string> expected = {
        "02/01/2007", "> Food", ">> 0", ">> 3", "> Car",      ">> 2",   "03/01/2007",
        "> Rent",     ">> 1",   "> ",   ">> 4", "01/01/2007", "> Rent", ">> 5",
    };
    EXPECT_EQ(outline(build_statement_tree(*statement)), expected);
}

TEST(statement_tree, days_of_the_same_text_share_a_root) {
    // Without the year, one date of two years gives one text and so one root.
    regional_guard regional('.', "dd/MM");
    auto statement = make_statement({{2007, 3, 1, -1, "Food"}, {2008, 3, 1, -2, "Food"}, {2007, 3, 2, -3, "Food"}});
    const std::vector<std::string> expected = {"01/03", "> Food", ">> 0", ">> 1", "02/03", "> Food", ">> 2"};
    EXPECT_EQ(outline(build_statement_tree(*statement)), expected);
}

TEST(statement_tree, empty_statement_gives_no_roots) {
    test_statement statement;
    EXPECT_TRUE(build_statement_tree(statement).empty());
}

// The rules of the tree done the plain way: each root and category searched from the first.
std::vector<std::string> plain_outline(const bank_statement& statement) {
    std::vector<tree_root> roots;
    for (int i = 0; i < statement.line_count(); ++i) {
        const statement_line& line = statement.line_at(i);
        const std::string text = format_short_date(line.date());
        auto root = std::find_if(roots.begin(), roots.end(), [&](const tree_root& r) { return r.text == text; });
        if (root == roots.end()) root = roots.insert(roots.end(), tree_root{text, {}});
        const std::string name(line.line_category().name());
        auto category = std::find_if(root->categories.begin(), root->categories.end(),
                                     [&](const tree_category& c) { return c.text == name; });
        if (category == root->categories.end()) category = root->categories.insert(root->categories.end(), {name, {}});
        category->lines.push_back(i);
    }
    return outline(roots);
}

// Few dates of many categories (past what a date's nodes are searched by walking them) and many
// dates of few, the lines in random order.
TEST(statement_tree, many_categories_or_many_dates_group_as_the_plain_way_does) {
    regional_guard regional('.', "yyyy/MM/dd");
    for (const auto& [days, categories] : {std::pair{2, 60}, std::pair{300, 3}, std::pair{20, 17}}) {
        std::mt19937 random(static_cast<unsigned>(days * 100 + categories));
        test_statement statement;
        for (int i = 0; i < 3000; ++i)
            statement.add_line(make_line({2007, 1 + static_cast<int>(random() % 12),
                                          1 + static_cast<int>(random() % static_cast<unsigned>(std::min(days, 28))),
                                          -1, "c" + std::to_string(random() % static_cast<unsigned>(categories))}));
        EXPECT_EQ(outline(build_statement_tree(statement)), plain_outline(statement)) << days << " " << categories;
    }
}

// Days before the first line's, far after it, and parts of days are found again as surely as the
// consecutive days that follow the first.
TEST(statement_tree, any_day_number_finds_its_root_again) {
    regional_guard regional('.', "yyyy/MM/dd");
    const double days[] = {39000, 39001, 38000, 39000.5, 39001, 38000, 39000 + 2e6, 39000.5, 39000, 39000 + 2e6, 37999};
    test_statement statement;
    for (const double day : days) {
        statement_line line = make_line({2007, 1, 1, -1, "Food"});
        line.set_date(day);
        statement.add_line(line);
    }
    EXPECT_EQ(outline(build_statement_tree(statement)), plain_outline(statement));
}

TEST(statement_tree, leaf_label_shows_the_comment_only_when_there_is_one) {
    const struct {
        const char* comment;
        const char* label;
    } cases[] = {
        {"", "ZAR -150.50 :woolworths"},
        {"food", "ZAR -150.50 :woolworths (food)"},
        {" ", "ZAR -150.50 :woolworths ( )"},
    };
    for (const auto& c : cases) {
        const statement_line line = make_line({2007, 2, 11, -150.5, "undefined", "woolworths", c.comment});
        EXPECT_EQ(tree_leaf_label(line, "ZAR -150.50"), c.label);
    }
}

}  // namespace
}  // namespace lumvex::testing
