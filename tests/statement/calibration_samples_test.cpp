/*
 * Checks how a statement's text becomes a table of fields, and how the calibration boxes pick row
 * labels and sample texts out of it. Text goes through make_sample_table; update_samples then
 * takes the table, the boxes, the previous samples and a decimal separator, and sample_cell reads
 * single cells of the grid. Previous samples are an argument and new ones a result, so a kept
 * sample can be told from a recomputed one by passing in the old_samples() texts. Two
 * parameterised suites hold the cases for labels and samples, and the last tests cover the number
 * and piece helpers and extreme box values.
 */
#include "statement/calibration_samples.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace lumvex {
namespace {

using labels = std::vector<std::string>;

const char* const sample_file =
    "Date,Description,Amount,Balance\n"
    "15/03/2007,Groceries,-45.30,980.15\n"
    "16/03/2007,Rent,-500.00,480.15\n"
    "\n"
    "17/03/2007,Salary,1000.00,1480.15\n";

// The calibration of the example statement: one heading line, date in field 0 as dd/mm/yyyy,
// amount in field 2, description from field 1.
calibration_boxes example_boxes() {
    // Piece positions count characters from 1 and include both ends: in 15/03/2007 the day is 1 to
    // 2, the month 4 to 5 and the year 7 to 10. Lines and columns count from 0, so line_start 1 is
    // the first row under the heading.
    calibration_boxes b;
    b.line_start = "1";
    b.line_end = "3";
    b.date_column = "0";
    b.amount_column = "2";
    b.day_start = "1";
    b.day_end = "2";
    b.month_start = "4";
    b.month_end = "5";
    b.year_start = "7";
    b.year_end = "10";
    // -1 picks no field, but its place still counts when the five parts are joined.
    b.description = {"1", "-1", "-1", "-1", "-1"};
    return b;
}

// The order is date, year, month, day, amount, description, as in the expected values of
// sample_case. None of the texts is a number or a date, so a sample that comes out as one of them
// was kept.
calibration_samples old_samples() { return {"old date", "old year", "old month", "old day", "old amount", "old text"}; }

TEST(calibration_samples, example_row_gives_every_sample) {
    const auto table = make_sample_table(sample_file);
    const auto out = update_samples(table, example_boxes(), {}, '.');
    ASSERT_TRUE(out.computed);
    EXPECT_EQ(out.samples.date, "15/03/2007");
    EXPECT_EQ(out.samples.day, "15");
    // The piece is "03", but it is shown as a number, so the leading zero goes, just as -45.30
    // loses its last zero below.
    EXPECT_EQ(out.samples.month, "3");
    EXPECT_EQ(out.samples.year, "2007");
    EXPECT_EQ(out.samples.amount, "-45.3");
    // The five description parts are joined by single blanks, so Groceries and four empty parts
    // end in four blanks.
    EXPECT_EQ(out.samples.description, "Groceries    ");
}

TEST(calibration_samples, table_shape_follows_the_lines_read) {
    const auto table = make_sample_table(sample_file);
    ASSERT_EQ(table.lines.size(), 4u);  // the blank line makes no line
    EXPECT_EQ(table.lines[1], (std::vector<std::string>{"15/03/2007", "Groceries", "-45.30", "980.15"}));
    // One heading row, four lines and two empty rows make seven. The labels leave out the heading
    // row, which gives the six labels 0 to 5 below.
    EXPECT_EQ(table.row_count(), 7);
    EXPECT_EQ(table.widest_line(), 4u);
    const auto out = update_samples(table, calibration_boxes{}, {}, '.');
    EXPECT_EQ(out.row_labels, (labels{"0", "1", "2", "3", "4", "5"}));

    // A text without lines still counts as viewed, but has two rows and one label, not the three
    // rows that the sum for a filled table would give.
    const auto empty = make_sample_table("\n\n");
    EXPECT_TRUE(empty.viewed);
    EXPECT_EQ(empty.row_count(), 2);
    EXPECT_EQ(update_samples(empty, calibration_boxes{}, {}, '.').row_labels, labels{"0"});

    testing::temp_dir dir;
    // A file that does not exist gives the same table shape as an empty one, not an exception.
    const auto missing = load_sample_table(dir.file("missing.csv"));
    EXPECT_TRUE(missing.viewed);
    EXPECT_EQ(missing.row_count(), 2);
}

TEST(calibration_samples, nothing_changes_before_the_first_view) {
    // A default sample_table has not been viewed, so the old samples come back untouched and there
    // are no labels, although the boxes are filled in.
    const auto out = update_samples(sample_table{}, example_boxes(), old_samples(), '.');
    EXPECT_FALSE(out.computed);
    EXPECT_TRUE(out.row_labels.empty());
    EXPECT_EQ(out.samples, old_samples());
}

TEST(calibration_samples, long_line_is_read_whole) {
    const std::string wide(3000, 'x');
    // The second line shows that reading goes on at the right place after the long one, with no
    // leftover of it taken for a line.
    const auto table = make_sample_table("a," + wide + ",b\nnext,line\n");
    ASSERT_EQ(table.lines.size(), 2u);
    EXPECT_EQ(table.lines[0], (std::vector<std::string>{"a", wide, "b"}));
    EXPECT_EQ(table.lines[1], (std::vector<std::string>{"next", "line"}));
}

TEST(calibration_samples, cells_hold_headers_labels_and_fields) {
    const auto table = make_sample_table(sample_file);
    const labels row_labels{"0", "1 Start", "2", "3", "4", "5"};
    EXPECT_EQ(sample_cell(table, row_labels, 0, 0), " ");
    EXPECT_EQ(sample_cell(table, row_labels, 1, 0), "0");
    EXPECT_EQ(sample_cell(table, row_labels, 4, 0), "3");  // the last field has a column of its own
    EXPECT_EQ(sample_cell(table, row_labels, 5, 0), "");
    EXPECT_EQ(sample_cell(table, row_labels, 0, 2), "1 Start");
    EXPECT_EQ(sample_cell(table, row_labels, 4, 2), "980.15");
    EXPECT_EQ(sample_cell(table, row_labels, 1, 5), "");  // the empty rows at the bottom
    EXPECT_EQ(sample_cell(table, row_labels, 1, 7), "");  // outside the table
    EXPECT_EQ(sample_cell(table, row_labels, -1, 1), "");
    // An empty table has nothing in the corner cell, where the filled table has a blank.
    EXPECT_EQ(sample_cell(make_sample_table(""), labels{"0"}, 0, 0), "");
}

struct marker_case {
    const char* name;
    const char* line_start;
    const char* line_end;
    // Label i belongs to row i + 1; the two labels after those of the three lines are for the
    // empty rows.
    labels expected;  // a table of 3 lines: rows 1 to 5
};

class calibration_markers : public ::testing::TestWithParam<marker_case> {};

TEST_P(calibration_markers, label_the_rows) {
    const auto& c = GetParam();
    const auto table = make_sample_table("a\nb\nc\n");
    calibration_boxes boxes;
    boxes.line_start = c.line_start;
    boxes.line_end = c.line_end;
    EXPECT_EQ(update_samples(table, boxes, {}, '.').row_labels, c.expected);
}

// A Start that is no number, negative or past label 4 marks nothing. End differs: text that is no
// number, a negative value or 999 falls back to the first row and gives "0 End", while an empty
// box or 5, one past the last label, gives no mark. Where both fall on one label, End replaces
// Start.
INSTANTIATE_TEST_SUITE_P(
    all, calibration_markers,
    ::testing::Values(marker_case{"start_and_end", "1", "2", {"0", "1 Start", "2 End", "3", "4"}},
                      marker_case{"end_wins_on_the_same_row", "1", "1", {"0", "1 End", "2", "3", "4"}},
                      marker_case{"zero_zero_is_end", "0", "0", {"0 End", "1", "2", "3", "4"}},
                      marker_case{"end_too_large_marks_row_1", "2", "999", {"0 End", "1", "2 Start", "3", "4"}},
                      marker_case{"end_negative_marks_row_1", "", "-3", {"0 End", "1", "2", "3", "4"}},
                      marker_case{"end_no_number_marks_row_1", "", "x", {"0 End", "1", "2", "3", "4"}},
                      marker_case{"end_empty_shows_no_end", "3", "", {"0", "1", "2", "3 Start", "4"}},
                      marker_case{"end_on_the_last_row_shows_nothing", "", "5", {"0", "1", "2", "3", "4"}},
                      marker_case{"end_on_the_last_label", "", "4", {"0", "1", "2", "3", "4 End"}},
                      marker_case{"start_no_number", "x", "", {"0", "1", "2", "3", "4"}},
                      marker_case{"start_negative", "-1", "", {"0", "1", "2", "3", "4"}},
                      marker_case{"start_beyond_the_rows", "5", "", {"0", "1", "2", "3", "4"}},
                      marker_case{"start_on_the_last_label", "4", "", {"0", "1", "2", "3", "4 Start"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct sample_case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they edit the
    // example boxes in place.
    void (*change)(calibration_boxes&);
    calibration_samples expected;  // from old_samples() as the previous texts
};

class calibration_sample_rules : public ::testing::TestWithParam<sample_case> {};

TEST_P(calibration_sample_rules, compute_or_keep) {
    const auto& c = GetParam();
    auto boxes = example_boxes();
    c.change(boxes);
    EXPECT_EQ(update_samples(make_sample_table(sample_file), boxes, old_samples(), '.').samples, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    all, calibration_sample_rules,
    ::testing::Values(sample_case{"no_line_start_keeps_date_amount_description",
                                  [](calibration_boxes& b) { b.line_start = ""; },
                                  {"old date", "9999", "12", "31", "old amount", "old text"}},
                      sample_case{"line_start_no_number_reads_line_1",
                                  [](calibration_boxes& b) { b.line_start = "x"; },
                                  {"15/03/2007", "2007", "3", "15", "-45.3", "Groceries    "}},
                      sample_case{"other_line",
                                  [](calibration_boxes& b) { b.line_start = "3"; },
                                  {"17/03/2007", "2007", "3", "17", "1000", "Salary    "}},
                      sample_case{"year_end_before_start_gives_9999",
                                  [](calibration_boxes& b) {
                                      // The length is 6 - 7 + 1 = 0, so the piece is empty and the
                                      // year falls back to 9999.
                                      b.year_start = "7";
                                      b.year_end = "6";
                                  },
                                  {"15/03/2007", "9999", "3", "15", "-45.3", "Groceries    "}},
                      sample_case{"pieces_that_are_no_numbers_fall_back",
                                  [](calibration_boxes& b) { b.date_column = "1"; },
                                  {"Groceries", "9999", "12", "31", "-45.3", "Groceries    "}},
                      sample_case{"piece_start_below_1_counts_as_1",
                                  [](calibration_boxes& b) {
                                      // The length comes from the start as typed, 1 - 0 + 1 = 2,
                                      // and only then is the start raised to 1. The piece is "15";
                                      // the other order would give "1".
                                      b.day_start = "0";
                                      b.day_end = "1";
                                  },
                                  {"15/03/2007", "2007", "3", "15", "-45.3", "Groceries    "}},
                      sample_case{"piece_past_the_end_is_empty",
                                  [](calibration_boxes& b) {
                                      // The date has ten characters, so position 11 is the first
                                      // one past it. An empty piece falls back to 9999, unlike an
                                      // empty box, which keeps the sample.
                                      b.year_start = "11";
                                      b.year_end = "14";
                                  },
                                  {"15/03/2007", "9999", "3", "15", "-45.3", "Groceries    "}},
                      sample_case{"empty_piece_box_keeps_its_sample",
                                  [](calibration_boxes& b) { b.month_end = ""; },
                                  {"15/03/2007", "2007", "old month", "15", "-45.3", "Groceries    "}},
                      sample_case{"no_date_column_keeps_the_date_but_recomputes_the_parts",
                                  [](calibration_boxes& b) { b.date_column = ""; },
                                  {"old date", "9999", "12", "31", "-45.3", "Groceries    "}},
                      sample_case{"amount_no_number_shows_0_00",
                                  [](calibration_boxes& b) { b.amount_column = "1"; },
                                  {"15/03/2007", "2007", "3", "15", "0.00", "Groceries    "}},
                      sample_case{"amount_empty_cell_shows_0_00",
                                  [](calibration_boxes& b) { b.amount_column = "7"; },
                                  {"15/03/2007", "2007", "3", "15", "0.00", "Groceries    "}},
                      sample_case{"no_amount_column_keeps_the_amount",
                                  [](calibration_boxes& b) { b.amount_column = ""; },
                                  {"15/03/2007", "2007", "3", "15", "old amount", "Groceries    "}},
                      sample_case{"description_of_several_fields_is_filtered",
                                  [](calibration_boxes& b) {
                                      b.description = {"3", "1", "2", "-7", "x"};
                                  },
                                  {"15/03/2007", "2007", "3", "15", "-45.3", "98015 Groceries 4530  "}},
                      sample_case{"description_all_negative_is_four_blanks",
                                  [](calibration_boxes& b) {
                                      b.description = {"-1", "-1", "-1", "-1", "-1"};
                                  },
                                  {"15/03/2007", "2007", "3", "15", "-45.3", "    "}},
                      sample_case{"last_field_has_a_column",
                                  [](calibration_boxes& b) { b.amount_column = "3"; },
                                  {"15/03/2007", "2007", "3", "15", "980.15", "Groceries    "}},
                      sample_case{"empty_rows_at_the_bottom_read_empty",
                                  [](calibration_boxes& b) { b.line_start = "4"; },
                                  {"", "old year", "old month", "old day", "0.00", "    "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(calibration_samples, amount_uses_the_given_decimal_separator) {
    auto boxes = example_boxes();
    const auto comma = make_sample_table("h\n15/03/2007,Groceries,\"-45,30\",x\n15/03/2007,Rent,-45.30\n");
    boxes.amount_column = "2";
    // A quoted field keeps its quotes, so it is no number under any separator.
    EXPECT_EQ(update_samples(comma, boxes, {}, ',').samples.amount, "0.00");
    // Commas split the fields, so a bare field cannot hold a decimal comma; a semicolon tests
    // another separator without quotes. Field 4 is 2;5 and comes back with its semicolon.
    const auto plain = make_sample_table("h\n15/03/2007;x,Groceries,-45 30,-45;30,2;5\n");
    boxes.amount_column = "4";
    EXPECT_EQ(update_samples(plain, boxes, {}, ';').samples.amount, "2;5");
    boxes.line_start = "2";
    boxes.amount_column = "2";
    EXPECT_EQ(update_samples(comma, boxes, {}, ',').samples.amount, "0.00");  // a point fails under a comma
    EXPECT_EQ(update_samples(comma, boxes, {}, '.').samples.amount, "-45.3");
}

// The second argument is what comes back when the text is not a whole number. A sign may lead, but
// an empty text, a fraction or a trailing blank fails.
TEST(calibration_samples, numbers_follow_the_integer_rule) {
    EXPECT_EQ(calibration_number("12", 0), 12);
    EXPECT_EQ(calibration_number("-3", 0), -3);
    EXPECT_EQ(calibration_number("+4", 0), 4);
    EXPECT_EQ(calibration_number("", 7), 7);
    EXPECT_EQ(calibration_number("1.5", 7), 7);
    EXPECT_EQ(calibration_number("3 ", 7), 7);
    // Eleven digits do not fit an int, and the result is the fallback, not a clamped or wrapped
    // number. The next value is the lowest that still fits.
    EXPECT_EQ(calibration_number("99999999999", -1), -1);
    EXPECT_EQ(calibration_number("-2147483648", 0), INT_MIN);
}

TEST(calibration_samples, pieces) {
    EXPECT_EQ(calibration_piece("15/03/2007", 7, 10), "2007");
    // An end past the text is allowed: only characters 9 and 10 exist, so 9 to 20 gives "07".
    EXPECT_EQ(calibration_piece("15/03/2007", 9, 20), "07");
    EXPECT_EQ(calibration_piece("15/03/2007", 0, 2), "15/");  // start 1, length 3
    EXPECT_EQ(calibration_piece("15/03/2007", 11, 11), "");
    EXPECT_EQ(calibration_piece("15/03/2007", 5, 4), "");
    // INT_MAX - INT_MIN + 1 does not fit an int, so a length worked out in plain int would
    // overflow here. The whole text must come back, and with the bounds swapped, none of it.
    EXPECT_EQ(calibration_piece("15/03/2007", INT_MIN, INT_MAX), "15/03/2007");
    EXPECT_EQ(calibration_piece("15/03/2007", INT_MAX, INT_MIN), "");
    EXPECT_EQ(calibration_piece("", 1, 1), "");
}

TEST(calibration_samples, extreme_boxes_never_fail) {
    const auto table = make_sample_table(sample_file);
    // The values lie at the ends of the int range, next to them or beyond them, or are written in
    // a notation that is not decimal.
    for (const char* value : {"2147483647", "-2147483648", "2147483646", "-2", "99999999999999999999", "$7FFFFFFF"}) {
        calibration_boxes boxes;
        boxes.line_start = boxes.line_end = boxes.date_column = boxes.amount_column = value;
        boxes.year_start = boxes.month_start = boxes.day_start = value;
        boxes.year_end = boxes.month_end = boxes.day_end = value;
        boxes.description = {value, value, value, value, value};
        // The samples are not compared. What counts is that the call returns, and that the four
        // lines still give six labels whatever the boxes hold.
        const auto out = update_samples(table, boxes, old_samples(), '.');
        EXPECT_TRUE(out.computed) << value;
        EXPECT_EQ(out.row_labels.size(), 6u) << value;
    }
}

}  // namespace
}  // namespace lumvex
