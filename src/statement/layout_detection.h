#pragma once
// A whole calibration proposed for a comma-separated export never seen before, from the file
// alone: its encoding, field separator, first row and closing rows, the date column and its
// pattern (the order of day and month decided from the whole column), the amount as one signed
// column, a debit and a credit column or an amount with an indicator, the decimal and thousands
// separators, and the description columns (counterparty before reference). Each part says how
// sure it is. It is only a proposal: nothing is read with it until someone accepts it.

#include <string>
#include <string_view>
#include <vector>

#include "statement/calibration.h"

namespace lumvex {

struct proposed_part {
    std::string part;  // "encoding", "separator", "rows", "date", "amounts", "numbers", "description"
    int percent = 0;   // how sure: 0 to 100
    std::string reason;
};

struct layout_proposal {
    calibration value = calibration::new_profile();
    std::vector<proposed_part> parts;
    // False when no date or no amount column was found: the proposal reads nothing useful.
    bool complete = false;
};

// The proposal for a file's bytes. It looks at a bounded sample of the start and of the end, and
// reads further only down the date column, as far as it takes to tell day from month.
[[nodiscard]] layout_proposal propose_layout(std::string_view data);

// The proposal as the settings file holds a calibration: a [CustomStatement] section, with how
// sure each part is in comment lines before it.
[[nodiscard]] std::string proposal_settings_text(const layout_proposal& proposal, std::string_view file_name);

}  // namespace lumvex
