/*
 * Exercises loading, activating and unloading scenes, instantiating prefabs and holding assets
 * through references, all on a frame loop that the tests step by hand. SetUp builds the standard
 * content and initialises the asset system; assets in remote bundles must then be fetched with
 * Download before they can load. A test starts a request, runs a frame or two and looks at the
 * handle, the scenes and the journal. The journal is shared by the recorder components and the
 * awaiting coroutine, so it shows the order between scene callbacks and the completion of a load.
 */
#include <gtest/gtest.h>

#include "AssetSystemTestSupport.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"

namespace {

using namespace Platform::Assets;
using AssetTests::StandardContent;
using Platform::SceneManager;

// An operation that did not fail has a null exception pointer, which is turned into text here so
// that the assertion messages can call this for any outcome.
std::string MessageOf(const std::exception_ptr& error) { return error ? Platform::ErrorMessage(error) : "no error"; }

std::vector<std::string> RootNames(const Platform::Scene& scene) {
    std::vector<std::string> names;
    for (auto* root : scene.GetRootGameObjects()) names.push_back(root->Name());
    return names;
}

class AssetScenesTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override {
        AssetSystemTest::SetUp();
        // Comes after the base fixture's set-up and before Initialize, so that the asset system
        // starts with the catalogue of this build.
        Build(StandardContent());
        Initialize();
    }
    // A failed assertion here leaves only this helper, and the calling test goes on. The handle is
    // released at the end: the tests load from the bundle afterwards, so the download outlasts its
    // handle.
    void Download(const std::string& key) {
        auto handle = AssetSystem::DownloadDependenciesAsync(key);
        Pump(handle);
        ASSERT_EQ(AsyncOperationStatus::Succeeded, handle.Status()) << MessageOf(handle.OperationException());
        AssetSystem::Release(handle);
    }
    LoadSceneParameters Additive() { return {Platform::LoadSceneMode::Additive}; }

    std::vector<std::string> journal;
};

// The handle is taken by value and so lives in the coroutine until it resumes. The journal is a
// reference and must outlive the coroutine, which the fixture's member does.
Platform::Task<void> NoteCompletion(AsyncOperationHandle<SceneInstance> handle, std::vector<std::string>& journal) {
    co_await handle.Task();
    journal.push_back("load completed");
}

TEST_F(AssetScenesTest, ASceneIsBuiltInTheNextUpdateWithItsComponentsEnabledBeforeTheLoadCompletes) {
    Download("room_1");
    // A builder registered under the scene's key supplies the objects, where a scene without one
    // gets those of its document.
    SceneManager::RegisterSceneBuilder("room_1", [this](Platform::Scene& scene) {
        Platform::GameObject::Create("Room", scene).AddComponent<SceneTests::Recorder>("room", journal);
    });
    auto handle = AssetSystem::LoadSceneAsync("room_1", Additive());
    auto noted = NoteCompletion(handle, journal);
    // The bundle is already here, yet the load is not finished within the call: the scene is built
    // when the next frame runs.
    EXPECT_FALSE(handle.IsDone());
    RunFrames(1);
    ASSERT_TRUE(handle.IsDone());
    ASSERT_EQ(AsyncOperationStatus::Succeeded, handle.Status()) << MessageOf(handle.OperationException());
    // The frame may add further calls, such as an update, after these three. So the size is only
    // checked from below and just the beginning is compared.
    ASSERT_LE(3u, journal.size());
    EXPECT_EQ((std::vector<std::string>{"room.Awake", "room.OnEnable", "load completed"}),
              std::vector<std::string>(journal.begin(), journal.begin() + 3));
    auto* scene = handle.Result().Scene().Get();
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ("room_1", scene->Name());
    EXPECT_TRUE(handle.Result().IsActivated());
    EXPECT_EQ(1.0f, handle.PercentComplete());
}

TEST_F(AssetScenesTest, ASceneWithoutBuilderGetsTheRootsOfItsDocumentAndSingleModeReplacesTheOthers) {
    // menu loads without a download, unlike room_1 further down.
    auto menu = AssetSystem::LoadSceneAsync("menu", Additive());
    RunFrames(1);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, menu.Status()) << MessageOf(menu.OperationException());
    EXPECT_EQ(std::vector<std::string>{"Menu"}, RootNames(*menu.Result().Scene()));

    Download("room_1");
    auto room = AssetSystem::LoadSceneAsync("room_1", {Platform::LoadSceneMode::Single});
    RunFrames(1);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, room.Status()) << MessageOf(room.OperationException());
    // The handle of the replaced scene can still be asked for its result, but the scene reference
    // inside it now gives null.
    EXPECT_EQ(nullptr, menu.Result().Scene().Get()) << "unloaded, and freed at the end of that frame";
    EXPECT_EQ(room.Result().Scene().Get(), SceneManager::GetActiveScene());
}

TEST_F(AssetScenesTest, ARemoteSceneLoadsOnlyOnceItsBundleIsHere) {
    auto early = AssetSystem::LoadSceneAsync("room_1", Additive());
    RunFrames(1);
    // A missing bundle makes the operation fail; it neither throws from the call nor starts a
    // download. The failed handle is still released like any other.
    EXPECT_EQ(AsyncOperationStatus::Failed, early.Status());
    EXPECT_EQ("The asset 'room_1' cannot be loaded: its bundle 'Rooms' is not downloaded.", MessageOf(early.OperationException()));
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("room_1"));
    AssetSystem::Release(early);

    // intro is in the catalogue but is not a scene. The wrong type is reported through the handle,
    // in the same way as the missing bundle.
    auto notAScene = AssetSystem::LoadSceneAsync("intro", Additive());
    RunFrames(1);
    EXPECT_EQ("No scene has the key 'intro'.", MessageOf(notAScene.OperationException()));

    // "levels" is a label and not a key; both the download and the scene load accept it.
    Download("levels");
    auto later = AssetSystem::LoadSceneAsync("levels", Additive());
    RunFrames(1);
    EXPECT_EQ(AsyncOperationStatus::Succeeded, later.Status()) << MessageOf(later.OperationException());
}

TEST_F(AssetScenesTest, ScenesAreBuiltOneAFrameHigherPriorityFirst) {
    Download("room_1");
    std::vector<std::string> built;
    for (const auto* name : {"low", "high", "middle"}) {
        // The name is captured by value because the loop variable changes. It points to a string
        // literal, so it stays valid when the builder runs in a later frame.
        SceneManager::RegisterSceneBuilder(name, [&built, name](Platform::Scene&) { built.push_back(name); });
    }
    // Same content under three scene keys: the store builds by key, the builders tell them apart.
    auto content = StandardContent();
    for (const auto* name : {"low", "high", "middle"}) content[0].Assets.push_back({name, "Scene", "{}"});
    // Built and initialised once more, since the catalogue made in SetUp does not know the three
    // new keys.
    Build(content);
    Initialize();
    // Started in the order low, high, middle with the priorities 10, 200 and 100. Neither the
    // order of the calls nor that of the content gives the expected result of high, middle, low.
    auto low = AssetSystem::LoadSceneAsync("low", Additive(), true, 10);
    auto high = AssetSystem::LoadSceneAsync("high", Additive(), true, 200);
    auto middle = AssetSystem::LoadSceneAsync("middle", Additive(), true, 100);
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>{"high"}, built);
    EXPECT_TRUE(high.IsDone());
    EXPECT_FALSE(middle.IsDone());
    EXPECT_EQ(0.9f, middle.PercentComplete()) << "read, waiting to be built";
    // One scene is built in each frame, so after high the other two need two more.
    RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"high", "middle", "low"}), built);
    EXPECT_TRUE(low.IsDone());
}

TEST_F(AssetScenesTest, ALoadWithoutActivationCompletesFirstAndActivatesOnRequest) {
    // The third argument turns activation off: the load succeeds with an instance, but no scene
    // exists until ActivateAsync is called.
    auto handle = AssetSystem::LoadSceneAsync("menu", Additive(), false);
    RunFrames(1);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, handle.Status());
    auto instance = handle.Result();
    EXPECT_FALSE(instance.IsActivated());
    EXPECT_EQ(nullptr, instance.Scene().Get());
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("menu"));
    auto activation = instance.ActivateAsync();
    // Activation waits for the next frame as well, just like a load that activates by itself.
    EXPECT_FALSE(activation.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(activation.IsCompletedSuccessfully());
    EXPECT_TRUE(instance.IsActivated());
    EXPECT_NE(nullptr, SceneManager::GetSceneByName("menu"));
    EXPECT_TRUE(instance.ActivateAsync().IsCompletedSuccessfully()) << "already built";
}

TEST_F(AssetScenesTest, AnUnloadCompletesAfterTheComponentsWereDisabledAndDestroyedAndGivesBackTheLoad) {
    Download("room_1");
    SceneManager::RegisterSceneBuilder("room_1", [this](Platform::Scene& scene) {
        Platform::GameObject::Create("Room", scene).AddComponent<SceneTests::Recorder>("room", journal);
    });
    auto load = AssetSystem::LoadSceneAsync("room_1", Additive());
    RunFrames(2);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, load.Status());
    // Drops the calls made while loading, so the comparison below covers only the frame of the
    // unload.
    journal.clear();

    auto unload = AssetSystem::UnloadSceneAsync(load);
    // Taken now, while the load's handle is still valid. The unload gives that handle back, and
    // the scene reference is needed afterwards to see that the scene is gone.
    auto scene = load.Result().Scene();
    EXPECT_THROW(AssetSystem::UnloadSceneAsync(load.Result()), Platform::InvalidOperationException) << "once only";
    RunFrames(1);
    // The scene is taken down in this frame, but the operation reports its completion only in the
    // next one, when the objects are really gone.
    EXPECT_FALSE(unload.IsDone());
    // The asset system works after the scenes' Update, whatever ran before this test.
    EXPECT_EQ((std::vector<std::string>{"room.Update", "room.OnDisable", "room.OnDestroy"}), journal);
    EXPECT_EQ(nullptr, scene.Get()) << "freed at the end of the frame";
    RunFrames(1);
    ASSERT_TRUE(unload.IsDone());
    // The status can still be read after the handle has released itself, so a caller learns the
    // outcome without having to keep the handle valid.
    EXPECT_EQ(AsyncOperationStatus::Succeeded, unload.Status());
    EXPECT_FALSE(unload.IsValid()) << "released by itself";
    EXPECT_FALSE(load.IsValid()) << "the load's handle went back with the scene";
    EXPECT_THROW(AssetSystem::UnloadSceneAsync(load), Platform::InvalidOperationException);

    auto kept = AssetSystem::LoadSceneAsync("menu", Additive());
    RunFrames(1);
    // The typed handle is converted to the untyped one, which this overload also accepts. Passing
    // false turns off the automatic release.
    auto manual = AssetSystem::UnloadSceneAsync(AsyncOperationHandle<>(kept), false);
    RunFrames(2);
    EXPECT_TRUE(manual.IsValid()) << "without auto-release the caller gives it back";
    AssetSystem::Release(manual);
}

TEST_F(AssetScenesTest, APrefabIsInstantiatedUnderItsParent) {
    Download("sofa");
    auto& room = Platform::GameObject::Create("Room");
    // The download used the key and this call uses the GUID; both lead to the same asset.
    auto handle = AssetSystem::InstantiateAsync(AssetTests::SofaGuid, &room.GetTransform());
    RunFrames(1);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, handle.Status()) << MessageOf(handle.OperationException());
    auto* sofa = handle.Result().Get();
    ASSERT_NE(nullptr, sofa);
    EXPECT_EQ("Sofa", sofa->Name());
    EXPECT_EQ(&room, sofa->Parent());
    EXPECT_NE(nullptr, sofa->Find("Cushion"));

    auto wrong = AssetSystem::InstantiateAsync("intro");
    // Finishes the operation without running a frame, so the error can be read straight away.
    wrong.WaitForCompletion();
    EXPECT_EQ("No prefab has the key 'intro'.", MessageOf(wrong.OperationException()));
}

TEST_F(AssetScenesTest, AnInstantiationGivenBackBeforeItArrivesDestroysItsInstance) {
    Download("sofa");
    auto& room = Platform::GameObject::Create("Room");
    auto handle = AssetSystem::InstantiateAsync(AssetTests::SofaGuid, &room.GetTransform());
    // Released before a frame has run, when the instance does not exist yet. The two frames that
    // follow give it time to arrive, so a count of 0 shows that it was not left behind under the
    // room.
    AssetSystem::Release(handle);
    RunFrames(2);
    EXPECT_EQ(0u, room.ChildCount()) << "nobody else could ever destroy it";

    auto kept = AssetSystem::InstantiateAsync(AssetTests::SofaGuid, &room.GetTransform());
    RunFrames(2);
    EXPECT_EQ(1u, room.ChildCount());
    // Once the instance has arrived, releasing the handle gives back only the load. Code that
    // wants the object gone has to destroy it itself.
    AssetSystem::Release(kept);
    RunFrames(1);
    EXPECT_EQ(1u, room.ChildCount()) << "released once arrived, the instance is its owner's to destroy";
}

TEST_F(AssetScenesTest, AnAssetReferenceHoldsItsLoadAndItsAsset) {
    Download("sofa");
    AssetReferenceT<PrefabAsset> reference(AssetTests::SofaGuid);
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    EXPECT_EQ(nullptr, reference.Asset());
    auto handle = reference.LoadAssetAsync();
    // The reference keeps the handle in untyped form, and it compares equal to the typed one after
    // conversion.
    EXPECT_EQ(AsyncOperationHandle<>(handle), reference.OperationHandle());
    // A reference holds one load at a time, so a second call throws until ReleaseAsset has given
    // the first one back.
    EXPECT_THROW(reference.LoadAssetAsync(), Platform::InvalidOperationException);
    RunFrames(1);
    ASSERT_NE(nullptr, reference.Asset());
    EXPECT_EQ("sofa", reference.Asset()->Key());
    EXPECT_TRUE(reference.ValidateAsset(reference.Asset().get()));
    reference.ReleaseAsset();
    // The test's copy of the handle becomes invalid too, because it stands for the same operation
    // that the reference released.
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(nullptr, reference.Asset());
    // A slash is not allowed in a key, which matches the catalogue's refusal of 'a/b', so the
    // check needs no lookup of an existing asset.
    EXPECT_FALSE(AssetReference("a/b").RuntimeKeyIsValid());
}

}  // namespace
