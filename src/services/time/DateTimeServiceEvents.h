#pragma once
// The four events of the clock, shared by its implementations.
#include "services/time/IDateTimeService.h"

namespace Wendax::Timing {

/// Holds the handlers of IDateTimeService's events; the derived service decides when they fire.
class DateTimeServiceEvents : public IDateTimeService {
public:
    SyncStartedEvent& SyncStarted() override { return _syncStarted; }
    SyncCompletedEvent& SyncCompleted() override { return _syncCompleted; }
    DateTimeEvent& DateTimeChanged() override { return _dateTimeChanged; }
    DateTimeEvent& SyncStateChanged() override { return _syncStateChanged; }

protected:
    SyncStartedEvent _syncStarted;
    SyncCompletedEvent _syncCompleted;
    DateTimeEvent _dateTimeChanged;
    DateTimeEvent _syncStateChanged;
};

}  // namespace Wendax::Timing
