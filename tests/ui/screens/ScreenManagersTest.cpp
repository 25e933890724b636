/*
 * Runs the two screen managers, one loading scenes by asset key and one from registered scene
 * builders, through the same load and unload helpers. A load hands back a handle that owns the way
 * to its scene, and the same manager must be given that handle to unload it. The helpers pump
 * frames until a callback arrives. The tests also cover failed loads, two pending loads of one
 * name, scenes already gone and handles of the wrong kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/screens/AddressableScreenManager.h"
#include "ui/screens/BuiltInScreenManager.h"

namespace {

using namespace Wendax;
using Platform::SceneManager;

/// A handle of no manager's making.
class ForeignHandle : public IUIScreenHandle {
public:
    Platform::Scene* Scene() const override { return nullptr; }
};

class ScreenManagersTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override {
        AssetSystemTest::SetUp();
        // The content has to be built before the asset system is initialised.
        Build(AssetTests::StandardContent());
        Initialize();
    }
    /// Loads `name` through the manager and runs until it called back or failed.
    std::shared_ptr<IUIScreenHandle> Load(IUIScreenManager& manager, const std::string& name) {
        std::shared_ptr<IUIScreenHandle> loaded;
        bool failed = false;
        manager.Load(
            name, [&](std::shared_ptr<IUIScreenHandle> handle) { loaded = std::move(handle); },
            [&](const std::exception_ptr&) { failed = true; });
        // Either callback ends the wait; after a failure `loaded` is still null, and that is what
        // the caller tests for.
        PumpUntil([&] { return loaded || failed; });
        return loaded;
    }
    void Unload(IUIScreenManager& manager, std::shared_ptr<IUIScreenHandle> handle, const std::string& scene) {
        bool done = false;
        manager.Unload(std::move(handle), [&] {
            done = true;
            // Checked inside the callback, because a check after the pump could not tell whether
            // the scene went before or after the call.
            EXPECT_EQ(nullptr, SceneManager::GetSceneByName(scene)) << "called back once the scene is gone";
        });
        PumpUntil([&] { return done; });
        EXPECT_TRUE(done);
    }
};

TEST_F(ScreenManagersTest, TheAssetSystemManagerLoadsAdditivelyByKeyAndUnloadsThroughItsHandle) {
    AddressableScreenManager manager;
    auto& other = SceneManager::CreateScene("Other");
    auto handle = Load(manager, "menu");
    ASSERT_NE(nullptr, handle);
    ASSERT_NE(nullptr, handle->Scene());
    EXPECT_EQ("menu", handle->Scene()->Name());
    // A load that replaced the open scenes would have unloaded this one.
    EXPECT_TRUE(other.IsLoaded()) << "additive";
    Unload(manager, handle, "menu");

    Platform::ConsoleCapture console;
    EXPECT_EQ(nullptr, Load(manager, "lamp")) << "the failure notice came, the callback did not";
    EXPECT_EQ(1u, console.Count("No asset has the key 'lamp'."));
}

TEST_F(ScreenManagersTest, TheBuiltInManagerCompletesPendingLoadsOfOneNameWithTheFirstScene) {
    BuiltInScreenManager manager;
    SceneManager::RegisterSceneBuilder("Popup",
                                       [](Platform::Scene& scene) { Platform::GameObject::Create("Root", scene); });
    std::vector<Platform::Scene*> scenes;
    // Both loads are issued before a frame runs, so both are still pending when the first "Popup"
    // scene arrives and completes them by name.
    manager.Load("Popup", [&](std::shared_ptr<IUIScreenHandle> handle) { scenes.push_back(handle->Scene()); });
    manager.Load("Popup", [&](std::shared_ptr<IUIScreenHandle> handle) { scenes.push_back(handle->Scene()); });
    PumpUntil([&] { return scenes.size() == 2; });
    ASSERT_EQ(2u, scenes.size());
    // Both callbacks received the same scene, although the count below finds two scenes of that
    // name.
    EXPECT_EQ(scenes[0], scenes[1]);
    const auto loaded = SceneManager::GetLoadedScenes();
    const auto popups =
        std::count_if(loaded.begin(), loaded.end(), [](Platform::Scene* s) { return s->Name() == "Popup"; });
    EXPECT_EQ(2, popups) << "two scenes were built; the second load took the first";

    Platform::ConsoleCapture console;
    EXPECT_EQ(nullptr, Load(manager, "Nowhere"));
    EXPECT_EQ(1u, console.Count("Scene 'Nowhere' couldn't be loaded because no builder is registered for it."));
}

TEST_F(ScreenManagersTest, UnloadingAGoneSceneCallsBackAtOnceAndForeignHandlesAreRefused) {
    BuiltInScreenManager builtIn;
    AddressableScreenManager assets;
    SceneManager::RegisterSceneBuilder("Popup", [](Platform::Scene&) {});
    auto popup = Load(builtIn, "Popup");
    ASSERT_NE(nullptr, popup);
    // The scene is unloaded behind the manager's back, leaving the manager with a handle to a
    // scene that is no longer loaded.
    SceneManager::UnloadScene(*popup->Scene());
    bool called = false;
    builtIn.Unload(popup, [&] { called = true; });
    // No frame is pumped after Unload, so the callback must have run inside the call.
    EXPECT_TRUE(called) << "the scene was no longer loaded";

    called = false;
    // A default-constructed operation handle refers to no operation, so there is nothing to wait
    // for and the callback runs at once here too.
    assets.Unload(std::make_shared<AddressableScreenManager::Handle>(
                      Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance>()),
                  [&] { called = true; });
    EXPECT_TRUE(called) << "an invalid scene handle";

    // The refusal is thrown from the call itself and not reported through a callback.
    EXPECT_THROW(builtIn.Unload(std::make_shared<ForeignHandle>(), {}), Platform::ArgumentException);
    EXPECT_THROW(assets.Unload(popup, {}), Platform::ArgumentException) << "each manager takes only its own handles";
}

}  // namespace
