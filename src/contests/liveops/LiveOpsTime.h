#pragma once
// The contests' and voting's clock: the network-corrected UTC time, and saved times read back
// safely (ticks outside the calendar and negative minutes read as 0, logged).
#include <cstdint>
#include <string>

#include "platform/core/TimeSpan.h"
#include "platform/data/DateTime.h"

namespace Game::LiveOpsTime {

/// The network clock's UTC now; the device's without the clock service.
Platform::DateTime UtcNow();
/// The network clock agrees with the server time.
bool IsSynchronized();
/// The date-time of saved ticks; 0 for ticks outside the calendar (logged with `what`).
Platform::DateTime FromTicks(std::int64_t ticks, const std::string& what);
/// Whole minutes; 0 for negative minutes (logged with `what`).
Platform::TimeSpan FromMinutes(std::int32_t minutes, const std::string& what);
/// Whole minutes of a span, the fraction dropped.
std::int32_t ToMinutes(Platform::TimeSpan span);

}  // namespace Game::LiveOpsTime
