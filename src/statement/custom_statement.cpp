#include "statement/custom_statement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/read_file.h"
#include "platform/regional.h"
#include "statement/bank_amount.h"
#include "statement/bank_date.h"
#include "statement/bank_fields.h"
#include "statement/text_encoding.h"

namespace lumvex {
namespace {

// The day a row without a readable date gets: 31/12/9999, the date its fall-back pieces make.
const double undated_day = encode_date(fallback_year, fallback_month, fallback_day);

bool names_field(long long index, const row& r) { return index >= 0 && index < r.count(); }

std::string_view trim(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) t.remove_suffix(1);
    return t;
}

std::string_view field_or_fail(const row& r, long long column) {
    if (!names_field(column, r)) throw missing_column_error(column);
    return r.field(static_cast<int>(column));
}

}  // namespace

int custom_statement::description_col(int k) const {
    if (k < 0 || k >= static_cast<int>(calibration_.description_col.size())) throw list_index_error(k);
    return calibration_.description_col[static_cast<std::size_t>(k)];
}

void custom_statement::set_description_col(int k, int index) {
    if (k < 0 || k >= static_cast<int>(calibration_.description_col.size())) throw list_index_error(k);
    calibration_.description_col[static_cast<std::size_t>(k)] = index;
}

void custom_statement::load_calibration() {
    const std::string path = calibration_path();
    if (!file_exists(path)) return;
    calibration_.load(*ini_file::shared(path), calibration_section);
}

void custom_statement::save_calibration() const {
    // One replacement under the settings lock, so the section is never half written nor lost to
    // a concurrent save.
    ini_file::update(calibration_path(), [&](ini_file& ini) { calibration_.save(ini, calibration_section); });
}

void custom_statement::read_rows() {
    if (calibration_.reads_as_before()) {
        undecodable_ = false;
        bank_statement::read_rows();
        return;
    }
    byte_buffer data;
    if (!read_whole_file(file_name(), data)) data.clear();  // an unreadable file reads as no data
    read_decoded(std::move(data));
}

void custom_statement::read_rows_from(std::string_view data) {
    if (calibration_.reads_as_before()) {
        undecodable_ = false;
        bank_statement::read_rows_from(data);
        return;
    }
    read_decoded(byte_buffer(data.begin(), data.end()));
}

void custom_statement::read_decoded(byte_buffer data) {
    const decoded outcome = decode_to_utf8(data, calibration_.encoding);
    undecodable_ = !outcome.valid;
    used_encoding_ = outcome.used;
    bank_statement::read_rows_from(std::move(data), {calibration_.field_separator, calibration_.spreadsheet_fields});
}

std::optional<std::string> custom_statement::calibration_problem() const {
    return row_count() > 0 ? calibration_.problem_with_rows(row_count()) : calibration_.problem();
}

void custom_statement::convert_rows() {
    // Values no file can satisfy, or not this one (a first row of -2147483648, closing rows that
    // leave no row), are named as such rather than as a row that failed or an empty statement.
    if (auto problem = calibration_problem()) {
        clear_lines();
        throw calibration_unusable_error(file_name(), *problem);
    }
    try {
        if (calibration_.reads_as_before())
            convert_as_before();
        else
            convert_with_options();
    } catch (const error& e) {
        // The row that failed is the one after the lines made so far, from the first line read.
        throw located_row_error(static_cast<long long>(calibration_.line_start) + line_count(), e.what());
    }
}

std::string_view custom_statement::stored_description(const row& r, text_store& store) const {
    const auto& columns = calibration_.description_col;
    // Every present field but the fifth entry's is followed by a space. Filtered, lower case
    // and filtered again, in one pass.
    std::size_t room = 0;
    for (const int col : columns)
        if (names_field(col, r)) room += r.field(col).size() + 1;
    // A field may be named more than once; a line's texts stay below 4 GiB as the file does.
    if (room > std::numeric_limits<std::uint32_t>::max()) throw too_large_statement_error(file_name());
    char* const start = store.room(room);
    char* end = start;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (!names_field(columns[k], r)) continue;
        end = copy_plain_lower(r.field(columns[k]), end);
        if (k < 4) *end++ = ' ';
    }
    return store.keep(static_cast<std::size_t>(end - start));
}

void custom_statement::convert_as_before() {
    clear_lines();
    const lumvex::calibration& c = calibration_;
    // 64-bit, so that a line_end at the top of the int range still ends the loop.
    const long long first = c.line_start;
    const long long last = c.line_end;
    if (last >= first && first >= 0 && first < row_count())
        reserve_lines(static_cast<std::size_t>(std::min<long long>(last, row_count() - 1) - first + 1));
    const char separator = regional().decimal_separator;
    text_store& store = texts();
    store.expect(row_text_size() + static_cast<std::size_t>(row_count()));
    for (long long i = first; i <= last; ++i) {
        if (i < 0 || i >= row_count()) throw list_index_error(i);
        const row r = row_at(static_cast<int>(i));

        int year = fallback_year;
        int month = fallback_month;
        int day = fallback_day;
        if (names_field(c.date_col, r)) {
            const std::string_view t = r.field(c.date_col);
            year = date_piece_number(t, c.year_begin, c.year_end, fallback_year);
            month = date_piece_number(t, c.month_begin, c.month_end, fallback_month);
            day = date_piece_number(t, c.day_begin, c.day_end, fallback_day);
        }

        const double date = encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                        static_cast<std::uint16_t>(day));
        const double amount = names_field(c.amount_col, r) ? parse_float(r.field(c.amount_col), separator) : 0.0;

        // Nothing fails from here on, so the line is made in its place.
        append_stored_line(date, amount, stored_description(r, store), undefined_name);
        if (date == undated_day) note_undated_row(static_cast<int>(i));
    }
}

void custom_statement::convert_with_options() {
    clear_lines();
    const lumvex::calibration& c = calibration_;
    const long long first = c.line_start;
    long long last = c.last_row(row_count());
    // Rows after bytes the encoding does not allow are unknown: the conversion stops there.
    if (undecodable_ && c.read_to_end) last = row_count();
    if (last >= first && first >= 0 && first < row_count())
        reserve_lines(static_cast<std::size_t>(std::min<long long>(last, row_count() - 1) - first + 1));
    const amount_format format{c.decimal_separator.value_or(regional().decimal_separator), c.thousands_separator,
                               c.amount_forms};
    std::optional<date_pattern> pattern;
    if (!c.date_pattern.empty()) pattern.emplace(c.date_pattern);
    text_store& store = texts();
    store.expect(row_text_size() + static_cast<std::size_t>(row_count()));

    // Consecutive rows mostly share their date's text.
    std::string_view last_date_text;
    double last_date = 0;
    bool has_last_date = false;
    for (long long i = first; i <= last; ++i) {
        if (i < 0 || i >= row_count()) {
            // The rows end before the line whose bytes the encoding does not allow.
            if (undecodable_ && i == row_count()) throw encoding_error(encoding_name(used_encoding_));
            throw list_index_error(i);
        }
        const row r = row_at(static_cast<int>(i));

        const std::string_view date_text = field_or_fail(r, c.date_col);
        double date = 0;
        if (has_last_date && date_text == last_date_text) {
            date = last_date;
        } else {
            if (pattern) {
                date = pattern->read(date_text);
            } else {
                date = encode_date(
                    static_cast<std::uint16_t>(date_piece_number(date_text, c.year_begin, c.year_end, fallback_year)),
                    static_cast<std::uint16_t>(
                        date_piece_number(date_text, c.month_begin, c.month_end, fallback_month)),
                    static_cast<std::uint16_t>(date_piece_number(date_text, c.day_begin, c.day_end, fallback_day)));
            }
            last_date_text = date_text;
            last_date = date;
            has_last_date = true;
        }

        double amount = 0;
        switch (c.amounts) {
        case amount_layout::signed_column: amount = parse_bank_amount(field_or_fail(r, c.amount_col), format); break;
        case amount_layout::debit_credit: {
            const std::string_view debit_text = trim(field_or_fail(r, c.debit_col));
            const std::string_view credit_text = trim(field_or_fail(r, c.credit_col));
            const double debit = debit_text.empty() ? 0.0 : parse_bank_amount(debit_text, format);
            const double credit = credit_text.empty() ? 0.0 : parse_bank_amount(credit_text, format);
            // A 0 in the other column is no amount of its own.
            if (debit != 0 && credit != 0) throw debit_and_credit_error(debit_text, credit_text);
            amount = debit != 0 ? -std::abs(debit) : credit;
            break;
        }
        case amount_layout::indicator: {
            amount = parse_bank_amount(field_or_fail(r, c.amount_col), format);
            if (equal_ignoring_case(trim(field_or_fail(r, c.indicator_col)), trim(c.debit_text)))
                amount = -std::abs(amount);
            break;
        }
        }
        if (c.sign_flip && amount != 0) amount = -amount;

        append_stored_line(date, amount, stored_description(r, store), undefined_name);
        if (date == undated_day) note_undated_row(static_cast<int>(i));
    }
}

std::unique_ptr<custom_statement> create_custom_statement(const std::string& path) {
    auto statement = std::make_unique<custom_statement>(path);
    statement->load_calibration();
    return statement;
}

}  // namespace lumvex
