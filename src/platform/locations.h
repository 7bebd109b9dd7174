#pragma once
// Where the settings live. A program whose own folder is writable (a build, an unpacked folder)
// keeps config.ini beside itself and reads the calibration from config.ini in the working folder.
// An installed program, whose folder is not writable, keeps both in one config.ini in the user's
// configuration folder, made on the first save. The program resolves the folders at start-up and
// hands them over; tests point them at a temporary folder.

#include <string>

namespace lumvex {

// The name of the program's folder inside the user's configuration folder.
inline constexpr const char* user_folder_name = "lumvex";

// Beside the program: config.ini in dir for the settings (the calibration is left alone).
void set_program_dir(const std::string& dir);
// config.ini in dir for the calibration.
void set_working_dir(const std::string& dir);
[[nodiscard]] const std::string& program_dir();
[[nodiscard]] const std::string& working_dir();

// A settings file or calibration file of any name.
void set_settings_file(const std::string& path);
void set_calibration_file(const std::string& path);

// The outcome of the location rule.
struct settings_locations {
    std::string settings_file;     // categories, currency, vehicles
    std::string calibration_file;  // the custom statement calibration
    // The user's folder that holds both files and is made on the first save; empty when the
    // settings stay beside the program.
    std::string user_folder;

    [[nodiscard]] bool beside_program() const { return user_folder.empty(); }
};

// The rule: beside the program when program_dir is writable, else in user_folder.
[[nodiscard]] settings_locations resolve_settings_locations(const std::string& program_dir,
                                                            const std::string& working_dir,
                                                            const std::string& user_folder);
void use_settings_locations(const settings_locations& locations);
[[nodiscard]] const settings_locations& current_settings_locations();

// The user's configuration folder of the program as the desktop finds it, without Qt:
// $XDG_CONFIG_HOME (or $HOME/.config) followed by user_folder_name.
[[nodiscard]] std::string user_config_folder();

// The settings file: config.ini beside the program or in the user's folder.
[[nodiscard]] std::string settings_path();
// The calibration's settings file: config.ini in the working folder, or the settings file itself
// when the settings live in the user's folder.
[[nodiscard]] std::string calibration_path();

// Before a settings file is written: makes the user's folder when the file lies in it and the
// folder is missing. Fails with "Unable to write to %s" naming the file.
void prepare_settings_write(const std::string& path);

[[nodiscard]] bool file_exists(const std::string& path);
// A folder in which this process may make and replace files.
[[nodiscard]] bool folder_writable(const std::string& dir);

}  // namespace lumvex
