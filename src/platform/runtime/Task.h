#pragma once
// Task<T>: an eager coroutine task. It runs synchronously up to its first real wait, resumes only
// on the main thread, and ends completed, faulted or cancelled (an OperationCanceledException
// escaping the body cancels it). Awaiting rethrows the task's error where it is awaited.
//
// Ownership: Task<T> is move-only and shares the task's state with the running coroutine. Dropping
// the Task does not stop the coroutine (fire and forget). A suspended coroutine is owned by what it
// waits for; when that goes away without resuming it (a frame loop reset, a completion source
// dropped unset), the coroutine is destroyed instead, and so, in turn, are its awaiters.
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

namespace Detail {

/// Completion state shared by a task, its producer and its awaiters. Thread-safe.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const {
        std::lock_guard lock(_mutex);
        return _status;
    }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    std::exception_ptr Error() const {
        std::lock_guard lock(_mutex);
        return _error;
    }

    /// Ends the task with an error; an OperationCanceledException cancels it. False when done.
    bool TrySetError(std::exception_ptr error);
    bool TrySetCanceled();
    /// Marks success after the result was stored. False when already done.
    bool TrySetSucceeded();

    /// Suspends `handle` until completion; false when already complete (resume at once).
    bool AddContinuation(std::coroutine_handle<> handle);
    /// Calls `callback` on the main thread after completion (at once when complete and on main).
    void OnCompleted(std::function<void()> callback);
    /// The producer is gone without completing: destroy suspended awaiters, drop callbacks.
    void Abandon();

    /// Rethrows the error of a faulted or cancelled task.
    void RethrowIfFailed() const;

protected:
    bool IsRunningLocked() const { return _status == TaskStatus::Running; }
    mutable std::mutex _mutex;

private:
    struct Continuation {
        std::coroutine_handle<> handle;
        std::function<void()> callback;
    };
    bool Finish(TaskStatus status, std::exception_ptr error);
    static void Run(Continuation& continuation, bool onMain);

    TaskStatus _status = TaskStatus::Running;
    bool _abandoned = false;
    std::exception_ptr _error;
    std::vector<Continuation> _continuations;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    /// Keeps the result without completing (a coroutine completes at its final suspension).
    template <class U>
    bool StoreResult(U&& value) {
        std::lock_guard lock(_mutex);
        if (_result || !IsRunningLocked()) return false;
        _result.emplace(std::forward<U>(value));
        return true;
    }
    template <class U>
    bool TrySetResult(U&& value) {
        return StoreResult(std::forward<U>(value)) && TrySetSucceeded();
    }
    T& Result() { return *_result; }

private:
    std::optional<T> _result;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() { return TrySetSucceeded(); }
};

template <class T>
class TaskPromise;

}  // namespace Detail

template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool Valid() const { return _state != nullptr; }
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Running; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    /// The error of a faulted or cancelled task, null otherwise.
    std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }
    /// The error wrapped in an AggregateException, as the loggers report a failed task.
    std::exception_ptr Exception() const {
        auto error = Error();
        if (!error || !IsFaulted()) return nullptr;
        return std::make_exception_ptr(AggregateException({error}));
    }

    /// The result of a completed task; rethrows its error; InvalidOperationException while running.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw InvalidOperationException("The task has not completed yet.");
        _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return (_state->Result());
    }

    /// Runs the callback on the main thread after the task finished, whatever its outcome.
    void OnCompleted(std::function<void()> callback) const {
        if (_state) _state->OnCompleted(std::move(callback));
    }

    /// A second handle on the same task (for helpers that watch a task they don't own).
    Task Share() const { return Task(_state); }
    const std::shared_ptr<Detail::TaskState<T>>& State() const { return _state; }

    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetError(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

    struct Awaiter {
        std::shared_ptr<Detail::TaskState<T>> state;
        bool move;
        bool await_ready() const noexcept { return state->IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> h) { return state->AddContinuation(h); }
        T await_resume() {
            state->RethrowIfFailed();
            if constexpr (!std::is_void_v<T>) {
                if (move) return std::move(state->Result());
                return state->Result();
            }
        }
    };
    Awaiter operator co_await() const& {
        if (!_state) throw InvalidOperationException("The task is not valid.");
        return Awaiter{_state, false};
    }
    Awaiter operator co_await() && {
        if (!_state) throw InvalidOperationException("The task is not valid.");
        return Awaiter{_state, true};
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = std::make_shared<Detail::TaskState<std::decay_t<T>>>();
    state->TrySetResult(std::forward<T>(value));
    return Task<std::decay_t<T>>(std::move(state));
}

/// An already completed Task<void>.
Task<void> CompletedTask();

/// Completes a task from outside a coroutine (callbacks, other threads). Dropping the last copy
/// of the source without completing it abandons the task.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : _state(std::make_shared<Detail::TaskState<T>>()),
          _producer(std::shared_ptr<void>(nullptr, [state = _state](void*) {
              if (!state->IsCompleted()) state->Abandon();
          })) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        return _state->TrySetResult(std::move(value));
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        return _state->TrySetResult();
    }
    bool TrySetException(std::exception_ptr error) { return _state->TrySetError(std::move(error)); }
    bool TrySetCanceled() { return _state->TrySetCanceled(); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
    std::shared_ptr<void> _producer;
};

namespace Detail {

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
    ~TaskPromiseBase() {
        // Destroyed before reaching its end: nobody will complete this task.
        if (_state && !_state->IsCompleted()) _state->Abandon();
    }
    Task<T> get_return_object() { return Task<T>(_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // The frame goes first; then the completion runs the awaiters, so they never see
            // this coroutine's locals alive.
            auto& promise = h.promise();
            auto state = std::move(promise._state);
            auto error = std::move(promise._error);
            h.destroy();
            if (error)
                state->TrySetError(std::move(error));
            else
                state->TrySetSucceeded();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> _state;
    std::exception_ptr _error;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class U>
    void return_value(U&& value) {
        this->_state->StoreResult(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() {}
};

}  // namespace Detail
}  // namespace Platform
