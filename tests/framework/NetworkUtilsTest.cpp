// Internet reachability and the waits for it, driven by the manual clock.
#include "framework/NetworkUtils.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/device/Network.h"
#include "support/FrameLoopFixture.h"

using Platform::Network;
using Platform::NetworkReachability;
using Wendax::NetworkUtils;

namespace {

constexpr double Never = 1e9;

class NetworkUtilsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override { Network::SetInternetReachability(NetworkReachability::NotReachable); }

    /// Runs 50 ms frames until the task ends (or `limitMs`); the network becomes reachable
    /// before the first frame at or after `reachableAtMs`. Returns the time the task ended at.
    template <class T>
    double RunUntilDone(const Platform::Task<T>& task, double reachableAtMs, double limitMs = 3000) {
        double now = 0;
        while (!task.IsCompleted() && now < limitMs) {
            now += 50;
            if (now >= reachableAtMs) Network::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
            Advance(50);
        }
        return now;
    }
};

}  // namespace

TEST_F(NetworkUtilsTest, ReachableUnlessTheDeviceReportsNotReachable) {
    struct Case {
        NetworkReachability reachability;
        bool expected;
    };
    for (const Case& c : {Case{NetworkReachability::NotReachable, false},
                          Case{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                          Case{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        SCOPED_TRACE(static_cast<int>(c.reachability));
        Network::SetInternetReachability(c.reachability);
        EXPECT_EQ(NetworkUtils::IsInternetReachable(), c.expected);
    }
}

TEST_F(NetworkUtilsTest, TimedWaitChecksEvery200MsAndLastAtTheTimeout) {
    struct Case {
        const char* name;
        float timeoutSeconds;
        double reachableAtMs;
        double endsAtMs;
        bool result;
    };
    const Case cases[] = {
        {"between checks", 1.0f, 150, 200, true},
        {"right at a check", 1.0f, 200, 200, true},
        {"just after a check", 1.0f, 210, 400, true},
        {"before the last check", 1.0f, 999, 1000, true},
        {"at the last check", 1.0f, 1000, 1000, true},
        {"after the timeout", 1.0f, 1001, 1000, false},
        {"never", 1.0f, Never, 1000, false},
        {"a shorter last delay", 0.5f, 450, 500, true},
        {"a shorter timeout never reached", 0.5f, Never, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::FrameLoop::Reset();
        Network::SetInternetReachability(NetworkReachability::NotReachable);
        auto wait = NetworkUtils::WaitForInternetReachableAsync(c.timeoutSeconds);
        EXPECT_EQ(RunUntilDone(wait, c.reachableAtMs), c.endsAtMs);
        ASSERT_TRUE(wait.IsCompletedSuccessfully());
        EXPECT_EQ(wait.Result(), c.result);
    }
}

TEST_F(NetworkUtilsTest, TimedWaitAnswersAtOnceWhenReachableOrWithoutTime) {
    struct Case {
        const char* name;
        bool reachable;
        float timeoutSeconds;
    };
    const Case cases[] = {
        {"reachable", true, 1.0f},
        {"zero timeout", false, 0.0f},
        {"below a millisecond", false, 0.0005f},
        {"negative timeout", false, -1.0f},
        {"not a number", false, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Network::SetInternetReachability(c.reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : NetworkReachability::NotReachable);
        auto wait = NetworkUtils::WaitForInternetReachableAsync(c.timeoutSeconds);
        ASSERT_TRUE(wait.IsCompletedSuccessfully());
        EXPECT_EQ(wait.Result(), c.reachable);
    }
}

TEST_F(NetworkUtilsTest, UntimedWaitEndsAtTheFirstCheckAfterTheNetworkReturns) {
    auto wait = NetworkUtils::WaitForInternetReachableAsync();
    EXPECT_EQ(RunUntilDone(wait, 1250), 1400);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());

    Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(NetworkUtils::WaitForInternetReachableAsync().IsCompletedSuccessfully());
}

TEST_F(NetworkUtilsTest, CancellingTheTokenEndsEitherWaitAsCancelled) {
    Platform::CancellationTokenSource source;
    auto untimed = NetworkUtils::WaitForInternetReachableAsync(source.Token());
    auto timed = NetworkUtils::WaitForInternetReachableAsync(5.0f, source.Token());
    Advance(50);
    source.Cancel();
    Advance(50);
    EXPECT_TRUE(untimed.IsCanceled());
    EXPECT_TRUE(timed.IsCanceled());

    auto late = NetworkUtils::WaitForInternetReachableAsync(source.Token());
    EXPECT_TRUE(late.IsCanceled());
}
