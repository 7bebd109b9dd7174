#pragma once
// A process that holds the lock of a settings file and is then stopped (SIGSTOP), as a program
// stopped in the middle of its save would be. It ends when it is let go on, or with the object.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/safe_file.h"

namespace lumvex::testing {

class stopped_holder {
public:
    explicit stopped_holder(const std::string& path) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const file_lock held(path);
            (void)!::write(ready[1], "x", 1);
            ::raise(SIGSTOP);
            ::_exit(0);
        }
        char c = 0;
        if (pid_ > 0 && ::read(ready[0], &c, 1) == 1) {
            int status = 0;
            stopped_ = ::waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
        }
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~stopped_holder() {
        if (pid_ <= 0 || ended_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    stopped_holder(const stopped_holder&) = delete;
    stopped_holder& operator=(const stopped_holder&) = delete;
    [[nodiscard]] bool stopped() const { return stopped_; }
    [[nodiscard]] pid_t pid() const { return pid_; }
    void go_on() const { ::kill(pid_, SIGCONT); }
    // Lets it go on and waits until it has ended, its lock given up: a program that tries the
    // lock again right after finds it free however slowly a loaded machine resumes the holder.
    void go_on_and_end() const {
        if (pid_ <= 0 || ended_) return;
        ::kill(pid_, SIGCONT);
        ::waitpid(pid_, nullptr, 0);
        ended_ = true;
    }

private:
    pid_t pid_ = -1;
    bool stopped_ = false;
    mutable bool ended_ = false;
};

}  // namespace lumvex::testing
