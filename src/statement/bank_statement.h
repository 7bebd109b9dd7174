#pragma once
// The container of one loaded statement: its file name, its lines and the raw rows of the last
// read. The two kinds of statement differ only in how rows become lines.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bulk_memory.h"
#include "platform/errors.h"
#include "statement/statement_line.h"
#include "statement/statement_rows.h"
#include "statement/text_store.h"

namespace lumvex {

using line_list = std::vector<statement_line, bulk_allocator<statement_line>>;

class bank_statement {
public:
    // The category of every line a reader makes; its name is of static storage.
    static constexpr std::string_view undefined_name = "undefined";

    explicit bank_statement(std::string file_name);
    virtual ~bank_statement();
    bank_statement(const bank_statement&) = delete;
    bank_statement& operator=(const bank_statement&) = delete;

    [[nodiscard]] const std::string& file_name() const { return file_name_; }
    void set_file_name(std::string_view path) { file_name_ = path; }

    // Reads the file into rows; a file that cannot be opened gives no rows and no message.
    virtual void read_rows();
    // Replaces the lines with those converted from the rows.
    virtual void convert_rows() = 0;
    // Gives back the memory of what read_rows read (the file's bytes and the rows), which the
    // lines no longer need once converted; row_count() is 0 afterwards.
    virtual void release_rows();

    [[nodiscard]] int line_count() const { return static_cast<int>(lines_.size()); }
    // Fails with an out-of-range error for an index not below line_count.
    [[nodiscard]] statement_line& line_at(int index);
    [[nodiscard]] const statement_line& line_at(int index) const;
    [[nodiscard]] const line_list& lines() const { return lines_; }

    [[nodiscard]] int row_count() const { return rows_.count(); }
    // Fails with an out-of-range error for an index not below row_count.
    [[nodiscard]] row row_at(int index) const;
    // Appends a row of the given fields (as read_rows does for each line).
    void add_row(const std::vector<std::string>& fields);
    // The file's line (from 1) that a row came from.
    [[nodiscard]] long long row_line_number(int index) const { return rows_.line_number(index); }
    // The rows (from 1) of the last conversion that had no readable date and were dated
    // 31/12/9999, in order.
    [[nodiscard]] const std::vector<long long>& undated_rows() const { return undated_rows_; }

    // Sum of the amounts whose category name equals name byte for byte; of all lines when empty.
    [[nodiscard]] double category_total(std::string_view name) const;
    // Sum of the amounts below 0.
    [[nodiscard]] double expense_total() const;

    void add_line(const statement_line& line);
    void add_line(statement_line&& line);
    // Removes the line that is that very object; a reference to no line of this statement
    // changes nothing.
    void remove_line(const statement_line& line);
    void clear_lines();
    // Puts a line at index (0 to line_count), moving the later ones up; removes the line at an
    // index below line_count. Both fail with an out-of-range error otherwise.
    void insert_line(int index, const statement_line& line);
    void remove_line_at(int index);
    // The lines with the store their texts lie in, taken out whole (the statement is left without
    // lines) and put back whole, replacing the lines it has: a statement can be emptied and
    // restored without copying a text.
    struct line_contents {
        line_list lines;
        text_store texts;
    };
    [[nodiscard]] line_contents take_lines();
    void put_lines(line_contents&& contents);
    void release_contents();
    // Room for count lines at once (a reader knows how many rows it converts).
    void reserve_lines(std::size_t count);

    // The categorised file: file_name, with ".tvln" appended unless it already ends so.
    [[nodiscard]] std::string categorised_path() const;
    // Writes all lines to categorised_path() by safe replacement; fails with "Unable to write to %s".
    void save_categorised() const;
    // Replaces the lines with those of the file at categorised_path().
    void load_categorised();

protected:
    void clear_rows();
    [[nodiscard]] std::uint16_t row_dropped_fields(int index) const { return rows_.dropped_fields(index); }
    void note_undated_row(int index) { undated_rows_.push_back(static_cast<long long>(index) + 1); }
    // The error of the row at index, named by its row and line.
    [[nodiscard]] error located_row_error(long long index, const std::string& message) const;
    void read_rows_from(std::string_view data);
    // Replaces the rows with those of a file's bytes split as the options say.
    void read_rows_from(byte_buffer data, const field_options& options);
    [[nodiscard]] std::size_t row_text_size() const { return rows_.text_size(); }
    // The bytes that the readers' lines refer to (see append_stored_line).
    text_store& texts() { return texts_; }
    // A new line at the end, for a reader once nothing can fail any more. Its description and
    // category name are bytes that texts() keeps (or of static storage) and plain text already.
    statement_line& append_stored_line(double date, double amount, std::string_view description,
                                       std::string_view category_name) {
        return lines_.emplace_back(statement_line::stored_texts{}, date, amount, description, category_name);
    }
    friend void decode_categorised(std::string_view data, const std::string& path, bank_statement& into);
    friend void decode_categorised(byte_buffer&& data, const std::string& path, bank_statement& into);

private:
    std::string file_name_;
    line_list lines_;
    text_store texts_;
    row_table rows_;
    std::vector<long long> undated_rows_;
};

}  // namespace lumvex
