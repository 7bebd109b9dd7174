// Runs lumvex-report as a script would, in a locale of the test's choosing, and keeps what it said.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace lumvex::testing {

struct run_result {
    int status;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the report after environment (variables to set, or `env` with its options), with the
// folder's own config.ini and calibration unless told otherwise, so that no settings file beside the
// program is read; the output goes to files in the folder.
inline run_result run_report_in(const temp_dir& dir, const std::string& environment,
                                const std::vector<std::string>& args, bool own_settings = true) {
    std::string command = environment + " " + quoted(LUMVEX_REPORT_PATH);
    std::vector<std::string> all;
    if (own_settings) all = {"--settings", dir.file("config.ini"), "--calibration", dir.path()};
    all.insert(all.end(), args.begin(), args.end());
    for (const auto& arg : all) command += " " + quoted(arg);
    const std::string out = dir.file("stdout.txt");
    const std::string err = dir.file("stderr.txt");
    command += " >" + quoted(out) + " 2>" + quoted(err);
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(out), read_file(err)};
}

// The same in one locale.
inline run_result run_report(const temp_dir& dir, const std::vector<std::string>& args, const std::string& locale,
                             bool own_settings = true) {
    return run_report_in(dir, "LC_ALL=" + locale, args, own_settings);
}

}  // namespace lumvex::testing
