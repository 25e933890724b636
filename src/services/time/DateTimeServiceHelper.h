#pragma once
// The game's set-up of the network clock, and the bridge from its events to the game clock and
// the timed controllers.
#include <functional>

#include "platform/data/DateTime.h"
#include "services/time/DateTimeServiceConfig.h"
#include "services/time/ITimedControllers.h"

namespace Wendax {

class DateTimeServiceHelper {
public:
    /// The clock module's configuration action: enabled; the publisher endpoint, then the Google
    /// and Microsoft SNTP servers; the console and SDK event loggers at Error; the two handlers
    /// below.
    static void Configure(Timing::DateTimeServiceConfig& config);

    /// Both ignore the time and pass the verified flag on.
    static void OnDateTimeSyncStateChanged(Platform::DateTime dateTime, bool verified);
    static void OnDateTimeChanged(Platform::DateTime dateTime, bool verified);
    /// Verified only: moves the game clock, then re-syncs store offers, game events, recycling and
    /// house offers in that order, skipping those the game layer has not created.
    static void SyncDependentServices(bool verified);

    /// How the set-up reaches the game manager; the accessor returns null while there is none.
    static void SetTimedControllers(std::function<ITimedControllers*()> accessor);
};

}  // namespace Wendax
