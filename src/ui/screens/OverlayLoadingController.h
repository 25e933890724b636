#pragma once
// A full-screen loading overlay that, once shown, stays at least a minimum time.
#include <functional>

#include "platform/core/TimeSpan.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax {

/// Shown by activating its object and hidden by deactivating it. Main thread only.
class OverlayLoadingController : public Platform::Component {
public:
    static constexpr int DefaultMinimumTime = 2000;

    /// Milliseconds the overlay stays at least.
    int MinimumTime() const { return _minimumTime; }
    void SetMinimumTime(int milliseconds) { _minimumTime = milliseconds; }

    /// Notes the real time and shows the overlay.
    void Activate();
    /// Returns at once. Once the overlay has been shown the minimum time (whole milliseconds since
    /// Activate, truncated; waiting the rest in real time), hides it and calls the callback.
    void Deactivate(std::function<void()> callback);

private:
    static Platform::Task<void> DeactivateAsync(Platform::ObjectRef<OverlayLoadingController> self, int wait,
                                                std::function<void()> callback);

    int _minimumTime = DefaultMinimumTime;
    /// Real time since start-up at the last Activate (in ticks, so whole milliseconds are exact).
    Platform::TimeSpan _startedIn;
};

}  // namespace Wendax
