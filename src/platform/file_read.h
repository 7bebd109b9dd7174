#pragma once
// The one way whole files are read, so that a failing disk can be simulated: a seam makes every
// read fail with EIO once a given number of bytes of the file has been read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace lumvex {

// ::read at the given offset of the file being read; fails (errno EIO) past the seam's limit.
ssize_t read_some(int fd, void* buffer, std::size_t size, std::uint64_t offset);

// Tests: every read of a file fails after this many bytes of it; none resets.
void set_read_fault_after(std::optional<std::uint64_t> bytes);

}  // namespace lumvex
