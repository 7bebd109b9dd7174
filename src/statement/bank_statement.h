#pragma once
// The container of one loaded statement: its file name, its lines and the raw rows of the last
// read. The two kinds of statement differ only in how rows become lines.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bulk_memory.h"
#include "statement/statement_line.h"

namespace lumvex {

// The fields of one line of a comma-separated file: split at commas outside a field's first
// double quote, trimmed of bytes 0-32, empty fields dropped, double quotes kept.
[[nodiscard]] std::vector<std::string> split_fields(std::string_view text);

// Calls field(std::string_view) for each field of text, as split_fields splits it.
template <class Field>
void for_each_field(std::string_view text, Field&& field);

// Calls line(std::string_view) for each physical line of data, as the statement reader reads
// them: a carriage return before a line feed is dropped, the text ends at its first zero byte,
// empty texts are skipped, a long line is read whole.
template <class Line>
void for_each_physical_line(std::string_view data, Line&& line);

// A read-only view of one raw row. Fields are 0-based; an index outside the row fails with
// "List index out of bounds (%d)".
class row {
public:
    row(const char* text, const std::uint32_t* ends, std::uint32_t begin, int count)
        : text_(text), ends_(ends), begin_(begin), count_(count) {}
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] std::string_view field(int index) const {
        if (index < 0 || index >= count_) fail_index(index);
        const std::uint32_t b = index == 0 ? begin_ : ends_[index - 1];
        return {text_ + b, ends_[index] - b};
    }
    [[nodiscard]] std::vector<std::string> fields() const;

private:
    [[noreturn]] static void fail_index(int index);

    const char* text_;
    const std::uint32_t* ends_;  // end offset of each field in text_, fields back to back
    std::uint32_t begin_;        // start offset of the row's first field
    int count_;
};

// The bytes that the lines of one statement refer to: blocks filled one after another, and whole
// file buffers kept as they were read. Nothing is freed before the store is cleared.
class text_store {
public:
    // Room for n bytes at the end of the store, valid until the next call.
    char* room(std::size_t n);
    // Keeps the first n bytes of the last room and returns them.
    std::string_view keep(std::size_t n);
    // Keeps a whole buffer; its bytes stay where they are.
    std::string_view keep_buffer(byte_buffer buffer);
    // A hint of how many bytes are coming, so that the first block is the right size.
    void expect(std::size_t bytes) { expected_ = bytes; }
    void clear();

private:
    std::vector<bulk_block> blocks_;
    std::vector<byte_buffer> buffers_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t expected_ = 0;
};

using line_list = std::vector<statement_line, bulk_allocator<statement_line>>;

class bank_statement {
public:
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

    [[nodiscard]] int line_count() const { return static_cast<int>(lines_.size()); }
    // Fails with an out-of-range error for an index not below line_count.
    [[nodiscard]] statement_line& line_at(int index);
    [[nodiscard]] const statement_line& line_at(int index) const;
    [[nodiscard]] const line_list& lines() const { return lines_; }

    [[nodiscard]] int row_count() const { return static_cast<int>(row_first_.size()); }
    // Fails with an out-of-range error for an index not below row_count.
    [[nodiscard]] row row_at(int index) const;
    // Appends a row of the given fields (as read_rows does for each line).
    void add_row(const std::vector<std::string>& fields);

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
    void read_rows_from(std::string_view data);
    [[nodiscard]] std::size_t row_text_size() const { return row_text_.size(); }
    // The bytes that the readers' lines refer to (see append_stored_line).
    text_store& texts() { return texts_; }
    // The category of every line a reader makes; its name is of static storage.
    static constexpr std::string_view undefined_name = "undefined";
    // A new line at the end, for a reader once nothing can fail any more. Its description and
    // category name are bytes that texts() keeps (or of static storage) and plain text already.
    statement_line& append_stored_line(double date, double amount, std::string_view description,
                                       std::string_view category_name) {
        return lines_.emplace_back(statement_line::stored_texts{}, date, amount, description, category_name);
    }
    friend void decode_categorised(std::string_view data, const std::string& path, bank_statement& into);
    friend void decode_categorised(byte_buffer&& data, const std::string& path, bank_statement& into);

private:
    // Splits the bytes of a file into the rows, keeping the buffer for them.
    void split_rows(byte_buffer data);

    std::string file_name_;
    line_list lines_;
    text_store texts_;
    // Raw rows, packed: every field's bytes back to back in row_text_, the end of each field in
    // field_ends_, and the index of each row's first field in row_first_.
    byte_buffer row_text_;
    std::vector<std::uint32_t, bulk_allocator<std::uint32_t>> field_ends_;
    std::vector<std::uint32_t, bulk_allocator<std::uint32_t>> row_first_;
};

// The categorised file's bytes for a list of lines, and the lines of such bytes (path names the
// file in messages). Loading appends to lines and stops with an error as the loader does.
[[nodiscard]] std::string encode_categorised(std::span<const statement_line> lines);
void decode_categorised(std::string_view data, const std::string& path, bank_statement& into);
// The same for bytes the statement may keep: its lines then refer to the descriptions in them.
void decode_categorised(byte_buffer&& data, const std::string& path, bank_statement& into);

// Reads a whole file; false when it cannot be opened or read.
[[nodiscard]] bool read_whole_file(const std::string& path, std::string& out);
[[nodiscard]] bool read_whole_file(const std::string& path, byte_buffer& out);

}  // namespace lumvex

#include "statement/bank_statement_inl.h"
