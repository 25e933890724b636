/*
 * Sources and tokens share one CancellationState through shared pointers, while a registration
 * holds only a weak pointer to it and the id of its callback. Cancel sets the flag, then takes the
 * callbacks out of the map one by one and runs each with the mutex released. Dispose either
 * removes a callback that is still in the map or waits on the condition variable for the one in
 * progress. Timed and linked cancellation both end in the same Cancel, reached through a weak
 * pointer to the state.
 */
#include "platform/runtime/Cancellation.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {
namespace Detail {

struct CancellationState {
    std::mutex mutex;
    std::condition_variable finished;
    bool cancelled = false;
    // Ordered by id, and ids only rise, so the last entry is the newest registration.
    std::map<std::uint64_t, std::function<void()>> callbacks;
    // Starts at 1 because 0 means "nothing registered" in a registration and "nothing running"
    // below.
    std::uint64_t nextId = 1;
    std::uint64_t running = 0;  // id of the callback being run, 0 when none
    std::thread::id runningThread;
    std::vector<CancellationTokenRegistration> links;  // registrations on parents of a linked source
};

}  // namespace Detail

bool CancellationToken::IsCancellationRequested() const {
    if (!_state) return false;
    std::lock_guard lock(_state->mutex);
    return _state->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    {
        std::lock_guard lock(_state->mutex);
        // The flag is tested and the callback stored under one lock, so a concurrent Cancel either
        // finds the callback in the map or has already set the flag seen here.
        if (!_state->cancelled) {
            auto id = _state->nextId++;
            _state->callbacks.emplace(id, std::move(callback));
            return CancellationTokenRegistration(_state, id);
        }
    }
    // Runs outside the lock, since the callback may use this token again and the mutex is not
    // recursive. An exception goes straight to the caller of Register.
    callback();
    return {};
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(other._id) {
    other._id = 0;
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // The registration being replaced is ended first, which may block while its callback runs
        // on another thread.
        Dispose();
        _state = std::move(other._state);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    if (_id == 0) return;
    auto id = _id;
    _id = 0;
    auto state = _state.lock();
    _state.reset();
    if (!state) return;
    std::unique_lock lock(state->mutex);
    // With ids 1, 2 and 3 registered and 3 running, disposing 2 erases it and returns, while
    // disposing 3 finds nothing to erase and goes on to the wait.
    if (state->callbacks.erase(id)) return;
    // Already taken by Cancel: wait until it has run, unless it is this thread that runs it.
    if (state->runningThread != std::this_thread::get_id())
        state->finished.wait(lock, [&] { return state->running != id; });
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return Token().IsCancellationRequested(); }

void CancellationTokenSource::Cancel() {
    // This copy keeps the state alive even if a callback destroys the source.
    auto state = _state;
    std::vector<std::exception_ptr> errors;
    std::unique_lock lock(state->mutex);
    if (state->cancelled) return;
    state->cancelled = true;
    // Tested afresh after each callback, because a callback may dispose other registrations. The
    // map can only shrink here: once the flag is set, Register no longer adds to it.
    while (!state->callbacks.empty()) {
        auto last = std::prev(state->callbacks.end());
        auto id = last->first;
        auto callback = std::move(last->second);
        state->callbacks.erase(last);
        state->running = id;
        state->runningThread = std::this_thread::get_id();
        lock.unlock();
        try {
            callback();
        } catch (...) {
            errors.push_back(std::current_exception());
        }
        lock.lock();
        state->running = 0;
        state->runningThread = {};
        state->finished.notify_all();
    }
    lock.unlock();
    if (!errors.empty()) throw AggregateException(std::move(errors));
}

void CancellationTokenSource::CancelAfter(TimeSpan delay) {
    if (delay.Ticks() <= 0) {
        Cancel();
        return;
    }
    auto wait = std::make_shared<FrameLoop::Wait>();
    // Weak, so a pending timer does not prolong the state's life; if the state is gone at the
    // deadline, nothing happens.
    std::weak_ptr<Detail::CancellationState> weak = _state;
    wait->Callback = [weak] {
        if (auto state = weak.lock()) {
            CancellationTokenSource source;
            // The temporary source takes over the existing state, so its Cancel acts on that one.
            source._state = state;
            source.Cancel();
        }
    };
    auto& loop = FrameLoop::Instance();
    loop.ScheduleAt(wait, FrameLoop::TimeKind::Realtime, loop.Now(FrameLoop::TimeKind::Realtime) + delay.TotalSeconds());
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<Detail::CancellationState> weak = linked._state;
    for (const auto& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        // If the token is already cancelled, the lambda runs inside Register, and an empty
        // registration is stored below.
        auto registration = token.Register([weak] {
            if (auto state = weak.lock()) {
                CancellationTokenSource source;
                source._state = state;
                source.Cancel();
            }
        });
        std::lock_guard lock(linked._state->mutex);
        linked._state->links.push_back(std::move(registration));
    }
    return linked;
}

}  // namespace Platform
