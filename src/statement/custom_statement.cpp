#include "statement/custom_statement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/regional.h"

namespace lumvex {
namespace {

constexpr const char* description_keys[5] = {"description_1", "description_2", "description_3", "description_4",
                                              "description_5"};

bool names_field(int index, const row& r) { return index >= 0 && index < r.count(); }

}  // namespace

std::string_view date_part(std::string_view text, int begin, int end) {
    const long long length = static_cast<long long>(end) - begin + 1;
    if (length <= 0) return {};
    const long long start = std::max(begin, 1);
    if (start > static_cast<long long>(text.size())) return {};
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

int custom_statement::description_col(int k) const {
    if (k < 0 || k >= static_cast<int>(description_col_.size())) throw list_index_error(k);
    return description_col_[static_cast<std::size_t>(k)];
}

void custom_statement::set_description_col(int k, int index) {
    if (k < 0 || k >= static_cast<int>(description_col_.size())) throw list_index_error(k);
    description_col_[static_cast<std::size_t>(k)] = index;
}

void custom_statement::load_calibration() {
    const std::string path = calibration_path();
    if (!file_exists(path)) return;
    const ini_file ini = ini_file::open(path);
    const auto read = [&](const char* key, int fallback) { return ini.read_integer(calibration_section, key, fallback); };
    line_start_ = read("line_start", 0);
    line_end_ = read("line_end", 0);
    date_col_ = read("date_col", 0);
    amount_col_ = read("amount_col", 0);
    year_begin_ = read("year_begin", 0);
    year_end_ = read("year_end", 0);
    month_begin_ = read("month_begin", 0);
    month_end_ = read("month_end", 0);
    day_begin_ = read("day_begin", 0);
    day_end_ = read("day_end", 0);
    for (std::size_t k = 0; k < description_col_.size(); ++k) description_col_[k] = read(description_keys[k], -1);
}

void custom_statement::save_calibration() const {
    ini_file ini = ini_file::open(calibration_path());
    const auto write = [&](const char* key, int value) { ini.write_integer(calibration_section, key, value); };
    write("line_start", line_start_);
    write("line_end", line_end_);
    write("date_col", date_col_);
    write("amount_col", amount_col_);
    write("year_begin", year_begin_);
    write("year_end", year_end_);
    write("month_begin", month_begin_);
    write("month_end", month_end_);
    write("day_begin", day_begin_);
    write("day_end", day_end_);
    for (std::size_t k = 0; k < description_col_.size(); ++k) write(description_keys[k], description_col_[k]);
    ini.commit();  // one replacement, so the section is never half written
}

void custom_statement::convert_rows() {
    clear_lines();
    // 64-bit, so that a line_end at the top of the int range still ends the loop.
    const long long first = line_start_;
    const long long last = line_end_;
    if (last >= first && first >= 0 && first < row_count())
        reserve_lines(static_cast<std::size_t>(std::min<long long>(last, row_count() - 1) - first + 1));
    const char separator = regional().decimal_separator;
    text_store& store = texts();
    store.expect(row_text_size() + static_cast<std::size_t>(row_count()));
    for (long long i = first; i <= last; ++i) {
        if (i < 0 || i >= row_count()) throw list_index_error(i);
        const row r = row_at(static_cast<int>(i));

        int year = 9999;
        int month = 12;
        int day = 31;
        if (names_field(date_col_, r)) {
            const std::string_view t = r.field(date_col_);
            year = try_parse_int(date_part(t, year_begin_, year_end_)).value_or(9999);
            month = try_parse_int(date_part(t, month_begin_, month_end_)).value_or(12);
            day = try_parse_int(date_part(t, day_begin_, day_end_)).value_or(31);
        }

        const double date = encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                        static_cast<std::uint16_t>(day));
        const double amount = names_field(amount_col_, r) ? parse_float(r.field(amount_col_), separator) : 0.0;

        // Every present field but the fifth entry's is followed by a space. Filtered, lower case
        // and filtered again, in one pass.
        std::size_t room = 0;
        for (const int col : description_col_)
            if (names_field(col, r)) room += r.field(col).size() + 1;
        // A field may be named more than once; a line's texts stay below 4 GiB as the file does.
        if (room > std::numeric_limits<std::uint32_t>::max())
            throw error("'" + file_name() + "' is too large to be read as a statement");
        char* const start = store.room(room);
        char* end = start;
        for (std::size_t k = 0; k < description_col_.size(); ++k) {
            if (!names_field(description_col_[k], r)) continue;
            end = copy_plain_lower(r.field(description_col_[k]), end);
            if (k < 4) *end++ = ' ';
        }

        // Nothing fails from here on, so the line is made in its place.
        append_stored_line(date, amount, store.keep(static_cast<std::size_t>(end - start)), undefined_name);
    }
}

std::unique_ptr<custom_statement> create_custom_statement(const std::string& path) {
    auto statement = std::make_unique<custom_statement>(path);
    statement->load_calibration();
    return statement;
}

}  // namespace lumvex
