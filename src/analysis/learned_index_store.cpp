// The learned index kept on disk beside its learning file, so that a report or a review reads it
// back in a few milliseconds instead of building it again from every learned line.
//
// The file is the index's own tables, one after another, behind a heading that names the exact
// bytes of the learning file it was made from (their size and hash) and the sources of the
// program that made it. Whatever does not match is no index of this file: it is built again and
// the file replaced. The file is outside input all the same: every count, offset and category
// number is checked against the tables before anything refers to it, and a file that fails any
// check is taken for missing.
//
// Every table of the index is written in store() and read in load() below, in the same order:
// a table added to learned_index, or a field added to a group or a category's lines, gets one
// line in each (and a check in load() when it names a place in another table).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <type_traits>
#include <unistd.h>

#include "analysis/learned_suggestions.h"
#include "platform/read_file.h"

#ifndef LUMVEX_LEARNED_INDEX_SOURCES
// Set by the build from the sources that decide what the index holds.
#define LUMVEX_LEARNED_INDEX_SOURCES 0
#endif

namespace lumvex {
namespace {

learned_file_check same_learning_file(std::uint64_t learned_size, std::uint64_t learned_hash) {
    return [=](std::uint64_t size, std::uint64_t hash) { return size == learned_size && hash == learned_hash; };
}

constexpr char index_magic[8] = {'L', 'u', 'm', 'v', 'e', 'x', 'I', 'x'};
// Raised whenever the layout of the tables changes in a way the sources' digest might not tell.
constexpr std::uint32_t index_layout = 2;
// The most of an index file that is read: far beyond the index of max_lines learned lines.
constexpr std::uint64_t index_file_max_size = std::uint64_t{512} << 20;

struct heading {
    char magic[8];
    std::uint32_t layout;
    std::uint32_t byte_order;  // 0x01020304 as written on this kind of machine
    std::uint64_t sources;
    std::uint64_t learned_size;
    std::uint64_t learned_hash;
    std::uint64_t body_size;
    std::uint64_t body_hash;
};
static_assert(sizeof(heading) == 56);

// The program's fingerprint: its sources, its layout and the sizes of what it stores.
std::uint64_t fingerprint() {
    std::uint64_t h = static_cast<std::uint64_t>(LUMVEX_LEARNED_INDEX_SOURCES);
    for (const std::uint64_t part : {std::uint64_t{index_layout}, std::uint64_t{sizeof(double)},
                                     std::uint64_t{max_merchant_words}, std::uint64_t{learned_memory::max_lines}})
        h = (h ^ part) * 0x100000001b3ULL + 0x9E3779B97F4A7C15ULL;
    return h;
}

// The fixed-size records of the tables that refer to others: places as numbers, never pointers.
struct stored_group {
    std::uint32_t categories_from, categories;
    std::uint32_t recent_from, recent;
    std::int32_t total, run_category, run_lines, before_run;
    std::uint32_t run_new, unused;
    double weight, run_start, last_date;
};
struct stored_category_lines {
    std::int32_t category, lines;
    std::uint32_t amounts_from, amounts;
    double weight, first_date;
};
struct stored_recent {
    double date, amount;
    std::int64_t category;
};

// Four lanes of multiply and rotate over 8-byte words: a few gigabytes a second, and any change
// of a byte, its place or the length changes the result. Bytes may come in pieces of any size.
class bytes_hash {
public:
    void add(std::string_view bytes) {
        if (bytes.empty()) return;
        length_ += bytes.size();
        if (held_ > 0) {
            const std::size_t taken = std::min(bytes.size(), sizeof block_ - held_);
            std::memcpy(block_ + held_, bytes.data(), taken);
            held_ += taken;
            bytes.remove_prefix(taken);
            if (held_ < sizeof block_) return;
            mix_block(block_);
            held_ = 0;
        }
        for (; bytes.size() >= sizeof block_; bytes.remove_prefix(sizeof block_)) mix_block(bytes.data());
        if (!bytes.empty()) std::memcpy(block_, bytes.data(), bytes.size());
        held_ = bytes.size();
    }
    [[nodiscard]] std::uint64_t value() const {
        std::uint64_t lane[4];
        std::memcpy(lane, lane_, sizeof lane);
        std::uint64_t tail[4] = {};
        std::memcpy(tail, block_, held_);
        for (int l = 0; l < 4; ++l) mix(lane[l], tail[l]);
        std::uint64_t h = length_ * k1;
        for (const std::uint64_t l : lane) {
            h ^= l;
            h = (h ^ (h >> 29)) * k2;
        }
        return h ^ (h >> 32);
    }

private:
    static constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ULL, k2 = 0xC2B2AE3D27D4EB4FULL;
    static void mix(std::uint64_t& h, std::uint64_t word) {
        h ^= word * k2;
        h = (h << 31 | h >> 33) * k1;
    }
    void mix_block(const char* block) {
        for (int l = 0; l < 4; ++l) {
            std::uint64_t word;
            std::memcpy(&word, block + 8 * l, 8);
            mix(lane_[l], word);
        }
    }
    std::uint64_t lane_[4] = {k1, k2, k1 ^ k2, ~k1};
    char block_[32] = {};
    std::size_t held_ = 0;
    std::uint64_t length_ = 0;
};

// Tables go one after another, each behind its length in bytes and padded to 8 bytes.
class writer {
public:
    template <typename T>
    void table(const std::vector<T>& items) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(items.data(), items.size() * sizeof(T));
    }
    void bytes(const void* data, std::size_t size) {
        const std::uint64_t length = size;
        out_.append(reinterpret_cast<const char*>(&length), sizeof length);
        if (size > 0) out_.append(static_cast<const char*>(data), size);
        out_.append((8 - size % 8) % 8, '\0');
    }
    // Texts as one table of their bytes and one of their sizes.
    void texts(const std::vector<std::string_view>& items) {
        std::string joined;
        std::vector<std::uint32_t> sizes;
        for (const std::string_view text : items) {
            joined += text;
            sizes.push_back(static_cast<std::uint32_t>(text.size()));
        }
        bytes(joined.data(), joined.size());
        table(sizes);
    }
    std::string& out() { return out_; }

private:
    std::string out_;
};

// Where a kept index is read from: its bytes in memory, or its file a piece at a time straight
// into the tables, so that reading it back takes no memory beyond the index itself.
class source {
public:
    virtual ~source() = default;
    // Exactly size bytes into out; false when there are fewer.
    virtual bool read(void* out, std::size_t size) = 0;
};

class memory_source : public source {
public:
    explicit memory_source(std::string_view bytes) : bytes_(bytes) {}
    bool read(void* out, std::size_t size) override {
        if (size > bytes_.size() - at_) return false;
        if (size > 0) std::memcpy(out, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

class file_source : public source {
public:
    explicit file_source(piecewise_file& file) : file_(file) {}
    bool read(void* out, std::size_t size) override { return file_.read(static_cast<char*>(out), size) == size; }

private:
    piecewise_file& file_;
};

// Texts read back: their bytes in one block, and views into it.
struct text_table {
    std::unique_ptr<char[]> bytes;
    std::vector<std::string_view> items;
};

// The body's tables in order, never beyond the length the heading gives, each byte hashed as it
// is read.
class reader {
public:
    reader(source& from, std::uint64_t length) : from_(from), left_(length) {}
    bool raw(void* out, std::size_t size) {
        if (size > left_ || !from_.read(out, size)) return false;
        hash_.add(std::string_view(static_cast<const char*>(out), size));
        left_ -= size;
        return true;
    }
    // False when the table is not whole or its length is no whole number of records.
    template <typename T, typename Allocator>
    bool table(std::vector<T, Allocator>& items) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::uint64_t length = 0;
        if (!begin(length, sizeof(T))) return false;
        items.resize(static_cast<std::size_t>(length / sizeof(T)));
        return raw(items.data(), static_cast<std::size_t>(length)) && end(length);
    }
    // A table of records handed to each one at a time, through a few of them at once.
    template <typename T, typename Each>
    bool records(std::size_t& count, Each&& each) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::uint64_t length = 0;
        if (!begin(length, sizeof(T))) return false;
        count = static_cast<std::size_t>(length / sizeof(T));
        std::vector<T> some(std::min<std::size_t>(count, 4096));
        for (std::size_t done = 0; done < count;) {
            const std::size_t n = std::min(some.size(), count - done);
            if (!raw(some.data(), n * sizeof(T))) return false;
            for (std::size_t k = 0; k < n; ++k)
                if (!each(some[k])) return false;
            done += n;
        }
        return end(length);
    }
    // The texts that writer::texts wrote.
    bool texts(text_table& out) {
        std::uint64_t length = 0;
        if (!begin(length, 1)) return false;
        out.bytes = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(static_cast<std::size_t>(length), 1));
        std::vector<std::uint32_t> sizes;
        if (!raw(out.bytes.get(), static_cast<std::size_t>(length)) || !end(length) || !table(sizes)) return false;
        out.items.clear();
        out.items.reserve(sizes.size());
        std::uint64_t from = 0;
        for (const std::uint32_t size : sizes) {
            if (size > length - from) return false;
            out.items.emplace_back(out.bytes.get() + from, size);
            from += size;
        }
        return from == length;
    }
    [[nodiscard]] bool done() const { return left_ == 0; }
    [[nodiscard]] std::uint64_t hash() const { return hash_.value(); }

private:
    bool begin(std::uint64_t& length, std::size_t record) {
        // The whole table, with its padding, must lie within what is left.
        return raw(&length, sizeof length) && length <= left_ && (8 - length % 8) % 8 <= left_ - length &&
               length % record == 0;
    }
    bool end(std::uint64_t length) {
        char padding[8];
        return raw(padding, static_cast<std::size_t>((8 - length % 8) % 8));
    }

    source& from_;
    std::uint64_t left_;
    bytes_hash hash_;
};

template <typename Set>
std::vector<std::string_view> sorted_views(const Set& set) {
    std::vector<std::string_view> out(set.begin(), set.end());
    std::sort(out.begin(), out.end());
    return out;
}

// A range [from, from + count) within a table of size items.
bool within(std::uint64_t from, std::uint64_t count, std::size_t size) { return from <= size && count <= size - from; }

}  // namespace

std::uint64_t learned_bytes_hash(std::string_view bytes) {
    bytes_hash hash;
    hash.add(bytes);
    return hash.value();
}

std::string learned_index::store(std::uint64_t learned_size, std::uint64_t learned_hash) const {
    writer w;
    w.out().resize(sizeof(heading));

    std::vector<std::string_view> names(categories_.begin(), categories_.end());
    w.texts(names);
    // The keys in the order of their numbers, and the slots of their table as they stand.
    std::vector<std::string_view> key_texts;
    std::vector<std::int64_t> key_numbers;
    for (int k = 0; k < keys_.size(); ++k) {
        key_texts.push_back(keys_.text(k));
        key_numbers.push_back(keys_.number(k));
    }
    w.texts(key_texts);
    w.table(key_numbers);
    w.table(keys_.slot_table());
    w.table(slots_);
    std::vector<stored_category_lines> lines;
    lines.reserve(category_lines_.size());
    for (const category_lines& c : category_lines_)
        lines.push_back({c.category, c.lines, static_cast<std::uint32_t>(c.amounts.data() - amounts_.data()),
                         static_cast<std::uint32_t>(c.amounts.size()), c.weight, c.first_date});
    w.table(amounts_);
    w.table(lines);
    std::vector<stored_recent> recent;
    recent.reserve(recent_.size());
    for (const recent_line& r : recent_) recent.push_back({r.date, r.amount, r.category});
    w.table(recent);
    std::vector<stored_group> groups;
    groups.reserve(groups_.size());
    for (const group& g : groups_)
        groups.push_back({static_cast<std::uint32_t>(g.by_category.data() - category_lines_.data()),
                          static_cast<std::uint32_t>(g.by_category.size()),
                          static_cast<std::uint32_t>(g.recent.data() - recent_.data()),
                          static_cast<std::uint32_t>(g.recent.size()), g.total, g.run_category, g.run_lines,
                          g.before_run, g.run_new ? 1u : 0u, 0, g.weight, g.run_start, g.last_date});
    w.table(groups);
    w.texts(sorted_views(generic_));
    w.texts(sorted_views(common_));
    w.texts(sorted_views(known_));
    std::vector<std::string_view> kind_texts;
    for (const auto& [word, kind] : kind_words_) kind_texts.push_back(word);
    std::sort(kind_texts.begin(), kind_texts.end());
    std::vector<kind_word> kinds;
    for (const std::string_view word : kind_texts) kinds.push_back(kind_words_.find(word)->second);
    w.texts(kind_texts);
    w.table(kinds);

    std::string& out = w.out();
    heading h{};
    std::memcpy(h.magic, index_magic, sizeof h.magic);
    h.layout = index_layout;
    h.byte_order = 0x01020304;
    h.sources = fingerprint();
    h.learned_size = learned_size;
    h.learned_hash = learned_hash;
    h.body_size = out.size() - sizeof(heading);
    h.body_hash = learned_bytes_hash(std::string_view(out).substr(sizeof(heading)));
    std::memcpy(out.data(), &h, sizeof h);
    return std::move(out);
}

// Reads a kept index from its source in one pass, each table straight into its place, checking
// every place in it against the tables read before it.
class learned_index_store {
public:
    // of_learning_file(size, hash) tells, once every table has been read and checked, whether the
    // learning file the heading names is the one the index is wanted for.
    static std::optional<learned_index> read(source& from, std::uint64_t available,
                                             const learned_file_check& of_learning_file);
};

std::optional<learned_index> learned_index_store::read(source& from, std::uint64_t available,
                                                       const learned_file_check& of_learning_file) {
    heading h{};
    if (available < sizeof h || !from.read(&h, sizeof h)) return std::nullopt;
    if (std::memcmp(h.magic, index_magic, sizeof h.magic) != 0 || h.layout != index_layout ||
        h.byte_order != 0x01020304 || h.sources != fingerprint() || h.body_size != available - sizeof h)
        return std::nullopt;

    learned_index index;
    reader r(from, h.body_size);
    text_table names, key_texts;
    std::vector<std::int64_t> key_numbers;
    std::vector<int> key_slots;
    if (!r.texts(names) || !r.texts(key_texts) || !r.table(key_numbers) || !r.table(key_slots) ||
        !r.table(index.slots_) || !r.table(index.amounts_))
        return std::nullopt;
    // Counts of lines no greater than the lines a learning file keeps, numbers that are numbers:
    // what the evidence adds up and compares stays within its arithmetic.
    const auto count_ok = [](std::int64_t n) {
        return n >= 0 && n <= static_cast<std::int64_t>(learned_memory::max_lines);
    };
    const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
    const auto category_count = names.items.size();
    const auto known_category = [&](std::int64_t c) {
        return c >= 0 && static_cast<std::uint64_t>(c) < category_count;
    };
    index.categories_.assign(names.items.begin(), names.items.end());
    // The keys' texts stay in the block they were read into; their table as it was kept.
    if (key_texts.items.size() != key_numbers.size()) return std::nullopt;
    std::vector<std::pair<std::string_view, std::int64_t>> keys;
    keys.reserve(key_numbers.size());
    for (std::size_t k = 0; k < key_numbers.size(); ++k) keys.emplace_back(key_texts.items[k], key_numbers[k]);
    index.text_blocks_.push_back(std::move(key_texts.bytes));
    if (!index.keys_.adopt(std::move(keys), std::move(key_slots))) return std::nullopt;

    // Each category's amounts sorted and finite, as the searches within them expect.
    for (const double amount : index.amounts_)
        if (!std::isfinite(amount)) return std::nullopt;
    std::size_t count = 0;
    const bool lines_read = r.records<stored_category_lines>(count, [&](const stored_category_lines& c) {
        if (index.category_lines_.empty()) index.category_lines_.reserve(count);
        if (!known_category(c.category) || !within(c.amounts_from, c.amounts, index.amounts_.size()) ||
            !count_ok(c.lines) || c.lines == 0 || c.amounts > static_cast<std::uint64_t>(c.lines) ||
            !finite(c.weight, c.first_date))
            return false;
        const auto amounts = std::span<const double>(index.amounts_).subspan(c.amounts_from, c.amounts);
        if (!std::is_sorted(amounts.begin(), amounts.end())) return false;
        index.category_lines_.push_back({c.category, c.lines, c.weight, amounts, c.first_date});
        return true;
    });
    const bool recent_read = lines_read && r.records<stored_recent>(count, [&](const stored_recent& line) {
        if (index.recent_.empty()) index.recent_.reserve(count);
        if (!known_category(line.category) || !finite(line.date, line.amount)) return false;
        index.recent_.push_back({line.date, line.amount, static_cast<int>(line.category)});
        return true;
    });
    // Every group has a category's lines and its latest category.
    const bool groups_read = recent_read && r.records<stored_group>(count, [&](const stored_group& g) {
        if (index.groups_.empty()) index.groups_.reserve(count);
        if (g.categories == 0 || !within(g.categories_from, g.categories, index.category_lines_.size()) ||
            !within(g.recent_from, g.recent, index.recent_.size()) || !known_category(g.run_category) ||
            !count_ok(g.total) || !count_ok(g.run_lines) || !count_ok(g.before_run) ||
            !finite(g.weight, g.run_start, g.last_date))
            return false;
        learned_index::group made;
        made.by_category = std::span<const learned_index::category_lines>(index.category_lines_)
                               .subspan(g.categories_from, g.categories);
        // Its counts agree as a build makes them: the categories' lines add up to its lines, of
        // which the latest run, those before it and the latest kept are parts.
        std::int64_t lines = 0;
        for (const auto& c : made.by_category) lines += c.lines;
        if (lines != g.total || g.run_lines > g.total || g.before_run > g.total || g.recent > g.total) return false;
        made.total = g.total;
        made.weight = g.weight;
        made.run_category = g.run_category;
        made.run_lines = g.run_lines;
        made.run_start = g.run_start;
        made.run_new = g.run_new != 0;
        made.before_run = g.before_run;
        made.last_date = g.last_date;
        made.recent = std::span<const learned_index::recent_line>(index.recent_).subspan(g.recent_from, g.recent);
        // The latest lines in date order, as the search for a recurrence expects.
        if (!std::is_sorted(made.recent.begin(), made.recent.end(),
                            [](const auto& a, const auto& b) { return a.date < b.date; }))
            return false;
        index.groups_.push_back(made);
        return true;
    });
    if (!groups_read) return std::nullopt;
    if (index.slots_.size() != static_cast<std::size_t>(index.keys_.size()) * 2) return std::nullopt;
    for (const int slot : index.slots_)
        if (slot < -1 || (slot >= 0 && static_cast<std::size_t>(slot) >= index.groups_.size())) return std::nullopt;

    text_table generic, common, known, kind_texts;
    std::vector<learned_index::kind_word> kinds;
    if (!r.texts(generic) || !r.texts(common) || !r.texts(known) || !r.texts(kind_texts) || !r.table(kinds) ||
        !r.done() || r.hash() != h.body_hash)
        return std::nullopt;
    for (const std::string_view word : generic.items) index.generic_.insert(word);
    for (const std::string_view word : common.items) index.common_.insert(word);
    for (const std::string_view word : known.items) index.known_.insert(word);
    if (kinds.size() != kind_texts.items.size()) return std::nullopt;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const auto& kind = kinds[k];
        if (!known_category(kind.category) || !count_ok(kind.merchants) || !count_ok(kind.expense_lines) ||
            !count_ok(kind.income_lines))
            return std::nullopt;
        index.kind_words_.emplace(kind_texts.items[k], kinds[k]);
    }
    index.mark_strong_groups();
    if (!of_learning_file(h.learned_size, h.learned_hash)) return std::nullopt;
    return index;
}

std::optional<learned_index> learned_index::load(std::string_view bytes, std::uint64_t learned_size,
                                                 std::uint64_t learned_hash) {
    memory_source from(bytes);
    return learned_index_store::read(from, bytes.size(), same_learning_file(learned_size, learned_hash));
}

std::string learned_index_path(const std::string& learned_path) {
    return std::filesystem::path(learned_path).replace_extension(".index").string();
}

std::optional<learned_index> read_kept_index(const std::string& learned_path, const learned_file_check& of_learning_file) {
    try {
        piecewise_file file(learned_index_path(learned_path), index_file_max_size);
        if (!file.open()) return std::nullopt;
        file_source from(file);
        return learned_index_store::read(from, file.size(), of_learning_file);
    } catch (const error&) {
        return std::nullopt;  // unreadable (the index or the learning file): built instead
    }
}

std::optional<learned_index> read_kept_index(const std::string& learned_path, std::uint64_t learned_size,
                                             std::uint64_t learned_hash) {
    return read_kept_index(learned_path, same_learning_file(learned_size, learned_hash));
}

std::optional<learned_index> read_kept_index(const std::string& learned_path, std::string_view learned_bytes) {
    return read_kept_index(learned_path, learned_bytes.size(), learned_bytes_hash(learned_bytes));
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> learned_file_hash(const std::string& path,
                                                                         std::uint64_t max_size) {
    piecewise_file file(path, max_size);
    if (!file.open() || file.size() == 0) return std::nullopt;
    bytes_hash hash;
    std::vector<char> piece(std::size_t{1} << 18);
    std::uint64_t size = 0;
    for (std::size_t got; (got = file.read(piece.data(), piece.size())) > 0; size += got)
        hash.add(std::string_view(piece.data(), got));
    return std::pair{size, hash.value()};
}

void keep_index(const std::string& learned_path, std::string_view learned_bytes, const learned_index& index) {
    // A copy of what is kept elsewhere: written beside and renamed over the old one, without
    // waiting for the disk. A file cut short by a crash fails its hash and is built again.
    const std::string path = learned_index_path(learned_path);
    const std::string temporary = path + ".new-" + std::to_string(::getpid());
    const std::string content = index.store(learned_bytes.size(), learned_bytes_hash(learned_bytes));
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (out) {
            std::filesystem::rename(temporary, path, ec);
            if (!ec) return;
        }
    }
    std::filesystem::remove(temporary, ec);
}

}  // namespace lumvex
