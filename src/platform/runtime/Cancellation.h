#pragma once
// Cooperative cancellation: a source requests, tokens observe, registrations run callbacks.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/TimeSpan.h"

namespace Platform {

namespace Detail {
struct CancellationState;
}

class CancellationTokenRegistration;

/// Observes one source. The default token is None: it can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsNone() const { return _state == nullptr; }
    bool IsCancellationRequested() const;
    /// Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    /// Runs the callback when the source is cancelled (at once, on this thread, if it already
    /// is). The callback runs on the thread that cancels. Dropping the registration unregisters.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a._state == b._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> _state;
};

/// RAII: after Dispose (or destruction) the callback never runs; if it is running on another
/// thread, Dispose waits until it has finished.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }
    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

/// Requests cancellation of its tokens. Copies share one source.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    virtual ~CancellationTokenSource() = default;

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    /// Runs the registered callbacks, most recent first, on this thread; their errors are
    /// collected and rethrown together as an AggregateException after all ran.
    void Cancel();
    /// Cancels after the delay of real time, checked by the frame loop (main thread).
    void CancelAfter(TimeSpan delay);
    /// A source cancelled when any of the tokens is (or already is).
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Platform
