/*
 * Holds a duration as one signed 64-bit tick count, on which the factories, accessors and
 * operators all work. Factories multiply a unit count into ticks; the Total accessors divide back
 * into a fractional double, while Days to Milliseconds give the single whole parts that make up
 * the duration. The operators do plain integer arithmetic without range checks, so results must
 * fit the 64-bit count.
 */
#pragma once
// A duration in 100-nanosecond ticks.
#include <cmath>
#include <compare>
#include <cstdint>
#include <string>

namespace Platform {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer is not silently taken as a duration.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// Rounded to whole milliseconds, as durations made from floating seconds are.
    static TimeSpan FromSeconds(double seconds) {
        // Rounding comes before scaling, so the ticks are a multiple of 10,000: 1.2344 seconds
        // becomes 1,234 ms, then 12,340,000 ticks.
        return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * 1000.0)) * TicksPerMillisecond);
    }
    // Scales first and rounds to whole ticks, so fractions of a millisecond survive: 0.5 gives
    // 5,000 ticks.
    static TimeSpan FromMilliseconds(double ms) { return TimeSpan(static_cast<std::int64_t>(std::llround(ms * TicksPerMillisecond))); }
    static constexpr TimeSpan FromMinutes(std::int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(std::int64_t h) { return TimeSpan(h * TicksPerHour); }
    // The product must fit 64 bits, which limits the argument to about 10.6 million days either
    // way.
    static constexpr TimeSpan FromDays(std::int64_t d) { return TimeSpan(d * TicksPerDay); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder truncate toward zero, so the parts of a negative span are negative or
    // zero: -90 seconds gives Minutes() -1 and Seconds() -30.
    constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    TimeSpan& operator+=(TimeSpan o) { _ticks += o._ticks; return *this; }
    TimeSpan& operator-=(TimeSpan o) { _ticks -= o._ticks; return *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// Constant format: "[-][d.]hh:mm:ss[.fffffff]" (the fraction only when not zero).
    std::string ToString() const;

private:
    std::int64_t _ticks = 0;
};

}  // namespace Platform
