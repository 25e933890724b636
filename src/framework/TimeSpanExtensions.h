#pragma once
// Timer texts of time spans.
#include <string>

#include "platform/core/TimeSpan.h"

namespace Tovik {

class TimeSpanExtensions {
public:
    /// "HH:MM:SS" with whole total hours (may exceed 24 and two digits); "00:00:00" when the span
    /// is not positive.
    static std::string ToHHMMSS(Platform::TimeSpan span);
    /// "MM:SS" with whole total minutes; "00:00" when not positive.
    static std::string ToMMSS(Platform::TimeSpan span);
};

}  // namespace Tovik
