#pragma once
// The network-corrected clock that timed game features read instead of the device clock.
#include <functional>
#include <optional>

#include "platform/core/Event.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Timing {

/// Handler of DateTimeChanged and SyncStateChanged: the service's corrected UTC time and whether
/// it is verified, both read when the event is raised.
using DateTimeEventDelegate = std::function<void(Platform::DateTime, bool)>;
using DateTimeEvent = Platform::Event<Platform::DateTime, bool>;
using SyncStartedEvent = Platform::Event<>;
/// The argument tells whether a provider answered.
using SyncCompletedEvent = Platform::Event<bool>;

/// Main thread only; asynchronous operations continue there. Events are raised on it too.
class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;

    virtual bool IsEnabled() const = 0;
    /// False until start-up has ended.
    virtual bool IsReady() const = 0;
    /// True while the last synchronisation got a time and no pause or resume came after it.
    virtual bool IsSynchronized() const = 0;
    /// Device UTC corrected by the last known deviation; valid at any time.
    virtual Platform::DateTime UtcNow() const = 0;

    virtual SyncStartedEvent& SyncStarted() = 0;
    virtual SyncCompletedEvent& SyncCompleted() = 0;
    /// The corrected time jumped (a deviation appeared, vanished or changed by whole seconds).
    virtual DateTimeEvent& DateTimeChanged() = 0;
    /// IsSynchronized changed.
    virtual DateTimeEvent& SyncStateChanged() = 0;

    /// Starts a synchronisation or joins the running one. The task ends with it, or as cancelled
    /// when `token` is; cancelling the token never stops the synchronisation itself.
    virtual Platform::Task<void> SynchronizeAsync(Platform::CancellationToken token = {}) = 0;
    /// UtcNow when verified, else none; with `forceSync` an unverified service first synchronises.
    virtual Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(
        bool forceSync, Platform::CancellationToken token = {}) = 0;
    Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(Platform::CancellationToken token = {}) {
        return GetVerifiedDateTimeAsync(false, token);
    }
};

}  // namespace Wendax::Timing
