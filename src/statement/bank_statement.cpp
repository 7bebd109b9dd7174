#include "statement/bank_statement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/safe_file.h"
#include "statement/plain_bytes.h"

namespace lumvex {

// ---- rows ------------------------------------------------------------------------------------

std::vector<std::string> split_fields(std::string_view text) {
    std::vector<std::string> fields;
    for_each_field(text, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

void row::fail_index(int index) { throw list_index_error(index); }

std::vector<std::string> row::fields() const {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count_));
    for (int i = 0; i < count_; ++i) out.emplace_back(field(i));
    return out;
}

// ---- the text store --------------------------------------------------------------------------

char* text_store::room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - next_) >= n) return next_;
    // The first block takes what was announced, or just what is asked for; later ones double, up to
    // 8 MiB, unless one text needs more.
    constexpr std::size_t largest = std::size_t{1} << 23;
    std::size_t size = expected_;
    if (size == 0 && !blocks_.empty()) size = std::min(blocks_.back().size() * 2, largest);
    expected_ = 0;
    size = std::max(size, n);
    blocks_.emplace_back(size);
    next_ = blocks_.back().data();
    end_ = next_ + blocks_.back().size();
    return next_;
}

std::string_view text_store::keep(std::size_t n) {
    const std::string_view kept(next_, n);
    next_ += n;
    return kept;
}

std::string_view text_store::keep_buffer(byte_buffer buffer) {
    buffers_.push_back(std::move(buffer));  // a moved vector keeps its bytes where they are
    return {buffers_.back().data(), buffers_.back().size()};
}

void text_store::clear() {
    blocks_.clear();
    buffers_.clear();
    next_ = nullptr;
    end_ = nullptr;
    expected_ = 0;
}

// ---- bank_statement --------------------------------------------------------------------------

bank_statement::bank_statement(std::string file_name) : file_name_(std::move(file_name)) {}

bank_statement::~bank_statement() = default;

void bank_statement::reserve_lines(std::size_t count) { lines_.reserve(count); }

void bank_statement::read_rows() {
    clear_rows();
    byte_buffer data;
    if (!read_whole_file(file_name_, data)) data.clear();  // an unreadable file reads as no data
    split_rows(std::move(data));
}

void bank_statement::read_rows_from(std::string_view data) {
    clear_rows();
    split_rows(byte_buffer(data.begin(), data.end()));
}

namespace {

// Bytes that end the plain run of a field: the comma, the double quote and the zero byte.
constexpr std::array<bool, 256> make_field_stops() {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(',')] = true;
    stops[static_cast<unsigned char>('"')] = true;
    stops[0] = true;
    return stops;
}
constexpr std::array<bool, 256> field_stops = make_field_stops();

bool is_blank_byte(char c) { return static_cast<unsigned char>(c) <= 32; }

// In blocks of 255 bytes with byte-sized counts, so that the compiler counts many bytes at a time.
void count_line_feeds_and_commas(const byte_buffer& data, std::size_t& line_feeds, std::size_t& commas) {
    std::size_t feeds = 0;
    std::size_t found = 0;
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const std::size_t block = std::min<std::size_t>(left, 255);
        std::uint8_t block_feeds = 0;
        std::uint8_t block_commas = 0;
        for (std::size_t i = 0; i < block; ++i) {
            block_feeds = static_cast<std::uint8_t>(block_feeds + (p[i] == '\n' ? 1 : 0));
            block_commas = static_cast<std::uint8_t>(block_commas + (p[i] == ',' ? 1 : 0));
        }
        feeds += block_feeds;
        found += block_commas;
        p += block;
        left -= block;
    }
    line_feeds = feeds;
    commas = found;
}

// Copies the bytes from p up to the first stop byte or end to w, sixteen at a time where the
// processor allows (SSE2 is part of every x86-64). w never passes p; a block is stored only where
// it overwrites nothing still to be read.
inline void copy_plain_run(const char*& p, const char* end, char*& w) {
#if defined(__SSE2__)
    while (end - p >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(',')),
                                                        _mm_cmpeq_epi8(x, _mm_set1_epi8('"'))),
                                           _mm_cmpeq_epi8(x, _mm_setzero_si128()));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
        if (mask == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w), x);  // [p, p + 16) is read already
            p += 16;
            w += 16;
            continue;
        }
        const auto plain = static_cast<std::size_t>(std::countr_zero(mask));
        if (p - w >= 16) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w), x);
        } else {
            for (std::size_t i = 0; i < plain; ++i) w[i] = p[i];
        }
        p += plain;
        w += plain;
        return;
    }
#endif
    while (p < end && !field_stops[static_cast<unsigned char>(*p)]) *w++ = *p++;
}

}  // namespace

// The rows as for_each_physical_line and for_each_field split them, in one pass. A field is never
// longer than the bytes it comes from, so the fields are packed into the data's own buffer, the
// write position never passing the read position: no second copy of the file is ever held.
void bank_statement::split_rows(byte_buffer data) {
    // Offsets into the packed rows are 32-bit; no statement comes near that size.
    if (data.size() > std::numeric_limits<std::uint32_t>::max())
        throw error("'" + file_name_ + "' is too large to be read as a statement");
    std::size_t line_feeds = 0;
    std::size_t commas = 0;
    count_line_feeds_and_commas(data, line_feeds, commas);
    // Every row holds at most one field more than it has commas.
    row_first_.reserve(line_feeds + 1);
    field_ends_.reserve(commas + line_feeds + 1);

    char* const base = data.data();
    const char* read = base;
    const char* const end = base + data.size();
    char* write = base;
    while (read < end) {
        const char* const feed = static_cast<const char*>(std::memchr(read, '\n', static_cast<std::size_t>(end - read)));
        const char* text_end = feed ? feed : end;
        if (feed && text_end > read && text_end[-1] == '\r') --text_end;
        const char* p = read;
        read = feed ? feed + 1 : end;
        if (p == text_end || *p == '\0') continue;  // an empty text makes no row

        row_first_.push_back(static_cast<std::uint32_t>(field_ends_.size()));
        while (p < text_end) {
            while (p < text_end && is_blank_byte(*p) && *p != '\0') ++p;
            char* const field = write;
            int quotes = 0;
            for (;;) {
                copy_plain_run(p, text_end, write);
                if (p == text_end) break;
                const char c = *p;
                if (c == '\0') {
                    text_end = p;  // the text ends at its first zero byte
                    break;
                }
                if (c == ',' && quotes != 1) break;
                if (c == '"') ++quotes;
                *write++ = c;
                ++p;
            }
            while (write > field && is_blank_byte(write[-1])) --write;
            if (write > field) field_ends_.push_back(static_cast<std::uint32_t>(write - base));
            if (p < text_end) ++p;  // the comma
        }
    }
    data.resize(static_cast<std::size_t>(write - base));
    row_text_ = std::move(data);
}

void bank_statement::add_row(const std::vector<std::string>& fields) {
    std::size_t size = row_text_.size();
    for (const auto& f : fields) size += f.size();
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw error("'" + file_name_ + "' is too large to be read as a statement");
    row_first_.push_back(static_cast<std::uint32_t>(field_ends_.size()));
    for (const auto& f : fields) {
        row_text_.insert(row_text_.end(), f.begin(), f.end());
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
    return row(row_text_.data(), field_ends_.data() + first, begin, static_cast<int>(next - first));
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

void bank_statement::add_line(statement_line&& line) {
    // Texts kept by another statement's store get blocks of their own.
    for (line_text* text : {&line.description_, &line.category_.name_})
        if (text->in_store()) text->assign(text->view());
    lines_.push_back(std::move(line));
}

void bank_statement::remove_line(const statement_line& line) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (&lines_[i] == &line) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void bank_statement::clear_lines() {
    lines_.clear();
    texts_.clear();  // no line refers to it any more
}

void bank_statement::release_contents() {
    line_list().swap(lines_);
    texts_.clear();
    byte_buffer().swap(row_text_);
    decltype(field_ends_)().swap(field_ends_);
    decltype(row_first_)().swap(row_first_);
}

// ---- the categorised file --------------------------------------------------------------------

std::string bank_statement::categorised_path() const {
    // The extension runs from the last full stop and may hold no folder separator; it is ".tvln"
    // exactly when the name ends so, since ".tvln" holds no further full stop or separator.
    static constexpr std::string_view extension = ".tvln";
    if (std::string_view(file_name_).ends_with(extension)) return file_name_;
    return file_name_ + std::string(extension);
}

void bank_statement::load_categorised() {
    clear_lines();
    const std::string path = categorised_path();
    byte_buffer data;
    if (!read_whole_file(path, data)) return;  // no file: no lines, no message
    decode_categorised(std::move(data), path, *this);
}

namespace {

// Reads the file the way the loader's stream does: a read that finds fewer bytes than it needs
// fails, leaves its value as it started and leaves nothing more to read.
class record_reader {
public:
    record_reader(std::string_view data, const std::string& path)
        : at_(data.data()), end_(data.data() + data.size()), path_(path) {}

    template <class Unsigned>
    Unsigned read_le() {
        if (static_cast<std::size_t>(end_ - at_) < sizeof(Unsigned)) {
            at_ = end_;
            return 0;
        }
        Unsigned v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, at_, sizeof v);
        } else {
            for (std::size_t i = 0; i < sizeof v; ++i)
                v = static_cast<Unsigned>(v | static_cast<Unsigned>(static_cast<unsigned char>(at_[i])) << (8 * i));
        }
        at_ += sizeof v;
        return v;
    }

    std::uint16_t read_u16() { return read_le<std::uint16_t>(); }
    std::int32_t read_i32() { return static_cast<std::int32_t>(read_le<std::uint32_t>()); }
    double read_double() { return std::bit_cast<double>(read_le<std::uint64_t>()); }

    // A text record as it lies in the file. A length that the rest of the file cannot hold means
    // the file is no categorised statement.
    std::string_view read_text() {
        const std::int32_t length = read_i32();
        if (length < 0 || static_cast<std::size_t>(length) > remaining()) fail();
        const std::string_view text(at_, static_cast<std::size_t>(length));
        at_ += length;
        return text;
    }

    [[nodiscard]] std::size_t remaining() const { return static_cast<std::size_t>(end_ - at_); }
    [[nodiscard]] const char* end() const { return end_; }

private:
    [[noreturn]] void fail() const { throw error("'" + path_ + "' is not a valid categorised statement file"); }

    const char* at_;
    const char* end_;
    const std::string& path_;
};

// Date, four empty text records and the amount.
constexpr std::size_t smallest_record = 6 + 4 * 4 + 8;

}  // namespace

namespace {

template <class Unsigned>
char* store_le(char* at, Unsigned v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &v, sizeof v);
    } else {
        for (std::size_t i = 0; i < sizeof v; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return at + sizeof v;
}

// n bytes, from sizeof(Word) to twice that, as two words that overlap in the middle.
template <class Word>
void copy_two_words(char* to, const char* from, std::size_t n) {
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
    std::memcpy(to, &head, sizeof head);
    std::memcpy(to + n - sizeof tail, &tail, sizeof tail);
}

// Texts are short: up to sixteen bytes are copied without a call.
inline void copy_text(char* to, const char* from, std::size_t n) {
    if (n >= 8 && n <= 16)
        copy_two_words<std::uint64_t>(to, from, n);
    else if (n >= 4 && n < 8)
        copy_two_words<std::uint32_t>(to, from, n);
    else if (n < 4)
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    else
        std::memcpy(to, from, n);
}

char* store_text(char* at, std::string_view text) {
    at = store_le(at, static_cast<std::uint32_t>(static_cast<std::int32_t>(text.size())));
    copy_text(at, text.data(), text.size());
    return at + text.size();
}

// The categorised file's bytes for lines, handed to emit(std::string_view) a block at a time.
// A record that fits the rest of the block is written straight into it; a larger one goes in
// pieces.
template <class Emit>
void encode_blocks(std::span<const statement_line> lines, Emit&& emit) {
    constexpr std::size_t block_size = std::size_t{1} << 18;
    const std::unique_ptr<char[]> block(new char[block_size]);
    char* const begin = block.get();
    char* const end = begin + block_size;
    char* w = begin;
    const auto flush = [&] {
        if (w > begin) emit(std::string_view(begin, static_cast<std::size_t>(w - begin)));
        w = begin;
    };
    const auto put = [&](std::string_view bytes) {
        while (!bytes.empty()) {
            if (w == end) flush();
            const std::size_t n = std::min(bytes.size(), static_cast<std::size_t>(end - w));
            std::memcpy(w, bytes.data(), n);
            w += n;
            bytes.remove_prefix(n);
        }
    };
    const auto put_text = [&](std::string_view text) {
        char length[4];
        store_le(length, static_cast<std::uint32_t>(static_cast<std::int32_t>(text.size())));
        put(std::string_view(length, sizeof length));
        put(text);
    };

    w = store_le(w, static_cast<std::uint32_t>(static_cast<std::int32_t>(lines.size())));
    // Consecutive lines mostly share their day.
    double last_day = 0;
    civil_date date = decode_date(last_day);
    for (const auto& line : lines) {
        if (line.date() != last_day) {
            last_day = line.date();
            date = decode_date(last_day);
        }
        const std::string_view spare = line.spare_text_view();
        const std::string_view description = line.description();
        const std::string_view comment = line.comment_view();
        const std::string_view name = line.line_category().name();
        const std::size_t size = smallest_record + spare.size() + description.size() + comment.size() + name.size();
        if (size > static_cast<std::size_t>(end - w)) flush();
        if (size <= static_cast<std::size_t>(end - w)) {
            w = store_le(w, date.year);
            w = store_le(w, date.month);
            w = store_le(w, date.day);
            w = store_text(w, spare);
            w = store_text(w, description);
            w = store_text(w, comment);
            w = store_text(w, name);
            w = store_le(w, std::bit_cast<std::uint64_t>(line.amount()));
            continue;
        }
        char parts[6];
        store_le(store_le(store_le(parts, date.year), date.month), date.day);
        put(std::string_view(parts, sizeof parts));
        put_text(spare);
        put_text(description);
        put_text(comment);
        put_text(name);
        char amount[8];
        store_le(amount, std::bit_cast<std::uint64_t>(line.amount()));
        put(std::string_view(amount, sizeof amount));
    }
    flush();
}

}  // namespace

std::string encode_categorised(std::span<const statement_line> lines) {
    std::size_t size = 4;
    for (const auto& line : lines)
        size += smallest_record + line.spare_text_view().size() + line.description().size() +
                line.comment_view().size() + line.line_category().name().size();
    std::string out;
    out.reserve(size);
    encode_blocks(lines, [&](std::string_view block) { out.append(block); });
    return out;
}

void bank_statement::save_categorised() const {
    // Written a block at a time: a statement of a million lines is never held twice.
    replace_file(categorised_path(), [this](const block_sink& write) { encode_blocks(lines_, write); });
}

namespace {

// A text of the file ends at its first zero byte.
std::string_view until_zero(std::string_view text) {
    const auto zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

// A text of the file as the setters would keep it: the program saves its texts filtered, so they
// are mostly used where they lie (a plain text holds no zero byte); any other is filtered into the
// store.
[[gnu::noinline]] std::string_view filtered_into_store(std::string_view text, text_store& store) {
    text = until_zero(text);
    char* const room = store.room(text.size());
    return store.keep(static_cast<std::size_t>(copy_plain(text, room) - room));
}

inline std::string_view plain_in_store(std::string_view text, const char* readable_end, text_store& store) {
    return all_plain_inline(text, readable_end) ? text : filtered_into_store(text, store);
}

}  // namespace

void decode_categorised(std::string_view data, const std::string& path, bank_statement& into) {
    decode_categorised(byte_buffer(data.begin(), data.end()), path, into);
}

void decode_categorised(byte_buffer&& data, const std::string& path, bank_statement& into) {
    text_store& store = into.texts();
    record_reader in(store.keep_buffer(std::move(data)), path);
    const std::int32_t count = in.read_i32();
    if (count <= 0) return;
    // The count may promise far more than the file holds; never reserve beyond what fits.
    into.reserve_lines(static_cast<std::size_t>(into.line_count()) +
                       std::min<std::size_t>(static_cast<std::size_t>(count), in.remaining() / smallest_record + 1));
    // Consecutive lines mostly share their day.
    civil_date last{0, 0, 0};
    double last_day = 0;
    for (std::int32_t r = 0; r < count; ++r) {
        const civil_date stored{in.read_u16(), in.read_u16(), in.read_u16()};
        if (r == 0 || !(stored == last)) {
            last_day = encode_date(stored.year, stored.month, stored.day);
            last = stored;
        }
        const double date = last_day;
        const std::string_view spare_text = in.read_text();
        const std::string_view description = in.read_text();
        const std::string_view comment = in.read_text();
        const std::string_view name = in.read_text();
        const double amount = in.read_double();
        // Nothing fails from here on, so the line is made in its place.
        statement_line& line = into.append_stored_line(date, amount, plain_in_store(description, in.end(), store),
                                                       plain_in_store(name, in.end(), store));
        if (!spare_text.empty()) line.set_spare_text(until_zero(spare_text));
        if (!comment.empty()) line.set_comment(until_zero(comment));
    }
}

namespace {

// Reads straight into out: room for the known size at once, more for a file that grows or tells
// no size.
template <class Buffer>
bool read_file_into(const std::string& path, Buffer& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::size_t room = 1 << 16;
    // One byte more than the size, so that the end of the file is seen without growing.
    if (S_ISREG(st.st_mode) && st.st_size > 0) room = static_cast<std::size_t>(st.st_size) + 1;
    std::size_t used = 0;
    out.resize(room);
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

}  // namespace

bool read_whole_file(const std::string& path, std::string& out) { return read_file_into(path, out); }

bool read_whole_file(const std::string& path, byte_buffer& out) { return read_file_into(path, out); }

}  // namespace lumvex
