// The learned index kept beside the learning file: read back it answers as the index built from
// the file, it is taken only for the exact bytes it was made from, and a damaged or hostile one is
// never trusted: the index is built again instead.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/description_normaliser.h"
#include "analysis/learned_suggestions.h"
#include "analysis/proposals.h"
#include "platform/read_file.h"
#include "statement/statement_line.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::read_file;
using testing::write_file;

struct generator {
    std::uint64_t state = 11;
    int below(int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
    // A merchant of one kind ("... motors" are all Car) of a few names, or of names never seen.
    std::string kind_merchant(bool seen) {
        static const char* const names[] = {"smith", "naidoo", "botha", "dlamini", "pillay", "van wyk"};
        static const char* const new_names[] = {"khumalo", "mokoena", "fourie", "m\xC3\xBCller"};
        static const char* const kinds[] = {"motors", "dentist"};
        return std::string(seen ? names[below(6)] : new_names[below(4)]) + " " + kinds[below(2)];
    }
    std::string description() {
        static const char* const merchants[] = {
            "woolworths", "checkers hyper", "engen", "dis chem", "uber trip", "mom", "caf\xC3\xA9 m\xC3\xBCller"};
        static const char* const places[] = {"sandton", "rosebank", "melrose", ""};
        return std::string(below(2) ? "pos purchase " : "card ") + merchants[below(7)] + " " + places[below(4)] + " " +
               std::to_string(below(100000));
    }
    // Lines of several merchants, categories, days and amounts, some of them income and some
    // without an amount, as files written before amounts were kept have them.
    std::vector<learned_line> memory(int count) {
        static const char* const categories[] = {"Groceries", "Liquor", "Fuel", "Snacks", "Medical", "Family"};
        std::vector<learned_line> lines;
        for (int i = 0; i < count; ++i) {
            const bool kind = below(6) == 0;
            std::string text = normalise_description(kind ? kind_merchant(true) : description());
            std::string category = kind ? (text.ends_with("motors") ? "Car" : "Medical") : categories[below(6)];
            learned_line line{45000.0 + below(400), std::move(category), std::move(text)};
            if (below(8) != 0) line.amount = below(10) != 0 ? -(10.0 + below(2000)) : 500.0 + below(100);
            lines.push_back(std::move(line));
        }
        // A debit order, every month; a name that earlier lines carry without a word of another
        // merchant's after it; a place seen once.
        for (int month = 0; month < 12; ++month) {
            lines.push_back({45000.0 + 30 * month, "Insurance", "debit order discovery", -899.0});
            lines.push_back({45001.0 + 30 * month, "Groceries", "spar rosebank", -120.0});
            lines.push_back({45002.0 + 30 * month, "Liquor", "tops liquor", -220.0});
        }
        lines.push_back({45100.0, "Restaurants", "nandos fourways", -180.0});
        return lines;
    }
};

// What a review shows for each query, in one text: every field of the evidence that decides it.
std::string answers(const learned_index& index, generator& g, int queries) {
    std::string out;
    for (int q = 0; q < queries; ++q) {
        const int shape = g.below(10);
        const std::string description = normalise_description(shape == 0   ? g.kind_merchant(g.below(2) == 0)
                                                              : shape == 1 ? "SPAR LIQUOR"
                                                              : shape == 2 ? "DEBIT ORDER DISCOVERY 4411"
                                                              : shape == 3 ? "NANDOS FOURWAYS 12"
                                                                           : g.description());
        double amount = g.below(10) != 0 ? -(5.0 + g.below(3000)) : 500.0 + g.below(100);
        double date = 45000.0 + g.below(450);
        if (shape == 2) {
            amount = -899;
            date = 45000.0 + 30 * 12 + g.below(3);
        }
        const auto e = index.evidence(description, amount, date);
        out += description + " | ";
        if (e)
            out += evidence_reason(*e) + " | " + e->category + " " + std::to_string(e->proposed) +
                   std::to_string(e->strong) + " " + e->like;
        out += '\n';
    }
    return out;
}

std::string answers_of(const learned_index& index) {
    generator g{99};
    return answers(index, g, 600);
}

TEST(learned_index_store, read_back_it_answers_as_the_index_it_was_made_of) {
    generator g;
    const learned_index built(g.memory(3000));
    const std::string stored = built.store(123, 456);
    const auto loaded = learned_index::load(stored, 123, 456);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->keys(), built.keys());
    const std::string answered = answers_of(built);
    EXPECT_TRUE(answers_of(*loaded) == answered);
    // The answers hold every way of reaching a proposal, so that each table is read back.
    for (const char* reason :
         {"earlier lines like", "recurs monthly", "Divided", "other merchants", "1 of 1 earlier line"})
        EXPECT_NE(answered.find(reason), std::string::npos) << reason;
    // Nothing is lost on the way: kept again, it is the same bytes.
    EXPECT_EQ(loaded->store(123, 456), stored);
    // The empty index too.
    const auto empty = learned_index::load(learned_index().store(0, 0), 0, 0);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(learned_index_store, it_is_of_one_learning_file_only) {
    generator g;
    const std::string stored = learned_index(g.memory(200)).store(1000, 77);
    EXPECT_TRUE(learned_index::load(stored, 1000, 77));
    EXPECT_FALSE(learned_index::load(stored, 1001, 77));
    EXPECT_FALSE(learned_index::load(stored, 1000, 78));
}

// The hash tells apart bytes that differ anywhere, in any one byte or in their length.
TEST(learned_index_store, the_hash_of_the_learning_file_sees_every_byte) {
    std::string text(1000, 'a');
    const std::uint64_t first = learned_bytes_hash(text);
    for (std::size_t at : {std::size_t{0}, std::size_t{7}, std::size_t{31}, std::size_t{32}, std::size_t{999}}) {
        std::string changed = text;
        changed[at] = 'b';
        EXPECT_NE(learned_bytes_hash(changed), first) << at;
    }
    EXPECT_NE(learned_bytes_hash(text + '\0'), first);
    EXPECT_NE(learned_bytes_hash(std::string_view(text).substr(1)), first);
    EXPECT_NE(learned_bytes_hash(""), learned_bytes_hash(std::string(1, '\0')));
}

// Every 4 bytes of a kept index replaced in turn by values that a count, an offset or a number
// may not have, with the file's own hash made to match: each is refused, or read into an index
// whose every answer stays within its tables (the sanitizer build tells).
TEST(learned_index_store, a_hostile_file_never_reaches_outside_its_tables) {
    generator g;
    std::vector<learned_line> memory = g.memory(40);
    const std::string stored = learned_index(memory).store(5, 6);
    constexpr std::size_t heading = 56, body_hash_at = 48;
    ASSERT_GT(stored.size(), heading);
    int refused = 0, read = 0;
    for (std::size_t at = heading; at + 4 <= stored.size(); at += 4)
        for (const std::uint32_t value : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x00010000u, 31u}) {
            std::string hostile = stored;
            std::memcpy(hostile.data() + at, &value, sizeof value);
            const std::uint64_t hash = learned_bytes_hash(std::string_view(hostile).substr(heading));
            std::memcpy(hostile.data() + body_hash_at, &hash, sizeof hash);
            const auto loaded = learned_index::load(hostile, 5, 6);
            if (!loaded) {
                ++refused;
                continue;
            }
            ++read;
            generator queries{at};
            (void)answers(*loaded, queries, 20);
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

// Counts that no build makes (a category's lines beyond its key's, none at all) are refused
// even behind a matching hash: evidence drawn from them could count more agreeing lines than
// lines. The ninth table holds each category's lines, their count 4 bytes into each record.
TEST(learned_index_store, counts_that_disagree_are_refused) {
    generator g;
    const std::string stored = learned_index(g.memory(40)).store(5, 6);
    constexpr std::size_t heading = 56, body_hash_at = 48;
    std::size_t at = heading;
    for (int table = 0; table < 8; ++table) {
        std::uint64_t length = 0;
        std::memcpy(&length, stored.data() + at, sizeof length);
        at += sizeof length + length + (8 - length % 8) % 8;
    }
    const std::size_t first_count = at + sizeof(std::uint64_t) + 4;
    for (const std::int32_t change : {1, -1000}) {
        std::string hostile = stored;
        std::int32_t lines = 0;
        std::memcpy(&lines, hostile.data() + first_count, sizeof lines);
        lines = change > 0 ? lines + change : 0;
        std::memcpy(hostile.data() + first_count, &lines, sizeof lines);
        const std::uint64_t hash = learned_bytes_hash(std::string_view(hostile).substr(heading));
        std::memcpy(hostile.data() + body_hash_at, &hash, sizeof hash);
        EXPECT_FALSE(learned_index::load(hostile, 5, 6)) << change;
    }
}

TEST(learned_index_store, latest_lines_out_of_date_order_are_refused) {
    generator g;
    const std::string stored = learned_index(g.memory(40)).store(5, 6);
    constexpr std::size_t heading = 56, body_hash_at = 48, recent_size = 24;
    std::size_t at = heading;
    // Past the tables before the latest lines: the texts and keys, the amounts, the categories' lines.
    for (int table = 0; table < 9; ++table) {
        std::uint64_t length = 0;
        std::memcpy(&length, stored.data() + at, sizeof length);
        at += sizeof length + length + (8 - length % 8) % 8;
    }
    std::uint64_t length = 0;
    std::memcpy(&length, stored.data() + at, sizeof length);
    ASSERT_GT(length, 0u);
    ASSERT_EQ(length % recent_size, 0u);
    // Dates rising through the whole table keep every group's in order; falling, none.
    for (const bool rising : {true, false}) {
        std::string changed = stored;
        for (std::size_t k = 0; k < length / recent_size; ++k) {
            const double date = rising ? 40000.0 + static_cast<double>(k) : 50000.0 - static_cast<double>(k);
            std::memcpy(changed.data() + at + sizeof length + k * recent_size, &date, sizeof date);
        }
        const std::uint64_t hash = learned_bytes_hash(std::string_view(changed).substr(heading));
        std::memcpy(changed.data() + body_hash_at, &hash, sizeof hash);
        EXPECT_EQ(learned_index::load(changed, 5, 6).has_value(), rising);
    }
}

struct damage_case {
    const char* name;
    void (*damage)(const std::string& path);
    friend void PrintTo(const damage_case& c, std::ostream* out) { *out << c.name; }
};

class kept_index_base : public ::testing::Test {
protected:
    testing::temp_dir dir;
    std::string path = learned_file_path(dir.file("config.ini"));
    // Learns a statement of that many lines, as a save does: the learning file and its index.
    void learn_lines(generator& g, int count) {
        std::vector<statement_line> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(testing::make_line(2025, 1 + g.below(12), 1 + g.below(28), -(5.0 + g.below(900)),
                                               g.description(), g.below(2) ? "Groceries" : "Fuel"));
        ASSERT_EQ(learn_from_statement(path, "march.tvln", lines), std::nullopt);
    }
    [[nodiscard]] std::string built_answers() const { return answers_of(learned_index(load_learned(path).memory)); }
};

class kept_index : public kept_index_base, public ::testing::WithParamInterface<damage_case> {};

class kept_index_fails : public kept_index_base {};

// Learning writes the index of what it wrote; it is read back instead of built.
TEST(kept_index_file, learning_keeps_the_index_of_what_it_wrote) {
    testing::temp_dir dir;
    const std::string path = learned_file_path(dir.file("config.ini"));
    EXPECT_EQ(learned_index_path(path), dir.file("learned_categories.index"));
    generator g;
    std::vector<statement_line> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back(testing::make_line(2025, 1 + g.below(12), 1 + g.below(28), -(5.0 + g.below(900)),
                                           g.description(), g.below(3) ? "Groceries" : "Fuel"));
    ASSERT_EQ(learn_from_statement(path, "march.tvln", lines), std::nullopt);
    const std::string text = read_file(path);
    const auto kept = read_kept_index(path, text);
    ASSERT_TRUE(kept);
    EXPECT_EQ(answers_of(*kept), answers_of(learned_index(load_learned(path).memory)));
    const learned_index_result result = load_learned_index(path);
    EXPECT_EQ(result.message, std::nullopt);
    EXPECT_EQ(answers_of(result.index), answers_of(*kept));
}

// Two visits to one shop learned from a statement, its index kept now or left to its next build.
std::optional<std::string> learn_two_visits(const std::string& path, learned_index_keeping keeping) {
    const std::vector<statement_line> lines = {
        testing::make_line(2025, 3, 1, -100, "POS PURCHASE SPAR ROSEBANK", "Groceries"),
        testing::make_line(2025, 3, 9, -100, "POS PURCHASE SPAR ROSEBANK", "Groceries")};
    return learn_from_statement(path, "march.tvln", lines, keeping);
}

// The learning file's size and hash are asked for once the index is read (so that it may be hashed
// meanwhile): the index is taken only for the ones its heading names, and a learning file that
// cannot be hashed leaves it untaken, as an unreadable index does.
TEST(kept_index_file, the_learning_file_is_asked_for_once_the_index_is_read) {
    testing::temp_dir dir;
    const std::string path = learned_file_path(dir.file("config.ini"));
    ASSERT_EQ(learn_two_visits(path, learned_index_keeping::now), std::nullopt);
    const std::string text = read_file(path);
    const std::uint64_t size = text.size(), hash = learned_bytes_hash(text);
    int asked = 0;
    EXPECT_TRUE(read_kept_index(path, [&](std::uint64_t s, std::uint64_t h) {
        ++asked;
        return s == size && h == hash;
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(read_kept_index(path, [&](std::uint64_t s, std::uint64_t h) { return s == size && h == hash + 1; }));
    EXPECT_FALSE(read_kept_index(path, [](std::uint64_t, std::uint64_t) -> bool { throw error("unreadable"); }));
}

// The window leaves the index to its next build, off its thread: the save does not wait for it.
TEST(kept_index_file, learning_may_leave_the_index_to_its_next_build) {
    testing::temp_dir dir;
    const std::string path = learned_file_path(dir.file("config.ini"));
    ASSERT_EQ(learn_two_visits(path, learned_index_keeping::later), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(learned_index_path(path)));
    const learned_index_result result = load_learned_index(path);
    ASSERT_TRUE(result.index.evidence("pos purchase spar rosebank", -100, 45800));
    EXPECT_TRUE(read_kept_index(path, read_file(path)));
}

// A learning file changed behind the program's back, even to the same size, is not the one the
// index was kept for: its own index is built, and kept in place of the old one.
TEST(kept_index_file, a_learning_file_changed_in_place_gets_its_own_index) {
    testing::temp_dir dir;
    const std::string path = learned_file_path(dir.file("config.ini"));
    std::vector<statement_line> lines;
    for (int day = 1; day <= 6; ++day)
        lines.push_back(testing::make_line(2025, 3, day, -100, "POS PURCHASE SPAR ROSEBANK", "Groceries"));
    ASSERT_EQ(learn_from_statement(path, "march.tvln", lines), std::nullopt);
    std::string text = read_file(path);
    const std::string kept_before = read_file(learned_index_path(path));
    for (std::size_t at = text.find("Groceries"); at != std::string::npos; at = text.find("Groceries", at))
        text.replace(at, 9, "Groceriez");
    write_file(path, text);
    const learned_index_result result = load_learned_index(path);
    const auto evidence = result.index.evidence("pos purchase spar rosebank", -100, 45800);
    ASSERT_TRUE(evidence);
    EXPECT_EQ(evidence->category, "Groceriez");
    EXPECT_NE(read_file(learned_index_path(path)), kept_before);
    EXPECT_TRUE(read_kept_index(path, text));
}

TEST_P(kept_index, a_damaged_index_is_built_again_and_kept_anew) {
    generator g;
    learn_lines(g, 400);
    const std::string index_path = learned_index_path(path);
    ASSERT_TRUE(std::filesystem::exists(index_path));
    GetParam().damage(index_path);
    const learned_index_result result = load_learned_index(path);
    EXPECT_EQ(result.message, std::nullopt);
    EXPECT_EQ(answers_of(result.index), built_answers());
    // A file in its place that is not one stays as it was; anything else is replaced.
    if (std::filesystem::is_regular_file(index_path)) EXPECT_TRUE(read_kept_index(path, read_file(path)));
}

// A disk that fails part-way: the kept index is taken for missing and the index built; the
// learning file itself says it could not be read, as a load says it.
TEST_F(kept_index_fails, a_kept_index_that_fails_to_read_is_built_instead) {
    generator g;
    learn_lines(g, 300);
    set_read_fault_after(4096, learned_index_path(path));
    const learned_index_result result = load_learned_index(path);
    set_read_fault_after(std::nullopt);
    EXPECT_EQ(result.message, std::nullopt);
    EXPECT_EQ(answers_of(result.index), built_answers());
}

TEST_F(kept_index_fails, a_learning_file_that_fails_to_read_says_so) {
    generator g;
    learn_lines(g, 300);
    set_read_fault_after(1000, path);
    const learned_index_result result = load_learned_index(path);
    const learned_load_result loaded = load_learned(path);
    set_read_fault_after(std::nullopt);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message, loaded.message);
    EXPECT_TRUE(result.index.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
}

void cut_to(const std::string& path, std::size_t size) {
    std::string bytes = read_file(path);
    bytes.resize(std::min(size, bytes.size()));
    write_file(path, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    damages, kept_index,
    ::testing::Values(damage_case{"empty", [](const std::string& p) { cut_to(p, 0); }},
                      damage_case{"heading_only", [](const std::string& p) { cut_to(p, 56); }},
                      damage_case{"cut_in_half", [](const std::string& p) { cut_to(p, read_file(p).size() / 2); }},
                      damage_case{"one_byte_changed",
                                  [](const std::string& p) {
                                      std::string bytes = read_file(p);
                                      bytes[bytes.size() / 3] ^= 0x40;
                                      write_file(p, bytes);
                                  }},
                      damage_case{"longer", [](const std::string& p) { write_file(p, read_file(p) + "extra bytes"); }},
                      damage_case{"text_in_its_place", [](const std::string& p) { write_file(p, "not an index\n"); }},
                      damage_case{"removed", [](const std::string& p) { std::filesystem::remove(p); }},
                      damage_case{"a_folder_in_its_place",
                                  [](const std::string& p) {
                                      std::filesystem::remove(p);
                                      std::filesystem::create_directory(p);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A learning file that is not one is set aside as before, or left for the caller to set aside.
TEST(kept_index_file, a_damaged_learning_file_is_set_aside_as_a_load_sets_it_aside) {
    testing::temp_dir dir;
    const std::string path = learned_file_path(dir.file("config.ini"));
    write_file(path, "not a learning file\n");
    const learned_index_result left = load_learned_index(path, false);
    EXPECT_TRUE(left.damaged);
    EXPECT_EQ(left.message, std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(path));
    const learned_index_result aside = load_learned_index(path);
    EXPECT_FALSE(aside.damaged);
    ASSERT_TRUE(aside.message);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    EXPECT_TRUE(aside.index.empty());
}

}  // namespace
}  // namespace lumvex
