#include "analysis/learned_suggestions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <future>
#include <system_error>

#include "analysis/description_normaliser.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "platform/read_file.h"
#include "platform/safe_file.h"
#include "statement/statement_line.h"

namespace lumvex {
namespace {

// Files of the first kind hold no amounts; they load as they always did.
constexpr std::string_view file_heading_without_amounts = "Lumvex++ learned categories 1";
constexpr std::string_view file_heading = "Lumvex++ learned categories 2";
constexpr std::string_view undefined_name = "undefined";

// Texts in the file sit between tabs on one line: the few bytes that would break that are
// written as escapes (a backslash is never part of a category name or a description).
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\v': out += "\\v"; break;
        case '\f': out += "\\f"; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    // Most texts hold no escape: taken whole.
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'v': out += '\v'; break;
        case 'f': out += '\f'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// The fields of a line between tabs; a line of more fields than any record has gives
// most_fields + 1 of them, which no record takes.
constexpr std::size_t most_fields = 6;
struct tab_fields {
    std::array<std::string_view, most_fields + 1> field{};
    std::size_t count = 0;
    [[nodiscard]] std::size_t size() const { return count; }
    [[nodiscard]] std::string_view operator[](std::size_t i) const { return field[i]; }
};

tab_fields split_tabs(std::string_view line) {
    tab_fields fields;
    std::size_t start = 0;
    while (fields.count < fields.field.size()) {
        const std::size_t tab = line.find('\t', start);
        fields.field[fields.count++] =
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

template <typename T>
std::optional<T> whole(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::size_t learned_memory::source_index(std::string_view source) {
    const auto found = std::find(sources_.begin(), sources_.end(), source);
    if (found != sources_.end()) return static_cast<std::size_t>(found - sources_.begin());
    sources_.emplace_back(source);
    return sources_.size() - 1;
}

void learned_memory::forget(std::size_t source) {
    std::erase_if(lines_, [&](const entry& e) { return e.source == source; });
}

void learned_memory::drop_oldest() {
    if (lines_.size() <= max_lines) return;
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const entry& a, const entry& b) { return a.line.date < b.line.date; });
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() - max_lines));
}

void learned_memory::drop_oldest_in_place() {
    if (lines_.size() <= max_lines) return;
    // The oldest line kept by date, and of one date by place: the newest max_lines are those that
    // a stable sort by date and a cut of the oldest keep, found without sorting them.
    const std::size_t drop = lines_.size() - max_lines;
    std::vector<std::pair<double, std::size_t>> keys(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) keys[i] = {lines_[i].line.date, i};
    std::nth_element(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(drop), keys.end());
    const auto oldest_kept = keys[drop];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (std::pair{lines_[i].line.date, i} >= oldest_kept) {
            if (kept != i) lines_[kept] = std::move(lines_[i]);
            ++kept;
        }
    lines_.resize(kept);
}

void learned_memory::bound() {
    if (lines_.size() <= max_lines) return;
    drop_oldest();
    drop_unused_sources();
}

void learned_memory::drop_unused_sources() {
    // Sources with no line left are dropped, and the others renumbered in their order.
    std::vector<std::size_t> renumbered(sources_.size(), sources_.size());
    std::vector<bool> used(sources_.size());
    for (const auto& e : lines_) used[e.source] = true;
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < sources_.size(); ++i)
        if (used[i]) {
            renumbered[i] = kept.size();
            kept.push_back(std::move(sources_[i]));
        }
    sources_ = std::move(kept);
    for (auto& e : lines_) e.source = renumbered[e.source];
}

void learned_memory::learn(std::string_view source, std::span<const statement_line> lines) {
    const std::size_t index = source_index(source);
    forget(index);
    for (const auto& line : lines) {
        const std::string_view name = line.line_category().name();
        if (name.empty() || name == undefined_name) continue;
        std::string description = learned_description(line.description());
        if (description.empty()) continue;
        lines_.push_back({index, {std::floor(line.date()), std::string(name), std::move(description), line.amount()}});
    }
    bound();
}

void learned_memory::add(std::string_view source, std::span<const learned_line> lines) {
    const std::size_t index = source_index(source);
    for (const auto& line : lines) {
        lines_.push_back({index, line});
        lines_.back().line.description = std::string(cut_for_learning(line.description));
    }
    bound();
}

std::vector<learned_line> learned_memory::lines() const {
    std::vector<learned_line> out;
    out.reserve(lines_.size());
    for (const auto& e : lines_) out.push_back(e.line);
    return out;
}

// The heading, then one "source" line per source (its number and name) and one "line" line per
// learned line (source number, whole day number, category, normalised description, amount in the
// shortest form that reads back to the same double).
std::string learned_memory::text() const {
    std::string out(byte_order_mark_ ? "\xEF\xBB\xBF" : "");
    out += file_heading;
    out += '\n';
    for (std::size_t i = 0; i < sources_.size(); ++i)
        out.append("source\t").append(std::to_string(i)).append("\t").append(escaped(sources_[i])).append("\n");
    char number[64];
    for (const auto& e : lines_) {
        out.append("line\t").append(std::to_string(e.source)).append("\t");
        out.append(std::to_string(static_cast<long long>(e.line.date))).append("\t");
        out.append(escaped(e.line.category)).append("\t").append(escaped(e.line.description)).append("\t");
        if (e.line.amount) {
            const auto written = std::to_chars(number, number + sizeof number, *e.line.amount);
            out.append(number, written.ptr);
        }
        out.append("\n");
    }
    return out;
}

std::optional<learned_memory> learned_memory::parse(std::string_view text) {
    learned_memory memory;
    // A UTF-8 byte-order mark (the file saved by an editor) is skipped and kept for the next write.
    if (text.starts_with("\xEF\xBB\xBF")) {
        memory.byte_order_mark_ = true;
        text.remove_prefix(3);
    }
    // Room for every line at once (up to the kept bound), rather than growing it line by line.
    memory.lines_.reserve(
        std::min<std::size_t>(2 * max_lines, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'))));
    std::size_t start = 0;
    bool heading = true;
    bool with_amounts = true;
    bool cut = false;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (heading) {
            if (line == file_heading_without_amounts)
                with_amounts = false;
            else if (line != file_heading)
                return std::nullopt;
            heading = false;
            continue;
        }
        const auto fields = split_tabs(line);
        if (fields[0] == "source" && fields.size() == 3) {
            const auto number = whole<std::size_t>(fields[1]);
            auto name = unescaped(fields[2]);
            if (!number || *number != memory.sources_.size() || !name) return std::nullopt;
            memory.sources_.push_back(std::move(*name));
        } else if (fields[0] == "line" && fields.size() == (with_amounts ? 6u : 5u)) {
            const auto source = whole<std::size_t>(fields[1]);
            const auto date = whole<long long>(fields[2]);
            auto category = unescaped(fields[3]);
            auto description = unescaped(fields[4]);
            if (!source || *source >= memory.sources_.size() || !date || !category || !description ||
                category->empty() || description->empty())
                return std::nullopt;
            std::optional<double> amount;
            if (with_amounts && !fields[5].empty()) {
                amount = whole<double>(fields[5]);
                if (!amount || !std::isfinite(*amount)) return std::nullopt;
            }
            // A file written by hand or by an older program may hold longer descriptions than
            // learning keeps.
            description->resize(cut_for_learning(*description).size());
            memory.lines_.push_back(
                {*source, {static_cast<double>(*date), std::move(*category), std::move(*description), amount}});
            // A file of many more lines than are kept is cut as it is read, so that what it
            // costs stays bounded by the lines kept; the result is the same as cutting at the end.
            if (memory.lines_.size() >= 2 * max_lines) {
                memory.drop_oldest_in_place();
                cut = true;
            }
        } else {
            return std::nullopt;
        }
    }
    if (heading) return std::nullopt;
    memory.bound();
    if (cut) memory.drop_unused_sources();
    return memory;
}

std::string learned_file_path(const std::string& settings_path) {
    const std::filesystem::path folder = std::filesystem::path(settings_path).parent_path();
    return (folder / "learned_categories.txt").string();
}

namespace {
constexpr read_bound learned_read_bound{learned_file_max_size, nullptr};
}  // namespace

namespace {

// The bytes of the learning file at path into content; false, with result telling why, when
// there are none to parse.
bool read_learned_bytes(const std::string& path, std::string& content, learned_load_result& result) {
    try {
        switch (read_bounded(path, learned_read_bound, content)) {
        case read_status::missing: return false;
        case read_status::whole: break;
        // Only the lines that were read whole count; what lies beyond the bound is no file the
        // program wrote.
        case read_status::cut: content.resize(content.rfind('\n') + 1); break;
        }
    } catch (const error& e) {
        // Not to be replaced: what it holds cannot be known.
        result.writable = false;
        result.message = learned_file_unread_text(e.what());
        return false;
    }
    return !content.empty();
}

}  // namespace

learned_load_result read_learned(const std::string& path) {
    learned_load_result result;
    std::string content;
    if (!read_learned_bytes(path, content, result)) return result;
    if (auto memory = learned_memory::parse(content))
        result.memory = std::move(*memory);
    else
        result.damaged = true;
    return result;
}

learned_index_result load_learned_index(const std::string& path, bool set_aside) {
    learned_index_result out;
    // The file's bytes are only hashed on the way to the index kept of them: read whole only when
    // that one is not of them, or the file is not there to be hashed.
    try {
        // The learning file is hashed beside the reading of its kept index, which is taken
        // only when its heading names that size and hash.
        std::future<std::optional<std::pair<std::uint64_t, std::uint64_t>>> hashing;
        try {
            hashing = std::async(std::launch::async, [&path] { return learned_file_hash(path, learned_file_max_size); });
        } catch (const std::system_error&) {
            // No thread to spare: hashed below, after the index.
        }
        auto kept = read_kept_index(path, [&](std::uint64_t size, std::uint64_t hash) {
            const auto hashed = hashing.valid() ? hashing.get() : learned_file_hash(path, learned_file_max_size);
            return hashed && hashed->first == size && hashed->second == hash;
        });
        if (kept) {
            out.index = std::move(*kept);
            return out;
        }
    } catch (const error&) {
        // Read whole below, which says what is wrong with it.
    }
    learned_load_result result;
    std::string content;
    if (!read_learned_bytes(path, content, result)) {
        out.message = std::move(result.message);
        return out;
    }
    auto memory = learned_memory::parse(content);
    if (!memory) {
        if (!set_aside) {
            out.damaged = true;
            return out;
        }
        // Set aside as a load sets it aside, whatever the file is by now.
        out.message = load_learned(path).message;
        return out;
    }
    out.index = learned_index(*memory);
    keep_index(path, content, out.index);
    return out;
}

learned_load_result load_learned(const std::string& path) {
    learned_load_result result = read_learned(path);
    if (!result.damaged) return result;
    result.damaged = false;
    // Not a learning file: keep it for the user, under a name that nothing else uses.
    std::error_code ec;
    std::string aside = path + ".damaged";
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = path + ".damaged-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        result.writable = false;
        return result;
    }
    result.message = learned_file_set_aside_text(path, aside);
    return result;
}

void save_learned(const std::string& path, const learned_memory& memory) {
    // Beside the settings, whose folder in the user's configuration folder may not be made yet.
    prepare_settings_write(path);
    replace_file(path, memory.text());
}

bool learning_failed(std::string_view message) {
    // Both texts end in what names the file.
    return message.starts_with(learned_file_unread_text("")) || message.starts_with(learned_file_unwritten_text(""));
}

std::optional<std::string> learn_from_statement(const std::string& path, std::string_view source,
                                                std::span<const statement_line> lines, learned_index_keeping index) {
    // Read, learn and write back under the lock beside the file, so that two programs saving at
    // the same time both keep what they learned.
    try {
        prepare_settings_write(path);
    } catch (const error&) {
        return learned_file_unwritten_text(path);
    }
    const file_lock lock(path);
    learned_load_result loaded = load_learned(path);
    if (!loaded.writable) return loaded.message;
    loaded.memory.learn(source, lines);
    const std::string text = loaded.memory.text();
    try {
        replace_file(path, text);
    } catch (const error&) {
        return loaded.message ? *loaded.message : learned_file_unwritten_text(path);
    }
    // The index of what was written, kept beside it for the next report or review.
    if (index == learned_index_keeping::now) keep_index(path, text, learned_index(loaded.memory));
    return loaded.message;
}

namespace {

// The words of a text, blank-separated, as views into it; no memory taken.
template <typename Each>
void each_word(std::string_view text, Each&& each) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) each(text.substr(start, end - start));
        start = end + 1;
    }
}

// At most `limit` different values, in the order they came.
template <std::size_t limit>
struct few {
    std::array<int, limit> value{};
    std::size_t count = 0;
    void add(int v) {
        if (count == limit) return;
        for (std::size_t i = 0; i < count; ++i)
            if (value[i] == v) return;
        value[count++] = v;
    }
};

// The run of merchant words from the first to the k-th: the description's own bytes where they
// stand one blank apart, as a normalised text's do, else written into `out`.
std::string_view run_of(const learned_index::words& words, std::size_t k, std::string& out) {
    const char* from = words[0].data();
    const char* to = words[k - 1].data() + words[k - 1].size();
    std::size_t wanted = words[k - 1].size();
    for (std::size_t i = 0; i + 1 < k; ++i) wanted += words[i].size() + 1;
    if (static_cast<std::size_t>(to - from) == wanted) return {from, wanted};
    out.clear();
    for (std::size_t i = 0; i < k; ++i) {
        if (i > 0) out += ' ';
        out += words[i];
    }
    return out;
}

struct memory_lines {
    const std::vector<learned_memory::entry>& entries;
    [[nodiscard]] std::size_t size() const { return entries.size(); }
    const learned_line& operator[](std::size_t i) const { return entries[i].line; }
};

}  // namespace

learned_index::learned_index(const learned_memory& memory) { build(memory_lines{memory.entries()}); }

learned_index::learned_index(std::span<const learned_line> lines) { build(lines); }

template <typename Lines>
void learned_index::build(const Lines& lines) {
    const std::size_t line_count = lines.size();
    // The distinct descriptions and their categories first: the bank's lead-in and the common
    // words are found from them before any line is counted under its merchant words. A count
    // of categories is only ever compared with a threshold, so a few of them are enough.
    struct description_use {
        std::string_view text;
        few<generic_word_categories> categories;
        std::size_t first_key = 0, keys = 0;  // in description_keys
        int expense_lines = 0, income_lines = 0;
    };
    std::vector<description_use> descriptions;
    grouping_table description_ids;
    grouping_table category_ids;
    std::vector<int> line_category(line_count), line_description(line_count);
    double latest = 0;
    for (std::size_t i = 0; i < line_count; ++i) {
        const learned_line& line = lines[i];
        const auto [category, new_category] = category_ids.find_or_add(line.category);
        if (new_category) categories_.push_back(line.category);
        const std::string_view text = cut_for_learning(line.description);
        const auto [description, new_description] = description_ids.find_or_add(text);
        if (new_description) descriptions.push_back({text, {}, 0, 0});
        description_use& use = descriptions[static_cast<std::size_t>(description)];
        use.categories.add(category);
        use.expense_lines += !line.amount || *line.amount <= 0;
        use.income_lines += !line.amount || *line.amount > 0;
        line_category[i] = category;
        line_description[i] = description;
        latest = std::max(latest, line.date);
    }
    // The bank's lead-in words: a leading word that descriptions of many categories begin with,
    // again after each such word is skipped.
    for (int round = 0; round < 4; ++round) {
        grouping_table first_words;
        std::vector<few<generic_word_categories>> first_word_categories;
        for (const auto& use : descriptions) {
            std::string_view first;
            each_word(use.text, [&](std::string_view word) {
                if (first.empty() && !generic_.contains(word)) first = word;
            });
            if (first.empty()) continue;
            const auto [id, added] = first_words.find_or_add(first);
            if (added) first_word_categories.emplace_back();
            auto& seen = first_word_categories[static_cast<std::size_t>(id)];
            for (std::size_t c = 0; c < use.categories.count; ++c) seen.add(use.categories.value[c]);
        }
        bool added = false;
        for (int id = 0; id < first_words.size(); ++id)
            if (static_cast<int>(first_word_categories[static_cast<std::size_t>(id)].count) >= generic_word_categories)
                added |= generic_.insert(first_words.text(id));
        if (!added) break;
    }
    // Common words: those after a merchant's name that several merchants and categories share;
    // kind words: those that several merchants of one category share.
    struct word_use {
        int merchants = 0;
        few<common_word_categories> categories;
        int expense_lines = 0, income_lines = 0;
    };
    grouping_table word_ids;
    grouping_table word_merchants;  // each word's merchants: the run before it, and the word
    std::vector<word_use> uses;
    for (const auto& use : descriptions) {
        const words merchant = merchant_words(use.text);
        for (auto word : merchant)
            known_.insert(word);
        for (std::size_t i = 1; i < merchant.size(); ++i) {
            const auto [id, added] = word_ids.find_or_add(merchant[i]);
            if (added) uses.emplace_back();
            auto& w = uses[static_cast<std::size_t>(id)];
            // The merchant is the run of words before it, whatever lead-in the bank wrote.
            const std::string_view before(
                merchant[0].data(),
                static_cast<std::size_t>(merchant[i - 1].data() + merchant[i - 1].size() - merchant[0].data()));
            w.merchants += word_merchants.find_or_add(before, id).second;
            for (std::size_t c = 0; c < use.categories.count; ++c) w.categories.add(use.categories.value[c]);
            w.expense_lines += use.expense_lines;
            w.income_lines += use.income_lines;
        }
    }
    for (int id = 0; id < word_ids.size(); ++id) {
        const word_use& w = uses[static_cast<std::size_t>(id)];
        const bool several_categories = static_cast<int>(w.categories.count) >= common_word_categories;
        if (w.merchants >= common_word_merchants && several_categories) common_.insert(word_ids.text(id));
        if (w.merchants >= kind_word_merchants && !several_categories)
            kind_words_.emplace(word_ids.text(id),
                                kind_word{w.categories.value[0], w.merchants, w.expense_lines, w.income_lines});
    }

    // The keys of each description: itself, and each run of leading merchant words that it does
    // not continue with a distinctive word of its own: "mr price home" lines are not "mr price"
    // lines, "woolworths sandton" ones are "woolworths" ones. A run is keyed under its merchant
    // form, so that the ways a bank writes one name meet.
    // A new key's bytes go into the index's own blocks, which never move.
    constexpr std::size_t block_bytes = 64 * 1024;
    char* text_at = nullptr;
    std::size_t text_room = 0;
    const auto key_of = [&](std::string_view text, key_kind kind) {
        if (const int found = keys_.find(text, kind); found >= 0) return found;
        if (text_room < text.size()) {
            text_room = std::max(block_bytes, text.size());
            text_blocks_.push_back(std::make_unique<char[]>(text_room));
            text_at = text_blocks_.back().get();
        }
        std::copy(text.begin(), text.end(), text_at);
        const std::string_view kept(text_at, text.size());
        text_at += text.size();
        text_room -= text.size();
        return keys_.find_or_add(kept, kind).first;
    };
    std::vector<int> description_keys;
    std::string scratch;
    for (auto& use : descriptions) {
        use.first_key = description_keys.size();
        description_keys.push_back(key_of(use.text, description_key));
        // A joining word adds nothing to the form: the run before it may be the same key.
        const auto add_key = [&](std::string_view form) {
            if (form.empty()) return;
            const int key = key_of(form, merchant_key);
            const auto from = description_keys.begin() + static_cast<std::ptrdiff_t>(use.first_key);
            if (std::find(from, description_keys.end(), key) == description_keys.end()) description_keys.push_back(key);
        };
        const words merchant = merchant_words(use.text);
        for (std::size_t k = 1; k <= merchant.size(); ++k) {
            if (k < merchant.size() && is_distinctive(merchant[k])) continue;
            const std::span run(merchant.begin(), k);
            merchant_form(run, scratch);
            add_key(scratch);
            // Run together, a name keeps its joining word: those ways of writing it find these lines too.
            each_joined_form(run, scratch, add_key);
        }
        use.keys = description_keys.size() - use.first_key;
    }

    // Every line in date order, weighed by its age, under each key of its description on its
    // side (a line of unknown amount may be either: it counts on both): first how many lines
    // each key's side holds, then the lines themselves, one table for all.
    std::vector<std::size_t> order(line_count);
    for (std::size_t i = 0; i < line_count; ++i) order[i] = i;
    const auto earlier = [&](std::size_t a, std::size_t b) { return lines[a].date < lines[b].date; };
    if (!std::is_sorted(order.begin(), order.end(), earlier)) std::stable_sort(order.begin(), order.end(), earlier);
    const auto each_slot = [&](std::size_t i, auto&& each) {
        const learned_line& line = lines[i];
        const bool expense = !line.amount || *line.amount <= 0;
        const bool income = !line.amount || *line.amount > 0;
        const description_use& use = descriptions[static_cast<std::size_t>(line_description[i])];
        for (std::size_t k = 0; k < use.keys; ++k) {
            const auto slot = static_cast<std::size_t>(description_keys[use.first_key + k]) * 2;
            if (expense) each(slot);
            if (income) each(slot + 1);
        }
    };
    std::vector<std::uint32_t> slot_start(static_cast<std::size_t>(keys_.size()) * 2 + 1, 0);
    for (std::size_t i = 0; i < line_count; ++i) each_slot(i, [&](std::size_t slot) { ++slot_start[slot + 1]; });
    for (std::size_t slot = 1; slot < slot_start.size(); ++slot) slot_start[slot] += slot_start[slot - 1];
    std::vector<std::uint32_t> slot_lines(slot_start.back());
    {
        std::vector<std::uint32_t> next(slot_start.begin(), slot_start.end() - 1);
        for (const std::size_t i : order)
            each_slot(i, [&](std::size_t slot) { slot_lines[next[slot]++] = static_cast<std::uint32_t>(i); });
    }

    // Each key's side from its lines, in date order.
    const double half_life_days = recency_half_life_months * 365.25 / 12;
    std::vector<double> line_weight(line_count);
    for (std::size_t i = 0; i < line_count; ++i) line_weight[i] = std::exp2((lines[i].date - latest) / half_life_days);
    struct placed {
        std::size_t categories_from, categories, recent_from, recent;
    };
    std::vector<placed> places;
    std::vector<std::size_t> amounts_from;  // per entry of category_lines_
    slots_.assign(static_cast<std::size_t>(keys_.size()) * 2, -1);
    amounts_.reserve(slot_lines.size());
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const std::uint32_t from = slot_start[slot], to = slot_start[slot + 1];
        if (from == to) continue;
        slots_[slot] = static_cast<int>(groups_.size());
        group g;
        const std::size_t first_category = category_lines_.size();
        for (std::uint32_t e = from; e < to; ++e) {
            const std::size_t i = slot_lines[e];
            const learned_line& line = lines[i];
            const int category = line_category[i];
            std::size_t c = first_category;
            while (c < category_lines_.size() && category_lines_[c].category != category) ++c;
            const bool had_category = c < category_lines_.size();
            if (!had_category) category_lines_.push_back({category, 0, 0, {}, line.date});
            if (category == g.run_category) {
                ++g.run_lines;
            } else {
                // New only when it came after the older lines, not beside them on their day.
                g.run_new = !had_category && g.total > 0 && line.date > g.last_date;
                g.before_run = g.total;
                g.run_category = category;
                g.run_lines = 1;
                g.run_start = line.date;
            }
            ++category_lines_[c].lines;
            category_lines_[c].weight += line_weight[i];
            ++g.total;
            g.weight += line_weight[i];
            g.last_date = line.date;
        }
        // Each category's amounts, sorted, one after another.
        for (std::size_t c = first_category; c < category_lines_.size(); ++c) {
            amounts_from.push_back(amounts_.size());
            for (std::uint32_t e = from; e < to; ++e) {
                const learned_line& line = lines[slot_lines[e]];
                if (line.amount && line_category[slot_lines[e]] == category_lines_[c].category)
                    amounts_.push_back(std::fabs(*line.amount));
            }
            std::sort(amounts_.begin() + static_cast<std::ptrdiff_t>(amounts_from.back()), amounts_.end());
        }
        // The latest lines of known amount, for finding a recurrence.
        const std::size_t recent_from = recent_.size();
        std::size_t kept = 0;
        std::uint32_t e = to;
        while (e > from && kept < recurring_lines_kept)
            if (lines[slot_lines[--e]].amount) ++kept;
        for (; e < to; ++e) {
            const std::size_t i = slot_lines[e];
            if (lines[i].amount) recent_.push_back({lines[i].date, std::fabs(*lines[i].amount), line_category[i]});
        }
        places.push_back({first_category, category_lines_.size() - first_category, recent_from, kept});
        groups_.push_back(g);
    }
    // The spans, now that the tables no longer grow.
    for (std::size_t c = 0; c < category_lines_.size(); ++c) {
        const std::size_t end = c + 1 < amounts_from.size() ? amounts_from[c + 1] : amounts_.size();
        category_lines_[c].amounts = std::span<const double>(amounts_).subspan(amounts_from[c], end - amounts_from[c]);
    }
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        groups_[g].by_category =
            std::span<const category_lines>(category_lines_).subspan(places[g].categories_from, places[g].categories);
        groups_[g].recent = std::span<const recent_line>(recent_).subspan(places[g].recent_from, places[g].recent);
    }
    mark_strong_groups();
}

void learned_index::mark_strong_groups() {
    may_be_strong_.resize(groups_.size());
    for (std::size_t g = 0; g < groups_.size(); ++g) may_be_strong_[g] = may_be_strong(groups_[g]) ? 1 : 0;
}

const learned_index::group* learned_index::find(std::string_view key, key_kind kind, bool income) const {
    const int id = keys_.find(key, kind);
    if (id < 0) return nullptr;
    const int at = slots_[static_cast<std::size_t>(id) * 2 + (income ? 1 : 0)];
    return at < 0 ? nullptr : &groups_[static_cast<std::size_t>(at)];
}

bool learned_index::is_distinctive(std::string_view word) const {
    // A word no earlier line has may be a new branch's place: only a known word tells.
    return known_.contains(word) && !common_.contains(word);
}

learned_index::words learned_index::merchant_words(std::string_view normalised) const {
    words out;
    bool lead_in = true;
    each_word(cut_for_learning(normalised), [&](std::string_view word) {
        if (lead_in && generic_.contains(word)) return;
        lead_in = false;
        if (out.count < out.word.size()) out.word[out.count++] = word;
    });
    return out;
}

std::optional<learned_evidence> learned_index::kind_of(const words& words, bool income) const {
    // The kind word of the most merchants decides, unless one of another category has as many.
    const kind_word* best = nullptr;
    std::string_view best_word;
    int best_lines = 0;
    int other_merchants = 0;  // the most merchants of a kind word of another category
    std::array<const kind_word*, max_merchant_words> kinds{};
    std::size_t kind_count = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto found = kind_words_.find(words[i]);
        if (found == kind_words_.end()) continue;
        const kind_word& kind = found->second;
        const int lines = income ? kind.income_lines : kind.expense_lines;
        if (lines == 0) continue;
        kinds[kind_count++] = &kind;
        if (!best || kind.merchants > best->merchants || (kind.merchants == best->merchants && lines > best_lines)) {
            best = &kind;
            best_word = words[i];
            best_lines = lines;
        }
    }
    if (!best) return std::nullopt;
    for (std::size_t i = 0; i < kind_count; ++i)
        if (kinds[i]->category != best->category) other_merchants = std::max(other_merchants, kinds[i]->merchants);
    if (other_merchants >= best->merchants) return std::nullopt;
    learned_evidence evidence;
    evidence.kind = evidence_kind::kind_word;
    evidence.category = categories_[static_cast<std::size_t>(best->category)];
    evidence.agreeing = evidence.total = best_lines;
    evidence.merchants = best->merchants;
    evidence.like = std::string(best_word);
    evidence.proposed = true;
    return evidence;
}

namespace {

struct band_count {
    int lines = 0;
    double low = 0, high = 0;
};

// The lines among sorted amounts within the band around size.
band_count in_band(std::span<const double> amounts, double size) {
    const auto from = std::lower_bound(amounts.begin(), amounts.end(), size / amount_band_factor);
    const auto to = std::upper_bound(from, amounts.end(), size * amount_band_factor);
    if (from == to) return {};
    return {static_cast<int>(to - from), *from, *(to - 1)};
}

// The nearest_amount_lines earlier lines nearest to size (by ratio), and the category most of
// them have; none when fewer than nearest_amount_agreeing agree.
struct nearest_count {
    int category = -1;
    int agreeing = 0;
    double low = 0, high = 0;
};

template <typename Group>
nearest_count nearest_in(const Group& found, double size) {
    if (size <= 0 || found.total < nearest_amount_lines) return {};
    // The nearest of each category lie beside size in its sorted amounts: at most
    // nearest_amount_lines on either side, merged into the overall nearest.
    struct near {
        double distance;
        double amount;
        int category;
    };
    std::array<near, nearest_amount_lines> best{};
    std::size_t kept = 0;
    const auto offer = [&](double amount, int category) {
        const double distance = std::fabs(std::log(amount / size));
        if (kept == best.size() && distance >= best[kept - 1].distance) return false;
        std::size_t at = kept < best.size() ? kept++ : kept - 1;
        while (at > 0 && best[at - 1].distance > distance) {
            best[at] = best[at - 1];
            --at;
        }
        best[at] = {distance, amount, category};
        return true;
    };
    for (const auto& c : found.by_category) {
        const auto middle = std::lower_bound(c.amounts.begin(), c.amounts.end(), size);
        for (auto up = middle; up != c.amounts.end() && offer(*up, c.category); ++up) {}
        for (auto down = middle; down != c.amounts.begin() && offer(*(down - 1), c.category); --down) {}
    }
    if (kept < best.size()) return {};
    nearest_count out;
    for (const auto& candidate : best) {
        int same = 0;
        for (const auto& other : best) same += other.category == candidate.category;
        if (same > out.agreeing) out = {candidate.category, same, 0, 0};
    }
    if (out.agreeing < nearest_amount_agreeing) return {};
    out.low = out.high = best.front().amount;
    for (const auto& n : best) {
        out.low = std::min(out.low, n.amount);
        out.high = std::max(out.high, n.amount);
    }
    return out;
}

}  // namespace

learned_evidence learned_index::judge(const group& found, std::optional<double> amount, double date,
                                      bool strong_only) const {
    learned_evidence evidence;
    const auto name = [&](int category) { return categories_[static_cast<std::size_t>(category)]; };
    const double size = amount ? std::fabs(*amount) : 0;

    if (found.total == 1) {
        const auto& only = found.by_category.front();
        evidence.kind = evidence_kind::once;
        evidence.category = name(only.category);
        evidence.agreeing = evidence.total = 1;
        evidence.since = only.first_date;
        evidence.proposed = true;
        return evidence;
    }

    // A payment about a month after an earlier one of about the same amount, and so on back.
    // Only a merchant seen about once a month: a supermarket's purchases often match by chance.
    const auto within_a_month = std::count_if(found.recent.begin(), found.recent.end(), [&](const recent_line& r) {
        return r.date < date && r.date > date - recurring_max_days;
    });
    if (amount && date > 0 && size > 0 && within_a_month <= 2) {
        const double tolerance = size * recurring_amount_share;
        double at = date;
        std::array<const recent_line*, recurring_lines_kept> links{};
        std::span<const recent_line*> chain;
        for (auto r = found.recent.rbegin(); r != found.recent.rend(); ++r) {
            const double gap = at - r->date;
            if (gap < recurring_min_days) continue;
            if (gap > recurring_max_days) break;
            if (std::fabs(r->amount - size) > tolerance) continue;
            links[chain.size()] = &*r;
            chain = std::span(links.data(), chain.size() + 1);
            at = r->date;
        }
        // Once is chance at a merchant of several categories; twice is a payment.
        const bool several_categories = found.by_category.size() > 1;
        if (chain.size() >= (several_categories ? 2u : 1u)) {
            const int category = chain.front()->category;
            std::size_t same = 0;
            while (same < chain.size() && chain[same]->category == category) ++same;
            evidence.kind = evidence_kind::recurring;
            evidence.category = name(category);
            evidence.agreeing = static_cast<int>(same);
            evidence.total = static_cast<int>(chain.size());
            evidence.since = chain[same - 1]->date;
            evidence.recurring_amount = chain.front()->amount;
            evidence.proposed = true;
            evidence.strong = same >= 2;
            // Recurring once more adds to what the lines say, never takes from it.
            if (!evidence.strong) {
                const learned_evidence lines = judge_lines(found, amount, strong_only);
                evidence.strong = lines.strong && lines.category == evidence.category;
            }
            return evidence;
        }
    }
    return judge_lines(found, amount, strong_only);
}

learned_evidence learned_index::judge_lines(const group& found, std::optional<double> amount, bool strong_only) const {
    learned_evidence evidence;
    const auto name = [&](int category) { return categories_[static_cast<std::size_t>(category)]; };
    const double size = amount ? std::fabs(*amount) : 0;
    const bool several = found.by_category.size() > 1;
    // A merchant of several categories: the amount decides where it separates them.
    if (several && amount) {
        int band_total = 0, best = -1, best_lines = 0, runner_up = 0;
        double low = 0, high = 0;
        for (const auto& c : found.by_category) {
            const band_count b = in_band(c.amounts, size);
            if (b.lines == 0) continue;
            low = band_total == 0 ? b.low : std::min(low, b.low);
            high = band_total == 0 ? b.high : std::max(high, b.high);
            band_total += b.lines;
            if (b.lines > best_lines) {
                runner_up = best_lines;
                best = c.category;
                best_lines = b.lines;
            } else {
                runner_up = std::max(runner_up, b.lines);
            }
        }
        // It separates them when most of the other categories' lines lie outside the band.
        int best_total = 0;
        for (const auto& c : found.by_category)
            if (c.category == best) best_total = c.lines;
        const int others_in_band = band_total - best_lines;
        const int others = found.total - best_total;
        if (band_total >= min_lines_for_suggestion && best_lines > runner_up &&
            best_lines * min_share_denominator >= band_total * min_share_numerator && others_in_band * 2 <= others) {
            evidence.kind = evidence_kind::amount;
            evidence.category = name(best);
            evidence.agreeing = best_lines;
            evidence.total = band_total;
            evidence.low = low;
            evidence.high = high;
            evidence.proposed = true;
            // Checked when the band holds only this category and enough of the others were seen
            // elsewhere to know they lie apart.
            evidence.strong =
                best_lines == band_total && band_total >= min_lines_for_strong && others >= min_lines_for_strong;
            return evidence;
        }
        // Past the band, a merchant of several categories is strong only by a change that has
        // lasted (its shares never agree whole, the nearest lines are never checked): without
        // one, the nearest lines are not looked for.
        if (strong_only && !(found.run_new && found.run_lines >= min_lines_for_strong &&
                             found.before_run >= min_lines_for_strong &&
                             found.last_date - found.run_start >= 2 * recurring_min_days))
            return evidence;
        // Where the band holds too few lines: the lines nearest in amount, when most of them agree
        // (a fuel station's few snacks among its fuel).
        if (const auto nearest = nearest_in(found, size); nearest.category >= 0) {
            evidence.kind = evidence_kind::amount;
            evidence.category = name(nearest.category);
            evidence.agreeing = nearest.agreeing;
            evidence.total = nearest_amount_lines;
            evidence.low = nearest.low;
            evidence.high = nearest.high;
            evidence.proposed = true;
            return evidence;
        }
    }

    // The latest choices agree on a category the merchant's older lines never had.
    // The change has lasted a month at least, after a category the merchant had for a while.
    if (several && found.run_new && found.run_lines >= min_lines_for_suggestion &&
        found.before_run >= min_lines_for_strong && found.last_date - found.run_start >= recurring_min_days) {
        evidence.kind = evidence_kind::change;
        evidence.category = name(found.run_category);
        evidence.agreeing = evidence.total = found.run_lines;
        evidence.since = found.run_start;
        evidence.proposed = true;
        // Checked when it has lasted two months: a payee's new purpose, not a run of chance.
        evidence.strong =
            found.run_lines >= min_lines_for_strong && found.last_date - found.run_start >= 2 * recurring_min_days;
        return evidence;
    }

    // The share of every earlier line, newer ones weighing more.
    evidence.total = found.total;
    const category_lines* best = nullptr;
    double runner_up = 0;
    for (const auto& c : found.by_category) {
        if (!best || c.weight > best->weight) {
            if (best) runner_up = std::max(runner_up, best->weight);
            best = &c;
        } else {
            runner_up = std::max(runner_up, c.weight);
        }
    }
    if (!best) return evidence;
    evidence.category = name(best->category);
    evidence.agreeing = best->lines;
    const bool tied = runner_up >= best->weight;
    const bool majority = best->weight * min_share_denominator >= found.weight * min_share_numerator;
    evidence.proposed = !tied && majority && evidence.total >= min_lines_for_suggestion;
    // Checked only when every earlier line agrees and one of them had about this amount: a
    // pharmacy's medicine does not vouch for its toiletries.
    const bool amount_seen = !amount || best->amounts.empty() || in_band(best->amounts, size).lines > 0;
    // Two lines are enough when they came on different days: two visits, not one purchase.
    const bool plenty = evidence.total >= min_lines_for_strong ||
                        (evidence.total == min_lines_for_suggestion && found.last_date > best->first_date);
    evidence.strong = evidence.proposed && evidence.agreeing == evidence.total && plenty && amount_seen;
    return evidence;
}

learned_index::match learned_index::match_of(std::string_view normalised, const words& words, bool income) const {
    match out;
    const group* exact = find(normalised, description_key, income);
    // The merchant's lines: those of the fewest leading merchant words shared, so that its
    // branches and the ways of writing them count together; the shorter runs hold the longer
    // ones' lines, and a distinctive word of this line that they lack ends the search.
    const group* merchant = nullptr;
    thread_local std::string form;
    std::size_t merchant_run = 0;
    for (std::size_t k = words.size();
         k > 0 && k * min_shared_words_denominator >= words.size() * min_shared_words_numerator; --k) {
        const std::span run(words.begin(), k);
        merchant_form(run, form);
        const group* found = form.empty() ? nullptr : find(form, merchant_key, income);
        if (!found)
            each_joined_form(run, form, [&](std::string_view joined) {
                if (!found) found = find(joined, merchant_key, income);
            });
        if (!found) continue;
        // The earlier lines have the name; this one has a distinctive word they lack.
        const auto missing =
            std::find_if(words.begin() + k, words.end(), [&](std::string_view word) { return is_distinctive(word); });
        if (missing != words.end()) {
            if (exact || merchant) break;
            out.refused = found;
            out.run = k;
            out.missing = *missing;
            return out;
        }
        if (!merchant || found->total > merchant->total) {
            merchant = found;
            merchant_run = k;
        }
    }
    // The same description where the merchant's lines hold no more.
    if (exact && (!merchant || merchant->total <= exact->total)) {
        out.found = exact;
        out.exact = true;
    } else if (merchant) {
        out.found = merchant;
        out.run = merchant_run;
    }
    return out;
}

bool learned_index::may_be_strong(const group& found) {
    // One line is proposed, never checked.
    if (found.total <= 1) return false;
    // The shares: strong only where every line agrees.
    if (found.by_category.size() == 1) return true;
    // The amount: a band of min_lines_for_strong lines of one category, with as many others apart.
    for (const auto& c : found.by_category)
        if (c.amounts.size() >= static_cast<std::size_t>(min_lines_for_strong) &&
            found.total - c.lines >= min_lines_for_strong)
            return true;
    // A change that has lasted two months.
    if (found.run_new && found.run_lines >= min_lines_for_strong && found.before_run >= min_lines_for_strong &&
        found.last_date - found.run_start >= 2 * recurring_min_days)
        return true;
    // A recurrence of two links of one category: two such lines a month apart whose amounts lie
    // within the tolerance of one size (2 % each way; 5 % of the larger is looser than that).
    for (std::size_t i = 1; i < found.recent.size(); ++i)
        for (std::size_t j = i; j-- > 0;) {
            const recent_line& later = found.recent[i];
            const recent_line& earlier = found.recent[j];
            const double gap = later.date - earlier.date;
            if (gap > recurring_max_days) break;
            if (gap < recurring_min_days || later.category != earlier.category) continue;
            if (std::fabs(later.amount - earlier.amount) <= 0.05 * std::max(later.amount, earlier.amount)) return true;
        }
    return false;
}

std::optional<learned_evidence> learned_index::evidence(std::string_view description, std::optional<double> amount,
                                                        double date) const {
    const std::string_view normalised = cut_for_learning(description);
    if (normalised.empty()) return std::nullopt;
    const bool income = amount && *amount > 0;
    const words words = merchant_words(normalised);
    const match m = match_of(normalised, words, income);
    thread_local std::string scratch;
    if (m.refused) {
        learned_evidence refused;
        refused.kind = evidence_kind::refused;
        refused.like = std::string(run_of(words, m.run, scratch));
        refused.missing = std::string(m.missing);
        refused.total = m.refused->total;
        return refused;
    }
    if (m.found) {
        // The shared words are written once, for the group that judges.
        learned_evidence judged = judge(*m.found, amount, date);
        judged.like.assign(m.exact ? normalised : run_of(words, m.run, scratch));
        return std::move(judged);
    }
    // A merchant never seen: what a word of its name tells.
    return kind_of(words, income);
}

std::optional<learned_evidence> learned_index::strong_evidence(std::string_view description,
                                                               std::optional<double> amount, double date) const {
    const std::string_view normalised = cut_for_learning(description);
    if (normalised.empty()) return std::nullopt;
    const words words = merchant_words(normalised);
    // A refusal and a kind word are never strong.
    const match m = match_of(normalised, words, amount && *amount > 0);
    if (!m.found || !may_be_strong_[static_cast<std::size_t>(m.found - groups_.data())]) return std::nullopt;
    learned_evidence judged = judge(*m.found, amount, date, true);
    if (!judged.strong) return std::nullopt;
    thread_local std::string scratch;
    judged.like.assign(m.exact ? normalised : run_of(words, m.run, scratch));
    return std::move(judged);
}

}  // namespace lumvex

namespace lumvex {

learned_index_cache::~learned_index_cache() {
    if (pending_.valid()) pending_.wait();
}

std::string learned_index_cache::stamp_of(const std::string& path) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return {};
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {};
    return std::to_string(time.time_since_epoch().count()) + "/" + std::to_string(size);
}

std::unique_ptr<learned_index_cache::built> learned_index_cache::build(const std::string& path) {
    auto out = std::make_unique<built>();
    out->path = path;
    const std::string before = stamp_of(path);
    learned_index_result loaded = load_learned_index(path);
    out->message = std::move(loaded.message);
    out->index = std::move(loaded.index);
    // A file written again while it was read is read again at its next use.
    if (stamp_of(path) == before) out->stamp = before;
    return out;
}

bool learned_index_cache::fresh(const built& b, const std::string& path) const {
    return b.path == path && !b.stamp.empty() && b.stamp == stamp_of(path);
}

void learned_index_cache::take_pending() {
    std::unique_ptr<built> done = pending_.get();
    if (done->message) untold_ = std::move(done->message);
    done->message.reset();
    kept_ = std::move(done);
}

void learned_index_cache::prepare(const std::string& path) {
    const std::string stamp = stamp_of(path);
    if (stamp.empty()) return;  // nothing to build ahead
    if (pending_.valid()) {
        if (pending_path_ == path && pending_stamp_ == stamp) return;
        take_pending();
    }
    if (kept_ && fresh(*kept_, path)) return;
    pending_path_ = path;
    pending_stamp_ = stamp;
    pending_ = std::async(std::launch::async, [path] { return build(path); });
}

const learned_index& learned_index_cache::get(const std::string& path, std::optional<std::string>& message) {
    if (pending_.valid()) take_pending();
    if (!kept_ || !fresh(*kept_, path)) {
        pending_path_.clear();
        std::unique_ptr<built> done = build(path);
        if (done->message) untold_ = std::move(done->message);
        done->message.reset();
        kept_ = std::move(done);
    }
    message = std::move(untold_);
    untold_.reset();
    return kept_->index;
}

}  // namespace lumvex
