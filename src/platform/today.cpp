#include "platform/today.h"

#include <chrono>

#include "platform/dates.h"

namespace lumvex {
namespace {
std::optional<double> pinned;
}

double today() {
    if (pinned) return *pinned;
    using namespace std::chrono;
    const auto now = zoned_time{current_zone(), system_clock::now()}.get_local_time();
    const year_month_day ymd{floor<days>(now)};
    return encode_date(static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
                       static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
                       static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day())));
}

void pin_today(std::optional<double> day_number) { pinned = day_number; }

}  // namespace lumvex
