// The game's own content: the built catalogue, the bundle registry and the groups and labels
// registry agree with one another.
#include <gtest/gtest.h>

#include <set>

#include "assets/AddressableRegistry.h"
#include "assets/BundlesLibrary.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Sha256.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

class GameContentTest : public ::testing::Test {
protected:
    // The frame loop and the asset system are process-wide, so both are reset before anything is
    // configured; state left by an earlier test would otherwise show up here. The cache is a fresh
    // temporary folder. A failed ASSERT in this method makes gtest skip the test body, yet
    // TearDown still runs.
    void SetUp() override {
        Platform::FrameLoop::Reset();
        AssetSystem::ResetForTests();
        _cache = Platform::FileSystem::CreateTemporaryFolder("game-content-test-");
        Platform::Assets::AssetSystemSettings settings;
        settings.CacheFolder = _cache;
        AssetSystem::Configure(settings);
        auto handle = AssetSystem::InitializeAsync();
        handle.WaitForCompletion();
        ASSERT_EQ(AsyncOperationStatus::Succeeded, handle.Status()) << Platform::ErrorMessage(handle.OperationException());
        // The keys come from the first locator, which is read only after initialisation has
        // succeeded.
        _keys = AssetSystem::ResourceLocators().front()->Keys();
    }
    // The asset system is reset before the folder it was configured with is deleted.
    void TearDown() override {
        AssetSystem::ResetForTests();
        Platform::FrameLoop::Reset();
        Platform::FileSystem::DeleteTree(_cache);
    }
    bool Known(const std::string& key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

    std::string _cache;
    std::vector<std::string> _keys;
};

TEST_F(GameContentTest, EveryRemoteBundleHasOneRegistryEntryWhoseTagTheCatalogueKnows) {
    auto* library = Game::BundlesLibrary::Instance();
    ASSERT_NE(nullptr, library);
    std::set<Game::BundleID> seen;
    for (const auto& bundle : library->Bundles()) {
        SCOPED_TRACE(bundle.AddressableTag);
        // insert reports false in second when the id is already in the set, so a duplicate entry
        // fails here.
        EXPECT_TRUE(seen.insert(bundle.BundleID).second) << "one entry per bundle";
        EXPECT_EQ(Game::ToString(bundle.BundleID), bundle.AddressableTag);
        // The Local entry only lists the scenes built into the game; every other entry is downloaded.
        EXPECT_EQ(bundle.BundleID == Game::BundleID::Local ? "Local_Content" : "Remote_Content", bundle.AddressableGroup);
        EXPECT_TRUE(Known(bundle.AddressableTag));
        for (const auto& scene : bundle.Scenes) EXPECT_TRUE(Known(scene)) << scene;
    }
    // The loop above checks only the entries that exist, so a bundle missing from the registry
    // would go unnoticed there. This list names the ids that must have been seen.
    for (auto id : {Game::BundleID::Music, Game::BundleID::Redecor_1, Game::BundleID::Redecor_2, Game::BundleID::Redecor_3,
                    Game::BundleID::Redecor_4, Game::BundleID::Redecor_5, Game::BundleID::Redecor_6,
                    Game::BundleID::Redecor_7, Game::BundleID::Decor_1, Game::BundleID::Event_1, Game::BundleID::Scenes_1})
        EXPECT_TRUE(seen.contains(id)) << Game::ToString(id);
}

TEST_F(GameContentTest, EveryKeyOfTheGroupsAndLabelsIsInTheCatalogue) {
    auto registry = Wendax::Assets::AddressableRegistry::LoadFromResources();
    ASSERT_TRUE(registry.has_value());
    for (const auto* group : {"Local_Content", "Remote_Content"}) {
        auto keys = registry->GetGroupAssetKeys(group);
        // An empty list would let the loop below pass without checking a single key.
        EXPECT_FALSE(keys->empty()) << group;
        for (const auto& key : *keys) EXPECT_TRUE(Known(key)) << key;
    }
    for (const auto* label : {"music", "redecor", "levels"}) {
        auto keys = registry->GetLabelAssetKeys(label);
        EXPECT_FALSE(keys->empty()) << label;
        for (const auto& key : *keys) EXPECT_TRUE(Known(key)) << key;
    }
}

}  // namespace
