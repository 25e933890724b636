/*
 * Turns a request's time limit into a cancellation linked to the caller's, and sorts out
 * afterwards which of the two ended the request.
 */
#include "backend/publisher/RequestTimeout.h"

#include <string>

#include "platform/core/Errors.h"

namespace Galvora {

RequestTimeout::RequestTimeout(int seconds, Platform::CancellationToken caller)
    : _seconds(seconds),
      _caller(caller),
      _source(Platform::CancellationTokenSource::CreateLinkedTokenSource({caller})),
      _timed(seconds >= 1) {
    if (_timed) _source.CancelAfter(Platform::TimeSpan::FromSeconds(seconds));
}

bool RequestTimeout::TimedOut() const {
    // The linked source is also cancelled by the caller, so the caller is ruled out; if both have
    // fired, this is false.
    return _timed && _source.IsCancellationRequested() && !_caller.IsCancellationRequested();
}

void RequestTimeout::Rethrow(std::exception_ptr failure) const {
    // An ordinary failure that arrives after the limit keeps its own type.
    if (TimedOut() && Platform::IsCancellation(failure))
        throw Platform::TaskCanceledException("The request was canceled due to the configured Timeout of " +
                                              std::to_string(_seconds) + " seconds elapsing.");
    std::rethrow_exception(failure);
}

}  // namespace Galvora
