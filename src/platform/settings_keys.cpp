/*
 * Flattens the key tables of the header into one list, built once on first use, and fills the
 * number into a key's pattern.
 */
#include "platform/settings_keys.h"

#include <vector>

namespace lumvex {

std::span<const setting_key> settings_keys() {
    // Static, so that the returned span stays valid after the call.
    static const std::vector<setting_key> all = [] {
        std::vector<setting_key> rows{keys::category, keys::currency, keys::vehicle_index, keys::vehicle_name};
        rows.insert(rows.end(), keys::vehicle_fields.begin(), keys::vehicle_fields.end());
        rows.insert(rows.end(), keys::calibration_positions.begin(), keys::calibration_positions.end());
        rows.push_back(keys::active_profile);
        rows.push_back(keys::profile_index);
        rows.push_back(keys::profile_name);
        rows.insert(rows.end(), keys::rule_fields.begin(), keys::rule_fields.end());
        return rows;
    }();
    return all;
}

// Only the first "%d" is replaced: "rule%d.min" with 3 gives "rule3.min"; a pattern without one
// comes back unchanged.
std::string numbered_key(std::string_view pattern, int number) {
    const auto at = pattern.find("%d");
    if (at == std::string_view::npos) return std::string(pattern);
    return std::string(pattern.substr(0, at)) + std::to_string(number) + std::string(pattern.substr(at + 2));
}

}  // namespace lumvex
