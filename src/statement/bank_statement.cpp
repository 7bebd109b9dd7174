#include "statement/bank_statement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/safe_file.h"

namespace lumvex {

// ---- rows ------------------------------------------------------------------------------------

std::vector<std::string> split_fields(std::string_view text) {
    std::vector<std::string> fields;
    for_each_field(text, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

std::string_view row::field(int index) const {
    if (index < 0 || index >= count_) throw list_index_error(index);
    const std::uint32_t b = index == 0 ? begin_ : ends_[index - 1];
    return std::string_view(*text_).substr(b, ends_[index] - b);
}

std::vector<std::string> row::fields() const {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count_));
    for (int i = 0; i < count_; ++i) out.emplace_back(field(i));
    return out;
}

// ---- bank_statement --------------------------------------------------------------------------

bank_statement::bank_statement(std::string file_name) : file_name_(std::move(file_name)) {}

bank_statement::~bank_statement() = default;

void bank_statement::read_rows() {
    std::string data;
    if (!read_whole_file(file_name_, data)) data.clear();  // an unreadable file reads as no data
    read_rows_from(data);
}

void bank_statement::read_rows_from(std::string_view data) {
    clear_rows();
    // Offsets into the packed rows are 32-bit; no statement comes near that size.
    if (data.size() > std::numeric_limits<std::uint32_t>::max())
        throw error("'" + file_name_ + "' is too large to be read as a statement");
    row_text_.reserve(data.size());
    row_first_.reserve(static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) + 1);
    for_each_physical_line(data, [&](std::string_view text) {
        row_first_.push_back(static_cast<std::uint32_t>(field_ends_.size()));
        for_each_field(text, [&](std::string_view field) {
            row_text_.append(field);
            field_ends_.push_back(static_cast<std::uint32_t>(row_text_.size()));
        });
    });
}

void bank_statement::add_row(const std::vector<std::string>& fields) {
    std::size_t size = row_text_.size();
    for (const auto& f : fields) size += f.size();
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw error("'" + file_name_ + "' is too large to be read as a statement");
    row_first_.push_back(static_cast<std::uint32_t>(field_ends_.size()));
    for (const auto& f : fields) {
        row_text_.append(f);
        field_ends_.push_back(static_cast<std::uint32_t>(row_text_.size()));
    }
}

row bank_statement::row_at(int index) const {
    if (index < 0 || index >= row_count()) throw list_index_error(index);
    const auto i = static_cast<std::size_t>(index);
    const std::uint32_t first = row_first_[i];
    const std::uint32_t next = i + 1 < row_first_.size() ? row_first_[i + 1]
                                                         : static_cast<std::uint32_t>(field_ends_.size());
    const std::uint32_t begin = first == 0 ? 0 : field_ends_[first - 1];
    return row(&row_text_, field_ends_.data() + first, begin, static_cast<int>(next - first));
}

void bank_statement::clear_rows() {
    row_text_.clear();
    field_ends_.clear();
    row_first_.clear();
}

statement_line& bank_statement::line_at(int index) {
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
void bank_statement::add_line(statement_line&& line) { lines_.push_back(std::move(line)); }

void bank_statement::remove_line(const statement_line& line) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (&lines_[i] == &line) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void bank_statement::clear_lines() { lines_.clear(); }

void bank_statement::release_contents() {
    std::vector<statement_line>().swap(lines_);
    std::string().swap(row_text_);
    std::vector<std::uint32_t>().swap(field_ends_);
    std::vector<std::uint32_t>().swap(row_first_);
}

// ---- the categorised file --------------------------------------------------------------------

std::string bank_statement::categorised_path() const {
    // The extension runs from the last full stop and may hold no folder separator; it is ".tvln"
    // exactly when the name ends so, since ".tvln" holds no further full stop or separator.
    static constexpr std::string_view extension = ".tvln";
    if (std::string_view(file_name_).ends_with(extension)) return file_name_;
    return file_name_ + std::string(extension);
}

void bank_statement::save_categorised() const { replace_file(categorised_path(), encode_categorised(lines_)); }

void bank_statement::load_categorised() {
    clear_lines();
    const std::string path = categorised_path();
    std::string data;
    if (!read_whole_file(path, data)) return;  // no file: no lines, no message
    decode_categorised(data, path, *this);
}

namespace {

void put_u16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put_u32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void put_u64(std::string& out, std::uint64_t v) {
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void put_text(std::string& out, const std::string& text) {
    put_u32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(text.size())));
    out.append(text);
}

// Reads the file the way the loader's stream does: a read that finds fewer bytes than it needs
// fails, leaves its value as it started and leaves nothing more to read.
class record_reader {
public:
    record_reader(std::string_view data, const std::string& path) : data_(data), path_(path) {}

    std::uint64_t read_le(std::size_t size) {
        if (data_.size() - pos_ < size) {
            pos_ = data_.size();
            return 0;
        }
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < size; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(data_[pos_ + i])) << (8 * i);
        pos_ += size;
        return v;
    }

    std::uint16_t read_u16() { return static_cast<std::uint16_t>(read_le(2)); }
    std::int32_t read_i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(read_le(4))); }
    double read_double() { return std::bit_cast<double>(read_le(8)); }

    // A text record; the text ends at its first zero byte. A length that the rest of the file
    // cannot hold means the file is no categorised statement.
    std::string_view read_text() {
        const std::int32_t length = read_i32();
        if (length < 0 || static_cast<std::size_t>(length) > remaining())
            throw error("'" + path_ + "' is not a valid categorised statement file");
        std::string_view text = data_.substr(pos_, static_cast<std::size_t>(length));
        pos_ += static_cast<std::size_t>(length);
        const auto zero = text.find('\0');
        return zero == std::string_view::npos ? text : text.substr(0, zero);
    }

    [[nodiscard]] std::size_t remaining() const { return data_.size() - pos_; }

private:
    std::string_view data_;
    const std::string& path_;
    std::size_t pos_ = 0;
};

// Date, four empty text records and the amount.
constexpr std::size_t smallest_record = 6 + 4 * 4 + 8;

}  // namespace

std::string encode_categorised(const std::vector<statement_line>& lines) {
    std::size_t size = 4;
    for (const auto& line : lines)
        size += smallest_record + line.spare_text().size() + line.description().size() + line.comment().size() +
                line.line_category().name().size();
    std::string out;
    out.reserve(size);
    put_u32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(lines.size())));
    for (const auto& line : lines) {
        const civil_date date = decode_date(line.date());
        put_u16(out, date.year);
        put_u16(out, date.month);
        put_u16(out, date.day);
        put_text(out, line.spare_text());
        put_text(out, line.description());
        put_text(out, line.comment());
        put_text(out, line.line_category().name());
        put_u64(out, std::bit_cast<std::uint64_t>(line.amount()));
    }
    return out;
}

void decode_categorised(std::string_view data, const std::string& path, bank_statement& into) {
    record_reader in(data, path);
    const std::int32_t count = in.read_i32();
    if (count <= 0) return;
    // The count may promise far more than the file holds; never reserve beyond what fits.
    into.reserve_lines(static_cast<std::size_t>(into.line_count()) +
                       std::min<std::size_t>(static_cast<std::size_t>(count), in.remaining() / smallest_record + 1));
    for (std::int32_t r = 0; r < count; ++r) {
        statement_line line;
        const std::uint16_t year = in.read_u16();
        const std::uint16_t month = in.read_u16();
        const std::uint16_t day = in.read_u16();
        line.set_date(encode_date(year, month, day));
        line.set_spare_text(in.read_text());
        line.set_description(in.read_text());
        line.set_comment(in.read_text());
        line.line_category().set_name(in.read_text());
        line.set_amount(in.read_double());
        into.add_line(std::move(line));
    }
}

bool read_whole_file(const std::string& path, std::string& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // One read of the known size; the loop also takes what a growing or special file adds.
    std::size_t capacity = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 65536;
    out.resize(capacity);
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) out.resize(out.size() * 2);
        const ssize_t got = ::read(fd, out.data() + used, out.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.clear();
            return false;
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    ::close(fd);
    out.resize(used);
    return true;
}

}  // namespace lumvex
