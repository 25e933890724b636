#include "platform/culture/DateTimeFields.h"

#include "platform/core/Errors.h"
#include "platform/data/DateTime.h"

namespace Platform {
namespace {

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

}  // namespace

void DateTimeFields::Validate() const {
    // Year and month first: DaysInMonth refuses them out of range.
    if (!InRange(Year, 1, 9999) || !InRange(Month, 1, 12) || !InRange(Day, 1, DateTime::DaysInMonth(Year, Month)))
        throw ArgumentOutOfRangeException("value",
                                          "Year, Month, and Day parameters describe an un-representable DateTime.");
    if (!InRange(Hour, 0, 23) || !InRange(Minute, 0, 59) || !InRange(Second, 0, 59) || !InRange(Millisecond, 0, 999))
        throw ArgumentOutOfRangeException("value",
                                          "Hour, Minute, and Second parameters describe an un-representable DateTime.");
}

double DateTimeFields::ToUnixMilliseconds() const {
    return static_cast<double>(
        DateTime(Year, Month, Day, Hour, Minute, Second, Millisecond, DateTimeKind::Utc).ToUnixTimeMilliseconds());
}

}  // namespace Platform
