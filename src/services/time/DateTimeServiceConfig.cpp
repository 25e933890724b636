/*
 * Hands over each event's subscribers by swapping in an empty event, so a second grab of the same
 * event returns one with no handlers.
 */
#include "services/time/DateTimeServiceConfig.h"

#include <utility>

namespace Wendax::Timing {

SyncStartedEvent DateTimeServiceConfig::GrabSyncStartedEvent() { return std::exchange(SyncStarted, {}); }
SyncCompletedEvent DateTimeServiceConfig::GrabSyncCompletedEvent() { return std::exchange(SyncCompleted, {}); }
DateTimeEvent DateTimeServiceConfig::GrabDateTimeChangedEvent() { return std::exchange(DateTimeChanged, {}); }
DateTimeEvent DateTimeServiceConfig::GrabSyncStateChangedEvent() { return std::exchange(SyncStateChanged, {}); }

}  // namespace Wendax::Timing
