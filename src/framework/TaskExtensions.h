#pragma once
// Waiting for a task with a token of one's own, without cancelling the task itself.
#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax {

class TaskExtensions {
public:
    /// The task itself (a second handle on the same task).
    template <class T>
    static Platform::Task<T> Join(const Platform::Task<T>& task) {
        return task.Share();
    }

    /// The task itself when the token can never be cancelled. Otherwise a task that checks once
    /// per frame on the main loop: it ends at once for a task already finished, else on the first
    /// frame after the task finished, with the task's result or error (a cancelled task gives
    /// OperationCanceledException); when the token is cancelled first it ends as cancelled.
    /// Cancelling the token never cancels the joined task. Results are copied from the task.
    template <class T>
    static Platform::Task<T> Join(const Platform::Task<T>& task, Platform::CancellationToken token) {
        if (!token.CanBeCanceled()) return task.Share();
        return JoinAsync(task.Share(), std::move(token));
    }

private:
    template <class T>
    static Platform::Task<T> JoinAsync(Platform::Task<T> task, Platform::CancellationToken token) {
        while (!task.IsCompleted()) {
            token.ThrowIfCancellationRequested();
            // No token on the wait: cancellation is seen at the next frame's check, as the
            // completion is.
            co_await Platform::NextFrame();
        }
        if (task.IsCanceled()) throw Platform::OperationCanceledException();
        if constexpr (std::is_void_v<T>)
            co_await task;
        else
            co_return co_await task;
    }
};

}  // namespace Wendax
