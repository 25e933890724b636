/*
 * Runs one cancellable delay at a time as a coroutine: Start drops the earlier one, and Run clears
 * the pending state before it calls back.
 */
#include "map/PendingDelay.h"

#include <utility>

#include "app/TaskExtensions.h"
#include "platform/runtime/Awaitables.h"

namespace Game {

void PendingDelay::Start(Platform::TimeSpan delay, std::function<void()> elapsed) {
    Cancel();
    _pending = true;
    _elapsed = std::move(elapsed);
    auto task = Run(delay, _cancellation.Token());
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task);
}

void PendingDelay::Cancel() {
    if (!_pending) return;
    _pending = false;
    _elapsed = nullptr;
    _cancellation.Cancel();
    // A cancelled source stays cancelled, so the next Start needs a new one.
    _cancellation = Platform::CancellationTokenSource();
}

Platform::Task<void> PendingDelay::Run(Platform::TimeSpan delay, Platform::CancellationToken token) {
    try {
        if (delay.Ticks() > 0)
            co_await Platform::DelayRealtime(delay, token);
        else
            co_await Platform::NextFrame(token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;  // dropped; its owner may be gone
    }
    _pending = false;
    // Moved out first, so that the callback may call Start again or destroy this object.
    auto elapsed = std::exchange(_elapsed, nullptr);
    if (elapsed) elapsed();
}

}  // namespace Game
