// The shipped third level through the asset system and the level's own start, as a new player
// meets it: its boxes are generated and filled from the item library, leaving and reopening under
// another seed brings the same boxes and items, and a box's developer completion puts its items
// where the generator planned them; a restart during its unpacking keeps the room's own pieces done.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "framework/Random.h"
#include "game/LevelSettings.h"
#include "game/level/Level.h"
#include "game/level/LevelNeighbours.h"
#include "gameplay/renovation/generators/Generator_Unpacking.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/MissionsSettings.h"
#include "state/LevelData.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;
using Contents = std::map<std::string, std::vector<std::string>>;

// Opens the third level repeatedly beside a template scene that stays loaded throughout. As in the
// tests above, the save record links one opening to the next.
class ShippedUnpackingLevelTest : public ShelvesTest::BuiltContentTest {
protected:
    struct OpenedLevel {
        Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> load;
        Game::Level* level = nullptr;
        Game::RenovationStage* stage = nullptr;
        // Null until the level has started, because the stage makes its generators during its
        // start.
        Game::Generator_Unpacking* generator = nullptr;
    };

    void SetUp() override {
        // The base fixture is set up first, since the downloads and the scene load below run on
        // what it prepares.
        BuiltContentTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
        for (const char* key : {"Level_3", "PrefabTemplates"}) {
            auto download = AssetSystem::DownloadDependenciesAsync(key);
            Pump(download);
            ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status()) << key;
            AssetSystem::Release(download);
        }
        // Loaded additively, so it stays beside the level scenes instead of replacing what is
        // open. It is in place before a test opens its level.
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
        // Looked up after the deferred events and the frames. Asked earlier, the stage would have
        // no generator to return yet.
        if (opened.stage) opened.generator = opened.stage->GetGenerator<Game::Generator_Unpacking>();
        return opened;
    }
    // Unloads the level alone. The template scene keeps its own handle and is there for the next
    // Open.
    void Leave(OpenedLevel& opened) {
        auto unload = AssetSystem::UnloadSceneAsync(opened.load);
        Pump(unload);
        RunFrames(1);
    }
    /// The boxes' item names, by box, for the boxes that hold any.
    static Contents BoxContents(const Game::Generator_Unpacking& generator) {
        // A box gets its entry when its first item is added, so empty boxes are absent. The map
        // orders by box name while the items keep the box's own order, so two equal results mean
        // the same items in the same sequence.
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
    // Copied, so the loops below walk a fixed list while the boxes are being completed.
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
    // Ten boxes are generated, but the record should hold entries just for those with items. The
    // number of keys in contents is that count.
    EXPECT_EQ(record.UnpackingBoxes.size(), contents.size()) << "only boxes with items keep their entries";
    // Saved before the boxes are completed below, so the reopened attempt starts with its items
    // still packed.
    const std::string saved = Platform::RecordSerializer::ToJson(level);

    // The developer completion of each box puts its items on the planned shelves and cells.
    auto* chooser = first.generator->StuffGenerator();
    ASSERT_TRUE(chooser && chooser->ContainsSnaps());
    // A copy of the plan taken before completion, so the placements are checked against what was
    // planned and not against a list that may change meanwhile.
    const auto snaps = chooser->GeneratedStuffSnaps();
    for (auto* box : boxes) {
        // Each box gets two completion calls, and the placements are checked after the last box
        // has had both.
        auto* unpacking = box->GetComponent<Game::UnpackingBox>();
        for (int call = 0; call < 2; ++call) unpacking->AutoComplete(Platform::KeyCode::None);
    }
    std::size_t onGrid = 0;
    for (auto* box : boxes)
        for (auto* stuff : box->InitialStuff()) {
            const auto& name = stuff->GetGameObject().Name();
            SCOPED_TRACE(name);
            // The plan refers to an item by its name in the scene, so that name ties the planned
            // place to the object.
            const auto planned = std::find_if(snaps.begin(), snaps.end(), [&](const auto& s) { return s.StuffSceneID == name; });
            ASSERT_NE(planned, snaps.end());
            // Items planned for another kind of shelf have no grid cells to compare and are
            // skipped.
            auto* grid = dynamic_cast<Game::GridShelf*>(planned->Shelf.Get());
            if (!grid) continue;
            ASSERT_TRUE(stuff->CurrentSnap()) << "placed";
            EXPECT_EQ(stuff->CurrentSnap()->shelf, grid);
            EXPECT_EQ(stuff->CurrentSnap()->cellsArea.bl.wi, planned->Area.bl.wi);
            EXPECT_EQ(stuff->CurrentSnap()->cellsArea.bl.hi, planned->Area.bl.hi);
            ++onGrid;
        }
    // Guards the skip above: if no item had been planned on a grid shelf, the loop would have
    // compared nothing.
    EXPECT_GT(onGrid, 0u);
    Leave(first);

    // The attempt reopened from its save under another seed.
    level = *Platform::RecordSerializer::FromJson<Game::LevelData>(saved);
    Tovik::Random::InitState(977);
    auto again = Open();
    ASSERT_TRUE(again.generator);
    EXPECT_EQ(BoxContents(*again.generator), contents);
    // A reopened level restores its boxes from the record without planning again, so placements
    // can be compared with the plan in the first run only.
    EXPECT_FALSE(again.generator->StuffGenerator()->ContainsSnaps()) << "the planned places live only in the first run";
    Leave(again);
}

/// The level the game controller runs: the third mission's, with its tasks.
class MissionLevelFlow final : public Game::ILevelGameFlow {
public:
    explicit MissionLevelFlow(Game::LevelSettings level) : _level(std::move(level)) {}
    // Points at this object's own copy of the settings, so the pointer is valid as long as the
    // flow lives. The shared pointer handed to SetGameFlow keeps it alive during the test.
    const Game::LevelSettings* CurrentLevel() const override { return &_level; }
    // Completions are accepted and ignored, since the test never plays the level to its end.
    void CompleteLevel(const Game::LevelCompletion&) override {}
    void CompleteLiveOpsLevel(const Game::LiveOpsEventPtr&, std::shared_ptr<const Game::RoomDesign>, std::shared_ptr<Platform::Sprite>,
                              std::shared_ptr<Platform::Sprite>) override {}

private:
    Game::LevelSettings _level;
};

TEST_F(ShippedUnpackingLevelTest, ARestartDuringTheUnpackingKeepsTheRoomsOwnPiecesDoneAndTheFurnitureTaskComplete) {
    const auto& missions = Game::GameSettings::Instance()->MissionsSettings().PredefinedMissions();
    ASSERT_GE(missions.size(), 3u);
    const auto& recipe = missions[2].config.levelSettings;
    // The test names slots of Level_3 below, so it stops here if the third mission is given
    // another scene.
    ASSERT_EQ(recipe.PredefinedScene, "Level_3");
    // Set before Open, because the level takes its mission, and with it its tasks, from the flow
    // when it starts.
    Game::Level::SetGameFlow(std::make_shared<MissionLevelFlow>(
        Game::LevelSettings("Level_3", std::make_shared<const Game::RenovationLevelSettings>(recipe))));
    Tovik::Random::InitState(5);
    auto first = Open();
    ASSERT_TRUE(first.level && first.stage);
    auto& stage = *first.stage;
    // True as soon as one of the objects the player can currently work on is an unpacking box,
    // which marks the start of the unpacking phase.
    const auto unpackingOpen = [&stage] {
        bool open = false;
        stage.ForeachCurrentActiveUserObject([&](Game::IRenovationObject& o) { open = open || dynamic_cast<Game::UnpackingBox*>(&o); });
        return open;
    };
    // Played as far as the boxes: every earlier phase finished and confirmed by Next.
    for (int round = 0; round < 8 && !unpackingOpen(); ++round) {
        // The unfinished objects are collected first and completed afterwards, because completing
        // one inside the walk could change the set being walked.
        std::vector<Game::IRenovationObject*> open;
        stage.ForeachCurrentActiveUserObject([&](Game::IRenovationObject& o) {
            if (!o.IsCompleted()) open.push_back(&o);
        });
        for (auto* object : open) object->AutoComplete(Platform::KeyCode::None);
        // Frames pass between completing and confirming, so the stage can notice the finished
        // phase and offer its button. The frames after the press let the next phase open.
        RunFrames(2);
        // Next is the one button pressed. While it is not offered, the round ends without
        // confirming and the following round tries again.
        if (stage.ShownConfirmButton() == Game::RenovationStage::ConfirmButton::Next) stage.PressNext();
        RunFrames(2);
    }
    // The loop gives up after eight rounds, so this tells reaching the boxes apart from running
    // out of rounds.
    ASSERT_TRUE(unpackingOpen());
    auto* furniture = stage.GetTask(Game::RenovationTaskType::Furniture);
    ASSERT_NE(furniture, nullptr);
    // The starting point of the comparison: the furniture task is complete at the moment of
    // saving, so an incomplete one later would have been lost by the restart.
    ASSERT_TRUE(furniture->IsCompleted());
    ASSERT_NE(nullptr, first.level->SaveData());
    Game::LevelData& record = *first.level->SaveData();
    const std::string saved = Platform::RecordSerializer::ToJson(record);
    Leave(first);

    // The game restarted: the level comes back from what was saved.
    record = *Platform::RecordSerializer::FromJson<Game::LevelData>(saved);
    // Capturing begins after the first run, so the count at the end covers messages from the
    // reopening alone.
    Platform::ConsoleCapture console;
    auto again = Open();
    ASSERT_TRUE(again.stage);
    // The rack and the table are the room's own, built into the scene under their slots.
    std::vector<std::string> builtIn;
    for (auto* slot : again.stage->GetLevelObjects<Game::RenovationPlaceholder>()) {
        const auto& name = slot->GetGameObject().Name();
        // Other slots are passed over, since they have no built-in piece to check here.
        if (name != "pin_rack" && name != "pin_table") continue;
        builtIn.push_back(name);
        EXPECT_TRUE(slot->HasPredefinedObject()) << name;
        EXPECT_TRUE(slot->IsCompleted()) << name;
        EXPECT_TRUE(slot->UserConfirmed()) << name << ": the room's own piece stays done";
    }
    // Also proves that both slots were found. Without it, a renamed slot would skip the checks in
    // the loop unnoticed.
    EXPECT_EQ(builtIn, (std::vector<std::string>{"pin_rack", "pin_table"}));
    furniture = again.stage->GetTask(Game::RenovationTaskType::Furniture);
    ASSERT_NE(furniture, nullptr);
    EXPECT_TRUE(furniture->IsCompleted());
    // The task must not merely end up complete: it must also not have been reported as failed on
    // the way there.
    EXPECT_EQ(console.Count("Renovation task Furniture failed"), 0u);
    Leave(again);
}

}  // namespace
