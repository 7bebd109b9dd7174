#pragma once
// Safe replacement of a file: the new content goes to a temporary file beside the target, is
// flushed and synced, and is then renamed over the target; the folder is synced too. On any
// failure the target is left exactly as it was, the temporary file is removed, and the call fails
// with "Unable to write to %s" naming the target.
//
// A target that is a symbolic link is followed: the file it points to is replaced and the link
// stays. The new file keeps the old one's mode, and its owner and group where the process may set
// them. A temporary file is locked (flock) while it is written; temporaries of earlier saves of the
// same target that no process holds and that are older than a minute are removed first.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace lumvex {

void replace_file(const std::string& path, std::string_view content);

// The file a path names once symbolic links are followed (the path itself when it is no link).
[[nodiscard]] std::string link_target(const std::string& path);

// An exclusive advisory lock (flock) on a lock file beside the target of path, held for the
// object's life; it dies with the process, so a stale lock never blocks. Where no lock file can be
// made (a read-only folder) nothing is locked, and the write that follows fails as it would.
//
// A lock that another process holds longer than the patience (a process stopped in the middle of
// its save waits for ever) is handed to the wait handler, which names the holder to the user: it
// returns true to wait another while, false to give up. Giving up, or having no handler, fails
// with lock_held_error, and nothing is written.
class file_lock {
public:
    explicit file_lock(const std::string& path);
    ~file_lock();
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;
    [[nodiscard]] bool locked() const { return fd_ >= 0; }
    // The lock file of a path.
    [[nodiscard]] static std::string lock_path(const std::string& path);

private:
    int fd_ = -1;
};

// The file a save waits for and, when the system tells, the process that holds its lock.
struct lock_holder {
    std::string file;
    long pid = 0;         // 0: not known
    std::string program;  // the holder's command name, empty when not known
};

// Called on the saving thread each time the patience runs out; none by default.
using lock_wait_handler = std::function<bool(const lock_holder&)>;
void set_lock_wait_handler(lock_wait_handler handler);
// How long a save waits for a lock before it asks; a few seconds unless a test sets it.
void set_lock_patience(std::chrono::milliseconds patience);
inline constexpr std::chrono::milliseconds default_lock_patience{3000};

// The process holding the flock of the file open on fd, from the system's lock table.
[[nodiscard]] lock_holder find_lock_holder(int fd, const std::string& file);

// How old an unheld temporary file must be before a save removes it, in seconds.
inline constexpr long stale_temp_age_seconds = 60;

// The same for content made a block at a time: fill calls write once for each block, in order,
// so that a large file is never held whole in memory.
using block_sink = std::function<void(std::string_view block)>;
void replace_file(const std::string& path, const std::function<void(const block_sink& write)>& fill);

// Steps of a replacement, for injecting failures in tests.
enum class write_step { create_temp, write, flush, sync, rename, sync_dir };
// A hook called before each step; returning true makes that step fail. Empty by default.
void set_write_fault_hook(std::function<bool(write_step)> hook);

}  // namespace lumvex
