/*
 * Checks the list of vehicles in memory and its way into and out of the settings file. A fixture
 * gives a test its own folder, a point as decimal separator, a fixed today and an empty register.
 * Tests put text into the settings file, load, change or save the register, and then look either
 * at the vehicles or at the reopened file. Registers share nothing but that file and what
 * copy_from hands over, so a second register that loads shows what the first one really wrote. A
 * settings file has to exist before a save has any effect, which is why some tests first write an
 * empty one.
 */
#include "vehicles/Investment_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "settings/settings_file_helpers.h"
#include "support/test_support.h"
#include "vehicles/Deposit_investment.h"
#include "vehicles/Investment_factory.h"

namespace lumvex {
namespace {

using entries = std::vector<ini_file::entry>;
// Loading puts today in place of a purchase date that is missing, empty or invalid, so the tests
// need a fixed today to compare with.
const double pinned_today = encode_date(2024, 6, 15);

// Many tests fill this by position, so the member order is part of their meaning: {"Flat", 0, 800,
// 1200, 0, 0, 0, date, 0.25, 0} puts the date after the yield. Nearly all members are doubles, so
// a reordering would still compile and shift the numbers. The zero defaults let designated
// initialisers name just what matters.
struct vehicle_fields {
    std::string name;
    int type = 0;
    double original_cost = 0, current_value = 0, dividends = 0, units = 0, dividend_yield = 0;
    double purchase_date = 0, contribution = 0, interest = 0;
};

// The type has to be 0, 1 or 2, because the factory gives null for other numbers and the result is
// used at once. The class it picks decides which setters keep their value: an interest of 7 given
// to equities reads back as 0.
std::unique_ptr<investment> make(const vehicle_fields& f) {
    auto v = create_investment(f.type);
    v->set_name(f.name);
    v->set_original_cost(f.original_cost);
    v->set_current_value(f.current_value);
    v->set_dividends(f.dividends);
    v->set_units(f.units);
    v->set_dividend_yield(f.dividend_yield);
    v->set_purchase_date(f.purchase_date);
    v->set_contribution(f.contribution);
    v->set_interest(f.interest);
    return v;
}

// For tests where the name and the position matter; the money fields, the date and the
// contribution stay 0.
std::unique_ptr<investment> named(std::string name, int type = property_type) {
    return make({.name = std::move(name), .type = type});
}

// Doubles are compared exactly, which holds because loading and saving do no arithmetic on them
// that could round. EXPECT instead of ASSERT lets one run show each field that differs, and the
// trace adds the vehicle's name to the message.
void expect_fields(const investment& v, const vehicle_fields& f) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(v.name(), f.name);
    EXPECT_EQ(v.type(), f.type);
    EXPECT_EQ(v.original_cost(), f.original_cost);
    EXPECT_EQ(v.current_value(), f.current_value);
    EXPECT_EQ(v.dividends(), f.dividends);
    EXPECT_EQ(v.units(), f.units);
    EXPECT_EQ(v.dividend_yield(), f.dividend_yield);
    EXPECT_EQ(v.purchase_date(), f.purchase_date);
    EXPECT_EQ(v.contribution(), f.contribution);
    EXPECT_EQ(v.interest(), f.interest);
}

// Goes through count() and at(), so one comparison of the result checks number, order and content
// together.
std::vector<std::string> names_of(const investment_manager& reg) {
    std::vector<std::string> names;
    for (int i = 0; i < reg.count(); ++i) names.push_back(reg.at(i).name());
    return names;
}

// Members are built from top to bottom and destroyed in reverse, so the folder and the two guards
// are in place before the register exists and outlast it.
class investment_manager_test : public ::testing::Test {
protected:
    testing::temp_dir dir;
    testing::regional_guard regional{'.'};
    testing::today_guard today{pinned_today};
    investment_manager reg;

    static void write(std::string_view text) { testing::write_file(settings_path(), text); }
    // Opens the file anew on each call. A result kept in a variable does not follow a later save,
    // so a test that saves twice has to call this again.
    [[nodiscard]] static ini_file stored() { return ini_file::open(settings_path()); }
};

// --- the list in memory ---------------------------------------------------------------------

TEST_F(investment_manager_test, list_operations_keep_order_and_check_positions) {
    for (const char* name : {"A", "B", "C"}) reg.add(named(name));
    EXPECT_EQ(reg.count(), 3);
    EXPECT_EQ(names_of(reg), (std::vector<std::string>{"A", "B", "C"}));

    // With three vehicles the valid positions are 0 to 2; 3 is the first one past the end and -1
    // the last one before the start.
    for (int bad : {-1, 3, 42}) {
        // Written as try and catch because the message is checked too, and it has to carry the
        // refused position, for instance "List index out of bounds (3)".
        try {
            (void)reg.at(bad);
            FAIL() << "at(" << bad << ") did not fail";
        } catch (const error& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(bad) + ")");
        }
        EXPECT_THROW(reg.replace(bad, named("X")), error);
    }
    // The refused calls to replace must not have put an "X" anywhere or dropped a vehicle.
    EXPECT_EQ(names_of(reg), (std::vector<std::string>{"A", "B", "C"}));

    reg.replace(1, named("B2", equities_type));
    EXPECT_EQ(reg.at(1).type(), equities_type);
    // Unlike at() and replace(), remove() ignores a position outside the list without an error.
    for (int outside : {-1, 3}) reg.remove(outside);
    EXPECT_EQ(names_of(reg), (std::vector<std::string>{"A", "B2", "C"}));
    reg.remove(0);
    EXPECT_EQ(names_of(reg), (std::vector<std::string>{"B2", "C"}));
    reg.clear();
    EXPECT_EQ(reg.count(), 0);
}

// Makes destruction visible: the destructor appends its id to a log held by reference. The log
// therefore has to outlive the objects.
struct tracked : investment {
    tracked(std::vector<int>& log, int id) : log(log), id(id) {}
    ~tracked() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

TEST_F(investment_manager_test, register_destroys_what_it_owns) {
    std::vector<int> log;
    {
        // The register lives in an inner block so that its destructor runs while the log still
        // exists and can be examined afterwards.
        investment_manager own;
        for (int id = 1; id <= 5; ++id) own.add(std::make_unique<tracked>(log, id));
        // The ids start at 1 and positions at 0, so position 1 holds id 2.
        own.remove(1);
        EXPECT_EQ(log, (std::vector<int>{2}));
        // Destroys id 1 and puts 6 in its place at the front, which leaves 6, 3, 4, 5 for the
        // clear below.
        own.replace(0, std::make_unique<tracked>(log, 6));
        EXPECT_EQ(log, (std::vector<int>{2, 1}));
        own.clear();
        EXPECT_EQ(log, (std::vector<int>{2, 1, 6, 3, 4, 5}));  // front to back
        // Stays in the list when the block ends, so a 7 at the end of the log can come from the
        // register's destructor alone.
        own.add(std::make_unique<tracked>(log, 7));
    }
    EXPECT_EQ(log.back(), 7);
}

// --- loading --------------------------------------------------------------------------------

constexpr std::string_view three_vehicles =
    "[Investments]\n"
    "Name_1=Investment_1\n"
    "Name_2=Investment_2\n"
    "Name_3=Investment_3\n"
    "[Investment_1]\n"
    "name=Flat\ntype=0\noriginal_cost=800\ndate=2020/01/31\nvalue=1200\n"
    "dividends=0\nunits=0\ndy=0\ncontribution=0.25\ninterest=0\n"
    "[Investment_2]\n"
    "name=Shares\ntype=1\noriginal_cost=1000\ndate=2021/02/28\nvalue=1100\n"
    "dividends=50\nunits=12.5\ndy=3.25\ncontribution=0.1\ninterest=7\n"
    "[Investment_3]\n"
    "name=Savings\ntype=2\noriginal_cost=1000\ndate=2022/06/15\nvalue=0\n"
    "dividends=9\nunits=9\ndy=9\ncontribution=0.0001\ninterest=6\n";

// These three records are matched by hand with the text above. A number changed there has to
// change here too, except in a field the kind does not hold, which is 0 here whatever the text
// says.
const vehicle_fields flat{"Flat", 0, 800, 1200, 0, 0, 0, encode_date(2020, 1, 31), 0.25, 0};
const vehicle_fields shares{"Shares", 1, 1000, 1100, 50, 12.5, 3.25, encode_date(2021, 2, 28), 0.1, 0};
const vehicle_fields savings{"Savings", 2, 1000, 0, 0, 0, 0, encode_date(2022, 6, 15), 0.0001, 6};

TEST_F(investment_manager_test, load_reads_every_vehicle_and_drops_fields_of_another_kind) {
    write(three_vehicles);
    reg.load();
    // An ASSERT, because at() throws on a missing position and that would hide the real cause, a
    // wrong count.
    ASSERT_EQ(reg.count(), 3);
    expect_fields(reg.at(0), flat);
    expect_fields(reg.at(1), shares);   // interest=7 is dropped
    expect_fields(reg.at(2), savings);  // dividends, units and dy are dropped
    // The type number alone could be right on an object of the wrong class, so the class is
    // checked as well.
    EXPECT_NE(dynamic_cast<const deposit_investment*>(&reg.at(2)), nullptr);
}

TEST_F(investment_manager_test, load_replaces_the_content_so_twice_gives_each_once) {
    write(three_vehicles);
    // Must be gone after the first load. If load appended to the list, the second call would give
    // six vehicles or more.
    reg.add(named("Already here"));
    reg.load();
    reg.load();
    EXPECT_EQ(names_of(reg), (std::vector<std::string>{"Flat", "Shares", "Savings"}));
}

TEST_F(investment_manager_test, index_values_name_the_sections_in_file_order) {
    // The index keys x and y carry no meaning; their values name the sections. Second is listed
    // first, so Two comes before One although its section stands later in the file. Lookups ignore
    // case: [second] answers to Second and NAME to name.
    write("[investments]\nx=Second\ny=First\n[First]\nname=One\n[second]\nNAME=Two\n");
    reg.load();
    EXPECT_EQ(names_of(reg), (std::vector<std::string>{"Two", "One"}));
}

TEST_F(investment_manager_test, missing_and_unconvertible_values_take_their_defaults) {
    // NoName lacks most keys, while Bad and BadShares have keys whose text is of no use. The type
    // abc becomes 0, a property. Month 13 makes the date invalid, so today stands in, but
    // problems() does not mention it because it lists numbers only.
    write(
        "[Investments]\n"
        "a=NoName\nb=Bad\nc=BadShares\nd=Nowhere\n"
        "[NoName]\ntype=1\noriginal_cost=10\n"
        "[Bad]\ntype=abc\nname=\noriginal_cost=1,5\nvalue=\ndate=2020/13/01\ncontribution=ten\n"
        "[BadShares]\ntype=1\ndividends=x\nunits=\ndy=1e\ninterest=7\ndate=\n");
    reg.load();
    ASSERT_EQ(reg.count(), 4);
    expect_fields(reg.at(0), {"Unknown", 1, 10, 0, 0, 0, 0, pinned_today, 0, 0});
    // An empty name stays empty; a decimal comma reads under a point locale too.
    expect_fields(reg.at(1), {"", 0, 1.5, 0, 0, 0, 0, pinned_today, 0, 0});
    expect_fields(reg.at(2), {"Unknown", 1, 0, 0, 0, 0, 0, pinned_today, 0, 0});
    // An index entry naming no section gives an empty property bought today.
    expect_fields(reg.at(3), {"Unknown", 0, 0, 0, 0, 0, 0, pinned_today, 0, 0});
    // Each text that is no number is named, in the order of the fields; an empty one is no value.
    EXPECT_EQ(reg.problems(), (std::vector<std::string>{"Vehicle '': 'abc' in type is not a number",
                                                        "Vehicle '': 'ten' in contribution is not a number",
                                                        "Vehicle 'Unknown': 'x' in dividends is not a number",
                                                        "Vehicle 'Unknown': '1e' in dy is not a number"}));
    // The argument is a position in the list. Position 2 has two entries, dividends and dy; its
    // empty units and date do not count. Position 4 is one past the end and throws.
    EXPECT_EQ(reg.unreadable_numbers(0), std::vector<std::string>{});
    EXPECT_EQ(reg.unreadable_numbers(2).size(), 2u);
    EXPECT_THROW((void)reg.unreadable_numbers(4), error);
}

// What is no number reads as 0 and the rest of the vehicle loads; the text goes back to the file
// as it stood until the field is changed, and a copy of the register names the same.
TEST_F(investment_manager_test, a_value_that_is_no_number_is_named_and_kept_until_changed) {
    write(
        "[Investments]\nName_1=Investment_1\n"
        "[Investment_1]\nname=House\ntype=0\noriginal_cost=1000\nvalue=1500,5\ncontribution=ten\n");
    reg.load();
    ASSERT_EQ(reg.count(), 1);
    // 1500,5 is read as 1500.5 and is not a problem, while "ten" gives 0 and is one.
    expect_fields(reg.at(0), {"House", 0, 1000, 1500.5, 0, 0, 0, pinned_today, 0, 0});
    EXPECT_EQ(reg.problems(), std::vector<std::string>{"Vehicle 'House': 'ten' in contribution is not a number"});
    investment_manager copy;
    // The copy has to take over the unreadable text along with the number 0. Otherwise its save
    // would write 0 over "ten".
    copy.copy_from(reg);
    EXPECT_EQ(copy.problems(), reg.problems());
    copy.save();
    EXPECT_EQ(stored().read_string("Investment_1", "contribution", ""), "ten");
    // Setting the field gives up the kept text, so the next save writes the number and the load
    // after it finds nothing to report.
    copy.at(0).set_contribution(0.25);
    copy.save();
    EXPECT_EQ(stored().read_string("Investment_1", "contribution", ""), "0.25");
    reg.load();
    EXPECT_EQ(reg.problems(), std::vector<std::string>{});
}

TEST_F(investment_manager_test, unknown_type_loads_as_property) {
    // The factory has no class for 5 or -1, and load falls back to a property instead of leaving
    // the vehicle out. The dividends of 50 and the interest of 6 are then dropped, as a property
    // holds neither.
    write(
        "[Investments]\nName_1=Investment_1\nName_2=Investment_2\n"
        "[Investment_1]\nname=Odd\ntype=5\noriginal_cost=800\nvalue=1200\ndividends=50\ninterest=6\n"
        "[Investment_2]\nname=Negative\ntype=-1\n");
    reg.load();
    ASSERT_EQ(reg.count(), 2);
    expect_fields(reg.at(0), {"Odd", 0, 800, 1200, 0, 0, 0, pinned_today, 0, 0});
    EXPECT_EQ(reg.at(1).type(), property_type);
    // Saving makes the fallback lasting: the file now says 0 where it said 5.
    reg.save();
    EXPECT_EQ(stored().read_string("Investment_1", "type", ""), "0");
}

TEST_F(investment_manager_test, no_index_gives_no_vehicles) {
    // A vehicle section counts only when the index names it. As the file does exist, load still
    // empties the list, so Old disappears.
    write("[Investment_1]\nname=Orphan\n");
    reg.add(named("Old"));
    reg.load();
    EXPECT_EQ(reg.count(), 0);
}

// --- saving ---------------------------------------------------------------------------------

TEST_F(investment_manager_test, save_writes_the_index_and_ten_keys_in_order) {
    // The file has to exist, if only empty, because save does not create one.
    write("");
    reg.add(make({"Savings", 2, 1000, 0, 0, 0, 0, encode_date(2022, 6, 15), 0.1, 6.5}));
    // The numbers probe the text format: 1e15 is written with an exponent, 1.5e-7 too, while
    // 0.0001 stays plain. The interest of 7 is dropped by the setter and stored as 0.
    reg.add(make({"Shares", 1, 1e15, 1100, 1.5e-7, 12, 0.0001, encode_date(1999, 12, 31), 0, 7}));
    reg.save();
    const ini_file ini = stored();
    // Sections are numbered from 1 by position in the list. Comparing vectors of entries checks
    // the order of the keys as well as their values.
    EXPECT_EQ(ini.section_entries(investments_section),
              (entries{{"Name_1", "Investment_1"}, {"Name_2", "Investment_2"}}));
    EXPECT_EQ(ini.section_entries("Investment_1"), (entries{{"name", "Savings"},
                                                            {"type", "2"},
                                                            {"original_cost", "1000"},
                                                            {"date", "2022/06/15"},
                                                            {"value", "0"},
                                                            {"dividends", "0"},
                                                            {"units", "0"},
                                                            {"dy", "0"},
                                                            {"contribution", "0.1"},
                                                            {"interest", "6.5"}}));
    EXPECT_EQ(ini.section_entries("Investment_2"), (entries{{"name", "Shares"},
                                                            {"type", "1"},
                                                            {"original_cost", "1E15"},
                                                            {"date", "1999/12/31"},
                                                            {"value", "1100"},
                                                            {"dividends", "1.5E-7"},
                                                            {"units", "12"},
                                                            {"dy", "0.0001"},
                                                            {"contribution", "0"},
                                                            {"interest", "0"}}));
}

TEST_F(investment_manager_test, save_and_load_round_trip) {
    write(three_vehicles);
    reg.load();
    reg.save();
    // A fresh register shows that the values come from the file and not from what the first one
    // still held.
    investment_manager again;
    again.load();
    ASSERT_EQ(again.count(), 3);
    expect_fields(again.at(0), flat);
    expect_fields(again.at(1), shares);
    expect_fields(again.at(2), savings);
    EXPECT_EQ(stored().read_string("Investment_2", "interest", ""), "0");
}

TEST_F(investment_manager_test, removing_the_second_of_three_renumbers_the_sections) {
    write(three_vehicles);
    reg.load();
    // Savings moves from position 2 to 1 and so has to be saved as Investment_2. Investment_3
    // would stay behind as a stale copy if save merely overwrote the sections it needs.
    reg.remove(1);
    reg.save();
    const ini_file ini = stored();
    EXPECT_EQ(ini.section_entries(investments_section),
              (entries{{"Name_1", "Investment_1"}, {"Name_2", "Investment_2"}}));
    EXPECT_EQ(ini.read_string("Investment_1", "name", ""), "Flat");
    EXPECT_EQ(ini.read_string("Investment_2", "name", ""), "Savings");
    EXPECT_EQ(ini.read_string("Investment_2", "type", ""), "2");
    EXPECT_FALSE(ini.section_exists("Investment_3"));
}

TEST_F(investment_manager_test, save_erases_the_sections_of_the_old_index) {
    write("[Investments]\nx=Second\ny=First\n[First]\nname=One\ntype=1\n[Second]\nname=Two\ntype=2\n");
    reg.load();
    // Sections named by the old index go even when their names do not follow the numbering. The
    // vehicles come back as Investment_1 and Investment_2, in list order, so Two is first.
    reg.save();
    const ini_file ini = stored();
    EXPECT_FALSE(ini.section_exists("First"));
    EXPECT_FALSE(ini.section_exists("Second"));
    EXPECT_EQ(ini.section_entries(investments_section),
              (entries{{"Name_1", "Investment_1"}, {"Name_2", "Investment_2"}}));
    EXPECT_EQ(ini.read_string("Investment_1", "name", ""), "Two");
    EXPECT_EQ(ini.read_string("Investment_1", "type", ""), "2");
    EXPECT_EQ(ini.read_string("Investment_2", "name", ""), "One");
}

TEST_F(investment_manager_test, a_written_section_holds_only_the_ten_keys) {
    // A section of the new numbering that the old index did not name is rewritten whole.
    write("[Investment_1]\nname=Ghost\nnote=left over\n");
    reg.add(named("Flat"));
    reg.save();
    const auto written = stored().section_entries("Investment_1");
    // Ten and not eleven, so the stray note key is gone. The ASSERT also guards front(), which
    // must not be called on an empty vector.
    ASSERT_EQ(written.size(), 10u);
    EXPECT_EQ(written.front(), (ini_file::entry{"name", "Flat"}));
}

TEST_F(investment_manager_test, saving_an_empty_register_removes_index_and_vehicle_sections) {
    const std::string before = std::string(three_vehicles) + "[Categories]\ncategory1=Food\n";
    write(before);
    // This register has loaded nothing, so save has to learn which sections to erase from the
    // index in the file.
    reg.save();
    const ini_file ini = stored();
    for (const char* section : {"Investments", "Investment_1", "Investment_2", "Investment_3"})
        EXPECT_FALSE(ini.section_exists(section)) << section;
    EXPECT_EQ(ini.read_string("Categories", "category1", ""), "Food");
}

TEST_F(investment_manager_test, save_leaves_every_other_section_as_it_stands) {
    // The second category has an equals sign in its value and must survive unchanged.
    const std::string before =
        "[Categories]\ncategory1=Food\ncategory2=A=B\n" + std::string(testing::foreign_sections_text);
    write(before);
    reg.load();
    reg.add(named("Second"));
    reg.save();
    const std::string after = testing::read_file(settings_path());
    // The vehicle sections are left out on both sides because save rewrites them. Investment_2 is
    // named only for the text after the save, since the added vehicle creates it.
    EXPECT_EQ(testing::blocks_except(after, {"Investments", "Investment_1", "Investment_2"}),
              testing::blocks_except(before, {"Investments", "Investment_1"}));
    EXPECT_EQ(stored().read_string("Investment_2", "name", ""), "Second");
}

TEST_F(investment_manager_test, contribution_is_stored_as_the_fraction) {
    write("");
    reg.add(make({.name = "Flat", .contribution = 10 / 100.0}));
    reg.save();
    // The line breaks on both sides make the search match the whole line, so 0.10 or 10 would not
    // pass.
    EXPECT_NE(testing::read_file(settings_path()).find("\ncontribution=0.1\n"), std::string::npos);
}

TEST_F(investment_manager_test, comma_separator_writes_and_reads_commas) {
    // Takes over from the fixture's point separator until the test ends, so both the save and the
    // load below work with commas and this date pattern.
    testing::regional_guard comma(',', "dd.MM.yyyy");
    write("");
    const vehicle_fields account{"Savings", 2, 1234.5, 0, 0, 0, 0, encode_date(2022, 6, 15), 0.1, 6.25};
    reg.add(make(account));
    reg.save();
    const ini_file ini = stored();
    EXPECT_EQ(ini.read_string("Investment_1", "original_cost", ""), "1234,5");
    EXPECT_EQ(ini.read_string("Investment_1", "contribution", ""), "0,1");
    EXPECT_EQ(ini.read_string("Investment_1", "interest", ""), "6,25");
    EXPECT_EQ(ini.read_string("Investment_1", "date", ""), "15.06.2022");
    // Loads under the same settings, so "1234,5" has to become 1234.5 and "15.06.2022" the same
    // date again.
    investment_manager again;
    again.load();
    ASSERT_EQ(again.count(), 1);
    expect_fields(again.at(0), account);
}

// --- no settings file, refused writes --------------------------------------------------------

TEST_F(investment_manager_test, no_settings_file_save_creates_none_and_load_changes_nothing) {
    // No write() comes first, so there is no settings file at all.
    reg.add(named("A"));
    reg.add(named("B", account_type));
    reg.save();
    EXPECT_FALSE(testing::exists(settings_path()));
    // Without a file load leaves the list alone, whereas a file without an index empties it.
    reg.load();
    EXPECT_EQ(names_of(reg), (std::vector<std::string>{"A", "B"}));
    investment_manager fresh;
    fresh.load();
    EXPECT_EQ(fresh.count(), 0);
    EXPECT_FALSE(testing::exists(settings_path()));
}

// Inherits the fixture and adds a parameter, the step of writing at which the save is made to
// fail.
class investment_refused_write_test : public investment_manager_test,
                                      public ::testing::WithParamInterface<write_step> {};

TEST_P(investment_refused_write_test, leaves_the_file_byte_identical) {
    const std::string before = std::string(three_vehicles) + "[Categories]\ncategory1=Food\n";
    write(before);
    reg.load();
    // Makes the register differ from the file, so a save that got through would show in the
    // comparison below.
    reg.remove(0);
    {
        // The block ends the fault before the file is read back and compared.
        testing::write_fault fault(GetParam());
        try {
            reg.save();
            FAIL() << "the save did not fail";
        } catch (const error& e) {
            EXPECT_STREQ(e.what(), ("Unable to write to " + settings_path()).c_str());
        }
    }
    EXPECT_EQ(testing::read_file(settings_path()), before);
    EXPECT_EQ(reg.count(), 2);  // the register itself is untouched
}

INSTANTIATE_TEST_SUITE_P(steps, investment_refused_write_test, ::testing::ValuesIn(testing::refusing_steps));

TEST_F(investment_manager_test, name_with_a_line_break_is_refused_and_changes_nothing) {
    const std::string before(three_vehicles);
    write(before);
    // In the file a name takes one line, so a line break would split the entry. The register was
    // not loaded and holds this vehicle alone; a save that got through would have replaced the
    // three in the file.
    reg.add(named("Two\nLines"));
    EXPECT_ANY_THROW(reg.save());
    EXPECT_EQ(testing::read_file(settings_path()), before);
}

}  // namespace
}  // namespace lumvex
