/*
 * Runs the function wrapped by a host action and gives its outcome as a task.
 */
#include "app/AppHostAction.h"

namespace Vornis {

Platform::Task<void> AppHostAction::Execute(IAppHost& host, Platform::CancellationToken) {
    try {
        // The token is not passed on, so the function cannot observe cancellation.
        _action(host);
    } catch (...) {
        return Platform::Task<void>::FromException(std::current_exception());
    }
    return Platform::CompletedTask();
}

Platform::Task<void> AppHostActionAsync::Execute(IAppHost& host, Platform::CancellationToken cancellationToken) {
    return _action(host, std::move(cancellationToken));
}

}  // namespace Vornis
