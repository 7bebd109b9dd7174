#pragma once
// Today's date as a whole day number; tests pin it.

#include <optional>

namespace lumvex {

[[nodiscard]] double today();
// Pins today's date to a day number; std::nullopt goes back to the system clock.
void pin_today(std::optional<double> day_number);

}  // namespace lumvex
