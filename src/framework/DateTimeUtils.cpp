/*
 * Converts between dates and 32-bit Unix seconds and rounds dates down, all by integer arithmetic
 * on ticks, so no floating-point rounding enters.
 */
#include "framework/DateTimeUtils.h"

#include <algorithm>
#include <limits>

#include "platform/core/Errors.h"

namespace Wendax {

Platform::DateTime DateTimeUtils::Epoch() { return Platform::DateTime(1970, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc); }

std::int32_t DateTimeUtils::ToUnixTimestamp(const Platform::DateTime& date) {
    // Integer division truncates toward zero, as the cast of the seconds would.
    std::int64_t seconds = (date.Ticks() - Epoch().Ticks()) / Platform::TimeSpan::TicksPerSecond;
    constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    // The clamp works in 64 bits, before the narrowing cast: 2,147,483,648 seconds becomes
    // 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<std::int32_t>(std::clamp(seconds, Min, Max));
}

Platform::DateTime DateTimeUtils::FromUnixTimestamp(std::int32_t seconds) {
    return Epoch().AddTicks(static_cast<std::int64_t>(seconds) * Platform::TimeSpan::TicksPerSecond);
}

Platform::DateTime DateTimeUtils::Trim(const Platform::DateTime& date, std::int64_t ticks) {
    // Zero has to be stopped here because the remainder below would divide by it.
    if (ticks <= 0) throw Platform::ArgumentOutOfRangeException("ticks", "The tick count must be positive.");
    // With ticks = 600, a date at 1,250 ticks loses the remainder 50 and becomes 1,200.
    return Platform::DateTime(date.Ticks() - date.Ticks() % ticks, date.Kind());
}

}  // namespace Wendax
