// The shipped item prefabs, loaded through the asset system from the built content (the remote
// bundle served by the local server): every library entry names a prefab that loads as an item
// with the entry's guid, tags, bundle, mesh hash and looks; a remote item without its download
// fails to load.
#include <gtest/gtest.h>

#include <string>

#include "decor/StuffLibrary.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/StackableStuff.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "platform/assets/AssetSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

// Library() can be used in a test body because the asset type is already registered in
// BeforeAssetsStart, before the asset system starts and loads anything.
class ShippedItemsTest : public ShelvesTest::BuiltContentTest {
protected:
    void BeforeAssetsStart() override { Game::StuffLibrary::RegisterAssetType(); }
    /// The shipped library, as the game loads it.
    static Game::StuffLibrary* Library() {
        auto* library = Game::StuffLibrary::Instance();
        // ASSERT_TRUE returns void, so it can't be used in a function that returns a pointer. A
        // missing library is only recorded here, and each caller asserts again before using the
        // result.
        EXPECT_TRUE(library);
        return library;
    }
};

TEST_F(ShippedItemsTest, EveryLibraryEntryLoadsAsTheItemItDescribes) {
    auto* library = Library();
    ASSERT_TRUE(library);
    int remote = 0;
    int stacking = 0;
    int hanging = 0;
    int falling = 0;
    // An empty library stops the test here, so the failure names the cause and not just the four
    // counters at the end.
    ASSERT_FALSE(library->Categories().empty());
    for (auto& category : library->Categories()) {
        for (auto& entry : category.Objects()) {
            const std::string key = entry->AssetReference().RuntimeKey();
            SCOPED_TRACE(key);
            if (entry->BundleID() != Game::BundleID::Local) {
                // The remote bundle comes down before its items load.
                auto download = AssetSystem::DownloadDependenciesAsync({key}, Platform::Assets::MergeMode::Union);
                Pump(download);
                // The download has to finish first: a remote item whose bundle can't be fetched
                // fails to instantiate, as the next test shows. The handle is released before the
                // item itself is requested.
                ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status());
                AssetSystem::Release(download);
                ++remote;
            }
            auto made = AssetSystem::InstantiateAsync(key);
            Pump(made);
            // A failed load prints the operation's exception under the key traced above, so one
            // broken prefab can be found among the whole catalogue.
            ASSERT_EQ(AsyncOperationStatus::Succeeded, made.Status()) << Platform::FullText(made.OperationException());
            Platform::GameObject* object = made.Result().Get();
            ASSERT_TRUE(object);
            auto* stuff = object->GetComponent<Game::Stuff>();
            ASSERT_TRUE(stuff);
            EXPECT_EQ(entry->GuidString(), stuff->Guid());
            EXPECT_EQ(entry->Tags(), stuff->Tags());
            EXPECT_EQ(entry->BundleID(), stuff->BundleID());
            EXPECT_NE(0, stuff->MeshNameHash().HashCode()) << "the item has a mesh";
            // The hashes are compared as numbers, and the mesh name is printed because a hash
            // alone doesn't say which mesh is meant.
            EXPECT_EQ(entry->MeshNameHash, stuff->MeshNameHash().HashCode()) << stuff->MeshNameHash().String();
            EXPECT_EQ(entry->IsHangable, stuff->HasExtension<Game::HangableStuff>());
            EXPECT_EQ(entry->ForWall, stuff->ForWall);
            auto* collider = object->GetComponent<Platform::BoxCollider>();
            ASSERT_TRUE(collider);
            // The three sizes are compared exactly, without a tolerance: the entry has to hold the
            // very floats of the prefab's collider.
            EXPECT_EQ(entry->Size.x, collider->Size().x);
            EXPECT_EQ(entry->Size.y, collider->Size().y);
            EXPECT_EQ(entry->Size.z, collider->Size().z);
            auto* renderer = object->GetComponent<Platform::MeshRenderer>();
            ASSERT_TRUE(renderer);
            ASSERT_FALSE(renderer->SharedMaterials().empty());
            EXPECT_TRUE(renderer->SharedMaterials().front()) << "the item's material is in the catalogue";
            // Each bool adds 0 or 1, so an item with two of these extensions counts in both sums.
            stacking += stuff->HasExtension<Game::StackableStuff>();
            hanging += stuff->HasExtension<Game::HangableStuff>();
            falling += stuff->HasExtension<Game::PhysicsStuff>();
            // The object goes first and the operation that made it is released after it; object
            // and stuff must not be used past this point.
            Platform::Object::Destroy(object);
            AssetSystem::Release(made);
        }
    }
    // The comparisons in the loop would also pass for a catalogue with no remote, stacking,
    // hanging or falling item. These sums show that each kind was really met.
    EXPECT_GT(remote, 0) << "some items come with a download";
    EXPECT_GT(stacking, 0);
    EXPECT_GT(hanging, 0);
    EXPECT_GT(falling, 0);
}

TEST_F(ShippedItemsTest, ARemoteItemWithoutItsDownloadFailsToLoad) {
    auto* library = Library();
    ASSERT_TRUE(library);
    std::string key;
    // The loops run to the end without a break; the key.empty() test makes the first remote entry
    // win and skips the rest.
    for (auto& category : library->Categories())
        for (auto& entry : category.Objects())
            if (key.empty() && entry->BundleID() != Game::BundleID::Local) key = entry->AssetReference().RuntimeKey();
    ASSERT_FALSE(key.empty());
    // Stopped after the library has been read and before the item is requested, so only the item's
    // own bundle is out of reach.
    _server.Stop();
    auto made = AssetSystem::InstantiateAsync(key);
    Pump(made);
    EXPECT_EQ(AsyncOperationStatus::Failed, made.Status());
    // A failed operation still holds its handle, so it is released just like a successful one.
    AssetSystem::Release(made);
}

}  // namespace
