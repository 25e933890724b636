/*
 * Shifts the production clock's corrected time by two optional offsets while a switch is on. The
 * setters store a value even when the switch is off, and UtcNow applies it only on reading, so the
 * measured deviation and the verified flag stay untouched.
 */
#include "services/time/DateTimeService_Dev.h"

namespace Wendax::Timing {

using Platform::DateTime;

void DateTimeService_Dev::SetDevToolsEnabled(bool enabled) {
    if (_devToolsEnabled == enabled) return;
    _devToolsEnabled = enabled;
    if (enabled && (_discreteOffset || _intervalOffset)) RaiseDateTimeChanged();
}

void DateTimeService_Dev::SetDiscreteOffset(std::optional<DateTimeDiscreteOffset> offset) {
    if (_discreteOffset == offset) return;
    _discreteOffset = std::move(offset);
    if (_devToolsEnabled) RaiseDateTimeChanged();
}

void DateTimeService_Dev::SetIntervalOffset(std::optional<Platform::TimeSpan> offset) {
    if (_intervalOffset == offset) return;
    _intervalOffset = offset;
    if (_devToolsEnabled) RaiseDateTimeChanged();
}

DateTime DateTimeService_Dev::UtcNow() const {
    auto now = DateTimeService_Runtime::UtcNow();
    if (!_devToolsEnabled) return now;
    if (_discreteOffset) now = AddDisctreteOffset(now, *_discreteOffset);
    if (_intervalOffset) now = now + *_intervalOffset;
    return now;
}

DateTime DateTimeService_Dev::AddDisctreteOffset(DateTime date, const DateTimeDiscreteOffset& offset) {
    if (offset.Years != 0) date = date.AddYears(offset.Years);
    // The order matters because of the clamping: 30 January 2024 plus one month and one day gives
    // 29 February, then 1 March, while days first would give 31 January, then 29 February.
    if (offset.Months != 0) date = date.AddMonths(offset.Months);
    if (offset.Days != 0) date = date.AddDays(offset.Days);
    if (offset.Hours != 0) date = date.AddHours(offset.Hours);
    if (offset.Minutes != 0) date = date.AddMinutes(offset.Minutes);
    if (offset.Seconds != 0) date = date.AddSeconds(offset.Seconds);
    return date;
}

}  // namespace Wendax::Timing
