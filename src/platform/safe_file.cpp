#include "platform/safe_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/errors.h"

namespace lumvex {
namespace {

std::function<bool(write_step)> fault_hook;

bool fault(write_step step) { return fault_hook && fault_hook(step); }

// Removes the temporary file unless it has been renamed over the target.
class temp_guard {
public:
    temp_guard() = default;
    temp_guard(const temp_guard&) = delete;
    temp_guard& operator=(const temp_guard&) = delete;
    ~temp_guard() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    void set(std::string path, int fd) {
        path_ = std::move(path);
        fd_ = fd;
    }
    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    // Closes the descriptor; false when the close reports a failure (a delayed write error).
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }
    void release() { path_.clear(); }

private:
    std::string path_;
    int fd_ = -1;
};

mode_t current_umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool write_all(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        if (fault(write_step::write)) return false;
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;  // no progress: treat as a full disk
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// fsync, where a file system that cannot sync this kind of file (EINVAL) is not a failure.
bool sync_fd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        return errno == EINVAL;
    }
    return true;
}

}  // namespace

void set_write_fault_hook(std::function<bool(write_step)> hook) { fault_hook = std::move(hook); }

void replace_file(const std::string& path, std::string_view content) {
    replace_file(path, [content](const block_sink& write) { write(content); });
}

void replace_file(const std::string& path, const std::function<void(const block_sink& write)>& fill) {
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) throw write_error(path);

    struct stat target {};
    const bool target_exists = ::stat(path.c_str(), &target) == 0;
    if (target_exists && !S_ISREG(target.st_mode)) throw write_error(path);
    // A read-only file stays read-only: the rename would otherwise replace it regardless.
    if (target_exists && ::access(path.c_str(), W_OK) != 0) throw write_error(path);

    temp_guard temp;
    if (fault(write_step::create_temp)) throw write_error(path);
    std::string temp_path = (dir == "/" ? "/" : dir + "/") + "." + name + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp_path.data(), O_CLOEXEC);
    if (fd < 0) throw write_error(path);
    temp.set(temp_path, fd);

    // The new file gets the old one's permission bits, or those a new file would get.
    const mode_t mode = target_exists ? (target.st_mode & 07777) : (0666 & ~current_umask());
    if (::fchmod(fd, mode) != 0) throw write_error(path);

    off_t written = 0;
    fill([&](std::string_view block) {
        if (!write_all(fd, block)) throw write_error(path);
        written += static_cast<off_t>(block.size());
#ifdef SYNC_FILE_RANGE_WRITE
        // A large file starts going to the disk while the next blocks are made, so that the sync
        // below waits for little more than the last of them. Only a hint: the sync is what counts.
        constexpr off_t early_writing_from = off_t{1} << 20;
        if (written >= early_writing_from)
            ::sync_file_range(fd, written - static_cast<off_t>(block.size()), static_cast<off_t>(block.size()),
                              SYNC_FILE_RANGE_WRITE);
#endif
    });
    // Writes go straight to the descriptor; there is no user-space buffer to flush.
    if (fault(write_step::flush)) throw write_error(path);
    if (fault(write_step::sync) || !sync_fd(fd)) throw write_error(path);
    if (!temp.close()) throw write_error(path);
    if (fault(write_step::rename) || ::rename(temp.path().c_str(), path.c_str()) != 0) throw write_error(path);
    temp.release();

    // The new content is in place once renamed; syncing the folder only makes the rename durable,
    // and some file systems cannot sync a folder, so a failure here is not reported.
    if (fault(write_step::sync_dir)) return;
    const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        sync_fd(dir_fd);
        ::close(dir_fd);
    }
}

}  // namespace lumvex
