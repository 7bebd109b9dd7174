#pragma once
// Groups numbered 0, 1, 2... in the order their keys are first seen: a key is a text and a whole
// number (0 where only the text counts). One flat table with open addressing and linear probing,
// no allocation per group, and a hash that reads the text once, eight bytes at a time. The table refers to the texts it
// is given; whoever adds a key keeps its bytes unchanged while the table lives.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumvex {

class grouping_table {
public:
    // The group of the key, and whether it is new (then numbered size() - 1).
    std::pair<int, bool> find_or_add(std::string_view text, std::int64_t number = 0) {
        if ((keys_.size() + 1) * 2 > slots_.size()) grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(text, number) & mask;; i = (i + 1) & mask) {
            const int at = slots_[i];
            if (at < 0) {
                slots_[i] = static_cast<int>(keys_.size());
                keys_.push_back({text, number});
                return {slots_[i], true};
            }
            const key& k = keys_[static_cast<std::size_t>(at)];
            if (k.number == number && k.text == text) return {at, false};
        }
    }
    // The group of the key; -1 when there is none.
    [[nodiscard]] int find(std::string_view text, std::int64_t number = 0) const {
        if (slots_.empty()) return -1;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(text, number) & mask;; i = (i + 1) & mask) {
            const int at = slots_[i];
            if (at < 0) return -1;
            const key& k = keys_[static_cast<std::size_t>(at)];
            if (k.number == number && k.text == text) return at;
        }
    }
    [[nodiscard]] int size() const { return static_cast<int>(keys_.size()); }
    // Room for that many groups without growing.
    void reserve(std::size_t groups) {
        keys_.reserve(groups);
        std::size_t wanted = 64;
        while (wanted < (groups + 1) * 2) wanted *= 2;
        if (wanted > slots_.size()) rehash(wanted);
    }
    [[nodiscard]] std::string_view text(int group) const { return keys_[static_cast<std::size_t>(group)].text; }
    [[nodiscard]] std::int64_t number(int group) const { return keys_[static_cast<std::size_t>(group)].number; }
    // The slots as they stand, for keeping the table on disk; adopt takes them back with the keys
    // in the order of their groups (their texts kept unchanged by the caller). False, and the
    // table left empty, when they cannot be such a table: every lookup then still ends.
    [[nodiscard]] const std::vector<int>& slot_table() const { return slots_; }
    bool adopt(std::vector<std::pair<std::string_view, std::int64_t>> keys, std::vector<int> table) {
        clear();
        const std::size_t count = table.size();
        // A power of two with an empty slot at least, each group in exactly one slot.
        if (count == 0 ? !keys.empty() : (count & (count - 1)) != 0 || (keys.size() + 1) * 2 > count) return false;
        std::vector<std::uint8_t> placed(keys.size());
        std::size_t placings = 0;
        for (const int at : table) {
            if (at < -1 || (at >= 0 && static_cast<std::size_t>(at) >= keys.size())) return false;
            if (at >= 0) {
                if (placed[static_cast<std::size_t>(at)]) return false;
                placed[static_cast<std::size_t>(at)] = 1;
                ++placings;
            }
        }
        if (placings != keys.size()) return false;
        keys_.reserve(keys.size());
        for (const auto& [text, number] : keys) keys_.push_back({text, number});
        slots_ = std::move(table);
        return true;
    }
    // Points a group at another copy of the same bytes (when its owner moves them).
    void rebind(int group, std::string_view same_text) { keys_[static_cast<std::size_t>(group)].text = same_text; }
    void clear() {
        keys_.clear();
        slots_.clear();
    }

private:
    struct key {
        std::string_view text;
        std::int64_t number;
    };

    static std::size_t hash(std::string_view text, std::int64_t number) {
        // Eight bytes at a time: a description or a name costs a few multiplications, not one
        // per byte.
        constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ULL, k2 = 0xC2B2AE3D27D4EB4FULL;
        std::uint64_t h = (static_cast<std::uint64_t>(number) * k1) ^ (text.size() * k2);
        const char* at = text.data();
        std::size_t left = text.size();
        const auto mix = [&](std::uint64_t word) {
            h ^= word * k2;
            h = (h << 31 | h >> 33) * k1;
        };
        for (; left >= 8; at += 8, left -= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            mix(word);
        }
        if (left > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, left);
            mix(word);
        }
        // Every bit of the key reaches the low bits that pick the slot: a day number's bits end
        // in dozens of zeros, which the multiplication keeps.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }

    void grow() { rehash(std::max<std::size_t>(64, slots_.size() * 2)); }

    void rehash(std::size_t count) {
        std::vector<int> bigger(count, -1);
        const std::size_t mask = bigger.size() - 1;
        for (std::size_t n = 0; n < keys_.size(); ++n) {
            std::size_t i = hash(keys_[n].text, keys_[n].number) & mask;
            while (bigger[i] >= 0) i = (i + 1) & mask;
            bigger[i] = static_cast<int>(n);
        }
        slots_.swap(bigger);
    }

    std::vector<key> keys_;
    std::vector<int> slots_;
};

// A set of words, looked up by their first eight bytes and their length: most words are no
// longer, so that one comparison of two numbers tells, where a set of nodes hashes every byte,
// divides, follows a pointer and compares the bytes. The words stay in place as more come.
class word_set {
public:
    [[nodiscard]] bool contains(std::string_view word) const {
        if (slots_.empty()) return false;
        const std::uint64_t head = head_of(word);
        for (std::size_t i = slot_of(head, word.size());; i = (i + 1) & (slots_.size() - 1)) {
            const slot& s = slots_[i];
            if (s.length == 0) return false;
            if (s.head == head && s.length == word.size() + 1 &&
                (word.size() <= 8 || std::memcmp(s.text + 8, word.data() + 8, word.size() - 8) == 0))
                return true;
        }
    }
    // Whether the word is new.
    bool insert(std::string_view word) {
        if (contains(word)) return false;
        if ((words_.size() + 1) * 2 > slots_.size()) rehash(std::max<std::size_t>(64, slots_.size() * 2));
        place(words_.emplace_back(word));
        return true;
    }
    [[nodiscard]] std::size_t size() const { return words_.size(); }
    [[nodiscard]] auto begin() const { return words_.begin(); }
    [[nodiscard]] auto end() const { return words_.end(); }

private:
    struct slot {
        std::uint64_t head = 0;
        std::uint64_t length = 0;  // the word's length and one; 0 where the slot is empty
        const char* text = nullptr;
    };
    static std::uint64_t head_of(std::string_view word) {
        std::uint64_t head = 0;
        if (!word.empty()) std::memcpy(&head, word.data(), std::min<std::size_t>(word.size(), 8));
        return head;
    }
    [[nodiscard]] std::size_t slot_of(std::uint64_t head, std::size_t length) const {
        std::uint64_t h = (head ^ (length * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
        return static_cast<std::size_t>(h) & (slots_.size() - 1);
    }
    void place(const std::string& word) {
        const std::uint64_t head = head_of(word);
        std::size_t i = slot_of(head, word.size());
        while (slots_[i].length != 0) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {head, word.size() + 1, word.data()};
    }
    void rehash(std::size_t count) {
        slots_.assign(count, slot{});
        for (const std::string& word : words_) place(word);
    }

    std::deque<std::string> words_;
    std::vector<slot> slots_;
};

}  // namespace lumvex
