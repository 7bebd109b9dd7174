#include "settings/Category_manager.h"

#include <charconv>

#include "platform/ini_file.h"
#include "platform/locations.h"
#include "statement/statement_line.h"

namespace lumvex {
namespace {

std::string category_key(std::size_t position) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, position).ptr;
    return "category" + std::string(digits, end);
}

}  // namespace

std::vector<std::string> load_categories() {
    const std::string path = settings_path();
    if (!file_exists(path)) return {};
    std::vector<std::string> names;
    // The keys carry no meaning; only the values and their file order do. A name keeps only what a
    // line's category keeps, so that a stored 'Car & Transport' matches the lines given it.
    for (auto& [key, value] : ini_file::open(path).section_entries(categories_section))
        names.push_back(filter_plain_text(value));
    return names;
}

void save_categories(const std::vector<std::string>& names) {
    ini_file ini = ini_file::open(settings_path());
    ini.erase_section(categories_section);
    for (std::size_t i = 0; i < names.size(); ++i) ini.write_string(categories_section, category_key(i + 1), names[i]);
    // One replacement of the file, so a refused write never leaves the section half written.
    ini.commit();
}

}  // namespace lumvex
