#pragma once
// Every file the program reads goes through one bounded reader: regular files only (a device or a
// pipe never ends, and opening a pipe waits for a writer), and never more than a bound that names
// the file in its message. A seam makes a failing disk: every read fails with EIO once a given
// number of bytes of the file has been read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

#include "platform/bulk_memory.h"
#include "platform/errors.h"

namespace lumvex {

// How much of a file may be read, and what a larger one gets.
struct read_bound {
    std::uint64_t max_size = 0;
    // The error of a file beyond max_size; none reads the file up to max_size and stops there.
    error (*too_large)(std::string_view path) = nullptr;
};

// A statement's offsets are 32-bit: at most 4 GiB.
inline constexpr read_bound statement_read_bound{0xffff'ffffu, too_large_statement_error};

enum class read_status { missing, whole, cut };

// Reads the regular file at path within its bound into out. A missing file (or one in a missing
// folder) gives missing and no data; whole or cut say whether out holds all of it. Fails with
// the program's error naming the file: a folder or a file that cannot be opened "Unable to open
// %s", a device, a pipe or a socket "'%s' is not a regular file", a file beyond the bound the
// bound's error, a read that fails part-way "Unable to read %s" (a read_failure). Nothing beyond
// the bound is ever held.
[[nodiscard]] read_status read_bounded(const std::string& path, const read_bound& bound, std::string& out);
[[nodiscard]] read_status read_bounded(const std::string& path, const read_bound& bound, byte_buffer& out);

// A statement file: false (and no data) when it is missing or cannot be opened, which read as no
// data; every other failure as read_bounded under the statement's bound.
[[nodiscard]] bool read_whole_file(const std::string& path, std::string& out);
[[nodiscard]] bool read_whole_file(const std::string& path, byte_buffer& out);

// A regular file read from its start a piece at a time into the caller's room, for bytes that are
// taken in as they come rather than kept whole: a large file then costs no memory of its size.
// Opening and reading fail as read_bounded does; a file larger than the bound reads as missing.
class piecewise_file {
public:
    piecewise_file(const std::string& path, std::uint64_t max_size);
    ~piecewise_file();
    piecewise_file(const piecewise_file&) = delete;
    piecewise_file& operator=(const piecewise_file&) = delete;
    // False when the file is missing or larger than the bound.
    [[nodiscard]] bool open() const { return fd_ >= 0; }
    // Its size when it was opened.
    [[nodiscard]] std::uint64_t size() const { return size_; }
    // The next bytes into out, as many as there are up to size; fewer only at the end.
    std::size_t read(char* out, std::size_t size);

private:
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t at_ = 0;
};

// ::read at the given offset of the file at path; fails (errno EIO) past the seam's limit.
ssize_t read_some(int fd, void* buffer, std::size_t size, std::uint64_t offset, const std::string& path);
// Tests: every read of the file at path (of every file when path is empty) fails after this many
// bytes of it; none resets.
void set_read_fault_after(std::optional<std::uint64_t> bytes, std::string path = {});

// A file the user chose that is there but cannot be read fails with "Unable to open %s" (a folder,
// no permission) or "'%s' is not a regular file" (a device, a pipe); a missing one passes, since
// it reads as no data.
void check_readable(const std::string& path);

}  // namespace lumvex
