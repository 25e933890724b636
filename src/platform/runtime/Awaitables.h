#pragma once
// Frame-loop waits for coroutines: next frame, delays in scaled / unscaled / real time, and
// WaitUntil / WaitWhile. Each takes a token; a cancelled wait resumes at the next frame's posted
// actions and throws OperationCanceledException (at once when already cancelled).
#include <coroutine>
#include <functional>
#include <memory>

#include "platform/core/TimeSpan.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {

// g++ 12 destroys a temporary that lives until the end of a co_await expression twice when the
// await throws (a cancelled wait does). Build such arguments — a lambda for WaitUntil, a token made
// by `cond ? token : None()` — as named locals before the co_await.

class FrameWait {
public:
    enum class Mode { NextFrame, Deadline, Until };
    FrameWait(Mode mode, FrameLoop::TimeKind kind, double seconds, std::function<bool()> predicate,
              CancellationToken token);
    FrameWait(FrameWait&&) noexcept = default;
    FrameWait(const FrameWait&) = delete;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;

private:
    Mode _mode;
    FrameLoop::TimeKind _kind;
    double _seconds;
    std::function<bool()> _predicate;
    CancellationToken _token;
    bool _cancelled = false;
    // The loop (and an in-flight cancellation) own the wait; this only observes it.
    std::weak_ptr<FrameLoop::Wait> _wait;
    CancellationTokenRegistration _registration;
};

/// Resumes at the next frame.
FrameWait NextFrame(CancellationToken token = {});
/// Scaled game time (stops while the time scale is 0). A delay of zero or less does not wait.
FrameWait Delay(TimeSpan delay, CancellationToken token = {});
FrameWait DelaySeconds(double seconds, CancellationToken token = {});
/// Unscaled frame time.
FrameWait DelayUnscaled(TimeSpan delay, CancellationToken token = {});
/// Real time since start-up.
FrameWait DelayRealtime(TimeSpan delay, CancellationToken token = {});
/// Checked at once, then once per frame.
FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace Platform
