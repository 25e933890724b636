/*
 * Turns a tick count into text by peeling off the largest unit first and keeping the remainder.
 */
#include "platform/core/TimeSpan.h"

#include <cstdio>

namespace Platform {

std::string TimeSpan::ToString() const {
    // Magnitude as unsigned so the most negative value still prints.
    bool negative = _ticks < 0;
    // Subtracting from unsigned zero wraps, so the minimum value yields 2^63 where signed negation
    // would overflow.
    std::uint64_t t = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    std::uint64_t days = t / TicksPerDay;
    t %= TicksPerDay;
    unsigned hours = static_cast<unsigned>(t / TicksPerHour);
    t %= TicksPerHour;
    unsigned minutes = static_cast<unsigned>(t / TicksPerMinute);
    t %= TicksPerMinute;
    unsigned seconds = static_cast<unsigned>(t / TicksPerSecond);
    unsigned fraction = static_cast<unsigned>(t % TicksPerSecond);
    char buf[64];
    int n = 0;
    if (negative) buf[n++] = '-';
    if (days) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    // Seven digits match the 10,000,000 ticks of a second: 5,000 ticks print as ".0005000".
    if (fraction) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

}  // namespace Platform
