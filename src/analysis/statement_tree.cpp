#include "analysis/statement_tree.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "platform/regional.h"

namespace lumvex {
namespace {

struct category_key {
    int root;
    std::string_view name;
    friend bool operator==(const category_key&, const category_key&) = default;
};

struct category_key_hash {
    std::size_t operator()(const category_key& key) const noexcept {
        const std::size_t h = std::hash<std::string_view>{}(key.name);
        return h ^ (static_cast<std::size_t>(key.root) * 0x9E3779B97F4A7C15ull);
    }
};

// Day numbers by their bits, so that the cache also copes with values that equal no other.
std::uint64_t day_bits(double day) {
    std::uint64_t bits;
    std::memcpy(&bits, &day, sizeof bits);
    return bits;
}

}  // namespace

std::vector<tree_root> build_statement_tree(const bank_statement& statement) {
    std::vector<tree_root> roots;
    // Two day numbers may give one text (a format without the year), so roots go by the text;
    // the text of a day number is worked out once.
    std::unordered_map<std::uint64_t, int> root_of_day;
    std::unordered_map<std::string, int> root_of_text;
    std::unordered_map<category_key, int, category_key_hash> category_of;

    const auto& lines = statement.lines();
    int last_root = -1;
    std::uint64_t last_day = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const statement_line& line = lines[i];
        const std::uint64_t bits = day_bits(line.date());
        int root;
        if (last_root >= 0 && bits == last_day) {
            root = last_root;
        } else if (auto found = root_of_day.find(bits); found != root_of_day.end()) {
            root = found->second;
        } else {
            std::string text = format_short_date(line.date());
            auto [at, inserted] = root_of_text.try_emplace(text, static_cast<int>(roots.size()));
            if (inserted) roots.push_back({std::move(text), {}});
            root = at->second;
            root_of_day.emplace(bits, root);
        }
        last_root = root;
        last_day = bits;

        const std::string& name = line.line_category().name();
        auto& categories = roots[static_cast<std::size_t>(root)].categories;
        auto [at, inserted] = category_of.try_emplace(category_key{root, name}, static_cast<int>(categories.size()));
        if (inserted) categories.push_back({name, {}});
        categories[static_cast<std::size_t>(at->second)].lines.push_back(static_cast<int>(i));
    }
    return roots;
}

std::string tree_leaf_label(const statement_line& line, std::string_view money) {
    std::string label(money);
    label += " :";
    label += line.description();
    if (!line.comment().empty()) {
        label += " (";
        label += line.comment();
        label += ')';
    }
    return label;
}

}  // namespace lumvex
