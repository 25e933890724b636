// The shipped house from the built content: its kitchen's decoration button fills one box from the
// player's decoration slots, the box's items are made from the item library and the room's record
// keeps the box; once the box is unpacked the room's finish button shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/DeferredBehaviour.h"
#include "framework/records/WenGameSaveData.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "map/HomeRoom.h"
#include "map/HouseRoomDecoration.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/scene/MapSceneTypes.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "state/LevelData.h"

namespace {

// Runs one scenario through a real level scene: the fixture readies the scene types, the
// renovation generators and the save data provider, and the test goes from download to scene load,
// room edit, box and completion. Each stage needs the one before it, so ASSERT guards what later
// lines dereference and EXPECT lets the run go on. The decoration component, the player's
// inventory and the level's save data are checked against each other, because a single click has
// to change them together.
class ShippedHouseDecorationTest : public ShelvesTest::BuiltContentTest {
protected:
    void SetUp() override {
        BuiltContentTest::SetUp();
        Game::MapSceneTypes::Register();
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    }
    void TearDown() override {
        // The empty set replaces the generators installed in SetUp, so that they do not carry over
        // into another test.
        Game::RenovationLinks::Install({});
        BuiltContentTest::TearDown();
    }
};

TEST_F(ShippedHouseDecorationTest, TheKitchensDecorationButtonFillsOneBoxThatTheRoomRecordsAndUnpackingItBringsTheFinish) {
    auto& save = *Game::GameSaveData::Instance();
    save.Tutorials().ShowUnlockRoomTutorial = false;
    using Platform::Assets::AssetSystem;
    for (const char* key : {"house_2", "PrefabTemplates"}) {
        auto download = AssetSystem::DownloadDependenciesAsync(key);
        Pump(download);
        ASSERT_EQ(download.Status(), Platform::Assets::AsyncOperationStatus::Succeeded) << key;
        AssetSystem::Release(download);
    }
    // The named templates are a scene of their own, loaded beside the level as the game loads it.
    auto templates = AssetSystem::LoadSceneAsync("PrefabTemplates", {Platform::LoadSceneMode::Additive});
    Pump(templates);
    ASSERT_EQ(templates.Status(), Platform::Assets::AsyncOperationStatus::Succeeded);
    auto scene = LoadLevelScene("house_2");
    ASSERT_NE(scene.root, nullptr);
    auto* level = scene.root->GetComponent<Game::HomeLevel>();
    ASSERT_NE(level, nullptr);
    // Nothing outside the test drives the level here, so its deferred events are raised by hand
    // and two frames are run before its stage is read.
    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    RunFrames(2);
    auto* house = level->HomeStage();
    ASSERT_NE(house, nullptr);
    house->OnSelectFloor(0, false);
    auto& kitchen = *house->Rooms()[0];
    kitchen.Pin()->Click();
    // Entering the room takes time after the click: 6 steps of 100 pass before the edited room is
    // checked.
    for (int i = 0; i < 6; ++i) Advance(100);
    ASSERT_EQ(house->EditRoom(), &kitchen);
    auto* decoration = kitchen.GetGameObject().GetComponentInChildren<Game::HouseRoomDecoration>(true);
    ASSERT_NE(decoration, nullptr);

    // A copy taken before the click; a reference would change with the inventory and leave nothing
    // to compare with.
    const auto owned = save.Inventory.DecorSlots();
    ASSERT_FALSE(owned.empty()) << "the house's first opening grants decoration slots";
    decoration->Activate();
    decoration->EnableEdit(true, false);
    EXPECT_TRUE(decoration->ShownButtons().Decoration);
    // No time is advanced between this click and the checks below, so the box, its items and its
    // record must exist when the call returns.
    decoration->AddDecorButtonClicked();

    ASSERT_EQ(decoration->Boxes().size(), 1u);
    auto* box = decoration->Boxes()[0].Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetGameObject().Name(), "dbox_0");
    EXPECT_EQ(box->DecorSlotsCount, decoration->BoxSlots());
    EXPECT_GE(box->Box()->CurrentStuffCount(), decoration->BoxSlots()) << "every slot gives at least one item";
    EXPECT_FALSE(decoration->DecorScreenOpened());
    EXPECT_FALSE(decoration->ShownButtons().Decoration) << "one ordinary box per room";
    const auto& left = save.Inventory.DecorSlots();
    // Copies count too: a hash owned twice must be gone twice for its count to reach 0.
    for (auto hash : owned) EXPECT_EQ(std::count(left.begin(), left.end(), hash), 0) << "the box took the owned slot " << hash;
    const auto& boxes = level->GetLevelSaveData()->GenerationData.DecorationBoxes;
    // The record's key is the hash of the box object's name, so this string must match the name
    // checked above. The iterator is used again after the drop, so the entry has to stay in place
    // until then.
    const auto found = boxes.find(Game::HashedString::Compute("dbox_0"));
    ASSERT_NE(found, boxes.end());
    EXPECT_EQ(found->second.Index, 0);
    EXPECT_EQ(found->second.DecorSlotsCount, box->DecorSlotsCount);
    EXPECT_EQ(static_cast<std::int32_t>(found->second.Stuff.size()), box->Box()->CurrentStuffCount());
    // The box drops from the sky onto the place it was given.
    for (int i = 0; i < 30; ++i) Advance(100);
    // Read only after 30 steps of 100, since the box is still above its place before that. The
    // recorded position is the landing place, not the starting one.
    const auto at = box->GetTransform().Position(), recorded = found->second.BoxNode.Placement().Position();
    EXPECT_NEAR(at.x, recorded.x, 1e-3f);
    EXPECT_NEAR(at.y, recorded.y, 1e-3f);
    EXPECT_NEAR(at.z, recorded.z, 1e-3f);

    // The box already exists and its items are in it, so this one call has only the unpacking left
    // to do.
    decoration->AutoComplete({});
    EXPECT_EQ(decoration->GetCompletedBoxesCount(), 1);
    EXPECT_TRUE(decoration->ShownButtons().Finish);
}

}  // namespace
