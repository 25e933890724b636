#pragma once
// What the clock's host module hands the service: handlers, providers, loggers and timing.
#include <memory>
#include <vector>

#include "framework/LoggerUtils.h"
#include "platform/core/TimeSpan.h"
#include "services/time/IDateTimeProvider.h"
#include "services/time/IDateTimeService.h"

namespace Wendax::Timing {

/// Filled by the module's configuration action before the service exists. Handlers subscribed
/// here move to the service when it is configured (the Grab operations).
class DateTimeServiceConfig {
public:
    SyncStartedEvent SyncStarted;
    SyncCompletedEvent SyncCompleted;
    DateTimeEvent DateTimeChanged;
    DateTimeEvent SyncStateChanged;
    /// False registers the stub clock instead.
    bool Enabled = true;
    /// The longest start-up waits for the first synchronisation.
    Platform::TimeSpan SyncOnStartTimeout = Platform::TimeSpan::FromMilliseconds(200);
    /// Asked first to last.
    std::vector<std::shared_ptr<IDateTimeProvider>> Providers;
    ::Wendax::Loggers::LoggerList Loggers;

    /// Each returns the event's handlers and leaves none here.
    SyncStartedEvent GrabSyncStartedEvent();
    SyncCompletedEvent GrabSyncCompletedEvent();
    DateTimeEvent GrabDateTimeChangedEvent();
    DateTimeEvent GrabSyncStateChangedEvent();
};

}  // namespace Wendax::Timing
