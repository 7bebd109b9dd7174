/*
 * Tests replace_file on a real folder: the content and mode it leaves, the writes it must refuse,
 * and a failure at each step of the replacement. A typical test puts an old file in place,
 * replaces it, then compares both the file and the list of names in the folder, so a forgotten
 * temporary file shows up. Faults come through one hook that is told each step and fails it by
 * returning true.
 */
#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/child_support.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using lumvex::testing::read_file;
using lumvex::testing::temp_dir;
using lumvex::testing::write_file;

std::vector<std::string> folder_names(const std::string& dir) { return lumvex::testing::folder_names(dir); }

// The mask drops the file type and keeps the permission bits, so a regular file's 0100640 comes
// back as 0640. If stat fails, the zeroed struct yields mode 0 after the failure is recorded.
mode_t mode_of(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
}

void expect_write_error(const std::string& path, std::string_view content) {
    try {
        replace_file(path, content);
        ADD_FAILURE() << "no error";
    } catch (const error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}

class safe_file_test : public ::testing::Test {
protected:
    // Hooks in these tests capture locals by reference, so one left installed would reach into a
    // finished test. TearDown runs even when an ASSERT ends the body early.
    void TearDown() override { set_write_fault_hook(nullptr); }
    temp_dir dir;
};

TEST_F(safe_file_test, creates_and_replaces_whole_content) {
    const std::string path = dir.file("config.ini");
    replace_file(path, "first\n");
    EXPECT_EQ(read_file(path), "first\n");
    // The explicit length 5 keeps the bytes after the embedded zero; built from the literal alone,
    // the string would be just "a".
    replace_file(path, std::string("a\0b\r\n", 5));
    EXPECT_EQ(read_file(path), std::string("a\0b\r\n", 5));
    replace_file(path, "");
    EXPECT_EQ(read_file(path), "");
    const std::string big(3'000'000, 'x');
    replace_file(path, big);
    EXPECT_EQ(read_file(path), big);
    EXPECT_EQ(folder_names(dir.path()), std::vector<std::string>{"config.ini"});
}

TEST_F(safe_file_test, keeps_the_permissions_of_the_old_file) {
    const std::string path = dir.file("config.ini");
    write_file(path, "old");
    // 0640 differs from the 0644 that a new file gets under the common umask 022, so a replacement
    // that ignored the old mode would show.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    replace_file(path, "new");
    EXPECT_EQ(read_file(path), "new");
    EXPECT_EQ(mode_of(path), 0640u);
}

TEST_F(safe_file_test, a_new_file_gets_the_umask_permissions) {
    const std::string path = dir.file("new.ini");
    // The umask belongs to the whole process, so it is put back before the check. 0666 without the
    // bits of 027 is 0640.
    const mode_t old_mask = ::umask(027);
    replace_file(path, "x");
    ::umask(old_mask);
    EXPECT_EQ(mode_of(path), 0640u);
}

TEST_F(safe_file_test, a_folder_in_place_of_the_target_fails_cleanly) {
    const std::string path = dir.file("config.ini");
    std::filesystem::create_directory(path);
    expect_write_error(path, "x");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(folder_names(dir.path()), std::vector<std::string>{"config.ini"});
}

TEST_F(safe_file_test, a_missing_folder_fails) {
    expect_write_error(dir.file("missing/config.ini"), "x");
    EXPECT_TRUE(folder_names(dir.path()).empty());
}

// Permission bits do not stop the superuser, so these run as an unprivileged user.
TEST_F(safe_file_test, a_read_only_folder_fails_and_keeps_the_file) {
    const std::string sub = dir.file("ro");
    std::filesystem::create_directory(sub);
    const std::string path = sub + "/config.ini";
    write_file(path, "old\n");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);  // the file itself may be written, its folder not
    // This comes after the file is written, since 0555 bars new names. Writing the file in place
    // would still work, but creating a temporary or renaming over it cannot.
    ASSERT_EQ(::chmod(sub.c_str(), 0555), 0);
    const auto message = testing::error_as_unprivileged([&] { replace_file(path, "new\n"); });
    if (!message) GTEST_SKIP() << "privileges cannot be dropped here";
    EXPECT_EQ(*message, "Unable to write to " + path);
    EXPECT_EQ(read_file(path), "old\n");
    EXPECT_EQ(folder_names(sub), std::vector<std::string>{"config.ini"});
}

// A rename needs write permission on the folder only, so the refusal must come from the target's
// own mode, which replace_file has to respect before it swaps the files.
TEST_F(safe_file_test, a_read_only_file_fails_and_stays_as_it_is) {
    const std::string path = dir.file("config.ini");
    write_file(path, "old\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);  // the folder may be written, the file not
    const auto message = testing::error_as_unprivileged([&] { replace_file(path, "new\n"); });
    ::chmod(dir.path().c_str(), 0700);
    if (!message) GTEST_SKIP() << "privileges cannot be dropped here";
    EXPECT_EQ(*message, "Unable to write to " + path);
    EXPECT_EQ(read_file(path), "old\n");
    EXPECT_EQ(mode_of(path), 0444u);
    EXPECT_EQ(folder_names(dir.path()), std::vector<std::string>{"config.ini"});
}

class safe_file_fault_test : public safe_file_test, public ::testing::WithParamInterface<write_step> {};

TEST_P(safe_file_fault_test, a_failing_step_leaves_the_old_file_and_no_temporary) {
    const std::string path = dir.file("config.ini");
    const std::string old_content = "[Currency]\ncurrency=ZAR \n";
    write_file(path, old_content);
    const write_step failing = GetParam();
    std::vector<write_step> seen;
    set_write_fault_hook([&](write_step step) {
        seen.push_back(step);
        return step == failing;
    });
    expect_write_error(path, "[Currency]\ncurrency=USD\n");
    // Nothing may follow the failed step: with write failing, seen is create_temp, write.
    EXPECT_EQ(seen.back(), failing);
    EXPECT_EQ(read_file(path), old_content);
    EXPECT_EQ(folder_names(dir.path()), std::vector<std::string>{"config.ini"});

    // Without the fault the same replacement goes through.
    set_write_fault_hook(nullptr);
    replace_file(path, "[Currency]\ncurrency=USD\n");
    EXPECT_EQ(read_file(path), "[Currency]\ncurrency=USD\n");
}

TEST_P(safe_file_fault_test, a_failing_step_on_a_new_file_creates_nothing) {
    const std::string path = dir.file("config.ini");
    const write_step failing = GetParam();
    set_write_fault_hook([&](write_step step) { return step == failing; });
    expect_write_error(path, "x");
    EXPECT_TRUE(folder_names(dir.path()).empty());
}

// sync_dir is left out because its failure raises no error; the next test covers it.
INSTANTIATE_TEST_SUITE_P(steps, safe_file_fault_test,
                         ::testing::Values(write_step::create_temp, write_step::write, write_step::flush,
                                           write_step::sync, write_step::rename));

TEST_F(safe_file_test, steps_run_in_order_and_a_folder_sync_failure_is_not_reported) {
    const std::string path = dir.file("config.ini");
    write_file(path, "old");
    std::vector<write_step> seen;
    set_write_fault_hook([&](write_step step) {
        seen.push_back(step);
        return step == write_step::sync_dir;
    });
    // The rename has already put the new content in place; only its durability is in doubt.
    replace_file(path, "new");
    EXPECT_EQ(read_file(path), "new");
    // The content is synced before the rename, so the target name never leads to data still
    // unsaved, and the folder comes last because its sync makes the rename itself durable.
    const std::vector<write_step> expected = {write_step::create_temp, write_step::write,  write_step::flush,
                                              write_step::sync,        write_step::rename, write_step::sync_dir};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(folder_names(dir.path()), std::vector<std::string>{"config.ini"});
}

}  // namespace
}  // namespace lumvex
