#pragma once
// The one error type of the program: it carries the message the user sees.

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumvex {

class error : public std::runtime_error {
public:
    explicit error(const std::string& message) : std::runtime_error(message) {}
};

// "List index out of bounds (%d)": an index beyond a row's fields or any other list.
[[nodiscard]] error list_index_error(long long index);
// "'%s' is not a valid integer value"
[[nodiscard]] error invalid_integer_error(std::string_view text);
// "'%s' is not a valid floating point value"
[[nodiscard]] error invalid_float_error(std::string_view text);
// "Invalid argument to date encode"
[[nodiscard]] error invalid_date_error();
// "Unable to write to %s"
[[nodiscard]] error write_error(std::string_view path);
// "Unable to open %s"
[[nodiscard]] error open_error(std::string_view path);

// The text of the standard error box: the message, with a full stop appended when its last
// character's code is above that of the full stop.
[[nodiscard]] std::string error_box_text(std::string_view message);

}  // namespace lumvex
