#pragma once
// The clock when the service is switched off: the plain device clock, never verified.
#include "services/time/IDateTimeService.h"

namespace Wendax::Timing {

/// Answers at once; its events can be subscribed but are never raised.
class DateTimeService_Stub : public IDateTimeService {
public:
    bool IsEnabled() const override { return false; }
    bool IsReady() const override { return true; }
    bool IsSynchronized() const override { return false; }
    Platform::DateTime UtcNow() const override;

    SyncStartedEvent& SyncStarted() override { return _syncStarted; }
    SyncCompletedEvent& SyncCompleted() override { return _syncCompleted; }
    DateTimeEvent& DateTimeChanged() override { return _dateTimeChanged; }
    DateTimeEvent& SyncStateChanged() override { return _syncStateChanged; }

    /// Already completed.
    Platform::Task<void> SynchronizeAsync(Platform::CancellationToken token = {}) override;
    using IDateTimeService::GetVerifiedDateTimeAsync;
    /// Already completed, with no value.
    Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(
        bool forceSync, Platform::CancellationToken token = {}) override;

private:
    SyncStartedEvent _syncStarted;
    SyncCompletedEvent _syncCompleted;
    DateTimeEvent _dateTimeChanged;
    DateTimeEvent _syncStateChanged;
};

}  // namespace Wendax::Timing
