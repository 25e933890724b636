#pragma once
// The device's network state. Headless, it is a setting that tests and tools change.
#include "platform/device/NetworkReachability.h"

namespace Platform {

/// Internet reachability of the device. Safe from any thread; the game polls it on the main one.
class Network {
public:
    /// ReachableViaLocalAreaNetwork until set otherwise.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static void Reset();
};

}  // namespace Platform
