#include "platform/culture/DateTimeFields.h"

#include "platform/core/Errors.h"

namespace Platform {
namespace {

bool IsLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
    static constexpr std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

// Days since 1970-01-01 of a proleptic Gregorian date (the era-based civil-date algorithm).
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

void DateTimeFields::Validate() const {
    if (!InRange(Year, 1, 9999) || !InRange(Month, 1, 12) || !InRange(Day, 1, DaysInMonth(Year, Month)))
        throw ArgumentOutOfRangeException("value",
                                          "Year, Month, and Day parameters describe an un-representable DateTime.");
    if (!InRange(Hour, 0, 23) || !InRange(Minute, 0, 59) || !InRange(Second, 0, 59) || !InRange(Millisecond, 0, 999))
        throw ArgumentOutOfRangeException("value",
                                          "Hour, Minute, and Second parameters describe an un-representable DateTime.");
}

double DateTimeFields::ToUnixMilliseconds() const {
    const std::int64_t days = DaysFromCivil(Year, Month, Day);
    const std::int64_t seconds = (static_cast<std::int64_t>(Hour) * 60 + Minute) * 60 + Second;
    const std::int64_t milliseconds = seconds * 1000 + Millisecond;
    return static_cast<double>(days * 86'400'000 + milliseconds);
}

}  // namespace Platform
