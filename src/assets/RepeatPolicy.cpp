/*
 * Repeats an operation until its status says it succeeded, its attempts run out or storage refuses
 * the data. Connectivity is asked of the asset service when one is registered and of the network
 * utilities otherwise, for both the check and the wait. The policy returns normally even after a
 * final failure, so callers must read the operation's status.
 */
#include "assets/RepeatPolicy.h"

#include "assets/AddressableService.h"
#include "framework/NetworkUtils.h"
#include "platform/runtime/Awaitables.h"
#include "platform/storage/StorageErrors.h"

namespace Wendax::Assets {

std::shared_ptr<RepeatPolicy> RepeatPolicy::CreateDefaultPolicy() { return std::make_shared<RepeatPolicy>(3, 5.0f, true); }

std::shared_ptr<RepeatPolicy> RepeatPolicy::CreateDefaultInfinityPolicy() {
    return std::make_shared<RepeatPolicy>(-1, 5.0f, true);
}

bool RepeatPolicy::IsInternetReachable() {
    if (auto* service = AddressableService::Instance()) return service->IsInternetReachable();
    return NetworkUtils::IsInternetReachable();
}

Platform::Task<void> RepeatPolicy::WaitForInternetReachableAsync(Platform::CancellationToken cancellationToken) {
    if (auto* service = AddressableService::Instance()) {
        auto wait = service->WaitForInternetReachableAsync(cancellationToken);
        // An invalid task cannot be awaited, so the platform's wait takes its place.
        if (wait.Valid()) return wait;
    }
    return NetworkUtils::WaitForInternetReachableAsync(cancellationToken);
}

Platform::Task<void> RepeatPolicy::RunOperationAsync(std::shared_ptr<IOperation> operation,
                                                     Platform::CancellationToken cancellationToken) {
    // The count starts at 1 and is checked after a run: with 3 attempts the third failure returns
    // without a pause, and with -1 the limit is never tested.
    for (std::int32_t attempt = 1;; ++attempt) {
        auto run = operation->RunAsync(cancellationToken);
        co_await std::move(run);
        if (operation->Status() == OperationStatus::Succeeded || (_attempts > 0 && attempt >= _attempts)) co_return;
        // A device that refuses to store (full, read-only) refuses the next attempt as well: only
        // the network's failures are worth another one.
        if (Platform::IsStorageRefusal(operation->Exception())) co_return;
        if (_waitForInternetReachable && !IsInternetReachable()) {
            auto wait = WaitForInternetReachableAsync(cancellationToken);
            co_await std::move(wait);
            // The attempt that failed offline still counts towards the limit, and the timed pause
            // is skipped.
            continue;
        }
        // For example, 5.0 gives 5000 ms, and 1.2345 gives 1234 ms because the cast drops the
        // fraction.
        const auto milliseconds = static_cast<std::int64_t>(static_cast<double>(_timeout) * 1000.0);
        auto pause = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)),
                                             cancellationToken);
        co_await std::move(pause);
    }
}

}  // namespace Wendax::Assets
