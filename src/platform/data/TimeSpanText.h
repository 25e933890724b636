#pragma once
// Text form of durations: the constant format "[-][d.]hh:mm:ss[.fffffff]" that TimeSpan::ToString
// writes, read back.
#include <optional>
#include <string_view>

#include "platform/core/TimeSpan.h"

namespace Platform {

class TimeSpanText {
public:
    /// Reads "[-]d", "[-][d.]hh:mm" or "[-][d.]hh:mm:ss[.fraction]" (up to 7 fraction digits),
    /// surrounding blanks allowed. Throws FormatException.
    static TimeSpan Parse(std::string_view text);
    static std::optional<TimeSpan> TryParse(std::string_view text);
};

}  // namespace Platform
