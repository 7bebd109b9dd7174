// The calibration value: its keys, its profiles, the heading match, and what Ok makes of the boxes.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/ini_file.h"
#include "platform/locations.h"
#include "statement/calibration.h"
#include "statement/calibration_samples.h"
#include "statement/custom_statement.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

// Starts from new_profile() and sets many reading options, because a key lost in saving or loading
// shows in a comparison only if its value differs from the default. The test of the boxes also
// relies on read_to_end being on here.
calibration every_option_set() {
    calibration c = calibration::new_profile();
    c.line_start = 2;
    c.date_col = 1;
    c.amount_col = 4;
    c.description_col = {2, 3, -1, -1, -1};
    c.field_separator = ';';
    c.encoding = text_encoding::windows_1252;
    c.amounts = amount_layout::debit_credit;
    c.debit_col = 3;
    c.credit_col = 4;
    c.indicator_col = 5;
    c.debit_text = "Debit";
    c.sign_flip = true;
    c.decimal_separator = ',';
    c.thousands_separator = ' ';
    c.date_pattern = "dd.MM.yyyy";
    c.closing_rows = 2;
    c.heading = "Datum;Buchung;Text;Soll;Haben";
    return c;
}

TEST(calibration_keys, every_value_reads_back) {
    // The calibration goes through the ini text and is parsed again, so the written form is tested
    // and not just the values held in memory.
    for (const calibration& c : {calibration(), calibration::new_profile(), every_option_set()}) {
        ini_file ini("config.ini");
        c.save(ini, calibration_section);
        calibration back;
        back.load(ini_file::parse("config.ini", ini.text()), calibration_section);
        EXPECT_EQ(back, c) << ini.text();
    }
    // The tab is stored as the word "tab" and must load as the single character again.
    calibration tab;
    tab.field_separator = '\t';
    tab.decimal_separator = '.';
    ini_file ini("config.ini");
    tab.save(ini, calibration_section);
    EXPECT_EQ(ini.read_string(calibration_section, "separator", ""), "tab");
    calibration back;
    back.load(ini, calibration_section);
    EXPECT_EQ(back, tab);
}

TEST(calibration_keys, the_fifteen_keys_alone_read_as_before) {
    const ini_file ini = ini_file::parse("config.ini",
                                         "[CustomStatement]\nline_start=1\nline_end=9\ndate_col=0\namount_col=2\n"
                                         "year_begin=7\nyear_end=10\nmonth_begin=4\nmonth_end=5\nday_begin=1\n"
                                         "day_end=2\ndescription_1=1\n");
    // The text has eleven of the fifteen keys. description_2 to description_5 are absent, and the
    // check of description_col[1] shows that a missing one loads as -1.
    calibration c;
    c.load(ini, calibration_section);
    EXPECT_TRUE(c.reads_as_before());
    EXPECT_EQ(c.line_end, 9);
    EXPECT_EQ(c.description_col[1], -1);
    EXPECT_FALSE(calibration::new_profile().reads_as_before());
    // Keys with values that are no values of theirs read as the first values.
    const ini_file odd = ini_file::parse("config.ini",
                                         "[CustomStatement]\nseparator=;;\nencoding=ebcdic\namounts=both\n"
                                         "decimal_separator=,,\nsign_flip=x\n");
    // Separators of two characters, unknown words and a flag of x raise no error; each such key
    // falls back on its own.
    calibration o;
    o.load(odd, calibration_section);
    EXPECT_TRUE(o.reads_as_before());
}

TEST(calibration_keys, a_calibration_that_reads_as_before_writes_back_its_other_keys_to_their_first_values) {
    ini_file ini("config.ini");
    every_option_set().save(ini, calibration_section);
    // This is saved over a section that holds a full set of options. If save skipped the keys that
    // plain leaves at their first values, load would still find the old separator and heading.
    calibration plain;
    plain.line_end = 3;
    plain.save(ini, calibration_section);
    calibration back;
    back.load(ini, calibration_section);
    EXPECT_TRUE(back.reads_as_before());
    EXPECT_EQ(back, plain);
}

// last_row takes a number of rows and gives an index from 0, so 77 rows end at 76, and two closing
// rows bring that to 74. line_end decides only while read_to_end is off.
TEST(calibration_keys, last_row_is_line_end_or_the_end_less_the_closing_rows) {
    calibration c;
    c.line_end = 5;
    EXPECT_EQ(c.last_row(77), 5);
    c.read_to_end = true;
    EXPECT_EQ(c.last_row(77), 76);
    c.closing_rows = 2;
    EXPECT_EQ(c.last_row(77), 74);
    c.closing_rows = -4;  // a negative count leaves nothing out
    EXPECT_EQ(c.last_row(77), 76);
}

// ---- profiles --------------------------------------------------------------------------------

TEST(calibration_profiles, are_kept_in_sections_of_their_own_with_an_index) {
    testing::temp_dir dir;
    // An unrelated section is in the file first, its value ending in a blank. Saving must keep
    // both the section and the blank.
    testing::write_file(calibration_path(), "[Currency]\nDefault=ZAR \n");
    calibration cheque = calibration::new_profile();
    cheque.heading = "Date,Description,Amount";
    const calibration card = every_option_set();
    // The active calibration and its name are passed apart from the list of profiles, so card is
    // handed over twice.
    save_active_and_profiles(calibration_path(), card, "Credit card",
                             {{"Cheque account", cheque}, {"Credit card", card}});

    const ini_file ini = ini_file::open(calibration_path());
    EXPECT_EQ(ini.read_string("Currency", "Default", ""), "ZAR ");
    EXPECT_EQ(active_profile_name(ini), "Credit card");
    // The index leads from Profile_n, counted from 1 in list order, to the name of a section; the
    // profile's own name is a key inside that section.
    EXPECT_EQ(ini.read_string(profiles_section, "Profile_1", ""), "CustomStatementProfile_1");
    EXPECT_EQ(ini.read_string("CustomStatementProfile_2", "name", ""), "Credit card");
    const auto profiles = load_profiles(ini);
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0], (named_calibration{"Cheque account", cheque}));
    EXPECT_EQ(profiles[1], (named_calibration{"Credit card", card}));

    // Fewer profiles leave no stale section behind.
    save_active_and_profiles(calibration_path(), cheque, "Cheque account", {{"Cheque account", cheque}});
    const ini_file after = ini_file::open(calibration_path());
    EXPECT_EQ(load_profiles(after).size(), 1u);
    EXPECT_FALSE(after.section_exists("CustomStatementProfile_2"));
    // The statement is given no profile name. It loads the active calibration, which the second
    // save changed from card to cheque.
    custom_statement active("x.csv");
    active.load_calibration();
    EXPECT_EQ(active.calibration(), cheque);
}

TEST(calibration_profiles, without_profiles_nothing_new_is_written) {
    testing::temp_dir dir;
    calibration c;
    c.line_end = 4;
    save_active_and_profiles(calibration_path(), c, "", {});
    const ini_file ini = ini_file::open(calibration_path());
    EXPECT_EQ(ini.section_names(), std::vector<std::string>{"CustomStatement"});
    // The fifteen are two keys for the lines, one each for the date and amount columns, six for
    // the year, month and day pieces, and five for the description.
    EXPECT_EQ(ini.section_entries(calibration_section).size(), 15u);
}

TEST(calibration_profiles, a_name_with_a_line_break_or_bracket_is_refused) {
    const std::vector<named_calibration> profiles = {{"Cheque account", {}}};
    EXPECT_EQ(profile_name_problem("", profiles), "A profile needs a name");
    EXPECT_EQ(profile_name_problem("  ", profiles), "A profile needs a name");
    EXPECT_EQ(profile_name_problem("Card]", profiles),
              "'Card]' cannot name a profile: a line break or ']' is not allowed");
    EXPECT_EQ(profile_name_problem("Card\nx", profiles),
              "'Card\nx' cannot name a profile: a line break or ']' is not allowed");
    // Names that differ only in case count as the same.
    EXPECT_EQ(profile_name_problem("cheque ACCOUNT", profiles), "There is already a profile named 'cheque ACCOUNT'");
    // The third argument is the index of the profile being renamed. It is left out of the search
    // for duplicates, so a profile can change the case of its own name.
    EXPECT_EQ(profile_name_problem("cheque ACCOUNT", profiles, 0), std::nullopt);  // renaming itself
    // Only the closing bracket is refused; an opening one may stand in a name.
    EXPECT_EQ(profile_name_problem("Credit card [Visa", profiles), std::nullopt);
}

TEST(calibration_profiles, heading_match_finds_another_profile) {
    calibration a;
    a.heading = "Date,Description,Amount";
    calibration b;
    b.heading = "Datum;Text;Betrag";
    // The third profile has no heading, so that the search for "" below proves that two empty
    // headings do not match.
    const std::vector<named_calibration> profiles = {{"Cheque", a}, {"Giro", b}, {"Empty", {}}};
    // The result points into the vector, so it holds only while profiles lives and is not resized.
    EXPECT_EQ(profile_with_heading(profiles, "Datum;Text;Betrag", "Cheque"), &profiles[1]);
    // The active profile is skipped by name, whatever its case, so its own heading is not reported
    // as a match.
    EXPECT_EQ(profile_with_heading(profiles, "Datum;Text;Betrag", "giro"), nullptr);  // the active one itself
    EXPECT_EQ(profile_with_heading(profiles, "Other", "Cheque"), nullptr);
    EXPECT_EQ(profile_with_heading(profiles, "", "Cheque"), nullptr);
    // The byte order mark and the empty first line are passed over, and the blanks around the
    // heading are cut.
    EXPECT_EQ(heading_line("\xEF\xBB\xBF\r\n  Datum;Text;Betrag \r\n1;2;3\n", text_encoding::automatic),
              "Datum;Text;Betrag");
    EXPECT_EQ(heading_line("", text_encoding::automatic), "");
}

// ---- the boxes -------------------------------------------------------------------------------

TEST(calibration_boxes, ok_takes_whole_numbers_over_the_reading_options) {
    const calibration base = every_option_set();
    calibration_boxes boxes = boxes_of(base);
    boxes.line_start = "3";
    // A negative column is kept as typed and not turned into -1.
    boxes.description[4] = "-7";
    // The boxes give the numbers, while separators, encoding and the other reading options come
    // from base. The result is either a calibration or a text that names the box and its value.
    const auto made = calibration_from_boxes(boxes, base);
    ASSERT_TRUE(std::holds_alternative<calibration>(made));
    calibration expected = base;
    expected.line_start = 3;
    expected.description_col[4] = -7;
    EXPECT_EQ(std::get<calibration>(made), expected);
    // Read to the end, an empty Line End keeps its value.
    boxes.line_end = "";
    EXPECT_TRUE(std::holds_alternative<calibration>(calibration_from_boxes(boxes, base)));
    // With read_to_end off, line_end sets the last row, so the same empty box is now an error.
    calibration fixed = base;
    fixed.read_to_end = false;
    EXPECT_EQ(std::get<std::string>(calibration_from_boxes(boxes, fixed)), "'' in Line End is not a whole number");
}

}  // namespace
}  // namespace lumvex
