#include "platform/today.h"

#include <ctime>

#include "platform/dates.h"

namespace lumvex {
namespace {
std::optional<double> pinned;
}

double today() {
    if (pinned) return *pinned;
    // The local calendar day; the standard library of GCC 12 has no std::chrono time zones.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return encode_date(static_cast<std::uint16_t>(local.tm_year + 1900), static_cast<std::uint16_t>(local.tm_mon + 1),
                       static_cast<std::uint16_t>(local.tm_mday));
}

void pin_today(std::optional<double> day_number) { pinned = day_number; }

}  // namespace lumvex
