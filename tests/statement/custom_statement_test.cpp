/*
 * Checks a bank statement reader that learns its row range, columns and date positions from a
 * stored calibration rather than from the bank's file. The byte-picking function and the accessors
 * are tried first, then saving and loading through the file at calibration_path(), and last the
 * conversion of rows to lines. Most conversion cases set a calibration on a text_statement, pass
 * it text in memory through convert() and compare the lines together with the error text. The
 * others go through create_custom_statement and a path on disk, where read_rows has to come before
 * convert_rows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/safe_file.h"
#include "statement/custom_statement.h"
#include "statement_test_support.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::error_of;
using testing::text_statement;

// ---- calibration_piece -----------------------------------------------------------------------------

TEST(calibration_piece, takes_bytes_by_one_based_position) {
    // begin and end are both inclusive and count from 1, so 4 and 5 pick the "03" out of
    // 15/03/2007.
    struct part_case {
        std::string text;
        int begin, end;
        std::string part;
    };
    // The length is end - begin + 1, taken before begin is raised to 1: -1 to 1 is three bytes
    // long and gives "15/", where clamping first would give "1". For INT_MIN to INT_MAX that
    // length does not fit in an int, and the whole text is still expected. INT_MAX to INT_MAX has
    // length 1 but starts beyond the text, so it gives nothing.
    const std::vector<part_case> cases = {
        {"15/03/2007", 1, 2, "15"},
        {"15/03/2007", 4, 5, "03"},
        {"15/03/2007", 7, 10, "2007"},
        {"15/03/2007", 9, 10, "07"},
        {"15/03/2007", 7, 20, "2007"},  // stops at the end
        {"15/03/2007", 10, 10, "7"},
        {"15/03/2007", 11, 12, ""},  // starts beyond the end
        {"15/03/2007", 3, 2, ""},
        {"15/03/2007", 5, 3, ""},  // length 0 or negative
        {"15/03/2007", 0, 1, "15"},
        {"15/03/2007", -1, 1, "15/"},  // below 1 counts as 1, length kept
        {"15/03/2007", 0, 0, "1"},
        {"15/03/2007", INT_MIN, INT_MAX, "15/03/2007"},
        {"15/03/2007", INT_MAX, INT_MAX, ""},
        {"", 1, 1, ""},
        {"abc", 0, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.begin) + ".." + std::to_string(c.end));
        EXPECT_EQ(calibration_piece(c.text, c.begin, c.end), c.part);
    }
}

// ---- accessors -------------------------------------------------------------------------------

TEST(custom_statement, starts_with_the_values_of_missing_keys) {
    custom_statement s("x.csv");
    EXPECT_EQ(s.line_start(), 0);
    EXPECT_EQ(s.line_end(), 0);
    EXPECT_EQ(s.date_col(), 0);
    EXPECT_EQ(s.amount_col(), 0);
    // A span of (0, 0) is not empty: calibration_piece takes one byte for it, the first. The last
    // test of this file converts a row under exactly these values.
    EXPECT_EQ(s.year_span(), custom_statement::span(0, 0));
    EXPECT_EQ(s.month_span(), custom_statement::span(0, 0));
    EXPECT_EQ(s.day_span(), custom_statement::span(0, 0));
    // -1 marks an entry that takes no field. 0 could not serve for that, as it is the first
    // column.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.description_col(k), -1);
}

// There are five entries, 0 to 4, and reading and setting refuse other indexes with the same
// message.
TEST(custom_statement, description_col_outside_0_to_4_fails) {
    custom_statement s("x.csv");
    s.set_description_col(4, 7);
    EXPECT_EQ(s.description_col(4), 7);
    // -1 and 5 are the nearest indexes outside either end, so a bound that is off by one shows
    // here.
    for (int k : {-1, 5, 100}) {
        // error_of runs the call and gives back the text of what it throws, or an empty string
        // when nothing is thrown, so a message can be compared in full.
        EXPECT_EQ(error_of([&] { (void)s.description_col(k); }),
                  "List index out of bounds (" + std::to_string(k) + ")");
        EXPECT_EQ(error_of([&] { s.set_description_col(k, 1); }),
                  "List index out of bounds (" + std::to_string(k) + ")");
    }
}

// ---- calibration -----------------------------------------------------------------------------

void set_example_calibration(custom_statement& s, int line_end) {
    // Fits rows such as 15/03/2007,Groceries,-45.30 under a heading. Rows count from 0, so
    // starting at 1 leaves out the heading; line_end is inclusive, and a line_end of 1 reads just
    // the first row below it.
    s.set_line_start(1);
    s.set_line_end(line_end);
    s.set_date_col(0);
    // Positions inside the date field count from 1, unlike rows and columns: in 15/03/2007 the day
    // is bytes 1 to 2, the month 4 to 5 and the year 7 to 10.
    s.set_day_span(1, 2);
    s.set_month_span(4, 5);
    s.set_year_span(7, 10);
    s.set_amount_col(2);
    s.set_description_col(0, 1);
    // The other entries are cleared as well, so the result does not depend on what the statement
    // held before the call.
    for (int k = 1; k < 5; ++k) s.set_description_col(k, -1);
}

// Compares the fifteen values that save_calibration is shown to write. Further fields of a
// calibration, such as read_to_end or closing_rows, are not compared here, so a test about those
// needs its own checks.
void expect_same_calibration(const custom_statement& a, const custom_statement& b) {
    EXPECT_EQ(a.line_start(), b.line_start());
    EXPECT_EQ(a.line_end(), b.line_end());
    EXPECT_EQ(a.date_col(), b.date_col());
    EXPECT_EQ(a.amount_col(), b.amount_col());
    EXPECT_EQ(a.year_span(), b.year_span());
    EXPECT_EQ(a.month_span(), b.month_span());
    EXPECT_EQ(a.day_span(), b.day_span());
    for (int k = 0; k < 5; ++k) EXPECT_EQ(a.description_col(k), b.description_col(k)) << k;
}

TEST(calibration, round_trip_keeps_other_sections) {
    testing::temp_dir dir;
    // The blank after ZAR is part of the test: it is looked for again after saving, so rewriting
    // one section must not trim the values of another.
    const std::string other = "[Categories]\nfood=1\n[Currency]\nDefault=ZAR \n";
    testing::write_file(calibration_path(), other);

    custom_statement saved("x.csv");
    set_example_calibration(saved, 41);
    saved.set_description_col(4, 3);
    // A negative first row is refused when rows are converted, but it is stored and loaded as it
    // stands, and so is a year span over the whole int range. Values are judged by convert_rows,
    // not by the settings file.
    saved.set_line_start(-2);
    saved.set_year_span(INT_MIN, INT_MAX);
    saved.save_calibration();

    // No load_calibration follows, so equal values show that create_custom_statement loads the
    // stored calibration itself. bank.csv is not written either: creating the statement does not
    // need the file to exist.
    auto loaded = create_custom_statement(dir.file("bank.csv"));
    EXPECT_EQ(loaded->file_name(), dir.file("bank.csv"));
    expect_same_calibration(*loaded, saved);

    const ini_file ini = ini_file::open(calibration_path());
    EXPECT_EQ(ini.read_string("Categories", "food", ""), "1");
    EXPECT_EQ(ini.read_string("Currency", "Default", ""), "ZAR ");
    std::vector<std::string> keys;
    for (const auto& [key, value] : ini.section_entries(calibration_section)) keys.push_back(key);
    // The list fixes the order of the keys as well as their names. The file counts descriptions
    // from 1 while the accessors count from 0, so description_5 is what set_description_col(4, 3)
    // stored.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"line_start", "line_end", "date_col", "amount_col", "year_begin", "year_end",
                                        "month_begin", "month_end", "day_begin", "day_end", "description_1",
                                        "description_2", "description_3", "description_4", "description_5"}));
    EXPECT_EQ(ini.read_string(calibration_section, "line_end", ""), "41");
    EXPECT_EQ(ini.read_string(calibration_section, "description_5", ""), "3");

    // Saving again replaces the keys in place rather than adding a second set.
    saved.set_line_end(7);
    saved.save_calibration();
    const ini_file again = ini_file::open(calibration_path());
    EXPECT_EQ(again.section_entries(calibration_section).size(), 15u);
    EXPECT_EQ(again.read_integer(calibration_section, "line_end", 0), 7);
}

// Loading without a settings file is no error and leaves the fields alone. This differs from a
// file that exists but lacks keys, where the next test expects the defaults to replace the old
// values.
TEST(calibration, missing_file_changes_nothing_and_creates_nothing) {
    testing::temp_dir dir;
    custom_statement s("x.csv");
    set_example_calibration(s, 9);
    s.load_calibration();
    custom_statement expected("x.csv");
    set_example_calibration(expected, 9);
    expect_same_calibration(s, expected);
    EXPECT_FALSE(testing::exists(calibration_path()));
}

TEST(calibration, missing_and_bad_keys_give_their_defaults) {
    testing::temp_dir dir;
    // Section and key are found whatever their case. "abc", an empty value and "2.5" are not
    // integers and give the default; 2.5 is not cut to 2. The year_begin under [Other] must not be
    // picked up for this section.
    testing::write_file(calibration_path(),
                        "[customstatement]\nLINE_START=3\nline_end=abc\ndate_col=\namount_col=2.5\n"
                        "description_1=4\ndescription_2=x\n[Other]\nyear_begin=5\n");
    custom_statement s("x.csv");
    set_example_calibration(s, 9);  // every field is read, none keeps its old value
    s.load_calibration();
    EXPECT_EQ(s.line_start(), 3);
    EXPECT_EQ(s.line_end(), 0);
    EXPECT_EQ(s.date_col(), 0);
    EXPECT_EQ(s.amount_col(), 0);
    EXPECT_EQ(s.year_span(), custom_statement::span(0, 0));
    EXPECT_EQ(s.month_span(), custom_statement::span(0, 0));
    EXPECT_EQ(s.day_span(), custom_statement::span(0, 0));
    EXPECT_EQ(s.description_col(0), 4);
    // description_2 is no integer and the keys after it are missing; both give -1, so that no
    // field is taken. The default of 0 used for the other keys would select the first column.
    for (int k = 1; k < 5; ++k) EXPECT_EQ(s.description_col(k), -1);
}

TEST(calibration, refused_write_fails_and_leaves_the_file_as_it_was) {
    testing::temp_dir dir;
    const std::string before = "[Categories]\nfood=1\n[CustomStatement]\nline_start=2\n";
    testing::write_file(calibration_path(), before);
    // The hook is asked at the steps of a write and makes the one fail for which it returns true.
    // Here that is the rename alone, so the steps before it go through and the old contents must
    // still be in place.
    set_write_fault_hook([](write_step step) { return step == write_step::rename; });
    custom_statement s("x.csv");
    set_example_calibration(s, 9);
    const std::string message = error_of([&] { s.save_calibration(); });
    // error_of has caught the failure, so this line is reached and the hook is gone before the
    // checks. Left in place, it would also fail the renames of later tests.
    set_write_fault_hook({});
    EXPECT_EQ(message, "Unable to write to " + calibration_path());
    EXPECT_EQ(testing::read_file(calibration_path()), before);
}

// ---- convert_rows ----------------------------------------------------------------------------

struct converted {
    line_list lines;
    // What remains of the message once the row and file are split off; empty when the conversion
    // went through.
    std::string error;
    std::string where;  // the row and file that a load error names first
};

// The error is caught instead of passed on, because lines made before a failure are checked along
// with it. The order counts: take_location strips its part from out.error, so "Row 5 of
// 'custom.csv': List index out of bounds (4)" ends up as where and error, and it has to run after
// error is set.
converted convert(text_statement<custom_statement>& s, std::string_view data) {
    s.read_text(data);
    converted out;
    out.error = error_of([&] { s.convert_rows(); });
    out.where = testing::take_location(out.error);
    out.lines = s.lines();
    return out;
}

const std::string example_file = "Date,Description,Amount\n15/03/2007,Groceries,-45.30\n";

TEST(custom_convert, converts_the_example_row) {
    // Amounts are read with the region's decimal separator. Under a comma, -45.30 would be
    // refused, as amount_column shows, so the tests with such amounts fix the separator first.
    testing::regional_guard point('.');
    text_statement<custom_statement> s("custom.csv");
    set_example_calibration(s, 1);
    const converted c = convert(s, example_file);
    ASSERT_EQ(c.error, "");
    ASSERT_EQ(c.lines.size(), 1u);
    const statement_line& line = c.lines[0];
    EXPECT_EQ(line.date(), encode_date(2007, 3, 15));
    // Compared exactly, so the text -45.30 must convert to the very double that the literal -45.3
    // gives.
    EXPECT_EQ(line.amount(), -45.3);
    // Entry 0 takes field 1, which is lowered and followed by a space. The space belongs to the
    // first four entries even when no further entry follows.
    EXPECT_EQ(line.description(), "groceries ");
    EXPECT_EQ(line.line_category().name(), "undefined");
    EXPECT_EQ(line.comment(), "");
    EXPECT_EQ(line.spare_text(), "");
}

TEST(custom_convert, reads_its_file_under_the_stored_calibration) {
    testing::regional_guard point('.');
    testing::temp_dir dir;
    custom_statement calibration("x.csv");
    // Rows 1 to 2, which takes in both transactions written below only if the blank line between
    // them makes no row.
    set_example_calibration(calibration, 2);
    calibration.save_calibration();
    const std::string path = dir.file("custom.csv");
    // example_file ends its last line, so the added "\r\n" is a blank line of its own. The rows
    // are the heading, Groceries and Fuel & Oil; were the blank line counted, row 2 would be empty
    // and the fuel line missed. The two kinds of line ending are mixed in one file as well.
    testing::write_file(path, example_file + "\r\n16/03/2007,Fuel & Oil,-300\r\n");
    auto s = create_custom_statement(path);
    s->read_rows();
    s->convert_rows();
    ASSERT_EQ(s->line_count(), 2);
    // Only the ampersand is dropped. The blanks on both sides of it stay, which makes two in a
    // row.
    EXPECT_EQ(s->line_at(1).description(), "fuel  oil ");
    EXPECT_EQ(s->line_at(1).date(), encode_date(2007, 3, 16));
    EXPECT_EQ(s->line_at(1).amount(), -300.0);
}

struct date_case {
    std::string name;
    // Left empty for the case of a missing date field, for which the loop puts in a row of its
    // own.
    std::string row;
    custom_statement::span year, month, day;
    double date;  // when error is empty
    std::string error;
};

// Each part that is no integer takes its own fallback: 9999 for the year, 12 for the month and 31
// for the day. "n/a" therefore becomes 31 December 9999, while "15/03/" keeps its day and month
// and becomes 15 March 9999.
TEST(custom_convert, dates_fall_back_per_part) {
    testing::regional_guard point('.');
    const custom_statement::span y{7, 10}, m{4, 5}, d{1, 2};
    const double last_day = encode_date(9999, 12, 31);
    // The date is encoded after the fallbacks, so these can themselves make an impossible date:
    // xx/04/2007 becomes 31 April. A year that fits an int is then cut to 16 bits: 65543 - 65536
    // leaves 7, and -1 becomes 65535, which the encoding refuses. 99999999999 does not fit an int,
    // so it counts as no integer and gives 9999.
    const std::vector<date_case> cases = {
        {"two-digit year is no century", "15/03/2007,G,1", {9, 10}, m, d, encode_date(7, 3, 15), ""},
        {"missing date field", "", y, m, d, last_day, ""},
        {"n/a", "n/a,G,1", y, m, d, last_day, ""},
        {"only the year missing", "15/03/,G,1", y, m, d, encode_date(9999, 3, 15), ""},
        {"blanks and a sign", "15/ 3/+207,G,1", y, m, d, encode_date(207, 3, 15), ""},
        {"empty parts", "15/03/2007,G,1", {0, -1}, {3, 2}, {20, 21}, last_day, ""},
        {"month 13", "15/13/2007,G,1", y, m, d, 0, "Invalid argument to date encode"},
        {"fallback day 31 in April", "xx/04/2007,G,1", y, m, d, 0, "Invalid argument to date encode"},
        {"day 0", "00/04/2007,G,1", y, m, d, 0, "Invalid argument to date encode"},
        {"year taken as 16 bits", "15/03/65543,G,1", {7, 11}, m, d, encode_date(7, 3, 15), ""},
        {"negative year as 16 bits", "15/03/-1,G,1", {7, 8}, m, d, 0, "Invalid argument to date encode"},
        {"beyond the int range is no integer", "15/03/99999999999,G,1", {7, 17}, m, d, encode_date(9999, 3, 15), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text_statement<custom_statement> s("custom.csv");
        set_example_calibration(s, 1);
        s.set_year_span(c.year.first, c.year.second);
        s.set_month_span(c.month.first, c.month.second);
        s.set_day_span(c.day.first, c.day.second);
        if (c.row.empty()) {
            // A row of one field, with the date column beyond it.
            s.set_date_col(3);
            // A one-field row has no field 5 either. That gives an amount of 0 without an error,
            // so the outcome depends on the date alone.
            s.set_amount_col(5);
        }
        // The heading is row 0, which the example calibration leaves out; the row under test is
        // row 1.
        const converted out = convert(s, "heading\n" + (c.row.empty() ? std::string("only") : c.row) + "\n");
        EXPECT_EQ(out.error, c.error);
        if (c.error.empty()) {
            ASSERT_EQ(out.lines.size(), 1u);
            EXPECT_EQ(out.lines[0].date(), c.date);
        } else {
            // The date is settled before a line is added, so a row whose date fails leaves nothing
            // behind.
            EXPECT_TRUE(out.lines.empty());
        }
    }
}

TEST(custom_convert, amount_column) {
    struct amount_case {
        char separator;
        int amount_col;
        std::string row;
        double amount;
        std::string error;
    };
    // A column that exists must hold a number, so G fails, while a column outside the row, on
    // either side, gives 0. Under a decimal comma -45 still reads, because it needs no separator.
    const std::vector<amount_case> cases = {
        {'.', 2, "15/03/2007,G,-45.30", -45.3, ""},
        {'.', 5, "15/03/2007,G,-45.30", 0, ""},  // no such field: 0, no message
        {'.', -1, "15/03/2007,G,-45.30", 0, ""},
        {'.', 1, "15/03/2007,G,-45.30", 0, "'G' is not a valid floating point value"},
        {',', 2, "15/03/2007,G,-45.30", 0, "'-45.30' is not a valid floating point value"},
        {',', 2, "15/03/2007,G,-45", -45, ""},
        {'.', 2, "15/13/2007,G,zz", 0, "Invalid argument to date encode"},  // the date comes first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row + " col " + std::to_string(c.amount_col));
        // Made anew in each pass, since the separator is part of the case. It has to be in place
        // before convert runs.
        testing::regional_guard regional(c.separator);
        text_statement<custom_statement> s("custom.csv");
        set_example_calibration(s, 1);
        s.set_amount_col(c.amount_col);
        const converted out = convert(s, "heading\n" + c.row + "\n");
        EXPECT_EQ(out.error, c.error);
        if (c.error.empty()) {
            ASSERT_EQ(out.lines.size(), 1u);
            EXPECT_EQ(out.lines[0].amount(), c.amount);
        }
    }
}

TEST(custom_convert, description_from_up_to_five_fields) {
    testing::regional_guard point('.');
    struct description_case {
        std::vector<int> cols;
        std::string expected;
    };
    // The quotes keep the comma inside one field, so Cape Town, CBD is field 4 and Ref 7 is field
    // 5.
    const std::string row = "15/03/2007,Groceries,-45.30,Shop & Co,\"Cape Town, CBD\",Ref 7";
    // The fields are joined in the order of the entries, not of the columns: {3, 1} puts the shop
    // before the groceries. An entry that names no field adds neither text nor space, so {-1, 9,
    // -1, 4, -5} leaves field 4 alone, with the one space that follows the fourth entry.
    const std::vector<description_case> cases = {
        {{3, 1, -1, -1, -1}, "shop  co groceries "},
        {{2, -1, -1, -1, -1}, "4530 "},  // the amount's digits
        {{-1, -1, -1, -1, 5}, "ref 7"},  // no space after the fifth entry
        {{1, 1, 1, 1, 1}, "groceries groceries groceries groceries groceries"},
        {{-1, 9, -1, 4, -5}, "cape town cbd "},
        {{-1, -1, -1, -1, -1}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        text_statement<custom_statement> s("custom.csv");
        set_example_calibration(s, 1);
        for (int k = 0; k < 5; ++k) s.set_description_col(k, c.cols[static_cast<std::size_t>(k)]);
        const converted out = convert(s, "heading\n" + row + "\n");
        ASSERT_EQ(out.error, "");
        ASSERT_EQ(out.lines.size(), 1u);
        EXPECT_EQ(out.lines[0].description(), c.expected);
    }
}

TEST(custom_convert, description_is_filtered_and_lowered) {
    testing::regional_guard point('.');
    text_statement<custom_statement> s("custom.csv");
    set_example_calibration(s, 1);
    // \xC3\x89 is a capital E with an acute accent in UTF-8, and \xC3\xA9 is its small form, so
    // lowering reaches beyond ASCII. A hex escape runs on for as long as hex digits follow; here
    // each ends at a backslash, a blank or the letter L, and putting a letter from A to F there
    // would change the byte.
    const converted out = convert(s, "h\n15/03/2007,CAF\xC3\x89 \xC3\x89LAN \"Q\",1\n");
    ASSERT_EQ(out.error, "");
    EXPECT_EQ(out.lines[0].description(), "caf\xC3\xA9 \xC3\xA9lan q ");
}

TEST(custom_convert, row_range) {
    testing::regional_guard point('.');
    const std::string data = "h,x,y\n01/01/2007,A,1\n02/01/2007,B,2\n03/01/2007,C,3\n";  // rows 0..3
    struct range_case {
        int start, end;
        std::vector<std::string> descriptions;
        std::string error;
    };
    // With a start inside the rows, an end beyond them is met only on the way: 1 to 4 converts
    // rows 1 to 3, fails at row 4 and keeps the three lines. An end before the start reads nothing
    // and is no error. From row 0 the heading is converted too: its h merely falls back as a date,
    // but its y is refused as an amount.
    const std::vector<range_case> cases = {
        {1, 3, {"a ", "b ", "c "}, ""},
        {2, 1, {}, ""},
        {2, 2, {"b "}, ""},
        {1, 4, {"a ", "b ", "c "}, "List index out of bounds (4)"},  // line_end equal to the row count
        {2, INT_MAX, {"b ", "c "}, "List index out of bounds (4)"},
        {0, 1, {}, "'y' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        text_statement<custom_statement> s("custom.csv");
        set_example_calibration(s, c.end);
        s.set_line_start(c.start);
        // A line from earlier. It must be gone afterwards even where no row is read, as in the
        // range 2 to 1.
        s.add_line(testing::make_line(1, "old", 1));
        const converted out = convert(s, data);
        EXPECT_EQ(out.error, c.error);
        // The row that failed, counted from 1: the one after the lines made from line_start on.
        if (!c.error.empty()) {
            // With the file's line where the row exists (four rows, one a line).
            const int index = c.start + static_cast<int>(c.descriptions.size());
            const std::string row = std::to_string(index + 1);
            const bool exists = index >= 0 && index < 4;
            EXPECT_EQ(out.where, "Row " + row + (exists ? " (line " + row + ")" : "") + " of 'custom.csv': ");
        }
        std::vector<std::string> descriptions;
        for (const auto& line : out.lines) descriptions.emplace_back(line.description());
        EXPECT_EQ(descriptions, c.descriptions);
    }
}

// Values in the settings file that no file, or not this one, can be read under: each named with
// its key before any row is read, and nothing of the file is kept. Values that only make fields
// absent or dates undated still read.
struct hostile_case {
    const char* name;
    // A plain function pointer: lambdas without captures convert to it, one that captures would
    // not compile here.
    void (*set)(calibration&);
    std::string data;  // rows 0 to 3 unless it says otherwise
    std::string error;
    std::vector<std::string> descriptions;
    // GoogleTest finds this function by the type of its argument and shows the name in its output,
    // where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const hostile_case& c, std::ostream* out) { *out << c.name; }
};

class custom_convert_hostile : public ::testing::TestWithParam<hostile_case> {};

TEST_P(custom_convert_hostile, names_the_value_or_reads_as_the_rules_say) {
    const hostile_case& c = GetParam();
    testing::regional_guard point('.');
    text_statement<custom_statement> s("custom.csv");
    set_example_calibration(s, 3);
    // The case changes a copy, which then goes back as a whole. What it leaves alone stays at the
    // example's values, with rows 1 to 3.
    calibration values = s.calibration();
    c.set(values);
    s.set_calibration(values);
    s.add_line(testing::make_line(1, "old", 1));
    const converted out = convert(s, c.data);
    // Holds for both outcomes: a calibration is refused before a row is tried, so the message has
    // no row to name, and the remaining cases do not fail.
    EXPECT_EQ(out.where, "");
    EXPECT_EQ(out.error, c.error);
    std::vector<std::string> descriptions;
    for (const auto& line : out.lines) descriptions.emplace_back(line.description());
    EXPECT_EQ(descriptions, c.descriptions);
}

const std::string four_rows = "h,x,y\n01/01/2007,A,1\n02/01/2007,B,2\n03/01/2007,C,3\n";
const std::string unusable = "'custom.csv' cannot be read under the calibration: ";

// With read_to_end the last row no longer comes from line_end. A line_start of INT_MAX above the
// example's line_end of 3 is therefore an error below, and not an empty range that reads nothing.
void to_the_end(calibration& c) {
    c.read_to_end = true;
    c.spreadsheet_fields = true;
}

INSTANTIATE_TEST_SUITE_P(
    cases, custom_convert_hostile,
    ::testing::Values(
        hostile_case{"first_row_at_the_bottom_of_the_int_range", [](calibration& c) { c.line_start = INT_MIN; },
                     four_rows, unusable + "line_start is -2147483648, and rows count from 0"},
        hostile_case{"first_row_below_0_before_an_end_below_it",
                     [](calibration& c) {
                         // The range -1 to -5 is empty as well, but the negative start is
                         // reported: it is checked before the order of the two ends, and before it
                         // matters whether the file has rows.
                         c.line_start = -1;
                         c.line_end = -5;
                     },
                     four_rows, unusable + "line_start is -1, and rows count from 0"},
        hostile_case{"first_row_below_0_in_a_file_without_rows", [](calibration& c) { c.line_start = -1; }, "",
                     unusable + "line_start is -1, and rows count from 0"},
        hostile_case{"first_row_at_the_top_of_the_int_range",
                     [](calibration& c) {
                         c.line_start = INT_MAX;
                         c.line_end = INT_MAX;
                     },
                     four_rows, unusable + "line_start is 2147483647, but the rows are 0 to 3"},
        hostile_case{"first_row_just_past_the_last",
                     [](calibration& c) {
                         // Row 4 is the first one past the rows 0 to 3. A start out there is
                         // refused at once, unlike an end beyond the rows, which row_range shows
                         // failing only when it is reached.
                         c.line_start = 4;
                         c.line_end = 4;
                     },
                     four_rows, unusable + "line_start is 4, but the rows are 0 to 3"},
        hostile_case{"an_end_before_the_start_reads_nothing_and_says_nothing",
                     [](calibration& c) {
                         // Row 9 does not exist either, but the empty range is settled first, so
                         // no message appears.
                         c.line_start = 9;
                         c.line_end = 8;
                     },
                     four_rows, ""},
        hostile_case{
            "closing_rows_at_the_top_of_the_int_range",
            [](calibration& c) {
                to_the_end(c);
                c.closing_rows = INT_MAX;
            },
            four_rows,
            unusable + "closing_rows is 2147483647, which leaves no row from line_start 1 on (the rows are 0 to 3)"},
        hostile_case{"closing_rows_one_too_many",
                     [](calibration& c) {
                         // Leaving out three of the four rows keeps row 0 only, and reading starts
                         // at row 1. With 2, as in the next case, rows 0 and 1 remain and row 1
                         // gives "a ".
                         to_the_end(c);
                         c.closing_rows = 3;
                     },
                     four_rows,
                     unusable + "closing_rows is 3, which leaves no row from line_start 1 on (the rows are 0 to 3)"},
        hostile_case{"closing_rows_leaving_one",
                     [](calibration& c) {
                         to_the_end(c);
                         c.closing_rows = 2;
                     },
                     four_rows,
                     "",
                     {"a "}},
        hostile_case{"closing_rows_below_0_leave_none_out",
                     [](calibration& c) {
                         // A negative count is taken as 0. Subtracting INT_MIN from the row count
                         // in int would overflow.
                         to_the_end(c);
                         c.closing_rows = INT_MIN;
                     },
                     four_rows,
                     "",
                     {"a ", "b ", "c "}},
        hostile_case{"first_row_past_the_end_read_to_the_end",
                     [](calibration& c) {
                         to_the_end(c);
                         c.line_start = INT_MAX;
                     },
                     four_rows, unusable + "line_start is 2147483647, but the rows are 0 to 3"},
        hostile_case{"date_column_below_0_under_the_reading_options",
                     [](calibration& c) {
                         // The same value without these options leaves the rows undated and is
                         // accepted, as a later case shows.
                         to_the_end(c);
                         c.date_col = INT_MIN;
                     },
                     four_rows, unusable + "date_col is -2147483648, and columns count from 0"},
        hostile_case{"debit_column_not_set",
                     [](calibration& c) {
                         // This layout needs two columns. Only the credit column is set, and
                         // debit_col is still at -1.
                         c.amounts = amount_layout::debit_credit;
                         c.credit_col = 2;
                     },
                     four_rows, unusable + "debit_col is -1, and columns count from 0"},
        hostile_case{"indicator_column_not_set",
                     [](calibration& c) {
                         c.amounts = amount_layout::indicator;
                         c.debit_text = "D";
                     },
                     four_rows, unusable + "indicator_col is -1, and columns count from 0"},
        hostile_case{"date_column_below_0_alone_leaves_the_rows_undated",
                     [](calibration& c) { c.date_col = INT_MIN; },
                     four_rows,
                     "",
                     {"a ", "b ", "c "}},
        hostile_case{"date_positions_at_both_ends_of_the_int_range",
                     [](calibration& c) {
                         // Spans this wide take the whole date field. "01/01/2007" is no integer,
                         // so each part falls back and the rows still read.
                         c.year_begin = c.month_begin = c.day_begin = INT_MIN;
                         c.year_end = c.month_end = c.day_end = INT_MAX;
                     },
                     four_rows,
                     "",
                     {"a ", "b ", "c "}},
        hostile_case{"description_columns_at_both_ends_of_the_int_range",
                     [](calibration& c) {
                         // Just the third entry names a field of the row; columns beyond either
                         // side add nothing to the description.
                         c.description_col = {INT_MAX, INT_MIN, 1, -1, INT_MAX};
                     },
                     four_rows,
                     "",
                     {"a ", "b ", "c "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(custom_convert, without_a_calibration_converts_row_0_from_field_0) {
    testing::regional_guard point('.');
    testing::temp_dir dir;
    const std::string path = dir.file("custom.csv");
    // One row with one field, which serves as both date and amount, since date_col and amount_col
    // are 0 without a stored calibration.
    testing::write_file(path, "12.5\n");
    auto s = create_custom_statement(path);
    s->read_rows();
    s->convert_rows();
    ASSERT_EQ(s->line_count(), 1);
    // Every part runs from position 0 to 0: one byte from the start, so year, month and day are 1.
    EXPECT_EQ(s->line_at(0).date(), encode_date(1, 1, 1));
    EXPECT_EQ(s->line_at(0).amount(), 12.5);
    EXPECT_EQ(s->line_at(0).description(), "");

    // missing.csv is not written. read_rows accepts that and leaves no rows, but the default range
    // still asks for row 0, so the failure comes from convert_rows. The index in the message
    // counts from 0 and the row from 1.
    auto empty = create_custom_statement(dir.file("missing.csv"));
    empty->read_rows();
    EXPECT_EQ(error_of([&] { empty->convert_rows(); }), "Row 1 of 'missing.csv': List index out of bounds (0)");
}

}  // namespace
}  // namespace lumvex
