/*
 * Checks how a statement turns text into rows and how it keeps, totals and removes its lines. Text
 * or a file is cut into physical lines, and each of these is split into the fields of one row.
 * Statement lines form a second list, which the tests fill by hand through make_line, so totals
 * and editing are tested without any conversion from rows. Failures are compared as text through
 * error_of, which gives an empty string when nothing was thrown.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/read_file.h"
#include "statement/bank_statement.h"
#include "statement_test_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::all_rows;
using testing::error_of;
using testing::make_line;
using testing::test_statement;
using rows_t = std::vector<std::vector<std::string>>;

// ---- split_fields ----------------------------------------------------------------------------

struct split_case {
    std::string name;
    std::string text;
    std::vector<std::string> fields;
};

// Quotes are counted per field. After one quote a comma is text; after two or three it splits
// again. The quotes themselves stay in the field.
TEST(split_fields, splits_trims_and_drops_empty_fields) {
    // In the second case three quotes stand before the first comma, so it splits. The count then
    // starts again, and the single quote in the next field holds the last comma: z",w stays whole.
    // High bytes are tested because they are negative where char is signed, and a plain comparison
    // with the blank would trim them.
    const std::vector<split_case> cases = {
        {"quoted comma stays inside", "a, ,\"b,c\",d", {"a", "\"b,c\"", "d"}},
        {"third quote lets the comma split", "\"x\"\"y,z\",w", {"\"x\"\"y", "z\",w"}},
        {"plain", "one,two,three", {"one", "two", "three"}},
        {"blanks and control bytes trimmed", " \t a \x01, b\x1F ", {"a", "b"}},
        {"inner blanks kept", "  two words  ,x", {"two words", "x"}},
        {"comma at the end opens nothing", "a,b,", {"a", "b"}},
        {"empty fields dropped", ",,a,,,b,,", {"a", "b"}},
        {"only blanks", "    ", {}},
        {"only commas", ",,,", {}},
        {"empty text", "", {}},
        {"two quotes: the comma splits", "\"a\",b", {"\"a\"", "b"}},
        {"unclosed quote keeps the rest", "\"a,b,c", {"\"a,b,c"}},
        {"high bytes are no blanks", "\xC3\xA9,\xA0", {"\xC3\xA9", "\xA0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(split_fields(c.text), c.fields);
    }
}

// ---- read_rows -------------------------------------------------------------------------------

struct read_case {
    std::string name;
    // May hold zero bytes, so such cases are built with an explicit length.
    std::string data;
    rows_t rows;
};

// A line with no bytes makes no row, but a line of blanks makes a row without fields. Code that
// counts rows depends on this difference.
TEST(read_rows, turns_physical_lines_into_rows) {
    // One CR directly before the LF belongs to the line end. In "\r\r\n" the first CR is therefore
    // text: the line is not empty and makes a row, yet trimming leaves it no field. A zero byte
    // drops the rest of its line, so ",d" is lost and reading goes on with "x".
    const std::vector<read_case> cases = {
        {"five lines and two blank lines", "a\nb\n\nc\nd\n\ne\n", {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}},
        {"a line of spaces is a row with no fields", "a\n   \nb\n", {{"a"}, {}, {"b"}}},
        {"last line without line feed", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"CR LF", "a,b\r\nc\r\n\r\nd\r\n", {{"a", "b"}, {"c"}, {"d"}}},
        {"a lone CR is a line's text", "\r\na\n\r\r\n", {{"a"}, {}}},
        {"CR not before LF stays in the field", "a\rb,c\n", {{"a\rb", "c"}}},
        {"CR at the end without LF is text", "a\n\r", {{"a"}, {}}},
        {"zero byte ends the line", std::string("ab,c\0,d\nx\n", 10), {{"ab", "c"}, {"x"}}},
        {"zero byte first makes no row", std::string("\0a,b\nx\n", 7), {{"x"}}},
        {"empty file", "", {}},
        {"only line feeds", "\n\n\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_statement s;
        s.read_text(c.data);
        EXPECT_EQ(all_rows(s), c.rows);
    }
}

// No length limit may cut a line or turn its tail into a further row. The short line between the
// long ones shows that reading picks up at the right place afterwards.
TEST(read_rows, reads_a_long_line_whole_and_goes_on) {
    const std::string field_a(800, 'a');
    const std::string field_b(699, 'b');
    const std::string long_line = field_a + "," + field_b;  // 1500 bytes
    ASSERT_EQ(long_line.size(), 1500u);
    const std::string huge(100000, 'h');
    test_statement s;
    s.read_text(long_line + "\nafter,it\n" + huge + "\r\nlast");
    EXPECT_EQ(all_rows(s), (rows_t{{field_a, field_b}, {"after", "it"}, {huge}, {"last"}}));
}

TEST(read_rows, reads_the_file_and_replaces_earlier_rows) {
    testing::temp_dir dir;
    const std::string path = dir.file("bank.csv");
    // Mixes both line ends with a blank line and padded fields, so three rows are expected from
    // four lines.
    testing::write_file(path, "h1\nh2\r\n\n x , y \n");
    test_statement s(path);
    // Must be gone after reading: the rows of the file replace the list instead of being added to
    // it.
    s.add_row({"old"});
    s.read_rows();
    EXPECT_EQ(all_rows(s), (rows_t{{"h1"}, {"h2"}, {"x", "y"}}));
    // Reading again gives the same rows, not twice as many.
    s.read_rows();
    EXPECT_EQ(s.row_count(), 3);
}

TEST(read_rows, a_file_that_cannot_be_read_gives_no_rows) {
    testing::temp_dir dir;
    // A missing file and a folder count alike as unreadable.
    for (const std::string& path : {dir.file("missing.csv"), dir.path()}) {
        SCOPED_TRACE(path);
        test_statement s(path);
        s.add_row({"old"});
        // Nothing is thrown. The caller sees an empty statement, and the old row is dropped even
        // though no new one came.
        EXPECT_EQ(error_of([&] { s.read_rows(); }), "");
        EXPECT_EQ(s.row_count(), 0);
    }
}

// Both kinds of buffer are read the same way: the settings' text and a statement's bulk memory.
template <class Buffer>
class read_whole_file_test : public ::testing::Test {};
using buffer_kinds = ::testing::Types<std::string, byte_buffer>;
TYPED_TEST_SUITE(read_whole_file_test, buffer_kinds);

TYPED_TEST(read_whole_file_test, reads_every_byte) {
    testing::temp_dir dir;
    const std::string path = dir.file("data.bin");
    std::string content;
    for (int i = 0; i < 3'000'000; ++i) content.push_back(static_cast<char>((i * 7919) & 0xFF));
    testing::write_file(path, content);
    // Starts with other content, so that bytes left over from before the read would be noticed.
    TypeParam out(5, 'x');
    ASSERT_TRUE(read_whole_file(path, out));
    // Compared inside EXPECT_TRUE so that a failure does not print three million bytes.
    EXPECT_TRUE(std::string_view(out.data(), out.size()) == content);

    testing::write_file(path, "");
    // An empty file is a success with an empty buffer, unlike the missing file and the folder
    // below, which return false.
    ASSERT_TRUE(read_whole_file(path, out));
    EXPECT_EQ(out.size(), 0U);

    EXPECT_FALSE(read_whole_file(dir.file("missing"), out));
    EXPECT_FALSE(read_whole_file(dir.path(), out));
}

// A pipe is no statement: it is refused at once, without waiting for a writer that never comes.
TYPED_TEST(read_whole_file_test, refuses_a_pipe_without_waiting) {
    testing::temp_dir dir;
    const std::string path = dir.file("pipe");
    // Has to succeed first: without the pipe the path would merely be missing, and that gives
    // false instead of a message.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    TypeParam out(5, 'x');
    // Opening a pipe for reading normally blocks until someone opens it for writing. If the
    // refusal were lost, this test could hang instead of failing.
    EXPECT_EQ(testing::error_of([&] { (void)read_whole_file(path, out); }), "'" + path + "' is not a regular file");
}

// ---- rows and lines by index -----------------------------------------------------------------

TEST(row, field_outside_the_row_fails_with_its_index) {
    test_statement s;
    // The second line holds blanks alone, which gives a row with no fields for the last check.
    s.read_text("a,b,c\n   \n");
    const row r = s.row_at(0);
    EXPECT_EQ(r.count(), 3);
    EXPECT_EQ(r.field(0), "a");
    EXPECT_EQ(r.field(2), "c");
    // Valid indexes run from 0 to count() - 1, so 3 is the first one outside a row of three. In a
    // row without fields even 0 fails.
    EXPECT_EQ(error_of([&] { (void)r.field(3); }), "List index out of bounds (3)");
    EXPECT_EQ(error_of([&] { (void)r.field(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(error_of([&] { (void)s.row_at(1).field(0); }), "List index out of bounds (0)");
}

TEST(bank_statement, row_at_and_line_at_fail_outside_the_list) {
    test_statement s;
    s.add_row({"a", "b"});
    s.add_row({});
    s.add_row({"c"});
    EXPECT_EQ(all_rows(s), (rows_t{{"a", "b"}, {}, {"c"}}));
    // Just the presence of a message is required for rows, while the wording is fixed for lines.
    EXPECT_FALSE(error_of([&] { (void)s.row_at(3); }).empty());
    EXPECT_FALSE(error_of([&] { (void)s.row_at(-1); }).empty());

    s.add_line(make_line(1, "x", 1));
    EXPECT_EQ(s.line_at(0).description(), "x");
    EXPECT_EQ(error_of([&] { (void)s.line_at(1); }), "List index out of bounds (1)");
    EXPECT_EQ(error_of([&] { (void)s.line_at(-1); }), "List index out of bounds (-1)");
    // A const reference selects the const form of line_at, which must check its index too.
    const test_statement& cs = s;
    EXPECT_FALSE(error_of([&] { (void)cs.line_at(1); }).empty());
}

// ---- totals ----------------------------------------------------------------------------------

TEST(bank_statement, category_total_matches_names_byte_for_byte) {
    test_statement s;
    s.add_line(make_line(1, "a", 100, "Food"));
    s.add_line(make_line(1, "b", -40, "food"));
    s.add_line(make_line(1, "c", -2.5, "undefined"));
    s.add_line(make_line(1, "d", 0.25, "food"));
    // The empty name means every line, whatever its category: 100 - 40 - 2.5 + 0.25 = 57.75. A
    // name that no line has gives 0.
    EXPECT_EQ(s.category_total(""), 100 + -40 + -2.5 + 0.25);
    EXPECT_EQ(s.category_total("food"), -40 + 0.25);
    EXPECT_EQ(s.category_total("Food"), 100.0);
    EXPECT_EQ(s.category_total("undefined"), -2.5);
    EXPECT_EQ(s.category_total("none"), 0.0);
}

TEST(bank_statement, totals_add_in_line_order) {
    // Order matters in floating point: (1e16 + 1) + 1 differs from 1e16 + (1 + 1).
    test_statement s;
    // Doubles near 1e16 are 2 apart, so adding 1 rounds back to 1e16, twice. Adding the small
    // amounts first would give 1e16 + 2.
    for (double a : {1e16, 1.0, 1.0}) s.add_line(make_line(1, "x", a));
    EXPECT_EQ(s.category_total(""), (1e16 + 1.0) + 1.0);
    test_statement e;
    for (double a : {-1e16, -1.0, -1.0}) e.add_line(make_line(1, "x", a));
    EXPECT_EQ(e.expense_total(), (-1e16 + -1.0) + -1.0);
}

TEST(bank_statement, expense_total_sums_negative_amounts) {
    // Positive amounts and zeros add nothing: 100, -40 and -2.5 give -42.5. The total keeps its
    // minus sign, and it is 0 when there are no expenses.
    const std::vector<std::pair<std::vector<double>, double>> cases = {
        {{100, -40, -2.5}, -42.5}, {{100, 5}, 0.0}, {{}, 0.0}, {{0.0, -0.0}, 0.0}};
    for (const auto& [amounts, expected] : cases) {
        test_statement s;
        for (double a : amounts) s.add_line(make_line(1, "x", a));
        EXPECT_EQ(s.expense_total(), expected);
    }
}

// ---- editing ---------------------------------------------------------------------------------

TEST(bank_statement, remove_line_goes_by_identity) {
    // Two lines with equal values are needed here, as only then does removal by identity differ
    // from removal by value.
    test_statement s;
    s.add_line(make_line(1, "same", 5));
    s.add_line(make_line(1, "same", 5));
    s.add_line(make_line(2, "other", 6));
    const statement_line copy = s.line_at(1);
    s.remove_line(copy);  // an equal value held elsewhere
    EXPECT_EQ(s.line_count(), 3);

    test_statement other;
    other.add_line(make_line(1, "same", 5));
    // An equal line that belongs to another statement is not in this list, so the call changes
    // nothing and does not fail.
    s.remove_line(other.line_at(0));
    EXPECT_EQ(s.line_count(), 3);

    // The comment marks the second twin. Finding it at index 0 afterwards proves that the first
    // one went and the rest moved up.
    s.line_at(1).set_comment("second");
    s.remove_line(s.line_at(0));
    ASSERT_EQ(s.line_count(), 2);
    EXPECT_EQ(s.line_at(0).comment(), "second");
    EXPECT_EQ(s.line_at(1).description(), "other");
}

TEST(bank_statement, clear_and_release) {
    test_statement s("march.csv");
    s.add_row({"a"});
    s.add_line(make_line(1, "x", 1));
    // Drops the lines alone; the rows stay, so they can be converted again without reading the
    // file.
    s.clear_lines();
    EXPECT_EQ(s.line_count(), 0);
    EXPECT_EQ(s.row_count(), 1);
    EXPECT_EQ(s.file_name(), "march.csv");

    s.add_line(make_line(1, "x", 1));
    // Drops rows and lines together but keeps the file name, so the statement still knows its
    // source.
    s.release_contents();
    EXPECT_EQ(s.line_count(), 0);
    EXPECT_EQ(s.row_count(), 0);
    EXPECT_EQ(s.file_name(), "march.csv");
}

TEST(bank_statement, line_at_changes_the_line_in_place) {
    test_statement s;
    s.add_line(make_line(1, "x", 1));
    // Reached through the reference from line_at, so the change must show in lines() as well. The
    // category name loses its ampersand while both blanks around it stay, which leaves two in a
    // row. The comma in the comment is kept.
    s.line_at(0).line_category().set_name("Car & Transport");
    s.line_at(0).set_comment("fuel, Friday");
    EXPECT_EQ(s.lines()[0].line_category().name(), "Car  Transport");
    EXPECT_EQ(s.lines()[0].comment(), "fuel, Friday");
}

}  // namespace
}  // namespace lumvex
