#pragma once
// Remaining time as localized text in the countdown formats, with the period after which the
// text can next change.
#include <cstdint>
#include <string>

#include "platform/core/TimeSpan.h"
#include "ui/kit/TimerFormat.h"

namespace Wendax::UI {

/// Static; main thread (it reads the localization service).
class TimerFormatter {
public:
    static constexpr float EveryHour = 3600.0f;
    static constexpr float EveryMinute = 60.0f;
    static constexpr float EverySecond = 1.0f;
    static constexpr float EveryFrame = 1.0f / 60.0f;
    static constexpr const char* FreePaidTimeFormatKey = "free_paid_time_format_key";
    static constexpr const char* ShortDaysKey = "timer_day_short";
    static constexpr const char* ShortHoursKey = "timer_hour_short";
    static constexpr const char* ShortMinutesKey = "timer_min_short";
    static constexpr const char* ShortSecondsKey = "timer_sec_short";

    /// Formats outside the enumeration read as Long.
    static std::string ToTimerString(Platform::TimeSpan span, TimerFormat format, float& updatePeriod);

    /// The long unit text for the number in its plural form; without the value, the unit words alone.
    static std::string GetDaysString(int days, bool withValue = true);
    static std::string GetHoursString(int hours, bool withValue = true);
    static std::string GetMinutesString(int minutes, bool withValue = true);
    static std::string GetSecondsString(int seconds, bool withValue = true);
    /// The number directly followed by the short unit.
    static std::string GetShortDaysString(int days);
    static std::string GetShortHoursString(int hours);
    static std::string GetShortMinutesString(int minutes);
    static std::string GetShortSecondsString(int seconds);
    static std::string GetDaysKey(int value);
    static std::string GetHoursKey(int value);
    static std::string GetMinutesKey(int value);
    static std::string GetSecondsKey(int value);
    /// Zero for a negative span.
    static Platform::TimeSpan TrimNegativeTime(Platform::TimeSpan span);
    static std::string GetFreePaidTimeFormatString(int days, int hours);
};

}  // namespace Wendax::UI
