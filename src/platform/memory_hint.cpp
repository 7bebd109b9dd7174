/*
 * Rounds a buffer inward to 2 MiB boundaries and passes that range to madvise, ignoring failure
 * because the advice is optional.
 */
#include "platform/memory_hint.h"

#include <sys/mman.h>

#include <cstdint>

namespace lumvex {

void advise_huge_pages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t huge = std::uintptr_t{1} << 21;
    if (!data || size < 2 * huge) return;
    // Start 0x300000 with size 0x400000 gives 0x400000 to 0x600000, one whole page.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + huge - 1) & ~(huge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(huge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace lumvex
