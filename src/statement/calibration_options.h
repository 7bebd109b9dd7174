#pragma once
// The reading options of a calibration, one row each: the key in the settings file, the kind of
// value, the text of its first value, the configurator's caption, page and control, the choices,
// and how the value goes from a calibration to the file's text and back (with its check). Loading,
// saving, reads_as_before and the configurator's controls all go over this table, so a new option
// is one row here and its use in the reader.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "statement/calibration.h"

namespace lumvex {

enum class option_kind {
    flag,              // a check box; "1" or "0"
    number,            // a whole number typed into a box
    text,              // a text typed into a box (from a list of examples when there are choices)
    choice,            // one of the choices
    character_choice,  // one of the choices, or any other single character typed beside them
};

// The configurator's page of an option; none: the option has no control.
enum class option_page { reading, amounts, dates, none };

struct option_choice {
    std::string_view text;   // as the settings file holds it
    std::string_view label;  // as the configurator lists it
};

struct calibration_option {
    std::string_view key;
    option_kind kind;
    std::string_view first;  // the file's text of the value a calibration made afresh has
    bool decides_reading;    // at another value the file is no longer read as the fifteen keys read it
    option_page page;
    std::string_view control;  // the object name of the configurator's control
    std::string_view label;    // its caption
    std::string_view hint;     // its tooltip
    std::span<const option_choice> choices;
    // The value of a calibration as the file's text, and back: a text the option cannot take
    // gives the first value.
    std::string (*get)(const calibration&);
    void (*set)(calibration&, std::string_view text);
};

[[nodiscard]] std::span<const calibration_option> calibration_options();

// The option of a key; none for a key no option has.
[[nodiscard]] const calibration_option* find_calibration_option(std::string_view key);

// Why a typed text cannot be the option's value (a number that is no whole number, an "Other"
// separator that is not one character); none when it can. caption names the box in the message.
[[nodiscard]] std::optional<std::string> option_refusal(const calibration_option& option, std::string_view text);

}  // namespace lumvex
