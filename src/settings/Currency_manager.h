#pragma once
// The default currency in section [Currency] of the settings file.

#include <string>

#include "platform/settings_keys.h"

namespace lumvex {

inline constexpr const char* currency_section = keys::currency.file_section.data();
inline constexpr const char* builtin_currency = keys::currency.first.data();

// The stored text, or "ZAR " when there is no file, no entry or an empty value.
[[nodiscard]] std::string load_default_currency();
// Erases the section and writes default=text; fails with "Unable to write to %s".
void save_default_currency(const std::string& text);

}  // namespace lumvex
