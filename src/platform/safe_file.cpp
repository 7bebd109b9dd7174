#include "platform/safe_file.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/errors.h"

namespace lumvex {
namespace {

std::function<bool(write_step)> fault_hook;

bool fault(write_step step) { return fault_hook && fault_hook(step); }

lock_wait_handler wait_handler;
std::chrono::milliseconds lock_patience = default_lock_patience;

// A small file of the system (/proc), read whole; empty when it cannot be read.
std::string read_small_file(const char* path, std::size_t limit) {
    std::string text;
    FILE* f = std::fopen(path, "re");
    if (!f) return text;
    char buffer[4096];
    std::size_t n = 0;
    while (text.size() < limit && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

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

struct split_path {
    std::string dir;
    std::string name;
};

split_path split(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string join(const std::string& dir, const std::string& name) { return (dir == "/" ? "/" : dir + "/") + name; }

std::string temp_prefix(const std::string& name) { return "." + name + ".tmp-"; }
constexpr std::size_t temp_suffix_size = 6;  // mkostemp's XXXXXX

// Removes temporaries of earlier saves of the target that were cut short: files of the target's
// temporary form that are older than a minute and that no process holds locked while writing.
void remove_stale_temps(const std::string& dir, const std::string& name) {
    const std::string prefix = temp_prefix(name);
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(folder)) {
        const std::string_view entry = e->d_name;
        if (entry.size() != prefix.size() + temp_suffix_size || !entry.starts_with(prefix)) continue;
        stale.emplace_back(entry);
    }
    ::closedir(folder);
    const std::time_t now = std::time(nullptr);
    for (const auto& entry : stale) {
        const std::string temp = join(dir, entry);
        const int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > stale_temp_age_seconds &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(temp.c_str());
        ::close(fd);
    }
}

}  // namespace

std::string link_target(const std::string& path) {
    std::string at = path;
    // As many links as the system itself follows; a longer chain fails when the target is read.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::string target(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096, '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return at;
        target.resize(static_cast<std::size_t>(n));
        if (target.empty()) return at;
        at = target.front() == '/' ? target : join(split(at).dir, target);
    }
    return at;
}

std::string file_lock::lock_path(const std::string& path) {
    const auto [dir, name] = split(link_target(path));
    return join(dir, "." + name + ".lock");
}

file_lock::file_lock(const std::string& path) {
    const std::string lock = lock_path(path);
    // Read-only is enough for flock, so a lock file made by another user still serves.
    fd_ = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    // Tried without blocking, more slowly as the wait goes on, so that the wait can be given up.
    auto deadline = std::chrono::steady_clock::now() + lock_patience;
    std::chrono::milliseconds pause{1};
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            const lock_holder holder = find_lock_holder(fd_, path);
            if (!wait_handler || !wait_handler(holder)) {
                ::close(fd_);
                fd_ = -1;
                throw lock_held_error(holder.file, holder.pid, holder.program);
            }
            deadline = std::chrono::steady_clock::now() + lock_patience;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds{50});
    }
}

lock_holder find_lock_holder(int fd, const std::string& file) {
    lock_holder holder{file, 0, {}};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return holder;
    // Lines as "1: FLOCK  ADVISORY  WRITE 1234 08:02:131090 0 EOF"; a waiter's line has "->" after
    // the number and is not the holder.
    char device[64];
    const int n = std::snprintf(device, sizeof device, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                                static_cast<unsigned long long>(st.st_ino));
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof device) return holder;
    const std::string table = read_small_file("/proc/locks", std::size_t{1} << 22);
    std::string_view rest = table;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const auto at = line.find(device);
        if (at == std::string_view::npos || line.find("FLOCK") == std::string_view::npos ||
            line.find("->") != std::string_view::npos)
            continue;
        // The pid is the last word before the device.
        std::string_view before = line.substr(0, at);
        const auto space = before.rfind(' ');
        before = before.substr(space == std::string_view::npos ? 0 : space + 1);
        long pid = 0;
        const auto r = std::from_chars(before.data(), before.data() + before.size(), pid);
        if (r.ec != std::errc{} || pid <= 0 || pid == ::getpid()) continue;
        holder.pid = pid;
        const std::string comm = "/proc/" + std::to_string(pid) + "/comm";
        holder.program = read_small_file(comm.c_str(), 64);
        while (!holder.program.empty() && (holder.program.back() == '\n' || holder.program.back() == ' '))
            holder.program.pop_back();
        break;
    }
    return holder;
}

void set_lock_wait_handler(lock_wait_handler handler) { wait_handler = std::move(handler); }
void set_lock_patience(std::chrono::milliseconds patience) { lock_patience = patience; }

file_lock::~file_lock() {
    if (fd_ >= 0) ::close(fd_);
}

void set_write_fault_hook(std::function<bool(write_step)> hook) { fault_hook = std::move(hook); }

void replace_file(const std::string& path, std::string_view content) {
    replace_file(path, [content](const block_sink& write) { write(content); });
}

void replace_file(const std::string& path, const std::function<void(const block_sink& write)>& fill) {
    if (split(path).name.empty()) throw write_error(path);
    // A link stays a link: the file it points to is the one replaced, beside itself.
    const std::string real = link_target(path);
    const auto [dir, name] = split(real);
    if (name.empty()) throw write_error(path);

    struct stat target {};
    const bool target_exists = ::lstat(real.c_str(), &target) == 0;
    if (!target_exists && errno != ENOENT) throw write_error(path);
    if (target_exists && !S_ISREG(target.st_mode)) throw write_error(path);
    // A read-only file stays read-only: the rename would otherwise replace it regardless.
    if (target_exists && ::access(real.c_str(), W_OK) != 0) throw write_error(path);

    remove_stale_temps(dir, name);

    temp_guard temp;
    if (fault(write_step::create_temp)) throw write_error(path);
    std::string temp_path = join(dir, temp_prefix(name) + "XXXXXX");
    const int fd = ::mkostemp(temp_path.data(), O_CLOEXEC);
    if (fd < 0) throw write_error(path);
    temp.set(temp_path, fd);
    // Held while the file is written, so that another save does not take it for a stale one.
    ::flock(fd, LOCK_EX | LOCK_NB);

    // The old file's owner and group where the process may set them (a user may give a file to
    // a group of their own; only the superuser to another user).
    if (target_exists && (target.st_uid != ::geteuid() || target.st_gid != ::getegid()))
        if (::fchown(fd, target.st_uid, target.st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), target.st_gid) != 0) {
            // Neither may be set: the file stays the process's own, as a new file would be.
        }
    // The new file gets the old one's permission bits, or those a new file would get; set after the
    // owner, since a change of owner may clear some of them.
    const mode_t mode = target_exists ? (target.st_mode & 07777) : (0666 & ~current_umask());
    if (::fchmod(fd, mode) != 0) throw write_error(path);

    off_t written = 0;
    off_t handed = 0;  // to the disk, ahead of the sync
    fill([&](std::string_view block) {
        if (!write_all(fd, block)) throw write_error(path);
        written += static_cast<off_t>(block.size());
#ifdef SYNC_FILE_RANGE_WRITE
        // A large file starts going to the disk while the next blocks are made, so that the sync
        // below waits for little more than the last of them. Only a hint: the sync is what counts.
        // Handed on 8 MiB at a time: a request per block of the encoder fills the disk's queue,
        // and the writing then waits for it (a save of 72 MB took half as long again).
        constexpr off_t handed_at_once = off_t{8} << 20;
        if (written - handed >= handed_at_once) {
            ::sync_file_range(fd, handed, written - handed, SYNC_FILE_RANGE_WRITE);
            handed = written;
        }
#endif
    });
    // Writes go straight to the descriptor; there is no user-space buffer to flush.
    if (fault(write_step::flush)) throw write_error(path);
    if (fault(write_step::sync) || !sync_fd(fd)) throw write_error(path);
    if (!temp.close()) throw write_error(path);
    if (fault(write_step::rename) || ::rename(temp.path().c_str(), real.c_str()) != 0) throw write_error(path);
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
