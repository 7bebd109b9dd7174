#include "analysis/learned_suggestions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/description_normaliser.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "platform/safe_file.h"
#include "statement/statement_line.h"

namespace lumvex {
namespace {

constexpr std::string_view file_heading = "Lumvex++ learned categories 1";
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

std::string joined(std::span<const std::string_view> words) {
    std::string out;
    for (auto word : words) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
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

void learned_memory::bound() {
    if (lines_.size() <= max_lines) return;
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const entry& a, const entry& b) { return a.line.date < b.line.date; });
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() - max_lines));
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
        lines_.push_back({index, {std::floor(line.date()), std::string(name), std::move(description)}});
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
// learned line (source number, whole day number, category, normalised description).
std::string learned_memory::text() const {
    std::string out(file_heading);
    out += '\n';
    for (std::size_t i = 0; i < sources_.size(); ++i)
        out.append("source\t").append(std::to_string(i)).append("\t").append(escaped(sources_[i])).append("\n");
    for (const auto& e : lines_) {
        out.append("line\t").append(std::to_string(e.source)).append("\t");
        out.append(std::to_string(static_cast<long long>(e.line.date))).append("\t");
        out.append(escaped(e.line.category)).append("\t").append(escaped(e.line.description)).append("\n");
    }
    return out;
}

std::optional<learned_memory> learned_memory::parse(std::string_view text) {
    learned_memory memory;
    std::size_t start = 0;
    bool heading = true;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (heading) {
            if (line != file_heading) return std::nullopt;
            heading = false;
            continue;
        }
        const auto fields = split_tabs(line);
        if (fields[0] == "source" && fields.size() == 3) {
            const auto number = whole<std::size_t>(fields[1]);
            auto name = unescaped(fields[2]);
            if (!number || *number != memory.sources_.size() || !name) return std::nullopt;
            memory.sources_.push_back(std::move(*name));
        } else if (fields[0] == "line" && fields.size() == 5) {
            const auto source = whole<std::size_t>(fields[1]);
            const auto date = whole<long long>(fields[2]);
            auto category = unescaped(fields[3]);
            auto description = unescaped(fields[4]);
            if (!source || *source >= memory.sources_.size() || !date || !category || !description ||
                category->empty() || description->empty())
                return std::nullopt;
            // A file written by hand or by an older program may hold longer descriptions than
            // learning keeps.
            description->resize(cut_for_learning(*description).size());
            memory.lines_.push_back(
                {*source, {static_cast<double>(*date), std::move(*category), std::move(*description)}});
        } else {
            return std::nullopt;
        }
    }
    if (heading) return std::nullopt;
    if (memory.lines_.size() > max_lines) memory.bound();
    return memory;
}

std::string learned_file_path(const std::string& settings_path) {
    const std::filesystem::path folder = std::filesystem::path(settings_path).parent_path();
    return (folder / "learned_categories.txt").string();
}

learned_load_result load_learned(const std::string& path) {
    learned_load_result result;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return result;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (!in || !(content << in.rdbuf())) {
        if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec)
            return result;
        result.writable = false;
        return result;
    }
    if (auto memory = learned_memory::parse(content.view())) {
        result.memory = std::move(*memory);
        return result;
    }
    // Not a learning file: keep it for the user, under a name that nothing else uses.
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
    if (!loaded.writable) return learned_file_unwritten_text(path);
    loaded.memory.learn(source, lines);
    try {
        save_learned(path, loaded.memory);
    } catch (const error&) {
        return loaded.message ? *loaded.message : learned_file_unwritten_text(path);
    }
    return loaded.message;
}

void learned_index::counts::add(int category, int lines) {
    total += lines;
    for (auto& [c, n] : by_category)
        if (c == category) {
            n += lines;
            return;
        }
    by_category.emplace_back(category, lines);
}

learned_index::learned_index(const learned_memory& memory) {
    const auto lines = memory.lines();
    build(lines);
}

learned_index::learned_index(std::span<const learned_line> lines) { build(lines); }

void learned_index::build(std::span<const learned_line> lines) {
    text_map<int> category_index;
    for (const auto& line : lines) {
        auto [at, added] = category_index.try_emplace(line.category, static_cast<int>(categories_.size()));
        if (added) categories_.push_back(line.category);
        const std::string_view description = cut_for_learning(line.description);
        auto found = exact_.find(description);
        if (found == exact_.end()) found = exact_.try_emplace(std::string(description)).first;
        found->second.add(at->second, 1);
    }
    // The bank's lead-in words: a leading word that descriptions of many categories begin with,
    // again after each such word is skipped.
    for (int round = 0; round < 4; ++round) {
        text_map<std::vector<int>> first_word_categories;
        for (const auto& [description, found] : exact_) {
            const auto words = description_words(description);
            std::size_t first = 0;
            while (first < words.size() && generic_.contains(words[first])) ++first;
            if (first == words.size()) continue;
            auto& seen = first_word_categories[std::string(words[first])];
            for (const auto& [category, n] : found.by_category)
                if (std::find(seen.begin(), seen.end(), category) == seen.end()) seen.push_back(category);
        }
        bool added = false;
        for (const auto& [word, seen] : first_word_categories)
            if (static_cast<int>(seen.size()) >= generic_word_categories) added |= generic_.insert(word).second;
        if (!added) break;
    }
    for (const auto& [description, found] : exact_) {
        const auto words = merchant_words(description);
        std::string prefix;
        for (auto word : words) {
            if (!prefix.empty()) prefix += ' ';
            prefix += word;
            auto& shared = prefixes_[prefix];
            for (const auto& [category, n] : found.by_category) shared.add(category, n);
        }
    }
}

std::vector<std::string_view> learned_index::merchant_words(std::string_view normalised) const {
    auto words = description_words(cut_for_learning(normalised));
    std::size_t first = 0;
    while (first < words.size() && generic_.contains(words[first])) ++first;
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(first));
    if (words.size() > max_merchant_words) words.resize(max_merchant_words);
    return words;
}

learned_evidence learned_index::judge(const counts& found, std::string like) const {
    learned_evidence evidence;
    evidence.like = std::move(like);
    evidence.total = found.total;
    int best = -1, runner_up = 0;
    for (const auto& [category, n] : found.by_category) {
        if (best < 0 || n > evidence.agreeing) {
            runner_up = std::max(runner_up, evidence.agreeing);
            best = category;
            evidence.agreeing = n;
        } else {
            runner_up = std::max(runner_up, n);
        }
    }
    if (best >= 0) evidence.category = categories_[static_cast<std::size_t>(best)];
    const bool tied = runner_up == evidence.agreeing;
    const bool majority = evidence.agreeing * min_share_denominator >= evidence.total * min_share_numerator;
    evidence.proposed = !tied && majority && evidence.total >= min_lines_for_suggestion;
    evidence.strong =
        evidence.proposed && evidence.agreeing == evidence.total && evidence.total >= min_lines_for_strong;
    return evidence;
}

std::optional<learned_evidence> learned_index::evidence(std::string_view description) const {
    const std::string_view normalised = cut_for_learning(description);
    if (normalised.empty()) return std::nullopt;
    const auto exact = exact_.find(normalised);
    if (exact != exact_.end() && exact->second.total >= min_lines_for_suggestion)
        return judge(exact->second, std::string(normalised));
    const auto words = merchant_words(normalised);
    std::optional<learned_evidence> thin;
    for (std::size_t k = words.size();
         k > 0 && k * min_shared_words_denominator >= words.size() * min_shared_words_numerator; --k) {
        const std::string prefix = joined(std::span(words).first(k));
        const auto found = prefixes_.find(std::string_view(prefix));
        if (found == prefixes_.end()) continue;
        auto judged = judge(found->second, prefix);
        if (found->second.total >= min_lines_for_suggestion) return judged;
        if (!thin) thin = std::move(judged);
    }
    if (exact != exact_.end()) return judge(exact->second, std::string(normalised));
    return thin;
}

}  // namespace lumvex
