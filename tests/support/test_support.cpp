/*
 * Gives tests a controlled environment and plain file access. A temporary folder is created and
 * made both program and working folder, so code that looks up its files there lands inside it. The
 * guards change process-wide state in their constructors and put it back or clear it in their
 * destructors, so their scope must enclose the code under test.
 */
#include "support/test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/locations.h"
#include "platform/today.h"

namespace lumvex::testing {

temp_dir::temp_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumvex-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
    set_program_dir(path_);
    set_working_dir(path_);
}

temp_dir::~temp_dir() {
    std::error_code ec;
    // Read-only folders made by a test must not keep their content alive.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    // The iterator yields only what lies inside the folder, so the folder itself needs its own
    // call before the removal.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string temp_dir::file(std::string_view name) const { return path_ + "/" + std::string(name); }

regional_guard::regional_guard(char decimal_separator, std::string short_date_format) : saved_(regional()) {
    set_regional({decimal_separator, std::move(short_date_format)});
}
regional_guard::~regional_guard() { set_regional(saved_); }

today_guard::today_guard(double day_number) { pin_today(day_number); }
// Clears the pin instead of restoring an earlier one, so an inner guard also ends an outer guard's
// pin.
today_guard::~today_guard() { pin_today(std::nullopt); }

void write_file(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> folder_names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename();
        // ".a.lock" has seven characters and is skipped; a bare ".lock" has five and stays listed.
        if (name.size() > 6 && name.front() == '.' && name.ends_with(".lock")) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace lumvex::testing
