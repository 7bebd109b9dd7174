#include "platform/locations.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"

namespace lumvex {
namespace {

std::string join(const std::string& dir, const char* name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

std::string program_dir_ = ".";
std::string working_dir_ = ".";
settings_locations locations_{join(".", "config.ini"), join(".", "config.ini"), {}};

std::string parent_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string without_trailing_slashes(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool is_folder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p with the mode the desktop asks for a user's folder; true when the folder is there.
bool make_folders(const std::string& dir) {
    if (dir.empty() || is_folder(dir)) return true;
    const std::string parent = parent_of(dir);
    if (parent != dir && !make_folders(parent)) return false;
    return ::mkdir(dir.c_str(), 0700) == 0 || (errno == EEXIST && is_folder(dir));
}

}  // namespace

void set_program_dir(const std::string& dir) {
    program_dir_ = dir;
    locations_.settings_file = join(dir, "config.ini");
    locations_.user_folder.clear();
}

void set_working_dir(const std::string& dir) {
    working_dir_ = dir;
    locations_.calibration_file = join(dir, "config.ini");
}

const std::string& program_dir() { return program_dir_; }
const std::string& working_dir() { return working_dir_; }

void set_settings_file(const std::string& path) {
    locations_.settings_file = path;
    locations_.user_folder.clear();
}

void set_calibration_file(const std::string& path) { locations_.calibration_file = path; }

namespace {

// A build folder of the program: CMake's cache beside the program or in the folder above it
// (build/bin/lumvex); no installed prefix holds one.
bool is_build_folder(const std::string& program_dir) {
    return file_exists(join(program_dir, "CMakeCache.txt")) ||
           file_exists(join(parent_of(program_dir), "CMakeCache.txt"));
}

}  // namespace

settings_locations resolve_settings_locations(const std::string& program_dir, const std::string& working_dir,
                                              const std::string& user_folder) {
    // Beside the program where its settings already are (so that those who kept them there keep
    // them) or where it runs from its build; a prefix the user may write (~/.local) is no place
    // for them.
    const bool beside = file_exists(join(program_dir, "config.ini")) || is_build_folder(program_dir);
    if (beside || user_folder.empty()) return {join(program_dir, "config.ini"), join(working_dir, "config.ini"), {}};
    const std::string folder = without_trailing_slashes(user_folder);
    const std::string file = join(folder, "config.ini");
    return {file, file, folder};
}

void use_settings_locations(const settings_locations& locations) { locations_ = locations; }

const settings_locations& current_settings_locations() { return locations_; }

std::string user_config_folder() {
    // The same base the desktop's own programs use: an empty XDG_CONFIG_HOME counts as unset.
    const char* config_home = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config_home && *config_home) {
        base = config_home;
    } else {
        const char* home = std::getenv("HOME");
        base = join(home && *home ? std::string(home) : std::string("/"), ".config");
    }
    return join(without_trailing_slashes(base), user_folder_name);
}

std::string settings_path() { return locations_.settings_file; }
std::string calibration_path() { return locations_.calibration_file; }

void prepare_settings_write(const std::string& path) {
    const std::string& folder = locations_.user_folder;
    if (folder.empty() || parent_of(path) != folder) return;
    if (!make_folders(folder)) throw write_error(path);
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folder_writable(const std::string& dir) { return is_folder(dir) && ::access(dir.c_str(), W_OK | X_OK) == 0; }

}  // namespace lumvex
