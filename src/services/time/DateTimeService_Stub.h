#pragma once
// The clock when the service is switched off: the plain device clock, never verified.
#include "services/time/DateTimeServiceEvents.h"

namespace Wendax::Timing {

/// Answers at once; its events can be subscribed but are never raised.
class DateTimeService_Stub : public DateTimeServiceEvents {
public:
    bool IsEnabled() const override { return false; }
    bool IsReady() const override { return true; }
    bool IsSynchronized() const override { return false; }
    Platform::DateTime UtcNow() const override;

    /// Already completed.
    Platform::Task<void> SynchronizeAsync(Platform::CancellationToken token = {}) override;
    using IDateTimeService::GetVerifiedDateTimeAsync;
    /// Already completed, with no value.
    Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(
        bool forceSync, Platform::CancellationToken token = {}) override;
};

}  // namespace Wendax::Timing
