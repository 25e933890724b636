#pragma once
// A request's time-out as a cancellation, so that it ends the transfer the way the caller's
// token does and is never taken for a passing failure: a source cancelled after the time-out on
// the frame loop's real-time clock, linked with the caller's token.
#include <exception>

#include "platform/runtime/Cancellation.h"

namespace Galvora {

class RequestTimeout {
public:
    /// Below 1 second there is no time-out and Token() is the caller's. Main thread.
    RequestTimeout(int seconds, Platform::CancellationToken caller);

    Platform::CancellationToken Token() const { return _timed ? _source.Token() : _caller; }
    /// The time-out, not the caller, ended the request.
    bool TimedOut() const;
    /// Rethrows `failure`; a cancellation caused by the time-out becomes the time-out's
    /// TaskCanceledException ("... Timeout of 20 seconds elapsing.").
    [[noreturn]] void Rethrow(std::exception_ptr failure) const;

private:
    int _seconds;
    Platform::CancellationToken _caller;
    Platform::CancellationTokenSource _source;
    bool _timed;
};

}  // namespace Galvora
