#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace lumvex {

namespace {

std::optional<std::uint64_t> fail_after;
std::string failing_path;

enum class opened { missing, unopenable, ready };

class file_descriptor {
public:
    file_descriptor() = default;
    ~file_descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;
    int& get() { return fd_; }

private:
    int fd_ = -1;
};

// Opens a regular file without waiting: a pipe opened for reading waits for a writer, so the kind
// is checked before the open, and again on what was opened, in case the path changed between.
opened open_regular(const std::string& path, int& fd, struct stat& st) {
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? opened::missing : opened::unopenable;
    if (S_ISDIR(st.st_mode)) return opened::unopenable;
    if (!S_ISREG(st.st_mode)) throw not_regular_file_error(path);
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? opened::missing : opened::unopenable;
    if (::fstat(fd, &st) != 0) return opened::unopenable;
    if (S_ISDIR(st.st_mode)) return opened::unopenable;
    if (!S_ISREG(st.st_mode)) throw not_regular_file_error(path);
    return opened::ready;
}

// Reads straight into out: room for the known size at once, more for a file that grows, never
// beyond the bound and one byte.
template <class Buffer>
std::optional<read_status> read_into(const std::string& path, const read_bound& bound, Buffer& out) {
    out.clear();
    file_descriptor fd;
    struct stat st {};
    switch (open_regular(path, fd.get(), st)) {
    case opened::missing: return read_status::missing;
    case opened::unopenable: return std::nullopt;
    case opened::ready: break;
    }
    const std::uint64_t limit = bound.max_size;
    const auto size = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
    if (size > limit && bound.too_large) throw bound.too_large(path);
    // One byte more than the size, so that the end of the file is seen without growing, and one
    // more than the bound, so that a file grown beyond it is seen.
    const std::uint64_t stop = limit + 1;
    std::size_t used = 0;
    out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size > 0 ? size + 1 : 1 << 12, stop)));
    for (;;) {
        if (used == out.size()) {
            if (used >= stop) break;
            out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{out.size()} * 2, stop)));
        }
        const ssize_t got = read_some(fd.get(), out.data() + used, out.size() - used, used, path);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Part of the file may have been read: taking it for the whole would lose the rest.
            out.clear();
            throw read_error(path);
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    if (used > limit) {
        if (bound.too_large) {
            out.clear();
            throw bound.too_large(path);
        }
        out.resize(static_cast<std::size_t>(limit));
        return read_status::cut;
    }
    out.resize(used);
    return read_status::whole;
}

template <class Buffer>
read_status read_or_fail(const std::string& path, const read_bound& bound, Buffer& out) {
    if (const auto status = read_into(path, bound, out)) return *status;
    throw open_error(path);
}

template <class Buffer>
bool read_statement(const std::string& path, Buffer& out) {
    const auto status = read_into(path, statement_read_bound, out);
    return status && *status != read_status::missing;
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

read_status read_bounded(const std::string& path, const read_bound& bound, std::string& out) {
    return read_or_fail(path, bound, out);
}

read_status read_bounded(const std::string& path, const read_bound& bound, byte_buffer& out) {
    return read_or_fail(path, bound, out);
}

bool read_whole_file(const std::string& path, std::string& out) { return read_statement(path, out); }

bool read_whole_file(const std::string& path, byte_buffer& out) { return read_statement(path, out); }

piecewise_file::piecewise_file(const std::string& path, std::uint64_t max_size) : path_(path) {
    struct stat st {};
    file_descriptor fd;
    switch (open_regular(path, fd.get(), st)) {
    case opened::missing: return;
    case opened::unopenable: throw open_error(path);
    case opened::ready: break;
    }
    const auto size = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
    if (size > max_size) return;
    size_ = size;
    fd_ = std::exchange(fd.get(), -1);
}

piecewise_file::~piecewise_file() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t piecewise_file::read(char* out, std::size_t size) {
    std::size_t used = 0;
    while (fd_ >= 0 && used < size) {
        const ssize_t got = read_some(fd_, out + used, size - used, at_, path_);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw read_error(path_);
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
        at_ += static_cast<std::uint64_t>(got);
    }
    return used;
}

void check_readable(const std::string& path) {
    file_descriptor fd;
    struct stat st {};
    if (open_regular(path, fd.get(), st) == opened::unopenable) throw open_error(path);
}

}  // namespace lumvex
