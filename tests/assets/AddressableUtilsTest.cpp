/*
 * Checks the blocking and async helpers of AddressableUtils against a real asset system whose
 * remote content comes from a local server. The fixture builds the standard content and
 * initializes the system before a test body runs, so the tests can ask for keys at once. Async
 * work moves on only while the test pumps frames or advances the clock, and progress is judged by
 * the journal of a RecordingProgress sink. Taking that journal empties it, so each check sees only
 * the writes since the one before.
 */
#include "assets/AddressableUtils.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "platform/device/Network.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::ErrorOf;
using AssetsTests::MessageOf;
using AssetsTests::RecordingProgress;
using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

// Reachability is process-wide state that a test may switch off, so TearDown resets it before the
// base fixture goes down.
class AddressableUtilsTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override {
        AssetSystemTest::SetUp();
        Build(AssetTests::StandardContent());
        Initialize();
    }
    void TearDown() override {
        Platform::Network::Reset();
        AssetSystemTest::TearDown();
    }
};

TEST_F(AddressableUtilsTest, DownloadedMeansNoByteLeftAndReachableAddsTheInternet) {
    EXPECT_TRUE(AddressableUtils::IsDownloaded("intro"));
    EXPECT_FALSE(AddressableUtils::IsDownloaded("music_map"));
    // A collection counts as downloaded only if all its members are: intro is on the device,
    // music_map is not, so the answer is false.
    EXPECT_FALSE(AddressableUtils::IsDownloaded(MakeKeys({"intro", "music_map"})));
    EXPECT_TRUE(AddressableUtils::IsReachable("music_map")) << "missing, but online";
    // Only the network changes here, so the two answers below differ purely by what is already on
    // the device.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    EXPECT_TRUE(AddressableUtils::IsReachable(AssetKey("intro"))) << "on the device, offline";
    EXPECT_FALSE(AddressableUtils::IsReachable("music_map"));
    auto reachable = AddressableUtils::IsReachableAsync(std::string("music_map"), {});
    PumpUntil([&] { return reachable.IsCompleted(); });
    EXPECT_FALSE(reachable.Result());
}

// GetDownloadSizeAsync and DownloadAsync throw before they return a task, which is why ErrorOf can
// catch their errors. IsDownloadedAsync and LoadAssetReferenceAsync return a task that is already
// faulted, without a frame being run. An empty string and a default AssetKey both count as a null
// key.
TEST_F(AddressableUtilsTest, ArgumentErrorsComeAtTheCallOrThroughTheTask) {
    EXPECT_EQ("Value cannot be null. (Parameter 'key')", ErrorOf([] { (void)AddressableUtils::GetDownloadSizeAsync(std::string(), {}); }));
    EXPECT_EQ("Value cannot be null. (Parameter 'key')", ErrorOf([] { (void)AddressableUtils::GetDownloadSizeAsync(AssetKey(), {}); }));
    EXPECT_EQ("Value cannot be null. (Parameter 'keys')", ErrorOf([] { AddressableUtils::GetDownloadSize(KeyCollection()); }));
    EXPECT_EQ("Value cannot be null. (Parameter 'reference')",
              ErrorOf([] { (void)AddressableUtils::DownloadAsync(AssetReferencePtr(), nullptr, {}); }));
    auto asking = AddressableUtils::IsDownloadedAsync(std::string(), {});
    EXPECT_TRUE(asking.IsFaulted()) << "through its task";
    auto loading = AddressableUtils::LoadAssetReferenceAsync<Platform::Assets::Asset>(nullptr, nullptr, {});
    EXPECT_EQ("Value cannot be null. (Parameter 'reference')", MessageOf(loading.Error()));
    EXPECT_EQ("No asset has the key 'lamp'.", ErrorOf([] { AddressableUtils::GetDownloadSize("lamp"); }))
        << "the blocking form raises a failed query's error";
}

TEST_F(AddressableUtilsTest, ALongTurnGivesOneSampleAndKeepsTheSurplus) {
    // The server sends nothing: the download stays in flight while the frames below run.
    _server.Content().SetFault("Music.bundle", {Server::ContentFault::Kind::Stall, 1, 0, 0});
    const auto total = "TotalSize=" + std::to_string(_catalog.FindBundle("Music")->Size);
    auto handle = AssetSystem::DownloadDependenciesAsync("music_map");
    Platform::CancellationTokenSource source;
    auto sink = std::make_shared<RecordingProgress>();
    // The false asks the wait to leave the handle alone, so the test still owns it after the
    // cancellation.
    auto wait = AddressableUtils::WaitForDownloadCompleteAsync(handle, sink, false, source.Token());
    // The kept 0.1 s fits a sampling interval of 0.2 s: 0.5 s holds two intervals and 0.1 s over,
    // yet only one sample is written.
    Advance(500);
    EXPECT_EQ(std::vector<std::string>{total}, sink->Take()) << "one sample for a turn of 0.5 s";
    // Equal values are not written again, so the stored total is put back to 0 to make the next
    // sample visible. The Take that follows drops the write this reset itself caused.
    sink->SetTotalSize(0);
    sink->Take();
    Advance(100);
    EXPECT_EQ(std::vector<std::string>{total}, sink->Take()) << "0.1 s was kept: a turn of 0.1 s makes it 0.2";

    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_TRUE(handle.IsValid());
    // Cancelling ended the wait but not the download, which is pumped on until it fails by itself.
    Pump(handle);
    EXPECT_EQ(AsyncOperationStatus::Failed, handle.Status()) << "given up at the stall time-out";
}

TEST_F(AddressableUtilsTest, AWaitOnADoneHandleReturnsWithoutLookingAtTheToken) {
    auto handle = AssetSystem::LoadAssetAsync<Platform::Assets::TextAsset>("intro");
    handle.WaitForCompletion();
    Platform::CancellationTokenSource source;
    // Cancelled before the wait starts: had the token been looked at first, the wait would end as
    // canceled instead of successful.
    source.Cancel();
    auto sink = std::make_shared<RecordingProgress>();
    auto wait = AddressableUtils::WaitForOperationCompleteAsync(handle, sink, true, source.Token());
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<std::string>{"Progress=1"}), sink->Take());
    EXPECT_FALSE(handle.IsValid()) << "released as asked";
}

TEST_F(AddressableUtilsTest, ADownloadDoneBeforeTheFirstSampleFillsOnlyTheEnd) {
    auto sink = std::make_shared<RecordingProgress>();
    auto download = AddressableUtils::DownloadAsync("music_map", sink, {});
    PumpUntil([&] { return download.IsCompleted(); });
    ASSERT_TRUE(download.IsCompletedSuccessfully()) << MessageOf(download.Error());
    EXPECT_EQ((std::vector<std::string>{"Progress=1"}), sink->Take()) << "downloaded stays 0: no total was sampled";
}

// The handle is still valid right after the call, which shows that the release is deferred; one
// frame is then enough for the load to fail and the handle to go.
TEST_F(AddressableUtilsTest, AReleaseAfterCompletionWaitsForTheOperation) {
    auto handle = AssetSystem::LoadAssetAsync<Platform::Assets::TextAsset>("music_map");  // fails: not downloaded
    AddressableUtils::ReleaseOperationHandleAfterComplete(handle);
    EXPECT_TRUE(handle.IsValid());
    RunFrames(1);
    EXPECT_FALSE(handle.IsValid()) << "released once it failed; its error went nowhere";
}

TEST_F(AddressableUtilsTest, TheDevelopmentListingShowsEveryLocatorAndKey) {
    auto listing = AddressableUtils::Dev_GetAllAssetKeys();
    std::string expected = "CatalogResourceLocator, Id = 'ContentCatalog'\n=====================\n";
    // The keys are taken in the catalog's own order, so the listing has to keep that order too.
    for (const auto& key : _catalog.Keys()) expected += key + "\n";
    EXPECT_EQ(expected, listing);
}

}  // namespace
