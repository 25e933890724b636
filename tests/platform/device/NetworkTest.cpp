/*
 * Checks that the reachability setting returns each value it is given and goes back to the local
 * network on reset.
 */
#include <gtest/gtest.h>

#include "platform/device/Network.h"

namespace {

using Platform::Network;
using Platform::NetworkReachability;

class NetworkReachabilitySetting : public ::testing::Test {};

TEST_F(NetworkReachabilitySetting, KeepsTheValueSetAndResetsToLocalNetwork) {
    EXPECT_EQ(NetworkReachability::ReachableViaLocalAreaNetwork, Network::InternetReachability());
    for (auto value : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                       NetworkReachability::ReachableViaLocalAreaNetwork}) {
        SCOPED_TRACE(static_cast<int>(value));
        Network::SetInternetReachability(value);
        EXPECT_EQ(value, Network::InternetReachability());
    }
    // The loop ends on the default value, so another one is set first; otherwise a reset that did
    // nothing would pass.
    Network::SetInternetReachability(NetworkReachability::NotReachable);
    Network::Reset();
    EXPECT_EQ(NetworkReachability::ReachableViaLocalAreaNetwork, Network::InternetReachability());
}

}  // namespace
