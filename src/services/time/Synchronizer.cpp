/*
 * Runs a callback that reports how long to wait until its next run, and repeats it after that
 * delay. Each pass arms at most one wait, which calls Sync again unless it was cancelled or the
 * shared state is gone.
 */
#include "services/time/Synchronizer.h"

#include <limits>
#include <memory>

#include "app/TaskExtensions.h"
#include "platform/runtime/Awaitables.h"
#include "services/time/TimeManager.h"

namespace Wendax::Timing {

// Shared with the waits, so that a wait completing after the synchronizer went finds it gone.
struct Synchronizer::Shared : std::enable_shared_from_this<Synchronizer::Shared> {
    SyncFunc syncFunc;
    /// None once disposed.
    std::unique_ptr<Platform::CancellationTokenSource> syncCTS = std::make_unique<Platform::CancellationTokenSource>();

    void Sync(bool interrupt);
};

namespace {

Platform::Task<void> WaitAndSync(std::weak_ptr<Synchronizer::Shared> weak, double delaySeconds,
                                 Platform::CancellationToken token) {
    co_await Platform::DelayRealtime(Platform::TimeSpan::FromSeconds(delaySeconds), token);
    // The locked pointer keeps the state alive for the whole pass, even if the callback destroys
    // the synchronizer.
    if (auto shared = weak.lock(); shared && !token.IsCancellationRequested()) shared->Sync(false);
}

}  // namespace

void Synchronizer::Shared::Sync(bool interrupt) {
    if (interrupt) {
        if (syncCTS) syncCTS->Cancel();
        // A cancelled source stays cancelled, so new waits need a fresh one.
        syncCTS = std::make_unique<Platform::CancellationTokenSource>();
    }
    double delay = std::numeric_limits<double>::max();
    if (syncFunc) syncFunc(TimeManager::UtcNow(), delay);
    // Checked after the callback, which may have disposed the synchronizer. A delay of 30 arms a
    // wait of 30 seconds; zero, a negative or the untouched maximum arms none.
    if (!syncCTS || !(delay > 0 && delay < std::numeric_limits<double>::max())) return;
    // A cancelled wait ends as a cancelled task that nobody awaits.
    Vornis::Threading::TaskExtensions::Forget(WaitAndSync(weak_from_this(), delay, syncCTS->Token()));
}

Synchronizer::Synchronizer(SyncFunc syncFunc) : _shared(std::make_shared<Shared>()) { _shared->syncFunc = std::move(syncFunc); }

Synchronizer::~Synchronizer() { Dispose(); }

void Synchronizer::Sync(bool interrupt) { _shared->Sync(interrupt); }

void Synchronizer::Dispose() {
    if (auto& source = _shared->syncCTS) {
        source->Cancel();
        source.reset();
    }
}

}  // namespace Wendax::Timing
