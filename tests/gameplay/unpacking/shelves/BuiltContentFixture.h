#pragma once
// A frame-loop test on the build's content through the asset system: the built-in bundles from
// the build tree, the remote ones served by an in-process local server into a temporary cache;
// the player's data in a folder of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/DeferredBehaviour.h"
#include "gameplay/GameplaySceneTypes.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentLayout.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileSystem.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace ShelvesTest {

/// An inert stand-in for a scene component of a layer above this test's, with the fields the
/// shipped documents give it.
template <int Kind>
struct HigherLayerStandIn : Platform::Component {
    Platform::ObjectRef<Platform::GameObject> box, placeholder;
    Platform::Vector3 handOffset, boxHandOffset, offset;
    float delayPerTutorial = 0.0f;
    bool ShownHand = false;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HigherLayerStandIn>(*this); }
};

/// The in-level tutorial steps that the shipped levels carry belong to the narrative layer: a
/// lower layer's test loads those documents with stand-ins for them (unless the real kinds are
/// registered). The steps themselves are tested in tests/narrative/tutorials/.
inline void RegisterTutorialStepStandIns() {
    using Platform::ComponentTypes;
    using Platform::ReadOnlyMembers;
    if (!ComponentTypes::Find("Tutorial_PackBox"))
        ComponentTypes::Register<HigherLayerStandIn<0>>("Tutorial_PackBox", [](ReadOnlyMembers<HigherLayerStandIn<0>>& m) {
            m.Field("box", &HigherLayerStandIn<0>::box)
                .Field("handOffset", &HigherLayerStandIn<0>::handOffset)
                .Field("boxHandOffset", &HigherLayerStandIn<0>::boxHandOffset)
                .Field("delayPerTutorial", &HigherLayerStandIn<0>::delayPerTutorial)
                .Field("ShownHand", &HigherLayerStandIn<0>::ShownHand);
        });
    if (!ComponentTypes::Find("Tutorial_SellFurniture"))
        ComponentTypes::Register<HigherLayerStandIn<1>>("Tutorial_SellFurniture", [](ReadOnlyMembers<HigherLayerStandIn<1>>& m) {
            m.Field("placeholder", &HigherLayerStandIn<1>::placeholder).Field("offset", &HigherLayerStandIn<1>::offset);
        });
    if (!ComponentTypes::Find("Tutorial_Zoom")) ComponentTypes::Register<HigherLayerStandIn<2>>("Tutorial_Zoom");
    if (!ComponentTypes::Find("Tutorial_HouseSkipButton")) ComponentTypes::Register<HigherLayerStandIn<3>>("Tutorial_HouseSkipButton");
}

class BuiltContentTest : public TestSupport::FrameLoopTest {
protected:
    /// The saves of each test in a folder of its own (tests run side by side); first, so it goes last.
    TestSupport::TempDataFolder _data;

    /// The build's content: "assets" beside the folder of the test program's folder.
    static std::string BuiltContent() {
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (std::filesystem::is_regular_file(dir / "assets" / "catalog.json")) return (dir / "assets").string();
        return {};
    }
    /// Runs between the asset system's reset and its start (asset kinds to register).
    virtual void BeforeAssetsStart() {}

    void SetUp() override {
        FrameLoopTest::SetUp();
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        RegisterTutorialStepStandIns();
        const std::string built = BuiltContent();
        ASSERT_FALSE(built.empty()) << "the built content is missing";
        Platform::Assets::AssetSystem::ResetForTests();
        BeforeAssetsStart();
        _cache = Platform::FileSystem::CreateTemporaryFolder("built-content-test-");
        _server.Start();
        _server.Content().SetContentDir(built + "/" + Platform::Assets::ContentLayout::RemoteFolder);
        Platform::Assets::AssetSystemSettings settings;
        settings.BuiltInFolder = built;
        settings.CacheFolder = _cache;
        settings.RemoteUrl = [url = _server.BaseUrl() + "/cdn/android"] { return url; };
        Platform::Assets::AssetSystem::Configure(settings);
        auto init = Platform::Assets::AssetSystem::InitializeAsync();
        init.WaitForCompletion();
        ASSERT_EQ(Platform::Assets::AsyncOperationStatus::Succeeded, init.Status()) << Platform::FullText(init.OperationException());
        Platform::Assets::AssetSystem::Release(init);
    }
    void TearDown() override {
        _server.Stop();
        Platform::Http::HttpClient::WaitIdle();
        Platform::Assets::AssetSystem::ResetForTests();
        Platform::FileSystem::DeleteTree(_cache);
        FrameLoopTest::TearDown();
    }
    void Pump(const Platform::Assets::Detail::HandleBase& handle) {
        // A hang guard only: every pass waits on the work itself.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!handle.IsDone()) {
            if (std::chrono::steady_clock::now() > limit) FAIL() << "hang guard: still waiting after a minute";
            Platform::Http::HttpClient::WaitIdle();
            Platform::WorkerPool::Instance().WaitIdle();
            RunFrames(1);
        }
    }

    /// A level scene loaded additively, its deferred start held back as before the game layer
    /// exists; `root` is its object "Level", or null.
    struct LoadedLevelScene {
        Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> load;
        Platform::GameObject* root = nullptr;
    };
    LoadedLevelScene LoadLevelScene(const std::string& key) {
        LoadedLevelScene scene;
        Wendax::DeferredBehaviour::SetDeferredFlag();
        scene.load = Platform::Assets::AssetSystem::LoadSceneAsync(key, {Platform::LoadSceneMode::Additive});
        Pump(scene.load);
        EXPECT_EQ(Platform::Assets::AsyncOperationStatus::Succeeded, scene.load.Status()) << key;
        if (scene.load.Status() != Platform::Assets::AsyncOperationStatus::Succeeded) return scene;
        for (auto* object : scene.load.Result().Scene().Get()->GetRootGameObjects())
            if (object->Name() == "Level") scene.root = object;
        return scene;
    }

    std::string _cache;
    Server::LocalServer _server;
};

}  // namespace ShelvesTest
