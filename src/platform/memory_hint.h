#pragma once
// Large buffers that are about to be filled are backed by huge pages where the system allows it:
// a statement of a million lines touches hundreds of megabytes of fresh memory, and with 4 KiB
// pages the page faults alone cost as much as the conversion.

#include <cstddef>

namespace lumvex {

// Advises the whole 2 MiB pages inside [data, data + size); does nothing for small buffers or
// where the system has no such advice. Never changes the memory's content.
void advise_huge_pages(void* data, std::size_t size);

}  // namespace lumvex
