#pragma once
// The publisher's server time for code that asks now and then: one shared request to the runtime
// endpoint, its answer reused for a second, in awaitable, "Try" and callback forms.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/DateTime.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/time/GalvoraDateTimeProvider.h"

namespace Wendax::Timing {

/// Static, main thread. The endpoint and the text and JSON requests are the publisher time
/// provider's (one server setting). A time-out of 0 or less is none. Callers that arrive while a
/// request runs share it, with its own time-out and token; within CacheTTL seconds of real time
/// after an answer they get that answer without a request.
class TimeUtils {
public:
    static constexpr double CacheTTL = 1.0;

    /// The endpoint's answer; an absent time reads as the minimum date-time.
    struct ResponseModel {
        Platform::DateTime Timestamp = Platform::DateTime::MinValue();
        /// Fails as the provider's model does (SerializationException); null text is an answer
        /// without a time.
        static ResponseModel FromJson(std::string_view text);
    };

    static std::string Url() { return GalvoraDateTimeProvider::Url(); }

    static Platform::Task<std::optional<std::string>> GetStringAsync(std::string url, float timeoutSeconds,
                                                                     Platform::CancellationToken token) {
        return GalvoraDateTimeProvider::GetStringAsync(std::move(url), timeoutSeconds, token);
    }
    template <class T>
    static Platform::Task<T> GetJsonObjectAsync(std::string url, Platform::CancellationToken token) {
        return GalvoraDateTimeProvider::GetJsonObjectAsync<T>(std::move(url), token);
    }
    template <class T>
    static Platform::Task<T> GetJsonObjectAsync(std::string url, float timeoutSeconds, Platform::CancellationToken token) {
        return GalvoraDateTimeProvider::GetJsonObjectAsync<T>(std::move(url), timeoutSeconds, token);
    }

    /// The server's UTC time; fails as GetJsonObjectAsync does (a time-out: ArgumentNullException).
    static Platform::Task<Platform::DateTime> GetServerTimeAsync(Platform::CancellationToken token);
    static Platform::Task<Platform::DateTime> GetServerTimeAsync(float timeoutSeconds, Platform::CancellationToken token);
    /// The same, or none on any failure, logged as an error with its full text, except offline
    /// ("Cannot resolve destination host" while the device is not reachable), which logs nothing.
    static Platform::Task<std::optional<Platform::DateTime>> TryGetServerTimeAsync(Platform::CancellationToken token);
    static Platform::Task<std::optional<Platform::DateTime>> TryGetServerTimeAsync(float timeoutSeconds,
                                                                                   Platform::CancellationToken token);
    /// With the play-mode token; nothing at all without a callback. A failure is logged as an
    /// unobserved error of the main thread, and the callback is not called.
    static void GetServerTime(std::function<void(Platform::DateTime)> callback);
    static void GetServerTime(float timeoutSeconds, std::function<void(Platform::DateTime)> callback);
    /// With the play-mode token; nothing at all without a callback; never fails.
    static void TryGetServerTime(std::function<void(std::optional<Platform::DateTime>)> callback);
    static void TryGetServerTime(float timeoutSeconds, std::function<void(std::optional<Platform::DateTime>)> callback);

    /// Tests: no request kept, nothing cached.
    static void ResetForTests();

private:
    static Platform::Task<ResponseModel> RequestDataAsync(float timeoutSeconds, Platform::CancellationToken token);
    static Platform::Task<ResponseModel> RequestAsync(float timeoutSeconds, Platform::CancellationToken token);
};

}  // namespace Wendax::Timing
