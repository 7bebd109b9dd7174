/*
 * Checks how message texts are built: fill puts values into the numbered slots of a pattern, and
 * an installed translator may swap the pattern first. The fill cases run from one table. The
 * translation tests install a translator, which stays in force until install_translator(nullptr)
 * removes it, and compare finished messages with exact strings.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/texts.h"

namespace lumvex {
namespace {

// The name also becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
struct fill_case {
    const char* name;
    const char* pattern;
    std::vector<std::string> values;
    const char* filled;
};

// GoogleTest finds this by argument lookup and prints the case name; the default would dump the
// raw bytes of the struct.
void PrintTo(const fill_case& c, std::ostream* out) { *out << c.name; }

class texts_fill : public ::testing::TestWithParam<fill_case> {};

TEST_P(texts_fill, puts_each_value_in_its_slot_once) {
    const fill_case& c = GetParam();
    std::vector<std::string_view> views(c.values.begin(), c.values.end());
    std::string out;
    // The braced list has its length fixed in the source, so each count needs its own call. The
    // last branch reads views[2] and stops there, so a case can hold three values at most.
    switch (views.size()) {
    case 0: out = fill(c.pattern, {}); break;
    case 1: out = fill(c.pattern, {views[0]}); break;
    case 2: out = fill(c.pattern, {views[0], views[1]}); break;
    default: out = fill(c.pattern, {views[0], views[1], views[2]}); break;
    }
    EXPECT_EQ(out, c.filled);
}

INSTANTIATE_TEST_SUITE_P(
    patterns, texts_fill,
    ::testing::Values(
        fill_case{"in_order", "Row %1 of '%2': %3", {"4", "m\xC3\xA4rz.csv", "bad"}, "Row 4 of 'm\xC3\xA4rz.csv': bad"},
        fill_case{"moved_by_a_translation", "%2 \xE2\x80\x93 %1", {"a", "b"}, "b \xE2\x80\x93 a"},
        fill_case{"a_value_holding_a_slot_stays", "'%1' to '%2'", {"%2", "x"}, "'%2' to 'x'"},
        fill_case{"a_slot_without_a_value_stays", "%1 and %2", {"one"}, "one and %2"},
        fill_case{"percent_signs_of_the_text_stay", "100% of %1%", {"5"}, "100% of 5%"},
        fill_case{"a_zero_is_no_slot", "%0%1", {"x"}, "%0x"}, fill_case{"a_value_used_twice", "%1/%1", {"ab"}, "ab/ab"},
        fill_case{"empty", "", {}, ""}),
    [](const ::testing::TestParamInfo<fill_case>& info) { return std::string(info.param.name); });

// A translator that marks every text with its group, and turns one message round.
std::string marking_translator(const char* context, const char* source) {
    // The slots come in reverse order here, so row_error(4, ...) must fill %3 with the reason, %2
    // with the file name and %1 with 4.
    if (std::string_view(source) == "Row %1 of '%2': %3") return "%3 (%2, Zeile %1)";
    return std::string("[") + context + "] " + source;
}

class texts_translated : public ::testing::Test {
protected:
    // Without this the marks would leak into later tests that expect the English texts.
    void TearDown() override { install_translator(nullptr); }
};

TEST_F(texts_translated, every_kind_of_text_passes_through_the_installed_translator) {
    install_translator(&marking_translator);
    EXPECT_STREQ(open_error("/a/s.csv").what(), "[Messages] Unable to open /a/s.csv");
    EXPECT_STREQ(read_error("/a/s.csv").what(), "[Messages] Unable to read /a/s.csv");
    EXPECT_EQ(texts::no_statement(), "[Messages] No statement has been loaded");
    EXPECT_EQ(texts::confirm_title(), "[Messages] Confirm");
    EXPECT_EQ(texts::remove_edit(), "[Messages] Remove");
    EXPECT_EQ(out_of_memory_message(),
              "[Messages] There is not enough memory to complete the command; nothing has been changed");
    // The translation orders the values its own way; the values themselves are never translated.
    EXPECT_STREQ(row_error(4, "/home/u/giro.csv", "Unable to open x").what(), "Unable to open x (giro.csv, Zeile 4)");
    // The program's own names are the same in every language.
    EXPECT_EQ(texts::program_caption(), "Lumvex++");
    EXPECT_EQ(texts::main_window_caption(), "Tivolan");
}

TEST_F(texts_translated, without_a_translator_the_english_texts_stand_byte_for_byte) {
    install_translator(&marking_translator);
    // Installing one first shows that null undoes an earlier translator.
    install_translator(nullptr);
    EXPECT_EQ(texts::uncategorised_loaded(), "Uncatogorised statement has been loaded");
    EXPECT_EQ(texts::preview_line_count(1), "1 line");
    // Zero takes the plural form.
    EXPECT_EQ(texts::preview_line_count(0), "0 lines");
    EXPECT_STREQ(debit_and_credit_error("10.00", "5.00").what(),
                 "Both the debit '10.00' and the credit '5.00' are filled");
    EXPECT_STREQ(record_error(2, "a/b/c.tvln", "x").what(), "Record 2 of 'c.tvln': x");
    // The reason is passed without a full stop; the text adds it before the question.
    EXPECT_EQ(texts::store_failing_calibration_question("The row has no column 5"),
              "The row has no column 5. Store the calibration all the same?");
    EXPECT_EQ(learned_file_set_aside_text("/l", "/l.bad"),
              "The learned categories in /l could not be read; the file was set aside as /l.bad and learning starts "
              "afresh");
}

}  // namespace
}  // namespace lumvex
