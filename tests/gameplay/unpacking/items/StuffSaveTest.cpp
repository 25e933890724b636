// What an item writes into the level record and how a level load brings it back: on its shelf,
// in the trash, lying where physics left it, or left in its box when its place is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/EmptyStage.h"
#include "game/level/LevelSaveLoading.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/items/ItemsTestSupport.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "state/HashedString.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::HashedString;
using Game::Stuff;
using Platform::GameObject;
using Platform::Vector3;

/// A level "Level" in its own scene with a room, a floor shelf of 8 x 8 cells, a stage with its
/// trash shelf, a packing box, and a cup (guid "cup_guid") standing at `cupAt` in a box, belonging
/// to the packing box when `packed`; built again for a restart on the record of the level before.
class ItemLevel {
public:
    // The level is assembled under an inactive root and switched on at the end, so its components
    // become active together, with shelf, box, cup and packing box already connected.
    explicit ItemLevel(const std::string& scene, Vector3 cupAt = {1.1f, 0.1f, 1.1f}, bool packed = false) : cupOfPackBox(packed) {
        // A restart builds the level under the same scene name, so the scene of the level before
        // is used again when it exists.
        auto* existing = Platform::SceneManager::GetSceneByName(scene);
        Platform::SceneManager::SetActiveScene(existing ? *existing : Platform::SceneManager::CreateScene(scene));
        root = &GameObject::Create("Level");
        root->SetActive(false);
        level = &root->AddComponent<ItemsTest::RecordLevel>();
        auto& room = root->CreateChild("ROOM");
        floor = &ShelvesTest::MakeGridShelf("floor", 8, 8, {}, &room);
        floor->GetGameObject().SetLayer(Platform::LayerMask::NameToLayer("Shelf"));
        auto& stageObject = root->CreateChild("Stage");
        stage = &stageObject.AddComponent<Game::RenovationStage>();
        room.CreateChild("pile");
        auto& boxObject = room.CreateChild("box");
        box = &boxObject.AddComponent<Game::Box>();
        cup = &ShelvesTest::MakeSizedItem("Cup", {0.2f, 0.2f, 0.2f}, [](Stuff& s) { s._guid = "cup_guid"; }, &boxObject, cupAt);
        // The cup has to be registered in the box as well as being its child: the tests of a load
        // check that the box opens and gives the cup up.
        box->AddStuff(*cup);
        auto& packObject = room.CreateChild("packbox");
        packObject.AddComponent<Platform::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        packBox = &packObject.AddComponent<Game::PackBox>();
        // The target list is filled before activation, and again for every rebuilt level, because
        // it belongs to the scene and not to the saved record.
        if (packed) packBox->AddTargetStuff(*cup);
        root->SetActive(true);
        stage->TrashShelf();
        // Load() passes the level's own scene name beside the record, so the record is given the
        // same name here.
        level->data.LevelSceneName = level->LevelSceneName();
    }

    /// The level's load, as a level start runs it.
    void Load() {
        Game::LevelSaveLoading::LoadLevelFromSave(level->data, level->LevelSceneName(), *stage, *root, level->ShelfIndex());
    }
    // Null while the cup has no record. The pointer leads into the data of this level's component
    // and must not be kept across Restart(), which destroys it.
    const Game::StuffData* Record() const {
        auto found = level->data.PlayData.Stuff.find(cup->ID().HashCode());
        return found == level->data.PlayData.Stuff.end() ? nullptr : &found->second;
    }
    /// The floor's snap for the cup near `at`.
    std::optional<Game::SnapResult> FloorSnap(Vector3 at) const {
        return floor->LookForSnap(at, *cup, Game::SnapSettings::LookForPredefinedSnap());
    }

    GameObject* root = nullptr;
    ItemsTest::RecordLevel* level = nullptr;
    Game::GridShelf* floor = nullptr;
    Game::RenovationStage* stage = nullptr;
    Game::Box* box = nullptr;
    Game::PackBox* packBox = nullptr;
    Stuff* cup = nullptr;
    // Remembered so that Restart() can build the next level with the same target list.
    bool cupOfPackBox = false;
};

// A restart is a second ItemLevel in the same scene that is handed the first one's record and then
// loaded.
class StuffSaveTest : public TestSupport::FrameLoopTest {
protected:
    /// The level again, as a restart loads it: the old one gone, the record kept.
    ItemLevel Restart(ItemLevel& before) {
        // The record and the scene name are copied first, since both come from the level component
        // that is destroyed with the root.
        Game::LevelData data = before.level->data;
        const std::string scene = before.level->LevelSceneName();
        GameObject::DestroyImmediate(before.root);
        // The cup starts again in its box at the default place, so wherever else a test finds it,
        // the load put it there.
        ItemLevel after(scene, {1.1f, 0.1f, 1.1f}, before.cupOfPackBox);
        // This replaces the whole record the constructor prepared, including its scene name, and
        // has to come before Load().
        after.level->data = data;
        after.Load();
        return after;
    }
};

TEST_F(StuffSaveTest, TheParentIsNamedByShelfIdByPathOrAsNothing) {
    ItemLevel room("room_h");
    const auto snap = room.FloorSnap({1.1f, 0, 1.1f});
    ASSERT_TRUE(snap);
    // Snapping writes the record by itself, with no call to SaveToSaveData; the parent changes
    // below don't, and need one.
    ASSERT_TRUE(room.cup->SnapToResult(snap));
    ASSERT_TRUE(room.Record());
    EXPECT_EQ(room.floor->ID().HashCode(), room.Record()->ParentIDHash()) << "on a shelf: the shelf's id";
    // The shelf's id is the hash of its path below the level root. The root's own name, Level, is
    // not part of it.
    EXPECT_EQ(room.floor->ID().HashCode(), HashedString::Compute("ROOM/floor"));

    // The second argument keeps the world position, so only the parent changes and with it the
    // stored hash.
    room.cup->GetTransform().SetParent(&room.root->Find("ROOM/pile")->GetTransform(), true);
    room.cup->SaveToSaveData();
    EXPECT_EQ(HashedString::Compute("ROOM/pile"), room.Record()->ParentIDHash()) << "off the shelves: the parent's path";

    room.cup->GetTransform().SetParent(nullptr, true);
    room.cup->SaveToSaveData();
    EXPECT_EQ(371857150, room.Record()->ParentIDHash()) << "no parent: the hash of the empty text, not 0";
}

TEST_F(StuffSaveTest, TheIntsHoldTheAreaTheRotationIndexAndTheGuidHash) {
    ItemLevel room("room_i");
    const std::int32_t guid = HashedString("cup_guid").HashCode();
    room.cup->SaveToSaveData();
    ASSERT_TRUE(room.Record());
    // The first four numbers are the area, the fifth is the rotation index and the last the hash
    // of the guid. Without a snap only the guid is filled in.
    EXPECT_EQ((std::vector<std::int32_t>{0, 0, 0, 0, 0, guid}), room.Record()->Cells()) << "unsnapped";

    auto snap = room.FloorSnap({1.1f, 0, 1.1f});
    ASSERT_TRUE(snap && snap->rotation);
    snap->rotation = room.cup->PossibleRotations.at(1);
    // Four different numbers, so that a swapped corner or axis would show in the record. The area
    // is stored as the snap gives it, not measured again from the cup, which is smaller than one
    // cell.
    snap->cellsArea = {{1, 2}, {3, 4}};
    room.cup->SnapToResult(snap);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4, 1, guid}), room.Record()->Cells());
}

TEST_F(StuffSaveTest, APlacedItemComesBackOnItsShelfAfterARestart) {
    ItemLevel before("room_back");
    const auto snap = before.FloorSnap({1.1f, 0, 1.1f});
    ASSERT_TRUE(snap);
    before.cup->SnapToResult(snap);
    const Vector3 placed = before.cup->GetTransform().Position();
    // Copied from the snap, since the old level and its cup are gone by the time it is compared.
    const Game::CellsArea area = snap->cellsArea;

    ItemLevel after = Restart(before);
    // The parent is compared with the new level's shelf; the old shelf was destroyed, and the
    // record finds its successor because the same path gives the same id.
    EXPECT_EQ(&after.floor->GetTransform(), after.cup->GetTransform().Parent());
    EXPECT_LT(Vector3::Distance(placed, after.cup->GetTransform().Position()), 1e-4f);
    ASSERT_TRUE(after.cup->IsSnapped());
    EXPECT_EQ(area, after.cup->CurrentSnap()->cellsArea);
    EXPECT_TRUE(after.floor->Grid()->CellIsOccupied(area.bl)) << "its cells are taken again";
    EXPECT_TRUE(after.box->IsOpened()) << "its box opened without animation";
    EXPECT_TRUE(after.box->IsEmpty()) << "and the item taken out of it";
    EXPECT_FALSE(after.cup->ShownAsInvalid());
}

TEST_F(StuffSaveTest, AStoredRotationIndexOutOfRangeBecomesTheFirst) {
    ItemLevel before("room_rot");
    auto snap = before.FloorSnap({1.1f, 0, 1.1f});
    ASSERT_TRUE(snap);
    before.cup->SnapToResult(snap);
    // Two ways to stand give the indices 0 and 1, which makes the 7 below out of range.
    ASSERT_EQ(2u, before.cup->PossibleRotations.size());
    auto& record = before.level->data.PlayData.Stuff[before.cup->ID().HashCode()];
    // The stored number is changed directly, because snapping would only write an index the item
    // has.
    record.SetRotationIndex(7);

    ItemLevel after = Restart(before);
    ASSERT_TRUE(after.cup->IsSnapped());
    EXPECT_EQ(0, after.cup->CurrentSnap()->rotation->index);
    // The load also writes the corrected index back, so the 7 doesn't survive in the record.
    EXPECT_EQ(0, after.Record()->rotationIndex());
}

TEST_F(StuffSaveTest, ATrashedItemReloadsInactiveUnderTheTrashShelf) {
    ItemLevel before("room_trash");
    auto& trash = before.stage->TrashShelf();
    // The trash is asked for a snap like any other shelf, and applying that snap is what hides the
    // cup.
    before.cup->SnapToResult(trash.LookForSnap(before.cup->GetTransform().Position(), *before.cup, Game::SnapSettings::LookForHint()));
    EXPECT_FALSE(before.cup->GetGameObject().ActiveSelf());
    EXPECT_EQ(trash.ID().HashCode(), before.Record()->ParentIDHash());

    ItemLevel after = Restart(before);
    EXPECT_EQ(&after.stage->TrashShelf().GetTransform(), after.cup->GetTransform().Parent());
    EXPECT_FALSE(after.cup->GetGameObject().ActiveSelf());
}

TEST_F(StuffSaveTest, APackedItemIsPackedAgainWhileTheLevelLoads) {
    ItemLevel before("room_packed", {1.1f, 0.1f, 1.1f}, true);
    ASSERT_TRUE(before.cup->Debug_TryPackToTheBox(*before.packBox));
    for (int t = 0; t < 600; t += 20) Advance(20);
    EXPECT_FALSE(before.cup->GetGameObject().ActiveSelf());
    EXPECT_EQ(before.packBox->ID().HashCode(), before.Record()->ParentIDHash());
    // A packing box is identified like a shelf, by the hash of its path, so the rebuilt box
    // answers to the stored parent.
    EXPECT_EQ(HashedString::Compute("ROOM/packbox"), before.packBox->ID().HashCode());

    // No time is advanced after the restart: the cup has to be packed and hidden as soon as Load()
    // returns, without the jump.
    ItemLevel after = Restart(before);
    EXPECT_EQ(&after.packBox->GetTransform(), after.cup->GetTransform().Parent());
    EXPECT_FALSE(after.cup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(after.packBox->IsPacked(*after.cup));
    EXPECT_TRUE(after.box->IsEmpty()) << "taken out of the box it came in";
}

TEST_F(StuffSaveTest, AnItemWhosePlaceIsGoneStaysInItsBoxAndIsLogged) {
    ItemLevel before("room_gone");
    // The cup has not been saved yet, so the index operator creates its record here, with a parent
    // that matches nothing in the level.
    before.level->data.PlayData.Stuff[before.cup->ID().HashCode()].SetParentIDHash(HashedString::Compute("ROOM/no_such_shelf"));
    before.level->data.LevelSceneName = before.level->LevelSceneName();
    const Vector3 inBox = before.cup->GetTransform().Position();

    ItemLevel after = Restart(before);
    EXPECT_EQ(&after.box->GetGameObject(), &after.cup->GetTransform().Parent()->GetGameObject()) << "left in its box";
    // Compared exactly, since the restarted cup is built at the same place and a record that can't
    // be applied must not touch it.
    EXPECT_EQ(inBox, after.cup->GetTransform().Position());
    EXPECT_FALSE(after.box->IsOpened());
    EXPECT_FALSE(after.box->IsEmpty());
    EXPECT_FALSE(after.cup->IsSnapped()) << "no snap is rebuilt for a record that was not applied";
    EXPECT_TRUE(after.cup->GetGameObject().ActiveSelf());
}

TEST_F(StuffSaveTest, AnItemLyingOffTheShelvesComesBackWhereItLayWithPhysics) {
    ItemLevel before("room_fallen");
    auto& pile = before.root->Find("ROOM/pile")->GetTransform();
    // The pile is a plain object without a shelf component, so the cup is stored with the parent's
    // path and its local position.
    before.cup->GetTransform().SetParent(&pile, true);
    before.cup->GetTransform().SetLocalPosition({0.3f, 0, 0.4f});
    before.cup->SaveToSaveData();

    ItemLevel after = Restart(before);
    EXPECT_EQ(after.root->Find("ROOM/pile"), &after.cup->GetTransform().Parent()->GetGameObject());
    EXPECT_LT(Vector3::Distance({0.3f, 0, 0.4f}, after.cup->GetTransform().LocalPosition()), 1e-4f);
    EXPECT_TRUE(after.cup->ShownAsInvalid());
    // Nothing in this test adds the extension; it has to be there once an item off the shelves has
    // been loaded.
    auto* physics = after.cup->GetExtension<Game::PhysicsStuff>();
    ASSERT_TRUE(physics);
    EXPECT_TRUE(physics->EnablePhysics());
    EXPECT_FALSE(after.cup->IsSnapped());
}

TEST_F(StuffSaveTest, AnItemWithoutARecordStaysWhereGenerationPutIt) {
    ItemLevel before("room_fresh");
    const Vector3 at = before.cup->GetTransform().Position();
    before.level->data.LevelSceneName = before.level->LevelSceneName();
    ItemLevel after = Restart(before);
    EXPECT_EQ(at, after.cup->GetTransform().Position());
    EXPECT_FALSE(after.box->IsOpened());
    // A load doesn't invent a record for an item that had none.
    EXPECT_FALSE(after.Record());
}

}  // namespace
