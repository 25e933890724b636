#pragma once
// Runs a synchronisation function again after the delay the function itself asks for, in real
// time, until interrupted or disposed.
#include <functional>
#include <memory>

#include "platform/data/DateTime.h"
#include "platform/runtime/Cancellation.h"

namespace Wendax::Timing {

/// Main thread. The function gets the game clock's UTC time and sets the seconds until its next
/// run; leaving the largest value, or setting 0 or less, schedules nothing. The wait is real time,
/// so it runs on while the game's time scale is 0.
class Synchronizer {
public:
    using SyncFunc = std::function<void(Platform::DateTime utcNow, double& delaySeconds)>;

    /// Does not run the function.
    explicit Synchronizer(SyncFunc syncFunc);
    /// Disposes.
    ~Synchronizer();
    Synchronizer(const Synchronizer&) = delete;
    Synchronizer& operator=(const Synchronizer&) = delete;

    /// Runs the function now and schedules its next run. With `interrupt` the pending wait is
    /// cancelled first; without, a new wait runs beside any pending one.
    void Sync(bool interrupt = false);
    /// Cancels the pending waits; no wait completes afterwards and Sync schedules nothing more.
    void Dispose();

    /// The state the pending waits share (they may outlive the synchronizer).
    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

}  // namespace Wendax::Timing
