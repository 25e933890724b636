#pragma once
// The one pending re-check of a timed map feature: a delay of real (unscaled) time on the frame
// loop that calls back once it ends, unless a new start or a cancel dropped it first.
#include <functional>

#include "platform/core/TimeSpan.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Game {

/// Main thread. Its owner may be gone when a dropped delay ends: the callback of a dropped delay
/// never runs, and neither does one whose PendingDelay was destroyed.
class PendingDelay {
public:
    PendingDelay() = default;
    PendingDelay(const PendingDelay&) = delete;
    PendingDelay& operator=(const PendingDelay&) = delete;
    ~PendingDelay() { Cancel(); }

    /// Drops the running delay and starts one of `delay` (zero or less: until the next frame).
    void Start(Platform::TimeSpan delay, std::function<void()> elapsed);
    /// Drops the running delay, if any.
    void Cancel();
    bool IsPending() const { return _pending; }

private:
    Platform::Task<void> Run(Platform::TimeSpan delay, Platform::CancellationToken token);

    Platform::CancellationTokenSource _cancellation;
    std::function<void()> _elapsed;
    bool _pending = false;
};

}  // namespace Game
