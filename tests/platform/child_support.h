#pragma once
// Running a piece of a test in a forked child: under a file-size limit, or as an unprivileged
// user when the tests run as root (where permission bits do not stop a write). The child reports
// one line of text back through a pipe.

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "platform/errors.h"

namespace lumvex::testing {

struct child_limits {
    bool drop_privileges = false;           // become user and group 65534 when running as root
    std::optional<rlim_t> file_size_limit;  // RLIMIT_FSIZE, with SIGXFSZ ignored
};

// What the child reported, or why it reported nothing.
struct child_result {
    bool skipped = false;  // privileges could not be dropped
    bool exited = false;   // the child ended normally
    std::string report;
};

inline constexpr const char* child_skip_report = "<cannot drop privileges>";

// Runs body in a child under the limits; its return value is the report. The child never returns
// into the test framework: it ends with _exit.
inline child_result run_in_child(const child_limits& limits, const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::close(fds[0]);
        std::string report;
        bool ok = true;
        if (limits.drop_privileges && ::geteuid() == 0)
            ok = ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
        if (!ok) {
            report = child_skip_report;
        } else {
            if (limits.file_size_limit) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*limits.file_size_limit, *limits.file_size_limit};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
            }
            try {
                report = body();
            } catch (const std::exception& e) {
                report = std::string("<exception> ") + e.what();
            }
        }
        const char* p = report.data();
        std::size_t left = report.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    child_result result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.skipped = result.report == child_skip_report;
    return result;
}

// The message of the lumvex::error that body raises when it runs as a user whom permission bits
// bind (in a child, as user 65534 when the tests run as root); empty when it raises none, and
// nothing when privileges cannot be dropped. The files body uses must be reachable by that user.
template <class Body>
std::optional<std::string> error_as_unprivileged(Body&& body) {
    child_limits limits;
    limits.drop_privileges = true;
    const child_result result = run_in_child(limits, [&]() -> std::string {
        try {
            body();
        } catch (const lumvex::error& e) {
            return e.what();
        }
        return {};
    });
    if (result.skipped) return std::nullopt;
    if (!result.exited) return "<the child failed> " + result.report;
    return result.report;
}

}  // namespace lumvex::testing
