#pragma once
// Many short lists of whole numbers in one block: the lines of each category node of the tree, the
// categories of each date. A list is a range of the block with room to grow; one that outgrows its
// room moves to the block's end, and once the rooms left behind are half the block every list is
// laid out afresh. A tree of a million lines holds hundreds of thousands of them, which as vectors
// would be as many heap blocks.

#include <cstdint>
#include <span>
#include <vector>

namespace lumvex {

class node_lists {
public:
    // A new list, empty, with room for that many numbers; lists are numbered from 0 in order.
    int add(std::size_t room = 0);
    [[nodiscard]] int count() const { return static_cast<int>(ranges_.size()); }
    // Valid until the next change of any list.
    [[nodiscard]] std::span<const int> at(int list) const {
        const range& r = ranges_[static_cast<std::size_t>(list)];
        return {pool_.data() + r.start, r.size};
    }
    [[nodiscard]] std::span<int> at(int list) {
        const range& r = ranges_[static_cast<std::size_t>(list)];
        return {pool_.data() + r.start, r.size};
    }
    // A number at the end of a list that has room for it (as add gave); no check.
    void append_in_room(int list, int value) {
        range& r = ranges_[static_cast<std::size_t>(list)];
        pool_[r.start + r.size++] = value;
    }
    void insert(int list, std::size_t at, int value);
    void erase(int list, std::size_t at);
    // The list holds value alone.
    void assign_one(int list, int value);
    // The list is empty and gives up its room.
    void empty(int list);
    void clear();
    // Room for that many lists and numbers in all, so that a tree built afresh takes no more.
    void reserve(std::size_t lists, std::size_t numbers);
    // Numbers the block has room for, used or not: what the lists take in memory.
    [[nodiscard]] std::size_t capacity() const { return pool_.capacity(); }

private:
    struct range {
        std::uint32_t start = 0;
        std::uint32_t size = 0;
        std::uint32_t room = 0;
    };
    // Gives the list room for one more at the block's end.
    void grow(range& r);
    void compact();

    std::vector<range> ranges_;
    std::vector<int> pool_;
    std::size_t unused_ = 0;  // of the block, in rooms no list has
};

}  // namespace lumvex
