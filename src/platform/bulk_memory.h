#pragma once
// Memory for the large buffers of a loaded statement. A statement of a million lines writes
// hundreds of megabytes of fresh memory, and with 4 KiB pages the page faults alone cost as much
// as the conversion; a buffer of bulk memory is mapped on 2 MiB boundaries and advised for huge
// pages, where the system allows them. Small buffers come from the usual heap.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace lumvex {

// Buffers from this size on are mapped for huge pages: from about here one huge page costs less
// than the faults of the 4 KiB pages it replaces.
inline constexpr std::size_t bulk_threshold = std::size_t{1} << 19;

// At least size bytes, mapped when size reaches bulk_threshold; throws std::bad_alloc. Only the
// pages that are written take memory. The content starts undefined.
[[nodiscard]] void* allocate_bulk(std::size_t size);
// Gives back what allocate_bulk gave for the same size.
void release_bulk(void* data, std::size_t size) noexcept;

// An allocator for the containers of a statement. Elements that are made without a value are
// left uninitialised, as for a buffer that is about to be read into.
template <class T>
class bulk_allocator {
public:
    using value_type = T;

    bulk_allocator() = default;
    template <class U>
    bulk_allocator(const bulk_allocator<U>&) noexcept {}

    [[nodiscard]] T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(allocate_bulk(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { release_bulk(p, n * sizeof(T)); }

    template <class U>
    void construct(U* p) noexcept(noexcept(::new (static_cast<void*>(p)) U)) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        std::construct_at(p, std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const bulk_allocator<U>&) const noexcept {
        return true;
    }
};

// A block of bulk memory that is filled from its start.
class bulk_block {
public:
    bulk_block() = default;
    // Throws std::bad_alloc when no memory is left.
    explicit bulk_block(std::size_t size)
        : data_(size ? static_cast<char*>(allocate_bulk(size)) : nullptr), size_(size) {}
    bulk_block(bulk_block&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    bulk_block& operator=(bulk_block&& other) noexcept {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    bulk_block(const bulk_block&) = delete;
    bulk_block& operator=(const bulk_block&) = delete;
    ~bulk_block() { release(); }

    [[nodiscard]] char* data() const { return data_; }
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    void release() noexcept {
        release_bulk(data_, size_);
        data_ = nullptr;
        size_ = 0;
    }

    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Room for what a statement of n lines keeps per line, with a part in 128 to spare: the first lines
// added by hand then grow no array of a million entries (a copy of it into fresh memory each), room
// that is never written takes no memory, and what a file makes stays in proportion to the file.
[[nodiscard]] constexpr std::size_t room_for_lines(std::size_t n) { return n + n / 128; }

// Bytes in bulk memory, as read from a file.
using byte_buffer = std::vector<char, bulk_allocator<char>>;

}  // namespace lumvex
