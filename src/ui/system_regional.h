#pragma once
// The user's regional settings as the system gives them (the locale of LC_ALL, LC_NUMERIC,
// LC_TIME or LANG, through Qt's locale data): the one source of the window and lumvex-report.

#include "platform/regional.h"

namespace lumvex::ui {

[[nodiscard]] regional_settings system_regional_settings();

}  // namespace lumvex::ui
