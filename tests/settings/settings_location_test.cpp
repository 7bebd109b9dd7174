// Where the settings go: beside a program whose folder may be written, otherwise in one file in
// the user's configuration folder. Each case runs as an unprivileged user (when the suite runs as
// root, permission bits would not bind), so a read-only program folder is really read-only.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../platform/child_support.h"
#include "analysis/learned_suggestions.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "statement/custom_statement.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::read_file;
using testing::write_file;

// Checks which files the settings and the calibration resolve to, then saves and reads through
// those paths to see what lands where. The fixture lays out a program, a work and a configuration
// folder in a temporary directory; a test sets their modes and contents, runs a body in a child
// process through as_user and compares the one string the child reports. The parent then inspects
// what is left on disk. The current locations and the environment belong to the whole process, so
// the tests that change them in the parent put them back.
class settings_location_test : public ::testing::Test {
protected:
    void SetUp() override {
        // Every folder is reachable by the unprivileged user the cases run as.
        ::chmod(dir.path().c_str(), 0755);
        // The mode is set by chmod after the folder is made, because the umask would trim a mode
        // given at creation. config-home/lumvex is left out on purpose: several tests check
        // whether the program itself made it.
        for (const char* sub : {"program", "work", "config-home"}) {
            std::filesystem::create_directory(dir.file(sub));
            ::chmod(dir.file(sub).c_str(), 0777);
        }
        saved_ = current_settings_locations();
    }
    void TearDown() override {
        // Removing what a folder holds needs write permission on that folder, so the modes a test
        // took away come back before dir is destroyed. Where config-home/lumvex was never made,
        // its chmod fails without effect.
        for (const char* sub : {"program", "work", "config-home", "config-home/lumvex"})
            ::chmod(dir.file(sub).c_str(), 0755);
        use_settings_locations(saved_);
    }

    std::string program() const { return dir.file("program"); }
    std::string work() const { return dir.file("work"); }
    std::string user() const { return dir.file("config-home/lumvex"); }

    settings_locations resolved() const { return resolve_settings_locations(program(), work(), user()); }

    // Runs body as an unprivileged user under the resolved locations; its report, or none when
    // privileges cannot be dropped.
    template <class Body>
    std::optional<std::string> as_user(Body&& body) {
        testing::child_limits limits;
        limits.drop_privileges = true;
        const testing::child_result result = testing::run_in_child(limits, [&]() -> std::string {
            // Resolved inside the child, not handed in from the parent, so that the choice is made
            // under the user whose permissions are being tested.
            use_settings_locations(resolve_settings_locations(program(), work(), user()));
            try {
                return body();
            } catch (const error& e) {
                // An error becomes part of the report, so the parent's comparison shows its text.
                return std::string("error: ") + e.what();
            }
        });
        // An empty optional means only that the case could not be run, and callers skip on it. A
        // child that broke down still gives a report, whose prefix makes the comparison fail and
        // show why.
        if (result.skipped) return std::nullopt;
        if (!result.exited) return "<the child failed> " + result.report;
        return result.report;
    }

    // Writes through each kind of save once and reports the two paths used as
    // "settings|calibration". A refused save throws and leaves through the catch in as_user.
    static std::string save_everything() {
        // What is learned from a saved statement lies beside the settings; it may be the first
        // thing written there.
        statement_line line;
        line.set_description("woolworths");
        line.line_category().set_name("Food");
        const std::vector<statement_line> lines = {line};
        // Learning hands back a message on failure where the saves below throw, so it is turned
        // into a report by hand; it would otherwise go unnoticed.
        if (const auto message = learn_from_statement(learned_file_path(settings_path()), "may.csv", lines))
            return "learning: " + *message;
        save_categories({"Food", "Rent"});
        save_default_currency("USD");
        custom_statement calibration("statement.csv");
        calibration.set_line_start(3);
        calibration.save_calibration();
        const settings_locations& at = current_settings_locations();
        return at.settings_file + "|" + at.calibration_file;
    }

    testing::temp_dir dir;
    settings_locations saved_;
};

// Beside the program only where its settings already are or where it runs from its build; a
// folder the user may write (a prefix such as ~/.local) is not enough.
TEST_F(settings_location_test, the_settings_stay_beside_the_program_only_where_they_are_or_in_a_build) {
    struct place_case {
        const char* name;
        std::vector<std::string> files;  // made in the test's folder before the rule is asked
        std::string program;             // the program's folder, inside the test's folder
        bool beside;
    };
    // The cache counts in the program's folder or the one directly above it: build/bin finds
    // build/CMakeCache.txt, while deep/a/bin looks no higher than deep/a and misses the one in
    // deep.
    const std::vector<place_case> cases = {
        {"a user's prefix", {}, "local/bin", false},
        {"a user's prefix with its settings beside", {"local/bin/config.ini"}, "local/bin", true},
        {"a build folder", {"build/CMakeCache.txt"}, "build/bin", true},
        {"a build folder itself", {"build/CMakeCache.txt"}, "build", true},
        {"a folder named config.ini", {}, "odd/bin", false},
        {"a cache two folders up", {"deep/CMakeCache.txt"}, "deep/a/bin", false},
    };
    for (const place_case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::temp_dir root;
        std::filesystem::create_directories(root.file(c.program));
        // Made for every case but only met by the one whose program is odd/bin: a directory called
        // config.ini must not pass for a settings file.
        std::filesystem::create_directories(root.file("odd/bin/config.ini"));
        // The files are empty because their presence alone decides. They come after the program's
        // folder, whose creation also makes the parents they are written into, such as build for
        // build/bin.
        for (const std::string& f : c.files) write_file(root.file(f), "");
        const settings_locations at = resolve_settings_locations(root.file(c.program), work(), user());
        if (c.beside) {
            EXPECT_EQ(at.settings_file, root.file(c.program) + "/config.ini");
            // Beside the program, the two files part: the calibration belongs to the work folder,
            // not to the program's.
            EXPECT_EQ(at.calibration_file, work() + "/config.ini");
            EXPECT_TRUE(at.beside_program());
        } else {
            EXPECT_EQ(at.settings_file, user() + "/config.ini");
            EXPECT_EQ(at.calibration_file, user() + "/config.ini");
        }
    }
}

TEST_F(settings_location_test, a_config_ini_beside_the_program_keeps_the_settings_beside_it) {
    write_file(program() + "/config.ini", "");
    ::chmod((program() + "/config.ini").c_str(), 0666);
    const auto report = as_user(save_everything);
    if (!report) GTEST_SKIP() << "privileges cannot be dropped here";
    EXPECT_EQ(*report, program() + "/config.ini|" + work() + "/config.ini");
    const std::string settings = read_file(program() + "/config.ini");
    EXPECT_NE(settings.find("[Categories]\ncategory1=Food\ncategory2=Rent\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("[Currency]"), std::string::npos);
    // The section must be missing here and present in the work folder's file, which shows that the
    // calibration was not written to both.
    EXPECT_EQ(settings.find("[CustomStatement]"), std::string::npos);
    EXPECT_NE(read_file(work() + "/config.ini").find("[CustomStatement]\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(program() + "/learned_categories.txt"));
    EXPECT_FALSE(std::filesystem::exists(user()));
}

TEST_F(settings_location_test, a_read_only_program_folder_keeps_both_in_the_users_folder) {
    ::chmod(program().c_str(), 0555);
    const auto report = as_user(save_everything);
    if (!report) GTEST_SKIP() << "privileges cannot be dropped here";
    EXPECT_EQ(*report, user() + "/config.ini|" + user() + "/config.ini");
    const std::string settings = read_file(user() + "/config.ini");
    // Both paths name one file here, so each save must have kept the sections written before it.
    for (const char* section : {"[Categories]\n", "[Currency]\n", "[CustomStatement]\n"})
        EXPECT_NE(settings.find(section), std::string::npos) << section << " in " << settings;
    EXPECT_TRUE(std::filesystem::exists(user() + "/learned_categories.txt"));
    EXPECT_FALSE(std::filesystem::exists(program() + "/config.ini"));
    EXPECT_FALSE(std::filesystem::exists(work() + "/config.ini"));
    // The folder the program makes is the user's own.
    struct stat st {};
    ASSERT_EQ(::stat(user().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions; 0700 gives access to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(settings_location_test, reading_never_makes_the_users_folder) {
    ::chmod(program().c_str(), 0555);
    const auto report = as_user([] {
        const std::string currency = load_default_currency();
        const std::size_t categories = load_categories().size();
        const auto statement = create_custom_statement("statement.csv");
        return currency + "|" + std::to_string(categories) + "|" + std::to_string(statement->line_start());
    });
    if (!report) GTEST_SKIP() << "privileges cannot be dropped here";
    // The values with no file to read: the default currency with its trailing blank, no categories
    // and a line start of 0.
    EXPECT_EQ(*report, "ZAR |0|0");
    EXPECT_FALSE(std::filesystem::exists(user()));
}

TEST_F(settings_location_test, the_users_settings_are_read_back_by_every_reader) {
    std::filesystem::create_directory(user());
    write_file(user() + "/config.ini",
               "[Categories]\ncategory1=Food\n[Currency]\ndefault=EUR\n[CustomStatement]\nline_start=4\n");
    ::chmod(user().c_str(), 0777);
    ::chmod((user() + "/config.ini").c_str(), 0666);
    ::chmod(program().c_str(), 0555);
    // A config.ini beside an installed program is not the user's.
    write_file(work() + "/config.ini", "[CustomStatement]\nline_start=9\n");
    const auto report = as_user([] {
        const auto statement = create_custom_statement("statement.csv");
        return load_default_currency() + "|" + load_categories().front() + "|" +
               std::to_string(statement->line_start());
    });
    if (!report) GTEST_SKIP() << "privileges cannot be dropped here";
    // The 4 comes from the user's file; a 9 would mean that the calibration was read from the work
    // folder.
    EXPECT_EQ(*report, "EUR|Food|4");
}

TEST_F(settings_location_test, a_users_folder_that_cannot_be_made_or_written_loses_nothing) {
    ::chmod(program().c_str(), 0555);
    struct folder_case {
        const char* name;
        void (*prepare)(const std::string& user);
        bool file_kept;
    };
    // The order matters: the first case needs the user's folder to be absent, and the second one
    // creates it.
    const folder_case cases[] = {
        // The parent may not be written, so the folder cannot be made.
        {"parent read-only", [](const std::string&) {}, false},
        // The folder is there but may not be written: the file in it stays as it was.
        {"folder read-only",
         [](const std::string& folder) {
             // The file itself is made writable for everyone, so only the folder's mode stands in
             // the way of the save.
             std::filesystem::create_directory(folder);
             write_file(folder + "/config.ini", "[Categories]\ncategory1=Kept\n");
             ::chmod((folder + "/config.ini").c_str(), 0666);
             ::chmod(folder.c_str(), 0555);
         },
         true},
    };
    for (const folder_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before config-home is closed, since the second case has to create a folder in it.
        // The loop opens config-home again at its end for the next case.
        c.prepare(user());
        ::chmod(dir.file("config-home").c_str(), 0555);
        const auto report = as_user([] {
            std::string out;
            // The unary plus turns each lambda into a plain function pointer; the lambdas have
            // three different types, and the list needs a single one.
            for (auto* save : {+[] { save_categories({"New"}); }, +[] { save_default_currency("USD"); },
                               +[] { custom_statement("s.csv").save_calibration(); }}) {
                // Each save has its own try, so one refusal does not keep the next from being
                // attempted.
                try {
                    save();
                    out += "saved;";
                } catch (const error& e) {
                    out += std::string(e.what()) + ";";
                }
            }
            return out;
        });
        if (!report) GTEST_SKIP() << "privileges cannot be dropped here";
        const std::string refused = "Unable to write to " + user() + "/config.ini;";
        // Three times the same message, because categories, currency and calibration all go to the
        // one file in the user's folder.
        EXPECT_EQ(*report, refused + refused + refused);
        if (c.file_kept)
            EXPECT_EQ(read_file(user() + "/config.ini"), "[Categories]\ncategory1=Kept\n");
        else
            EXPECT_FALSE(std::filesystem::exists(user()));
        ::chmod(dir.file("config-home").c_str(), 0777);
    }
}

TEST(settings_locations, the_users_folder_follows_the_desktops_rule) {
    // Copies the value into a string, as the pointer from getenv may not outlive a later setenv.
    // An empty optional stands for an unset variable, which differs from one set to nothing.
    const auto env = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto saved_config = env("XDG_CONFIG_HOME");
    const auto saved_home = env("HOME");
    // An empty XDG_CONFIG_HOME counts as unset and falls back to .config under HOME. A trailing
    // slash is not doubled: "/tmp/cfg/" gives "/tmp/cfg/lumvex".
    const struct {
        std::optional<std::string> config_home, home;
        std::string folder;
    } cases[] = {
        {"/tmp/cfg", "/home/u", "/tmp/cfg/lumvex"},
        {"/tmp/cfg/", "/home/u", "/tmp/cfg/lumvex"},
        {"", "/home/u", "/home/u/.config/lumvex"},
        {std::nullopt, "/home/u", "/home/u/.config/lumvex"},
        {std::nullopt, "/home/u/", "/home/u/.config/lumvex"},
    };
    for (const auto& c : cases) {
        if (c.config_home)
            ::setenv("XDG_CONFIG_HOME", c.config_home->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        if (c.home)
            ::setenv("HOME", c.home->c_str(), 1);
        else
            ::unsetenv("HOME");
        // A failed EXPECT lets the test go on, so the variables are still restored below.
        EXPECT_EQ(user_config_folder(), c.folder);
    }
    // A variable that was unset before is removed again, not left behind as an empty one.
    if (saved_config)
        ::setenv("XDG_CONFIG_HOME", saved_config->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    if (saved_home)
        ::setenv("HOME", saved_home->c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST(settings_locations, named_files_of_any_name) {
    const settings_locations saved = current_settings_locations();
    // Takes a whole path, file name included, so neither file has to be called config.ini. The
    // paths are only set and read back; nothing is written to them.
    set_settings_file("/srv/month/settings.ini");
    set_calibration_file("/srv/month/layout.ini");
    EXPECT_EQ(settings_path(), "/srv/month/settings.ini");
    EXPECT_EQ(calibration_path(), "/srv/month/layout.ini");
    // Files named explicitly count as beside the program, wherever they lie.
    EXPECT_TRUE(current_settings_locations().beside_program());
    use_settings_locations(saved);
}

}  // namespace
}  // namespace lumvex
