#pragma once
// A tween's callback slot that may be replaced from inside its own call.
#include <functional>

namespace Platform::Tweening {

/// Holds one callback. Errors thrown by the callback are logged to the engine console and
/// swallowed so one faulty handler cannot stop the other tweens of the frame.
class TweenCallback {
public:
    TweenCallback() = default;
    explicit TweenCallback(std::function<void()> fn) : _fn(std::move(fn)) {}

    /// Replacing the callback while it runs takes effect when it returns (destroying a running
    /// std::function would free the closure under its own feet).
    void Set(std::function<void()> fn);
    void Invoke();
    explicit operator bool() const { return static_cast<bool>(_fn); }

private:
    std::function<void()> _fn;
    std::function<void()> _pending;
    int _running = 0;
    bool _hasPending = false;
};

}  // namespace Platform::Tweening
