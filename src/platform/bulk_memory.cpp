/*
 * Takes large buffers from anonymous mappings and small ones from operator new, keeping no record
 * of which, so release works out the source and mapped length again from the size.
 */
#include "platform/bulk_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace lumvex {
namespace {

constexpr std::size_t huge_page = std::size_t{1} << 21;

// Rounds up to whole huge pages: 512 KiB gives 2 MiB, an exact multiple stays.
std::size_t mapped_size(std::size_t size) { return (size + huge_page - 1) & ~(huge_page - 1); }

}  // namespace

void* allocate_bulk(std::size_t size) {
    if (size < bulk_threshold) return ::operator new(size);
    // Keeps the rounding and the spare page below from wrapping around to a small mapping.
    if (size > static_cast<std::size_t>(-1) - 2 * huge_page) throw std::bad_alloc();
    // Mapped with one huge page to spare, then trimmed to the 2 MiB boundaries inside.
    const std::size_t rounded = mapped_size(size);
    const std::size_t mapped = rounded + huge_page;
    void* const raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = (start + huge_page - 1) & ~(huge_page - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    // Both trims add up to the spare page: a start 1 MiB past a boundary loses 1 MiB at each end.
    const std::size_t tail = start + mapped - (aligned + rounded);
    if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + rounded), tail);
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

void release_bulk(void* data, std::size_t size) noexcept {
    if (!data) return;
    if (size < bulk_threshold)
        ::operator delete(data);
    else
        ::munmap(data, mapped_size(size));
}

}  // namespace lumvex
