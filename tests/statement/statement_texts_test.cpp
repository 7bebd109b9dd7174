// The texts of a statement's lines live in its store; these tests hold that lines copied or moved
// out of a statement keep their texts after it has gone, and that editing, removing and reloading
// lines leaves every other line's texts as they were. Under the sanitizers a text left pointing
// into a freed store fails at once.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "statement/categorised_file.h"
#include "statement/custom_statement.h"
#include "statement/standard_statement.h"
#include "statement_test_support.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::make_line;
using testing::text_statement;

const std::string standard_rows =
    "h1\nh2\nh3\n"
    "HIST,20070315,0,-150.00,POS PURCHASE,SHOP 12\n"
    "HIST,20070316,0,5000.00,SALARY,ACME\n"
    "HIST,20070317,0,-20.00,\"ATM, MAIN ROAD\",CASH\n"
    "closing\n";

std::unique_ptr<text_statement<standard_statement>> converted() {
    auto s = std::make_unique<text_statement<standard_statement>>("texts.csv");
    s->read_text(standard_rows);
    s->convert_rows();
    return s;
}

struct line_texts {
    std::string description;
    std::string name;
    std::string comment;
};

line_texts texts_of(const statement_line& line) {
    return {std::string(line.description()), std::string(line.line_category().name()), line.comment()};
}

bool operator==(const line_texts& a, const line_texts& b) {
    return a.description == b.description && a.name == b.name && a.comment == b.comment;
}

TEST(statement_texts, copies_and_moves_out_of_a_statement_outlive_it) {
    auto s = converted();
    ASSERT_EQ(s->line_count(), 3);
    const statement_line copy = s->line_at(0);
    statement_line assigned;
    assigned = s->line_at(1);
    category name_copy = s->line_at(2).line_category();
    text_statement<standard_statement> other("texts.csv");
    other.add_line(std::move(s->line_at(2)));  // texts from s's store get blocks of their own
    s.reset();
    EXPECT_EQ(copy.description(), "pos purchase shop 12");
    EXPECT_EQ(copy.line_category().name(), "undefined");
    EXPECT_EQ(assigned.description(), "salary acme");
    EXPECT_EQ(name_copy.name(), "undefined");
    EXPECT_EQ(other.line_at(0).description(), "atm main road cash");
    EXPECT_EQ(other.line_at(0).line_category().name(), "undefined");
}

TEST(statement_texts, loaded_lines_outlive_the_file_buffer_only_through_copies) {
    testing::temp_dir dir;
    std::vector<statement_line> saved;
    for (int i = 0; i < 40; ++i)
        saved.push_back(make_line(39000 + i / 3, "shop " + std::to_string(i), -i, i % 2 ? "Food" : "Home maintenance",
                                  i % 5 ? "" : "note"));
    const std::string path = dir.file("texts.csv");
    testing::write_file(path + ".tvln", encode_categorised(saved));
    auto s = create_standard_statement(path);
    s->load_categorised();
    ASSERT_EQ(s->line_count(), 40);
    std::vector<statement_line> copies(s->lines().begin(), s->lines().end());
    s->load_categorised();  // the first load's buffer goes
    s.reset();
    for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_TRUE(texts_of(copies[i]) == texts_of(saved[i])) << i;
}

// Random edits, removals and additions against a model of plain copies.
TEST(statement_texts, editing_and_removing_lines_keeps_the_others) {
    testing::temp_dir dir;
    std::vector<statement_line> saved;
    for (int i = 0; i < 200; ++i)
        saved.push_back(make_line(39000 + i, "line " + std::to_string(i), i, "Cat" + std::to_string(i % 7)));
    const std::string path = dir.file("edits.csv");
    testing::write_file(path + ".tvln", encode_categorised(saved));
    auto s = create_standard_statement(path);
    s->load_categorised();
    std::vector<line_texts> model;
    for (const auto& line : s->lines()) model.push_back(texts_of(line));

    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        const int n = s->line_count();
        const int at = static_cast<int>(random() % static_cast<unsigned>(n));
        switch (random() % 4) {
        case 0:
            s->remove_line(s->line_at(at));
            model.erase(model.begin() + at);
            break;
        case 1:
            s->line_at(at).set_description("edited " + std::to_string(step));
            model[static_cast<std::size_t>(at)].description = "edited " + std::to_string(step);
            break;
        case 2:
            s->line_at(at).line_category().set_name("Renamed");
            model[static_cast<std::size_t>(at)].name = "Renamed";
            break;
        default:
            s->add_line(s->line_at(at));  // a copy of a line of the same statement
            model.push_back(model[static_cast<std::size_t>(at)]);
            break;
        }
        if (s->line_count() == 0) break;
    }
    ASSERT_EQ(static_cast<std::size_t>(s->line_count()), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) EXPECT_TRUE(texts_of(s->lines()[i]) == model[i]) << i;
}

TEST(statement_texts, a_custom_statement_keeps_its_descriptions_across_conversions) {
    testing::temp_dir dir;
    const std::string path = dir.file("custom.csv");
    testing::write_file(path, "15/03/2007,Groceries,-45.30\n16/03/2007,Fuel,-600.00\n");
    custom_statement s(path);
    s.set_line_start(0);
    s.set_line_end(1);
    s.set_date_col(0);
    s.set_amount_col(2);
    s.set_description_col(0, 1);
    s.set_description_col(1, 1);  // the same field twice: longer than the row's bytes
    for (int k = 2; k < 5; ++k) s.set_description_col(k, -1);
    s.read_rows();
    for (int pass = 0; pass < 3; ++pass) {
        s.convert_rows();
        ASSERT_EQ(s.line_count(), 2);
        EXPECT_EQ(s.line_at(0).description(), "groceries groceries ");
        EXPECT_EQ(s.line_at(1).description(), "fuel fuel ");
    }
}

// all_plain may read ahead of a short text; its answer must be the filter's all the same, for
// letters beyond ASCII, signs beyond it and texts cut inside a character too.
// A line's text takes up to 2 GiB less one byte, the size's last bit telling whose block it is: a
// longer text is refused without a byte of it read, and the line is left as it was.
TEST(statement_texts, a_text_beyond_the_size_a_line_holds_is_refused) {
    const char byte = 'x';
    for (const std::size_t size : {line_text::max_size + 1, std::size_t{0xffff'ffffu}}) {
        SCOPED_TRACE(size);
        const std::string_view huge(&byte, size);
        EXPECT_THROW(line_text(line_text::stored, huge), error);
        line_text text;
        text.assign("kept");
        EXPECT_THROW(text.assign(huge), error);
        EXPECT_EQ(text.view(), "kept");
        EXPECT_THROW(text.refer_to(huge), error);
        EXPECT_EQ(text.view(), "");
        EXPECT_FALSE(text.in_store());
    }
    line_text longest(line_text::stored, std::string_view(&byte, line_text::max_size));
    EXPECT_EQ(longest.view().size(), line_text::max_size);
    EXPECT_TRUE(longest.in_store());
}

// The spare text and the comment share one block: each keeps its own text whatever the other
// holds, and a copy keeps both.
TEST(statement_texts, spare_text_and_comment_are_apart) {
    statement_line line;
    line.set_comment("caf\xc3\xa9");
    EXPECT_EQ(line.spare_text(), "");
    line.set_spare_text("ref 12");
    line.set_comment("");
    EXPECT_EQ(line.spare_text(), "ref 12");
    EXPECT_EQ(line.comment_view(), "");
    line.set_comment("M\xc3\xbcller");
    const statement_line copy = line;
    line.set_spare_text("");
    EXPECT_EQ(line.comment(), "M\xc3\xbcller");
    EXPECT_EQ(copy.spare_text(), "ref 12");
    EXPECT_EQ(copy.comment(), "M\xc3\xbcller");
}

TEST(all_plain, reading_ahead_agrees_with_the_filter) {
    std::mt19937 random(11);
    const std::string plain_bytes = "abcXYZ019 \t\r\n";
    static const char* const wide[] = {"\xC3\xA9",     "\xC3\x9C", "\xC3\x9F",  "\xD0\x9A",        "\xE6\x9D\xB1",
                                       "\xE2\x82\xAC", "\xC2\xA0", "e\xCC\x81", "\xF0\x9F\x98\x80"};
    for (int round = 0; round < 4000; ++round) {
        std::string buffer;
        while (buffer.size() < 64) {
            const auto pick = random() % 16;
            if (pick == 0)
                buffer += static_cast<char>(random() % 256);
            else if (pick < 3)
                buffer += wide[random() % std::size(wide)];
            else
                buffer += plain_bytes[random() % plain_bytes.size()];
        }
        const std::size_t length = random() % 41;
        const std::size_t start = random() % (buffer.size() - length + 1);
        const std::string_view text(buffer.data() + start, length);
        const bool expected = filter_plain_text(text) == text;
        EXPECT_EQ(all_plain(text), expected);
        EXPECT_EQ(all_plain(text, buffer.data() + buffer.size()), expected);
    }
}

}  // namespace
}  // namespace lumvex
