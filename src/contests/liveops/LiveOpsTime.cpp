/*
 * Turns saved ticks and minutes into time types and back, and asks the clock service for the time.
 * The service is looked up on each call, so one registered later is picked up. Bad saved numbers
 * are logged and replaced, not thrown.
 */
#include "contests/liveops/LiveOpsTime.h"

#include <limits>

#include "app/ServiceSingleton.h"
#include "platform/core/Console.h"
#include "services/time/IDateTimeService.h"

namespace Game::LiveOpsTime {

Platform::DateTime UtcNow() {
    if (auto* clock = Vornis::ServiceNullableSingleton<Wendax::Timing::IDateTimeService>::Instance()) return clock->UtcNow();
    return Platform::DateTime::UtcNow();
}

// Without the service this is false, although UtcNow still returns the device's time.
bool IsSynchronized() {
    auto* clock = Vornis::ServiceNullableSingleton<Wendax::Timing::IDateTimeService>::Instance();
    return clock && clock->IsSynchronized();
}

Platform::DateTime FromTicks(std::int64_t ticks, const std::string& what) {
    if (ticks < Platform::DateTime::MinTicks || ticks > Platform::DateTime::MaxTicks) {
        Platform::Console::LogError(what + ": the saved time " + std::to_string(ticks) + " is outside the calendar; it reads as 0.");
        return Platform::DateTime::MinValue();
    }
    return Platform::DateTime(ticks);
}

Platform::TimeSpan FromMinutes(std::int32_t minutes, const std::string& what) {
    if (minutes < 0) {
        Platform::Console::LogError(what + ": the saved duration of " + std::to_string(minutes) + " minutes reads as 0.");
        return Platform::TimeSpan();
    }
    return Platform::TimeSpan::FromMinutes(minutes);
}

std::int32_t ToMinutes(Platform::TimeSpan span) {
    // The 64-bit division drops the fraction toward zero: 90 seconds give 1 and -30 seconds give
    // 0. The limits are checked before the narrowing cast.
    const auto minutes = span.Ticks() / Platform::TimeSpan::TicksPerMinute;
    if (minutes > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (minutes < 0) return 0;
    return static_cast<std::int32_t>(minutes);
}

}  // namespace Game::LiveOpsTime
