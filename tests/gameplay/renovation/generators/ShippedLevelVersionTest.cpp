// The shipped first level through the asset system and the level's own start from the player's
// save: the plant's version drawn on the first start, and the same one shown when the attempt is
// left and reopened under a random seed that would draw another.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/DeferredBehaviour.h"
#include "framework/Random.h"
#include "game/level/Level.h"
#include "gameplay/renovation/generators/RandomVersion.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "platform/assets/AssetSystem.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/LevelData.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

class ShippedLevelVersionTest : public ShelvesTest::BuiltContentTest {
protected:
    struct OpenedLevel {
        Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> load;
        Game::Level* level = nullptr;
        Game::RandomVersion* plant = nullptr;
    };

    /// Loads Level_1 and lets the level start once the game layer is there, as a level start does.
    OpenedLevel Open() {
        auto scene = LoadLevelScene("Level_1");
        OpenedLevel opened{.load = scene.load};
        opened.level = scene.root ? scene.root->GetComponent<Game::Level>() : nullptr;
        if (!opened.level) return opened;
        if (auto* plant = scene.root->Find("Stage/plant")) opened.plant = plant->GetComponent<Game::RandomVersion>();
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(2);
        return opened;
    }
    void Leave(OpenedLevel& opened) {
        auto unload = AssetSystem::UnloadSceneAsync(opened.load);
        Pump(unload);
        RunFrames(1);
    }
    /// The one version shown, or a text that says otherwise.
    static std::string Shown(const Game::RandomVersion& plant) {
        std::string shown;
        for (const char* name : {"v1", "v2", "v3"}) {
            auto* version = plant.GetGameObject().Find(name);
            if (version && version->ActiveInHierarchy()) shown += shown.empty() ? name : std::string(" and ") + name;
        }
        return shown.empty() ? "none" : shown;
    }
};

TEST_F(ShippedLevelVersionTest, StartingLeavingAndReopeningLevel1ShowsTheSamePlant) {
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    auto download = AssetSystem::DownloadDependenciesAsync("Level_1");
    Pump(download);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status());
    AssetSystem::Release(download);
    const std::int32_t key = Game::HashedString::Compute("Stage/plant");

    Tovik::Random::InitState(1);
    auto first = Open();
    ASSERT_TRUE(first.level && first.plant) << "Level_1's stage holds the plant";
    ASSERT_EQ(first.plant->Versions().size(), 3u);
    const std::string shown = Shown(*first.plant);
    ASSERT_TRUE(shown == "v1" || shown == "v2" || shown == "v3") << shown;
    ASSERT_NE(nullptr, first.level->SaveData()) << "the level started on its record";
    Game::LevelData& record = *first.level->SaveData();
    EXPECT_FALSE(record.GenerationData.FreshStart);
    ASSERT_TRUE(record.GenerationData.IntDictionary.contains(key));
    EXPECT_EQ("v" + std::to_string(record.GenerationData.IntDictionary.at(key) + 1), shown);
    const std::string saved = Platform::RecordSerializer::ToJson(record);
    Leave(first);

    // A seed under which a new attempt draws another version.
    std::optional<std::uint32_t> other;
    for (std::uint32_t seed = 2; seed <= 40 && !other; ++seed) {
        record = Game::LevelData{};
        Tovik::Random::InitState(seed);
        auto probe = Open();
        ASSERT_TRUE(probe.plant);
        if (Shown(*probe.plant) != shown) other = seed;
        Leave(probe);
    }
    ASSERT_TRUE(other) << "some seed draws another version";

    // The attempt as its save wrote it, reopened under that seed.
    record = *Platform::RecordSerializer::FromJson<Game::LevelData>(saved);
    Tovik::Random::InitState(*other);
    auto again = Open();
    ASSERT_TRUE(again.plant);
    EXPECT_EQ(Shown(*again.plant), shown);
    EXPECT_EQ("v" + std::to_string(record.GenerationData.IntDictionary.at(key) + 1), shown);
    Leave(again);
}

}  // namespace
