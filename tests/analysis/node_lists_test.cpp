#include "analysis/node_lists.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace lumvex {
namespace {

// Every list as a vector of its own would hold it.
void expect_same(const node_lists& lists, const std::vector<std::vector<int>>& expected) {
    ASSERT_EQ(lists.count(), static_cast<int>(expected.size()));
    for (std::size_t id = 0; id < expected.size(); ++id) {
        const std::span<const int> got = lists.at(static_cast<int>(id));
        ASSERT_EQ(std::vector<int>(got.begin(), got.end()), expected[id]) << "list " << id;
    }
}

struct mix {
    const char* name;
    int lists;
    int first_room;  // of each list as it is added
    int steps;
};

class node_lists_mix : public ::testing::TestWithParam<mix> {};

// Random insertions, erasures, single values and emptied lists, as a tree's edits make them, with
// the block moving lists to its end and laying them out afresh on the way; every list keeps its
// numbers in order whatever the others do.
TEST_P(node_lists_mix, keep_every_list_as_separate_vectors_would) {
    const mix& m = GetParam();
    std::mt19937 random(20261221);
    node_lists lists;
    std::vector<std::vector<int>> expected;
    for (int i = 0; i < m.lists; ++i) {
        ASSERT_EQ(lists.add(static_cast<std::size_t>(m.first_room)), i);
        expected.emplace_back();
        for (int k = 0; k < m.first_room; ++k) {
            lists.append_in_room(i, k);
            expected.back().push_back(k);
        }
    }
    for (int step = 0; step < m.steps; ++step) {
        const int op = static_cast<int>(random() % 10);
        if (op == 9) {
            expected.emplace_back();
            ASSERT_EQ(lists.add(), static_cast<int>(expected.size()) - 1);
            continue;
        }
        const auto id = static_cast<std::size_t>(random() % expected.size());
        std::vector<int>& list = expected[id];
        const int value = static_cast<int>(random() % 1000);
        if (op < 5) {
            const std::size_t at = random() % (list.size() + 1);
            lists.insert(static_cast<int>(id), at, value);
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), value);
        } else if (op < 7 && !list.empty()) {
            const std::size_t at = random() % list.size();
            lists.erase(static_cast<int>(id), at);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (op == 7) {
            lists.assign_one(static_cast<int>(id), value);
            list = {value};
        } else if (op == 8) {
            lists.empty(static_cast<int>(id));
            list.clear();
        }
        if (step % 97 == 0) expect_same(lists, expected);
    }
    expect_same(lists, expected);
    // What the lists hold stays in proportion to what they use.
    std::size_t used = 0;
    for (const auto& list : expected) used += list.size();
    EXPECT_LE(lists.capacity(), 8 * used + 8192);
    lists.clear();
    EXPECT_EQ(lists.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(node_lists, node_lists_mix,
                         ::testing::Values(mix{"few_long_lists", 3, 0, 20000}, mix{"many_short_lists", 2000, 1, 30000},
                                           mix{"lists_laid_out_tight", 500, 6, 30000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumvex
