#pragma once
// The category list in section [Categories] of the settings file.

#include <string>
#include <vector>

namespace lumvex {

inline constexpr const char* categories_section = "Categories";

// The names in file order, each keeping only letters, digits and white space as a line's category
// does; empty when there is no settings file or no section. Creates nothing.
[[nodiscard]] std::vector<std::string> load_categories();
// Erases the section and writes category1..categoryN; fails with "Unable to write to %s".
void save_categories(const std::vector<std::string>& names);

}  // namespace lumvex
