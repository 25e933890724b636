/*
 * Turns an offer time into countdown text and a refresh rate. The added second makes up for Text
 * cutting off fractions: with 0.4 s left RemainingTime gives 1.4 s, shown as "00m 01s", and zero
 * shows once the offer is due.
 */
#include "map/HouseOfferCountdown.h"

#include <cstdio>

#include "services/time/DateTimeService.h"

namespace Game {

Platform::TimeSpan HouseOfferCountdown::RemainingTime(const Platform::DateTime& offerTime) {
    auto* clock = Wendax::Timing::DateTimeService::Instance();
    // Without a clock service the platform's own UTC time stands in, so a countdown can still be
    // shown.
    const auto now = clock ? clock->UtcNow() : Platform::DateTime::UtcNow();
    return (offerTime - now) + Platform::TimeSpan::FromSeconds(1);
}

std::string HouseOfferCountdown::Text(Platform::TimeSpan remaining) {
    const auto ticks = remaining.Ticks();
    if (ticks <= 0) return "00m 00s";
    char text[48];
    // Exactly one hour takes the other branch, in step with UpdateInterval, which also refreshes
    // by the second there.
    if (ticks > Platform::TimeSpan::TicksPerHour)
        std::snprintf(text, sizeof text, "%lldh %02lldm", static_cast<long long>(ticks / Platform::TimeSpan::TicksPerHour),
                      static_cast<long long>(ticks / Platform::TimeSpan::TicksPerMinute % 60));
    else
        std::snprintf(text, sizeof text, "%02lldm %02llds", static_cast<long long>(ticks / Platform::TimeSpan::TicksPerMinute),
                      static_cast<long long>(ticks / Platform::TimeSpan::TicksPerSecond % 60));
    return text;
}

double HouseOfferCountdown::UpdateInterval(Platform::TimeSpan remaining) {
    if (remaining.TotalHours() > 1.0) return 60.0;
    if (remaining.TotalMinutes() > 1.0) return 1.0;
    return 0.1;
}

}  // namespace Game
