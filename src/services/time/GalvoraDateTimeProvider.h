#pragma once
// Time provider that reads the publisher backend's "/runtime" endpoint over HTTP.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Errors.h"
#include "services/time/IDateTimeProvider.h"

namespace Wendax::Timing {

/// Polls its request once per frame on the main thread; never blocks it.
class GalvoraDateTimeProvider : public IDateTimeProvider {
public:
    /// The endpoint's answer: {"timestamp": "<ISO 8601 UTC>"}, member names in any case.
    struct ResponseModel {
        std::optional<Platform::DateTime> Timestamp;
        /// Throws SerializationException for text that is not JSON or not an object, or a
        /// timestamp that is no date; null text gives a model without a timestamp.
        static ResponseModel FromJson(std::string_view text);
    };

    /// Request time-out of 3 s.
    GalvoraDateTimeProvider();
    /// Seconds; 0 or less: no time-out of our own.
    explicit GalvoraDateTimeProvider(float timeoutSeconds);

    /// The endpoint: the server setting followed by "/runtime".
    static std::string Url();
    /// Deployment setting: scheme, host and port of the publisher backend, without a trailing "/".
    static const std::string& ServerUrl();
    static void SetServerUrl(std::string serverUrl);
    static void ResetServerUrl();

    /// Without a token, the process-wide one. Fails with "Missing field 'timestamp' in response
    /// from galvora." when the answer has no time, and as GetJsonObjectAsync does.
    Platform::Task<Platform::DateTime> GetDateTimeAsync(Platform::CancellationToken token = {}) override;

    /// The text at `url` read as JSON into T (T::FromJson). No text (a time-out) fails with
    /// ArgumentNullException("value"), as reading absent text does.
    template <class T>
    static Platform::Task<T> GetJsonObjectAsync(std::string url, Platform::CancellationToken token) {
        return GetJsonObjectAsync<T>(std::move(url), 0.0f, token);
    }
    template <class T>
    static Platform::Task<T> GetJsonObjectAsync(std::string url, float timeoutSeconds, Platform::CancellationToken token) {
        auto request = GetStringAsync(std::move(url), timeoutSeconds, token);
        auto text = co_await request;
        if (!text) throw Platform::ArgumentNullException("value");
        co_return T::FromJson(*text);
    }

    /// GET of `url`: the body, or none when `timeoutSeconds` (> 0) of real time passed first (the
    /// request is then aborted). Fails with "Failed request date/time from server. Error message:
    /// " and the error, or as cancelled when the token is.
    static Platform::Task<std::optional<std::string>> GetStringAsync(std::string url, float timeoutSeconds,
                                                                     Platform::CancellationToken token);

private:
    float _timeout;
};

}  // namespace Wendax::Timing
