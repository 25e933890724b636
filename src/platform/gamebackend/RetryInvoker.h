#pragma once
// The library's retry loop for requests built outside the client: one attempt, and further ones
// while the failure is a passing one and the configuration allows.
#include <functional>
#include <string>

#include "platform/gamebackend/RetryConfiguration.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform::GameBackend {

class RetryInvoker {
public:
    /// Runs `attempt` until it yields, fails for a reason that does not pass
    /// (RetryConfiguration::IsTransient), or has been tried configuration.MaxRetries times more;
    /// the last failure reaches the caller. Each retry waits its delay on the frame loop's
    /// unscaled clock and tells the listener first; a cancelled token ends the wait with the
    /// cancellation error. Main thread.
    static Task<std::string> InvokeAsync(std::function<Task<std::string>()> attempt, RetryConfiguration configuration,
                                         CancellationToken token);
};

}  // namespace Platform::GameBackend
