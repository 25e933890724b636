#pragma once
// A calendar date and time of day: 100-ns ticks since 0001-01-01 00:00 plus a kind.
//
// Conversions that need an instant (to UTC, to Unix time, to BSON) read an Unspecified value as
// UTC. Records hold UTC times or the zero date, and the zero date must survive a save unchanged
// whatever the device's time zone. Local times use Clock::LocalUtcOffset() (one fixed offset).
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TimeSpan.h"

namespace Platform {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::int32_t { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

/// Date-time value. Equality and order compare ticks only, never the kind.
/// Constructors and Add* throw ArgumentOutOfRangeException outside 0001-01-01 .. 9999-12-31.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The zero date 0001-01-01T00:00:00, Unspecified.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch();
    /// Device clock (Platform::Clock), UTC and local.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    /// Whole units since 1970-01-01 UTC, rounded down (negative before 1970).
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Platform::DayOfWeek DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    /// Fractional amounts are rounded to the nearest tick.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// Calendar months; the day is clamped to the length of the resulting month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    /// Same ticks, new kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    /// Results beyond the calendar's ends are clamped to MinValue/MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// Round-trip form "2026-01-01T00:00:00.0000000Z": "Z" for Utc, the local offset "+02:00" for
    /// Local, nothing for Unspecified.
    std::string ToIsoString() const;
    /// Reads "yyyy-MM-dd", optionally followed by 'T' or ' ' and "HH:mm[:ss[.fraction]]", then
    /// optionally "Z" (Utc) or an offset "+hh:mm", "+hhmm", "+hh" (converted to Local time).
    /// Without a designator the value is Unspecified. Throws FormatException.
    static DateTime ParseIso(std::string_view text);
    static std::optional<DateTime> TryParseIso(std::string_view text);

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = *this - value; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    /// Ticks of the instant in UTC, Unspecified read as UTC.
    std::int64_t UtcTicks() const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// Prints the ISO form (test diagnostics).
std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace Platform
