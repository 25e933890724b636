/*
 * Answers whether the device can reach the internet, waits for that by polling, and converts
 * server addresses between text and parts. Both waits repeat the same reachability test with a
 * delay on unscaled time between looks, and keep no state outside their own arguments.
 */
#include "backend/connection/BackendServiceUtils.h"

#include "platform/core/TimeSpan.h"
#include "platform/device/Network.h"
#include "platform/gamebackend/Client.h"
#include "platform/runtime/Awaitables.h"

namespace Galvora {
namespace {

Platform::TimeSpan PollingPeriod() { return Platform::TimeSpan::FromMilliseconds(BackendServiceUtils::PollingPeriodMs); }

}  // namespace

bool BackendServiceUtils::IsInternetReachable() {
    return Platform::Network::InternetReachability() != Platform::NetworkReachability::NotReachable;
}

Platform::Task<void> BackendServiceUtils::WaitForInternetReachableAsync(Platform::CancellationToken token) {
    while (!IsInternetReachable()) {
        auto poll = Platform::DelayUnscaled(PollingPeriod(), token);
        co_await poll;
    }
}

Platform::Task<bool> BackendServiceUtils::WaitForInternetReachableAsync(std::int32_t timeoutMs,
                                                                        Platform::CancellationToken token) {
    for (;;) {
        // Tested before reachability, so a token that is already cancelled ends this wait even on
        // a reachable device.
        token.ThrowIfCancellationRequested();
        const bool reachable = IsInternetReachable();
        if (reachable || timeoutMs < 1) co_return reachable;
        auto poll = Platform::DelayUnscaled(PollingPeriod(), token);
        co_await poll;
        // The timeout is used up by counting polls, not by measuring time, so long frames stretch
        // the wait. With 120 the device is read at 120, 70, 20 and -30, and that fourth read is
        // returned whatever it says.
        timeoutMs -= PollingPeriodMs;
    }
}

std::pair<std::optional<std::string>, std::optional<std::string>> BackendServiceUtils::ParseServerUrl(
    const std::optional<std::string>& url) {
    if (!url) return {std::nullopt, std::nullopt};
    std::string scheme = "https";
    std::string rest = *url;
    auto mark = url->find("://");
    if (mark != std::string::npos && mark > 0) {
        scheme = url->substr(0, mark);
        rest = url->substr(mark + 3);
    }
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    return {scheme, rest};
}

std::string BackendServiceUtils::GetEndpoint(const Platform::GameBackend::Client& client) {
    return client.Scheme() + "://" + client.Host() + ":" + std::to_string(client.Port());
}

std::string BackendServiceUtils::GetEndpoint(const Platform::GameBackend::Client& client, const std::string& path) {
    return GetEndpoint(client) + "/" + path;
}

}  // namespace Galvora
