#pragma once
// A countdown towards a deadline that ticks at an update period and tells its views when it
// starts, moves on and ends. Owned by the feature that creates it; main thread.
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/data/DateTime.h"

namespace Wendax::UI {

class TimerController {
public:
    TimerController() = default;
    TimerController(const TimerController&) = delete;
    TimerController& operator=(const TimerController&) = delete;
    virtual ~TimerController() = default;

    /// Reads as empty once this controller is gone: what views hold, since the owner may free a
    /// timer while views of it still live.
    std::weak_ptr<TimerController> Handle() const { return _self; }

    /// Remaining time and its fraction of the starting span (1 at the start, falling to 0).
    Platform::Event<Platform::TimeSpan, float>& Updated() { return _updated; }
    Platform::Event<>& Started() { return _started; }
    /// Raised once when the remaining time reaches zero (or by Stop, unless silent).
    Platform::Event<>& Ended() { return _ended; }

    virtual bool IsActive() const = 0;
    /// The remaining time at the last tick.
    Platform::TimeSpan TimeSpan() const { return _timeSpan; }
    float UpdatePeriod() const { return _updatePeriod; }
    virtual void ChangeUpdatePeriod(float period) { _updatePeriod = period; }

    /// Counts down with `remaining`; the starting span is the given one or remaining() now.
    virtual void Start(std::function<Platform::TimeSpan()> remaining, std::optional<Platform::TimeSpan> startingSpan = std::nullopt,
                       bool silent = false, bool localTime = true);
    /// Towards `endTime` on device UTC (`localTime`) or on the game clock (TimeManager::UtcNow).
    void Start(Platform::DateTime endTime, std::optional<Platform::TimeSpan> startingSpan = std::nullopt, bool silent = false,
               bool localTime = true);
    /// Towards now + `seconds` on the chosen clock.
    void StartSeconds(double seconds, std::optional<Platform::TimeSpan> startingSpan = std::nullopt, bool silent = false,
                      bool localTime = true);
    /// Updated with the last value, the ticks stop, then Ended unless silent.
    virtual void Stop(bool silent = false);
    virtual void SetPaused(bool isPaused) = 0;
    /// One tick: the remaining time now; zero or less stops (and ends) the countdown.
    virtual void UpdateTimerState();
    /// Stops ticking and drops the time source.
    virtual void Dispose() { _remainingTimeFunc = nullptr; }

    Platform::TimeSpan GetCurrentTimeSpan() const { return _remainingTimeFunc ? _remainingTimeFunc() : Platform::TimeSpan::Zero(); }
    float GetNormalizedTime() const { return GetNormalizedTime(GetCurrentTimeSpan()); }
    float GetNormalizedTime(Platform::TimeSpan span) const;
    /// Shows a chosen value on an idle timer (no state changes).
    void Simulate(Platform::TimeSpan span);

protected:
    virtual void StopUpdate() = 0;

private:
    // Owns nothing: only the handles' liveness ends with the controller.
    const std::shared_ptr<TimerController> _self{this, [](TimerController*) {}};
    Platform::Event<Platform::TimeSpan, float> _updated;
    Platform::Event<> _started;
    Platform::Event<> _ended;
    Platform::TimeSpan _timeSpan;
    float _updatePeriod = 1.0f / 60.0f;
    std::function<Platform::TimeSpan()> _remainingTimeFunc;
    Platform::TimeSpan _startingSpan;
};

}  // namespace Wendax::UI
