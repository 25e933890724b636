#pragma once
// Small operations the backend code shares: the device's internet reachability, waiting for it,
// splitting the server URL, and a client's endpoint text.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform::GameBackend {
class Client;
}

namespace Galvora {

/// Main thread (the waits resume there).
class BackendServiceUtils {
public:
    /// How often the waits look at the device's reachability.
    static constexpr std::int32_t PollingPeriodMs = 50;

    /// The device reports internet reachability, by a carrier data network or a local one.
    static bool IsInternetReachable();
    /// Completes once the device is reachable: at once when it already is (the token is then not
    /// looked at), else at the first poll that finds it so. A cancelled token ends the wait with
    /// the cancellation error at the next frame.
    static Platform::Task<void> WaitForInternetReachableAsync(Platform::CancellationToken token);
    /// The reachability once it is there or `timeoutMs` has been used up in polls (a timeout
    /// below 1 reads it once); the cancellation error when the token is cancelled.
    static Platform::Task<bool> WaitForInternetReachableAsync(std::int32_t timeoutMs, Platform::CancellationToken token);

    /// (scheme, host): the text before the first "://" and the rest without its trailing '/'
    /// characters; "https" and the whole text when there is no "://" or it starts the text. An
    /// absent URL gives an absent scheme and host. The host may carry a port or path as written.
    static std::pair<std::optional<std::string>, std::optional<std::string>> ParseServerUrl(
        const std::optional<std::string>& url);

    /// "scheme://host:port" of the client.
    static std::string GetEndpoint(const Platform::GameBackend::Client& client);
    /// "scheme://host:port/path", the path unchanged.
    static std::string GetEndpoint(const Platform::GameBackend::Client& client, const std::string& path);
};

}  // namespace Galvora
