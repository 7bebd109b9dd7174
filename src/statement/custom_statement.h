#pragma once
// The statement of any other bank's layout, read under the calibration kept in section
// [CustomStatement] of the working folder's config.ini.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "statement/bank_statement.h"
#include "statement/calibration.h"

namespace lumvex {

class custom_statement : public bank_statement {
public:
    using span = std::pair<int, int>;
    using bank_statement::bank_statement;

    [[nodiscard]] const lumvex::calibration& calibration() const { return calibration_; }
    void set_calibration(const lumvex::calibration& value) { calibration_ = value; }

    [[nodiscard]] int line_start() const { return calibration_.line_start; }
    void set_line_start(int value) { calibration_.line_start = value; }
    [[nodiscard]] int line_end() const { return calibration_.line_end; }
    void set_line_end(int value) { calibration_.line_end = value; }
    [[nodiscard]] int date_col() const { return calibration_.date_col; }
    void set_date_col(int value) { calibration_.date_col = value; }
    [[nodiscard]] int amount_col() const { return calibration_.amount_col; }
    void set_amount_col(int value) { calibration_.amount_col = value; }
    [[nodiscard]] span year_span() const { return {calibration_.year_begin, calibration_.year_end}; }
    void set_year_span(int begin, int end) {
        calibration_.year_begin = begin;
        calibration_.year_end = end;
    }
    [[nodiscard]] span month_span() const { return {calibration_.month_begin, calibration_.month_end}; }
    void set_month_span(int begin, int end) {
        calibration_.month_begin = begin;
        calibration_.month_end = end;
    }
    [[nodiscard]] span day_span() const { return {calibration_.day_begin, calibration_.day_end}; }
    void set_day_span(int begin, int end) {
        calibration_.day_begin = begin;
        calibration_.day_end = end;
    }
    // k from 0 to 4; fails with an out-of-range error otherwise.
    [[nodiscard]] int description_col(int k) const;
    void set_description_col(int k, int index);

    // Reads the calibration from calibration_path(); a missing file changes nothing.
    void load_calibration();
    // Writes the calibration over the existing keys; fails with "Unable to write to %s".
    void save_calibration() const;

    // Reads the file as the calibration's encoding and field separator say.
    void read_rows() override;
    // Fails before any row with "'%s' cannot be read under the calibration: ..." when the
    // calibration cannot read these rows (see calibration_problem).
    void convert_rows() override;
    // Why the calibration cannot read the rows read: calibration::problem_with_rows for a file
    // with rows, calibration::problem for one without. None when it can.
    [[nodiscard]] std::optional<std::string> calibration_problem() const;

protected:
    // Reads rows from data as read_rows reads them from the file.
    void read_rows_from(std::string_view data);

private:
    void read_decoded(byte_buffer data);
    void convert_as_before();
    void convert_with_options();
    // The description of a row's fields, kept in store.
    [[nodiscard]] std::string_view stored_description(const row& r, text_store& store) const;

    lumvex::calibration calibration_;
    // The file held bytes its encoding does not allow: the rows end before the line holding them.
    bool undecodable_ = false;
    text_encoding used_encoding_ = text_encoding::as_read;
};

// Sets the file name and loads the calibration.
[[nodiscard]] std::unique_ptr<custom_statement> create_custom_statement(const std::string& path);

}  // namespace lumvex
