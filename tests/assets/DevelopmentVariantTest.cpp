/*
 * Checks the developer switches of the addressable service: cutting off the internet, simulating a
 * failing download and cancelling what is running. The switches are reached through
 * AddressableService::Debug() and act on the downloads started through Service(). A typical test
 * starts a download, lets a frame pass, flips a switch and looks at how the task ended. A large
 * bundle that the server sends slowly keeps a transfer in flight long enough to be interrupted.
 */
#include "assets/CommonAddressableService_Dev.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "app/EngineCancellationTokenSource.h"
#include "assets/AddressableService.h"
#include "platform/assets/AssetSystem.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::MessageOf;
using AssetsTests::RecordingProgress;
using Server::ContentFault;

class DevelopmentVariantTest : public AssetsTests::AssetServiceTest {
protected:
    // The content has to be built before the service starts, so that the service knows the extra
    // bundle. The 600,000 characters and the slow fault together keep "big_asset" loading across
    // several frames.
    void SetUp() override {
        AssetServiceTest::SetUp();
        auto content = AssetTests::StandardContent();
        content.push_back({"Big", true, {{"big_asset", "Text", std::string(600'000, 'x')}}});
        Build(content);
        StartService({}, true);
        _server.Content().SetFault("Big.bundle", {ContentFault::Kind::Slow, 1, 1'000'000});
    }
    IAddressableServiceDebug& Debug() { return *AddressableService::Debug(); }
    static bool IsCancellation(const std::exception_ptr& error) { return error && Platform::IsCancellation(error); }
};

TEST_F(DevelopmentVariantTest, TurningTheInternetOffCancelsDownloadsAndRefusesNewOnes) {
    auto running = Service().TryDownloadAsync("big_asset");
    RunFrames(1);
    Debug().SetAllowInternetAccess(false);
    Await(running);
    // The Try form turns the cancellation into a false result, so the awaited task itself does not
    // end as cancelled.
    EXPECT_FALSE(running.Result()) << "cancelled";
    EXPECT_FALSE(Service().IsInternetReachable());
    EXPECT_FALSE(Service().IsReachable("music_map"));
    EXPECT_TRUE(Service().IsReachable("intro")) << "downloaded content stays reachable";
    auto refused = Service().DownloadAsync("music_map");
    EXPECT_EQ("[DEV] No internet connection.", FailureOf(refused));
    // The refusal comes from the service before a request is made, which the server's count
    // confirms.
    EXPECT_EQ(0u, Requests("Music.bundle")) << "no attempt";

    // Turning access back on has to be enough for the same key to download: the earlier refusal
    // leaves nothing behind that blocks it.
    Debug().SetAllowInternetAccess(true);
    auto again = Service().DownloadAsync("music_map");
    Await(again);
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << MessageOf(again.Error());
}

TEST_F(DevelopmentVariantTest, AForcedFailureSimulatesADownloadThatFails) {
    auto sink = std::make_shared<RecordingProgress>();
    Debug().SetForceFailDownloading(true);
    auto download = Service().DownloadAsync("music_map", "", sink);
    // The loop stops after 30 frames of 0.1 s, which is 3 s against a simulation of about 2 s. A
    // simulation that does not end then fails the assertion below instead of hanging the test.
    for (int i = 0; i < 30 && !download.IsCompleted(); ++i) Advance(100);
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ("[DEV] Downloading failed by service.", MessageOf(download.Error()));
    EXPECT_EQ("Stage=Downloading", sink->writes.at(0).text);
    EXPECT_TRUE(sink->Wrote("TotalSize=1000000"));
    EXPECT_TRUE(sink->Wrote("Progress=0.05"));
    EXPECT_TRUE(sink->Wrote("Progress=0.99"));
    // The simulated size follows the bar: 0.99 of the total of 1000000 is 990000.
    EXPECT_TRUE(sink->Wrote("DownloadedSize=990000"));
    EXPECT_EQ(OperationStatus::Failed, sink->Status());
    EXPECT_EQ("[DEV] Downloading failed by service.", sink->ErrorMessage());
    // 0.05 a frame of 0.1 s: the bar reaches 0.99 in the 20th frame, about 1.98 s in.
    EXPECT_NEAR(2.0, sink->writes.back().time - sink->writes.at(0).time, 0.15);
    EXPECT_EQ(0u, Requests("Music.bundle"));
}

TEST_F(DevelopmentVariantTest, CancellingASimulatedDownloadEndsItAsCancelled) {
    auto sink = std::make_shared<RecordingProgress>();
    Debug().SetForceFailDownloading(true);
    auto download = Service().DownloadAsync("music_map", "", sink);
    Advance(100);
    Debug().CancelDownloading();
    // The simulation notices the cancel as a frame passes, so one more step is needed before the
    // task is complete. It ends with an error and the status Failed, as a failed download does.
    Advance(100);
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ("[DEV] Downloading cancelled.", MessageOf(download.Error()));
    EXPECT_EQ("[DEV] Downloading cancelled.", sink->ErrorMessage());
    EXPECT_EQ(OperationStatus::Failed, sink->Status());
}

TEST_F(DevelopmentVariantTest, SettingASwitchToItsValueCancelsNothing) {
    auto running = Service().TryDownloadAsync("big_asset");
    RunFrames(1);
    // Both calls repeat the values the switches start with. Only a change of value may cancel,
    // otherwise setting a switch again would kill a running download.
    Debug().SetAllowInternetAccess(true);
    Debug().SetForceFailDownloading(false);
    RunFrames(1);
    EXPECT_FALSE(running.IsCompleted()) << "still running";
    Debug().SetForceFailDownloading(true);
    Await(running);
    EXPECT_FALSE(running.Result()) << "turning it on cancelled";
    // The failure switch is still on here, so this download is a simulated one of about two
    // seconds. Two frames are too few for it to end by itself, which makes a completed task the
    // sign of an unwanted cancel.
    auto second = Service().TryDownloadAsync("big_asset");
    RunFrames(1);
    Debug().SetForceFailDownloading(true);
    RunFrames(1);
    EXPECT_FALSE(second.IsCompleted()) << "the same value again: no second cancel";
    Debug().CancelDownloading();
    Await(second);
}

TEST_F(DevelopmentVariantTest, ADownloadWithItsOwnTokenIsCancelledByEither) {
    Platform::CancellationTokenSource caller;
    auto mine = Service().TryDownloadAsync("big_asset", "", nullptr, nullptr, caller.Token());
    RunFrames(1);
    Debug().CancelDownloading();
    Await(mine);
    EXPECT_FALSE(mine.Result()) << "the service's cancel reaches a download with a token of its own";
    // The cancelled download's transfer went on to its end: start the next one from nothing.
    ASSERT_TRUE(Platform::Assets::AssetSystem::ClearCache());

    Platform::CancellationTokenSource other;
    auto theirs = Service().TryDownloadAsync("big_asset", "", nullptr, nullptr, other.Token());
    RunFrames(1);
    other.Cancel();
    Await(theirs);
    EXPECT_FALSE(theirs.Result());
    // Cancelling a caller's token must stay with that caller's download: one started afterwards
    // without a token still succeeds.
    auto after = Service().TryDownloadAsync("music_map");
    Await(after);
    EXPECT_TRUE(after.Result()) << "the service stays usable";
}

}  // namespace
