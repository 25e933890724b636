/*
 * Waits for the whole list before reporting any failure, so one faulted task does not cut short
 * the wait for the others.
 */
#include "platform/runtime/When.h"

namespace Platform {

Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
    std::vector<Task<void>> watched;
    for (auto& t : tasks) watched.push_back(t.Share());
    // The list is a parameter, not a capture: parameters live in the coroutine frame, captures die
    // with the temporary lambda.
    return [](std::vector<Task<void>> all) -> Task<void> {
        for (auto& t : all) {
            try {
                co_await t;
            } catch (...) {
            }
        }
        bool canceled = false;
        for (auto& t : all) {
            if (t.IsFaulted()) std::rethrow_exception(t.Error());
            canceled = canceled || t.IsCanceled();
        }
        if (canceled) throw TaskCanceledException();
    }(std::move(watched));
}

}  // namespace Platform
