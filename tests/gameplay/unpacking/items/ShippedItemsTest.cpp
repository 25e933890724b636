// The shipped item prefabs, loaded through the asset system from the built content (the remote
// bundle served by the local server): every library entry names a prefab that loads as an item
// with the entry's guid, tags, bundle, mesh hash and looks; a remote item without its download
// fails to load.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "decor/StuffLibrary.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/StackableStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentLayout.h"
#include "platform/http/HttpClient.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

/// The build's content: "assets" beside the folder of the test program's folder.
std::string BuiltContent() {
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::is_regular_file(dir / "assets" / "catalog.json")) return (dir / "assets").string();
    return {};
}

class ShippedItemsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        _built = BuiltContent();
        ASSERT_FALSE(_built.empty()) << "the built content is missing";
        AssetSystem::ResetForTests();
        Game::StuffLibrary::RegisterAssetType();
        _cache = Platform::FileSystem::CreateTemporaryFolder("shipped-items-test-");
        _server.Start();
        _server.Content().SetContentDir(_built + "/" + Platform::Assets::ContentLayout::RemoteFolder);
        Platform::Assets::AssetSystemSettings settings;
        settings.BuiltInFolder = _built;
        settings.CacheFolder = _cache;
        settings.RemoteUrl = [url = _server.BaseUrl() + "/cdn/android"] { return url; };
        AssetSystem::Configure(settings);
        auto init = AssetSystem::InitializeAsync();
        init.WaitForCompletion();
        ASSERT_EQ(AsyncOperationStatus::Succeeded, init.Status()) << Platform::FullText(init.OperationException());
        AssetSystem::Release(init);
    }
    void TearDown() override {
        _server.Stop();
        Platform::Http::HttpClient::WaitIdle();
        AssetSystem::ResetForTests();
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
    /// The shipped library, as the game loads it.
    static Game::StuffLibrary* Library() {
        auto* library = Game::StuffLibrary::Instance();
        EXPECT_TRUE(library);
        return library;
    }

    std::string _built;
    std::string _cache;
    Server::LocalServer _server;
};

TEST_F(ShippedItemsTest, EveryLibraryEntryLoadsAsTheItemItDescribes) {
    auto* library = Library();
    ASSERT_TRUE(library);
    int remote = 0;
    int stacking = 0;
    int hanging = 0;
    int falling = 0;
    ASSERT_FALSE(library->Categories().empty());
    for (auto& category : library->Categories()) {
        for (auto& entry : category.Objects()) {
            const std::string key = entry->AssetReference().RuntimeKey();
            SCOPED_TRACE(key);
            if (entry->BundleID() != Game::BundleID::Local) {
                // The remote bundle comes down before its items load.
                auto download = AssetSystem::DownloadDependenciesAsync({key}, Platform::Assets::MergeMode::Union);
                Pump(download);
                ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status());
                AssetSystem::Release(download);
                ++remote;
            }
            auto made = AssetSystem::InstantiateAsync(key);
            Pump(made);
            ASSERT_EQ(AsyncOperationStatus::Succeeded, made.Status()) << Platform::FullText(made.OperationException());
            Platform::GameObject* object = made.Result().Get();
            ASSERT_TRUE(object);
            auto* stuff = object->GetComponent<Game::Stuff>();
            ASSERT_TRUE(stuff);
            EXPECT_EQ(entry->GuidString(), stuff->Guid());
            EXPECT_EQ(entry->Tags(), stuff->Tags());
            EXPECT_EQ(entry->BundleID(), stuff->BundleID());
            EXPECT_NE(0, stuff->MeshNameHash().HashCode()) << "the item has a mesh";
            EXPECT_EQ(entry->MeshNameHash, stuff->MeshNameHash().HashCode()) << stuff->MeshNameHash().String();
            EXPECT_EQ(entry->IsHangable, stuff->HasExtension<Game::HangableStuff>());
            EXPECT_EQ(entry->ForWall, stuff->ForWall);
            auto* collider = object->GetComponent<Platform::BoxCollider>();
            ASSERT_TRUE(collider);
            EXPECT_EQ(entry->Size.x, collider->Size().x);
            EXPECT_EQ(entry->Size.y, collider->Size().y);
            EXPECT_EQ(entry->Size.z, collider->Size().z);
            auto* renderer = object->GetComponent<Platform::MeshRenderer>();
            ASSERT_TRUE(renderer);
            ASSERT_FALSE(renderer->SharedMaterials().empty());
            EXPECT_TRUE(renderer->SharedMaterials().front()) << "the item's material is in the catalogue";
            stacking += stuff->HasExtension<Game::StackableStuff>();
            hanging += stuff->HasExtension<Game::HangableStuff>();
            falling += stuff->HasExtension<Game::PhysicsStuff>();
            Platform::Object::Destroy(object);
            AssetSystem::Release(made);
        }
    }
    EXPECT_GT(remote, 0) << "some items come with a download";
    EXPECT_GT(stacking, 0);
    EXPECT_GT(hanging, 0);
    EXPECT_GT(falling, 0);
}

TEST_F(ShippedItemsTest, ARemoteItemWithoutItsDownloadFailsToLoad) {
    auto* library = Library();
    ASSERT_TRUE(library);
    std::string key;
    for (auto& category : library->Categories())
        for (auto& entry : category.Objects())
            if (key.empty() && entry->BundleID() != Game::BundleID::Local) key = entry->AssetReference().RuntimeKey();
    ASSERT_FALSE(key.empty());
    _server.Stop();
    auto made = AssetSystem::InstantiateAsync(key);
    Pump(made);
    EXPECT_EQ(AsyncOperationStatus::Failed, made.Status());
    AssetSystem::Release(made);
}

}  // namespace
