/*
 * Cuts a sample file into a table of fields and works out what the configurator shows for the
 * texts in its boxes. A table goes with the boxes to update_samples, which fills the row labels
 * and samples; apply_reading_options then works on that same update, so it must run second. Both
 * take their fields through sample_cell, where headers shift each line and field by one. On Ok the
 * boxes become a calibration over a base one, and preview_calibration runs a calibration over the
 * whole data, keeping the lines made before a failure.
 */
#include "statement/calibration_samples.h"

#include <algorithm>

#include "platform/convert.h"
#include "platform/dates.h"
#include "statement/bank_amount.h"
#include "statement/bank_date.h"
#include "platform/errors.h"
#include "platform/read_file.h"
#include "statement/bank_statement.h"
#include "statement/custom_statement.h"
#include "statement/statement_line.h"
#include "statement/text_encoding.h"

namespace lumvex {
namespace {

// The whole number of a piece of the date sample, as its decimal text, or the fall-back.
std::string piece_number(std::string_view date_text, const std::string& begin_box, const std::string& end_box,
                         int fall_back) {
    // A box that holds no whole number counts as index 0 here; the fall-back serves only
    // date_piece_number.
    return std::to_string(
        date_piece_number(date_text, calibration_number(begin_box, 0), calibration_number(end_box, 0), fall_back));
}

}  // namespace

long long sample_table::row_count() const {
    if (!viewed) return 1;
    if (lines.empty()) return 2;
    // The header row, the lines and two blank rows below them: 5 lines give 8 rows, with the lines
    // in rows 1 to 5.
    return static_cast<long long>(lines.size()) + 3;
}

std::size_t sample_table::widest_line() const {
    std::size_t widest = 0;
    for (const auto& fields : lines) widest = std::max(widest, fields.size());
    return widest;
}

sample_table make_sample_table(std::string_view data, const calibration& options) {
    sample_table table;
    table.viewed = true;
    // Declared outside the branch because data views it until the last line is split; as_read
    // leaves data on the caller's bytes without a copy.
    std::string text;
    if (options.encoding != text_encoding::as_read) {
        text.assign(data);
        (void)decode_to_utf8(text, options.encoding);  // the lines before any bad bytes
        data = text;
    }
    const field_options fields{options.field_separator, options.spreadsheet_fields};
    for_each_physical_line(data, [&](std::string_view line) { table.lines.push_back(split_fields_as(line, fields)); });
    return table;
}

sample_table load_sample_table(const std::string& path, const calibration& options) {
    std::string data;
    // Clearing drops whatever a failed read may have left in data, so no partial file is shown.
    if (!read_whole_file(path, data)) data.clear();  // a file that cannot be opened shows no lines
    return make_sample_table(data, options);
}

int calibration_number(std::string_view text, int default_value) { return try_parse_int(text).value_or(default_value); }

// Index i gets the label i. With k = 2 the label at index 2 stays; with k = -1 no row matches and
// all are renumbered.
void label_rows(std::vector<std::string>& row_labels, long long k) {
    for (std::size_t i = 0; i < row_labels.size(); ++i) {
        const long long r = static_cast<long long>(i) + 1;
        if (r != k + 1) row_labels[i] = std::to_string(r - 1);
    }
}

std::string sample_cell(const sample_table& table, const std::vector<std::string>& row_labels, long long col,
                        long long row) {
    // Only the row is checked against the table here; a column too far right is caught below, by
    // the widest line in the header and by the line's own length elsewhere.
    if (col < 0 || row < 0 || row >= table.row_count()) return {};
    if (row == 0) {
        // The header row: a blank in the corner once a line was read, then the field numbers.
        if (table.lines.empty()) return {};
        if (col == 0) return " ";
        // Field numbers start at 0, one less than the table column, so they match what the column
        // boxes hold.
        if (col - 1 < static_cast<long long>(table.widest_line())) return std::to_string(col - 1);
        return {};
    }
    if (col == 0) {
        const auto index = static_cast<std::size_t>(row - 1);
        // The labels come from the caller and may be fewer than the rows, for instance before any
        // were made.
        return index < row_labels.size() ? row_labels[index] : std::string();
    }
    const auto line = static_cast<std::size_t>(row - 1);
    // The two blank rows below the last line end here.
    if (line >= table.lines.size()) return {};
    const auto& fields = table.lines[line];
    const auto field = static_cast<std::size_t>(col - 1);
    return field < fields.size() ? fields[field] : std::string();
}

sample_update update_samples(const sample_table& table, const calibration_boxes& boxes,
                             const calibration_samples& previous, char decimal_separator) {
    sample_update out;
    // Starting from the previous samples is what lets a sample keep its text when its boxes are
    // empty.
    out.samples = previous;
    const long long rows = table.row_count();
    // Before the first view there would be no labels at all, and the End marker below writes to
    // index 0 without looking.
    if (rows < 2) return out;
    out.computed = true;

    // Row labels: the line numbers, then the Start marker, then the End marker, which wins.
    out.row_labels.assign(static_cast<std::size_t>(rows - 1), std::string());
    label_rows(out.row_labels, -1);
    // The sum is made in long long, so the largest int in the box cannot overflow before the
    // comparison.
    if (const auto s = try_parse_int(boxes.line_start); s && *s >= 0 && *s + 1LL < rows)
        out.row_labels[static_cast<std::size_t>(*s)] = start_label(*s);
    // With 5 lines there are 8 rows and labels 0 to 6. An end of 6 marks the last label, 7 marks
    // none, and 8 or -1 puts the marker at index 0, as does a text that is no number.
    if (!boxes.line_end.empty()) {
        const long long e = calibration_number(boxes.line_end, 0);
        if (e >= 0 && e < rows) {
            if (e + 1 < rows) out.row_labels[static_cast<std::size_t>(e)] = end_label(e);
        } else {
            out.row_labels[0] = end_label(0);
        }
    }

    // The samples come from line s1, in row s1 + 1.
    const long long sample_row = calibration_number(boxes.line_start, 1) + 1LL;
    // Column 0 holds the labels, so a column box of -1 reads the row's label; the markers must be
    // set before the first call.
    const auto cell = [&](long long col) { return sample_cell(table, out.row_labels, col, sample_row); };

    auto& samples = out.samples;
    // The date comes first because year, month and day are cut from it. When its boxes are empty
    // they are cut from the previous date.
    if (!boxes.date_column.empty() && !boxes.line_start.empty())
        samples.date = cell(calibration_number(boxes.date_column, 0) + 1LL);
    if (!boxes.year_start.empty() && !boxes.year_end.empty() && !samples.date.empty())
        samples.year = piece_number(samples.date, boxes.year_start, boxes.year_end, fallback_year);
    if (!boxes.month_start.empty() && !boxes.month_end.empty() && !samples.date.empty())
        samples.month = piece_number(samples.date, boxes.month_start, boxes.month_end, fallback_month);
    if (!boxes.day_start.empty() && !boxes.day_end.empty() && !samples.date.empty())
        samples.day = piece_number(samples.date, boxes.day_start, boxes.day_end, fallback_day);
    if (!boxes.amount_column.empty() && !boxes.line_start.empty()) {
        const std::string text = cell(calibration_number(boxes.amount_column, 0) + 1LL);
        const auto value = try_parse_float(text, decimal_separator);
        samples.amount = value ? format_general(*value, decimal_separator) : std::string("0.00");
    }
    if (!boxes.line_start.empty()) {
        std::string description;
        for (std::size_t k = 0; k < boxes.description.size(); ++k) {
            // An unreadable box counts as -1 and adds no field, unlike the date and amount boxes,
            // where it counts as 0. The space between boxes is added either way.
            const long long d = calibration_number(boxes.description[k], -1);
            if (d >= 0) description += cell(d + 1);
            if (k + 1 < boxes.description.size()) description += ' ';
        }
        samples.description = filter_plain_text(description);
    }
    return out;
}

// Overwrites only what the reading options change; the date and description samples stay as
// update_samples left them.
void apply_reading_options(sample_update& update, const sample_table& table, const calibration_boxes& boxes,
                           const calibration& options, char regional_separator) {
    if (!update.computed || options.reads_as_before()) return;
    // Renumbering with -1 wipes both earlier markers, so Start has to be set again, and End after
    // it to win on a shared row.
    if (options.read_to_end) {
        // The End marker stands at the last row read, whatever Line End holds.
        label_rows(update.row_labels, -1);
        const long long last = options.last_row(static_cast<long long>(table.lines.size()));
        const auto rows = static_cast<long long>(update.row_labels.size());
        if (const auto s = try_parse_int(boxes.line_start); s && *s >= 0 && *s < rows)
            update.row_labels[static_cast<std::size_t>(*s)] = start_label(*s);
        // rows counts labels here, not table rows, so the last valid index is rows - 1.
        if (last >= 0 && last < rows) update.row_labels[static_cast<std::size_t>(last)] = end_label(last);
    }
    auto& samples = update.samples;
    const long long sample_row = calibration_number(boxes.line_start, 1) + 1LL;
    if (!boxes.amount_column.empty() && !boxes.line_start.empty()) {
        // Read from the cell again, since samples.amount already holds a formatted number or the
        // "0.00" of a failed reading.
        const std::string text =
            sample_cell(table, update.row_labels, calibration_number(boxes.amount_column, 0) + 1LL, sample_row);
        // The profile's own decimal separator goes first; the regional one serves only when the
        // profile sets none.
        const char decimal = options.decimal_separator.value_or(regional_separator);
        amount_problem problem = amount_problem::none;
        const auto value =
            try_parse_bank_amount(text, {decimal, options.thousands_separator, options.amount_forms}, problem);
        samples.amount = value ? format_general(*value, decimal) : std::string("0.00");
    }
    if (!options.date_pattern.empty() && !samples.date.empty()) {
        date_pattern::outcome why = date_pattern::outcome::ok;
        // A date the pattern cannot read leaves the pieces cut by position. One it can read gives
        // plain numbers, so March shows as 3, not 03.
        if (const auto day = date_pattern(options.date_pattern).parse(samples.date, why)) {
            const civil_date d = decode_date(*day);
            samples.year = std::to_string(d.year);
            samples.month = std::to_string(d.month);
            samples.day = std::to_string(d.day);
        }
    }
}

std::variant<calibration, std::string> calibration_from_boxes(const calibration_boxes& boxes, const calibration& base) {
    // Options without a box carry over from base. The numbers go into this copy, so a refused box
    // never yields a half-filled calibration.
    calibration c = base;
    const std::pair<const std::string*, std::pair<const char*, int*>> fields[] = {
        {&boxes.line_start, {"Line Start", &c.line_start}},
        {&boxes.line_end, {"Line End", &c.line_end}},
        {&boxes.date_column, {"Date Column", &c.date_col}},
        {&boxes.amount_column, {"Amount Column", &c.amount_col}},
        {&boxes.year_start, {"Year Start Index", &c.year_begin}},
        {&boxes.year_end, {"Year End Index", &c.year_end}},
        {&boxes.month_start, {"Month Start Index", &c.month_begin}},
        {&boxes.month_end, {"Month End Index", &c.month_end}},
        {&boxes.day_start, {"Day Start Index", &c.day_begin}},
        {&boxes.day_end, {"Day End Index", &c.day_end}},
    };
    // The boxes are tried in the order above and the first bad one is named. Comparing the
    // target's address picks out Line End; left empty under read_to_end it keeps base's value, but
    // a wrong text in it is still refused.
    for (const auto& [text, target] : fields) {
        // Read to the end of the file, a profile needs no Line End.
        if (target.second == &c.line_end && c.read_to_end && text->empty()) continue;
        const auto value = try_parse_int(*text);
        if (!value) return not_whole_number_message(*text, target.first);
        *target.second = *value;
    }
    for (std::size_t k = 0; k < boxes.description.size(); ++k) {
        const auto value = try_parse_int(boxes.description[k]);
        // An unused description box must hold a number such as -1; an empty one is refused. Index
        // 0 is named as column 1 in the message.
        if (!value)
            return not_whole_number_message(boxes.description[k], "Description Columns " + std::to_string(k + 1));
        c.description_col[k] = *value;
    }
    return c;
}

calibration_boxes boxes_of(const calibration& c) {
    calibration_boxes b;
    b.line_start = std::to_string(c.line_start);
    b.line_end = std::to_string(c.line_end);
    b.date_column = std::to_string(c.date_col);
    b.amount_column = std::to_string(c.amount_col);
    b.year_start = std::to_string(c.year_begin);
    b.year_end = std::to_string(c.year_end);
    b.month_start = std::to_string(c.month_begin);
    b.month_end = std::to_string(c.month_end);
    b.day_start = std::to_string(c.day_begin);
    b.day_end = std::to_string(c.day_end);
    // description_col must have an entry for each description box, as the index runs over the
    // boxes.
    for (std::size_t k = 0; k < b.description.size(); ++k) b.description[k] = std::to_string(c.description_col[k]);
    return b;
}

namespace {

// A custom statement over bytes in memory.
class preview_statement : public custom_statement {
public:
    using custom_statement::custom_statement;
    void read(std::string_view data) { read_rows_from(data); }
};

}  // namespace

calibration_preview preview_calibration(std::string_view data, const calibration& c, const std::string& file_name) {
    preview_statement statement(file_name);
    statement.set_calibration(c);
    statement.read(data);
    calibration_preview out;
    // Only the conversion is caught: its error becomes part of the preview, while one thrown by
    // read above would go on to the caller.
    try {
        statement.convert_rows();
    } catch (const error& e) {
        out.failed = true;
        out.message = e.what();
        // Each row makes one line, so the failing row is the one after the lines made; a
        // calibration that cannot read the rows at all fails at none.
        if (!statement.calibration_problem())
            out.failing_row = static_cast<long long>(c.line_start) + statement.line_count();
    }
    out.lines.reserve(static_cast<std::size_t>(statement.line_count()));
    // Numbered by the same rule of one line per row: with line_start 3 and 4 lines made, they get
    // rows 3 to 6 and a failing row would be 7.
    long long row = c.line_start;
    // The description is copied into a string of its own because the statement ends with this
    // function.
    for (const auto& line : statement.lines())
        out.lines.push_back({row++, line.date(), line.amount(), std::string(line.description())});
    return out;
}

}  // namespace lumvex
