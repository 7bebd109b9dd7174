// The settings held in memory: read once, each section a typed value, a save that writes its
// section and tells its listeners, and a reading again that tells only what another program changed.

#include "analysis/program_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/locations.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "support/test_support.h"
#include "vehicles/Investment_factory.h"

namespace lumvex {
namespace {

using sections = std::vector<settings_section>;
using names = std::vector<std::string>;

// Each section but the rules has an entry here, so a loaded rule list is empty. Vehicles and
// profiles are found in two steps: the index, such as Name_1=Investment_1, names the section that
// holds the values.
const std::string settings_file =
    "[Categories]\ncategory1=Food\ncategory2=Rent\n\n[Currency]\ndefault=USD\n\n"
    "[Investments]\nName_1=Investment_1\n\n[Investment_1]\nname=Flat\ntype=0\nvalue=1200\n\n"
    "[CustomStatement]\nline_start=2\nprofile=Giro\n\n"
    "[CustomStatementProfiles]\nProfile_1=CustomStatementProfile_1\n\n"
    "[CustomStatementProfile_1]\nname=Giro\nline_start=2\n";

// The settings are loaded before the listener is added, so told starts empty and gathers only what
// the test itself brings about, in the order it was told.
class program_settings_test : public ::testing::Test {
protected:
    void SetUp() override {
        testing::write_file(settings_path(), settings_file);
        held.load();
        held.listen([this](settings_section s) { told.push_back(s); });
    }
    // Members are built in this order and destroyed in reverse, so the directory and the regional
    // settings are in place before held exists and outlast it.
    testing::temp_dir dir;
    testing::regional_guard regional{'.'};
    program_settings held;
    sections told;
};

// The numbers are those of settings_file: value=1200, line_start=2 and the one profile Giro.
TEST_F(program_settings_test, load_reads_every_section_once) {
    EXPECT_EQ(held.categories(), (names{"Food", "Rent"}));
    EXPECT_EQ(held.currency(), "USD");
    ASSERT_EQ(held.vehicles().count(), 1);
    EXPECT_EQ(held.vehicles().at(0).current_value(), 1200);
    EXPECT_EQ(held.calibration_part().active.line_start, 2);
    EXPECT_EQ(held.calibration_part().profile, "Giro");
    ASSERT_EQ(held.calibration_part().profiles.size(), 1u);
    EXPECT_TRUE(held.rules().empty());
    EXPECT_TRUE(told.empty());
}

// A save to make, the section it should tell, and a check of the result. The check takes the
// settings as an argument because it is asked of two objects: the one that saved and one that
// reads the file afterwards.
struct save_case {
    const char* name;
    std::function<void(program_settings&)> save;
    settings_section section;
    std::function<bool(const program_settings&)> holds;
};

void PrintTo(const save_case& c, std::ostream* out) { *out << c.name; }

// The parameter comes through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class program_settings_save : public program_settings_test, public ::testing::WithParamInterface<save_case> {};

// A save writes its section, holds it as the file has it and tells that section only.
TEST_P(program_settings_save, writes_holds_and_tells_its_section) {
    const save_case& c = GetParam();
    c.save(held);
    // Compares the whole list, so a second notice, or one for another section, fails as well as
    // none.
    EXPECT_EQ(told, sections{c.section});
    EXPECT_TRUE(c.holds(held));
    // A second object knows nothing of the save but what the file says, so this proves that the
    // value was written and not merely held in memory.
    program_settings fresh;
    fresh.load();
    EXPECT_TRUE(c.holds(fresh));
}

INSTANTIATE_TEST_SUITE_P(
    sections, program_settings_save,
    ::testing::Values(
        save_case{"categories",
                  [](program_settings& s) {
                      s.save_categories({"Food", "Fuel"});
                  },
                  settings_section::categories,
                  [](const program_settings& s) {
                      return s.categories() == names{"Food", "Fuel"};
                  }},
        save_case{"currency", [](program_settings& s) { s.save_currency("EUR"); }, settings_section::currency,
                  [](const program_settings& s) { return s.currency() == "EUR"; }},
        save_case{"vehicles",
                  [](program_settings& s) {
                      // The vehicles are read from the file into a separate manager, which holds
                      // the one called Flat; with the account added there are two, the count
                      // checked below.
                      investment_manager edited;
                      edited.load();
                      edited.add(create_investment(account_type));
                      s.save_vehicles(edited);
                  },
                  settings_section::vehicles, [](const program_settings& s) { return s.vehicles().count() == 2; }},
        save_case{"calibration",
                  [](program_settings& s) {
                      // Works on a copy, so the held settings change only through the save. The
                      // profile's name is cleared to show that an empty name, too, survives being
                      // written and read.
                      calibration_settings part = s.calibration_part();
                      part.active.line_start = 5;
                      part.profile.clear();
                      s.save_calibration(part);
                  },
                  settings_section::calibration,
                  [](const program_settings& s) {
                      return s.calibration_part().active.line_start == 5 && s.calibration_part().profile.empty();
                  }},
        save_case{"rules",
                  [](program_settings& s) {
                      categorise_rule rule;
                      rule.pattern = "spar";
                      rule.category = "Food";
                      s.save_rules(std::vector<categorise_rule>{rule});
                  },
                  settings_section::rules,
                  [](const program_settings& s) { return s.rules().size() == 1 && s.rules()[0].pattern == "spar"; }}),
    [](const ::testing::TestParamInfo<save_case>& info) { return std::string(info.param.name); });

// Another program's change is read again; only the sections it changed are told.
TEST_F(program_settings_test, reload_tells_only_what_changed) {
    // With the file as it was loaded, a reload finds no difference and tells nobody.
    held.reload();
    EXPECT_TRUE(told.empty());
    // These free functions write the file without going through held, and so play the part of the
    // other program; held still has USD until it reloads.
    save_default_currency("GBP");
    save_categories({"Food", "Rent"});  // the same list: nothing changes
    held.reload();
    EXPECT_EQ(told, sections{settings_section::currency});
    EXPECT_EQ(held.currency(), "GBP");
    told.clear();
    // Starts from the original text, not from the file as it now stands, so the currency goes back
    // from GBP to USD. That is why currency is among the sections told below, though only a
    // vehicle and a category are edited here.
    std::string other = settings_file;
    // The counts 10 and 14 are the lengths of the texts searched for and must change with them.
    other.replace(other.find("value=1200"), 10, "value=1300");
    other.replace(other.find("category2=Rent"), 14, "category2=Fuel");
    testing::write_file(settings_path(), other);
    held.reload();
    // One reload tells all its changes, in this order; calibration and rules read the same as
    // before and are left out.
    EXPECT_EQ(told, (sections{settings_section::categories, settings_section::currency, settings_section::vehicles}));
    EXPECT_EQ(held.vehicles().at(0).current_value(), 1300);
}

// A listener that stops listening is told nothing more.
TEST_F(program_settings_test, a_listener_that_stopped_is_not_told) {
    int second = 0;
    const int id = held.listen([&](settings_section) { ++second; });
    held.save_currency("EUR");
    held.stop_listening(id);
    held.save_currency("GBP");
    // The second listener heard EUR only, while the fixture's own heard EUR and GBP: removing one
    // by its id leaves the other in place.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
}  // namespace lumvex
