/*
 * Works out how long to wait before a retry and sorts failures into passing and final ones.
 */
#include "platform/gamebackend/RetryConfiguration.h"

#include "platform/gamebackend/ApiErrors.h"

namespace Platform::GameBackend {

TimeSpan RetryConfiguration::DelayBefore(int retry) const {
    std::int64_t ticks = BaseDelay.Ticks();
    // With the default 500 ms, retry 1 waits 500 ms and retry 4 waits 4 s. Doubling ends at the
    // first value of an hour or more.
    for (int i = 1; i < retry && ticks < TimeSpan::FromHours(1).Ticks(); ++i) ticks *= 2;
    return TimeSpan(ticks);
}

bool RetryConfiguration::IsTransient(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const WebTransportException& error) {
        return error.Status() != WebTransportStatus::Success;
    } catch (const ApiResponseException& error) {
        auto status = error.StatusCode();
        return status == 502 || status == 503 || status == 504 || error.GrpcStatusCode() == 14;
    } catch (...) {
        return false;
    }
}

}  // namespace Platform::GameBackend
