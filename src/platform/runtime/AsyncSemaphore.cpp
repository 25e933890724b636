/*
 * Limits concurrent use by counting free slots and queueing coroutines when none is left.
 * WaitAsync takes a slot at once or queues a Waiter, which then ends in one of four ways: Release,
 * time-out, token cancellation or Dispose. Whichever takes the waiter out of the queue first
 * decides its result. Slots are free only while nobody queues, because WaitAsync queues at count 0
 * and Release raises the count just when the queue is empty.
 */
#include "platform/runtime/AsyncSemaphore.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {

struct AsyncSemaphore::Waiter {
    TaskCompletionSource<bool> completion;
    std::shared_ptr<FrameLoop::Wait> timer;
    CancellationTokenRegistration registration;

    /// Stops the time-out and the token from also ending this waiter.
    void Detach() {
        if (timer) timer->Done = true;
        timer.reset();
        registration = {};
    }
};

struct AsyncSemaphore::State {
    int count;
    int maxCount;
    bool disposed = false;
    std::deque<std::shared_ptr<Waiter>> waiters;

    /// Takes the waiter out of the queue; false when it was already served or ended.
    bool Remove(const std::shared_ptr<Waiter>& waiter) {
        auto it = std::find(waiters.begin(), waiters.end(), waiter);
        if (it == waiters.end()) return false;
        waiters.erase(it);
        return true;
    }
};

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) {
    // Tested first, so a call with both arguments 0 reports maxCount.
    if (maxCount <= 0) throw ArgumentOutOfRangeException("maxCount");
    if (initialCount < 0 || initialCount > maxCount) throw ArgumentOutOfRangeException("initialCount");
    _state = std::make_shared<State>();
    _state->count = initialCount;
    _state->maxCount = maxCount;
}

AsyncSemaphore::~AsyncSemaphore() { Dispose(); }

int AsyncSemaphore::CurrentCount() const { return _state->count; }

std::size_t AsyncSemaphore::WaitingCount() const { return _state->waiters.size(); }

bool AsyncSemaphore::IsDisposed() const { return _state->disposed; }

Task<bool> AsyncSemaphore::WaitAsync(TimeSpan timeout, CancellationToken token) {
    if (_state->disposed) throw ObjectDisposedException(ObjectName);
    // Comes before the count is looked at, so a cancelled caller uses up no slot even when one is
    // free.
    if (token.IsCancellationRequested()) return Task<bool>::FromCanceled();
    if (_state->count > 0) {
        --_state->count;
        return FromResult(true);
    }
    // A zero time-out is a plain try: it fails at once without queueing.
    if (timeout == TimeSpan::Zero()) return FromResult(false);

    auto waiter = std::make_shared<Waiter>();
    auto task = waiter->completion.GetTask();
    _state->waiters.push_back(waiter);
    std::weak_ptr<State> weakState = _state;
    // The waiter owns its timer and the timer owns this callback, so a strong pointer would form a
    // cycle. The weak state also lets the semaphore go away while a callback is pending.
    std::weak_ptr<Waiter> weakWaiter = waiter;
    // A negative time-out skips this block, leaving the waiter without a timer.
    if (timeout > TimeSpan::Zero()) {
        waiter->timer = std::make_shared<FrameLoop::Wait>();
        waiter->timer->Callback = [weakState, weakWaiter] {
            auto state = weakState.lock();
            auto w = weakWaiter.lock();
            if (!state || !w || !state->Remove(w)) return;
            w->Detach();
            w->completion.TrySetResult(false);
        };
        auto& loop = FrameLoop::Instance();
        loop.ScheduleAt(waiter->timer, FrameLoop::TimeKind::Realtime,
                        loop.Now(FrameLoop::TimeKind::Realtime) + timeout.TotalSeconds());
    }
    // The token may be cancelled on any thread: the waiter ends on the main thread.
    waiter->registration = token.Register([weakState, weakWaiter] {
        Dispatcher::Post([weakState, weakWaiter] {
            auto state = weakState.lock();
            auto w = weakWaiter.lock();
            if (!state || !w || !state->Remove(w)) return;
            w->Detach();
            w->completion.TrySetCanceled();
        });
    });
    return task;
}

void AsyncSemaphore::Release() {
    if (_state->disposed) throw ObjectDisposedException(ObjectName);
    // With nobody queued, a release beyond the maximum throws and leaves the count as it was.
    if (_state->waiters.empty()) {
        if (_state->count >= _state->maxCount)
            throw InvalidOperationException(
                "Adding the specified count to the semaphore would cause it to exceed its maximum count.");
        ++_state->count;
        return;
    }
    // The slot goes straight to the oldest waiter, so no newcomer can take it in between.
    auto waiter = _state->waiters.front();
    // The count is not touched: with count 0 and two waiters, a release leaves count 0 and one
    // waiter.
    _state->waiters.pop_front();
    waiter->Detach();
    waiter->completion.TrySetResult(true);
}

void AsyncSemaphore::Dispose() {
    if (_state->disposed) return;
    // Set before the waiters are ended, so a repeated Dispose returns early and new waits or
    // releases throw.
    _state->disposed = true;
    // Emptying the queue makes a cancellation already posted find nothing to remove. The actions
    // posted below own their waiters, so they still complete after the semaphore is destroyed.
    auto waiters = std::move(_state->waiters);
    _state->waiters.clear();
    for (auto& waiter : waiters) {
        waiter->Detach();
        // Posted, so that no waiter resumes inside its owner's clean-up.
        Dispatcher::Post([waiter] { waiter->completion.TrySetCanceled(); });
    }
}

}  // namespace Platform
