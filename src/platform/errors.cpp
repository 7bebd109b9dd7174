#include "platform/errors.h"

namespace lumvex {
namespace {
// Built by appending: GCC 12 warns falsely on "literal" + std::string.
std::string quoted(std::string_view before, std::string_view text, std::string_view after) {
    std::string out;
    out.reserve(before.size() + text.size() + after.size());
    out.append(before).append(text).append(after);
    return out;
}
}  // namespace

error list_index_error(long long index) {
    return error("List index out of bounds (" + std::to_string(index) + ")");
}
error invalid_integer_error(std::string_view text) {
    return error(quoted("'", text, "' is not a valid integer value"));
}
error invalid_float_error(std::string_view text) {
    return error(quoted("'", text, "' is not a valid floating point value"));
}
error invalid_date_error() { return error("Invalid argument to date encode"); }
error write_error(std::string_view path) { return error(quoted("Unable to write to ", path, "")); }
error open_error(std::string_view path) { return error(quoted("Unable to open ", path, "")); }

std::string error_box_text(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

}  // namespace lumvex
