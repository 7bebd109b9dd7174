// A process killed in the middle of a save: a child saves a large categorised statement and the
// category section over and over, switching between two versions, and is killed at seeded random
// moments. After every kill each file is the complete old or the complete new version. A kill may
// leave at most one stray temporary file (".<name>.tmp-XXXXXX", which no reader ever opens); the
// files themselves stay whole, and later saves go on beside such strays.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/locations.h"
#include "save_loop/save_loop_data.h"
#include "settings/Category_manager.h"
#include "statement/categorised_file.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

// The settings file as the child's save of a version leaves it, starting from the same file.
std::string settings_after(int version, const std::string& start) {
    testing::temp_dir scratch;
    testing::write_file(settings_path(), start);
    save_categories(save_loop::categories(version));
    return testing::read_file(settings_path());
}

// Starts the child on folder; returns its pid and the read end of its standard output.
pid_t start_child(const std::string& folder, int& out_fd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(LUMVEX_SAVE_LOOP_CHILD, LUMVEX_SAVE_LOOP_CHILD, folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    out_fd = fds[0];
    return pid;
}

// Waits for the child's "r"; false when it does not come within a minute.
bool wait_ready(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 60'000) != 1) return false;
    char c = 0;
    return ::read(fd, &c, 1) == 1 && c == 'r';
}

std::set<std::string> strays_in(const std::string& folder) {
    std::set<std::string> strays;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name == "config.ini" || name == ".config.ini.lock" ||
            name == std::string(save_loop::statement_name) + ".tvln")
            continue;
        strays.insert(name);
    }
    return strays;
}

bool is_temp_name(const std::string& name) {
    for (const std::string target : {"config.ini", "march.csv.tvln"}) {
        const std::string prefix = "." + target + ".tmp-";
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) return true;
    }
    return false;
}

TEST(save_crash, every_kill_leaves_each_file_whole_in_one_version) {
    const std::string start = "[Categories]\ncategory1=Start\n[Currency]\ndefault=ZAR \n[Foreign]\nkept=1\n";
    const std::string settings[2] = {settings_after(0, start), settings_after(1, start)};
    const std::string statements[2] = {encode_categorised(save_loop::lines(0)),
                                       encode_categorised(save_loop::lines(1))};
    ASSERT_NE(settings[0], settings[1]);
    ASSERT_GT(statements[0].size(), 1'000'000u);

    testing::temp_dir dir;
    const std::string statement_file = dir.file(std::string(save_loop::statement_name) + ".tvln");
    testing::write_file(settings_path(), settings[0]);
    testing::write_file(statement_file, statements[0]);

    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> pause_us(0, 120'000);
    std::set<std::string> strays;
    int new_versions = 0;  // kills that found a file in version 1: the kills fall at varied moments
    constexpr int kills = 20;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        int out_fd = -1;
        const pid_t pid = start_child(dir.path(), out_fd);
        ASSERT_GT(pid, 0);
        const bool ready = wait_ready(out_fd);
        if (ready) std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(out_fd);
        ASSERT_TRUE(ready) << "the child did not start saving";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

        const std::string s = testing::read_file(settings_path());
        EXPECT_TRUE(s == settings[0] || s == settings[1]) << "settings file of " << s.size() << " bytes";
        const std::string c = testing::read_file(statement_file);
        EXPECT_TRUE(c == statements[0] || c == statements[1]) << "categorised file of " << c.size() << " bytes";
        new_versions += c == statements[1];

        const std::set<std::string> now = strays_in(dir.path());
        std::vector<std::string> added;
        for (const auto& name : now) {
            EXPECT_TRUE(is_temp_name(name)) << name;
            if (!strays.count(name)) added.push_back(name);
        }
        EXPECT_LE(added.size(), 1u) << "one kill interrupts at most one save";
        strays = now;
    }

    RecordProperty("kills_finding_version_1", new_versions);
    RecordProperty("stray_temporaries", static_cast<int>(strays.size()));

    // The readers see one whole version, whatever strays stand beside the files.
    const auto names = load_categories();
    EXPECT_TRUE(names == save_loop::categories(0) || names == save_loop::categories(1));
    testing::test_statement statement(dir.file(save_loop::statement_name));
    statement.load_categorised();
    EXPECT_EQ(statement.line_count(), save_loop::line_count);
}

}  // namespace
}  // namespace lumvex
