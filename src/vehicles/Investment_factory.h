#pragma once
#include <memory>

#include "vehicles/Investment.h"

namespace lumvex {

// A new vehicle of the class of the type number (0, 1, 2) with its type set; none otherwise.
[[nodiscard]] std::unique_ptr<investment> create_investment(int type);

}  // namespace lumvex
