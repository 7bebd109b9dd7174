#include "statement/calibration_samples.h"

#include <algorithm>

#include "platform/convert.h"
#include "platform/read_file.h"
#include "statement/bank_statement.h"
#include "statement/statement_line.h"

namespace lumvex {
namespace {

// The whole number of a piece of the date sample, as its decimal text, or the fall-back.
std::string piece_number(std::string_view date_text, const std::string& begin_box, const std::string& end_box,
                         int fall_back) {
    const long long a = calibration_number(begin_box, 0);
    const long long b = calibration_number(end_box, 0);
    return std::to_string(calibration_number(sample_piece(date_text, a, b), fall_back));
}

}  // namespace

long long sample_table::row_count() const {
    if (!viewed) return 1;
    if (lines.empty()) return 2;
    return static_cast<long long>(lines.size()) + 3;
}

std::size_t sample_table::widest_line() const {
    std::size_t widest = 0;
    for (const auto& fields : lines) widest = std::max(widest, fields.size());
    return widest;
}

sample_table make_sample_table(std::string_view data) {
    sample_table table;
    table.viewed = true;
    for_each_physical_line(data, [&](std::string_view text) { table.lines.push_back(split_fields(text)); });
    return table;
}

sample_table load_sample_table(const std::string& path) {
    std::string data;
    if (!read_whole_file(path, data)) data.clear();  // a file that cannot be opened shows no lines
    return make_sample_table(data);
}

int calibration_number(std::string_view text, int default_value) {
    return try_parse_int(text).value_or(default_value);
}

std::string_view sample_piece(std::string_view text, long long a, long long b) {
    // The arithmetic is wide enough for any two 32-bit positions.
    const long long length = b - a + 1;
    if (length <= 0) return {};
    const long long start = std::max(a, 1LL);
    const auto size = static_cast<long long>(text.size());
    if (start > size) return {};
    const long long count = std::min(length, size - start + 1);
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

void label_rows(std::vector<std::string>& row_labels, long long k) {
    for (std::size_t i = 0; i < row_labels.size(); ++i) {
        const long long r = static_cast<long long>(i) + 1;
        if (r != k + 1) row_labels[i] = std::to_string(r - 1);
    }
}

std::string sample_cell(const sample_table& table, const std::vector<std::string>& row_labels, long long col,
                        long long row) {
    if (col < 0 || row < 0 || row >= table.row_count()) return {};
    if (row == 0) {
        // The header row: a blank in the corner once a line was read, then the field numbers.
        if (table.lines.empty()) return {};
        if (col == 0) return " ";
        if (col - 1 < static_cast<long long>(table.widest_line())) return std::to_string(col - 1);
        return {};
    }
    if (col == 0) {
        const auto index = static_cast<std::size_t>(row - 1);
        return index < row_labels.size() ? row_labels[index] : std::string();
    }
    const auto line = static_cast<std::size_t>(row - 1);
    if (line >= table.lines.size()) return {};
    const auto& fields = table.lines[line];
    const auto field = static_cast<std::size_t>(col - 1);
    return field < fields.size() ? fields[field] : std::string();
}

sample_update update_samples(const sample_table& table, const calibration_boxes& boxes,
                             const calibration_samples& previous, char decimal_separator) {
    sample_update out;
    out.samples = previous;
    const long long rows = table.row_count();
    if (rows < 2) return out;
    out.computed = true;

    // Row labels: the line numbers, then the Start marker, then the End marker, which wins.
    out.row_labels.assign(static_cast<std::size_t>(rows - 1), std::string());
    label_rows(out.row_labels, -1);
    if (const auto s = try_parse_int(boxes.line_start); s && *s >= 0 && *s + 1LL < rows)
        out.row_labels[static_cast<std::size_t>(*s)] = std::to_string(*s) + " Start";
    if (!boxes.line_end.empty()) {
        const long long e = calibration_number(boxes.line_end, 0);
        if (e >= 0 && e < rows) {
            if (e + 1 < rows) out.row_labels[static_cast<std::size_t>(e)] = std::to_string(e) + " End";
        } else {
            out.row_labels[0] = "0 End";
        }
    }

    // The samples come from line s1, in row s1 + 1.
    const long long sample_row = calibration_number(boxes.line_start, 1) + 1LL;
    const auto cell = [&](long long col) { return sample_cell(table, out.row_labels, col, sample_row); };

    auto& samples = out.samples;
    if (!boxes.date_column.empty() && !boxes.line_start.empty())
        samples.date = cell(calibration_number(boxes.date_column, 0) + 1LL);
    if (!boxes.year_start.empty() && !boxes.year_end.empty() && !samples.date.empty())
        samples.year = piece_number(samples.date, boxes.year_start, boxes.year_end, 9999);
    if (!boxes.month_start.empty() && !boxes.month_end.empty() && !samples.date.empty())
        samples.month = piece_number(samples.date, boxes.month_start, boxes.month_end, 12);
    if (!boxes.day_start.empty() && !boxes.day_end.empty() && !samples.date.empty())
        samples.day = piece_number(samples.date, boxes.day_start, boxes.day_end, 31);
    if (!boxes.amount_column.empty() && !boxes.line_start.empty()) {
        const std::string text = cell(calibration_number(boxes.amount_column, 0) + 1LL);
        const auto value = try_parse_float(text, decimal_separator);
        samples.amount = value ? format_general(*value, decimal_separator) : std::string("0.00");
    }
    if (!boxes.line_start.empty()) {
        std::string description;
        for (std::size_t k = 0; k < boxes.description.size(); ++k) {
            const long long d = calibration_number(boxes.description[k], -1);
            if (d >= 0) description += cell(d + 1);
            if (k + 1 < boxes.description.size()) description += ' ';
        }
        samples.description = filter_plain_text(description);
    }
    return out;
}

}  // namespace lumvex
