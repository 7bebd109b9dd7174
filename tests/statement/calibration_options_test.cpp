// The table of the calibration's reading options: every row reads, writes and decides "reads as
// before" as its kind and first value say, so that an option added as one row needs no other edit.

#include "statement/calibration_options.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ini_file.h"
#include "statement/calibration.h"

namespace lumvex {
namespace {

class calibration_option_row : public ::testing::TestWithParam<const calibration_option*> {};

void PrintTo(const calibration_option* option, std::ostream* out) { *out << option->key; }

// A text of the option's kind other than its first value, as the file would hold it.
std::string other_value(const calibration_option& option) {
    switch (option.kind) {
    case option_kind::flag: return "1";
    case option_kind::number: return "7";
    case option_kind::text: return "dd.MM.yyyy";
    case option_kind::choice:
    case option_kind::character_choice:
        for (const option_choice& choice : option.choices)
            if (choice.text != option.first) return std::string(choice.text);
    }
    return {};
}

// The first value is what a calibration made afresh holds, and what a missing key reads as.
TEST_P(calibration_option_row, first_value_is_that_of_a_fresh_calibration) {
    const calibration_option& option = *GetParam();
    EXPECT_EQ(option.get(calibration()), option.first);
    calibration read;
    option.set(read, other_value(option));
    read.load(ini_file::parse("config.ini", "[CustomStatement]\nline_start=1\n"), calibration_section);
    EXPECT_EQ(option.get(read), option.first);
    if (option.kind != option_kind::text) {
        calibration odd;
        option.set(odd, "no value of mine");
        EXPECT_EQ(option.get(odd), option.first);
    }
}

// Another value makes a calibration no longer read as before when the option decides the reading;
// it goes into the file under the row's key and reads back.
TEST_P(calibration_option_row, another_value_decides_is_written_and_read) {
    const calibration_option& option = *GetParam();
    const std::string value = other_value(option);
    calibration fresh;
    option.set(fresh, value);
    ASSERT_EQ(option.get(fresh), value);
    EXPECT_EQ(fresh.reads_as_before(), !option.decides_reading);
    // Within a calibration of options, so that every option key is written.
    calibration c = calibration::new_profile();
    option.set(c, value);
    ini_file ini("config.ini");
    c.save(ini, calibration_section);
    EXPECT_EQ(ini.find(calibration_section, option.key), value) << ini.text();
    calibration back;
    back.load(ini_file::parse("config.ini", ini.text()), calibration_section);
    EXPECT_EQ(back, c);
}

// A control of the configurator per option that has a page, each under a name of its own.
TEST(calibration_option_table, keys_and_controls_are_each_once) {
    std::set<std::string_view> keys;
    std::set<std::string_view> controls;
    for (const calibration_option& option : calibration_options()) {
        EXPECT_TRUE(keys.insert(option.key).second) << option.key;
        EXPECT_EQ(option.page == option_page::none, option.control.empty()) << option.key;
        if (!option.control.empty()) EXPECT_TRUE(controls.insert(option.control).second) << option.control;
        // A list offers the first value among its choices.
        if (option.kind == option_kind::choice || option.kind == option_kind::character_choice) {
            bool first_listed = false;
            for (const option_choice& choice : option.choices)
                first_listed = first_listed || choice.text == option.first;
            EXPECT_TRUE(first_listed) << option.key;
        }
        EXPECT_EQ(find_calibration_option(option.key), &option);
    }
    EXPECT_EQ(find_calibration_option("line_start"), nullptr);
}

std::vector<const calibration_option*> rows() {
    std::vector<const calibration_option*> out;
    for (const calibration_option& option : calibration_options()) out.push_back(&option);
    return out;
}

INSTANTIATE_TEST_SUITE_P(options, calibration_option_row, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<const calibration_option*>& info) {
                             return std::string(info.param->key);
                         });

}  // namespace
}  // namespace lumvex
