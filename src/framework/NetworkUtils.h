#pragma once
// Internet reachability and waiting for it.
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax {

/// Polls Platform::Network every 200 ms of real time on the frame loop. Main thread. A token
/// that cannot be cancelled (the default) stands for a missing one: the waits then observe
/// EngineCancellationTokenSource::GlobalToken(). A cancelled token ends a wait as cancelled.
class NetworkUtils {
public:
    /// True unless the device reports the network as not reachable (carrier or local network
    /// both count).
    static bool IsInternetReachable();
    /// Completes once the internet is reachable: checks at once, then every 200 ms.
    static Platform::Task<void> WaitForInternetReachableAsync(Platform::CancellationToken token = {});
    /// True when the internet is reachable within `timeoutSeconds`: checks at once, then every
    /// 200 ms and last at the timeout (1 s checks at 0, 200, ..., 1000 ms). A timeout that is not
    /// positive (or not a number) checks once.
    static Platform::Task<bool> WaitForInternetReachableAsync(float timeoutSeconds, Platform::CancellationToken token = {});
};

}  // namespace Wendax
