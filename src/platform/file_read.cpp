/*
 * Reads from a descriptor, with a process-wide byte limit that can make reads fail on purpose.
 */
#include "platform/file_read.h"

#include <cerrno>
#include <unistd.h>

namespace lumvex {
namespace {
std::optional<std::uint64_t> fail_after;
}

void set_read_fault_after(std::optional<std::uint64_t> bytes) { fail_after = bytes; }

ssize_t read_some(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
    if (fail_after) {
        if (offset >= *fail_after) {
            errno = EIO;
            return -1;
        }
        // With a limit of 10, a read of 4 bytes at offset 8 is cut to 2, and the next one fails.
        if (size > *fail_after - offset) size = static_cast<std::size_t>(*fail_after - offset);
    }
    // The offset serves the limit alone; the descriptor's own position decides what is read.
    return ::read(fd, buffer, size);
}

}  // namespace lumvex
