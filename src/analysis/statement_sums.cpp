#include "analysis/statement_sums.h"

#include <cstdint>
#include <vector>

namespace lumvex {

statement_sums::statement_sums(const bank_statement& statement, bool with_categories) {
    const auto& lines = statement.lines();
    if (!with_categories) {
        for (const statement_line& line : lines) {
            const double amount = line.amount();
            net_ += amount;
            if (amount < 0) expense_ += amount;
        }
        return;
    }
    // Each name is found in a small flat table with open addressing, whose hash reads the name
    // once; the map is filled from it at the end, one entry per distinct name.
    struct entry {
        std::string_view name;
        category_sum sum;
    };
    std::vector<entry> entries;
    std::vector<int> slots(64, -1);
    const auto hash = [](std::string_view name) {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    };
    const auto index_of = [&](std::string_view name) {
        if ((entries.size() + 1) * 2 > slots.size()) {
            std::vector<int> bigger(slots.size() * 2, -1);
            for (std::size_t e = 0; e < entries.size(); ++e) {
                std::size_t i = hash(entries[e].name) & (bigger.size() - 1);
                while (bigger[i] >= 0) i = (i + 1) & (bigger.size() - 1);
                bigger[i] = static_cast<int>(e);
            }
            slots.swap(bigger);
        }
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash(name) & mask;; i = (i + 1) & mask) {
            if (slots[i] < 0) {
                slots[i] = static_cast<int>(entries.size());
                entries.push_back({name, {}});
                return slots[i];
            }
            if (entries[static_cast<std::size_t>(slots[i])].name == name) return slots[i];
        }
    };
    // Consecutive lines often share a category, so the last entry is tried first.
    std::string_view last_name;
    int last = -1;
    for (const statement_line& line : lines) {
        const double amount = line.amount();
        net_ += amount;
        const std::string_view name = line.line_category().name();
        if (last < 0 || name != last_name) {
            last_name = name;
            last = index_of(name);
        }
        category_sum& sum = entries[static_cast<std::size_t>(last)].sum;
        sum.total += amount;
        if (amount < 0) {
            expense_ += amount;
            sum.has_expense = true;
        }
    }
    by_category_.reserve(entries.size());
    for (const entry& e : entries) by_category_.emplace(e.name, e.sum);
}

double statement_sums::total(std::string_view name) const {
    if (name.empty()) return net_;
    const auto found = by_category_.find(name);
    return found == by_category_.end() ? 0.0 : found->second.total;
}

}  // namespace lumvex
