/*
 * Checks how the default currency text is stored under the key default in the Currency section,
 * and when loading falls back to the built-in "ZAR ". Text is compared exactly, since outer spaces
 * count: the fallback itself ends in one. Saving replaces the whole Currency section but leaves
 * the other sections alone. A refused save must keep the earlier file, or create none if there was
 * none.
 */
#include "settings/Currency_manager.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "settings/settings_file_helpers.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::read_file;
using testing::write_file;

class currency_manager_test : public ::testing::Test {
protected:
    testing::temp_dir dir;
    testing::regional_guard regional{'.'};
};

TEST_F(currency_manager_test, no_settings_file_gives_the_builtin_default_and_creates_none) {
    EXPECT_EQ(load_default_currency(), "ZAR ");
    EXPECT_FALSE(testing::exists(settings_path()));
}

TEST_F(currency_manager_test, loads_the_stored_value_or_the_default) {
    struct case_t {
        const char* text;
        const char* expected;
    };
    // An empty value counts as absent, so "default=" gives the fallback just as a missing key,
    // section or text does. Section and key match in any letter case. Only the first equals sign
    // separates key from value, so "default= R = rand" yields " R = rand" with its leading space.
    const case_t cases[] = {
        {"", "ZAR "},
        {"[Categories]\ncategory1=Food\n", "ZAR "},
        {"[Currency]\nsymbol=$\n", "ZAR "},
        {"[Currency]\ndefault=\n", "ZAR "},
        {"[Currency]\ndefault=USD\n", "USD"},
        {"[currency]\nDEFAULT=GBP \n", "GBP "},
        {"[Currency]\ndefault= R = rand\n", " R = rand"},
    };
    for (const auto& c : cases) {
        write_file(settings_path(), c.text);
        EXPECT_EQ(load_default_currency(), c.expected) << c.text;
    }
}

TEST_F(currency_manager_test, round_trip_keeps_the_text_byte_for_byte) {
    struct case_t {
        const char* saved;
        const char* loaded;
    };
    // Saving an empty text is the one case that does not load as saved: the fallback comes back
    // instead.
    const case_t cases[] = {
        {"USD", "USD"}, {"", "ZAR "}, {"ZAR ", "ZAR "}, {"  EUR  ", "  EUR  "}, {"A=B", "A=B"},
    };
    for (const auto& c : cases) {
        save_default_currency(c.saved);
        EXPECT_EQ(load_default_currency(), c.loaded) << '"' << c.saved << '"';
        // Shows what was really stored. For the empty text the entry exists with an empty value,
        // which the loaded "ZAR " alone could not reveal.
        EXPECT_EQ(ini_file::open(settings_path()).section_entries(currency_section),
                  (std::vector<ini_file::entry>{{"default", c.saved}}));
    }
}

TEST_F(currency_manager_test, save_creates_the_file_when_missing) {
    save_default_currency("USD");
    ASSERT_TRUE(testing::exists(settings_path()));
    EXPECT_EQ(load_default_currency(), "USD");
}

TEST_F(currency_manager_test, save_drops_other_entries_of_the_section_and_keeps_other_sections) {
    // Puts symbol=$ beside the key being saved, to show that it goes, and surrounds the section
    // with others, one holding a value with several equals signs, to show that they stay.
    const std::string before =
        "[Categories]\ncategory1=Food\n[Currency]\nsymbol=$\ndefault=GBP\n[Investments]\nName_1=Investment_1\n"
        "[Investment_1]\nname=Flat\nvalue=1200\n[CustomStatement]\ndate_index=0\ndescription=a=b = c\n";
    write_file(settings_path(), before);
    save_default_currency("EUR");
    const std::string after = read_file(settings_path());
    EXPECT_EQ(ini_file::open(settings_path()).section_entries(currency_section),
              (std::vector<ini_file::entry>{{"default", "EUR"}}));
    // Leaves Currency out of both sides, because that section is meant to differ.
    EXPECT_EQ(testing::blocks_except(after, {"Currency"}), testing::blocks_except(before, {"Currency"}));
}

class currency_refused_write_test : public currency_manager_test, public ::testing::WithParamInterface<write_step> {};

TEST_P(currency_refused_write_test, leaves_the_file_byte_identical) {
    // Includes symbol=$, which a successful save would drop, so the byte comparison would also
    // notice a section that was only partly rewritten.
    const std::string before = "[Categories]\ncategory1=Food\n[Currency]\ndefault=GBP\nsymbol=$\n";
    write_file(settings_path(), before);
    {
        testing::write_fault fault(GetParam());
        try {
            save_default_currency("EUR");
            FAIL() << "the save did not fail";
        } catch (const error& e) {
            EXPECT_STREQ(e.what(), ("Unable to write to " + settings_path()).c_str());
        }
    }
    // Runs after the fault's block has closed, so reading is not affected by it.
    EXPECT_EQ(read_file(settings_path()), before);
    EXPECT_EQ(load_default_currency(), "GBP");
}

INSTANTIATE_TEST_SUITE_P(steps, currency_refused_write_test, ::testing::ValuesIn(testing::refusing_steps));

TEST_F(currency_manager_test, refused_first_save_creates_no_file) {
    {
        // With no earlier file, a save stopped at the rename must leave nothing at the settings
        // path, and loading then gives the fallback.
        testing::write_fault fault(write_step::rename);
        EXPECT_THROW(save_default_currency("USD"), error);
    }
    EXPECT_FALSE(testing::exists(settings_path()));
    EXPECT_EQ(load_default_currency(), "ZAR ");
}

TEST_F(currency_manager_test, text_with_a_line_break_is_refused_and_changes_nothing) {
    const std::string before = "[Currency]\ndefault=GBP\n";
    write_file(settings_path(), before);
    // Entries take one line each, so "US\nD" written as it stands would store US and leave D on a
    // line of its own.
    EXPECT_ANY_THROW(save_default_currency("US\nD"));
    EXPECT_EQ(read_file(settings_path()), before);
}

}  // namespace
}  // namespace lumvex
