#pragma once
// Reading a whole file at once, with a seam that makes a failing disk: every read fails with EIO
// once a given number of bytes of the file has been read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

#include "platform/bulk_memory.h"

namespace lumvex {

// Reads a whole file; false when it cannot be opened. A read that fails part-way fails with
// "Unable to read %s"; a file beyond the size a statement may have (4 GiB, or 256 MiB for a file
// that tells no size, such as a device or a pipe) fails with "'%s' is too large to be read as a
// statement", before more than that is held.
[[nodiscard]] bool read_whole_file(const std::string& path, std::string& out);
[[nodiscard]] bool read_whole_file(const std::string& path, byte_buffer& out);

// ::read at the given offset of the file at path; fails (errno EIO) past the seam's limit.
ssize_t read_some(int fd, void* buffer, std::size_t size, std::uint64_t offset, const std::string& path);
// Tests: every read of the file at path (of every file when path is empty) fails after this many
// bytes of it; none resets.
void set_read_fault_after(std::optional<std::uint64_t> bytes, std::string path = {});

// A file the user chose that is there but cannot be read (a folder, no permission) fails with
// "Unable to open %s"; a missing one passes, since it reads as no data.
void check_readable(const std::string& path);

}  // namespace lumvex
