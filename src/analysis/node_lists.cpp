/*
 * Keeps many lists of whole numbers in one vector, pool_, each list being a range with a start, a
 * size and a room. Insertion shifts numbers inside the range and calls grow once size has reached
 * room. Growing extends the range that ends the pool where it is, or copies the range to the end,
 * and unused_ adds up the rooms given up until compact packs the pool.
 */
#include "analysis/node_lists.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace lumvex {
namespace {

std::uint32_t checked(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("node lists beyond 4 Gi numbers");
    return static_cast<std::uint32_t>(n);
}

}  // namespace

int node_lists::add(std::size_t room) {
    range r;
    r.start = checked(pool_.size());
    r.room = checked(room);
    // Checked before the resize, so that a block that would be too long throws with nothing
    // changed.
    checked(pool_.size() + room);
    pool_.resize(pool_.size() + room);
    ranges_.push_back(r);
    return static_cast<int>(ranges_.size()) - 1;
}

void node_lists::reserve(std::size_t lists, std::size_t numbers) {
    ranges_.reserve(lists);
    pool_.reserve(numbers);
}

void node_lists::clear() {
    ranges_.clear();
    pool_.clear();
    unused_ = 0;
}

void node_lists::grow(range& r) {
    // The rooms left behind are given back once they are half the block (r is laid out too).
    if (unused_ * 2 > pool_.size() && pool_.size() > 1024) compact();
    // Double the size but at least 4: size 0 gives 4, size 6 gives 12.
    const std::size_t room = std::max<std::size_t>(4, std::size_t{r.size} * 2);
    // Worked out after compact, which moves r.start and cuts r.room down to r.size.
    const std::size_t end = std::size_t{r.start} + r.room;
    if (end == pool_.size()) {
        // The last list grows where it is.
        pool_.resize(std::size_t{checked(std::size_t{r.start} + room)});
        r.room = static_cast<std::uint32_t>(room);
        return;
    }
    const std::uint32_t start = checked(pool_.size());
    pool_.resize(std::size_t{checked(pool_.size() + room)});
    std::copy_n(pool_.begin() + r.start, r.size, pool_.begin() + start);
    unused_ += r.room;
    r.start = start;
    r.room = static_cast<std::uint32_t>(room);
}

void node_lists::compact() {
    std::size_t used = 0;
    for (const range& r : ranges_) used += r.size;
    std::vector<int> pool;
    // A quarter to spare, so 800 numbers reserve 1000 and the next lists to grow need no new
    // block.
    pool.reserve(used + used / 4);
    for (range& r : ranges_) {
        const auto start = static_cast<std::uint32_t>(pool.size());
        pool.insert(pool.end(), pool_.begin() + r.start, pool_.begin() + r.start + r.size);
        r.start = start;
        r.room = r.size;
    }
    pool_ = std::move(pool);
    unused_ = 0;
}

void node_lists::insert(int list, std::size_t at, int value) {
    range& r = ranges_[static_cast<std::size_t>(list)];
    if (r.size == r.room) grow(r);
    // Taken after grow, which may reallocate pool_ and move the range.
    const auto begin = pool_.begin() + r.start;
    std::copy_backward(begin + static_cast<std::ptrdiff_t>(at), begin + r.size, begin + r.size + 1);
    begin[static_cast<std::ptrdiff_t>(at)] = value;
    ++r.size;
}

void node_lists::erase(int list, std::size_t at) {
    range& r = ranges_[static_cast<std::size_t>(list)];
    const auto begin = pool_.begin() + r.start;
    std::copy(begin + static_cast<std::ptrdiff_t>(at) + 1, begin + r.size, begin + static_cast<std::ptrdiff_t>(at));
    // The room stays with the list, so unused_ does not change.
    --r.size;
}

void node_lists::assign_one(int list, int value) {
    range& r = ranges_[static_cast<std::size_t>(list)];
    r.size = 0;
    if (r.room == 0) grow(r);
    pool_[r.start] = value;
    r.size = 1;
}

void node_lists::empty(int list) {
    range& r = ranges_[static_cast<std::size_t>(list)];
    unused_ += r.room;
    r = range{};
}

}  // namespace lumvex
