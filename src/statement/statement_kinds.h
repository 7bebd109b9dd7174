#pragma once
// What kind of statement a file is, told from its content: a categorised .tvln file, a Standard
// Bank export, a CSV whose heading is a saved profile's, OFX/QFX, QIF, CAMT.053, or else a CSV of
// a layout not yet known, for which a calibration is proposed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statement/calibration.h"
#include "statement/exchange_statement.h"
#include "statement/qif_statement.h"

namespace lumvex {

enum class file_format { categorised, standard, profile, ofx, qif, camt, unknown };

struct told_format {
    file_format format = file_format::unknown;
    // For a profile: the calibration whose heading the file has, and its name ("" for the active one).
    std::optional<calibration> profile;
    std::string profile_name;
};

// Tells the format from the file's first bytes (and its name for .tvln). active and profiles are
// the stored calibrations, whose headings are compared with the file's first line.
[[nodiscard]] told_format tell_format(const std::string& path, std::string_view start, const calibration& active,
                                      std::string_view active_name, const std::vector<named_calibration>& profiles);

// The bytes a format is told from: the first 64 KiB of the file (none when it cannot be opened).
[[nodiscard]] std::string file_start(const std::string& path);

// What a reader of the exchange formats is told besides the file.
struct exchange_choice {
    std::optional<std::string> account;
    std::optional<day_month_order> date_order;
};

}  // namespace lumvex
