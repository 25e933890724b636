#pragma once
// Unix time stamps and cutting times down to whole units.
#include <cstdint>

#include "platform/data/DateTime.h"

namespace Wendax {

class DateTimeUtils {
public:
    /// 1970-01-01 00:00:00 UTC.
    static Platform::DateTime Epoch();
    /// Whole seconds from the epoch to the date by tick count (the kind is not considered),
    /// truncated toward zero; dates beyond the 32-bit range give its nearest end.
    static std::int32_t ToUnixTimestamp(const Platform::DateTime& date);
    /// The UTC date `seconds` after the epoch.
    static Platform::DateTime FromUnixTimestamp(std::int32_t seconds);
    /// The date with its ticks cut down to a multiple of `ticks`, kind kept (600,000,000 ticks:
    /// whole minutes). ArgumentOutOfRangeException("ticks") unless `ticks` is positive.
    static Platform::DateTime Trim(const Platform::DateTime& date, std::int64_t ticks);
};

}  // namespace Wendax
