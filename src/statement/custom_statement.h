#pragma once
// The statement of any other bank's layout, read under the calibration kept in section
// [CustomStatement] of the working folder's config.ini.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "statement/bank_statement.h"

namespace lumvex {

inline constexpr const char* calibration_section = "CustomStatement";

class custom_statement : public bank_statement {
public:
    using span = std::pair<int, int>;
    using bank_statement::bank_statement;

    [[nodiscard]] int line_start() const { return line_start_; }
    void set_line_start(int value) { line_start_ = value; }
    [[nodiscard]] int line_end() const { return line_end_; }
    void set_line_end(int value) { line_end_ = value; }
    [[nodiscard]] int date_col() const { return date_col_; }
    void set_date_col(int value) { date_col_ = value; }
    [[nodiscard]] int amount_col() const { return amount_col_; }
    void set_amount_col(int value) { amount_col_ = value; }
    [[nodiscard]] span year_span() const { return {year_begin_, year_end_}; }
    void set_year_span(int begin, int end) { year_begin_ = begin; year_end_ = end; }
    [[nodiscard]] span month_span() const { return {month_begin_, month_end_}; }
    void set_month_span(int begin, int end) { month_begin_ = begin; month_end_ = end; }
    [[nodiscard]] span day_span() const { return {day_begin_, day_end_}; }
    void set_day_span(int begin, int end) { day_begin_ = begin; day_end_ = end; }
    // k from 0 to 4; fails with an out-of-range error otherwise.
    [[nodiscard]] int description_col(int k) const;
    void set_description_col(int k, int index);

    // Reads the calibration from calibration_path(); a missing file changes nothing.
    void load_calibration();
    // Writes the fifteen keys over the existing ones; fails with "Unable to write to %s".
    void save_calibration() const;

    void convert_rows() override;

private:
    int line_start_ = 0;
    int line_end_ = 0;
    int date_col_ = 0;
    int amount_col_ = 0;
    int year_begin_ = 0;
    int year_end_ = 0;
    int month_begin_ = 0;
    int month_end_ = 0;
    int day_begin_ = 0;
    int day_end_ = 0;
    std::array<int, 5> description_col_{-1, -1, -1, -1, -1};
};

// The part of text from 1-based position begin to end inclusive, under the calibration's rules.
[[nodiscard]] std::string_view date_part(std::string_view text, int begin, int end);

// Sets the file name and loads the calibration.
[[nodiscard]] std::unique_ptr<custom_statement> create_custom_statement(const std::string& path);

}  // namespace lumvex
