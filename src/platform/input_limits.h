#pragma once
// Bounds of what a user types or a settings file holds.

#include <cstddef>

namespace lumvex {

inline constexpr std::size_t max_currency_size = 16;
inline constexpr std::size_t max_category_name_size = 256;
inline constexpr std::size_t max_description_size = 256;

}  // namespace lumvex
