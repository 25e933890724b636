#pragma once
// The countdown driven by a looping tween sequence on unscaled time.
#include "platform/tween/Sequence.h"
#include "ui/kit/TimerController.h"

namespace Wendax::UI {

/// Ticks at once when started, then once every UpdatePeriod of real time. Main thread.
class TweenTimerController final : public TimerController {
public:
    TweenTimerController() = default;
    TweenTimerController(const TweenTimerController&) = delete;
    TweenTimerController& operator=(const TweenTimerController&) = delete;
    ~TweenTimerController() override;

    /// A sequence exists and plays (a paused timer is not active).
    bool IsActive() const override;
    using TimerController::Start;
    void Start(std::function<Platform::TimeSpan()> remaining, std::optional<Platform::TimeSpan> startingSpan = std::nullopt,
               bool silent = false, bool localTime = true) override;
    /// Restarts the ticks only when the period really changes.
    void ChangeUpdatePeriod(float period) override;
    /// The base's Stop runs only when the timer was active.
    void Stop(bool silent = false) override;
    void SetPaused(bool isPaused) override;
    void Dispose() override;

protected:
    void StopUpdate() override { StopTween(); }

private:
    void RestartTween();
    void StopTween();

    Platform::Tweening::Sequence _timerTween;
};

}  // namespace Wendax::UI
