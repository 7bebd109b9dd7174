#pragma once
// What the custom statement configurator shows: the sample file cut into lines and fields, the
// row labels of its table with the Start and End markers, and the six samples taken from the
// first transaction line under the calibration typed into the boxes. Free of any toolkit, total
// on every input: any box text, any table, nothing allocated beyond the size of the table.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "statement/bank_fields.h"
#include "statement/calibration.h"

namespace lumvex {

// The sample table. Table row 0 and column 0 are the headers; field c of line n sits in cell
// (c + 1, n + 1). Before the first view the table has one row and one column.
struct sample_table {
    bool viewed = false;                          // a file has been viewed (even one with no lines)
    std::vector<std::vector<std::string>> lines;  // the fields of each line read, in file order

    // 1 before the first view, 2 after a file with no line, the line count + 3 otherwise.
    [[nodiscard]] long long row_count() const;
    // The widest line's field count.
    [[nodiscard]] std::size_t widest_line() const;
};

// The lines of a file's data as the statement reader finds them (a long line is read whole),
// decoded and split as the calibration's reading options say (the first ones: as they are, at
// commas).
[[nodiscard]] sample_table make_sample_table(std::string_view data, const calibration& options = {});
// The table of the file at path; a file that cannot be opened gives a viewed table with no lines.
[[nodiscard]] sample_table load_sample_table(const std::string& path, const calibration& options = {});

// The texts of the eleven calibration boxes (the five description boxes in order).
struct calibration_boxes {
    std::string line_start;
    std::string line_end;
    std::string date_column;
    std::string amount_column;
    std::string year_start;
    std::string year_end;
    std::string month_start;
    std::string month_end;
    std::string day_start;
    std::string day_end;
    std::array<std::string, 5> description{"-1", "-1", "-1", "-1", "-1"};
};

// The texts of the six read-only sample boxes.
struct calibration_samples {
    std::string date;
    std::string year;
    std::string month;
    std::string day;
    std::string amount;
    std::string description;
    friend bool operator==(const calibration_samples&, const calibration_samples&) = default;
};

struct sample_update {
    bool computed = false;                // false before the first view: nothing changes
    std::vector<std::string> row_labels;  // the label of table row r (r >= 1) at index r - 1
    calibration_samples samples;          // a sample whose condition fails keeps its previous text
};

// number(box, d): the whole number the text holds (the platform's integer rule), or d.
[[nodiscard]] int calibration_number(std::string_view text, int default_value);

// Sets the label of every table row r from 1 on (held at index r - 1) to r - 1, except row k + 1,
// which keeps its label.
void label_rows(std::vector<std::string>& row_labels, long long k);

// The text of cell (col, row) once the rows carry the given labels: the corner blank and the
// field numbers in row 0, the labels in column 0, the fields elsewhere; a cell outside the table
// reads as empty.
[[nodiscard]] std::string sample_cell(const sample_table& table, const std::vector<std::string>& row_labels,
                                      long long col, long long row);

// Relabels the rows and recomputes the six samples from the table and the boxes. The amount is
// read and shown with the given decimal separator.
[[nodiscard]] sample_update update_samples(const sample_table& table, const calibration_boxes& boxes,
                                           const calibration_samples& previous, char decimal_separator);

// The samples as the reading options read them, where they are not the first ones: the amount
// with the profile's separators and forms, the year, month and day by the date pattern.
void apply_reading_options(sample_update& update, const sample_table& table, const calibration_boxes& boxes,
                           const calibration& options, char regional_separator);

// The calibration that Ok stores: the boxes over the reading options of base. A box that holds
// no whole number (an empty one included) is refused: the result is then the message naming it.
[[nodiscard]] std::variant<calibration, std::string> calibration_from_boxes(const calibration_boxes& boxes,
                                                                            const calibration& base);
// The boxes' texts of a calibration.
[[nodiscard]] calibration_boxes boxes_of(const calibration& c);

// What a calibration makes of a whole file: the lines, and the first row that fails with its message.
struct preview_line {
    long long row = 0;  // the line number of the file's row, as the sample table numbers it
    double date = 0;
    double amount = 0;
    std::string description;
};
struct calibration_preview {
    std::vector<preview_line> lines;
    bool failed = false;
    std::optional<long long> failing_row;  // as the sample table numbers it; none for a calibration
                                           // that cannot read the rows at all
    std::string message;                   // the load's message, naming the row and the file
};
// file_name names the file in the message.
[[nodiscard]] calibration_preview preview_calibration(std::string_view data, const calibration& c,
                                                      const std::string& file_name);

}  // namespace lumvex
