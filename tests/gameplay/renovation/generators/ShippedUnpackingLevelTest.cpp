// The shipped third level through the asset system and the level's own start, as a new player
// meets it: its boxes are generated and filled from the item library, leaving and reopening under
// another seed brings the same boxes and items, and a box's developer completion puts its items
// where the generator planned them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "framework/Random.h"
#include "game/level/Level.h"
#include "gameplay/renovation/generators/Generator_Unpacking.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/assets/AssetSystem.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;
using Contents = std::map<std::string, std::vector<std::string>>;

class ShippedUnpackingLevelTest : public ShelvesTest::BuiltContentTest {
protected:
    struct OpenedLevel {
        Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> load;
        Game::Level* level = nullptr;
        Game::RenovationStage* stage = nullptr;
        Game::Generator_Unpacking* generator = nullptr;
    };

    void SetUp() override {
        BuiltContentTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
        for (const char* key : {"Level_3", "PrefabTemplates"}) {
            auto download = AssetSystem::DownloadDependenciesAsync(key);
            Pump(download);
            ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status()) << key;
            AssetSystem::Release(download);
        }
        _templates = AssetSystem::LoadSceneAsync("PrefabTemplates", {Platform::LoadSceneMode::Additive});
        Pump(_templates);
        ASSERT_EQ(AsyncOperationStatus::Succeeded, _templates.Status());
    }

    OpenedLevel Open() {
        auto scene = LoadLevelScene("Level_3");
        OpenedLevel opened{.load = scene.load};
        opened.level = scene.root ? scene.root->GetComponent<Game::Level>() : nullptr;
        if (!opened.level) return opened;
        if (auto* stage = scene.root->Find("Stage")) opened.stage = stage->GetComponent<Game::RenovationStage>();
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(3);
        if (opened.stage) opened.generator = opened.stage->GetGenerator<Game::Generator_Unpacking>();
        return opened;
    }
    void Leave(OpenedLevel& opened) {
        auto unload = AssetSystem::UnloadSceneAsync(opened.load);
        Pump(unload);
        RunFrames(1);
    }
    /// The boxes' item names, by box, for the boxes that hold any.
    static Contents BoxContents(const Game::Generator_Unpacking& generator) {
        Contents contents;
        for (auto* box : generator.Boxes())
            for (auto* stuff : box->InitialStuff()) contents[box->GetGameObject().Name()].push_back(stuff->GetGameObject().Name());
        return contents;
    }

    Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> _templates;
};

TEST_F(ShippedUnpackingLevelTest, Level3OpensWithFilledBoxesReopensWithTheSameAndCompletesWherePlanned) {
    Tovik::Random::InitState(21);
    auto first = Open();
    ASSERT_TRUE(first.level && first.stage && first.generator) << "Level_3's stage has the unpacking generator";
    EXPECT_TRUE(first.stage->HasTask(Game::RenovationTaskType::Unpacking));
    const auto boxes = first.generator->Boxes();
    ASSERT_EQ(boxes.size(), 10u) << "no box is authored: ten are generated";
    EXPECT_FALSE(first.generator->NeedToGenerateStuff()) << "the first box's phase filled them";
    const Contents contents = BoxContents(*first.generator);
    ASSERT_FALSE(contents.empty());
    std::size_t items = 0;
    for (const auto& [box, names] : contents) items += names.size();
    EXPECT_GE(items, 5u) << "the rack, the table, the walls and the floor take library items";
    ASSERT_NE(nullptr, first.level->SaveData());
    Game::LevelData& level = *first.level->SaveData();
    const auto& record = level.GenerationData;
    EXPECT_FALSE(record.FreshStart);
    EXPECT_EQ(record.UnpackingBoxes.size(), contents.size()) << "only boxes with items keep their entries";
    const std::string saved = Platform::RecordSerializer::ToJson(level);

    // The developer completion of each box puts its items on the planned shelves and cells.
    auto* chooser = first.generator->StuffGenerator();
    ASSERT_TRUE(chooser && chooser->ContainsSnaps());
    const auto snaps = chooser->GeneratedStuffSnaps();
    for (auto* box : boxes) {
        auto* unpacking = box->GetComponent<Game::UnpackingBox>();
        for (int call = 0; call < 2; ++call) unpacking->AutoComplete(Platform::KeyCode::None);
    }
    std::size_t onGrid = 0;
    for (auto* box : boxes)
        for (auto* stuff : box->InitialStuff()) {
            const auto& name = stuff->GetGameObject().Name();
            SCOPED_TRACE(name);
            const auto planned = std::find_if(snaps.begin(), snaps.end(), [&](const auto& s) { return s.StuffSceneID == name; });
            ASSERT_NE(planned, snaps.end());
            auto* grid = dynamic_cast<Game::GridShelf*>(planned->Shelf.Get());
            if (!grid) continue;
            ASSERT_TRUE(stuff->CurrentSnap()) << "placed";
            EXPECT_EQ(stuff->CurrentSnap()->shelf, grid);
            EXPECT_EQ(stuff->CurrentSnap()->cellsArea.bl.wi, planned->Area.bl.wi);
            EXPECT_EQ(stuff->CurrentSnap()->cellsArea.bl.hi, planned->Area.bl.hi);
            ++onGrid;
        }
    EXPECT_GT(onGrid, 0u);
    Leave(first);

    // The attempt reopened from its save under another seed.
    level = *Platform::RecordSerializer::FromJson<Game::LevelData>(saved);
    Tovik::Random::InitState(977);
    auto again = Open();
    ASSERT_TRUE(again.generator);
    EXPECT_EQ(BoxContents(*again.generator), contents);
    EXPECT_FALSE(again.generator->StuffGenerator()->ContainsSnaps()) << "the planned places live only in the first run";
    Leave(again);
}

}  // namespace
