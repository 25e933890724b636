/*
 * Settles the state shared by a task, its producer and its awaiters, and hands the outcome to
 * whoever waits. The TrySet calls meet in Finish, which records status and error under the mutex,
 * takes the continuations out and runs them after unlocking, so they may call back into the same
 * state. Abandon is the other ending: the status stays Running, later completions are refused and
 * suspended awaiters are destroyed.
 */
#include "platform/runtime/Task.h"

#include "platform/core/Console.h"

namespace Platform {
namespace Detail {

TaskStateBase::~TaskStateBase() = default;

bool TaskStateBase::TrySetError(std::exception_ptr error) {
    if (!error) error = std::make_exception_ptr(NullReferenceException());
    auto status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    return Finish(status, std::move(error));
}

bool TaskStateBase::TrySetCanceled() {
    return Finish(TaskStatus::Canceled, std::make_exception_ptr(TaskCanceledException()));
}

bool TaskStateBase::TrySetSucceeded() { return Finish(TaskStatus::RanToCompletion, nullptr); }

bool TaskStateBase::Finish(TaskStatus status, std::exception_ptr error) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(_mutex);
        // The first ending wins: TrySetCanceled after a success returns false and leaves status
        // and error untouched.
        if (_status != TaskStatus::Running || _abandoned) return false;
        _status = status;
        _error = std::move(error);
        continuations.swap(_continuations);
    }
    bool onMain = IsMainThread();
    for (auto& continuation : continuations) Run(continuation, onMain);
    return true;
}

// On the main thread the continuation runs inline, before the completing call returns; from other
// threads it is posted to the Dispatcher.
void TaskStateBase::Run(Continuation& continuation, bool onMain) {
    if (continuation.handle) {
        if (onMain)
            continuation.handle.resume();
        else
            Dispatcher::PostResume(continuation.handle);
        return;
    }
    if (!onMain) {
        Dispatcher::Post(std::move(continuation.callback));
        return;
    }
    Console::Guarded(continuation.callback);
}

bool TaskStateBase::AddContinuation(std::coroutine_handle<> handle) {
    {
        std::lock_guard lock(_mutex);
        // Checked under the same lock as the push; otherwise Finish could empty the list in
        // between and the handle would never be resumed.
        if (_status != TaskStatus::Running) return false;
        if (!_abandoned) {
            _continuations.push_back({handle, {}});
            return true;
        }
    }
    // Nothing will ever complete this task: the awaiter goes the way of its producer.
    handle.destroy();
    // True keeps the coroutine suspended; false would resume the frame just destroyed.
    return true;
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    Continuation continuation{{}, std::move(callback)};
    {
        std::lock_guard lock(_mutex);
        if (_status == TaskStatus::Running) {
            if (!_abandoned) _continuations.push_back(std::move(continuation));
            return;
        }
    }
    Run(continuation, IsMainThread());
}

void TaskStateBase::Abandon() {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(_mutex);
        if (_status != TaskStatus::Running) return;
        _abandoned = true;
        continuations.swap(_continuations);
    }
    for (auto& continuation : continuations)
        if (continuation.handle) continuation.handle.destroy();
}

void TaskStateBase::RethrowIfFailed() const {
    std::exception_ptr error;
    TaskStatus status;
    {
        std::lock_guard lock(_mutex);
        status = _status;
        error = _error;
    }
    if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) {
        if (!error) throw TaskCanceledException();
        std::rethrow_exception(error);
    }
}

}  // namespace Detail

Task<void> CompletedTask() {
    auto state = std::make_shared<Detail::TaskState<void>>();
    state->TrySetResult();
    return Task<void>(std::move(state));
}

}  // namespace Platform
