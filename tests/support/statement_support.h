#pragma once
// Helpers of the tests that handle statements: lines made in one call, a statement whose lines are
// set by hand, and a reader whose rows come from a text instead of a file.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dates.h"
#include "statement/bank_statement.h"
#include "statement/calibration.h"
#include "statement/statement_line.h"

namespace lumvex::testing {

inline statement_line make_line(double date, std::string_view description, double amount,
                                std::string_view category_name = "undefined", std::string_view comment = {},
                                std::string_view spare = {}) {
    statement_line line;
    line.set_date(date);
    line.set_description(description);
    line.set_amount(amount);
    line.line_category().set_name(category_name);
    line.set_comment(comment);
    line.set_spare_text(spare);
    return line;
}

inline statement_line make_line(int year, int month, int day, double amount, std::string_view description,
                                std::string_view category_name, std::string_view comment = {}) {
    return make_line(encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                 static_cast<std::uint16_t>(day)),
                     description, amount, category_name, comment);
}

// The date field read as dd/MM/yyyy: day, month and year where "15/03/2007" has them.
inline void dates_as_day_month_year(calibration& c) {
    c.day_begin = 1;
    c.day_end = 2;
    c.month_begin = 4;
    c.month_end = 5;
    c.year_begin = 7;
    c.year_end = 10;
}

// A statement whose conversion does nothing: its lines are added by hand, or its rows read from a
// text.
class test_statement : public bank_statement {
public:
    explicit test_statement(std::string file_name = "statement.csv") : bank_statement(std::move(file_name)) {}
    void convert_rows() override {}
    void read_text(std::string_view data) { read_rows_from(data); }
};

// A reader of one kind whose rows come from a text; file_name is the name its messages give.
template <class Reader>
class text_statement : public Reader {
public:
    explicit text_statement(std::string file_name) : Reader(std::move(file_name)) {}
    void read_text(std::string_view data) { this->read_rows_from(data); }
};

}  // namespace lumvex::testing
