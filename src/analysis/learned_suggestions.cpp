#include "analysis/learned_suggestions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>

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

std::vector<std::string_view> split_tabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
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

learned_load_result load_learned(const std::string& path) {
    learned_load_result result;
    std::string content;
    try {
        switch (read_bounded(path, learned_read_bound, content)) {
        case read_status::missing: return result;
        case read_status::whole: break;
        // Only the lines that were read whole count; what lies beyond the bound is no file the
        // program wrote.
        case read_status::cut: content.resize(content.rfind('\n') + 1); break;
        }
    } catch (const error& e) {
        // Not to be replaced: what it holds cannot be known.
        result.writable = false;
        result.message = learned_file_unread_text(e.what());
        return result;
    }
    if (content.empty()) return result;
    if (auto memory = learned_memory::parse(content)) {
        result.memory = std::move(*memory);
        return result;
    }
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
                                                std::span<const statement_line> lines) {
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
    try {
        save_learned(path, loaded.memory);
    } catch (const error&) {
        return loaded.message ? *loaded.message : learned_file_unwritten_text(path);
    }
    return loaded.message;
}

void learned_index::group::add(int category, double date, std::optional<double> amount, double line_weight) {
    auto found = std::find_if(by_category.begin(), by_category.end(),
                              [&](const category_lines& c) { return c.category == category; });
    const bool had_category = found != by_category.end();
    if (!had_category) {
        by_category.push_back({category, 0, 0, {}, date});
        found = by_category.end() - 1;
    }
    if (category == run_category) {
        ++run_lines;
    } else {
        // New only when it came after the older lines, not beside them on their day.
        run_new = !had_category && total > 0 && date > last_date;
        before_run = total;
        run_category = category;
        run_lines = 1;
        run_start = date;
    }
    ++found->lines;
    found->weight += line_weight;
    ++total;
    weight += line_weight;
    last_date = date;
    if (amount) {
        found->amounts.push_back(std::fabs(*amount));
        if (recent.size() == recurring_lines_kept) recent.erase(recent.begin());
        recent.push_back({date, std::fabs(*amount), category});
    }
}

void learned_index::group::finish() {
    for (auto& c : by_category) std::sort(c.amounts.begin(), c.amounts.end());
}

void learned_index::add_to(sides& to, const learned_line& line, int category, double line_weight) {
    // A line of unknown amount may be either: it counts on both sides.
    if (!line.amount || *line.amount <= 0) to.expense.add(category, line.date, line.amount, line_weight);
    if (!line.amount || *line.amount > 0) to.income.add(category, line.date, line.amount, line_weight);
}

learned_index::learned_index(const learned_memory& memory) {
    const auto lines = memory.lines();
    build(lines);
}

learned_index::learned_index(std::span<const learned_line> lines) { build(lines); }

void learned_index::build(std::span<const learned_line> lines) {
    // The distinct descriptions and their categories first: the bank's lead-in and the common
    // words are found from them before any line is counted under its merchant words.
    struct description_use {
        std::vector<int> categories;
        std::vector<sides*> keys;  // its own and those of its merchant words
    };
    text_map<description_use> descriptions;
    text_map<int> category_index;
    std::vector<int> line_category(lines.size());
    std::vector<description_use*> line_description(lines.size());
    double latest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        auto [at, added] = category_index.try_emplace(line.category, static_cast<int>(categories_.size()));
        if (added) categories_.push_back(line.category);
        line_category[i] = at->second;
        const std::string_view description = cut_for_learning(line.description);
        auto found = descriptions.find(description);
        if (found == descriptions.end()) found = descriptions.try_emplace(std::string(description)).first;
        auto& seen = found->second.categories;
        if (std::find(seen.begin(), seen.end(), at->second) == seen.end()) seen.push_back(at->second);
        line_description[i] = &found->second;
        latest = std::max(latest, line.date);
    }
    // The bank's lead-in words: a leading word that descriptions of many categories begin with,
    // again after each such word is skipped.
    for (int round = 0; round < 4; ++round) {
        text_map<std::vector<int>> first_word_categories;
        for (const auto& [description, use] : descriptions) {
            const auto words = description_words(description);
            std::size_t first = 0;
            while (first < words.size() && generic_.contains(words[first])) ++first;
            if (first == words.size()) continue;
            auto& seen = first_word_categories[std::string(words[first])];
            for (int category : use.categories)
                if (std::find(seen.begin(), seen.end(), category) == seen.end()) seen.push_back(category);
        }
        bool added = false;
        for (const auto& [word, seen] : first_word_categories)
            if (static_cast<int>(seen.size()) >= generic_word_categories) added |= generic_.insert(word).second;
        if (!added) break;
    }
    // Common words: those after a merchant's name that several merchants and categories share.
    struct word_use {
        std::vector<std::string> merchants;
        std::vector<int> categories;
    };
    text_map<word_use> uses;
    for (const auto& [description, described] : descriptions) {
        const auto words = merchant_words(description);
        for (auto word : words)
            if (!known_.contains(word)) known_.emplace(word);
        for (std::size_t i = 1; i < words.size(); ++i) {
            auto found = uses.find(words[i]);
            if (found == uses.end()) found = uses.try_emplace(std::string(words[i])).first;
            auto& use = found->second;
            // The merchant is the run of words before it, whatever lead-in the bank wrote.
            const std::string_view before(words[0].data(),
                                          static_cast<std::size_t>(words[i - 1].data() + words[i - 1].size() -
                                                                   words[0].data()));
            if (use.merchants.size() < common_word_merchants &&
                std::find(use.merchants.begin(), use.merchants.end(), before) == use.merchants.end())
                use.merchants.emplace_back(before);
            for (int category : described.categories)
                if (use.categories.size() < common_word_categories &&
                    std::find(use.categories.begin(), use.categories.end(), category) == use.categories.end())
                    use.categories.push_back(category);
        }
    }
    for (const auto& [word, use] : uses)
        if (use.merchants.size() >= common_word_merchants && use.categories.size() >= common_word_categories)
            common_.insert(word);

    // Every line in date order, weighed by its age, under its description and under each run of
    // leading merchant words that it does not continue with a distinctive word of its own: "mr
    // price home" lines are not "mr price" lines, "woolworths sandton" ones are "woolworths" ones.
    std::vector<std::size_t> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto earlier = [&](std::size_t a, std::size_t b) { return lines[a].date < lines[b].date; };
    if (!std::is_sorted(order.begin(), order.end(), earlier)) std::stable_sort(order.begin(), order.end(), earlier);
    const double half_life_days = recency_half_life_months * 365.25 / 12;
    // The keys of each description are found once, whatever the number of its lines.
    std::string prefix;
    for (const std::size_t i : order) {
        const auto& line = lines[i];
        const double line_weight = std::exp2((line.date - latest) / half_life_days);
        auto& keys = line_description[i]->keys;
        if (keys.empty()) {
            const std::string_view description = cut_for_learning(line.description);
            keys.push_back(&exact_[std::string(description)]);
            const auto words = merchant_words(description);
            prefix.clear();
            for (std::size_t k = 1; k <= words.size(); ++k) {
                if (!prefix.empty()) prefix += ' ';
                prefix += words[k - 1];
                if (k < words.size() && is_distinctive(words[k])) continue;
                keys.push_back(&prefixes_[prefix]);
            }
        }
        for (sides* key : keys) add_to(*key, line, line_category[i], line_weight);
    }
    for (auto& [key, both] : exact_) {
        both.expense.finish();
        both.income.finish();
    }
    for (auto& [key, both] : prefixes_) {
        both.expense.finish();
        both.income.finish();
    }
}

bool learned_index::is_distinctive(std::string_view word) const {
    // A word no earlier line has may be a new branch's place: only a known word tells.
    return known_.contains(word) && !common_.contains(word);
}

std::vector<std::string_view> learned_index::merchant_words(std::string_view normalised) const {
    auto words = description_words(cut_for_learning(normalised));
    std::size_t first = 0;
    while (first < words.size() && generic_.contains(words[first])) ++first;
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(first));
    if (words.size() > max_merchant_words) words.resize(max_merchant_words);
    return words;
}

namespace {

struct band_count {
    int lines = 0;
    double low = 0, high = 0;
};

// The lines among sorted amounts within the band around size.
band_count in_band(const std::vector<double>& amounts, double size) {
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

learned_evidence learned_index::judge(const group& found, std::string like, std::optional<double> amount,
                                      double date) const {
    learned_evidence evidence;
    evidence.like = std::move(like);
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
        std::vector<const recent_line*> chain;
        for (auto r = found.recent.rbegin(); r != found.recent.rend(); ++r) {
            const double gap = at - r->date;
            if (gap < recurring_min_days) continue;
            if (gap > recurring_max_days) break;
            if (std::fabs(r->amount - size) > tolerance) continue;
            chain.push_back(&*r);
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
                const learned_evidence lines = judge_lines(found, evidence.like, amount);
                evidence.strong = lines.strong && lines.category == evidence.category;
            }
            return evidence;
        }
    }
    return judge_lines(found, std::move(evidence.like), amount);
}

learned_evidence learned_index::judge_lines(const group& found, std::string like, std::optional<double> amount) const {
    learned_evidence evidence;
    evidence.like = std::move(like);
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

std::optional<learned_evidence> learned_index::evidence(std::string_view description, std::optional<double> amount,
                                                        double date) const {
    const std::string_view normalised = cut_for_learning(description);
    if (normalised.empty()) return std::nullopt;
    const auto side = [&](const sides& both) -> const group& {
        return amount && *amount > 0 ? both.income : both.expense;
    };
    const group* exact = nullptr;
    if (const auto found = exact_.find(normalised); found != exact_.end() && side(found->second).total > 0)
        exact = &side(found->second);
    // The merchant's lines: those of the fewest leading merchant words shared, so that its
    // branches and the ways of writing them count together; the shorter runs hold the longer
    // ones' lines, and a distinctive word of this line that they lack ends the search.
    const auto words = merchant_words(normalised);
    const group* merchant = nullptr;
    std::string merchant_like;
    std::string prefix;
    for (std::size_t k = words.size();
         k > 0 && k * min_shared_words_denominator >= words.size() * min_shared_words_numerator; --k) {
        prefix.clear();
        for (std::size_t i = 0; i < k; ++i) {
            if (i > 0) prefix += ' ';
            prefix += words[i];
        }
        const auto found = prefixes_.find(std::string_view(prefix));
        if (found == prefixes_.end() || side(found->second).total == 0) continue;
        // The earlier lines have the name; this one has a distinctive word they lack.
        const auto missing = std::find_if(words.begin() + static_cast<std::ptrdiff_t>(k), words.end(),
                                          [&](std::string_view word) { return is_distinctive(word); });
        if (missing != words.end()) {
            if (exact || merchant) break;
            learned_evidence refused;
            refused.kind = evidence_kind::refused;
            refused.like = prefix;
            refused.missing = std::string(*missing);
            refused.total = side(found->second).total;
            return refused;
        }
        const group& shared = side(found->second);
        if (!merchant || shared.total > merchant->total) {
            merchant = &shared;
            merchant_like = prefix;
        }
    }
    // The same description where the merchant's lines hold no more.
    if (exact && (!merchant || merchant->total <= exact->total))
        return judge(*exact, std::string(normalised), amount, date);
    if (merchant) return judge(*merchant, std::move(merchant_like), amount, date);
    return std::nullopt;
}

}  // namespace lumvex
