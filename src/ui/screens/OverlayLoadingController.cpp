/*
 * Shows a loading overlay and delays hiding it until its minimum time has passed. Activate records
 * the start, Deactivate works out the time left, and the coroutine waits, hides the overlay and
 * reports.
 */
#include "ui/screens/OverlayLoadingController.h"

#include "app/TaskExtensions.h"
#include "platform/core/Clock.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax {

void OverlayLoadingController::Activate() {
    _startedIn = Platform::Clock::SinceStartup();
    GetGameObject().SetActive(true);
}

void OverlayLoadingController::Deactivate(std::function<void()> callback) {
    const auto elapsed = static_cast<int>((Platform::Clock::SinceStartup() - _startedIn).TotalMilliseconds());
    // With the default 2000 ms, hiding after 1250.7 ms counts 1250 and waits 750; after 2000 ms or
    // more there is no wait.
    const int wait = elapsed < _minimumTime ? _minimumTime - elapsed : 0;
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
        DeactivateAsync(this, wait, std::move(callback)));
}

Platform::Task<void> OverlayLoadingController::DeactivateAsync(Platform::ObjectRef<OverlayLoadingController> self,
                                                               int wait, std::function<void()> callback) {
    if (wait > 0) {
        auto delay = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(static_cast<double>(wait)));
        co_await delay;
    }
    // The overlay may have gone with its scene meanwhile; whoever waits still hears the end.
    if (auto* overlay = self.Get()) overlay->GetGameObject().SetActive(false);
    // Called outside the check above, so it runs even when the overlay no longer exists.
    if (callback) callback();
}

}  // namespace Wendax
