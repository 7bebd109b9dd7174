#pragma once
// Reading a whole file at once.

#include <string>

#include "platform/bulk_memory.h"

namespace lumvex {

// Reads a whole file; false when it cannot be opened or read.
[[nodiscard]] bool read_whole_file(const std::string& path, std::string& out);
[[nodiscard]] bool read_whole_file(const std::string& path, byte_buffer& out);

// A file the user chose that is there but cannot be read (a folder, no permission) fails with
// "Unable to open %s"; a missing one passes, since it reads as no data.
void check_readable(const std::string& path);

}  // namespace lumvex
