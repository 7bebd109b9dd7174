/*
 * Holds one statement in two stages: raw rows, filled by read_rows, read_rows_from or add_row, and
 * lines, which a derived class makes from them in convert_rows. Reading rows leaves the lines
 * alone, and releasing the rows does too. Lines may refer to bytes kept in texts_, so the two are
 * moved, swapped and cleared together, lines first where they are destroyed. The categorised file
 * bypasses the rows: load_categorised decodes it straight into lines.
 */
#include "statement/bank_statement.h"

#include <utility>

#include "platform/errors.h"
#include "platform/read_file.h"
#include "statement/categorised_file.h"

namespace lumvex {

bank_statement::bank_statement(std::string file_name) : file_name_(std::move(file_name)) {}

bank_statement::~bank_statement() = default;

void bank_statement::reserve_lines(std::size_t count) { lines_.reserve(room_for_lines(count)); }

void bank_statement::read_rows() {
    clear_rows();
    byte_buffer data;
    if (!read_whole_file(file_name_, data)) data.clear();  // an unreadable file reads as no data
    rows_.split(std::move(data), file_name_);
}

void bank_statement::read_rows_from(std::string_view data) {
    clear_rows();
    // The bytes are copied into a buffer of their own, so data need not outlive the call.
    rows_.split(byte_buffer(data.begin(), data.end()), file_name_);
}

void bank_statement::read_rows_from(byte_buffer data, const field_options& options) {
    clear_rows();
    rows_.split(std::move(data), file_name_, options);
}

void bank_statement::clear_rows() { rows_.clear(); }

void bank_statement::release_rows() { rows_.release(); }

row bank_statement::row_at(int index) const { return rows_.at(index); }

void bank_statement::add_row(const std::vector<std::string>& fields) { rows_.add(fields, file_name_); }

statement_line& bank_statement::line_at(int index) {
    // Checked while index is still signed, since a negative one would become a huge std::size_t.
    if (index < 0 || index >= line_count()) throw list_index_error(index);
    return lines_[static_cast<std::size_t>(index)];
}

const statement_line& bank_statement::line_at(int index) const {
    if (index < 0 || index >= line_count()) throw list_index_error(index);
    return lines_[static_cast<std::size_t>(index)];
}

double bank_statement::category_total(std::string_view name) const {
    double total = 0;
    for (const auto& line : lines_)
        if (name.empty() || line.line_category().name() == name) total += line.amount();
    return total;
}

double bank_statement::expense_total() const {
    double total = 0;
    for (const auto& line : lines_)
        if (line.amount() < 0) total += line.amount();
    return total;
}

void bank_statement::add_line(const statement_line& line) { lines_.push_back(line); }

void bank_statement::add_line(statement_line&& line) {
    // Texts kept by another statement's store get blocks of their own.
    for (line_text* text : {&line.description_, &line.category_.name_})
        if (text->in_store()) text->assign(text->view());
    lines_.push_back(std::move(line));
}

void bank_statement::remove_line(const statement_line& line) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Lines are compared by address, so an equal line elsewhere is left alone. The loop must
        // end after the erase, because line then no longer refers to the object that was asked
        // for.
        if (&lines_[i] == &line) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

error bank_statement::located_row_error(long long index, const std::string& message) const {
    // index counts from 0 and the message from 1. The file's line number is added only for a row
    // that exists, since rows_ is asked for it.
    if (index >= 0 && index < row_count())
        return row_error(index + 1, rows_.line_number(static_cast<int>(index)), file_name_, message);
    return row_error(index + 1, file_name_, message);
}

void bank_statement::clear_lines() {
    undated_rows_.clear();
    lines_.clear();
    texts_.clear();  // no line refers to it any more
}

void bank_statement::insert_line(int index, const statement_line& line) {
    // An index equal to line_count() is allowed and appends.
    if (index < 0 || index > line_count()) throw list_index_error(index);
    lines_.insert(lines_.begin() + index, line);
}

void bank_statement::remove_line_at(int index) {
    if (index < 0 || index >= line_count()) throw list_index_error(index);
    lines_.erase(lines_.begin() + index);
}

bank_statement::line_contents bank_statement::take_lines() {
    line_contents taken;
    // Both members go together, because a taken line may refer to bytes in the store. The rows and
    // undated_rows_ stay behind.
    taken.lines.swap(lines_);
    std::swap(taken.texts, texts_);
    return taken;
}

void bank_statement::put_lines(line_contents&& contents) {
    lines_.swap(contents.lines);
    std::swap(texts_, contents.texts);
    // After the swaps contents holds the statement's former lines and texts; the lines go first,
    // before the bytes they may refer to.
    contents.lines.clear();
    contents.texts.clear();
}

void bank_statement::release_contents() {
    // Swapping with an empty temporary frees the vector's memory, which clear() would keep as
    // capacity.
    line_list().swap(lines_);
    texts_.clear();
    rows_.release();
}

std::string bank_statement::categorised_path() const { return categorised_path_of(file_name_); }

void bank_statement::load_categorised() {
    // Done before the file is opened, so a missing file leaves the statement without lines rather
    // than with its former ones.
    clear_lines();
    const std::string path = categorised_path();
    // A file that cannot be read is no record's fault: its error stands alone.
    byte_buffer data;
    if (!read_whole_file(path, data)) return;  // no file: no lines, no message
    // Lines added before a failure are not taken back here, and the count in the handler depends
    // on that.
    try {
        decode_categorised(std::move(data), path, *this);
    } catch (const error& e) {
        // The record that failed is the one after the lines read so far.
        throw record_error(line_count() + 1, path, e.what());
    }
}

void bank_statement::save_categorised() const { save_categorised_file(categorised_path(), lines_); }

}  // namespace lumvex
