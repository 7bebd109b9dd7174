#include "settings/Category_manager.h"

#include <string_view>

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/plain_text.h"
#include "platform/regional.h"

namespace lumvex {
namespace {

std::string category_key(std::size_t position) { return numbered_key(keys::category.key, static_cast<int>(position)); }

}  // namespace

// A name as the list gives it: plain, and no longer than a name may be, so that a damaged file
// cannot put megabytes before every line of the tree.
static std::string shown_name(std::string_view stored) {
    std::string name = category_name(stored);
    if (name.size() > max_category_name_size) name.resize(max_category_name_size);
    return name;
}

std::string category_name(std::string_view text) { return filter_plain_text(text); }

std::vector<std::string> load_categories() {
    const std::string path = settings_path();
    if (!file_exists(path)) return {};
    std::vector<std::string> names;
    // The keys carry no meaning; only the values and their file order do. A name keeps only what a
    // line's category keeps, so that a stored 'Car & Transport' matches the lines given it.
    for (auto& [key, value] : ini_file::shared(path)->section_entries(categories_section))
        names.push_back(shown_name(value));
    return names;
}

std::vector<stored_category> load_stored_categories() {
    const std::string path = settings_path();
    if (!file_exists(path)) return {};
    std::vector<stored_category> list;
    for (auto& [key, value] : ini_file::shared(path)->section_entries(categories_section)) {
        std::string name = shown_name(value);
        list.push_back({std::move(value), std::move(name)});
    }
    return list;
}

void save_categories(const std::vector<std::string>& names) {
    // One replacement of the file under the settings lock, so a refused write never leaves the
    // section half written and a concurrent save is not lost.
    ini_file::update(settings_path(), [&](ini_file& ini) {
        // The list as the file already holds it, under the keys it would be written with, stays as
        // it stands: spacing around '=' and the letter case of the keys included.
        const auto stored = ini.section_entries(categories_section);
        bool same = stored.size() == names.size();
        for (std::size_t i = 0; i < names.size() && same; ++i)
            same = equal_ignoring_case(stored[i].first, category_key(i + 1)) && stored[i].second == names[i];
        if (same) return;
        ini.erase_section(categories_section);
        for (std::size_t i = 0; i < names.size(); ++i)
            ini.write_string(categories_section, category_key(i + 1), names[i]);
    });
}

}  // namespace lumvex
