#include "statement/categorised_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/read_file.h"
#include "platform/safe_file.h"
#include "statement/bank_statement.h"
#include "platform/plain_bytes.h"

namespace lumvex {

std::string categorised_path_of(const std::string& file_name) {
    // The extension runs from the last full stop and may hold no folder separator; it is ".tvln"
    // exactly when the name ends so, since ".tvln" holds no further full stop or separator.
    static constexpr std::string_view extension = ".tvln";
    if (std::string_view(file_name).ends_with(extension)) return file_name;
    return file_name + std::string(extension);
}

namespace {

// Reads the file the way the loader's stream does: a read that finds fewer bytes than it needs
// fails, leaves its value as it started and leaves nothing more to read.
class record_reader {
public:
    record_reader(std::string_view data, const std::string& path)
        : at_(data.data()), end_(data.data() + data.size()), path_(path) {}

    // A record the file ends in before it is whole makes the file no categorised statement.
    template <class Unsigned>
    Unsigned read_le() {
        if (static_cast<std::size_t>(end_ - at_) < sizeof(Unsigned)) fail();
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

    [[noreturn]] void fail() const { throw invalid_categorised_file_error(path_); }

private:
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

// The file goes to the disk in writes of at most this many bytes.
constexpr std::size_t block_size = std::size_t{1} << 18;

// The records of lines, formed in blocks of room bytes: the first block starts at begin, with
// the bytes up to w already in it. pass(std::string_view) hands on a full block and gives the
// next one to fill. Returns the last block, not handed on. A record that fits the rest of the
// block is written straight into it; a larger one goes in pieces.
template <class Pass>
std::string_view encode_records(std::span<const statement_line> lines, char* begin, char* w, std::size_t room,
                                Pass&& pass) {
    char* end = begin + room;
    const auto flush = [&] {
        if (w > begin) {
            begin = pass(std::string_view(begin, static_cast<std::size_t>(w - begin)));
            end = begin + room;
        }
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
    return std::string_view(begin, static_cast<std::size_t>(w - begin));
}

char* store_count(char* at, std::span<const statement_line> lines) {
    return store_le(at, static_cast<std::uint32_t>(static_cast<std::int32_t>(lines.size())));
}

// The whole file, block after block through one buffer, each block handed to emit(std::string_view).
template <class Emit>
void encode_in_turn(std::span<const statement_line> lines, Emit&& emit) {
    const std::unique_ptr<char[]> block(new char[block_size]);
    char* const begin = block.get();
    const std::string_view last =
        encode_records(lines, begin, store_count(begin, lines), block_size, [&](std::string_view full) {
            emit(full);
            return begin;
        });
    if (!last.empty()) emit(last);
}

// A large file is formed in chunks of lines on a few threads while the caller writes the chunks
// before, in their order: the forming and the writing overlap, in a few chunks of memory.
class chunk_relay {
public:
    static constexpr std::size_t lines_per_chunk = 16384;
    static constexpr std::size_t formers = 2;

    explicit chunk_relay(std::span<const statement_line> lines)
        : lines_(lines), chunks_((lines.size() + lines_per_chunk - 1) / lines_per_chunk) {}

    // What each forming thread runs: the next chunk not taken, once its slot is free, until none
    // is left or the writing side has given up.
    void form() {
        try {
            for (;;) {
                std::size_t chunk = 0;
                {
                    std::unique_lock lock(mutex_);
                    chunk = taken_++;
                    if (chunk >= chunks_) return;
                    freed_.wait(lock, [&] { return chunk < written_ + depth || stopped_; });
                    if (stopped_) return;
                }
                slot& into = slots_[chunk % depth];
                encode_chunk(chunk, into);
                const std::lock_guard lock(mutex_);
                into.full = true;
                formed_.notify_one();
            }
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
            formed_.notify_one();
        }
    }

    // The writing side: each chunk in its order, to emit(std::string_view) in blocks of at most
    // block_size; a failure of the forming side is raised here.
    template <class Emit>
    void write(Emit&& emit) {
        for (std::size_t chunk = 0; chunk < chunks_; ++chunk) {
            slot& from = slots_[chunk % depth];
            {
                std::unique_lock lock(mutex_);
                formed_.wait(lock, [&] { return from.full || failure_; });
                if (!from.full) std::rethrow_exception(failure_);
            }
            for (std::string_view bytes(from.bytes.get(), from.used); !bytes.empty();) {
                const std::size_t n = std::min(bytes.size(), block_size);
                emit(bytes.substr(0, n));
                bytes.remove_prefix(n);
            }
            const std::lock_guard lock(mutex_);
            from.full = false;
            written_ = chunk + 1;
            freed_.notify_all();
        }
    }

    // The writing side gives up: each forming thread stops before its next chunk.
    void stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        freed_.notify_all();
    }

private:
    // A chunk goes into the slot of its number once the chunk before it there is written.
    static constexpr std::size_t depth = formers + 2;
    struct slot {
        std::unique_ptr<char[]> bytes;
        std::size_t room = 0;
        std::size_t used = 0;
        bool full = false;
    };

    // The chunk's records (after the count for the first) in one piece, grown when they need more.
    void encode_chunk(std::size_t chunk, slot& into) const {
        const std::size_t from = chunk * lines_per_chunk;
        const auto lines = lines_.subspan(from, std::min(lines_per_chunk, lines_.size() - from));
        // Room for most chunks at once, and always a block beyond what is used.
        if (into.room < 2 * block_size) {
            into.room = lines.size() * 96 + 2 * block_size;
            into.bytes.reset(new char[into.room]);
        }
        into.used = 0;
        char* const begin = into.bytes.get();
        char* const w = chunk == 0 ? store_count(begin, lines_) : begin;
        const std::string_view last = encode_records(lines, begin, w, block_size, [&](std::string_view full) {
            into.used += full.size();
            if (into.room - into.used < block_size) {
                std::unique_ptr<char[]> grown(new char[2 * into.room]);
                std::memcpy(grown.get(), into.bytes.get(), into.used);
                into.bytes = std::move(grown);
                into.room *= 2;
            }
            return into.bytes.get() + into.used;
        });
        into.used += last.size();
    }

    std::span<const statement_line> lines_;
    std::size_t chunks_;
    std::array<slot, depth> slots_;
    std::mutex mutex_;
    std::condition_variable formed_;
    std::condition_variable freed_;
    std::size_t taken_ = 0;    // chunks given to a forming thread
    std::size_t written_ = 0;  // chunks written, in order
    bool stopped_ = false;
    std::exception_ptr failure_;
};

// Below this many lines (a few blocks) the threads would cost more than they save.
constexpr std::size_t formed_beside_from = 2 * chunk_relay::lines_per_chunk;

template <class Emit>
void encode_beside(std::span<const statement_line> lines, Emit&& emit) {
    chunk_relay relay(lines);
    std::vector<std::thread> formers;
    formers.reserve(chunk_relay::formers);
    // A failed write leaves through here: the forming threads stop before the failure goes on.
    struct joined {
        chunk_relay& relay;
        std::vector<std::thread>& formers;
        ~joined() {
            relay.stop();
            for (std::thread& former : formers) former.join();
        }
    } join_on_leaving{relay, formers};
    for (std::size_t i = 0; i < chunk_relay::formers; ++i) {
        try {
            formers.emplace_back([&relay] { relay.form(); });
        } catch (const std::system_error&) {
            // Fewer threads to be had: those running form every chunk.
            break;
        }
    }
    if (formers.empty()) {
        encode_in_turn(lines, emit);
        return;
    }
    relay.write(emit);
}

}  // namespace

std::string encode_categorised(std::span<const statement_line> lines) {
    std::size_t size = 4;
    for (const auto& line : lines)
        size += smallest_record + line.spare_text_view().size() + line.description().size() +
                line.comment_view().size() + line.line_category().name().size();
    std::string out;
    out.reserve(size);
    encode_in_turn(lines, [&](std::string_view block) { out.append(block); });
    return out;
}

void save_categorised_file(const std::string& path, std::span<const statement_line> lines) {
    // Written a block at a time: a statement of a million lines is never held twice.
    replace_file(path, [lines](const block_sink& write) {
        if (lines.size() < formed_beside_from)
            encode_in_turn(lines, write);
        else
            encode_beside(lines, write);
    });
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
    // An empty file holds no lines, as a statement saved without any does.
    if (in.remaining() == 0) return;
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
            // A day that does not exist is no date the program wrote.
            const std::optional<double> day = try_encode_date(stored.year, stored.month, stored.day);
            if (!day) in.fail();
            last_day = *day;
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

void load_categorised_file(const std::string& path, bank_statement& into) {
    byte_buffer data;
    if (!read_whole_file(path, data)) return;
    decode_categorised(std::move(data), path, into);
}

}  // namespace lumvex
