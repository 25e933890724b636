/*
 * Formats time spans as timer texts, where the largest unit is a running total and the smaller
 * ones are the remainders.
 */
#include "framework/TimeSpanExtensions.h"

#include <cstdint>

namespace Tovik {

namespace {

/// At least two digits, like the "D2" format.
std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string TimeSpanExtensions::ToHHMMSS(Platform::TimeSpan span) {
    if (span.TotalSeconds() <= 0) return "00:00:00";
    // The cast drops the fraction: 90061 seconds give 25 hours and the text "25:01:01".
    const auto hours = static_cast<std::int64_t>(span.TotalHours());
    return TwoDigits(hours) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

std::string TimeSpanExtensions::ToMMSS(Platform::TimeSpan span) {
    if (span.TotalSeconds() <= 0) return "00:00";
    // Hours are folded into minutes, so 3725 seconds give "62:05".
    const auto minutes = static_cast<std::int64_t>(span.TotalMinutes());
    return TwoDigits(minutes) + ":" + TwoDigits(span.Seconds());
}

}  // namespace Tovik
