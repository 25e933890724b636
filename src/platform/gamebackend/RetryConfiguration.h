#pragma once
// How a call that failed for a passing reason is tried again.
#include <exception>
#include <functional>

#include "platform/core/TimeSpan.h"

namespace Platform::GameBackend {

/// Passing reasons: no answer at all (a web transport failure) and a server that says it is
/// overloaded or unreachable behind it (HTTP 502, 503, 504 or gRPC 14). Waits run on the frame
/// loop's unscaled clock and end early, with the cancellation error, when the call's token is
/// cancelled.
struct RetryConfiguration {
    /// The first wait; each further one doubles it.
    TimeSpan BaseDelay = TimeSpan::FromMilliseconds(500);
    /// Tries after the first; 0: none.
    int MaxRetries = 4;
    /// Told before each wait, with the retry's number (1 first) and the failure that led to it.
    std::function<void(int retry, const std::exception_ptr& failure)> Listener;

    /// No retries at all.
    static RetryConfiguration None() { return {TimeSpan::Zero(), 0, {}}; }
    /// The wait before retry `retry` (1 first).
    TimeSpan DelayBefore(int retry) const;
    static bool IsTransient(const std::exception_ptr& failure);
};

}  // namespace Platform::GameBackend
