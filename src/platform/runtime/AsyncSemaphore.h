#pragma once
// A counting semaphore awaited by coroutines, with a time-out on the frame loop's real-time clock.
#include <cstddef>
#include <deque>
#include <memory>

#include "platform/core/TimeSpan.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform {

/// Waiters are served first come, first served. Main thread only (a token may be cancelled from
/// another thread: the waiter then ends at the next frame's posted actions).
class AsyncSemaphore {
public:
    /// ArgumentOutOfRangeException unless 0 <= initialCount <= maxCount and maxCount > 0.
    explicit AsyncSemaphore(int initialCount = 1, int maxCount = 1);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
    ~AsyncSemaphore();

    int CurrentCount() const;
    std::size_t WaitingCount() const;
    /// True once a slot is taken (at once when one is free), false when `timeout` of real time
    /// passed first; a negative timeout waits without limit. Cancelled through the token, or
    /// when the semaphore is disposed while waiting. ObjectDisposedException after Dispose.
    Task<bool> WaitAsync(TimeSpan timeout, CancellationToken token = {});
    /// Hands the slot to the oldest waiter, or frees it. InvalidOperationException when the count
    /// would pass its maximum; ObjectDisposedException after Dispose.
    void Release();
    /// Cancels the waiters (at the next frame's posted actions) and refuses further use.
    void Dispose();
    bool IsDisposed() const;

    static constexpr const char* ObjectName = "AsyncSemaphore";

private:
    struct Waiter;
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace Platform
