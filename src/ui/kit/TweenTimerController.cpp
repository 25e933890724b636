/*
 * Drives the base timer with an endless tween sequence whose callback runs UpdateTimerState.
 * Starting or changing the period replaces the sequence, and stopping kills it and empties the
 * handle, so one sequence at most ticks at a time. IsActive reads that handle, which makes the
 * order of killing and calling the base matter.
 */
#include "ui/kit/TweenTimerController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/Tweens.h"

namespace Wendax::UI {

TweenTimerController::~TweenTimerController() { StopTween(); }

bool TweenTimerController::IsActive() const { return _timerTween.IsActive() && _timerTween.IsPlaying(); }

void TweenTimerController::Start(std::function<Platform::TimeSpan()> remaining, std::optional<Platform::TimeSpan> startingSpan,
                                 bool silent, bool localTime) {
    // The old ticks go first: an end already passed then ends the countdown once, at the new
    // ticks' first update, and not also through the immediate tick below.
    StopTween();
    TimerController::Start(std::move(remaining), startingSpan, silent, localTime);
    UpdateTimerState();
    RestartTween();
}

void TweenTimerController::RestartTween() {
    StopTween();
    _timerTween = Platform::Tweening::Tweens::CreateSequence();
    // The callback comes before the interval, so a tick opens each loop. It holds a bare this,
    // which is why the destructor kills the sequence.
    _timerTween.AppendCallback([this] { UpdateTimerState(); }).AppendInterval(UpdatePeriod());
    _timerTween.SetUpdate(true).SetId(static_cast<const void*>(this)).SetLoops(-1);
}

void TweenTimerController::ChangeUpdatePeriod(float period) {
    const float current = UpdatePeriod();
    // The tolerance is a millionth of the larger period; the tiny floor lets two zeros pass the
    // strict comparison.
    const bool same = std::fabs(period - current) < std::max(1e-6f * std::max(std::fabs(period), std::fabs(current)),
                                                             8.0f * std::numeric_limits<float>::min());
    // Without a live sequence even an equal period goes on and starts the ticks.
    if (_timerTween.IsActive() && same) return;
    TimerController::ChangeUpdatePeriod(period);
    RestartTween();
}

void TweenTimerController::Stop(bool silent) {
    // Read first, since StopTween clears the handle that IsActive looks at.
    const bool wasActive = IsActive();
    StopTween();
    if (wasActive) TimerController::Stop(silent);
}

void TweenTimerController::SetPaused(bool isPaused) {
    if (!_timerTween.IsActive()) return;
    if (isPaused)
        _timerTween.Pause();
    else
        _timerTween.Play();
}

void TweenTimerController::StopTween() {
    if (_timerTween.IsActive()) _timerTween.Kill();
    _timerTween = {};
}

void TweenTimerController::Dispose() {
    StopTween();
    TimerController::Dispose();
}

}  // namespace Wendax::UI
