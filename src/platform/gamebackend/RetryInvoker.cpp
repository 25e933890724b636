/*
 * Runs an attempt in a loop, asking RetryConfiguration after a failure whether to go on and how
 * long to wait first.
 */
#include "platform/gamebackend/RetryInvoker.h"

#include "platform/runtime/Awaitables.h"

namespace Platform::GameBackend {

Task<std::string> RetryInvoker::InvokeAsync(std::function<Task<std::string>()> attempt, RetryConfiguration configuration,
                                            CancellationToken token) {
    for (int retry = 1;; ++retry) {
        std::exception_ptr failure;
        try {
            auto trying = attempt();
            co_return co_await trying;
        } catch (...) {
            // A catch block cannot co_await, so the failure is kept and dealt with after it.
            failure = std::current_exception();
        }
        // With MaxRetries 4 the fifth failure comes with retry 5 and is rethrown.
        if (retry > configuration.MaxRetries || !RetryConfiguration::IsTransient(failure)) std::rethrow_exception(failure);
        if (configuration.Listener) configuration.Listener(retry, failure);
        auto wait = DelayUnscaled(configuration.DelayBefore(retry), token);
        co_await wait;
    }
}

}  // namespace Platform::GameBackend
