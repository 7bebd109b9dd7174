#pragma once
// Where the settings live: config.ini in the program's own folder, and the calibration's
// config.ini in the working folder. The program sets both at start-up; tests point them at a
// temporary folder.

#include <string>

namespace lumvex {

void set_program_dir(const std::string& dir);
void set_working_dir(const std::string& dir);
[[nodiscard]] const std::string& program_dir();
[[nodiscard]] const std::string& working_dir();

// program_dir()/config.ini: categories, currency, vehicles.
[[nodiscard]] std::string settings_path();
// working_dir()/config.ini: the custom statement calibration.
[[nodiscard]] std::string calibration_path();

[[nodiscard]] bool file_exists(const std::string& path);

}  // namespace lumvex
