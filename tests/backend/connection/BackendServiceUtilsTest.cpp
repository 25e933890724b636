#include "backend/connection/BackendServiceUtils.h"

#include <gtest/gtest.h>

#include "platform/device/Network.h"
#include "platform/gamebackend/Client.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "support/FrameLoopFixture.h"

namespace {

using Galvora::BackendServiceUtils;
using Platform::Network;
using Platform::NetworkReachability;

class BackendServiceUtilsTest : public TestSupport::FrameLoopTest {
protected:
    /// One polling period of frame time (and a little: frame times are summed in floating point).
    void Poll() { Advance(BackendServiceUtils::PollingPeriodMs + 0.5); }
};

TEST_F(BackendServiceUtilsTest, ParseServerUrlSplitsOffTheSchemeAndTrailingSlashes) {
    struct Case {
        std::optional<std::string> url;
        std::optional<std::string> scheme;
        std::optional<std::string> host;
    };
    const Case cases[] = {
        {"h", "https", "h"},
        {"http://h/", "http", "h"},
        {"http://h///", "http", "h"},
        {"://h", "https", "://h"},
        {"https://api.example.com:8443/base/", "https", "api.example.com:8443/base"},
        {"ws://h://x", "ws", "h://x"},
        {"", "https", ""},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.value_or("(absent)"));
        auto [scheme, host] = BackendServiceUtils::ParseServerUrl(c.url);
        EXPECT_EQ(c.scheme, scheme);
        EXPECT_EQ(c.host, host);
    }
}

TEST_F(BackendServiceUtilsTest, GetEndpointWritesSchemeHostAndPort) {
    Platform::GameBackend::Client client("http", "127.0.0.1", 7350, "key",
                                         Platform::GameBackend::HttpAdapter::WithGzip(true));
    EXPECT_EQ("http://127.0.0.1:7350", BackendServiceUtils::GetEndpoint(client));
    EXPECT_EQ("http://127.0.0.1:7350/v2/a b", BackendServiceUtils::GetEndpoint(client, "v2/a b"));
}

TEST_F(BackendServiceUtilsTest, ReachabilityIsAnyNetworkTheDeviceReports) {
    for (auto [reachability, reachable] : {std::pair{NetworkReachability::NotReachable, false},
                                           std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                                           std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        Network::SetInternetReachability(reachability);
        EXPECT_EQ(reachable, BackendServiceUtils::IsInternetReachable());
    }
}

TEST_F(BackendServiceUtilsTest, TheWaitEndsAtThePollThatFindsTheDeviceOnline) {
    Platform::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto atOnce = BackendServiceUtils::WaitForInternetReachableAsync(cancelled.Token());
    EXPECT_TRUE(atOnce.IsCompletedSuccessfully()) << "online: the token is not looked at";

    Network::SetInternetReachability(NetworkReachability::NotReachable);
    auto wait = BackendServiceUtils::WaitForInternetReachableAsync({});
    Poll();
    Poll();
    EXPECT_FALSE(wait.IsCompleted());
    Network::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(wait.IsCompleted()) << "noticed at the next poll";
    Poll();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(BackendServiceUtilsTest, OfflineACancelledWaitEndsWithinOnePoll) {
    Network::SetInternetReachability(NetworkReachability::NotReachable);
    Platform::CancellationTokenSource source;
    auto wait = BackendServiceUtils::WaitForInternetReachableAsync(source.Token());
    Advance(20);
    source.Cancel();
    Advance(1);
    EXPECT_TRUE(wait.IsCanceled());
}

TEST_F(BackendServiceUtilsTest, TheTimedWaitYieldsTheReadingOnceOnlineOrTimedOut) {
    Network::SetInternetReachability(NetworkReachability::NotReachable);
    auto now = BackendServiceUtils::WaitForInternetReachableAsync(0, {});
    ASSERT_TRUE(now.IsCompleted());
    EXPECT_FALSE(now.Result()) << "a timeout of 0 reads once";

    auto timed = BackendServiceUtils::WaitForInternetReachableAsync(120, {});
    for (int poll = 0; poll < 2; ++poll) {
        Poll();
        EXPECT_FALSE(timed.IsCompleted()) << poll;
    }
    Poll();
    ASSERT_TRUE(timed.IsCompleted()) << "120 ms take three polls";
    EXPECT_FALSE(timed.Result());

    auto online = BackendServiceUtils::WaitForInternetReachableAsync(10'000, {});
    Poll();
    Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Poll();
    ASSERT_TRUE(online.IsCompleted());
    EXPECT_TRUE(online.Result());

    Platform::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto refused = BackendServiceUtils::WaitForInternetReachableAsync(100, cancelled.Token());
    EXPECT_TRUE(refused.IsCanceled()) << "a cancelled token first, even online";
}

}  // namespace
