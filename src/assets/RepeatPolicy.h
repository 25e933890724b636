#pragma once
// The retry policy of the game's downloads and loads.
#include <cstdint>
#include <memory>

#include "assets/IOperationPolicy.h"

namespace Wendax::Assets {

/// Runs attempts until one succeeds or `Attempts` are used up (0 or below: no limit), or one
/// fails because the device refuses to store what it fetched (Platform::IsStorageRefusal). Between
/// attempts it pauses `Timeout` seconds of real time (truncated to whole milliseconds), or, when
/// it waits for the internet and there is none, waits until it is back and tries again at once.
/// An error raised by an attempt leaves at once; the last failed attempt is reported by the
/// operation, not by the policy. Cancellation during a pause or wait raises it.
class RepeatPolicy : public IOperationPolicy {
public:
    explicit RepeatPolicy(std::int32_t attempts = 3, float timeout = 5.0f, bool waitForInternetReachable = true)
        : _attempts(attempts), _timeout(timeout), _waitForInternetReachable(waitForInternetReachable) {}

    /// 3 attempts, 5 s, waits for the internet.
    static std::shared_ptr<RepeatPolicy> CreateDefaultPolicy();
    /// No limit on attempts, 5 s, waits for the internet.
    static std::shared_ptr<RepeatPolicy> CreateDefaultInfinityPolicy();

    std::int32_t Attempts() const { return _attempts; }
    float Timeout() const { return _timeout; }
    bool WaitForInternetReachable() const { return _waitForInternetReachable; }

    Platform::Task<void> RunOperationAsync(std::shared_ptr<IOperation> operation,
                                           Platform::CancellationToken cancellationToken) override;

private:
    /// The registered asset service's answer (its development switch counts), else the platform's.
    static bool IsInternetReachable();
    static Platform::Task<void> WaitForInternetReachableAsync(Platform::CancellationToken cancellationToken);

    std::int32_t _attempts;
    float _timeout;
    bool _waitForInternetReachable;
};

}  // namespace Wendax::Assets
