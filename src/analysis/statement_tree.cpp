#include "analysis/statement_tree.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/regional.h"

namespace lumvex {
namespace {

// Day numbers by their bits, so that the cache also copes with values that equal no other.
std::uint64_t day_bits(double day) {
    std::uint64_t bits;
    std::memcpy(&bits, &day, sizeof bits);
    return bits;
}

// One category node while the tree is worked out: its root, its name and how many lines it has.
struct pending_node {
    int root;
    std::string_view name;
    int lines = 0;
    int position = 0;  // its index among its root's categories
};

// The node of a (root, name) pair, in one flat table with open addressing: no allocation per
// node, and a hash that reads each name once.
class node_table {
public:
    // The node of the pair, made (and appended to nodes) when it is new.
    int find_or_add(int root, std::string_view name, std::vector<pending_node>& nodes) {
        if ((nodes.size() + 1) * 2 > slots_.size()) grow(nodes);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(root, name) & mask;; i = (i + 1) & mask) {
            const int at = slots_[i];
            if (at < 0) {
                slots_[i] = static_cast<int>(nodes.size());
                nodes.push_back({root, name});
                return slots_[i];
            }
            const pending_node& n = nodes[static_cast<std::size_t>(at)];
            if (n.root == root && n.name == name) return at;
        }
    }

private:
    static std::size_t hash(int root, std::string_view name) {
        std::uint64_t h = 0xcbf29ce484222325ULL ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(root)) *
                                                   0x9E3779B97F4A7C15ULL);
        for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    void grow(const std::vector<pending_node>& nodes) {
        std::vector<int> bigger(std::max<std::size_t>(64, slots_.size() * 2), -1);
        const std::size_t mask = bigger.size() - 1;
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            std::size_t i = hash(nodes[n].root, nodes[n].name) & mask;
            while (bigger[i] >= 0) i = (i + 1) & mask;
            bigger[i] = static_cast<int>(n);
        }
        slots_.swap(bigger);
    }

    std::vector<int> slots_;
};

}  // namespace

// Two passes: the first finds each line's root and category node and counts, the second fills
// lists made to their final size, so that nothing is moved or grown on the way.
std::vector<tree_root> build_statement_tree(const bank_statement& statement) {
    std::vector<tree_root> roots;
    // Two day numbers may give one text (a format without the year), so roots go by the text;
    // the text of a day number is worked out once.
    std::unordered_map<std::uint64_t, int> root_of_day;
    std::unordered_map<std::string, int> root_of_text;
    std::vector<pending_node> nodes;
    node_table table;

    const auto& lines = statement.lines();
    std::vector<int> node_of_line(lines.size());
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

        const std::size_t before = nodes.size();
        const int node = table.find_or_add(root, line.line_category().name(), nodes);
        if (nodes.size() != before) {
            // A new node: its place among its root's categories is the number it has so far.
            nodes.back().position = static_cast<int>(roots[static_cast<std::size_t>(root)].categories.size());
            roots[static_cast<std::size_t>(root)].categories.emplace_back();  // sized below
        }
        ++nodes[static_cast<std::size_t>(node)].lines;
        node_of_line[i] = node;
    }

    for (const pending_node& n : nodes) {
        tree_category& category =
            roots[static_cast<std::size_t>(n.root)].categories[static_cast<std::size_t>(n.position)];
        category.text.assign(n.name);
        category.lines.reserve(static_cast<std::size_t>(n.lines));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const pending_node& n = nodes[static_cast<std::size_t>(node_of_line[i])];
        roots[static_cast<std::size_t>(n.root)].categories[static_cast<std::size_t>(n.position)].lines.push_back(
            static_cast<int>(i));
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
