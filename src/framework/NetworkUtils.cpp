#include "framework/NetworkUtils.h"

#include <algorithm>
#include <cstdint>

#include "app/EngineCancellationTokenSource.h"
#include "platform/core/Clock.h"
#include "platform/device/Network.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax {

namespace {

constexpr std::int64_t PollMilliseconds = 200;

Platform::CancellationToken OrGlobal(Platform::CancellationToken token) {
    return token.CanBeCanceled() ? token : Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
}

// A real-time delay measured in whole ticks: summing 0.2 s deadlines in floating point drifts
// past the frame that reaches them, so every later check would come a frame late.
Platform::FrameWait DelayMilliseconds(std::int64_t ms, Platform::CancellationToken token) {
    auto deadline = Platform::Clock::SinceStartup() + Platform::TimeSpan::FromTicks(ms * Platform::TimeSpan::TicksPerMillisecond);
    return Platform::WaitUntil([deadline] { return Platform::Clock::SinceStartup() >= deadline; }, std::move(token));
}

// Whole milliseconds, truncated; a bound keeps the conversion defined for any float.
std::int64_t TimeoutMilliseconds(float timeoutSeconds) {
    constexpr double Max = 1e15;
    double ms = static_cast<double>(timeoutSeconds) * 1000.0;
    if (!(ms > 0)) return 0;
    return static_cast<std::int64_t>(std::min(ms, Max));
}

}  // namespace

bool NetworkUtils::IsInternetReachable() {
    return Platform::Network::InternetReachability() != Platform::NetworkReachability::NotReachable;
}

Platform::Task<void> NetworkUtils::WaitForInternetReachableAsync(Platform::CancellationToken token) {
    token = OrGlobal(std::move(token));
    while (!IsInternetReachable()) co_await DelayMilliseconds(PollMilliseconds, token);
}

Platform::Task<bool> NetworkUtils::WaitForInternetReachableAsync(float timeoutSeconds, Platform::CancellationToken token) {
    token = OrGlobal(std::move(token));
    std::int64_t remaining = TimeoutMilliseconds(timeoutSeconds);
    while (true) {
        bool reachable = IsInternetReachable();
        if (reachable || remaining < 1) co_return reachable;
        std::int64_t delay = std::min(remaining, PollMilliseconds);
        co_await DelayMilliseconds(delay, token);
        remaining -= delay;
    }
}

}  // namespace Wendax
