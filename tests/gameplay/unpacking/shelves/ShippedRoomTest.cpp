// The shipped first room, loaded through the asset system from the built content (its remote
// bundle served by the local server): the authored shelves and their grids, the sink's hole, the
// furniture's cells and the radiator's reservation; an item a finger drags onto the bookcase; the
// shipped plates and towel placed by a finger as a new player would; the shipped ball freed above the
// counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "economy/Utils.h"
#include "framework/DeferredBehaviour.h"
#include "game/level/Level.h"
#include "gameplay/GameplaySceneTypes.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/input/Touch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Asset.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/LineShelf.h"
#include "gameplay/unpacking/shelves/PointShelf.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/ContentLayout.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileSystem.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::GridShelf;
using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

// Tests get a running room from FirstStart and act on it through the finger helpers, which build
// on each other: Touch is one frame, DragOnto is a press, ten moves and a release, and
// UnpackOntoTheFloor alternates TapOutNext with DragOnto. The fixture keeps no room of its own:
// the StartedRoom a test holds carries the load handle, and the test unloads or releases it.
class ShippedRoomTest : public ShelvesTest::BuiltContentTest {
protected:
    // The stage's content generators, as the game installs them (the unpacking one readies the
    // authored boxes).
    void SetUp() override {
        // The base fixture is set up first and the generators are installed on top of it, before
        // any test loads the level; TearDown undoes the two in reverse order.
        BuiltContentTest::SetUp();
        Game::RenovationLinks links;
        links.Generators = Game::RenovationGenerators::CreateAll;
        Game::RenovationLinks::Install(std::move(links));
    }
    void TearDown() override {
        // Empty links replace the installed generators, so they do not stay behind for a test of
        // another fixture in the same process.
        Game::RenovationLinks::Install({});
        BuiltContentTest::TearDown();
    }
    /// Level_1 loaded and its level started (its record taken from the player's save), with a cup
    /// first placed on its floor by the test, as a room's generation would.
    struct StartedRoom {
        // Kept so that a test can unload the scene half-way or release it at the end. The two
        // pointers below refer to objects in that scene and must not be used once it is unloaded.
        Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> load;
        // Stays null, as does the cup, when the scene has no root object named "Level"; tests
        // assert on it before anything else.
        Game::Level* level = nullptr;
        Game::Stuff* cup = nullptr;
    };
    // Serves for both the first start and a reload. It leaves the save provider alone, so a second
    // call reads what the first run saved, and it makes the cup again with the same guid and the
    // same starting place on the floor. A cup found elsewhere afterwards was therefore moved there
    // by its record.
    StartedRoom StartRoom() {
        StartedRoom room;
        // The level waits for the game layer, as on a start: the cup is placed before it loads.
        Wendax::DeferredBehaviour::SetDeferredFlag();
        room.load = AssetSystem::LoadSceneAsync("Level_1", {Platform::LoadSceneMode::Additive});
        Pump(room.load);
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a room.
        EXPECT_EQ(AsyncOperationStatus::Succeeded, room.load.Status());
        Platform::GameObject* root = nullptr;
        for (auto* object : room.load.Result().Scene().Get()->GetRootGameObjects())
            if (object->Name() == "Level") root = object;
        if (!root) return room;
        room.level = root->GetComponent<Game::Level>();
        auto* floor = root->Find("ROOM/shelfs/floor")->GetComponent<GridShelf>();
        // The cup is a 0.2 cube centred on its pivot, so at a height of 0.1 its underside is at
        // 0.1 - 0.2 / 2 = 0.
        const Platform::Vector3 at{1.0f, 0.1f, 1.0f};
        // The guid is set in the callback, which MakeSizedItem runs while the object is still
        // inactive, so the cup already has its identity when it wakes.
        room.cup = &ShelvesTest::MakeSizedItem("Cup", {0.2f, 0.2f, 0.2f}, [](Game::Stuff& s) { s._guid = "cup_guid"; }, root->Find("ROOM"), at);
        room.cup->SnapToResult(floor->LookForSnap(at, *room.cup, Game::SnapSettings::LookForPredefinedSnap()));
        // Ends the wait begun with SetDeferredFlag. The cup has to be snapped to the floor by now,
        // because the level's start is what moves it to the place its record names.
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(2);
        return room;
    }
    /// The player's save installed, the room's bundle downloaded, and the room started.
    StartedRoom FirstStart() {
        // Installed here and not in StartRoom: a reload calls StartRoom alone and must go on with
        // the save of the first run.
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        EXPECT_TRUE(DownloadLevel1());
        return StartRoom();
    }
    /// A finger on the screen's point of a world point, in frames of 20 ms.
    void Touch(const Platform::Camera& camera, Platform::Vector3 world, Platform::TouchPhase phase) {
        // The world point is projected with the camera as it stands now, so the point has to be in
        // view. After the camera has moved, the same world point gives another screen point.
        const Platform::Vector3 p = camera.WorldToScreenPoint(world);
        // The finger's id is 0 in every call, so a Began, the Moved calls and an Ended read as one
        // finger's gesture.
        Platform::Input::SetTouches({{0, {p.x, p.y}, phase}});
        Advance(20);
        // The touch is cleared only after the frame has run, so the game sees the Ended phase
        // once; without the clearing, the ended touch would still be reported in the frames that
        // follow.
        if (phase == Platform::TouchPhase::Ended) Platform::Input::SetTouches({});
    }

    /// A finger takes the item and lets it go where it should land, in ten moves. The finger holds
    /// the item above it: it aims below that point.
    void DragOnto(const Platform::Camera& camera, const Game::Stuff& item, Platform::Vector3 target) {
        // The offset setting is turned into world units at the camera's present scale and taken
        // off the target. With an offset worth 0.3, an item meant for height 1.0 is dragged with
        // the finger at 0.7. It is worked out once, so it counts on the camera's scale staying the
        // same during the drag.
        const Platform::Vector3 fingerOffset{0.0f, Game::GameSettings::FingerStuffOffset * Game::Utils::ScreenToWorldScale(&camera), 0.0f};
        const Platform::Vector3 from = item.GetTransform().Position();
        // The press lands on the item's own position, so the item must be visible there and not
        // covered by something else that takes the touch.
        Touch(camera, from, Platform::TouchPhase::Began);
        // Step 1 is a tenth of the way and step 10 is exactly the end point, where the finger is
        // then lifted. With the press and the release the drag takes 12 frames of 20 ms, or 240
        // ms.
        for (int step = 1; step <= 10; ++step)
            Touch(camera, Platform::Vector3::Lerp(from, target - fingerOffset, static_cast<float>(step) / 10.0f), Platform::TouchPhase::Moved);
        Touch(camera, target - fingerOffset, Platform::TouchPhase::Ended);
    }
    /// The box, once it has dropped into place, tapped by a finger until it shows an item (its
    /// opening steps first); the shown item, or null once the box is empty and gone.
    Game::Stuff* TapOutNext(const Platform::Camera& camera, Game::Box& box) {
        // Waits at most 200 frames of 20 ms, which is 4 seconds, so a box that never lands makes
        // the test fail later and does not hang it.
        for (int frame = 0; frame < 200 && !box.BoxIsInPlace; ++frame) Advance(20);
        // Six taps leave room for the opening steps before the first item. Null is also returned
        // when six taps showed nothing although the box is still there, so callers that expect an
        // empty box check separately that it is inactive.
        for (int tap = 0; tap < 6 && box.GetGameObject().ActiveInHierarchy(); ++tap) {
            // Read anew for each tap, so the finger aims at the middle of the box as it is now,
            // even if opening it has changed its bounds.
            const Platform::Vector3 at = box.Bounds().center;
            Touch(camera, at, Platform::TouchPhase::Began);
            Touch(camera, at, Platform::TouchPhase::Ended);
            // The opening step or the item's flight, then the box's idle.
            for (int frame = 0; frame < 60; ++frame) Advance(20);
            if (auto* shown = box.LastShownStuff()) return shown;
        }
        return nullptr;
    }
    /// Every item of the box tapped out and dragged by a finger onto a free strip of the floor
    /// along the front wall, one after another; the items in the order they came out.
    std::vector<Game::Stuff*> UnpackOntoTheFloor(const Platform::Camera& camera, Game::Box& box) {
        std::vector<Game::Stuff*> items;
        while (auto* item = TapOutNext(camera, box)) {
            // Eight items to a row, 0.4 apart, with rows 0.3 apart. Item 0 goes to x 0.4, z 0.3;
            // item 7 to x 3.2 in the same row; item 8 starts the next row at x 0.4, z 0.6, since
            // size() / 8 is a whole-number division.
            const float x = 0.4f + 0.4f * static_cast<float>(items.size() % 8);
            DragOnto(camera, *item, {x, 0.05f, 0.3f + 0.3f * static_cast<float>(items.size() / 8)});
            RunFrames(20);
            EXPECT_TRUE(item->IsSnapped()) << item->GetGameObject().Name() << " lies on the floor: " << ParentPath(*item);
            items.push_back(item);
            // Stops after the 17th item, so a box that kept showing items would end in a wrong
            // count and not in an endless loop.
            if (items.size() > 16) break;
        }
        return items;
    }
    // Boxes stand directly under the level's "Stage" object. A missing object and an object
    // without a Box both give null, which the tests assert against.
    static Game::Box* BoxOf(const StartedRoom& room, const char* name) {
        auto* object = room.level->GetGameObject().Find(std::string("Stage/") + name);
        return object ? object->GetComponent<Game::Box>() : nullptr;
    }
    /// The room's bundle downloaded (its dependencies with it).
    bool DownloadLevel1() {
        auto download = AssetSystem::DownloadDependenciesAsync("Level_1");
        Pump(download);
        // The status is read before the handle is released. The result is returned and not
        // asserted here, so that each caller decides how a failed download ends its test.
        const bool done = download.Status() == AsyncOperationStatus::Succeeded;
        AssetSystem::Release(download);
        return done;
    }
    // The path starts below the level, as in "ROOM/shelfs/bookcase/shelf_2", and is the parent's,
    // without the item's own name. The item must have a parent.
    static std::string ParentPath(const Game::Stuff& item) {
        return Game::Utils::GetObjectPath<Game::Level, Game::Stuff>(item.GetTransform().Parent()->GetGameObject());
    }

};

// Loads the scene directly and not through StartRoom, so no test cup lies on the floor and the
// later check that the floor has no occupied cells can hold.
TEST_F(ShippedRoomTest, Level1GivesTheAuthoredShelvesTheSinksHoleAndTheFurnituresCells) {
    auto download = AssetSystem::DownloadDependenciesAsync("Level_1");
    Pump(download);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, download.Status()) << Platform::FullText(download.OperationException());
    AssetSystem::Release(download);
    auto load = AssetSystem::LoadSceneAsync("Level_1", {Platform::LoadSceneMode::Additive});
    Pump(load);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, load.Status()) << Platform::FullText(load.OperationException());
    RunFrames(1);  // the radiator reserves when it starts

    Platform::GameObject* level = nullptr;
    for (auto* root : load.Result().Scene().Get()->GetRootGameObjects())
        if (root->Name() == "Level") level = root;
    ASSERT_NE(nullptr, level);
    auto* shelfs = level->Find("ROOM/shelfs");
    ASSERT_NE(nullptr, shelfs);
    ASSERT_TRUE(shelfs->ActiveInHierarchy()) << "the level switches the room's shelves on";
    const auto shelf = [&](const char* path) -> GridShelf& {
        auto* object = shelfs->Find(path);
        EXPECT_NE(nullptr, object) << path;
        auto* grid = object ? object->GetComponent<GridShelf>() : nullptr;
        EXPECT_TRUE(grid && grid->Grid()) << path;
        return *grid;
    };

    // Paths are relative to ROOM/shelfs, and each row sets exactly one of the three kinds. The two
    // walls have swapped counts, 16 by 12 and 12 by 16, so a grid that mixed up its axes would
    // fail on both.
    struct Expected {
        const char* path;
        Game::CellAddress size;
        bool floor, wall, furniture;
    };
    const Expected grids[] = {
        {"floor", {16, 16}, true, false, false},
        {"wall_back", {16, 12}, false, true, false},
        {"wall_right", {12, 16}, false, true, false},
        {"bookcase/shelf_1", {4, 2}, false, false, true},
        {"bookcase/shelf_3", {4, 2}, false, false, true},
        {"kitchen_counter/worktop", {2, 6}, false, false, true},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.path);
        auto& grid = shelf(g.path);
        EXPECT_EQ(g.size, grid.SizeInCells());
        EXPECT_EQ(g.floor, grid.IsFloorShelf());
        EXPECT_EQ(g.wall, grid.IsWallShelf());
        EXPECT_EQ(g.furniture, grid.IsFurnitureShelf());
    }
    EXPECT_NE(nullptr, shelfs->Find("hooks")->GetComponent<Game::LineShelf>());
    EXPECT_NE(nullptr, shelfs->Find("plant_spot")->GetComponent<Game::PointShelf>());
    EXPECT_NE(nullptr, shelfs->Find("bookcase/top_spot")->GetComponent<Game::PointShelf>());

    // The sink's cells of the worktop take nothing; the rest do.
    auto& worktop = shelf("kitchen_counter/worktop");
    // Each cell adds 0 or 1 to the counters. The worktop has 2 x 6 = 12 cells; the checks ask for
    // at least one of either kind and not for exact numbers, so they do not depend on the size of
    // the sink.
    int inactive = 0, free = 0;
    const auto size = worktop.Grid()->GridSize();
    for (int wi = 0; wi < size.wi; ++wi)
        for (int hi = 0; hi < size.hi; ++hi) {
            inactive += worktop.Grid()->CellHasState({wi, hi}, Game::SnappingGrid::CellState::Inactive);
            free += worktop.Grid()->CellIsFree({wi, hi});
        }
    EXPECT_GT(inactive, 0);
    EXPECT_GT(free, 0);

    // The radiator reserved the back wall behind it when it started.
    auto* radiator = shelfs->Find("radiator")->GetComponent<Game::StaticFurniture>();
    // Both the component and its snap are asserted together, because the next line reads the shelf
    // through them.
    ASSERT_TRUE(radiator && radiator->Snap());
    EXPECT_EQ(&shelf("wall_back"), radiator->Snap()->shelf);

    // The stage's run has every piece take its cells.
    auto& floor = shelf("floor");
    // Checked before the pieces are told to occupy their shelves: it shows that the occupied cells
    // found further down come from OccupyShelfs and were not there after the load.
    EXPECT_FALSE(floor.Grid()->HasOccupiedCells());
    for (const char* name : {"bookcase", "kitchen_counter"}) {
        SCOPED_TRACE(name);
        auto* piece = shelfs->Find(name)->GetComponent<Game::Furniture>();
        ASSERT_NE(nullptr, piece);
        piece->OccupyShelfs();
        EXPECT_EQ(&floor, piece->GetOccupiedFloorShelf());
        // Asserts only that a wall was found; which wall it is differs between the two pieces and
        // is compared after the loop.
        ASSERT_NE(nullptr, piece->GetOccupiedWallShelf());
    }
    EXPECT_EQ(&shelf("wall_back"), shelfs->Find("bookcase")->GetComponent<Game::Furniture>()->GetOccupiedWallShelf());
    EXPECT_EQ(&shelf("wall_right"), shelfs->Find("kitchen_counter")->GetComponent<Game::Furniture>()->GetOccupiedWallShelf());
    EXPECT_TRUE(floor.Grid()->HasOccupiedCells());
    EXPECT_TRUE(shelf("bookcase/shelf_1").Grid()->CellIsFree({0, 0})) << "a piece never takes its own shelves";
    AssetSystem::Release(load);
}

TEST_F(ShippedRoomTest, AFingerDragsAnItemFromTheFloorOntoTheBookcaseWhereItStaysAfterAReload) {
    auto room = FirstStart();
    ASSERT_TRUE(room.level && room.cup);
    ASSERT_NE(nullptr, room.level->SaveData()) << "the level started on its record";
    auto* camera = room.level->GetRoomCamera()->GetComponent<Platform::Camera>();
    ASSERT_NE(nullptr, camera);
    // The shelf is kept as a Transform because the checks compare it with the cup's parent. The
    // reference belongs to the first load and is not used after the unload.
    auto& shelf = room.level->GetGameObject().Find("ROOM/shelfs/bookcase/shelf_2")->GetComponent<GridShelf>()->GetTransform();
    int bounces = 0;
    // A snap made by code adds 0 and one made by the player adds 1. The count of 1 after the drag
    // means that the drop snapped the cup once and that the moves on the way did not count as
    // placements.
    auto counting = room.cup->Snapped.Subscribe([&](Game::Stuff&, bool byPlayer) { bounces += byPlayer; });

    // The cup's pivot is its centre and half its height is 0.1, so aiming 0.12 above the centre of
    // the shelf's collider holds its underside about 0.02 over that point.
    DragOnto(*camera, *room.cup, shelf.GetGameObject().GetComponent<Platform::Collider>()->Bounds().center + Platform::Vector3{0.0f, 0.12f, 0.0f});
    ASSERT_EQ(&shelf, room.cup->GetTransform().Parent()) << "it snapped onto the bookcase";
    EXPECT_EQ(1, bounces);
    // Has to be asked right after the drop: the frames run next let the bounce finish, and only
    // then is the position at rest and fit to compare with the reloaded one.
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(room.cup)) << "with its bounce";
    RunFrames(20);
    // Copied as a value, since the cup itself goes away with the scene.
    const Platform::Vector3 placed = room.cup->GetTransform().Position();
    // Looks the cup up in the save by the hash of its ID and gives null when it has no record, so
    // a missing record fails the assertion below and is not read.
    const auto* record = [&]() -> const Game::StuffData* {
        auto& stuff = room.level->SaveData()->PlayData.Stuff;
        auto found = stuff.find(room.cup->ID().HashCode());
        return found == stuff.end() ? nullptr : &found->second;
    }();
    ASSERT_NE(nullptr, record) << "the drop wrote the item's record";
    EXPECT_EQ(Game::HashedString::Compute("ROOM/shelfs/bookcase/shelf_2"), record->ParentIDHash());

    // The scene is unloaded and one more frame played before the second start, so the old level is
    // gone when the new one reads the save.
    auto unload = AssetSystem::UnloadSceneAsync(room.load);
    Pump(unload);
    RunFrames(1);
    auto again = StartRoom();
    ASSERT_TRUE(again.level && again.cup);

    EXPECT_EQ("ROOM/shelfs/bookcase/shelf_2", ParentPath(*again.cup));
    EXPECT_LT(Platform::Vector3::Distance(placed, again.cup->GetTransform().Position()), 1e-3f);
    AssetSystem::Release(again.load);
}

TEST_F(ShippedRoomTest, TapsOpenTheCounterDoorAndDrawerAndTheGlassDoorOnceItsKeyIsInTheKeyHole) {
    auto room = FirstStart();
    ASSERT_TRUE(room.level);
    auto* camera = room.level->GetRoomCamera()->GetComponent<Platform::Camera>();
    ASSERT_NE(nullptr, camera);
    auto* root = &room.level->GetGameObject();
    const auto door = [&](const char* path) { return root->Find(path)->GetComponent<Game::Door>(); };
    Game::Door* cabinet = door("ROOM/shelfs/kitchen_counter/cabinet_door");
    Game::Door* drawer = door("ROOM/shelfs/kitchen_counter/drawer");
    Game::Door* glass = door("ROOM/shelfs/bookcase/glass_door");
    ASSERT_TRUE(cabinet && drawer && glass);
    auto* drawerShelf = root->Find("ROOM/shelfs/kitchen_counter/drawer/drawer_bottom")->GetComponent<GridShelf>();
    EXPECT_TRUE(drawerShelf->LockedByDoors()) << "the drawer's shelf is shut while it is closed";
    for (Game::Door* d : {cabinet, drawer, glass}) {
        EXPECT_FALSE(d->IsOpen());
        EXPECT_TRUE(d->Collider()->Enabled()) << "the unpacking phase opened with the level and let every door take taps";
    }
    // The press and the release fall on the same point in two successive frames, which makes a tap
    // and not a drag. The 30 frames after it give the door time to finish moving before its angle
    // or position is read.
    const auto tap = [&](const Game::Door& d, Platform::Vector3 offset = {}) {
        const Platform::Vector3 at = d.Collider()->Bounds().center + offset;
        Touch(*camera, at, Platform::TouchPhase::Began);
        Touch(*camera, at, Platform::TouchPhase::Ended);
        RunFrames(30);
    };

    tap(*cabinet);
    EXPECT_TRUE(cabinet->IsOpen());
    // Authored to open by -100; its leaf would swing towards the camera, so it opens wide.
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0.0f, cabinet->GetTransform().LocalEulerAngles().y), -150.0f, 0.5f);
    tap(*drawer);
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_NEAR(drawer->GetTransform().LocalPosition().x, -0.45f, 1e-3f);
    EXPECT_FALSE(drawerShelf->LockedByDoors());

    // Tapped while the key still lies on the floor, to show that the lock holds. After the key is
    // in, no second tap follows: the door has to open by itself.
    tap(*glass);
    EXPECT_FALSE(glass->IsOpen()) << "locked by its key hole";
    auto* key = root->Find("ROOM/shelfs/floor/key_01")->GetComponent<Game::Stuff>();
    auto* keyHole = root->Find("ROOM/shelfs/bookcase/key_hole")->GetComponent<Game::ContainerShelf>();
    ASSERT_TRUE(key && keyHole);
    DragOnto(*camera, *key, keyHole->GetTransform().Position());
    ASSERT_EQ(&keyHole->GetTransform(), key->GetTransform().Parent()) << "the key went into the key hole";
    RunFrames(30);
    EXPECT_TRUE(glass->IsOpen()) << "the key opened it";
    AssetSystem::Release(room.load);
}

TEST_F(ShippedRoomTest, TheBoxTemplatesNameTheirClipsFromTheCatalogue) {
    ASSERT_TRUE(DownloadLevel1());
    const auto bytes = Platform::Resources::LoadBytes("assets/Local/PrefabTemplates");
    ASSERT_TRUE(bytes.has_value());
    const Platform::Assets::SceneAsset asset("PrefabTemplates", *bytes);
    // The templates are built in a scene of their own, without a level. One root is expected, and
    // both boxes are looked up beneath it.
    const auto roots = asset.CreateRoots(Platform::SceneManager::CreateScene("Templates"));
    ASSERT_EQ(1u, roots.size());
    for (const char* name : {"UnpackingBox", "DecorationBox"}) {
        SCOPED_TRACE(name);
        auto* object = roots.front()->Find(name);
        ASSERT_NE(nullptr, object);
        auto* box = object->GetComponent<Game::Box>();
        ASSERT_NE(nullptr, box);
        ASSERT_FALSE(box->OpenAnimations.empty()) << "a box opens in at least one step";
        ASSERT_TRUE(box->CloseAnimation);
        EXPECT_GT(box->OpenAnimations.front()->length, 0.0f) << "the clip read from the catalogue";
        // Compared by address: the reference has to lead to the "inside" child of this same
        // template and not to an object of the same name in the other one.
        EXPECT_EQ(object->Find("inside"), box->openInside.Get());
        auto* animator = object->GetComponentInChildren<Platform::Animator>(true);
        ASSERT_NE(nullptr, animator);
        for (const auto& clip : box->OpenAnimations) EXPECT_TRUE(animator->HasState(clip->name)) << clip->name;
        EXPECT_TRUE(animator->HasState(box->CloseAnimation->name));
    }
}

TEST_F(ShippedRoomTest, AFingerStacksAShippedPlateOnTheOtherAndHangsTheTowelOnTheHooksAndBothStayAfterAReload) {
    auto room = FirstStart();
    ASSERT_TRUE(room.level);
    auto* camera = room.level->GetRoomCamera()->GetComponent<Platform::Camera>();
    ASSERT_NE(nullptr, camera);
    // Takes the room as a parameter because it is used on the first start and again on the
    // reloaded one. A wrong path gives null, which the callers assert against.
    const auto item = [](const StartedRoom& started, const char* path) -> Game::Stuff* {
        auto* object = started.level->GetGameObject().Find(path);
        return object ? object->GetComponent<Game::Stuff>() : nullptr;
    };
    // The plates and the towel come out of the second box onto the floor.
    auto* box = BoxOf(room, "ubox_2");
    ASSERT_NE(nullptr, box);
    // The loop inside ends with a tap that shows nothing, so on return the box has been tapped
    // once more after its fourth item; that is why it can be expected to be gone on the next line.
    EXPECT_EQ(4u, UnpackOntoTheFloor(*camera, *box).size());
    EXPECT_FALSE(box->GetGameObject().ActiveSelf()) << "the emptied box is gone";
    auto* plate = item(room, "ROOM/shelfs/floor/plate_01");
    auto* base = item(room, "ROOM/shelfs/floor/plate_02");
    auto* towel = item(room, "ROOM/shelfs/floor/towel_01");
    ASSERT_TRUE(plate && base && towel);
    auto* worktop = room.level->GetGameObject().Find("ROOM/shelfs/kitchen_counter/worktop");
    ASSERT_NE(nullptr, worktop);
    auto* hooks = room.level->GetGameObject().Find("ROOM/shelfs/hooks");
    ASSERT_NE(nullptr, hooks);

    // A plate stacks only on a placed one: the finger first puts the other plate on the worktop,
    // then aims at the middle of its top, and then at the hook line.
    DragOnto(*camera, *base, worktop->GetComponent<Platform::Collider>()->Bounds().center + Platform::Vector3{0.0f, 0.02f, -0.3f});
    RunFrames(20);
    ASSERT_EQ(&worktop->GetTransform(), base->GetTransform().Parent()) << ParentPath(*base);
    // Centre plus half the height is the top of the lower plate, and 0.02 is added to aim just
    // above it. The bounds are read after the 20 frames, when that plate has come to rest.
    DragOnto(*camera, *plate, base->GetVisibleBounds().center + Platform::Vector3{0.0f, base->GetVisibleBounds().extents.y + 0.02f, 0.0f});
    RunFrames(20);
    EXPECT_EQ(&base->GetTransform(), plate->GetTransform().Parent()) << "the plate went onto the other: " << ParentPath(*plate);
    DragOnto(*camera, *towel, hooks->GetComponent<Platform::Collider>()->Bounds().center);
    RunFrames(20);
    EXPECT_EQ(&hooks->GetTransform(), towel->GetTransform().Parent()) << "the towel hangs on the hooks: " << ParentPath(*towel);
    const Platform::Vector3 platePlaced = plate->GetTransform().Position(), towelPlaced = towel->GetTransform().Position();

    auto unload = AssetSystem::UnloadSceneAsync(room.load);
    Pump(unload);
    RunFrames(1);
    auto again = StartRoom();
    ASSERT_TRUE(again.level);
    // The path itself proves the stack: plate_01 is found only if it is a child of plate_02, which
    // in turn is a child of the worktop.
    auto* plateAgain = item(again, "ROOM/shelfs/kitchen_counter/worktop/plate_02/plate_01");
    auto* towelAgain = item(again, "ROOM/shelfs/hooks/towel_01");
    ASSERT_NE(nullptr, plateAgain) << "the plate is back on the other";
    ASSERT_NE(nullptr, towelAgain) << "the towel is back on the hooks";
    EXPECT_LT(Platform::Vector3::Distance(platePlaced, plateAgain->GetTransform().Position()), 1e-3f);
    EXPECT_LT(Platform::Vector3::Distance(towelPlaced, towelAgain->GetTransform().Position()), 1e-3f);
    AssetSystem::Release(again.load);
}

TEST_F(ShippedRoomTest, TheShippedBallFreedAboveTheCounterFallsOntoItsWorktopAndComesToRest) {
    auto room = FirstStart();
    ASSERT_TRUE(room.level);
    // The ball waits in the first box: taken out and let go by the test.
    auto* object = room.level->GetGameObject().Find("Stage/ubox_1_content/toy_ball_01");
    ASSERT_NE(nullptr, object);
    auto* ball = object->GetComponent<Game::Stuff>();
    ASSERT_TRUE(ball && ball->GetExtension<Game::PhysicsStuff>());
    // Passing true keeps the world position while the ball leaves the box's content. It has to
    // leave before it is switched on, because an object under an inactive parent would stay
    // inactive.
    object->GetTransform().SetParent(&room.level->GetTransform(), true);
    object->SetActive(true);
    const auto* worktop = room.level->GetGameObject().Find("ROOM/shelfs/kitchen_counter/worktop")->GetComponent<Platform::Collider>();
    ASSERT_NE(nullptr, worktop);
    const float top = worktop->Bounds().max().y;

    // Half a metre above a free corner of the worktop.
    ball->GetTransform().SetPosition({3.55f, top + 0.5f, 2.7f});
    // Physics is switched on once the ball is in its starting place, and the body is fetched after
    // that and asserted before its velocity is read.
    ball->EnablePhysics();
    auto* body = ball->GetExtension<Game::PhysicsStuff>()->Body();
    ASSERT_NE(nullptr, body);
    float lowest = ball->GetTransform().Position().y;
    // 150 frames of 20 ms are 3 seconds. At ordinary gravity a fall of 0.5 takes about 0.32 s, or
    // 16 frames, so the rest of the time is for bouncing and coming to rest.
    for (int frame = 0; frame < 150; ++frame) {
        Advance(20);
        // The lowest height is followed frame by frame, because a ball that sank through the
        // worktop and was pushed back up would look right at the end.
        lowest = std::min(lowest, ball->GetTransform().Position().y);
    }
    const auto* collider = ball->GetComponent<Platform::Collider>();
    EXPECT_NEAR(top, collider->Bounds().min().y, 0.01f) << "it lies on the worktop";
    // Allows a dip of up to 0.05 at the impact, while the resting height above is held to 0.01.
    EXPECT_GT(lowest, top - 0.05f) << "it never fell through the worktop (the ball stands on its pivot)";
    EXPECT_LT(body->Velocity().Magnitude(), 0.05f) << "at rest";
    EXPECT_NEAR(3.55f, ball->GetTransform().Position().x, 0.2f);
    EXPECT_NEAR(2.7f, ball->GetTransform().Position().z, 0.2f);
    AssetSystem::Release(room.load);
}

}  // namespace

namespace {

// A new player's Level_1: touches tap each box open and drag every item it shows onto a shelf (the
// cup behind the glass door once the key is in its hole); a reload half-way restores what was
// placed and the half-empty box; the emptied room offers Complete and rates three stars.
TEST_F(ShippedRoomTest, ANewPlayerUnpacksBothBoxesOntoTheShelvesAndALoadHalfWayKeepsThePlacedItemsAndTheHalfEmptyBox) {
    auto room = FirstStart();
    ASSERT_TRUE(room.level);
    auto* camera = room.level->GetRoomCamera()->GetComponent<Platform::Camera>();
    ASSERT_NE(nullptr, camera);
    auto* root = &room.level->GetGameObject();
    // Captures root by reference and so would search whichever level root points to at the time.
    // It is called only while the targets are filled, before the reload, and returns plain
    // positions that remain usable afterwards.
    const auto center = [&](const char* path) {
        auto* object = root->Find(path);
        EXPECT_NE(nullptr, object) << path;
        return object ? object->GetComponent<Platform::Collider>()->Bounds().center : Platform::Vector3{};
    };
    // Where each item goes, as a finger would aim at the shelf's surface.
    const Platform::Vector3 above{0.0f, 0.02f, 0.0f};
    // Maps an item's name to its shelf and the point to aim at. Items that share a shelf are aimed
    // apart so they do not claim the same cells: the books by 0.55 along x, the vase and the ball
    // by 0.3, the plates by 0.35 along z. An item without an entry makes at() throw and fails the
    // test.
    const std::map<std::string, std::pair<std::string, Platform::Vector3>> targets = {
        {"book_01", {"ROOM/shelfs/bookcase/shelf_1", center("ROOM/shelfs/bookcase/shelf_1") + above + Platform::Vector3{-0.3f, 0, 0}}},
        {"book_02", {"ROOM/shelfs/bookcase/shelf_1", center("ROOM/shelfs/bookcase/shelf_1") + above + Platform::Vector3{0.25f, 0, 0}}},
        {"vase_01", {"ROOM/shelfs/bookcase/shelf_2", center("ROOM/shelfs/bookcase/shelf_2") + above}},
        {"toy_ball_01", {"ROOM/shelfs/bookcase/shelf_2", center("ROOM/shelfs/bookcase/shelf_2") + above + Platform::Vector3{-0.3f, 0, 0}}},
        {"plate_01", {"ROOM/shelfs/kitchen_counter/worktop", center("ROOM/shelfs/kitchen_counter/worktop") + above + Platform::Vector3{0, 0, -0.55f}}},
        {"plate_02", {"ROOM/shelfs/kitchen_counter/worktop", center("ROOM/shelfs/kitchen_counter/worktop") + above + Platform::Vector3{0, 0, -0.2f}}},
        {"cup_01", {"ROOM/shelfs/bookcase/shelf_3", center("ROOM/shelfs/bookcase/shelf_3") + above}},
        {"towel_01", {"ROOM/shelfs/hooks", center("ROOM/shelfs/hooks")}},
    };
    auto* first = BoxOf(room, "ubox_1");
    auto* second = BoxOf(room, "ubox_2");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->GetGameObject().ActiveInHierarchy() && second->GetGameObject().ActiveInHierarchy()) << "the unpacking phase showed both";
    for (auto* box : {first, second}) EXPECT_TRUE(box->IsSnappedToShelf()) << "on the floor";
    EXPECT_FALSE(first->HasBottomBox() || second->HasBottomBox()) << "two boxes stand side by side";

    // The key goes into its hole first: the glass door opens for the cup.
    auto* key = root->Find("ROOM/shelfs/floor/key_01")->GetComponent<Game::Stuff>();
    auto* glass = root->Find("ROOM/shelfs/bookcase/glass_door")->GetComponent<Game::Door>();
    DragOnto(*camera, *key, root->Find("ROOM/shelfs/bookcase/key_hole")->GetTransform().Position());
    RunFrames(30);
    ASSERT_TRUE(glass->IsOpen());

    // Keeps names and not pointers, so it goes on growing across the reload and can be counted at
    // the end.
    std::vector<std::string> order;
    const auto place = [&](Game::Stuff& item) {
        const auto& [shelf, at] = targets.at(item.GetGameObject().Name());
        DragOnto(*camera, item, at);
        RunFrames(20);
        ASSERT_TRUE(item.IsSnapped()) << item.GetGameObject().Name() << " left the box";
        // Compares only the beginning of the path, so an item that came to lie on another item of
        // the right shelf still passes here. An ASSERT in this lambda leaves the lambda only; the
        // test itself goes on.
        EXPECT_EQ(shelf, ParentPath(item).substr(0, shelf.size())) << item.GetGameObject().Name();
        EXPECT_TRUE(item.IsOnValidPlace()) << item.GetGameObject().Name();
        order.push_back(item.GetGameObject().Name());
    };
    // The camera turns to the box for its first item only.
    const Platform::Vector3 cameraAtStart = camera->GetTransform().Position();
    auto* item = TapOutNext(*camera, *first);
    ASSERT_NE(nullptr, item);
    EXPECT_GT(Platform::Vector3::Distance(cameraAtStart, camera->GetTransform().Position()), 0.01f) << "the camera looked at the box";
    // The player frames the room again to aim at the shelves.
    room.level->GetRoomCamera()->ZoomToFitRoomBoundsNow(1.0f);
    RunFrames(2);
    place(*item);
    // Starts at 1 because the first item is already placed; three more rounds make four. The
    // camera's position is taken anew in each round and must not change while an item is tapped
    // out.
    for (int shown = 1; shown < 4; ++shown) {
        const Platform::Vector3 before = camera->GetTransform().Position();
        item = TapOutNext(*camera, *first);
        if (!item) break;
        EXPECT_LT(Platform::Vector3::Distance(before, camera->GetTransform().Position()), 1e-4f) << item->GetGameObject().Name();
        place(*item);
    }
    EXPECT_EQ((std::vector<std::string>{"book_01", "book_02", "vase_01", "toy_ball_01"}), order) << "the first box gives its items in order";
    EXPECT_EQ(nullptr, TapOutNext(*camera, *first)) << "the tap after the last item hides the box";
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // Takes two of the second box's four items, so the reload meets one empty box, one half-empty
    // box and six placed items.
    for (int i = 0; i < 2; ++i) {
        item = TapOutNext(*camera, *second);
        ASSERT_NE(nullptr, item);
        place(*item);
    }
    std::map<std::string, Platform::Vector3> placed;
    // An item that is not directly on its target shelf is noted at the zero position, so it shows
    // up as a failure when the positions are compared after the reload.
    for (const auto& name : order) placed[name] = root->Find(targets.at(name).first + "/" + name) ? root->Find(targets.at(name).first + "/" + name)->GetTransform().Position() : Platform::Vector3{};
    auto* stage = dynamic_cast<Game::RenovationStage*>(room.level->CurrentStage());
    ASSERT_NE(nullptr, stage);
    EXPECT_NE(Game::RenovationStage::ConfirmButton::Complete, stage->ShownConfirmButton());

    // Half-way: the level is loaded again.
    auto unload = AssetSystem::UnloadSceneAsync(room.load);
    Pump(unload);
    RunFrames(1);
    auto again = StartRoom();
    ASSERT_TRUE(again.level);
    // Everything that pointed into the first scene is fetched again from the new level: root here,
    // then the boxes, the camera and the stage. The targets and the noted positions are values and
    // carry over.
    root = &again.level->GetGameObject();
    for (const auto& [name, position] : placed) {
        auto* back = root->Find(targets.at(name).first + "/" + name);
        ASSERT_NE(nullptr, back) << name << " is back on its shelf";
        EXPECT_LT(Platform::Vector3::Distance(position, back->GetTransform().Position()), 1e-3f) << name;
    }
    first = BoxOf(again, "ubox_1");
    second = BoxOf(again, "ubox_2");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "the emptied box stays gone";
    EXPECT_TRUE(second->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(second->IsOpened());
    // Two of its four items were placed before the reload, so 4 - 2 = 2 are left; the count has to
    // come from the save, since the scene was loaded anew.
    EXPECT_EQ(2, second->CurrentStuffCount()) << "the half-empty box";

    // The rest, then Complete.
    camera = again.level->GetRoomCamera()->GetComponent<Platform::Camera>();
    again.level->GetRoomCamera()->ZoomToFitRoomBoundsNow(1.0f);
    RunFrames(2);
    // The count is tested before the tap, so no third tap is made here; that one belongs to the
    // next line, where it has to find the box empty and hide it.
    for (int shown = 0; shown < 2 && (item = TapOutNext(*camera, *second)); ++shown) place(*item);
    EXPECT_EQ(nullptr, TapOutNext(*camera, *second)) << "the box is empty";
    // Four from the first box, two from the second before the reload and two after it. The key is
    // not among them, because it was dragged without place.
    EXPECT_EQ(8u, order.size());
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
    stage = dynamic_cast<Game::RenovationStage*>(again.level->CurrentStage());
    ASSERT_NE(nullptr, stage);
    EXPECT_EQ(Game::RenovationStage::ConfirmButton::Complete, stage->ShownConfirmButton());
    EXPECT_EQ(3, stage->QualityStars());
    AssetSystem::Release(again.load);
}

}  // namespace
