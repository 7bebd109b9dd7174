/*
 * Checks the wording of the program's errors, the full stop added for the message box, and the
 * places where settings files are looked for. The folders behind those paths are state shared by
 * the whole process, so a test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/locations.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

TEST(errors, messages_in_the_program_words) {
    EXPECT_STREQ(list_index_error(5).what(), "List index out of bounds (5)");
    EXPECT_STREQ(invalid_integer_error("x").what(), "'x' is not a valid integer value");
    EXPECT_STREQ(invalid_float_error("").what(), "'' is not a valid floating point value");
    EXPECT_STREQ(invalid_date_error().what(), "Invalid argument to date encode");
    EXPECT_STREQ(write_error("/a/config.ini").what(), "Unable to write to /a/config.ini");
    EXPECT_STREQ(open_error("/a/s.csv").what(), "Unable to open /a/s.csv");
}

// The last character's code decides: '/' is 0x2F, just above '.' at 0x2E, and gets a full stop,
// while ')' and a blank are below it and do not. The byte 0xE9 must be compared as unsigned; as a
// signed char it would be negative and count as below.
TEST(errors, the_box_adds_a_full_stop_after_characters_above_it) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Unable to write to /a/config.ini", "Unable to write to /a/config.ini."},
        {"List index out of bounds (5)", "List index out of bounds (5)"},  // ')' is below '.'
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Done.", "Done."},
        {"ends in slash/", "ends in slash/."},
        {"ends in blank ", "ends in blank "},
        {"", ""},
        {"caf\xE9", "caf\xE9."},
    };
    for (const auto& c : cases) EXPECT_EQ(error_box_text(c.message), c.shown) << c.message;
}

TEST(locations, settings_live_in_the_given_folders) {
    // Both folders are restored at the end, because later tests in the same process would
    // otherwise use these made-up paths.
    const std::string saved_program = program_dir();
    const std::string saved_working = working_dir();
    set_program_dir("/opt/lumvex");
    set_working_dir("/home/user/");
    EXPECT_EQ(settings_path(), "/opt/lumvex/config.ini");
    EXPECT_EQ(calibration_path(), "/home/user/config.ini");
    set_program_dir("/");
    EXPECT_EQ(settings_path(), "/config.ini");
    set_program_dir(saved_program);
    set_working_dir(saved_working);
}

TEST(locations, file_exists_only_for_files) {
    lumvex::testing::temp_dir dir;
    // While the temp_dir is alive, the program folder is the temporary one, so the files written
    // below stay out of the real settings.
    EXPECT_EQ(settings_path(), dir.file("config.ini"));
    EXPECT_FALSE(file_exists(settings_path()));
    lumvex::testing::write_file(settings_path(), "");
    EXPECT_TRUE(file_exists(settings_path()));
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_FALSE(file_exists(dir.file("folder")));
}

}  // namespace
}  // namespace lumvex
