#pragma once
// Helpers for tasks that run beside their caller: continue on the main thread, report a failed
// background task on the engine console, or drop a task with its error observed.
#include <type_traits>
#include <utility>

#include "platform/core/Console.h"
#include "platform/runtime/Task.h"

namespace Vornis::Threading {

/// Awaits a task without raising its error.
template <class T>
struct NoThrowAwaiter {
    std::shared_ptr<Platform::Detail::TaskState<T>> state;
    bool await_ready() const noexcept { return state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> h) { return state->AddContinuation(h); }
    /// Reads the error, which marks it observed, without raising it.
    std::exception_ptr await_resume() const { return state->Error(); }
};

template <class T>
NoThrowAwaiter<T> NoThrow(const Platform::Task<T>& task) {
    return NoThrowAwaiter<T>{task.State()};
}

namespace TaskExtensions {

namespace Detail {
template <class R>
struct Unwrap {
    using type = R;
};
template <class R>
struct Unwrap<Platform::Task<R>> {
    using type = R;
};
}  // namespace Detail

/// Calls `continuation(task)` on the main thread once the task has finished, whatever its
/// outcome, and returns the continuation's task.
template <class T, class F>
auto ContinueInContextWith(const Platform::Task<T>& task, F continuation)
    -> Platform::Task<typename Detail::Unwrap<std::invoke_result_t<F, const Platform::Task<T>&>>::type> {
    using R = std::invoke_result_t<F, const Platform::Task<T>&>;
    auto watched = task.Share();
    co_await NoThrow(watched);
    if constexpr (std::is_void_v<R>) {
        continuation(watched);
    } else if constexpr (std::is_same_v<R, typename Detail::Unwrap<R>::type>) {
        co_return continuation(watched);
    } else if constexpr (std::is_void_v<typename Detail::Unwrap<R>::type>) {
        co_await continuation(watched);
    } else {
        co_return co_await continuation(watched);
    }
}

/// On the main thread after the task finished: a failure is written to the engine console as
/// an exception (the aggregate of its errors); a cancellation only when `logIfCanceled`, as the
/// error "Task cancelled".
template <class T>
Platform::Task<void> ApplyEngineExceptionLogger(const Platform::Task<T>& task, bool logIfCanceled = false) {
    return ContinueInContextWith(task, [logIfCanceled](const Platform::Task<T>& t) {
        if (t.IsFaulted())
            Platform::Console::LogException(t.Exception());
        else if (logIfCanceled && t.IsCanceled())
            Platform::Console::LogError("Task cancelled");
    });
}

/// Awaits the task through NoThrowAwaiter and reads its error; logs nothing.
template <class T>
Platform::Task<void> ForgetAwaited(const Platform::Task<T>& task) {
    auto watched = task.Share();
    co_await NoThrow(watched);
}

/// Drops a task: one still running or failed gets ForgetAwaited; a finished one is left alone.
template <class T>
void Forget(const Platform::Task<T>& task) {
    if (!task.Valid()) return;
    if (!task.IsCompleted() || task.IsFaulted()) (void)ForgetAwaited(task);
}

}  // namespace TaskExtensions
}  // namespace Vornis::Threading
