// The table of settings keys against what the program writes and reads: every key a save writes
// is a row of it, every row is written by some save, and a row's first value reads as the key
// left out.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis/program_settings.h"
#include "platform/dates.h"
#include "platform/locations.h"
#include "platform/plain_text.h"
#include "settings/settings_file_helpers.h"
#include "statement/calibration_options.h"
#include "support/test_support.h"
#include "vehicles/Investment_factory.h"

namespace lumvex {
namespace {

// Whether a name matches a pattern of the table, "%d" standing for a number.
bool matches(std::string_view pattern, std::string_view name) {
    // Cuts the pattern at its first "%d" into a head and a tail, and asks that the name begin with
    // the one, end with the other and have only digits between. With "category%d", the name
    // "category12" leaves "12" and matches, while "categoryA" does not. A pattern without "%d" has
    // to equal the whole name; case is ignored throughout.
    const auto at = pattern.find("%d");
    if (at == std::string_view::npos) return equal_ignoring_case(pattern, name);
    const std::string_view head = pattern.substr(0, at);
    const std::string_view tail = pattern.substr(at + 2);
    // At least one character must be left for the number, so "category" alone does not match
    // "category%d". The check also keeps head and tail from overlapping in a short name, and the
    // lengths taken below from going under zero.
    if (name.size() <= head.size() + tail.size()) return false;
    if (!equal_ignoring_case(name.substr(0, head.size()), head)) return false;
    if (!equal_ignoring_case(name.substr(name.size() - tail.size()), tail)) return false;
    const std::string_view digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// A profile's section holds the keys of the active calibration's.
bool in_section(const setting_key& row, std::string_view section) {
    if (matches(row.file_section, section)) return true;
    // Works in one direction only: a row of the calibration section also covers a profile's
    // section, but a row of the profile's section does not cover the active calibration.
    return row.file_section == keys::calibration_section && matches(keys::profile_section, section);
}

struct written_entry {
    std::string section;
    std::string key;
};

std::vector<written_entry> entries_of(const std::string& text) {
    std::vector<written_entry> out;
    // Each entry is kept as its section's name and the part before the first '='; the value is
    // dropped, since only keys are compared with the table.
    for (const auto& block : testing::section_blocks(text))
        for (const auto& line : block.lines) out.push_back({block.name, line.substr(0, line.find('='))});
    return out;
}

// The tests need a file in which each row of the table occurs, so a new key has to be given a
// value here, or the check that rows are written fails.
class settings_keys_test : public ::testing::Test {
protected:
    // Every section saved through the settings, with every key the program writes.
    void SetUp() override {
        held.load();
        held.save_categories({"Food", "Rent"});
        held.save_currency("EUR");
        investment_manager vehicles;
        // Two vehicles share the work: the equities carry costs, dividends, units and
        // contribution, the account the interest, so that between them the vehicle keys appear.
        auto shares = create_investment(equities_type);
        shares->set_name("Shares");
        shares->set_original_cost(1000);
        shares->set_current_value(1500);
        shares->set_purchase_date(encode_date(2005, 3, 1));
        shares->set_dividends(20);
        shares->set_units(7);
        shares->set_dividend_yield(0.02);
        shares->set_contribution(40);
        vehicles.add(std::move(shares));
        auto account = create_investment(account_type);
        account->set_name("Savings");
        account->set_interest(0.05);
        vehicles.add(std::move(account));
        held.save_vehicles(vehicles);
        calibration_settings part;
        part.active = calibration::new_profile();
        part.active.line_start = 1;
        part.active.line_end = 30;
        part.active.description_col = {1, 2, -1, -1, -1};
        part.active.field_separator = ';';
        part.active.amounts = amount_layout::indicator;
        part.active.indicator_col = 3;
        part.active.debit_text = "D";
        part.active.decimal_separator = ',';
        part.active.thousands_separator = '.';
        part.active.date_pattern = "dd.MM.yyyy";
        part.active.closing_rows = 2;
        part.active.sign_flip = true;
        part.active.heading = "Datum;Betrag";
        part.profile = "Giro";
        // Copies the active calibration as it stands now, so this has to come after the fields are
        // set; moved up, the profile would lack those set later.
        part.profiles = {{"Giro", part.active}};
        held.save_calibration(part);
        categorise_rule rule;
        rule.pattern = "spar";
        rule.sign = amount_sign::expense;
        rule.min_amount = 1;
        rule.max_amount = 100;
        rule.category = "Food";
        held.save_rules(std::vector<categorise_rule>{rule});
        // Read after the last save, so it holds all five sections. The tests take it as their
        // starting text and never change it.
        full = testing::read_file(settings_path());
    }

    testing::temp_dir dir;
    testing::regional_guard regional{'.', "yyyy/MM/dd"};
    testing::today_guard today{encode_date(2026, 12, 21)};
    program_settings held;
    std::string full;
};

// Checks both directions, as either alone would miss something: a key written but not in the
// table, or a row that no save writes.
TEST_F(settings_keys_test, every_key_written_is_a_row_and_every_row_is_written) {
    const std::vector<setting_key> rows = all_settings_keys();
    const std::vector<written_entry> written = entries_of(full);
    // With nothing written, the first loop below would run no check at all and pass.
    ASSERT_FALSE(written.empty());
    for (const written_entry& entry : written) {
        bool found = false;
        for (const setting_key& row : rows)
            found = found || (in_section(row, entry.section) && matches(row.key, entry.key));
        EXPECT_TRUE(found) << "[" << entry.section << "] " << entry.key << " is no row of the table";
    }
    for (const setting_key& row : rows) {
        bool found = false;
        // Uses matches and not in_section: a key found only in a profile's section must not count
        // as written for the active calibration's row.
        for (const written_entry& entry : written)
            found = found || (matches(row.file_section, entry.section) && matches(row.key, entry.key));
        EXPECT_TRUE(found) << "[" << row.file_section << "] " << row.key << " is written by no save";
    }
}

// A key may occur in several sections, so only section and key together must be unique. Case is
// ignored, as it is when names are matched; two rows differing only in case would stand for the
// same entry.
TEST_F(settings_keys_test, no_key_stands_twice) {
    const std::vector<setting_key> rows = all_settings_keys();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_FALSE(equal_ignoring_case(rows[i].file_section, rows[j].file_section) &&
                         equal_ignoring_case(rows[i].key, rows[j].key))
                << rows[i].key;
}

// The file with the first entry of the row's key (its number 1) changed: its line taken out, or
// its value made the row's first value.
std::string with_entry(const std::string& text, const setting_key& row, bool left_out) {
    std::string out;
    std::string section;
    bool done = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // For a last line without a newline, find gives npos and min makes it the end of the text;
        // pos then passes the end and the loop stops.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Takes off both brackets: "[Currency]" has 10 characters and gives the 8 from the second
        // on. The name holds for the lines that follow until the next heading.
        if (!line.empty() && line.front() == '[') section = line.substr(1, line.size() - 2);
        const std::string key = line.substr(0, line.find('='));
        // A line without '=' would otherwise pass as a key made of the whole line. Once done is
        // set, later entries are copied as they are, so one entry at most differs from the
        // original.
        if (!done && line.find('=') != std::string::npos &&
            equal_ignoring_case(section, numbered_key(row.file_section, 1)) &&
            equal_ignoring_case(key, numbered_key(row.key, 1))) {
            done = true;
            if (left_out) continue;
            // The key is written back as the file spells it, so the value is the only difference.
            out += key + "=" + std::string(row.first) + "\n";
            continue;
        }
        out += line + "\n";
    }
    // If nothing was replaced, both variants would be the same text and the comparison would pass
    // without testing the row. EXPECT is needed here because ASSERT cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(done) << row.key;
    return out;
}

// The vehicles as numbers and names, to compare two readings.
std::string vehicles_text(const program_settings& s) {
    std::string out;
    for (int i = 0; i < s.vehicles().count(); ++i) {
        const investment& v = s.vehicles().at(i);
        // to_string gives six decimals, so 0.02 becomes "0.020000" and smaller differences than
        // that do not show. A comma ends each number and a bar each vehicle, which keeps
        // neighbouring values from running together.
        for (const double n : {double(v.type()), v.original_cost(), v.purchase_date(), v.current_value(), v.dividends(),
                               v.units(), v.dividend_yield(), v.contribution(), v.interest()})
            out += std::to_string(n) + ",";
        out += v.name() + "|";
    }
    return out;
}

bool same_section(const program_settings& a, const program_settings& b, settings_section section) {
    // Compares only the section the row belongs to. A section without a case here falls through to
    // false, so its rows fail rather than pass unchecked.
    switch (section) {
    case settings_section::categories: return a.categories() == b.categories();
    case settings_section::currency: return a.currency() == b.currency();
    case settings_section::vehicles: return vehicles_text(a) == vehicles_text(b);
    case settings_section::calibration: return a.calibration_part() == b.calibration_part();
    case settings_section::rules: return a.rules() == b.rules();
    }
    return false;
}

// The list entries (a category, an index's entry) have no value of their own to stand for them.
bool is_list_entry(const setting_key& row) {
    return row.key == keys::category.key || row.key == keys::vehicle_index.key || row.key == keys::profile_index.key;
}

TEST_F(settings_keys_test, a_first_value_reads_as_the_key_left_out) {
    for (const setting_key& row : all_settings_keys()) {
        if (is_list_entry(row)) continue;
        // Names the row in each failure up to the end of this round, including one raised inside
        // with_entry.
        SCOPED_TRACE(std::string(row.file_section) + " " + std::string(row.key));
        // The order counts: the file without the key must be read before the second variant
        // overwrites it. Both are made from full and read by new objects, so no change carries
        // over from one row to the next.
        testing::write_file(settings_path(), with_entry(full, row, true));
        program_settings left_out;
        left_out.load();
        testing::write_file(settings_path(), with_entry(full, row, false));
        program_settings first;
        first.load();
        EXPECT_TRUE(same_section(left_out, first, row.section));
    }
}

}  // namespace
}  // namespace lumvex
