#pragma once
// The category list in section [Categories] of the settings file.

#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_keys.h"

namespace lumvex {

inline constexpr const char* categories_section = keys::category.file_section.data();

// A name as the list keeps it: only letters, digits and white space, as a line's category keeps
// it, so that every name in the list matches the lines given it ('Car & Transport' never would).
[[nodiscard]] std::string category_name(std::string_view text);
// The names in file order, each keeping only letters, digits and white space as a line's category
// does; empty when there is no settings file or no section. Creates nothing.
[[nodiscard]] std::vector<std::string> load_categories();
// A name of the list as the file holds it, byte for byte, and as load_categories gives it.
struct stored_category {
    std::string stored;
    std::string name;
};
// The list with the stored text of every name, so that an editor can write back byte for byte a
// name the user did not change.
[[nodiscard]] std::vector<stored_category> load_stored_categories();
// Erases the section and writes category1..categoryN; fails with "Unable to write to %s".
void save_categories(const std::vector<std::string>& names);

}  // namespace lumvex
