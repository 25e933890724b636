/*
 * Runs a stored handler and parks a replacement made during the run.
 */
#include "platform/tween/TweenCallback.h"

#include "platform/core/Console.h"

namespace Platform::Tweening {

void TweenCallback::Set(std::function<void()> fn) {
    if (_running > 0) {
        _pending = std::move(fn);
        _hasPending = true;
        return;
    }
    _fn = std::move(fn);
}

void TweenCallback::Invoke() {
    if (!_fn) return;
    ++_running;
    Console::Guarded(_fn);
    // Counts depth because a handler may invoke itself: an inner return at depth 1 must not
    // replace the closure still running outside.
    if (--_running == 0 && _hasPending) {
        _fn = std::move(_pending);
        _pending = nullptr;
        _hasPending = false;
    }
}

}  // namespace Platform::Tweening
