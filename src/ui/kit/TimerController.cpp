/*
 * Holds the countdown's arithmetic and event order, while derived classes supply the ticking. Each
 * start becomes a function that returns the remaining time, and a tick asks it afresh instead of
 * subtracting, so late or uneven ticks add no drift.
 */
#include "ui/kit/TimerController.h"

#include <algorithm>

#include "services/time/TimeManager.h"

namespace Wendax::UI {

void TimerController::Start(std::function<Platform::TimeSpan()> remaining, std::optional<Platform::TimeSpan> startingSpan,
                            bool silent, bool /*localTime*/) {
    // Set before the next line, which may call it to measure the starting span.
    _remainingTimeFunc = std::move(remaining);
    _startingSpan = startingSpan ? *startingSpan : GetCurrentTimeSpan();
    if (!silent) _started.Raise();
}

void TimerController::Start(Platform::DateTime endTime, std::optional<Platform::TimeSpan> startingSpan, bool silent,
                            bool localTime) {
    auto remaining = [endTime, localTime] {
        return endTime - (localTime ? Platform::DateTime::UtcNow() : TimeManager::UtcNow());
    };
    // Goes through the virtual overload, so a derived class overriding it also handles deadline
    // starts.
    Start(std::function<Platform::TimeSpan()>(remaining), startingSpan, silent, localTime);
}

void TimerController::StartSeconds(double seconds, std::optional<Platform::TimeSpan> startingSpan, bool silent, bool localTime) {
    const auto now = localTime ? Platform::DateTime::UtcNow() : TimeManager::UtcNow();
    Start(now.AddSeconds(seconds), startingSpan, silent, localTime);
}

void TimerController::Stop(bool silent) {
    _updated.Raise(_timeSpan, GetNormalizedTime(_timeSpan));
    // Ticks stop before Ended is raised, so a handler that starts the timer again does not have
    // its new ticks stopped here.
    StopUpdate();
    if (!silent) _ended.Raise();
}

void TimerController::UpdateTimerState() {
    _timeSpan = GetCurrentTimeSpan();
    if (_timeSpan.TotalMilliseconds() <= 0.0) {
        Stop(false);
        return;
    }
    _updated.Raise(_timeSpan, GetNormalizedTime(_timeSpan));
}

// With a 120 s starting span, 30 s left gives 0.25, 150 s gives 1 and a negative rest gives 0.
float TimerController::GetNormalizedTime(Platform::TimeSpan span) const {
    const double starting = _startingSpan.TotalMilliseconds();
    // A timer started at or after its end has no span to be a fraction of.
    if (starting <= 0.0) return 0.0f;
    const auto fraction = static_cast<float>(span.TotalMilliseconds() / starting);
    // NaN (an empty starting span over zero) reads as 0, like a clamp of a comparison chain.
    if (!(fraction > 0.0f)) return 0.0f;
    return std::min(fraction, 1.0f);
}

void TimerController::Simulate(Platform::TimeSpan span) {
    if (!IsActive()) _updated.Raise(span, GetNormalizedTime(span));
}

}  // namespace Wendax::UI
