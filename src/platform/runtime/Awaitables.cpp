/*
 * Turns frame-loop events into something a coroutine can co_await. The factory functions at the
 * end pick a mode, clock and duration or predicate for a FrameWait. On co_await, await_ready
 * decides whether to suspend at all, await_suspend hands the coroutine handle to the FrameLoop and
 * hooks up the token, and await_resume throws if the wait was cancelled.
 */
#include "platform/runtime/Awaitables.h"

#include "platform/core/Errors.h"
#include "platform/runtime/Dispatcher.h"

namespace Platform {

FrameWait::FrameWait(Mode mode, FrameLoop::TimeKind kind, double seconds, std::function<bool()> predicate,
                     CancellationToken token)
    : _mode(mode), _kind(kind), _seconds(seconds), _predicate(std::move(predicate)), _token(std::move(token)) {}

// Cancellation is tested first, so a cancelled token wins over a delay of zero or a predicate that
// already holds. NextFrame otherwise always suspends.
bool FrameWait::await_ready() {
    if (_token.IsCancellationRequested()) {
        _cancelled = true;
        return true;
    }
    if (_mode == Mode::Deadline) return _seconds <= 0;
    if (_mode == Mode::Until) return _predicate();
    return false;
}

void FrameWait::await_suspend(std::coroutine_handle<> handle) {
    auto wait = std::make_shared<FrameLoop::Wait>();
    wait->Handle = handle;
    _wait = wait;
    auto& loop = FrameLoop::Instance();
    switch (_mode) {
        case Mode::NextFrame: loop.ScheduleNextFrame(wait); break;
        // The delay counts from the moment of suspension, not from the factory call: 0.5 seconds
        // awaited at clock time 12.5 is due at 13.0.
        case Mode::Deadline: loop.ScheduleAt(wait, _kind, loop.Now(_kind) + _seconds); break;
        // The predicate moves into the loop, so this object cannot evaluate it again afterwards.
        case Mode::Until: loop.ScheduleUntil(wait, std::move(_predicate)); break;
    }
    if (_token.CanBeCanceled()) {
        std::weak_ptr<FrameLoop::Wait> weak = wait;
        // Registered last: a token cancelled meanwhile runs this at once, which only posts.
        _registration = _token.Register([weak] {
            if (auto w = weak.lock()) Dispatcher::Post([w] { w->Fire(true); });
        });
    }
}

void FrameWait::await_resume() const {
    // An expired wait counts as not cancelled. The posted cancellation holds the wait strongly
    // while firing it, so its flag is still readable then.
    auto wait = _wait.lock();
    if (_cancelled || (wait && wait->Cancelled)) throw OperationCanceledException();
}

FrameWait NextFrame(CancellationToken token) {
    // NextFrame mode ignores the clock and the seconds; they merely fill the parameters.
    return FrameWait(FrameWait::Mode::NextFrame, FrameLoop::TimeKind::Scaled, 0, {}, std::move(token));
}

FrameWait Delay(TimeSpan delay, CancellationToken token) {
    return FrameWait(FrameWait::Mode::Deadline, FrameLoop::TimeKind::Scaled, delay.TotalSeconds(), {}, std::move(token));
}

FrameWait DelaySeconds(double seconds, CancellationToken token) {
    return FrameWait(FrameWait::Mode::Deadline, FrameLoop::TimeKind::Scaled, seconds, {}, std::move(token));
}

FrameWait DelayUnscaled(TimeSpan delay, CancellationToken token) {
    return FrameWait(FrameWait::Mode::Deadline, FrameLoop::TimeKind::Unscaled, delay.TotalSeconds(), {}, std::move(token));
}

FrameWait DelayRealtime(TimeSpan delay, CancellationToken token) {
    return FrameWait(FrameWait::Mode::Deadline, FrameLoop::TimeKind::Realtime, delay.TotalSeconds(), {}, std::move(token));
}

FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw ArgumentNullException("predicate");
    return FrameWait(FrameWait::Mode::Until, FrameLoop::TimeKind::Scaled, 0, std::move(predicate), std::move(token));
}

FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    // Needed although WaitUntil checks too: the wrapping lambda is never empty, so an empty
    // predicate would slip past that check and fail when called.
    if (!predicate) throw ArgumentNullException("predicate");
    return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}

}  // namespace Platform
