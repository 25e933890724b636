// The shipped levels through the asset system and the level's own start from the player's save:
// the first level's plant drawn on the first start, and the same one shown when the attempt is
// left and reopened under a random seed that would draw another; the second level's old furniture,
// window and curtains from the recycle library and its trash boxes, the same again on a reopen.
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
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "platform/assets/AssetSystem.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/LevelData.h"
#include "state/RenovationProjects.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

// Opens a shipped level, lets it start and unloads it again, so that a test can play several
// openings in a row. What passes from one opening to the next is the save record, which the tests
// read and rewrite between them.
class ShippedLevelVersionTest : public ShelvesTest::BuiltContentTest {
protected:
    struct OpenedLevel {
        // Kept because Leave needs this handle to unload the scene. Open returns it even when no
        // level was found.
        Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> load;
        Game::Level* level = nullptr;
        // Stays null when the scene has no "Stage/plant" object or that object lacks the
        // component, so tests that use it assert it first.
        Game::RandomVersion* plant = nullptr;
    };

    /// Loads the level and lets it start once the game layer is there, as a level start does.
    OpenedLevel Open(const std::string& key = "Level_1") {
        auto scene = LoadLevelScene(key);
        OpenedLevel opened{.load = scene.load};
        // A scene without a root or without a level component gives null here and an early return,
        // which leaves the failure to the caller's assertion.
        opened.level = scene.root ? scene.root->GetComponent<Game::Level>() : nullptr;
        if (!opened.level) return opened;
        if (auto* plant = scene.root->Find("Stage/plant")) opened.plant = plant->GetComponent<Game::RandomVersion>();
        // The deferred events go first and the frames follow. The level's start depends on both,
        // so its record and its plant are ready to read only after this pair.
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(2);
        return opened;
    }
    void Leave(OpenedLevel& opened) {
        auto unload = AssetSystem::UnloadSceneAsync(opened.load);
        // The unload is pumped to its end before the next Open, so two copies of a level are not
        // loaded side by side.
        Pump(unload);
        RunFrames(1);
    }
    /// The one version shown, or a text that says otherwise.
    static std::string Shown(const Game::RandomVersion& plant) {
        // If v1 and v3 were both visible the text would be "v1 and v3", which equals no single
        // version name and fails the comparisons. With nothing visible it is "none".
        std::string shown;
        for (const char* name : {"v1", "v2", "v3"}) {
            auto* version = plant.GetGameObject().Find(name);
            if (version && version->ActiveInHierarchy()) shown += shown.empty() ? name : std::string(" and ") + name;
        }
        return shown.empty() ? "none" : shown;
    }
};

TEST_F(ShippedLevelVersionTest, StartingLeavingAndReopeningLevel1ShowsTheSamePlant) {
    // The save provider and the generator factory have to be in place before the level opens,
    // because its start reads the record and runs the generators.
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    // The level's content is fetched before its scene is loaded. The handle is released once its
    // status has been checked.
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
    // A reference into the save, used after the scene is gone. Assigning to it below decides what
    // the next Open starts from.
    Game::LevelData& record = *first.level->SaveData();
    EXPECT_FALSE(record.GenerationData.FreshStart);
    ASSERT_TRUE(record.GenerationData.IntDictionary.contains(key));
    EXPECT_EQ("v" + std::to_string(record.GenerationData.IntDictionary.at(key) + 1), shown);
    // Taken as text while the attempt is running, because the probes below overwrite the record
    // itself.
    const std::string saved = Platform::RecordSerializer::ToJson(record);
    Leave(first);

    // A seed under which a new attempt draws another version.
    std::optional<std::uint32_t> other;
    for (std::uint32_t seed = 2; seed <= 40 && !other; ++seed) {
        // An empty record makes the level start as a new attempt and draw. With the old one it
        // would replay its version under any seed.
        record = Game::LevelData{};
        Tovik::Random::InitState(seed);
        auto probe = Open();
        ASSERT_TRUE(probe.plant);
        if (Shown(*probe.plant) != shown) other = seed;
        // Runs also when the seed has been found, so the level is unloaded before the loop ends.
        Leave(probe);
    }
    // Without such a seed the reopening below would prove nothing, since a redraw would show the
    // same plant anyway.
    ASSERT_TRUE(other) << "some seed draws another version";

    // The attempt as its save wrote it, reopened under that seed.
    record = *Platform::RecordSerializer::FromJson<Game::LevelData>(saved);
    Tovik::Random::InitState(*other);
    auto again = Open();
    ASSERT_TRUE(again.plant);
    EXPECT_EQ(Shown(*again.plant), shown);
    // The reopened level must show the stored version and also leave the stored index unchanged.
    EXPECT_EQ("v" + std::to_string(record.GenerationData.IntDictionary.at(key) + 1), shown);
    Leave(again);
}

TEST_F(ShippedLevelVersionTest, Level2FillsItsRecyclePlaceholdersFromTheLibraryAndAReopenShowsTheSameRoom) {
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    auto download = AssetSystem::DownloadDependenciesAsync("Level_2");
    Pump(download);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status());
    AssetSystem::Release(download);
    // What the room shows: each placed object's path, position and guid; each box's label and items.
    const auto room = [](const Game::Level& level) {
        std::vector<std::string> shown;
        auto& root = level.GetGameObject();
        // A placed piece is named after its placeholder and itself: "wardrobe_spot" and
        // "old_wardrobe_01" give "wardrobe_spot_old_wardrobe_01". The curtains are the exception,
        // named after the window spot alone.
        for (const char* path : {"Stage/wardrobe_spot_old_wardrobe_01", "Stage/window_spot_old_window_01", "Stage/window_spot_curtains"}) {
            auto* object = root.Find(path);
            if (!object) {
                // A missing piece still adds an entry, so the three pieces stay at indices 0 to 2
                // and the boxes start at 3.
                shown.push_back(std::string(path) + " missing");
                continue;
            }
            const auto at = object->GetTransform().Position();
            shown.push_back(std::string(path) + " at " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z));
        }
        for (auto* trash : root.GetComponentsInChildren<Game::TrashBox>()) {
            std::string box = trash->GetGameObject().Name() + " label " + std::to_string(static_cast<int>(trash->PackBox()->BoxLabel())) + ":";
            for (auto* item : trash->PackBox()->TargetStuff()) box += " " + item->GetGameObject().Name();
            shown.push_back(box);
        }
        return shown;
    };
    const std::vector<std::string> boxes = {"tbox_paper label 0: newspaper_01 cardboard_01 paper_cup_01", "tbox_metal label 4: tin_can_01 old_lid_01"};

    Tovik::Random::InitState(3);
    auto first = Open("Level_2");
    ASSERT_TRUE(first.level);
    ASSERT_NE(nullptr, first.level->SaveData());
    const auto shown = room(*first.level);
    // Three paths and two trash boxes. The size is asserted because the checks below index into
    // the list.
    ASSERT_EQ(shown.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(shown[i].find("missing"), std::string::npos) << shown[i];
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 3, shown.end()), boxes) << "the authored items, in their boxes";
    auto* wardrobe = first.level->GetGameObject().Find("Stage/wardrobe_spot_old_wardrobe_01");
    ASSERT_TRUE(wardrobe && wardrobe->GetComponent<Game::AnimatedRecycleFurniture>()) << "the old wardrobe, broken in steps";
    const auto& record = first.level->SaveData()->GenerationData;
    // The record is keyed by the placeholder's path, not by the path of the piece put there. The
    // curtains have an entry of their own beside the window's.
    const std::vector<std::pair<std::string, std::string>> stored = {
        {"Stage/wardrobe_spot", "old_wardrobe_01"}, {"Stage/window_spot", "old_window_01"}, {"Stage/window_spot_curtains", "old_curtains_2_01"}};
    for (const auto& [path, guid] : stored) {
        const auto* found = record.TrashFurniture.TryGetValue(Game::HashedString::Compute(path));
        ASSERT_NE(found, nullptr) << path;
        EXPECT_EQ(*found, guid) << path;
    }
    Leave(first);

    // Unlike the plant test, the record is not rewritten here: the second opening continues from
    // whatever the first one left in the save.
    Tovik::Random::InitState(11);
    auto again = Open("Level_2");
    ASSERT_TRUE(again.level);
    EXPECT_EQ(room(*again.level), shown);
    Leave(again);
}

TEST_F(ShippedLevelVersionTest, EverySceneARoomProjectDrawsForRandomMissionsOpensAsALevelWithItsStage) {
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    const auto* projects = Game::RenovationProjects::Instance();
    ASSERT_NE(projects, nullptr);
    // An empty project list would skip the loop below and let the test pass without opening a
    // level.
    ASSERT_FALSE(projects->Projects.empty());
    for (const auto& project : projects->Projects)
        for (const auto& key : project.Scenes) {
            SCOPED_TRACE(key);
            // Each scene goes through its own download, opening and unloading, and a failed
            // assertion names its key through the trace.
            auto download = AssetSystem::DownloadDependenciesAsync(key);
            Pump(download);
            ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status());
            AssetSystem::Release(download);
            auto opened = Open(key);
            ASSERT_NE(opened.level, nullptr);
            EXPECT_NE(opened.level->GetGameObject().Find("Stage"), nullptr);
            Leave(opened);
        }
    // Replaces the installed links with empty ones, so the generator factory does not stay set
    // after this test.
    Game::RenovationLinks::Install({});
}

}  // namespace
