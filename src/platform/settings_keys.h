#pragma once
// Every key of the settings files with the section it stands in, the form of its value and the
// text that stands for it when the file leaves it out. The readers and writers of each section
// take their names and defaults from here; the calibration's reading options extend this table
// with rows of their own (statement/calibration_options.h), and program_settings gives the two
// as one list. A "%d" in a section or key stands for a number counted from 1.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumvex {

// The parts of the settings that are read, saved and told of apart.
enum class settings_section : std::uint8_t { categories, currency, vehicles, calibration, rules };

enum class setting_form : std::uint8_t {
    text,          // kept byte for byte
    whole_number,  // in decimal
    decimal,       // with the regional decimal separator (the rules' amounts: with a point)
    date,          // in the regional short date form
    flag,          // "1" or "0"
    choice,        // one of a few texts
    character,     // one character, or the name of one ("tab", "space")
};

struct setting_key {
    settings_section section;
    std::string_view file_section;
    std::string_view key;
    setting_form form;
    std::string_view first;  // what a missing entry reads as
    std::string_view what;
};

namespace keys {

// The category list: the values in file order; the keys' numbers carry no meaning.
inline constexpr setting_key category{
    settings_section::categories, "Categories", "category%d",
    setting_form::text,           "",           "a category name, in the list's order"};

// An empty or missing currency is the built-in one.
inline constexpr setting_key currency{settings_section::currency, "Currency", "default",
                                      setting_form::text,         "ZAR ",     "the text before every amount"};

// The register of financial vehicles: the index names each vehicle's section.
inline constexpr setting_key vehicle_index{settings_section::vehicles,
                                           "Investments",
                                           "Name_%d",
                                           setting_form::text,
                                           "",
                                           "the section of the vehicle, in the register's order"};
inline constexpr std::string_view vehicle_section = "Investment_%d";
inline constexpr setting_key vehicle_name{settings_section::vehicles, vehicle_section, "name",
                                          setting_form::text,         "Unknown",       "the vehicle's name"};
// The numbers of a vehicle, in the order they are written.
inline constexpr std::array<setting_key, 9> vehicle_fields{{
    {settings_section::vehicles, vehicle_section, "type", setting_form::whole_number, "0",
     "0 property, 1 equities, 2 interest bearing account; an unknown one reads as a property"},
    {settings_section::vehicles, vehicle_section, "original_cost", setting_form::decimal, "0", "what it cost"},
    {settings_section::vehicles, vehicle_section, "date", setting_form::date, "",
     "the purchase date; missing or unreadable: today"},
    {settings_section::vehicles, vehicle_section, "value", setting_form::decimal, "0", "what it is worth now"},
    {settings_section::vehicles, vehicle_section, "dividends", setting_form::decimal, "0", "equities: dividends"},
    {settings_section::vehicles, vehicle_section, "units", setting_form::decimal, "0", "equities: units held"},
    {settings_section::vehicles, vehicle_section, "dy", setting_form::decimal, "0", "equities: dividend yield"},
    {settings_section::vehicles, vehicle_section, "contribution", setting_form::decimal, "0",
     "the part of a profit it takes"},
    {settings_section::vehicles, vehicle_section, "interest", setting_form::decimal, "0",
     "interest bearing account: the rate"},
}};

// The active calibration; a profile's section holds the same keys.
inline constexpr std::string_view calibration_section = "CustomStatement";
// The fifteen keys, in the order they are written.
inline constexpr std::array<setting_key, 15> calibration_positions{{
    {settings_section::calibration, calibration_section, "line_start", setting_form::whole_number, "0",
     "the first row read, from 0"},
    {settings_section::calibration, calibration_section, "line_end", setting_form::whole_number, "0",
     "the last row read"},
    {settings_section::calibration, calibration_section, "date_col", setting_form::whole_number, "0",
     "the date's field, from 0"},
    {settings_section::calibration, calibration_section, "amount_col", setting_form::whole_number, "0",
     "the amount's field"},
    {settings_section::calibration, calibration_section, "year_begin", setting_form::whole_number, "0",
     "the year's first character in the date, from 1"},
    {settings_section::calibration, calibration_section, "year_end", setting_form::whole_number, "0",
     "the year's last character"},
    {settings_section::calibration, calibration_section, "month_begin", setting_form::whole_number, "0",
     "the month's first character"},
    {settings_section::calibration, calibration_section, "month_end", setting_form::whole_number, "0",
     "the month's last character"},
    {settings_section::calibration, calibration_section, "day_begin", setting_form::whole_number, "0",
     "the day's first character"},
    {settings_section::calibration, calibration_section, "day_end", setting_form::whole_number, "0",
     "the day's last character"},
    {settings_section::calibration, calibration_section, "description_1", setting_form::whole_number, "-1",
     "a field of the description; -1: none"},
    {settings_section::calibration, calibration_section, "description_2", setting_form::whole_number, "-1",
     "a field of the description; -1: none"},
    {settings_section::calibration, calibration_section, "description_3", setting_form::whole_number, "-1",
     "a field of the description; -1: none"},
    {settings_section::calibration, calibration_section, "description_4", setting_form::whole_number, "-1",
     "a field of the description; -1: none"},
    {settings_section::calibration, calibration_section, "description_5", setting_form::whole_number, "-1",
     "a field of the description; -1: none"},
}};
inline constexpr setting_key active_profile{settings_section::calibration,
                                            calibration_section,
                                            "profile",
                                            setting_form::text,
                                            "",
                                            "the name of the active calibration's profile"};
inline constexpr setting_key profile_index{settings_section::calibration,
                                           "CustomStatementProfiles",
                                           "Profile_%d",
                                           setting_form::text,
                                           "",
                                           "the section of the profile, in the list's order"};
inline constexpr std::string_view profile_section = "CustomStatementProfile_%d";
inline constexpr setting_key profile_name{settings_section::calibration,
                                          profile_section,
                                          "name",
                                          setting_form::text,
                                          "",
                                          "the profile's name; a section without one is passed over"};

// The categorising rules, rule n (from 1) in the list's order; a rule without its match is not read.
inline constexpr std::string_view rules_section = "CategoriseRules";
inline constexpr std::array<setting_key, 6> rule_fields{{
    {settings_section::rules, rules_section, "rule%d.match", setting_form::choice, "",
     "contains, starts with, whole word or regex"},
    {settings_section::rules, rules_section, "rule%d.text", setting_form::text, "", "what the description holds"},
    {settings_section::rules, rules_section, "rule%d.only", setting_form::choice, "",
     "income, expense, or empty for both"},
    {settings_section::rules, rules_section, "rule%d.min", setting_form::decimal, "", "the least amount; empty: none"},
    {settings_section::rules, rules_section, "rule%d.max", setting_form::decimal, "",
     "the greatest amount; empty: none"},
    {settings_section::rules, rules_section, "rule%d.category", setting_form::text, "", "the category it gives"},
}};

}  // namespace keys

// The rows above in section order (without the calibration's reading options).
[[nodiscard]] std::span<const setting_key> settings_keys();

// The key with its "%d" replaced by the number.
[[nodiscard]] std::string numbered_key(std::string_view pattern, int number);

}  // namespace lumvex
