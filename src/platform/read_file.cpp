#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"

namespace lumvex {

namespace {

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
    std::size_t room = 1 << 16;
    // One byte more than the size, so that the end of the file is seen without growing.
    if (S_ISREG(st.st_mode) && st.st_size > 0) room = static_cast<std::size_t>(st.st_size) + 1;
    std::size_t used = 0;
    out.resize(room);
    for (;;) {
        if (used == out.size()) out.resize(out.size() * 2);
        const ssize_t got = ::read(fd, out.data() + used, out.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.clear();
            return false;
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    ::close(fd);
    out.resize(used);
    return true;
}

}  // namespace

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
