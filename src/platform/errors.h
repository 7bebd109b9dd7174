#pragma once
// The one error type of the program: it carries the message the user sees. The messages
// themselves are made by the texts catalogue; the bounds of input have a header of their own.

#include <stdexcept>
#include <string>
#include "platform/input_limits.h"
#include "platform/texts.h"

namespace lumvex {

class error : public std::runtime_error {
public:
    explicit error(const std::string& message) : std::runtime_error(message) {}
};

// A file that opened but could not be read whole: what was read of it must not be taken for it.
class read_failure : public error {
public:
    using error::error;
};

}  // namespace lumvex
