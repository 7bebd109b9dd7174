// A calibration with none of the reading options reads every file as the fifteen keys always did:
// the reader against a plain model of those rules on generated files, loaded from the fifteen
// keys alone and from a section that also holds every other key at its first value.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/regional.h"
#include "statement/custom_statement.h"
#include "statement/statement_line.h"
#include "statement_test_support.h"

namespace lumvex {
namespace {

struct model_line {
    double date;
    double amount;
    std::string description;
    friend bool operator==(const model_line&, const model_line&) = default;
};

struct model_result {
    std::vector<model_line> lines;
    std::string message;
};

// The piece from 1-based b to e, as the rules say it.
std::string model_piece(const std::string& t, long long b, long long e) {
    const long long length = e - b + 1;
    if (length <= 0) return {};
    const long long start = b < 1 ? 1 : b;
    if (start > static_cast<long long>(t.size())) return {};
    return t.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

std::string model_lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The fifteen keys' conversion, one rule after the other, over rows split as every statement's.
model_result model_convert(const std::string& data, const calibration& c, char separator) {
    // Each non-empty line is a row; its number in the file is counted over every line.
    std::vector<std::vector<std::string>> rows;
    std::vector<long long> line_of_row;
    long long line_number = 0;
    for (std::size_t pos = 0; pos < data.size();) {
        ++line_number;
        const std::size_t feed = data.find('\n', pos);
        std::string_view text =
            std::string_view(data).substr(pos, feed == std::string::npos ? std::string::npos : feed - pos);
        if (feed != std::string::npos && !text.empty() && text.back() == '\r') text.remove_suffix(1);
        text = text.substr(0, text.find('\0'));
        if (!text.empty()) {
            rows.push_back(split_fields(text));
            line_of_row.push_back(line_number);
        }
        pos = feed == std::string::npos ? data.size() : feed + 1;
    }
    model_result out;
    const auto has = [](const std::vector<std::string>& r, long long i) {
        return i >= 0 && i < static_cast<long long>(r.size());
    };
    // A row that exists is named with its line too (the model's rows come from lines one to one).
    const auto fail = [&](const std::string& what) {
        const long long row = c.line_start + static_cast<long long>(out.lines.size()) + 1;
        const bool exists = row >= 1 && row <= static_cast<long long>(rows.size());
        out.message = "Row " + std::to_string(row) +
                      (exists ? " (line " + std::to_string(line_of_row[static_cast<std::size_t>(row - 1)]) + ")" : "") +
                      " of 'model.csv': " + what;
    };
    // A first row that no file or not this one has is named before any row is read.
    const auto row_total = static_cast<long long>(rows.size());
    if (c.line_start < 0) {
        out.message = "'model.csv' cannot be read under the calibration: line_start is " +
                      std::to_string(c.line_start) + ", and rows count from 0";
        return out;
    }
    if (row_total > 0 && c.line_end >= c.line_start && c.line_start >= row_total) {
        out.message = "'model.csv' cannot be read under the calibration: line_start is " +
                      std::to_string(c.line_start) + ", but the rows are 0 to " + std::to_string(row_total - 1);
        return out;
    }
    for (long long i = c.line_start; i <= c.line_end; ++i) {
        if (i < 0 || i >= row_total) {
            fail("List index out of bounds (" + std::to_string(i) + ")");
            return out;
        }
        const auto& r = rows[static_cast<std::size_t>(i)];
        int year = 9999, month = 12, day = 31;
        if (has(r, c.date_col)) {
            const std::string& t = r[static_cast<std::size_t>(c.date_col)];
            year = try_parse_int(model_piece(t, c.year_begin, c.year_end)).value_or(9999);
            month = try_parse_int(model_piece(t, c.month_begin, c.month_end)).value_or(12);
            day = try_parse_int(model_piece(t, c.day_begin, c.day_end)).value_or(31);
        }
        const auto date = try_encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                          static_cast<std::uint16_t>(day));
        if (!date) {
            fail("Invalid argument to date encode");
            return out;
        }
        double amount = 0;
        if (has(r, c.amount_col)) {
            const std::string& t = r[static_cast<std::size_t>(c.amount_col)];
            const auto value = try_parse_float(t, separator);
            if (!value) {
                fail("'" + t + "' is not a valid floating point value");
                return out;
            }
            amount = *value;
        }
        std::string description;
        for (int k = 0; k < 5; ++k) {
            if (!has(r, c.description_col[static_cast<std::size_t>(k)])) continue;
            description += r[static_cast<std::size_t>(c.description_col[static_cast<std::size_t>(k)])];
            if (k < 4) description += ' ';
        }
        out.lines.push_back({*date, amount, filter_plain_text(model_lower(filter_plain_text(description)))});
    }
    return out;
}

class model_statement : public custom_statement {
public:
    model_statement() : custom_statement("model.csv") {}
    void read(std::string_view data) { read_rows_from(data); }
};

model_result read_with(const std::string& data, const calibration& c) {
    model_statement s;
    s.set_calibration(c);
    s.read(data);
    model_result out;
    out.message = testing::error_of([&] { s.convert_rows(); });
    for (const auto& line : s.lines())
        out.lines.push_back({line.date(), line.amount(), std::string(line.description())});
    return out;
}

class generator {
public:
    std::uint32_t next() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return seed_ >> 8;
    }
    int number(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1));
    }

    // A statement of rows such as '15/03/2007,Groceries,-45.30,980.15', now and then a row that
    // trips a reader: a blank line, a short row, a quoted comma, a date or amount that is none,
    // a byte above 127, a CR LF.
    std::string file() {
        std::string out = "Date,Description,Amount,Balance\n";
        const int rows = number(0, 12);
        for (int i = 0; i < rows; ++i) {
            const int kind = number(0, 14);
            char date[16];
            std::snprintf(date, sizeof date, "%02d/%02d/%04d", number(0, 32), number(0, 13), number(1990, 2030));
            std::string amount = std::to_string(number(-99999, 99999) / 100) + "." + std::to_string(number(10, 99));
            if (kind == 1) amount = "n/a";
            if (kind == 2) amount = "1,5";
            std::string description = kind == 3 ? "\"Fuel, Oil\"" : (kind == 4 ? "Caf\xC3\xA9 & Co" : "Groceries");
            if (kind == 5) out += "\n";
            if (kind == 6) {
                out += std::string(date) + ",,\n";
                continue;
            }
            out += std::string(kind == 7 ? "n/a" : date) + "," + description + "," + amount + ",980.15";
            out += kind == 8 ? "\r\n" : "\n";
        }
        return out;
    }

    calibration fifteen_keys() {
        calibration c;
        c.line_start = number(-1, 3);
        c.line_end = number(-1, 14);
        c.date_col = number(-1, 4);
        c.amount_col = number(-1, 4);
        c.day_begin = number(-1, 3);
        c.day_end = number(0, 3);
        c.month_begin = number(2, 6);
        c.month_end = number(3, 6);
        c.year_begin = number(5, 9);
        c.year_end = number(6, 12);
        for (auto& d : c.description_col) d = number(-2, 4);
        // Mostly the calibration that fits the rows.
        if (number(0, 2) > 0) {
            c.date_col = 0;
            c.day_begin = 1, c.day_end = 2, c.month_begin = 4, c.month_end = 5, c.year_begin = 7, c.year_end = 10;
            c.amount_col = 2;
        }
        return c;
    }

private:
    std::uint32_t seed_ = 20240301;
};

TEST(custom_compatibility, the_fifteen_keys_read_as_the_rules_say) {
    generator g;
    for (const char separator : {'.', ','}) {
        set_regional({separator, "yyyy/MM/dd"});
        for (int round = 0; round < 1500; ++round) {
            const std::string data = g.file();
            const calibration c = g.fifteen_keys();
            ASSERT_TRUE(c.reads_as_before());
            const model_result expected = model_convert(data, c, separator);
            const model_result got = read_with(data, c);
            ASSERT_EQ(got.message, expected.message) << data;
            ASSERT_EQ(got.lines, expected.lines) << data;

            // The same calibration read back from a section holding every other key at its
            // first value reads the same.
            ini_file ini("config.ini");
            calibration with_keys = calibration::new_profile();
            with_keys.save(ini, calibration_section);
            c.save(ini, calibration_section);
            ASSERT_EQ(ini.section_entries(calibration_section).size(), 31u);
            calibration back;
            back.load(ini_file::parse("config.ini", ini.text()), calibration_section);
            ASSERT_EQ(back, c);
            const model_result again = read_with(data, back);
            ASSERT_EQ(again.message, expected.message);
            ASSERT_EQ(again.lines, expected.lines);
        }
    }
    set_regional({});
}

}  // namespace
}  // namespace lumvex
