// What a replacement does to the file it replaces: a symbolic link stays a link and its target is
// written; owner, group and mode stay; temporaries that earlier saves left behind are cleared.

#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/child_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using lumvex::testing::folder_names;
using lumvex::testing::read_file;
using lumvex::testing::temp_dir;
using lumvex::testing::write_file;
using names = std::vector<std::string>;

struct stat stat_of(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

bool is_link(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A link relative to its own folder, an absolute one, and a chain of two, into another folder.
TEST(safe_file_links, the_target_is_written_and_the_link_stays) {
    const struct {
        const char* name;
        bool absolute;
        bool chain;
    } cases[] = {{"relative", false, false}, {"absolute", true, false}, {"chain", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        temp_dir dir;
        std::filesystem::create_directory(dir.file("real"));
        const std::string target = dir.file("real/settings.ini");
        write_file(target, "old\n");
        const std::string link = dir.file("config.ini");
        const std::string first = c.chain ? dir.file("middle.ini") : link;
        ASSERT_EQ(::symlink(c.absolute ? target.c_str() : "real/settings.ini", first.c_str()), 0);
        if (c.chain) ASSERT_EQ(::symlink("middle.ini", link.c_str()), 0);

        replace_file(link, "new\n");
        EXPECT_TRUE(is_link(link));
        EXPECT_EQ(read_file(target), "new\n");
        EXPECT_EQ(read_file(link), "new\n");
        // The temporary file went beside the target, and nothing is left of it.
        EXPECT_EQ(folder_names(dir.file("real")), names{"settings.ini"});
    }
}

TEST(safe_file_links, a_dangling_link_makes_its_target) {
    temp_dir dir;
    const std::string link = dir.file("config.ini");
    ASSERT_EQ(::symlink("made.ini", link.c_str()), 0);
    replace_file(link, "new\n");
    EXPECT_TRUE(is_link(link));
    EXPECT_EQ(read_file(dir.file("made.ini")), "new\n");
}

TEST(safe_file_owner, the_mode_stays_whatever_the_umask) {
    temp_dir dir;
    const std::string path = dir.file("config.ini");
    const mode_t old_mask = ::umask(077);
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0644}, mode_t{0604}, mode_t{0666}, mode_t{0755}}) {
        SCOPED_TRACE(mode);
        write_file(path, "old\n");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        replace_file(path, "new\n");
        EXPECT_EQ(stat_of(path).st_mode & 07777, mode);
    }
    ::umask(old_mask);
}

// The superuser saving another user's file gives it back to that user, with its group and mode.
TEST(safe_file_owner, owner_and_group_stay_when_the_superuser_saves) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
    temp_dir dir;
    const std::string path = dir.file("config.ini");
    write_file(path, "old\n");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    replace_file(path, "new\n");
    const struct stat st = stat_of(path);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(read_file(path), "new\n");
    // Its owner can go on saving it.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const auto message = testing::error_as_unprivileged([&] { replace_file(path, "by its owner\n"); });
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, "");
    EXPECT_EQ(read_file(path), "by its owner\n");
}

// A user who may not give the file to its owner keeps it as a file of their own, mode unchanged.
TEST(safe_file_owner, a_user_who_may_not_keep_the_owner_still_keeps_the_mode) {
    temp_dir dir;
    const std::string path = dir.file("config.ini");
    write_file(path, "old\n");
    ASSERT_EQ(::chmod(path.c_str(), 0646), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const auto message = testing::error_as_unprivileged([&] { replace_file(path, "new\n"); });
    if (!message) GTEST_SKIP() << "privileges cannot be dropped here";
    EXPECT_EQ(*message, "");
    EXPECT_EQ(read_file(path), "new\n");
    EXPECT_EQ(stat_of(path).st_mode & 07777, 0646u);
}

class stale_temps : public ::testing::Test {
protected:
    temp_dir dir;
    std::string target = dir.file("march.csv.tvln");

    // A temporary file as a cut-off save of target leaves it, aged by the given seconds.
    std::string leave_temp(const char* suffix, long age_seconds) {
        const std::string path = dir.file(".march.csv.tvln.tmp-" + std::string(suffix));
        write_file(path, "half a save");
        const timeval then[2] = {{std::time(nullptr) - age_seconds, 0}, {std::time(nullptr) - age_seconds, 0}};
        EXPECT_EQ(::utimes(path.c_str(), then), 0);
        return path;
    }
};

TEST_F(stale_temps, old_unheld_temporaries_are_removed_and_others_stay) {
    write_file(target, "old");
    leave_temp("AAAAAA", 3600);
    leave_temp("BBBBBB", stale_temp_age_seconds + 5);
    leave_temp("CCCCCC", 5);  // a save that may still be going on
    // Not of this program's form, or of another target: never touched.
    write_file(dir.file(".march.csv.tvln.tmp-toolong1"), "x");
    write_file(dir.file(".other.tvln.tmp-DDDDDD"), "x");
    write_file(dir.file("notes.txt"), "x");
    for (const char* other : {".march.csv.tvln.tmp-toolong1", ".other.tvln.tmp-DDDDDD", "notes.txt"}) {
        const timeval old[2] = {{1, 0}, {1, 0}};
        ASSERT_EQ(::utimes(dir.file(other).c_str(), old), 0);
    }
    replace_file(target, "new");
    EXPECT_EQ(read_file(target), "new");
    EXPECT_EQ(folder_names(dir.path()), (names{".march.csv.tvln.tmp-CCCCCC", ".march.csv.tvln.tmp-toolong1",
                                               ".other.tvln.tmp-DDDDDD", "march.csv.tvln", "notes.txt"}));
}

// A temporary that a running save holds locked stays, however old it looks.
TEST_F(stale_temps, a_temporary_held_by_a_running_save_stays) {
    write_file(target, "old");
    const std::string held = leave_temp("HHHHHH", 3600);
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fd = ::open(held.c_str(), O_RDONLY);
        const char c = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        char wait = 0;
        if (::read(done[0], &wait, 1) < 0) ::_exit(1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    replace_file(target, "new");
    EXPECT_TRUE(testing::exists(held));
    ASSERT_EQ(::write(done[1], "x", 1), 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
    // Once its process has gone, the next save clears it.
    replace_file(target, "newer");
    EXPECT_FALSE(testing::exists(held));
    EXPECT_EQ(read_file(target), "newer");
}

}  // namespace
}  // namespace lumvex
