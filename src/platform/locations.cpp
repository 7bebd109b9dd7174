#include "platform/locations.h"

#include <sys/stat.h>

namespace lumvex {
namespace {
std::string program_dir_ = ".";
std::string working_dir_ = ".";

std::string join(const std::string& dir, const char* name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}
}  // namespace

void set_program_dir(const std::string& dir) { program_dir_ = dir; }
void set_working_dir(const std::string& dir) { working_dir_ = dir; }
const std::string& program_dir() { return program_dir_; }
const std::string& working_dir() { return working_dir_; }
std::string settings_path() { return join(program_dir_, "config.ini"); }
std::string calibration_path() { return join(working_dir_, "config.ini"); }

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace lumvex
