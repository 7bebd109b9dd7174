/*
 * Feeds small comma-separated bank files to standard_statement and checks the lines, or the load
 * error, that come out. Text goes in through read_text, ready-made fields through add_row and real
 * files through read_rows; convert_rows then turns the stored rows into lines. Since three heading
 * rows and one closing row are left out of every conversion, the two convert helpers wrap the rows
 * under test in them and return lines, message and location together. The cases fix which field is
 * read when, what a failure leaves behind, and how empty fields, separators and descriptions are
 * treated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "statement/standard_statement.h"
#include "statement_test_support.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::error_of;
using testing::text_statement;

// Exactly three rows, the number that conversion skips. One fewer and the first transaction of
// each test would be taken for a heading.
const std::string headings = "ACC-NO,123\nOPEN,0\nHEADING,x\n";
const std::string closing = "CLOSE,999\n";
// Counting fields from 0, the date is field 1, the amount field 3, and fields 4 and 5 together
// make the description.
const std::string example_row = "X,20070315,0,-150.00,POS PURCHASE,SHOP 12\n";

// Converts the transaction rows between the three headings and the closing row.
struct converted {
    line_list lines;
    // The bare message: the location has been cut off its front. Empty when the conversion
    // succeeded.
    std::string error;
    std::string where;  // the row and file that a load error names first
};
converted convert(const std::string& transactions) {
    text_statement<standard_statement> s("bank.csv");
    s.read_text(headings + transactions + closing);
    converted out;
    out.error = error_of([&] { s.convert_rows(); });
    // Takes the location out of out.error as well as returning it, so it must come after the error
    // is caught and before a test compares the message.
    out.where = testing::take_location(out.error);
    // Copied even after a failure, because the lines converted before the failing row are part of
    // what the tests check.
    out.lines = s.lines();
    return out;
}

TEST(standard_statement, converts_the_example_row) {
    testing::regional_guard point('.');
    const converted c = convert(example_row);
    ASSERT_EQ(c.error, "");
    ASSERT_EQ(c.lines.size(), 1u);
    const statement_line& line = c.lines[0];
    EXPECT_EQ(line.date(), encode_date(2007, 3, 15));
    EXPECT_EQ(line.amount(), -150.0);
    EXPECT_EQ(line.description(), "pos purchase shop 12");
    EXPECT_EQ(line.line_category().name(), "undefined");
    EXPECT_EQ(line.comment(), "");
    EXPECT_EQ(line.spare_text(), "");
}

TEST(standard_statement, reads_and_converts_a_file_in_row_order) {
    testing::regional_guard point('.');
    testing::temp_dir dir;
    const std::string path = dir.file("march.csv");
    // Blank lines are put after the headings and between transactions: they must count neither as
    // rows nor as headings, or the three lines expected below would shift.
    testing::write_file(path, headings + "\r\n" + example_row + "\r\nX,20070316,0,25.5,SALARY,ACME\r\n" +
                                  "X,20070316,0,25.5,SALARY,ACME\r\n" + closing);
    auto s = create_standard_statement(path);
    EXPECT_EQ(s->file_name(), path);
    // Creating the statement loads nothing. Rows arrive with read_rows and become lines only in
    // convert_rows, so the two calls must keep this order.
    EXPECT_EQ(s->line_count(), 0);
    s->read_rows();
    s->convert_rows();
    ASSERT_EQ(s->line_count(), 3);
    EXPECT_EQ(s->line_at(0).description(), "pos purchase shop 12");
    EXPECT_EQ(s->line_at(1).description(), "salary acme");
    EXPECT_EQ(s->line_at(1).date(), encode_date(2007, 3, 16));
    EXPECT_EQ(s->line_at(2).amount(), 25.5);  // equal lines stay two lines
}

TEST(standard_statement, headings_and_closing_row_are_never_converted) {
    // The last non-empty row is dropped by position, not by content. With three headings and one
    // transaction, that transaction is itself the last row and gives 0 lines; add any row after it
    // and it gives 1.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},
        {"a\n", 0},
        {"a\nb\nc\nd\n", 0},                              // four rows: headings and closing only
        {"h\nh\nh\n" + example_row, 0},                   // the last row is a transaction: lost
        {"h\nh\nh\n" + example_row + "garbage,,,\n", 1},  // whatever the closing row holds
        {"h\nh\nh\n" + example_row + example_row + "\n\nclose\n", 2},
    };
    for (const auto& [data, count] : cases) {
        SCOPED_TRACE(data);
        text_statement<standard_statement> s("bank.csv");
        s.read_text(data);
        EXPECT_EQ(error_of([&] { s.convert_rows(); }), "");
        EXPECT_EQ(s.line_count(), count);
    }
}

// Reading a file that does not exist leaves the statement without rows instead of raising an
// error, and converting no rows is not an error either.
TEST(standard_statement, a_missing_file_gives_no_lines_and_no_message) {
    testing::temp_dir dir;
    auto s = create_standard_statement(dir.file("missing.csv"));
    s->read_rows();
    EXPECT_EQ(error_of([&] { s->convert_rows(); }), "");
    EXPECT_EQ(s->line_count(), 0);
}

struct failure_case {
    std::string name;
    std::string row;
    std::string message;
};

TEST(standard_statement, each_failure_ends_at_its_row_and_keeps_earlier_lines) {
    testing::regional_guard point('.');
    // The messages pin the order of reading within a row: year, month and day as integers, then
    // the amount, then field 5, and only then is the date put together. So "X,20071315,0,1.0,A"
    // complains of the missing field 5, not of month 13. The index in a list message is the
    // zero-based field that was missing. Where a second reading with empty fields in place fails
    // too, the message of the first is kept: 'POS PURCHASE', not ''.
    const std::vector<failure_case> cases = {
        {"fewer than 2 fields", "X\n", "List index out of bounds (1)"},
        {"fewer than 4 fields", "X,20070315,0\n", "List index out of bounds (3)"},
        {"fewer than 6 fields", "X,20070315,0,-1.00,POS\n", "List index out of bounds (5)"},
        {"a line of blanks", "   \n", "List index out of bounds (1)"},
        {"year no integer", "X,abcd0315,0,1,A,B\n", "'abcd' is not a valid integer value"},
        {"month no integer", "X,2007ab15,0,1,A,B\n", "'ab' is not a valid integer value"},
        {"day no integer", "X,200703x5,0,1,A,B\n", "'x5' is not a valid integer value"},
        {"day beyond the field", "X,200703,0,1,A,B\n", "'' is not a valid integer value"},
        {"date parts read before the amount", "X,2007ab15,0,zz\n", "'ab' is not a valid integer value"},
        {"amount no number", "X,20070315,0,12a,A,B\n", "'12a' is not a valid floating point value"},
        {"amount read before field 5", "X,20070315,0,zz\n", "'zz' is not a valid floating point value"},
        {"empty amount, read again in place", "X,20070315,0,,POS PURCHASE,SHOP 12\n",
         "'POS PURCHASE' is not a valid floating point value"},
        {"five fields, no empty one", "X,20070315,0,-1.00,MONTHLY FEE\n", "List index out of bounds (5)"},
        {"field 5 read before the date", "X,20071315,0,1.0,A\n", "List index out of bounds (5)"},
        {"month 13", "X,20071315,0,1,A,B\n", "Invalid argument to date encode"},
        {"no 29 February 2007", "X,20070229,0,1,A,B\n", "Invalid argument to date encode"},
        {"year 0", "X,00000315,0,1,A,B\n", "Invalid argument to date encode"},
        {"seven digits", "X,2007315,0,1,A,B\n", "Invalid argument to date encode"},  // month 31, day 5
        {"quoted amount", "X,20070315,0,\"1,5\",A,B\n", "'\"1,5\"' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A good row stands on each side: the one before must survive the failure, the one after
        // must not be reached.
        const converted out = convert(example_row + c.row + example_row);
        EXPECT_EQ(out.error, c.message);
        // Three headings and one good row come before it: the file's fifth row.
        EXPECT_EQ(out.where, "Row 5 (line 5) of 'bank.csv': ");
        // Exactly one line shows both that the failing row left no partial line and that
        // conversion stopped there.
        ASSERT_EQ(out.lines.size(), 1u);
        EXPECT_EQ(out.lines[0].description(), "pos purchase shop 12");
    }
}

TEST(standard_statement, date_parts_are_taken_as_16_bit_values) {
    testing::regional_guard point('.');
    // A negative month text is an integer; as a 16-bit value it is no month.
    EXPECT_EQ(convert("X,2007-315,0,1,A,B\n").error, "Invalid argument to date encode");
    // One sign and hexadecimal digits are integers as well: "0x7D" is the year 125.
    const converted hex = convert("X,0x7D0315,0,1,A,B\n");
    // Stops the test on an error, since lines would then be empty and the index below out of
    // range.
    ASSERT_EQ(hex.error, "");
    EXPECT_EQ(hex.lines[0].date(), encode_date(125, 3, 15));
    const converted plus = convert("X,+2070315,0,1,A,B\n");  // year "+207"
    ASSERT_EQ(plus.error, "");
    EXPECT_EQ(plus.lines[0].date(), encode_date(207, 3, 15));
}

// Converts rows given field by field (three headings, the rows, a closing row).
converted convert_fields(const std::vector<std::vector<std::string>>& transactions) {
    // Fields are handed over already split, so a text such as "-150,25" can reach the amount
    // whole; in file text the unquoted comma would cut it in two.
    text_statement<standard_statement> s("bank.csv");
    for (int i = 0; i < 3; ++i) s.add_row({"heading"});
    for (const auto& fields : transactions) s.add_row(fields);
    s.add_row({"closing"});
    converted out;
    out.error = error_of([&] { s.convert_rows(); });
    out.where = testing::take_location(out.error);
    out.lines = s.lines();
    return out;
}

// A file split at every comma cannot hold a decimal comma: amounts have a point under every
// regional setting (the comma is what en_ZA, af_ZA and de_DE give).
TEST(standard_statement, amount_has_a_point_whatever_the_regional_separator) {
    struct amount_case {
        std::string text;
        double amount;  // when error is empty
        std::string error;
    };
    const std::vector<amount_case> cases = {
        {"-150.25", -150.25, ""},
        {"-150,25", 0, "'-150,25' is not a valid floating point value"},
        {"1.5E2", 150, ""},
        {"\"-150.25\"", 0, "'\"-150.25\"' is not a valid floating point value"},  // quotes stay
        {"-0", -0.0, ""},
    };
    for (const char separator : {'.', ','}) {
        testing::regional_guard regional(separator);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(1, separator) + " " + c.text);
            const converted out = convert_fields({{"X", "20070315", "0", c.text, "POS", "SHOP"}});
            EXPECT_EQ(out.error, c.error);
            if (c.error.empty()) {
                ASSERT_EQ(out.lines.size(), 1u);
                EXPECT_EQ(out.lines[0].amount(), c.amount);
                // Needed besides the comparison above, because 0.0 == -0.0 holds and a lost minus
                // sign on "-0" would go unnoticed.
                EXPECT_EQ(std::signbit(out.lines[0].amount()), std::signbit(c.amount));
            }
        }
        // The example file itself reads the same under both.
        const converted file = convert(example_row);
        ASSERT_EQ(file.error, "");
        ASSERT_EQ(file.lines.size(), 1u);
        EXPECT_EQ(file.lines[0].amount(), -150.0);
    }
}

// A row that fails with its empty fields dropped is read again with every field in its place.
TEST(standard_statement, a_row_with_empty_fields_is_read_again_in_place) {
    struct placed_case {
        std::string row;
        double amount;
        std::string description;
    };
    // For "X,20070315,,-150.00,POS PURCHASE,SHOP 12", dropping the empty field puts "POS PURCHASE"
    // at field 3, which is no number; in place, field 3 is -150.00. The second reading happens
    // only after such a failure: "A,,B" already succeeds as "a b", whereas in place B would be
    // field 6 and lost. An empty description part leaves no stray space at either end.
    const std::vector<placed_case> cases = {
        {"HIST,20261031,0,-67.47,MONTHLY ACCOUNT FEE,\n", -67.47, "monthly account fee"},
        {"HIST,20261031,0,-67.47,MONTHLY ACCOUNT FEE, \n", -67.47, "monthly account fee"},
        {"X,20070315,,-150.00,POS PURCHASE,SHOP 12\n", -150, "pos purchase shop 12"},
        {"X,20070315,0,-5.00,,SHOP 12\n", -5, "shop 12"},
        {",20070315,0,-5.00,A,B\n", -5, "a b"},
        {"X,20070315,0,-5.00,,,\n", -5, ""},
        // Rows that read right with their empty fields dropped read exactly as before.
        {"X,20070315,0,-1.00,A,B,\n", -1, "a b"},
        {"X,20070315,0,-1.00,A,,B\n", -1, "a b"},
        {"X,20070315,0,-1.00,A,B,,C\n", -1, "a b"},
    };
    for (const char separator : {'.', ','}) {
        testing::regional_guard regional(separator);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.row);
            const converted out = convert(example_row + c.row + example_row);
            ASSERT_EQ(out.error, "");
            ASSERT_EQ(out.lines.size(), 3u);
            EXPECT_EQ(out.lines[1].amount(), c.amount);
            EXPECT_EQ(out.lines[1].description(), c.description);
            // The HIST rows carry 20261031, the others 20070315.
            EXPECT_EQ(out.lines[1].date(),
                      c.row.starts_with("HIST") ? encode_date(2026, 10, 31) : encode_date(2007, 3, 15));
            EXPECT_EQ(out.lines[2].description(), "pos purchase shop 12");
        }
    }
}

// A message names the row (non-empty lines) and the file's own line, as an editor counts them.
TEST(standard_statement, a_failure_names_its_row_and_its_line) {
    testing::regional_guard point('.');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"h\nh\nh\n" + example_row + "X,20070315,0,zz,A,B\nclose\n", "Row 5 (line 5) of 'bank.csv': "},
        {"h\n\nh\n\r\nh\n" + example_row + "\nX,20070315,0,zz,A,B\nclose\n", "Row 5 (line 8) of 'bank.csv': "},
        {"\n\n\nh\nh\nh\nX,20070315,0,zz,A,B\n\nclose\n", "Row 4 (line 7) of 'bank.csv': "},
    };
    for (const auto& [data, where] : cases) {
        SCOPED_TRACE(data);
        text_statement<standard_statement> s("bank.csv");
        s.read_text(data);
        std::string error = error_of([&] { s.convert_rows(); });
        // Must run before the next check, which expects the message without its location.
        EXPECT_EQ(testing::take_location(error), where);
        EXPECT_EQ(error, "'zz' is not a valid floating point value");
    }
}

TEST(standard_statement, unquoted_thousands_comma_splits_the_amount) {
    testing::regional_guard point('.');
    // The amount field gets just "1"; "234.50" and "ATM" become fields 4 and 5, and "MAIN" falls
    // beyond the last field read. The row converts without an error, and the description filter
    // drops the point, giving "23450".
    const converted c = convert("X,20070315,0,1,234.50,ATM,MAIN\n");
    ASSERT_EQ(c.error, "");
    ASSERT_EQ(c.lines.size(), 1u);
    EXPECT_EQ(c.lines[0].amount(), 1.0);
    EXPECT_EQ(c.lines[0].description(), "23450 atm");
}

TEST(standard_statement, descriptions_are_filtered_and_lowered) {
    testing::regional_guard point('.');
    // A comma inside quotes does not split, so "ATM, MAIN ST" is one field whose quotes and comma
    // the filter then removes. Removed characters are not replaced: taking out the ampersand
    // leaves two spaces in "car  transport". A tab is kept, and accented capitals are lowered when
    // they are valid UTF-8.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"ATM, MAIN ST\",BRANCH 4", "atm main st branch 4"},
        {"CAF\xC3\x89,\xC3\x89LAN", "caf\xC3\xA9 \xC3\xA9lan"},
        {"BOULANGERIE \xC3\x89LODIE,STADTWERKE M\xC3\x9CNCHEN", "boulangerie \xC3\xA9lodie stadtwerke m\xC3\xBCnchen"},
        {"CAF\xC9,X", "caf x"},  // not UTF-8: the byte goes
        {"Car & Transport,Co.", "car  transport co"},
        {"TAB\tIN,X", "tab\tin x"},
    };
    for (const auto& [fields, expected] : cases) {
        SCOPED_TRACE(fields);
        const converted c = convert("X,20070315,0,-1," + fields + "\n");
        ASSERT_EQ(c.error, "");
        ASSERT_EQ(c.lines.size(), 1u);
        EXPECT_EQ(c.lines[0].description(), expected);
    }
}

TEST(standard_statement, convert_replaces_earlier_lines) {
    testing::regional_guard point('.');
    text_statement<standard_statement> s("bank.csv");
    // Put in before any conversion, so the first one has a line to discard. If convert_rows
    // appended instead, the count after two runs would be 3.
    s.add_line(testing::make_line(1, "old", 1));
    s.read_text(headings + example_row + closing);
    s.convert_rows();
    // The rows stay stored after a conversion, so a second run yields the same single line again.
    s.convert_rows();
    ASSERT_EQ(s.line_count(), 1);
    EXPECT_EQ(s.line_at(0).description(), "pos purchase shop 12");
}

}  // namespace
}  // namespace lumvex
