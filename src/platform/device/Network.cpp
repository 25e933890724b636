/*
 * Keeps the reachability in one process-wide atomic, so reads and writes from different threads
 * need no lock.
 */
#include "platform/device/Network.h"

#include <atomic>

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

// Serves both the initial value and Reset, which keeps the two the same.
constexpr NetworkReachability DefaultReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

std::atomic<NetworkReachability>& Current() {
    static std::atomic<NetworkReachability> reachability{DefaultReachability};
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { Network::Reset(); });
    return reachability;
}

}  // namespace

NetworkReachability Network::InternetReachability() { return Current().load(); }

void Network::SetInternetReachability(NetworkReachability reachability) { Current().store(reachability); }

void Network::Reset() { Current().store(DefaultReachability); }

}  // namespace Platform
