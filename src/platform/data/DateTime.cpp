/*
 * Converts between calendar fields and one count of 100-ns ticks, and does all date arithmetic on
 * that count. Constructors check the fields and add up date and time ticks; the getters split the
 * count again on each call, so no field is cached. Adding months goes through the split fields,
 * while adding shorter units works on ticks directly. ISO text is read by a cursor whose failures
 * become an empty result, which ParseIso turns into an exception. Conversions between UTC and
 * local time share the clock's fixed offset.
 */
#include "platform/data/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "platform/core/AsciiText.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"

namespace Platform {
namespace {

// Entry m counts the days before month m + 1, and the thirteenth is the length of the year.
// Neighbouring entries therefore give a month's length: February is 59 - 31 = 28.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t DaysPer400Years = 146'097;
constexpr std::int64_t DaysPer100Years = 36'524;
constexpr std::int64_t DaysPer4Years = 1'461;
// Unix seconds of the first and last whole second of the calendar, 0001-01-01T00:00:00 and
// 9999-12-31T23:59:59.
constexpr std::int64_t MinUnixSeconds = -62'135'596'800;
constexpr std::int64_t MaxUnixSeconds = 253'402'300'799;

const int* DaysToMonth(int year) { return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365; }

// The order of the tests matters: DaysInMonth throws on a bad year or month, so both must be known
// good before it is called.
bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// The date must already be valid, because month indexes the table unchecked. The y/4 - y/100 +
// y/400 terms count the leap days of the completed years. For 1970-01-01, y is 1969 and the days
// are 718685 + 492 - 19 + 4 + 0 + 1 - 1 = 719162.
std::int64_t DateToTicksUnchecked(int year, int month, int day) {
    std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

std::int64_t DateToTicks(int year, int month, int day) {
    if (!ValidDate(year, month, day))
        throw ArgumentOutOfRangeException({}, "Year, Month, and Day parameters describe an un-representable DateTime.");
    return DateToTicksUnchecked(year, month, day);
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    // Second 60 is refused, so a leap second cannot be expressed.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException({}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return ticks;
}

// Pins a result to the calendar's ends, for offset conversions that must not throw near them.
std::int64_t Clamped(std::int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

[[noreturn]] void ThrowUnrepresentable(const char* paramName) {
    throw ArgumentOutOfRangeException(paramName, "The added or subtracted value results in an un-representable DateTime.");
}

// Year, month, day and day of year all count from 1.
struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Splits whole days into 400-, 100-, 4- and 1-year cycles of the Gregorian calendar.
DateParts SplitDate(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    // The last day of a 400-year cycle has n = 146096, and 146096 / 36524 is 4, one century too
    // many. The cap at 3 keeps 31 December 2000 in its own century.
    std::int64_t y100 = std::min<std::int64_t>(n / DaysPer100Years, 3);
    n -= y100 * DaysPer100Years;
    std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    // Same cap for day 366 of a leap year: n is 1460 there and 1460 / 365 gives 4. With 3 the
    // remainder is 365, the zero-based last day.
    std::int64_t y1 = std::min<std::int64_t>(n / 365, 3);
    n -= y1 * 365;
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = DaysToMonth(year);
    // n is now the zero-based day of the year. It stays below days[12], the year's length, so the
    // search ends by December.
    int month = 1;
    while (n >= days[month]) ++month;
    return {year, month, static_cast<int>(n - days[month - 1] + 1), static_cast<int>(n + 1)};
}

std::int64_t AddMonthsToTicks(std::int64_t ticks, int months, const char* paramName) {
    DateParts d = SplitDate(ticks);
    // Months count from 0 here so that division and remainder carry into the year. The callers'
    // limits on months keep this sum far from overflow.
    int index = d.month - 1 + months;
    // Integer division truncates toward zero, so negative indexes are shifted by 11 to round down.
    // January minus one month has index -1: (-1 - 11) / 12 = -1 moves to the previous year, and
    // the next line turns -1 into month 12.
    int year = d.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = ((index % 12) + 12) % 12 + 1;
    if (year < 1 || year > 9999) ThrowUnrepresentable(paramName);
    // January 31 plus one month becomes February 28, or 29 in a leap year.
    int day = std::min(d.day, DateTime::DaysInMonth(year, month));
    // The time of day is carried over untouched.
    return DateToTicksUnchecked(year, month, day) + ticks % TimeSpan::TicksPerDay;
}

// A cursor over ISO 8601 text; every read either consumes what it matched or fails.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _pos == _text.size(); }
    // The null character stands for the end of the text, so callers can test for a digit or
    // separator without a bounds check.
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Char(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }
    // Needs exactly `count` digits. On failure the digits already read stay consumed, so a caller
    // has to give up rather than try another form.
    bool Digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i, ++_pos) {
            if (!IsDigit(Peek())) return false;
            value = value * 10 + (Peek() - '0');
        }
        return true;
    }
    /// One or more digits as ticks of a second; digits past the seventh are dropped.
    bool Fraction(std::int64_t& ticks) {
        ticks = 0;
        std::int64_t scale = TimeSpan::TicksPerSecond;
        std::size_t start = _pos;
        for (; IsDigit(Peek()); ++_pos) {
            // The scale starts at 10,000,000 and reaches 1 at the seventh digit, then 0, which
            // makes later digits add nothing. For "25" the sum is 2 * 1,000,000 + 5 * 100,000 =
            // 2,500,000 ticks.
            scale /= 10;
            ticks += (Peek() - '0') * scale;
        }
        return _pos > start;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    std::string_view _text;
    std::size_t _pos = 0;
};

// Seconds are optional, and a fraction may follow only them, after a point or a comma.
bool ReadTime(IsoReader& r, std::int64_t& ticks) {
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!r.Digits(2, hour) || !r.Char(':') || !r.Digits(2, minute)) return false;
    if (r.Char(':')) {
        if (!r.Digits(2, second)) return false;
        if ((r.Char('.') || r.Char(',')) && !r.Fraction(fraction)) return false;
    }
    // Checked here because TimeToTicks would throw, while bad text must end in a plain false.
    if (hour > 23 || minute > 59 || second > 59) return false;
    ticks = TimeToTicks(hour, minute, second) + fraction;
    return true;
}

// Gives the signed distance from UTC; "-05:30" negates hours and minutes together.
bool ReadOffset(IsoReader& r, std::int64_t& offsetTicks) {
    int sign = r.Char('+') ? 1 : (r.Char('-') ? -1 : 0);
    int hours = 0, minutes = 0;
    if (sign == 0 || !r.Digits(2, hours)) return false;
    bool colon = r.Char(':');
    // Minutes may be left out only when the text ends right after the hours. "+02" passes and
    // "+0230" reads 30, but "+02:" fails for lack of digits.
    if ((colon || !r.AtEnd()) && !r.Digits(2, minutes)) return false;
    if (hours > 14 || minutes > 59) return false;
    offsetTicks = sign * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
    return true;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(CheckedTicks(ticks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    // Needs no new range check: 999 ms added to a whole second stays inside that second, even the
    // last one of 9999.
    _ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UnixEpoch() { return DateTime(Clock::UnixEpochTicks, DateTimeKind::Utc); }
DateTime DateTime::UtcNow() { return DateTime(Clock::UtcNowTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
// Date() keeps the kind, so this is local midnight marked Local.
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // The range is tested before multiplying, so the product cannot overflow 64 bits.
    if (seconds < MinUnixSeconds || seconds > MaxUnixSeconds)
        throw ArgumentOutOfRangeException("seconds", "Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(seconds * TimeSpan::TicksPerSecond + Clock::UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    // The extra 999 admits the last millisecond within the final second.
    constexpr std::int64_t min = MinUnixSeconds * 1000, max = MaxUnixSeconds * 1000 + 999;
    if (milliseconds < min || milliseconds > max)
        throw ArgumentOutOfRangeException("milliseconds",
                                          "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + Clock::UnixEpochTicks, DateTimeKind::Utc);
}

// Ticks are never negative, so dividing before subtracting the epoch rounds down.
std::int64_t DateTime::ToUnixTimeSeconds() const {
    // Half a second before 1970 gives -1; dividing the difference instead would truncate to 0.
    return UtcTicks() / TimeSpan::TicksPerSecond - Clock::UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return UtcTicks() / TimeSpan::TicksPerMillisecond - Clock::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    // 1900 is not a leap year, 2000 is.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    // The year is checked inside this call by IsLeapYear, which throws outside 1 to 9999.
    const int* days = DaysToMonth(year);
    return days[month] - days[month - 1];
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
int DateTime::Year() const { return SplitDate(_ticks).year; }
int DateTime::Month() const { return SplitDate(_ticks).month; }
int DateTime::Day() const { return SplitDate(_ticks).day; }
int DateTime::DayOfYear() const { return SplitDate(_ticks).dayOfYear; }
// 0001-01-01 was a Monday.
Platform::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 gives 1, Monday. For 1970-01-01, (719162 + 1) % 7 = 4, Thursday.
    return static_cast<Platform::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}
// The clock getters divide down to whole units since year 1, then keep the remainder within the
// next larger unit.
int DateTime::Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares with the room left on either side, because adding first could overflow for huge
    // amounts.
    if (ticks > MaxTicks - _ticks || ticks < MinTicks - _ticks) ThrowUnrepresentable("value");
    return DateTime(_ticks + ticks, _kind);
}

namespace {
// Turns a fractional amount into whole ticks for the Add methods below: 0.25 ms becomes 2,500.
// Halves round away from zero.
std::int64_t ScaledTicks(double value, std::int64_t ticksPerUnit) {
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Written as a negated comparison so that NaN, which compares false, is thrown out too. The
    // limit also keeps the cast below within 64 bits.
    if (!(std::fabs(ticks) <= static_cast<double>(DateTime::MaxTicks))) ThrowUnrepresentable("value");
    return static_cast<std::int64_t>(ticks);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    // 120,000 months are 10,000 years, more than the calendar spans, so a wider limit would gain
    // nothing.
    if (months < -120'000 || months > 120'000)
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    return DateTime(AddMonthsToTicks(_ticks, months, "months"), _kind);
}

DateTime DateTime::AddYears(int years) const {
    // Bounding the years first keeps years * 12 within int.
    if (years < -10'000 || years > 10'000) throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
    return DateTime(AddMonthsToTicks(_ticks, years * 12, "years"), _kind);
}

// Only Local values are shifted. A Local 0001-01-01T01:00 at offset +02:00 would fall before the
// calendar and is clamped to its start.
std::int64_t DateTime::UtcTicks() const {
    return _kind == DateTimeKind::Local ? Clamped(_ticks - Clock::LocalUtcOffset().Ticks()) : _ticks;
}

DateTime DateTime::ToUniversalTime() const { return DateTime(UtcTicks(), DateTimeKind::Utc); }

DateTime DateTime::ToLocalTime() const {
    // Returning early keeps the offset from being applied twice. Utc and Unspecified values both
    // get it added below.
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(Clamped(_ticks + Clock::LocalUtcOffset().Ticks()), DateTimeKind::Local);
}

// The seven fraction digits are the ticks left within the second, so no precision is lost.
std::string DateTime::ToIsoString() const {
    DateParts d = SplitDate(_ticks);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", d.year, d.month, d.day, Hour(),
                          Minute(), Second(), static_cast<long long>(_ticks % TimeSpan::TicksPerSecond));
    std::string text(buf, static_cast<std::size_t>(n));
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        std::int64_t minutes = Clock::LocalUtcOffset().Ticks() / TimeSpan::TicksPerMinute;
        // The sign is printed separately and the parts come from the absolute value: -330 minutes
        // gives "-05:30". buf can be reused because text already holds its own copy.
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", minutes < 0 ? '-' : '+', std::llabs(minutes) / 60,
                      std::llabs(minutes) % 60);
        text += buf;
    }
    return text;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    IsoReader r(AsciiText::Trim(text));
    int year = 0, month = 0, day = 0;
    if (!r.Digits(4, year) || !r.Char('-') || !r.Digits(2, month) || !r.Char('-') || !r.Digits(2, day)) return std::nullopt;
    // Rejected here since the unchecked conversion below relies on a valid date.
    if (!ValidDate(year, month, day)) return std::nullopt;
    std::int64_t ticks = DateToTicksUnchecked(year, month, day);
    std::int64_t time = 0;
    // A separator commits the text to a time, so a bare trailing "T" fails. Without one the time
    // stays midnight.
    if ((r.Char('T') || r.Char(' ')) && !ReadTime(r, time)) return std::nullopt;
    ticks += time;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offset = 0;
    bool hasOffset = false;
    if (r.Char('Z') || r.Char('z')) {
        kind = DateTimeKind::Utc;
    } else if (r.Peek() == '+' || r.Peek() == '-') {
        if (!ReadOffset(r, offset)) return std::nullopt;
        hasOffset = true;
    }
    // Any leftover character makes the whole text invalid.
    if (!r.AtEnd()) return std::nullopt;
    if (!hasOffset) return DateTime(ticks, kind);
    // 12:00 at "+02:00" is 10:00 UTC. The result is then expressed in the device's offset; the one
    // in the text is not kept.
    std::int64_t utc = ticks - offset;
    // Tested explicitly because the constructor would throw, and this method reports bad input as
    // an empty result.
    if (utc < MinTicks || utc > MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

DateTime DateTime::ParseIso(std::string_view text) {
    if (auto value = TryParseIso(text)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) { return out << value.ToIsoString(); }

}  // namespace Platform
