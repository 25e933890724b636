#pragma once
// HTTP requests of the SDK layer with callbacks. Failures never throw: the callback gets an empty
// result and an error text, and the SDK log a line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZentrikSdk {

/// Each request runs asynchronously with the time-out in seconds; its callback is called on the
/// main thread once the request finished (callers still must not assume which thread, as the
/// native SDK's own service may call back elsewhere). Start requests on the main thread.
class NetworkService {
public:
    using TextCallback = std::function<void(const std::string& text, const std::string& error)>;
    using BytesCallback =
        std::function<void(const std::optional<std::vector<std::uint8_t>>& bytes, const std::string& error)>;
    using StatusCallback = std::function<void(int statusCode, const std::string& error)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// 0 not reachable, 1 carrier data network, 2 local area network. Any thread.
    static int InternetReachability();
    static void SetInternetReachability(int reachability);
    /// 1 when reachability is not 0.
    static int GetInternetReachabilityState();

    static void GetAsString(const std::string& url, int timeout, TextCallback callback);
    /// With `maxBytes`, a longer answer fails (the callback gets its error) as soon as it passes it.
    static void GetAsByteArray(const std::string& url, int timeout, BytesCallback callback,
                               std::optional<std::int64_t> maxBytes = std::nullopt);
    /// POST of a JSON text (UTF-8, "application/json").
    static void Post(const std::string& url, int timeout, const std::string& json, TextCallback callback);
    /// POST of a URL-encoded form; the callback gets the status code, or 0 and the error.
    static void Post(const std::string& url, int timeout, const Form& form, StatusCallback callback);
    /// Dormant: the same as the JSON Post.
    static void PostWithHeaders(const std::string& url, int timeout, const std::string& json, TextCallback callback);
    /// Dormant: PATCH of {"key": "value"} with Basic authorisation (the password is never logged).
    static void PatchAsync(const std::string& url, const std::string& username, const std::string& password,
                           TextCallback callback);

    /// The status code's name ("NotFound" for 404); the number for codes without one.
    static std::string StatusName(int statusCode);
};

}  // namespace ZentrikSdk
