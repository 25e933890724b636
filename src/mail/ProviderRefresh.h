#pragma once
// What the server mail and offers providers share: the refresh schedule with its polling cycle,
// and the user data written before each fetch.
#include <functional>
#include <optional>
#include <string>

#include "framework/ILogger.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {
class IUserDataProvider;
}

namespace Wendax::Mail {

/// When a provider's next refresh is due, on the engine's real-time clock since start-up (none:
/// nothing scheduled), and the cycle that polls it every 100 ms on the global token. Main thread.
class ProviderRefreshCycle {
public:
    using Sync = std::function<Platform::Task<void>(Platform::CancellationToken)>;
    using Failed = std::function<void(const std::exception_ptr&)>;

    ProviderRefreshCycle(bool autoSync, std::optional<Platform::TimeSpan> period)
        : _autoSync(autoSync), _period(period) {}

    /// Raises a period shorter than 3 minutes to 3 minutes; whether it did.
    bool EnforceShortestPeriod();
    void DueNow() { _next = 0.0f; }
    /// Due after `delay` seconds, or now for none.
    void DueAfter(float delay);
    void Suspend() { _next.reset(); }
    /// One period from now, or nothing without AutoSync.
    void ScheduleNext() { _next = NextTimestamp(); }
    std::optional<float> NextTimestamp() const;

    /// Starts the cycle: whenever a refresh is due it awaits `sync`; a failure reschedules one
    /// period later and goes to `failed`. It ends when the global token is cancelled.
    void Start(Sync sync, Failed failed);

private:
    Platform::Task<void> RunAsync();

    bool _autoSync;
    std::optional<Platform::TimeSpan> _period;
    std::optional<float> _next;
    Sync _sync;
    Failed _failed;
    Platform::Task<void> _cycle;
};

namespace ProviderUserData {
/// Writes the user data as `senderId`: false with the warning "<id>: There is no user data
/// provider." without one, false with "<id>: Failed to write user data." (LogException) when it fails.
Platform::Task<bool> TryWriteAsync(std::shared_ptr<Galvora::IUserDataProvider> provider, std::string senderId,
                                   std::shared_ptr<Loggers::ILogger> logger, Platform::CancellationToken token);
/// The provider's write / delete, or a completed task without one.
Platform::Task<void> WriteAsync(Galvora::IUserDataProvider* provider, const std::string& senderId,
                                Platform::CancellationToken token);
Platform::Task<void> DeleteAsync(Galvora::IUserDataProvider* provider, const std::string& senderId,
                                 Platform::CancellationToken token);
}  // namespace ProviderUserData

}  // namespace Wendax::Mail
