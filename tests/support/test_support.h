#pragma once
// Shared helpers of the tests: a temporary folder that the settings point at, the regional
// settings and today's date pinned for one test, small file helpers, the message an operation
// raises, and a write that fails on purpose.

#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/regional.h"
#include "platform/safe_file.h"

namespace lumvex::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
// While it lives, the program folder and the working folder both point at it.
class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string file(std::string_view name) const;

private:
    std::string path_;
};

// Sets the regional settings for the lifetime of the guard and restores them afterwards.
class regional_guard {
public:
    explicit regional_guard(char decimal_separator, std::string short_date_format = "yyyy/MM/dd");
    ~regional_guard();

private:
    regional_settings saved_;
};

// Pins today's date for the lifetime of the guard.
class today_guard {
public:
    explicit today_guard(double day_number);
    ~today_guard();
};

void write_file(const std::string& path, std::string_view content);
[[nodiscard]] std::string read_file(const std::string& path);
[[nodiscard]] bool exists(const std::string& path);
// The names in a folder, sorted, without the lock files that settings operations leave beside
// their file (they hold nothing and are meant to stay).
[[nodiscard]] std::vector<std::string> folder_names(const std::string& dir);

// The message of the lumvex::error that f raises; empty when it raises none.
template <class F>
std::string error_of(F&& f) {
    try {
        f();
    } catch (const lumvex::error& e) {
        return e.what();
    }
    return {};
}

// Makes one step of every file replacement fail while it lives.
class write_fault {
public:
    explicit write_fault(write_step failing) {
        set_write_fault_hook([failing](write_step step) { return step == failing; });
    }
    ~write_fault() { set_write_fault_hook({}); }
    write_fault(const write_fault&) = delete;
    write_fault& operator=(const write_fault&) = delete;
};

}  // namespace lumvex::testing
