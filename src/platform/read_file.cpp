#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

#include "platform/errors.h"

namespace lumvex {

namespace {

std::optional<std::uint64_t> fail_after;
std::string failing_path;

// What a statement may hold: its offsets are 32-bit. A file that tells no size is read only so far,
// so that /dev/zero ends in a message rather than in all the memory there is.
constexpr std::uint64_t size_limit = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t unsized_limit = std::uint64_t{256} << 20;

// Reads straight into out: room for the known size at once, more for a file that grows or tells
// no size.
template <class Buffer>
bool read_file_into(const std::string& path, Buffer& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const bool sized = S_ISREG(st.st_mode) && st.st_size > 0;
    const std::uint64_t limit = sized ? size_limit : unsized_limit;
    if (sized && static_cast<std::uint64_t>(st.st_size) > limit) {
        ::close(fd);
        throw too_large_statement_error(path);
    }
    std::size_t room = 1 << 16;
    // One byte more than the size, so that the end of the file is seen without growing.
    if (sized) room = static_cast<std::size_t>(st.st_size) + 1;
    std::size_t used = 0;
    out.resize(room);
    for (;;) {
        if (used == out.size()) {
            if (used > limit) {
                ::close(fd);
                out.clear();
                throw too_large_statement_error(path);
            }
            out.resize(std::min<std::uint64_t>(out.size() * 2, limit + 2));
        }
        const ssize_t got = read_some(fd, out.data() + used, out.size() - used, used, path);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Part of the file may have been read: taking it for the whole would lose the rest.
            ::close(fd);
            out.clear();
            throw read_error(path);
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (used > limit) {
        out.clear();
        throw too_large_statement_error(path);
    }
    out.resize(used);
    return true;
}

}  // namespace

void set_read_fault_after(std::optional<std::uint64_t> bytes, std::string path) {
    fail_after = bytes;
    failing_path = std::move(path);
}

ssize_t read_some(int fd, void* buffer, std::size_t size, std::uint64_t offset, const std::string& path) {
    if (fail_after && (failing_path.empty() || failing_path == path)) {
        if (offset >= *fail_after) {
            errno = EIO;
            return -1;
        }
        if (size > *fail_after - offset) size = static_cast<std::size_t>(*fail_after - offset);
    }
    return ::read(fd, buffer, size);
}

bool read_whole_file(const std::string& path, std::string& out) { return read_file_into(path, out); }

bool read_whole_file(const std::string& path, byte_buffer& out) { return read_file_into(path, out); }

void check_readable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;  // not there (as far as can be seen)
    if (S_ISDIR(st.st_mode)) throw open_error(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw open_error(path);
    ::close(fd);
}

}  // namespace lumvex
