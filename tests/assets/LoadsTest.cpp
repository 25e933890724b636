/*
 * Exercises asset loads, scene loads and scene unloads through the asset service, checking both
 * the outcome and what a progress sink was told. Each test starts a call, waits for its task, then
 * compares results. A failure can surface in two places: a refused call faults the task itself,
 * while a load that ran and failed gives a successful task that carries a failed handle. Handles
 * passed to the service for release or unloading become invalid, and the tests rely on that to
 * show who still owns what.
 */
#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "assets/AssetNotAvailableException.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::MessageOf;
using AssetsTests::RecordingProgress;
using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;
using Platform::Assets::TextAsset;

class LoadsTest : public AssetsTests::AssetServiceTest {
protected:
    void SetUp() override {
        AssetServiceTest::SetUp();
        StartService();
    }
    // Hides the fixture's own Await: it waits through that one, then expects success and hands
    // back the result. Tasks meant to fail go through FailureOf, and a cancelled one through the
    // base Await, since both would fail the expectation here.
    template <class T>
    T Await(Platform::Task<T>& task) {
        AssetServiceTest::Await(task);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << MessageOf(task.Error());
        return task.Result();
    }
    static bool Downloaded(const std::vector<std::string>& writes) {
        return std::find(writes.begin(), writes.end(), "Stage=Downloading") != writes.end();
    }
};

TEST_F(LoadsTest, AnAssetLoadsWithOrWithoutADownloadAndTheSinkFollowsItsStages) {
    auto sink = std::make_shared<RecordingProgress>();
    auto local = Service().LoadAssetAsync<TextAsset>("intro", "", true, sink);
    auto intro = Await(local);
    EXPECT_EQ("Welcome home", intro.Result()->Text());
    EXPECT_EQ((std::vector<std::string>{"Stage=Loading", "Status=Running", "Progress=1", "Status=Succeeded"}), sink->Take())
        << "no download stage for content on the device";

    auto remote = Service().LoadAssetAsync<TextAsset>("music_map", "music", true, sink);
    auto music = Await(remote);
    EXPECT_EQ("map playlist", music.Result()->Text());
    auto writes = sink->Take();
    EXPECT_TRUE(Downloaded(writes));
    // The last four writes of a load with a download match the whole list of the local load above:
    // stage, running, progress, succeeded. Counting from the end keeps the check independent of
    // how many writes the download made first.
    EXPECT_EQ("Stage=Loading", writes.at(writes.size() - 4));
    EXPECT_EQ("Status=Succeeded", writes.back());
    Service().ReleaseOperationHandle(intro);
    Service().ReleaseOperationHandle(music);
    // The release goes through the service, yet this handle object itself reports that it is no
    // longer valid.
    EXPECT_FALSE(music.IsValid());
}

TEST_F(LoadsTest, ContentThatMayNotBeDownloadedFailsTheLoadUntouched) {
    auto sink = std::make_shared<RecordingProgress>();
    // The false argument forbids downloading. Nothing was preloaded, so the load is refused, and
    // the refusal faults the task rather than giving a failed handle.
    auto asset = Service().LoadAssetAsync<TextAsset>("music_map", "", false, sink);
    EXPECT_EQ("Asset not downloaded.\nKey: music_map", FailureOf(asset));
    EXPECT_THROW(std::rethrow_exception(asset.Error()), AssetNotAvailableException);
    auto scene = Service().LoadSceneAsync("room_1", "", Platform::LoadSceneMode::Additive,
                                          Platform::Assets::LocalPhysicsMode::None, true, 100, false, sink);
    EXPECT_EQ("Scene not downloaded.\nKey: room_1", FailureOf(scene));
    EXPECT_TRUE(sink->writes.empty()) << "the sink is untouched";
    // Shows that the refusal came before the server was asked for the bundle, and not after a
    // failed attempt.
    EXPECT_EQ(0u, Requests("Music.bundle"));
    EXPECT_EQ(nullptr, Platform::SceneManager::GetSceneByName("room_1"));
}

TEST_F(LoadsTest, AFailedLoadIsAFailedHandleAndTheSinkShowsTheFailure) {
    auto sink = std::make_shared<RecordingProgress>();
    // "menu" is a scene: as text it cannot be loaded.
    auto loading = Service().LoadAssetAsync<TextAsset>("menu", "", true, sink);
    // Await expects success and gets it: the task completes normally although the load failed, and
    // the failure is read from the handle.
    auto handle = Await(loading);
    EXPECT_EQ(AsyncOperationStatus::Failed, handle.Status());
    EXPECT_EQ("No asset of type 'Platform.Assets.TextAsset' has the key 'menu'.", MessageOf(handle.OperationException()));
    EXPECT_EQ(OperationStage::Loading, sink->Stage());
    EXPECT_EQ(OperationStatus::Failed, sink->Status());
    EXPECT_EQ(MessageOf(handle.OperationException()), sink->ErrorMessage());
    EXPECT_EQ(0.0f, sink->Progress()) << "not filled for a failure";

    // With true, the release raises the handle's stored error. The handle is invalid afterwards,
    // so the error does not keep the release from happening.
    EXPECT_EQ(MessageOf(handle.OperationException()),
              AssetsTests::ErrorOf([&] { Service().ReleaseOperationHandle(handle, true); }))
        << "released, then its error raised";
    EXPECT_FALSE(handle.IsValid());
    // The second release of the same handle passes true as well, but an invalid handle has no
    // error left to raise.
    EXPECT_EQ("no error", AssetsTests::ErrorOf([&] { Service().ReleaseOperationHandle(handle, true); }))
        << "an invalid handle: nothing";

    // The same failing load once more, this time released with false, which keeps its error quiet.
    auto again = Service().LoadAssetAsync<TextAsset>("menu");
    auto quiet = Await(again);
    EXPECT_EQ("no error", AssetsTests::ErrorOf([&] { Service().ReleaseOperationHandle(quiet, false); }));
}

TEST_F(LoadsTest, AnAssetReferenceThatHoldsItsAssetGivesItWithoutAnotherLoad) {
    // The content is put on the device beforehand, so the loads below need no download.
    Preload("sofa");
    auto reference = std::make_shared<Platform::Assets::AssetReferenceT<Platform::Assets::PrefabAsset>>(AssetTests::SofaGuid);
    // Both loads start before either is awaited, so the second call meets a reference whose load
    // is already under way.
    auto first = Service().LoadAssetAsync(reference);
    auto second = Service().LoadAssetAsync(reference);
    auto sofa = Await(first);
    ASSERT_NE(nullptr, sofa);
    EXPECT_EQ("sofa", sofa->Key());
    EXPECT_EQ(sofa, Await(second)) << "the second waited on the same load";

    auto sink = std::make_shared<RecordingProgress>();
    auto size = Service().GetDownloadSizeAsync(AssetReferencePtr(reference));
    EXPECT_EQ(0, Await(size)) << "a reference that holds its asset has nothing left";
    // The handle is remembered before the third load so that the comparison below can tell a
    // reused handle from a new one that would give an equal asset.
    const auto handle = reference->OperationHandle();
    auto held = Service().LoadAssetAsync<Platform::Assets::PrefabAsset>(AssetReferencePtr(reference), "", true, sink);
    EXPECT_EQ(sofa, Await(held));
    EXPECT_EQ(handle, reference->OperationHandle()) << "no new load";
    reference->ReleaseAsset();
}

TEST_F(LoadsTest, ASceneLoadOnceStartedRunsToItsEndWhateverTheToken) {
    Preload("room_1");
    Platform::CancellationTokenSource source;
    auto started = std::make_shared<RecordingProgress>();
    auto loading = Service().LoadSceneAsync("room_1", "", Platform::LoadSceneMode::Additive,
                                            Platform::Assets::LocalPhysicsMode::None, true, 100, true, started, nullptr,
                                            source.Token());
    // The loading stage begins right before the asset system's scene load.
    PumpUntil([&] { return started->Stage() == OperationStage::Loading; });
    // If the load had already ended, the cancellation below would prove nothing, so the test stops
    // here in that case.
    ASSERT_FALSE(loading.IsCompleted());
    source.Cancel();
    auto handle = Await(loading);
    EXPECT_EQ(AsyncOperationStatus::Succeeded, handle.Status());
    ASSERT_NE(nullptr, handle.Result().Scene().Get());

    auto sink = std::make_shared<RecordingProgress>();
    auto unloading = Service().UnloadSceneAsync(handle, true, sink);
    auto unload = Await(unloading);
    // The unload's own handle is already invalid when the caller gets it, and the scene handle
    // passed in is used up too. Neither needs a release afterwards.
    EXPECT_FALSE(unload.IsValid()) << "released by itself: nothing for the caller to give back";
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ((std::vector<std::string>{"Stage=Unloading", "Status=Running", "Status=Succeeded"}), sink->Take());
    EXPECT_EQ(nullptr, Platform::SceneManager::GetSceneByName("room_1"));

    // Unloading through the used-up handle faults the task. The message still names the original
    // operation, and the sink is left at the unloading stage with a failed status.
    auto again = Service().UnloadSceneAsync(handle, true, sink);
    EXPECT_EQ("The handle of 'Load scene 'room_1'' is not valid.", FailureOf(again));
    EXPECT_EQ(OperationStatus::Failed, sink->Status());
    EXPECT_EQ(OperationStage::Unloading, sink->Stage());
}

TEST_F(LoadsTest, ACancelledTokenStopsAnAssetLoadBeforeItStarts) {
    Platform::CancellationTokenSource source;
    source.Cancel();
    auto sink = std::make_shared<RecordingProgress>();
    auto loading = Service().LoadAssetAsync<TextAsset>("intro", "", true, sink, nullptr, source.Token());
    // The base Await is named explicitly because the one in this fixture expects the task to
    // succeed, and this one ends cancelled.
    AssetServiceTest::Await(loading);
    EXPECT_TRUE(loading.IsCanceled());
    // The token was cancelled before the call, so not even the loading stage reaches the sink.
    EXPECT_TRUE(sink->writes.empty());
}

TEST_F(LoadsTest, UntypedLoadsGiveTheBaseAsset) {
    auto loading = Service().LoadAssetAsync(AssetKey("intro"));
    auto handle = Await(loading);
    // Without a type argument the handle is untyped and has to be converted before its result can
    // be read as the base asset. The release below takes the untyped handle as it is.
    auto asset = handle.Convert<std::shared_ptr<Platform::Assets::Asset>>().Result();
    ASSERT_NE(nullptr, asset);
    EXPECT_EQ("Text", asset->TypeName());
    Service().ReleaseOperationHandle(handle);
}

}  // namespace
