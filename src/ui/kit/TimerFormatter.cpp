/*
 * Turns a remaining time into text and tells the caller how often to refresh it. ToTimerString
 * picks one formatter per format; each tests the span from the largest unit down, writes the
 * period for the branch it takes and builds the text from the unit helpers or a clock-style
 * extension. The helpers look up localized words, choosing a plural key for long units and one
 * fixed key for short ones. Nothing is kept between calls.
 */
#include "ui/kit/TimerFormatter.h"

#include <cmath>
#include <span>
#include <string_view>

#include "framework/StringExtensions.h"
#include "framework/TimeSpanExtensions.h"
#include "services/localization/LocalizationService.h"

namespace Wendax::UI {

namespace {

using Platform::TimeSpan;
using Tovik::TimeSpanExtensions;

// Until the service is ready a text reads as its key, as a countdown must never fail to show.
std::string Localized(std::string_view key, std::span<const Platform::FormatArgument> args = {}) {
    // Asked on each call, so a text that showed its key turns into words at the next refresh once
    // the service is ready.
    auto& service = Localization::LocalizationService::Instance();
    if (!service.IsReady()) return std::string(key);
    return args.empty() ? service.GetLocalizedString(key) : service.GetLocalizedString(key, args);
}

// Strips blanks at both ends; a text of blanks alone becomes empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The key is already in the plural form for the value, even when the value is hidden. Hiding it
// passes an empty string as the argument, and the trim removes the blank this can leave beside the
// unit word.
std::string Long(const std::string& key, int value, bool withValue) {
    const Platform::FormatArgument argument = withValue ? Platform::FormatArgument(value) : Platform::FormatArgument(std::string());
    const auto text = Localized(key, std::span<const Platform::FormatArgument>(&argument, 1));
    return withValue ? text : Trim(text);
}

// Before the service is ready the number still shows, followed by the key: 5 minutes reads
// "5timer_min_short".
std::string Short(const char* key, int value) { return std::to_string(value) + Localized(key); }

std::string Join(const std::string& a, const std::string& b) { return a + " " + b; }
std::string Join(const std::string& a, const std::string& b, const std::string& c) { return a + " " + b + " " + c; }

// Truncates towards zero, so 1.9 days is 1 and half a day past the end is 0, which fails the tests
// for at least one day.
int WholeDays(TimeSpan span) { return static_cast<int>(std::trunc(span.TotalDays())); }
// Counts across days, unlike Hours(): a span of 30 hours gives 30 here and 6 there.
int WholeHours(TimeSpan span) { return static_cast<int>(std::trunc(span.TotalHours())); }

// Shows at most two neighbouring units and drops a second one that is zero: 2 days 3 hours 40
// minutes gives days and hours, 5 minutes sharp gives minutes alone.
std::string FullFormat(TimeSpan span, float& period) {
    if (WholeDays(span) >= 1) {
        if (span.Hours() != 0) {
            period = TimerFormatter::EveryMinute;
            return Join(TimerFormatter::GetShortDaysString(span.Days()), TimerFormatter::GetShortHoursString(span.Hours()));
        }
        period = TimerFormatter::EveryHour;
        return TimerFormatter::GetShortDaysString(span.Days());
    }
    if (span.Hours() >= 1) {
        if (span.Minutes() != 0) {
            // Minutes are the smallest unit shown, yet the refresh runs each second, so the minute
            // changes close to its real moment.
            period = TimerFormatter::EverySecond;
            return Join(TimerFormatter::GetShortHoursString(span.Hours()), TimerFormatter::GetShortMinutesString(span.Minutes()));
        }
        period = TimerFormatter::EveryMinute;
        return TimerFormatter::GetShortHoursString(span.Hours());
    }
    period = TimerFormatter::EverySecond;
    if (span.Minutes() >= 1) {
        auto text = TimerFormatter::GetShortMinutesString(span.Minutes());
        return span.Seconds() != 0 ? Join(text, TimerFormatter::GetShortSecondsString(span.Seconds())) : text;
    }
    // A negative span fails every test above and arrives here, where trimming makes it read as 0
    // seconds.
    return TimerFormatter::GetShortSecondsString(TimerFormatter::TrimNegativeTime(span).Seconds());
}

// From one day up only whole days show, so 1 day 23 hours reads as 1 day. Below that it is a clock
// text, and under a minute the seconds in words.
std::string LongFormat(TimeSpan span, float& period) {
    if (WholeDays(span) >= 1) {
        period = TimerFormatter::EveryHour;
        return TimerFormatter::GetDaysString(span.Days());
    }
    period = TimerFormatter::EverySecond;
    // Trimmed before the tests, so an overdue span takes the seconds branch as zero.
    span = TimerFormatter::TrimNegativeTime(span);
    if (WholeHours(span) >= 1) return TimeSpanExtensions::ToHHMMSS(span);
    if (span.Minutes() >= 1) return TimeSpanExtensions::ToMMSS(span);
    return TimerFormatter::GetSecondsString(span.Seconds());
}

// One unit in words down to an hour, rounded down: 1 hour 59 minutes reads as 1 hour. Minutes and
// seconds appear once less than an hour is left.
std::string ShortFormat(TimeSpan span, float& period) {
    if (WholeDays(span) >= 1) {
        period = TimerFormatter::EveryHour;
        return TimerFormatter::GetDaysString(span.Days());
    }
    if (WholeHours(span) >= 1) {
        period = TimerFormatter::EveryMinute;
        return TimerFormatter::GetHoursString(WholeHours(span));
    }
    period = TimerFormatter::EverySecond;
    span = TimerFormatter::TrimNegativeTime(span);
    if (span.Minutes() >= 1) return TimeSpanExtensions::ToMMSS(span);
    return TimerFormatter::GetShortSecondsString(span.Seconds());
}

// Two neighbouring units in long words, the smaller one kept even at zero: 2 days sharp still
// shows 0 hours, where FullFormat would drop it.
std::string HoursMinutesFormat(TimeSpan span, float& period) {
    if (WholeDays(span) >= 1) {
        period = TimerFormatter::EveryMinute;
        return Join(TimerFormatter::GetDaysString(span.Days()), TimerFormatter::GetHoursString(span.Hours()));
    }
    period = TimerFormatter::EverySecond;
    if (span.Hours() >= 1)
        return Join(TimerFormatter::GetHoursString(span.Hours()), TimerFormatter::GetMinutesString(span.Minutes()));
    if (span.Minutes() >= 1)
        return Join(TimerFormatter::GetMinutesString(span.Minutes()), TimerFormatter::GetSecondsString(span.Seconds()));
    return TimerFormatter::GetSecondsString(TimerFormatter::TrimNegativeTime(span).Seconds());
}

// The one format with three parts, and only from a day up; 1 day 5 minutes keeps its 0 hours
// between them. Below a day it shows two short units, then seconds alone.
std::string DaysHoursMinutesFormat(TimeSpan span, float& period) {
    if (WholeDays(span) >= 1) {
        period = TimerFormatter::EveryMinute;
        return Join(TimerFormatter::GetShortDaysString(span.Days()), TimerFormatter::GetShortHoursString(span.Hours()),
                    TimerFormatter::GetShortMinutesString(span.Minutes()));
    }
    period = TimerFormatter::EverySecond;
    if (span.Hours() >= 1)
        return Join(TimerFormatter::GetShortHoursString(span.Hours()), TimerFormatter::GetShortMinutesString(span.Minutes()));
    if (span.Minutes() >= 1)
        return Join(TimerFormatter::GetShortMinutesString(span.Minutes()), TimerFormatter::GetShortSecondsString(span.Seconds()));
    return TimerFormatter::GetShortSecondsString(TimerFormatter::TrimNegativeTime(span).Seconds());
}

// Short units in pairs down to an hour, zeros kept, then a clock text for the last hour and short
// seconds for the last minute.
std::string FreePaidFormat(TimeSpan span, float& period) {
    if (WholeDays(span) >= 1) {
        period = TimerFormatter::EveryMinute;
        return Join(TimerFormatter::GetShortDaysString(span.Days()), TimerFormatter::GetShortHoursString(span.Hours()));
    }
    period = TimerFormatter::EverySecond;
    if (span.Hours() >= 1)
        return Join(TimerFormatter::GetShortHoursString(span.Hours()), TimerFormatter::GetShortMinutesString(span.Minutes()));
    span = TimerFormatter::TrimNegativeTime(span);
    if (span.Minutes() >= 1) return TimeSpanExtensions::ToMMSS(span);
    return TimerFormatter::GetShortSecondsString(span.Seconds());
}

// Mixes styles by size: days alone in long words, hours with minutes in short units, then a clock
// text and short seconds.
std::string StandardFormat(TimeSpan span, float& period) {
    if (WholeDays(span) >= 1) {
        period = TimerFormatter::EveryHour;
        return TimerFormatter::GetDaysString(span.Days());
    }
    period = TimerFormatter::EverySecond;
    // The span is under a day here, so the whole hours run from 1 to 23 and match Hours().
    if (WholeHours(span) >= 1)
        return Join(TimerFormatter::GetShortHoursString(WholeHours(span)), TimerFormatter::GetShortMinutesString(span.Minutes()));
    span = TimerFormatter::TrimNegativeTime(span);
    if (span.Minutes() >= 1) return TimeSpanExtensions::ToMMSS(span);
    return TimerFormatter::GetShortSecondsString(span.Seconds());
}

// Gives the whole span as one bare number without a unit: 90 s reads 90, not 1 minute 30. A
// negative span reads 0.
std::string SecondsFormat(TimeSpan span, float& period) {
    period = TimerFormatter::EverySecond;
    // Halves to even, in single precision: 2.5 s reads 2 and 3.5 s reads 4.
    const float seconds = static_cast<float>(TimerFormatter::TrimNegativeTime(span).TotalSeconds());
    return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}

}  // namespace

// Every formatter writes updatePeriod on each of its paths, so the caller's earlier value does not
// matter. Long has no case of its own and is reached through the default.
std::string TimerFormatter::ToTimerString(TimeSpan span, TimerFormat format, float& updatePeriod) {
    switch (format) {
        case TimerFormat::Full: return FullFormat(span, updatePeriod);
        case TimerFormat::Short: return ShortFormat(span, updatePeriod);
        case TimerFormat::HoursMinutes: return HoursMinutesFormat(span, updatePeriod);
        case TimerFormat::DaysHoursMinutes: return DaysHoursMinutesFormat(span, updatePeriod);
        case TimerFormat::FreePaid: return FreePaidFormat(span, updatePeriod);
        case TimerFormat::Standard: return StandardFormat(span, updatePeriod);
        case TimerFormat::Seconds: return SecondsFormat(span, updatePeriod);
        default: return LongFormat(span, updatePeriod);
    }
}

std::string TimerFormatter::GetDaysString(int days, bool withValue) { return Long(GetDaysKey(days), days, withValue); }
std::string TimerFormatter::GetHoursString(int hours, bool withValue) { return Long(GetHoursKey(hours), hours, withValue); }
std::string TimerFormatter::GetMinutesString(int minutes, bool withValue) {
    return Long(GetMinutesKey(minutes), minutes, withValue);
}
std::string TimerFormatter::GetSecondsString(int seconds, bool withValue) {
    return Long(GetSecondsKey(seconds), seconds, withValue);
}

// Short units use the same key for every number, so no plural form is chosen.
std::string TimerFormatter::GetShortDaysString(int days) { return Short(ShortDaysKey, days); }
std::string TimerFormatter::GetShortHoursString(int hours) { return Short(ShortHoursKey, hours); }
std::string TimerFormatter::GetShortMinutesString(int minutes) { return Short(ShortMinutesKey, minutes); }
std::string TimerFormatter::GetShortSecondsString(int seconds) { return Short(ShortSecondsKey, seconds); }

// The order of the three keys carries the plural form, not their names: days and hours end in one,
// many, more, while minutes and seconds end in one, few, many.
std::string TimerFormatter::GetDaysKey(int value) {
    return Tovik::StringExtensions::GetCountedString(value, "timer_days_one_key", "timer_days_many_key", "timer_days_more_key");
}
std::string TimerFormatter::GetHoursKey(int value) {
    return Tovik::StringExtensions::GetCountedString(value, "timer_hours_one_key", "timer_hours_many_key",
                                                     "timer_hours_more_key");
}
std::string TimerFormatter::GetMinutesKey(int value) {
    return Tovik::StringExtensions::GetCountedString(value, "timer_min_one_key", "timer_min_few_key", "timer_min_many_key");
}
std::string TimerFormatter::GetSecondsKey(int value) {
    return Tovik::StringExtensions::GetCountedString(value, "timer_sec_one_key", "timer_sec_few_key", "timer_sec_many_key");
}

// Compares total seconds, so even -0.2 s becomes zero; without this the seconds part of an overdue
// span could show a minus sign.
TimeSpan TimerFormatter::TrimNegativeTime(TimeSpan span) { return span.TotalSeconds() < 0 ? TimeSpan::Zero() : span; }

// Days come first and hours second in the arguments, an order the localized text relies on. Until
// the service is ready the result is the key without either number.
std::string TimerFormatter::GetFreePaidTimeFormatString(int days, int hours) {
    const Platform::FormatArgument arguments[] = {Platform::FormatArgument(days), Platform::FormatArgument(hours)};
    return Localized(FreePaidTimeFormatKey, arguments);
}

}  // namespace Wendax::UI
