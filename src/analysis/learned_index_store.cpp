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

constexpr char index_magic[8] = {'L', 'u', 'm', 'v', 'e', 'x', 'I', 'x'};
// Raised whenever the layout of the tables changes in a way the sources' digest might not tell.
constexpr std::uint32_t index_layout = 1;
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
        out_.append(static_cast<const char*>(data), size);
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

class reader {
public:
    explicit reader(std::string_view body) : body_(body) {}
    // False when the table is not whole or its length is no whole number of records.
    template <typename T>
    bool table(std::vector<T>& items) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::string_view data;
        if (!bytes(data) || data.size() % sizeof(T) != 0) return false;
        items.resize(data.size() / sizeof(T));
        if (!data.empty()) std::memcpy(items.data(), data.data(), data.size());
        return true;
    }
    // A table read a record at a time from the body, without a copy of its own.
    template <typename T>
    bool records(std::string_view& data, std::size_t& count) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!bytes(data) || data.size() % sizeof(T) != 0) return false;
        count = data.size() / sizeof(T);
        return true;
    }
    bool bytes(std::string_view& data) {
        std::uint64_t length = 0;
        if (body_.size() - at_ < sizeof length) return false;
        std::memcpy(&length, body_.data() + at_, sizeof length);
        at_ += sizeof length;
        const std::uint64_t padded = length + (8 - length % 8) % 8;
        if (length > body_.size() - at_ || padded > body_.size() - at_) return false;
        data = body_.substr(at_, static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(padded);
        return true;
    }
    // The texts that texts() wrote, as views into the body.
    bool texts(std::vector<std::string_view>& items) {
        std::string_view joined;
        std::vector<std::uint32_t> sizes;
        if (!bytes(joined) || !table(sizes)) return false;
        std::size_t from = 0;
        items.clear();
        items.reserve(sizes.size());
        for (const std::uint32_t size : sizes) {
            if (size > joined.size() - from) return false;
            items.push_back(joined.substr(from, size));
            from += size;
        }
        return from == joined.size();
    }
    [[nodiscard]] bool done() const { return at_ == body_.size(); }

private:
    std::string_view body_;
    std::size_t at_ = 0;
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
    // Four lanes of multiply and rotate over 8-byte words: a few gigabytes a second, and any
    // change of a byte, its place or the length changes the result.
    constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ULL, k2 = 0xC2B2AE3D27D4EB4FULL;
    std::uint64_t lane[4] = {k1, k2, k1 ^ k2, ~k1};
    const auto mix = [&](std::uint64_t& h, std::uint64_t word) {
        h ^= word * k2;
        h = (h << 31 | h >> 33) * k1;
    };
    std::size_t at = 0;
    for (; at + 32 <= bytes.size(); at += 32)
        for (int l = 0; l < 4; ++l) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + at + 8 * l, 8);
            mix(lane[l], word);
        }
    std::uint64_t tail[4] = {};
    std::memcpy(tail, bytes.data() + at, bytes.size() - at);
    for (int l = 0; l < 4; ++l) mix(lane[l], tail[l]);
    std::uint64_t h = bytes.size() * k1;
    for (const std::uint64_t l : lane) {
        h ^= l;
        h = (h ^ (h >> 29)) * k2;
    }
    return h ^ (h >> 32);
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
    std::vector<stored_group> groups;
    groups.reserve(groups_.size());
    for (const group& g : groups_)
        groups.push_back({static_cast<std::uint32_t>(g.by_category.data() - category_lines_.data()),
                          static_cast<std::uint32_t>(g.by_category.size()),
                          static_cast<std::uint32_t>(g.recent.data() - recent_.data()),
                          static_cast<std::uint32_t>(g.recent.size()), g.total, g.run_category, g.run_lines,
                          g.before_run, g.run_new ? 1u : 0u, 0, g.weight, g.run_start, g.last_date});
    w.table(groups);
    std::vector<stored_category_lines> lines;
    lines.reserve(category_lines_.size());
    for (const category_lines& c : category_lines_)
        lines.push_back({c.category, c.lines, static_cast<std::uint32_t>(c.amounts.data() - amounts_.data()),
                         static_cast<std::uint32_t>(c.amounts.size()), c.weight, c.first_date});
    w.table(lines);
    w.table(amounts_);
    std::vector<stored_recent> recent;
    recent.reserve(recent_.size());
    for (const recent_line& r : recent_) recent.push_back({r.date, r.amount, r.category});
    w.table(recent);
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

std::optional<learned_index> learned_index::load(std::string_view bytes, std::uint64_t learned_size,
                                                 std::uint64_t learned_hash) {
    heading h{};
    if (bytes.size() < sizeof h) return std::nullopt;
    std::memcpy(&h, bytes.data(), sizeof h);
    const std::string_view body = bytes.substr(sizeof h);
    if (std::memcmp(h.magic, index_magic, sizeof h.magic) != 0 || h.layout != index_layout ||
        h.byte_order != 0x01020304 || h.sources != fingerprint() || h.learned_size != learned_size ||
        h.learned_hash != learned_hash || h.body_size != body.size() || h.body_hash != learned_bytes_hash(body))
        return std::nullopt;

    learned_index index;
    reader r(body);
    std::vector<std::string_view> names, key_texts, generic, common, known, kind_texts;
    std::vector<kind_word> kinds;
    std::vector<std::int64_t> key_numbers;
    std::vector<int> key_slots;
    std::string_view groups, lines, recent;
    std::size_t group_count = 0, line_count = 0, recent_count = 0;
    if (!r.texts(names) || !r.texts(key_texts) || !r.table(key_numbers) || !r.table(key_slots) ||
        !r.table(index.slots_) || !r.records<stored_group>(groups, group_count) ||
        !r.records<stored_category_lines>(lines, line_count) || !r.table(index.amounts_) ||
        !r.records<stored_recent>(recent, recent_count) || !r.texts(generic) || !r.texts(common) || !r.texts(known) ||
        !r.texts(kind_texts) || !r.table(kinds) || !r.done())
        return std::nullopt;
    const auto record = [](std::string_view table, std::size_t n, auto& into) {
        std::memcpy(&into, table.data() + n * sizeof into, sizeof into);
    };

    const auto category_count = names.size();
    const auto known_category = [&](std::int64_t c) {
        return c >= 0 && static_cast<std::uint64_t>(c) < category_count;
    };
    index.categories_.assign(names.begin(), names.end());
    // The keys' texts in one block of the index's own, their table as it was kept.
    if (key_texts.size() != key_numbers.size()) return std::nullopt;
    std::size_t text_bytes = 0;
    for (const std::string_view text : key_texts) text_bytes += text.size();
    auto block = std::make_unique<char[]>(std::max<std::size_t>(text_bytes, 1));
    std::vector<std::pair<std::string_view, std::int64_t>> keys;
    keys.reserve(key_texts.size());
    char* at = block.get();
    for (std::size_t k = 0; k < key_texts.size(); ++k) {
        std::copy(key_texts[k].begin(), key_texts[k].end(), at);
        keys.emplace_back(std::string_view(at, key_texts[k].size()), key_numbers[k]);
        at += key_texts[k].size();
    }
    index.text_blocks_.push_back(std::move(block));
    if (!index.keys_.adopt(std::move(keys), std::move(key_slots))) return std::nullopt;
    if (index.slots_.size() != static_cast<std::size_t>(index.keys_.size()) * 2) return std::nullopt;
    for (const int slot : index.slots_)
        if (slot < -1 || (slot >= 0 && static_cast<std::size_t>(slot) >= group_count)) return std::nullopt;

    // Each category's amounts sorted and finite, as the searches within them expect.
    for (const double amount : index.amounts_)
        if (!std::isfinite(amount)) return std::nullopt;
    index.category_lines_.reserve(line_count);
    for (std::size_t n = 0; n < line_count; ++n) {
        stored_category_lines c;
        record(lines, n, c);
        if (!known_category(c.category) || !within(c.amounts_from, c.amounts, index.amounts_.size()))
            return std::nullopt;
        const auto amounts = std::span<const double>(index.amounts_).subspan(c.amounts_from, c.amounts);
        if (!std::is_sorted(amounts.begin(), amounts.end())) return std::nullopt;
        index.category_lines_.push_back({c.category, c.lines, c.weight, amounts, c.first_date});
    }
    index.recent_.reserve(recent_count);
    for (std::size_t n = 0; n < recent_count; ++n) {
        stored_recent line;
        record(recent, n, line);
        if (!known_category(line.category)) return std::nullopt;
        index.recent_.push_back({line.date, line.amount, static_cast<int>(line.category)});
    }
    // Every group has a category's lines and its latest category.
    index.groups_.reserve(group_count);
    for (std::size_t n = 0; n < group_count; ++n) {
        stored_group g;
        record(groups, n, g);
        if (g.categories == 0 || !within(g.categories_from, g.categories, index.category_lines_.size()) ||
            !within(g.recent_from, g.recent, index.recent_.size()) || !known_category(g.run_category))
            return std::nullopt;
        group made;
        made.by_category =
            std::span<const category_lines>(index.category_lines_).subspan(g.categories_from, g.categories);
        made.total = g.total;
        made.weight = g.weight;
        made.run_category = g.run_category;
        made.run_lines = g.run_lines;
        made.run_start = g.run_start;
        made.run_new = g.run_new != 0;
        made.before_run = g.before_run;
        made.last_date = g.last_date;
        made.recent = std::span<const recent_line>(index.recent_).subspan(g.recent_from, g.recent);
        index.groups_.push_back(made);
    }
    for (const std::string_view word : generic) index.generic_.emplace(word);
    for (const std::string_view word : common) index.common_.emplace(word);
    for (const std::string_view word : known) index.known_.emplace(word);
    if (kinds.size() != kind_texts.size()) return std::nullopt;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (!known_category(kinds[k].category)) return std::nullopt;
        index.kind_words_.emplace(kind_texts[k], kinds[k]);
    }
    return index;
}

std::string learned_index_path(const std::string& learned_path) {
    return std::filesystem::path(learned_path).replace_extension(".index").string();
}

std::optional<learned_index> read_kept_index(const std::string& learned_path, std::string_view learned_bytes) {
    std::string bytes;
    try {
        if (read_bounded(learned_index_path(learned_path), {index_file_max_size, nullptr}, bytes) != read_status::whole)
            return std::nullopt;
    } catch (const error&) {
        return std::nullopt;  // unreadable: built instead
    }
    return learned_index::load(bytes, learned_bytes.size(), learned_bytes_hash(learned_bytes));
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
