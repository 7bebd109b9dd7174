/*
 * Checks how a list of category names is stored in the Categories section of the settings file and
 * read back. Most tests seed the file with raw text or a save, then compare the loaded list, the
 * parsed section entries or the raw bytes. The fixture's temporary folder holds the settings file,
 * so a test starts with no file until it writes one. Failure tests take the file's text beforehand
 * and expect a refused save to leave it unchanged.
 */
#include "settings/Category_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/child_support.h"
#include "settings/settings_file_helpers.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::read_file;
using testing::write_file;
using names = std::vector<std::string>;
using entries = std::vector<ini_file::entry>;

class category_manager_test : public ::testing::Test {
protected:
    // Declared before the regional guard, so it is built first and destroyed last.
    testing::temp_dir dir;
    testing::regional_guard regional{'.'};

    // Reads the section through the ini layer, bypassing load_categories, so a test can see the
    // keys and the stored values that the loader does not return.
    [[nodiscard]] entries stored_categories() const {
        return ini_file::open(settings_path()).section_entries(categories_section);
    }
};

TEST_F(category_manager_test, no_settings_file_loads_empty_and_creates_none) {
    EXPECT_TRUE(load_categories().empty());
    EXPECT_FALSE(testing::exists(settings_path()));
}

TEST_F(category_manager_test, first_save_creates_the_file) {
    save_categories({"Food", "Rent"});
    ASSERT_TRUE(testing::exists(settings_path()));
    EXPECT_EQ(stored_categories(), (entries{{"category1", "Food"}, {"category2", "Rent"}}));
    EXPECT_EQ(load_categories(), (names{"Food", "Rent"}));
}

// The key text plays no part in the result: b=Rent before a=Food gives Rent, Food. The second case
// also shows that the section header matches in any letter case, that duplicates are kept, and
// that an empty value still takes its place in the list. A missing or empty section gives an empty
// list.
TEST_F(category_manager_test, loads_values_in_file_order_whatever_the_keys) {
    struct case_t {
        const char* text;
        names expected;
    };
    const case_t cases[] = {
        {"[Categories]\nb=Rent\na=Food\n", {"Rent", "Food"}},
        {"[categories]\nCATEGORY9=Fuel\ncategory2=Fuel\nx=\n", {"Fuel", "Fuel", ""}},
        {"[Currency]\ndefault=USD\n", {}},
        {"[Categories]\n[Currency]\ndefault=USD\n", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        write_file(settings_path(), c.text);
        EXPECT_EQ(load_categories(), c.expected) << c.text;
    }
}

// The keys b, a and zz become category1 to category3 in the order loaded. The second save is
// shorter, so it also proves that the section is replaced and not merged: category3=Old must be
// gone.
TEST_F(category_manager_test, save_renumbers_the_section_in_list_order) {
    write_file(settings_path(), "[Categories]\nb=Rent\na=Food\nzz=Old\n");
    save_categories(load_categories());
    EXPECT_EQ(stored_categories(), (entries{{"category1", "Rent"}, {"category2", "Food"}, {"category3", "Old"}}));

    save_categories({"Rent", "Food"});
    EXPECT_EQ(stored_categories(), (entries{{"category1", "Rent"}, {"category2", "Food"}}));
}

TEST_F(category_manager_test, names_round_trip_byte_for_byte) {
    // Holds only letters and white space, which reading keeps, so any difference would come from
    // storage. It covers a duplicate, an empty name, outer spaces and an inner tab.
    const names list{"A B", "Food", "Food", "", " padded ", "Car\tHire"};
    save_categories(list);
    EXPECT_EQ(load_categories(), list);
    // Looks at the raw text because a loader and a saver that shared the same quoting would still
    // round-trip.
    EXPECT_NE(read_file(settings_path()).find("category1=A B\n"), std::string::npos);
}

// A name stored with other bytes (by hand, or by an older program) is read as a line's category
// is named: only letters, digits and white space stay (of every script), so it matches the lines
// given it.
TEST_F(category_manager_test, names_are_read_as_lines_name_their_categories) {
    write_file(settings_path(),
               "[Categories]\ncategory1=Car & Transport\ncategory2=A=B\ncategory3=Caf\xc3\xa9\n"
               "category4=&%$\n");
    // Dropping & from "Car & Transport" leaves the spaces on both sides, hence two in a row.
    // "category2=A=B" splits at its first equals sign, and the second is then dropped from the
    // value. The bytes c3 a9 are one UTF-8 letter and stay whole. A name with nothing left remains
    // as an empty entry.
    EXPECT_EQ(load_categories(), (names{"Car  Transport", "AB", "Caf\xc3\xa9", ""}));
    EXPECT_EQ(category_name("Car & Transport"), "Car  Transport");
}

TEST_F(category_manager_test, empty_list_removes_the_section) {
    write_file(settings_path(), "[Categories]\ncategory1=Food\n[Currency]\ndefault=USD\n");
    save_categories({});
    EXPECT_FALSE(ini_file::open(settings_path()).section_exists(categories_section));
    EXPECT_TRUE(load_categories().empty());
    EXPECT_EQ(ini_file::open(settings_path()).read_string("Currency", "default", ""), "USD");
}

TEST_F(category_manager_test, save_leaves_every_other_section_as_it_stands) {
    const std::string before = "[Categories]\ncategory1=Old\n" + std::string(testing::foreign_sections_text);
    // The empty list takes the path that removes the section, so both ways of rewriting the file
    // must spare the other sections.
    for (const names& list : {names{"Food", "Rent"}, names{}}) {
        write_file(settings_path(), before);
        save_categories(list);
        const std::string after = read_file(settings_path());
        EXPECT_EQ(testing::blocks_except(after, {"Categories"}), testing::blocks_except(before, {"Categories"}));
        EXPECT_EQ(load_categories(), list);
    }
}

// Adds a write_step parameter to the plain fixture, so the same body runs once for each step in
// refusing_steps.
class category_refused_write_test : public category_manager_test, public ::testing::WithParamInterface<write_step> {};

TEST_P(category_refused_write_test, leaves_the_file_byte_identical) {
    const std::string before =
        "[Categories]\ncategory1=Old\ncategory2=Older\n" + std::string(testing::foreign_sections_text);
    write_file(settings_path(), before);
    {
        // Lives only in the inner block, so the fault is gone before the file is read back below.
        testing::write_fault fault(GetParam());
        try {
            save_categories({"New"});
            // Returns from the test at once, so a save that wrongly succeeds is reported here and
            // not as a later mismatch.
            FAIL() << "the save did not fail";
        } catch (const error& e) {
            EXPECT_STREQ(e.what(), ("Unable to write to " + settings_path()).c_str());
        }
    }
    EXPECT_EQ(read_file(settings_path()), before);
    EXPECT_EQ(load_categories(), (names{"Old", "Older"}));
    // Nothing is left beside the settings file either.
    EXPECT_EQ(testing::folder_names(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(steps, category_refused_write_test, ::testing::ValuesIn(testing::refusing_steps));

// A directory at the settings path makes the save throw, yet loading from it gives an empty list
// instead of an error.
TEST_F(category_manager_test, folder_in_place_of_the_file_refuses_the_write) {
    std::filesystem::create_directory(settings_path());
    try {
        save_categories({"Food"});
        FAIL() << "the save did not fail";
    } catch (const error& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + settings_path()).c_str());
    }
    EXPECT_TRUE(std::filesystem::is_directory(settings_path()));
    EXPECT_TRUE(load_categories().empty());
}

TEST_F(category_manager_test, read_only_folder_refuses_the_write) {
    const std::string before = "[Categories]\ncategory1=Old\n";
    // The file is then made writable for everyone and its folder read-only, so the refusal must
    // come from the folder's permissions and not from the file's own mode.
    write_file(settings_path(), before);
    ::chmod(settings_path().c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    // Permission bits do not stop the superuser, so the save runs as an unprivileged user.
    const auto message = testing::error_as_unprivileged([] { save_categories({"New"}); });
    ::chmod(dir.path().c_str(), 0755);
    // Skipping returns from the test, so it has to follow the chmod that makes the folder writable
    // again. It also guards the dereference of message below.
    if (!message) GTEST_SKIP() << "privileges cannot be dropped here";
    EXPECT_EQ(*message, "Unable to write to " + settings_path());
    EXPECT_EQ(read_file(settings_path()), before);
}

TEST_F(category_manager_test, name_with_a_line_break_is_refused_and_changes_nothing) {
    const std::string before = "[Categories]\ncategory1=Old\n";
    write_file(settings_path(), before);
    // The valid name comes first, so a save that wrote entries as it went would leave "Fine"
    // behind. The whole list has to be refused before the file changes.
    EXPECT_ANY_THROW(save_categories({"Fine", "Two\nLines"}));
    EXPECT_EQ(read_file(settings_path()), before);
}

}  // namespace
}  // namespace lumvex
