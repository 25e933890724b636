/*
 * Checks the game's layer over the asset service: its configuration, its error texts, its download
 * helpers and the handles that load and unload scenes. The first fixture works on static state, so
 * what a test puts into the remote configuration is cleared afterwards. The second starts the
 * service and registers a builder for one scene, whose recorder notes lifecycle calls in a
 * journal. Operations are asynchronous: a test starts one, awaits it, then looks at its result or
 * error and at side effects such as the number of requests the content server received.
 */
#include "assets/AddressableHelper.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "assets/AddressableSceneHandle.h"
#include "assets/ZTOperationsFactory.h"
#include "assets/PreloadedSceneHandle.h"
#include "assets/RepeatPolicy.h"
#include "framework/EngineConsoleLogger.h"
#include "platform/assets/AssetSystem.h"
#include "platform/device/Network.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZentrikLogger.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::MessageOf;
using AssetsTests::RecordingProgress;
using Game::AddressableHelper;
using Game::AddressableSceneHandle;

class AddressableHelperTest : public AssetsTests::AssetServiceTest {
protected:
    void TearDown() override {
        // The remote configuration is a singleton, so an endpoint set by one test would otherwise
        // be seen by the next.
        ZentrikSdk::RemoteConfigManager::Instance().ResetForTests();
        AssetServiceTest::TearDown();
    }
    static void SetCdnEndpoint(const std::string& endpoint) {
        // The endpoint is pasted into the JSON text without escaping, so it must not contain
        // quotes or backslashes.
        ZentrikSdk::RemoteConfigManager::Instance().ConfigInitialized(R"({"game_settings":{"CdnEndpoint":")" + endpoint +
                                                                     R"("}})");
    }
};

TEST_F(AddressableHelperTest, TheGamesConfigurationTurnsEverythingOnAndTakesTheRemoteEndpoint) {
    SetCdnEndpoint("http://cdn.example/android");
    AddressableServiceConfig config;
    AddressableHelper::Configure(config);
    EXPECT_TRUE(config.Enabled);
    EXPECT_TRUE(config.PerformCatalogUpdates);
    // Compares pointers: the configuration must share the helper's own default policy, not hold an
    // equal copy.
    EXPECT_EQ(AddressableHelper::DefaultPolicy(), config.DefaultPolicy);
    auto policy = std::dynamic_pointer_cast<RepeatPolicy>(config.DefaultPolicy);
    ASSERT_NE(nullptr, policy);
    EXPECT_EQ(3, policy->Attempts());
    // The endless policy reports -1 attempts, where the default one reports 3.
    EXPECT_EQ(-1, std::dynamic_pointer_cast<RepeatPolicy>(AddressableHelper::DefaultInfinityPolicy())->Attempts());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<ZentrikSdk::ZTOperationsFactory>(config.OperationsFactory));
    // Asserted rather than expected, because the lines below index the list and would read past
    // its end if a logger were missing.
    ASSERT_EQ(2u, config.Loggers.size());
    auto console = std::dynamic_pointer_cast<Wendax::Loggers::EngineConsoleLogger>(config.Loggers[0]);
    ASSERT_NE(nullptr, console);
    EXPECT_EQ(Wendax::Loggers::LogLevel::Error, console->Threshold());
    auto sdk = std::dynamic_pointer_cast<ZentrikSdk::ZentrikLogger>(config.Loggers[1]);
    ASSERT_NE(nullptr, sdk);
    EXPECT_EQ("addressable_service", sdk->EventName);
    EXPECT_EQ("http://cdn.example/android", AddressableHelper::Endpoint);
    EXPECT_EQ("http://cdn.example/android", Platform::Assets::AssetSystem::Settings().RemoteUrl())
        << "the asset system's remote content follows the endpoint";
    // Set after Configure, with no second call to it: the asset system's address must follow a
    // later change of the prefix, which is joined on with a slash.
    AddressableHelper::UrlPathPrefix = "v2";
    EXPECT_EQ("http://cdn.example/android/v2", Platform::Assets::AssetSystem::Settings().RemoteUrl());

    // Without this reset, the endpoint taken above could still be in place when the empty one is
    // applied, and the check for the built-in one would prove nothing.
    AddressableHelper::ResetForTests();
    SetCdnEndpoint("");
    AddressableServiceConfig again;
    AddressableHelper::Configure(again);
    EXPECT_EQ(AddressableHelper::BuiltInEndpoint, AddressableHelper::Endpoint) << "an empty endpoint keeps the built-in one";
}

// The pair holds the text to show and a second string that is empty unless the device is offline.
// Being offline wins over the actual error: the same disk failure then reads as a missing
// connection.
TEST_F(AddressableHelperTest, AFailureReadsAsItsMessageOnlineAndAsTheInternetOffline) {
    StartService();
    auto error = std::make_exception_ptr(Platform::IOException("Disk full."));
    EXPECT_EQ(std::make_pair(std::string("Disk full."), std::string()), AddressableHelper::GetLocalizedExceptionMessage(error));
    // A missing exception is accepted too and gets a general text instead of failing.
    EXPECT_EQ(std::make_pair(std::string("Undefined error."), std::string()),
              AddressableHelper::GetLocalizedExceptionMessage(nullptr));
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    EXPECT_EQ(std::make_pair(std::string("Internet connection required."), std::string("no_internet_connection")),
              AddressableHelper::GetLocalizedExceptionMessage(error));
}

TEST_F(AddressableHelperTest, DownloadsInTheBackgroundAndTriesWithoutRaising) {
    StartService();
    auto background = AddressableHelper::DownloadInBackgroundAsync("music_map", "", nullptr, nullptr);
    Await(background);
    EXPECT_TRUE(background.IsCompletedSuccessfully()) << MessageOf(background.Error());
    EXPECT_EQ(1u, Requests("Music.bundle"));
    // Repeats the download to show that content already fetched causes no new request: the
    // server's count stays at 1.
    auto again = AddressableHelper::DownloadInBackgroundAsync("music_map", "", nullptr, nullptr);
    Await(again);
    EXPECT_EQ(1u, Requests("Music.bundle")) << "downloaded already";

    // From here the bundle behind room_1 cannot be fetched. The same failure is then seen through
    // both helpers: DownloadInBackgroundAsync passes the error on, TryDownloadAsync turns it into
    // false.
    _server.Content().SetFault("Rooms.bundle", {Server::ContentFault::Kind::NotFound});
    auto failing = AddressableHelper::DownloadInBackgroundAsync(AssetKey("room_1"), "room", nullptr,
                                                                std::make_shared<RepeatPolicy>(1, 0.0f));
    EXPECT_NE(std::string::npos, FailureOf(failing).find("HTTP 404")) << "a failed download raises";
    auto tried = AddressableHelper::TryDownloadAsync("room_1", "", true, nullptr, std::make_shared<RepeatPolicy>(1, 0.0f));
    Await(tried);
    EXPECT_FALSE(tried.Result());
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    // The failed attempts above have already reached the server, so the offline check compares
    // with this count instead of zero.
    const auto before = Requests("Rooms.bundle");
    auto offline = AddressableHelper::TryDownloadAsync("room_1", "", false, nullptr, nullptr);
    Await(offline);
    EXPECT_FALSE(offline.Result());
    EXPECT_EQ(before, Requests("Rooms.bundle")) << "offline: not tried";
    // Offline alone does not mean false: this content was downloaded at the start of the test, so
    // there is nothing to fetch.
    auto here = AddressableHelper::TryDownloadAsync("music_map", "", false, nullptr, nullptr);
    Await(here);
    EXPECT_TRUE(here.Result()) << "downloaded: true even offline";
}

TEST_F(AddressableHelperTest, TryingBeforeTheServiceIsReadyAnswersNo) {
    // The service is deliberately not started here. The call still has to complete and give false,
    // not raise an error or wait for the service.
    auto tried = AddressableHelper::TryDownloadAsync("music_map", "", false, nullptr, nullptr);
    Await(tried);
    EXPECT_FALSE(tried.Result());
}

class SceneHandleTest : public AssetsTests::AssetServiceTest {
protected:
    void SetUp() override {
        AssetServiceTest::SetUp();
        StartService();
        // The content of room_1 is built in code: one object whose recorder writes to the journal.
        // The builder captures the fixture, so it must not run once the fixture is gone.
        Platform::SceneManager::RegisterSceneBuilder("room_1", [this](Platform::Scene& scene) {
            Platform::GameObject::Create("Room", scene).AddComponent<SceneTests::Recorder>("room", journal);
        });
    }
    std::vector<std::string> journal;
};

TEST_F(SceneHandleTest, ALevelSceneIsDownloadedLoadedAndUnloaded) {
    AddressableSceneHandle handle("room_1", "");
    EXPECT_EQ("room_1", handle.Tag()) << "no tag: the key";
    EXPECT_EQ("room_1", handle.SceneName());
    auto downloaded = handle.IsDownloadedAsync();
    Await(downloaded);
    EXPECT_FALSE(downloaded.Result());
    auto size = handle.GetDownloadSizeAsync();
    Await(size);
    // The size covers the scene's own bundle and the furniture bundle it depends on, since neither
    // has been downloaded yet.
    EXPECT_EQ(_catalog.FindBundle("Rooms")->Size + _catalog.FindBundle("Furniture")->Size, size.Result());

    auto sink = std::make_shared<RecordingProgress>();
    auto load = handle.LoadAsync(sink, AddressableHelper::DefaultInfinityPolicy());
    Await(load);
    ASSERT_TRUE(load.IsCompletedSuccessfully()) << MessageOf(load.Error());
    EXPECT_TRUE(handle.IsLoaded());
    // The sink ends on the loading stage, so the download stage can be found only in what it wrote
    // along the way. It shows that loading fetches missing content without a separate call.
    EXPECT_TRUE(sink->Wrote("Stage=Downloading")) << "downloaded first";
    EXPECT_EQ(OperationStage::Loading, sink->Stage());
    EXPECT_EQ(OperationStatus::Succeeded, sink->Status());
    EXPECT_NE(nullptr, handle.GetComponentInRoot<SceneTests::Recorder>());
    // A component type that no root object has gives null, not an error.
    EXPECT_EQ(nullptr, handle.GetComponentInRoot<SceneTests::Marker>());
    auto* scene = Platform::SceneManager::GetSceneByName("room_1");
    ASSERT_NE(nullptr, scene);
    EXPECT_NE(scene, Platform::SceneManager::GetActiveScene()) << "additive";

    // A handle holds one loaded scene at a time; a second load is refused until it has been
    // unloaded.
    EXPECT_EQ("Scene already loaded.", FailureOf(handle.LoadAsync(nullptr, nullptr)));
    // Drops what was recorded while loading, so that the comparison below sees just the calls made
    // during the unload.
    journal.clear();
    auto unload = handle.UnloadAsync(nullptr);
    Await(unload);
    EXPECT_TRUE(unload.IsCompletedSuccessfully()) << MessageOf(unload.Error());
    EXPECT_FALSE(handle.IsLoaded());
    // The scene's last Update comes first: the asset system works after the scenes in a frame.
    EXPECT_EQ((std::vector<std::string>{"room.Update", "room.OnDisable", "room.OnDestroy"}), journal);
    EXPECT_EQ(nullptr, Platform::SceneManager::GetSceneByName("room_1"));
    EXPECT_EQ(nullptr, handle.GetComponentInRoot<SceneTests::Recorder>());
}

TEST_F(SceneHandleTest, AFailedSceneIsRejectedAndItsHandleGivenBack) {
    // With the content already present, the load cannot fail for want of a download. What remains
    // is that this key does not belong to a scene.
    Preload("music_map");
    AddressableSceneHandle handle("music_map", "tag");
    auto load = handle.LoadAsync(nullptr, nullptr);
    EXPECT_EQ("No scene has the key 'music_map'.", FailureOf(load));
    EXPECT_FALSE(handle.IsLoaded());
    auto unload = handle.UnloadAsync(nullptr);
    EXPECT_TRUE(unload.IsCompletedSuccessfully()) << "nothing to unload";
    // A failed load must leave the handle as if it had never loaded. If it kept its operation,
    // this retry would report that the scene is already loaded.
    auto retry = handle.LoadAsync(nullptr, nullptr);
    EXPECT_EQ("No scene has the key 'music_map'.", FailureOf(retry)) << "not 'already loaded'";
}

TEST_F(SceneHandleTest, HandlesFromKeysAndReferencesSayWhatTheyAre) {
    // An empty key is refused with the same error as a null argument. The typed arguments here and
    // below choose between the key and the reference constructor.
    EXPECT_EQ("Value cannot be null. (Parameter 'key')", AssetsTests::ErrorOf([] { AddressableSceneHandle(std::string(), "t"); }));
    EXPECT_EQ("Value cannot be null. (Parameter 'reference')",
              AssetsTests::ErrorOf([] { AddressableSceneHandle(std::shared_ptr<AssetReferenceScene>(), "t"); }));
    auto reference = std::make_shared<AssetReferenceScene>("9f0e");
    reference->SetSubObjectName("Level_1");
    AddressableSceneHandle byReference(reference, "");
    // Differs from a handle made from a key, which falls back to the key when the tag is empty, as
    // the previous checks on room_1 show.
    EXPECT_EQ("", byReference.Tag()) << "a reference's missing tag stays missing";
    EXPECT_EQ("Level_1", byReference.SceneName());
    EXPECT_EQ("AddressableSceneHandle Guid: '9f0e'; SceneName: 'Level_1';", byReference.ToString());
    EXPECT_EQ("AddressableSceneHandle AssetKey: 'room_1'; SceneName: 'room_1';", AddressableSceneHandle("room_1", "").ToString());
    // The cast picks the overload that takes an asset pointer; a null asset is answered with
    // false. The path overload below also says no to a plain scene path.
    EXPECT_FALSE(reference->ValidateAsset(static_cast<const Platform::Assets::Asset*>(nullptr)));
    EXPECT_FALSE(reference->ValidateAsset(std::string("Scenes/Level_1")));
    auto never = AddressableSceneHandle("room_1", "").UnloadAsync(nullptr);
    EXPECT_TRUE(never.IsCompletedSuccessfully()) << "a handle that never loaded unloads at once";
}

// Wraps a scene that already exists, so it counts as downloaded and has nothing left to fetch:
// both queries can be read at once, with no await.
TEST_F(SceneHandleTest, APreloadedSceneCanOnlyBeUnloaded) {
    auto& scene = Platform::SceneManager::CreateScene("Office");
    Game::PreloadedSceneHandle handle(scene);
    EXPECT_EQ("Office", handle.SceneName());
    EXPECT_TRUE(handle.IsDownloadedAsync().Result());
    EXPECT_EQ(0, handle.GetDownloadSizeAsync().Result());
    // The whole expression is guarded, so the test accepts the exception from the call itself or
    // from reading the result.
    EXPECT_THROW(handle.LoadAsync(nullptr, nullptr).Result(), Platform::NotImplementedException);
    auto unload = handle.UnloadAsync(nullptr);
    // Unloading a scene that is present takes frames to finish, unlike a handle that never loaded,
    // whose unload completes at once.
    EXPECT_FALSE(unload.IsCompleted());
    RunFrames(2);
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_EQ(nullptr, Platform::SceneManager::GetSceneByName("Office"));
}

}  // namespace
