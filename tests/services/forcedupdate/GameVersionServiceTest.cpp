/*
 * Runs the whole version check against a local HTTP server and follows a record from the answer to
 * the lock screen and the cache. A test first puts the cache, the served record or fault and the
 * network state in place, then calls StartHost, and from there alternates AwaitRequests, which
 * waits for real traffic, with Advance, which moves the simulated clock. Two sources can decide:
 * the cached record three seconds into the run, and the server's answer as soon as it is taken in.
 * Failed requests are repeated with growing delays, whereas an answer that arrives but holds no
 * usable record ends the asking and leaves the cache as it was.
 */
#include "services/forcedupdate/GameVersionService.h"

#include <gtest/gtest.h>

#include "ForcedUpdateTestSupport.h"
#include "app/AppHost.h"
#include "framework/records/WenGameSettings.h"
#include "platform/device/Network.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using namespace Wendax;
using ForcedUpdateTests::AppKey;
using ForcedUpdateTests::LockingRecord;
using Level = Loggers::LogLevel;
using Server::FaultMode;
using Strings = std::vector<std::string>;

class GameVersionServiceTest : public ForcedUpdateTests::ForcedUpdateTest {
protected:
    static std::string Cached() { return Platform::PlayerPrefs::GetString(GameVersionService::LocalDataKey); }
    // Called before StartHost, this stands for a record left behind by an earlier run.
    static void Cache(const std::string& text) {
        Platform::PlayerPrefs::SetString(GameVersionService::LocalDataKey, text);
    }
    static GameVersionService& Service() { return GameVersionService::Instance(); }
    void Serve(const std::string& record) { server.GameVersion().SetRecord(AppKey, record); }
    void Fail() { server.GameVersion().SetFault({FaultMode::Error, {}}); }
};

TEST_F(GameVersionServiceTest, AFreshRecordLocksAnOutdatedBuildAndIsCached) {
    Serve(LockingRecord);
    StartHost();
    EXPECT_TRUE(Service().IsReady());
    AwaitRequests(1);
    // The clock has not been advanced, so a fresh answer locks without the three-second wait that
    // a cached record has. The screen names the actual version, not the 1.3.0 minimum that caused
    // the lock.
    EXPECT_EQ(Strings{"1.5.0"}, screen->shown);
    EXPECT_TRUE(Service().IsVersionLockEnabled());
    EXPECT_EQ(LockingRecord, Cached()) << "stored verbatim";
    auto entries = server.Journal().EntriesFor(Server::GameVersionEndpoint::PathFor(AppKey));
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("GET", entries[0].Method);
}

TEST_F(GameVersionServiceTest, ABuildNewerThanTheMinimumIsNotLocked) {
    SetBuildVersion("1.4.2");
    Serve(LockingRecord);
    StartHost();
    AwaitRequests(1);
    EXPECT_TRUE(screen->shown.empty());
    EXPECT_FALSE(Service().IsVersionLockEnabled());
}

TEST_F(GameVersionServiceTest, ACachedRecordDecidesThreeSecondsIntoTheRunEvenOffline) {
    Cache(LockingRecord);
    // Set before the host starts, so that not even the first request goes out.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    StartHost();
    // One millisecond short of the three seconds; the next single millisecond makes the decision
    // due.
    Advance(2999);
    EXPECT_TRUE(screen->shown.empty());
    Advance(1);
    RunFrames(1);
    EXPECT_EQ(Strings{"1.5.0"}, screen->shown);
    Advance(60'000);
    EXPECT_EQ(0u, Requests()) << "offline: nothing was asked";
}

TEST_F(GameVersionServiceTest, AServerErrorKeepsTheCachedDecisionAndRetries) {
    Cache(LockingRecord);
    Fail();
    StartHost();
    AwaitRequests(1);
    // This span covers both the cached record's three seconds and the first retry, which is due
    // one second after the failure.
    Advance(3000);
    RunFrames(1);
    EXPECT_EQ(Strings{"1.5.0"}, screen->shown);
    AwaitRequests(2);
    // The second failure arrives with the lock screen already open and must not close it.
    EXPECT_EQ(0, screen->hides);
    EXPECT_EQ(LockingRecord, Cached());
    EXPECT_EQ(2u, logger->Count(Level::Error,
                                "System.IO.IOException: The request for remote data failed with HTTP status 500."));
}

TEST_F(GameVersionServiceTest, AnAnswerWithoutLockRequirementUnlocks) {
    Cache(LockingRecord);
    // The cached record decides first, while the answer is still on its way.
    server.GameVersion().SetFault({FaultMode::Delay, std::chrono::milliseconds(400)});
    // Parses as a record but has no platforms, so it asks for no lock. It still counts as a real
    // answer and replaces the cached text.
    Serve("{}");
    StartHost();
    Advance(3000);
    RunFrames(2);
    ASSERT_EQ(Strings{"1.5.0"}, screen->shown);
    AwaitRequests(1);
    EXPECT_EQ(1, screen->hides);
    EXPECT_FALSE(Service().IsVersionLockEnabled());
    EXPECT_EQ("{}", Cached());
    // Repeats the decision with the same data; an unchanged result must touch the screen neither
    // way.
    Service().ClaimGameUpdateIfRequired();
    EXPECT_EQ(1, screen->hides) << "equal decisions never reclose";
    EXPECT_EQ(1u, screen->shown.size());
}

TEST_F(GameVersionServiceTest, AGameWithoutRecordOnTheServerIsAskedAgain) {
    StartHost();
    AwaitRequests(1);
    EXPECT_EQ(1u, logger->Count(Level::Error,
                                "System.IO.IOException: The request for remote data failed with HTTP status 404."));
    // A 404 counts as a failed request and not as an answer without data, hence the retry after
    // one second and the absence of the warning below.
    Advance(1000);
    AwaitRequests(2);
    EXPECT_EQ(0u, logger->Count(Level::Warning, GameVersionService::NoRemoteDataMessage));
}

TEST_F(GameVersionServiceTest, FailedRequestsAreRetriedWithADoublingDelayUpToFiveMinutes) {
    Fail();
    StartHost();
    AwaitRequests(1);
    // The delay starts at 1 s and doubles up to 256 s. The next doubling would give 512 s, which
    // the limit cuts to 300 s, and it then stays there.
    const int gapsSeconds[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300};
    std::size_t expected = 1;
    for (int gap : gapsSeconds) {
        SCOPED_TRACE("a gap of " + std::to_string(gap) + " s");
        Advance(gap * 1000.0 - 1);
        // These requests are already in the journal, so the wait returns without a new one. Its
        // frames have zero length and do not eat into the gap, which leaves exactly 1 ms to go.
        AwaitRequests(expected);
        EXPECT_EQ(expected, Requests()) << "not yet";
        Advance(1);
        AwaitRequests(++expected);
    }
    EXPECT_TRUE(screen->shown.empty());
}

TEST_F(GameVersionServiceTest, ANetworkFailureOrTimeOutIsRetriedLikeAServerError) {
    struct Case {
        const char* name;
        bool closedPort;
    };
    for (const Case& c : {Case{"nothing listens", true}, Case{"the server is too slow", false}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the loop, the host and the log are cleared to let the
        // second start as the first did.
        Platform::FrameLoop::Reset();
        Vornis::AppHost::ResetForTests();
        logger->lines.clear();
        Cache(LockingRecord);
        Server::LocalServer other;
        other.Start();
        // Read while the server is running; stopping it afterwards leaves an address at which
        // nothing listens.
        const auto url = other.BaseUrl();
        if (c.closedPort) other.Stop();
        // Far beyond the request's time-out, however slow the machine; Stop ends the delay.
        other.GameVersion().SetFault({FaultMode::Delay, std::chrono::milliseconds(600'000)});
        // Would unlock and overwrite the cache if it were ever taken in, so an unchanged cache
        // shows that it was not.
        other.GameVersion().SetRecord(AppKey, "{}");
        StartHost([&](GameVersionServiceConfig& config) {
            config.ReleaseServerUrl = url;
            config.RequestTimeout = Platform::TimeSpan::FromMilliseconds(200);
        });
        // Waits on the log and not with AwaitRequests, because that one watches the fixture's own
        // server, which this configuration does not use.
        ASSERT_TRUE(PumpUntil([&] { return logger->Count(Level::Error, "System.IO.IOException") == 1; }));
        EXPECT_EQ(LockingRecord, Cached()) << "a failure never replaces the cache";
        EXPECT_EQ(0u, logger->Count(Level::Warning, GameVersionService::NoRemoteDataMessage));
        other.Stop();
    }
}

TEST_F(GameVersionServiceTest, AnEmptyAnswerEndsTheCycleAndKeepsTheCacheInForce) {
    Cache(LockingRecord);
    Serve("");
    StartHost();
    AwaitRequests(1);
    EXPECT_EQ(1u, logger->Count(Level::Warning, "There is no remote data for this game."));
    Advance(3000);
    RunFrames(1);
    EXPECT_EQ(Strings{"1.5.0"}, screen->shown);
    EXPECT_EQ(LockingRecord, Cached());
    // Twice the longest retry delay, so a retry scheduled at any step of the doubling would have
    // come due by now.
    Advance(600'000);
    Platform::Http::HttpClient::WaitIdle();
    EXPECT_EQ(1u, Requests()) << "no retry";
}

TEST_F(GameVersionServiceTest, AnAnswerThatIsNoRecordIsLoggedAndIgnored) {
    Cache(LockingRecord);
    // The request itself succeeds and only parsing fails. Unlike an HTTP error, this is logged as
    // a serialization error and does not lead to another request.
    server.GameVersion().SetFault({FaultMode::Garbage, {}});
    StartHost();
    AwaitRequests(1);
    EXPECT_EQ(1u, logger->Count(Level::Error, "System.Runtime.Serialization.SerializationException"));
    Advance(3000);
    RunFrames(1);
    EXPECT_EQ(Strings{"1.5.0"}, screen->shown) << "the cached record still decides";
    EXPECT_EQ(LockingRecord, Cached());
    Advance(600'000);
    Platform::Http::HttpClient::WaitIdle();
    EXPECT_EQ(1u, Requests()) << "no retry";
}

TEST_F(GameVersionServiceTest, AnUnreadableCacheIsLoggedAndIgnored) {
    Cache("{not json");
    // With no network, no answer can step in for the broken cache, so the check is left with no
    // data at all.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    StartHost();
    EXPECT_EQ(1u, logger->Count(Level::Error, "Failed to parse service data.\n"));
    EXPECT_FALSE(Service().Data());
    // Well past the three seconds at which a readable cached record would have decided.
    Advance(5000);
    EXPECT_TRUE(screen->shown.empty());
}

TEST_F(GameVersionServiceTest, TheLevelIsCheckedAgainAfterALevel) {
    Serve(R"({"Platforms":{"*":{"ActualVersion":"1.5.0","Level":20}}})");
    // One below the required 20. The build, 1.2.9, is already older than 1.5.0, so the level alone
    // holds the lock back.
    level = 19;
    StartHost();
    AwaitRequests(1);
    EXPECT_TRUE(screen->shown.empty());
    level = 20;
    // No new request is needed: the record already received is judged again with the level as it
    // is now. The second call finds the lock in place and must not open the screen twice.
    Service().ClaimGameUpdateIfRequired();
    Service().ClaimGameUpdateIfRequired();
    EXPECT_EQ(Strings{"1.5.0"}, screen->shown) << "opened once";
}

TEST_F(GameVersionServiceTest, ADisabledCheckAsksNothingAndIsReady) {
    // Cache and server both hold a record that would lock this build, so the silence below can
    // come only from the switch.
    Cache(LockingRecord);
    Serve(LockingRecord);
    StartHost([](GameVersionServiceConfig& config) { config.Enabled = false; });
    EXPECT_TRUE(Service().IsReady());
    EXPECT_FALSE(Service().IsEnabled());
    Advance(5000);
    Service().ClaimGameUpdateIfRequired();
    Platform::Http::HttpClient::WaitIdle();
    EXPECT_EQ(0u, Requests());
    EXPECT_TRUE(screen->shown.empty());
}

TEST_F(GameVersionServiceTest, TheServerFollowsTheBuildConfiguration) {
    StartHost([](GameVersionServiceConfig& config) {
        config.ReleaseServerUrl = "http://127.0.0.1:1/";
        config.StagingServerUrl = "";
    });
    // The trailing slash of the configured address is gone in the result.
    EXPECT_EQ("http://127.0.0.1:1", Service().GetServerUrl());
    WenGameSettings<>::Instance()->SetBuildConfiguration(BuildConfiguration::Staging);
    EXPECT_THROW(Service().GetServerUrl(), Platform::InvalidOperationException);
    // The URL is chosen at the time of the call, so a changed build configuration takes effect at
    // once. A value outside those handled is refused instead of falling back to some other server.
    WenGameSettings<>::Instance()->SetBuildConfiguration(static_cast<BuildConfiguration>(7));
    EXPECT_THROW(Service().GetServerUrl(), Platform::NotImplementedException);
}

}  // namespace
