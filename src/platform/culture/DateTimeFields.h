#pragma once
// A calendar date and time of day as plain fields, the date argument of the composite formatter.
#include <cstdint>

namespace Platform {

/// A proleptic Gregorian date and time without a time zone. Fields are checked when formatted:
/// Year 1..9999, Month 1..12, Day within the month, Hour 0..23, Minute and Second 0..59,
/// Millisecond 0..999.
struct DateTimeFields {
    std::int32_t Year = 1;
    std::int32_t Month = 1;
    std::int32_t Day = 1;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    std::int32_t Second = 0;
    std::int32_t Millisecond = 0;

    /// Throws ArgumentOutOfRangeException when a field is outside its range.
    void Validate() const;
    /// Milliseconds since 1970-01-01 00:00:00, as ICU counts time. Throws as Validate does.
    double ToUnixMilliseconds() const;

    friend bool operator==(const DateTimeFields&, const DateTimeFields&) = default;
};

}  // namespace Platform
