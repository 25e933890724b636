// Doors and drawers: the blocking check of an opening drawer, doors that lock others, the key
// hole (on its own, and in a level with its HUD: the key pin, the save that restores a key), the
// swept open bounds and the authoring aids.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/Utils.h"
#include "game/camera/RoomCamera.h"
#include "game/level/EmptyStage.h"
#include "game/level/ISaveable.h"
#include "game/level/Level.h"
#include "game/level/LevelCanvasTemplate.h"
#include "game/level/LevelSaveLoading.h"
#include "game/level/LevelUI.h"
#include "game/level/ShelfSearchIndex.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::Door;
using Game::Stuff;
using Platform::Vector3;

// Drives doors and drawers through taps, frame steps and snapped keys, then checks pose, open
// state and key pin. The fixture builds each piece while its object is inactive, so the settings
// made by a test are in place when the component wakes. Tests tap or put in a key, call Settle to
// let the movement run out, and only then read the result. A derived fixture adds an active scene
// with camera, HUD and current level for the cases that need the pin or a loading save. Both
// fixtures share the floor, which is made once, by the first placed item.
class DoorTest : public TestSupport::FrameLoopTest {
protected:
    /// A drawer of 1 x 0.3 x 1 at `at` that slides 1 along +z when it opens; `configure` runs
    /// before it wakes. Taps enabled.
    Door& Drawer(const std::string& name, Vector3 at, const std::function<void(Door&)>& configure = {}) {
        // The furniture parent carries the world position, so the closed drawer's local position
        // is zero and its local z reads directly as how far it has slid: 0 closed, 1 open.
        auto& holder = Platform::GameObject::Create(name + "_furniture");
        holder.GetTransform().SetPosition(at);
        auto& object = holder.CreateChild(name);
        // Inactive until the collider, the open position and `configure` are all set: activating
        // the object is what wakes the door, and lock doors or a key hole given later would miss
        // that moment.
        object.SetActive(false);
        object.AddComponent<Platform::BoxCollider>().SetSize({1, 0.3f, 1});
        auto& door = object.AddComponent<Door>();
        door.openPosition = {0, 0, 1};
        if (configure) configure(door);
        object.SetActive(true);
        door.EnableTaps();
        return door;
    }
    /// An item of 0.4 cubed on the "Stuff" layer at `at`, put on a floor below when `placed`.
    Stuff& Item(const std::string& name, Vector3 at, bool placed) {
        // The item is made at `at` in both cases; without `placed` it stays unsnapped, which is
        // the only difference between a placed and a loose item here.
        auto& item = ShelvesTest::MakeSizedItem(name, {0.4f, 0.4f, 0.4f}, {}, nullptr, at);
        item.GetGameObject().SetLayer(Platform::LayerMask::NameToLayer("Stuff"));
        if (placed) {
            // One floor serves all items of a test: it is created on the first placed item and
            // reused afterwards, so a test with several cases does not stack floors on each other.
            if (!floor) floor = &ShelvesTest::MakeGridShelf("floor", 200, 80, {}, nullptr, {-10, -0.3f, -10});
            EXPECT_TRUE(item.SnapToResult(floor->LookForSnap(at, item, Game::SnapSettings::LookForHint())));
            // Snapping moves the item to the cell the floor chose. Putting it back at `at` keeps
            // it snapped while giving it the exact distance from the drawer that the case
            // describes.
            item.GetTransform().SetPosition(at);
        }
        return item;
    }
    /// A key hole of two slots, each taking a "key" item.
    static Game::ContainerShelf& KeyHole(const std::string& name) {
        // The slots exist and are read by FillShelfContent before the hole is activated. Their
        // mesh carries the name "key", the same name PutKey gives its items, and that is how a
        // slot and a key are matched.
        auto& hole = Platform::GameObject::Create(name);
        hole.SetActive(false);
        for (int i = 0; i < 2; ++i)
            hole.CreateChild("slot_" + std::to_string(i))
                .AddComponent<Platform::MeshFilter>()
                .SetSharedMesh(ShelvesTest::BoxMesh("key", {-0.1f, 0, -0.1f}, {0.1f, 0.2f, 0.1f}));
        auto& keyHole = hole.AddComponent<Game::ContainerShelf>();
        keyHole.FillShelfContent();
        hole.SetActive(true);
        return keyHole;
    }
    /// A new key snapped into the key hole's next free slot; whether it went in.
    static bool PutKey(Game::ContainerShelf& keyHole, const std::string& name) {
        // Callers assert the returned bool, because their later checks of a half full or full hole
        // mean nothing if the key did not go in.
        auto& key = ShelvesTest::MakeItem(name, "key");
        return key.SnapToResult(keyHole.LookForSnap({}, key, Game::SnapSettings::LookForHint()));
    }
    // Clicks at the door's own origin. A test that cares where the tap landed calls OnClick itself
    // with another point.
    void Tap(Door& door) { door.OnClick({}, door.GetTransform().Position()); }
    // Ten steps of 50 rather than one of 500, so the movement, a block on the way and the slide
    // back each get frames to run in.
    void Settle() {
        for (int i = 0; i < 10; ++i) Advance(50);
    }
    Game::GridShelf* floor = nullptr;
};

// Each case taps one drawer with one item near it. The closed drawer reaches z 0.5 and the open
// one 1.5. An item at 1.2 spans 1.0 to 1.4, so it is met only on the way out; one at 0.6 starts at
// 0.4, already inside the closed drawer, and so does not count as new.
TEST_F(DoorTest, AnOpeningDrawerSlidesBackOnlyFromAPlacedDraggableItemNewInItsWay) {
    struct Case {
        const char* name;
        Vector3 itemAt;  // relative to the drawer
        bool placed;
        bool opens;
    };
    const Case cases[] = {
        {"a placed item in its way", {0, 0, 1.2f}, true, false},
        {"a loose item in its way", {0, 0, 1.2f}, false, true},
        {"a placed item already touching it", {0, 0, 0.6f}, true, true},
        {"nothing in its way", {3, 0, 3}, true, true},
    };
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 at{x, 0, 0};
        // The next case is built 10 further along x, out of reach of the drawers and items that
        // earlier cases leave standing.
        x += 10;
        Door& drawer = Drawer(std::string("drawer_") + c.name, at);
        ASSERT_TRUE(drawer.IsDrawer());
        Item(std::string("item_") + c.name, at + c.itemAt, c.placed);
        int changes = 0;
        auto onChanged = drawer.OnStateChanged.Subscribe([&](Door&) { ++changes; });
        Tap(drawer);
        EXPECT_TRUE(drawer.IsMovingRightNow());
        Tap(drawer);  // ignored while it moves
        Settle();
        EXPECT_FALSE(drawer.IsMovingRightNow());
        EXPECT_EQ(drawer.IsOpen(), c.opens);
        EXPECT_NEAR(drawer.GetTransform().LocalPosition().z, c.opens ? 1.0f : 0.0f, 1e-3f);
        // One notification for the whole tap, also when the drawer slides back: neither the
        // ignored second tap nor the return adds another.
        EXPECT_EQ(changes, 1);
    }
}

// The lock counts by its state, not by its movement: there is no Settle between Open and the
// blocked check, nor between Close and the tap that must work.
TEST_F(DoorTest, ADoorWhoseLockDoorIsOpenIgnoresTaps) {
    Door& lock = Drawer("lock", {0, 0, 0});
    Door& locked = Drawer("locked", {5, 0, 0}, [&](Door& d) { d.AddLockDoor(lock); });
    lock.Open();
    EXPECT_TRUE(locked.BlockedByOtherDoor());
    Tap(locked);
    Settle();
    EXPECT_FALSE(locked.IsOpen());
    lock.Close();
    Tap(locked);
    Settle();
    EXPECT_TRUE(locked.IsOpen()) << "the same tap opens it once the lock door is closed";
    Tap(locked);
    Settle();
    EXPECT_FALSE(locked.IsOpen()) << "taps alternate";
}

// No tap follows the first one, so the opening at the end can only come from the key hole
// reporting that its second slot was filled. The first key checks that a partly filled hole still
// blocks.
TEST_F(DoorTest, FillingTheLastSlotOfTheKeyHoleOpensTheDoorAndNeverClosesIt) {
    auto& keyHole = KeyHole("key_hole");
    Door& door = Drawer("glass", {0, 0, 0}, [&](Door& d) { d.SetKeyHole(&keyHole); });
    Tap(door);
    Settle();
    EXPECT_FALSE(door.IsOpen()) << "no key: the tap only asks for it";
    ASSERT_TRUE(PutKey(keyHole, "key_1"));
    Settle();
    EXPECT_FALSE(door.IsOpen()) << "half full";
    EXPECT_TRUE(door.BlockedByKey());
    ASSERT_TRUE(PutKey(keyHole, "key_2"));
    Settle();
    EXPECT_TRUE(door.IsOpen()) << "the last key opens it";
    EXPECT_FALSE(door.BlockedByKey());
}

/// A level that only wakes (current level, its HUD found): its stage and save are left alone, the
/// test loads a save of its own.
class AwakeOnlyLevel : public Game::Level {
protected:
    void DeferredAwake() override {}
    void DeferredStart() override {}
};

/// Restores the last key into its key hole while the level's save loads, as a saved key does.
class KeyRestorer : public Platform::Component, public Game::ISaveable {
public:
    std::function<void()> restore;
    // The interface asks for the transform from a const method, while GetTransform needs a
    // non-const component. AddComponent creates the object non-const, so the cast only removes the
    // const added by this call.
    Platform::Transform& Transform() const override { return const_cast<KeyRestorer*>(this)->GetTransform(); }
    std::int32_t LoadingPriority() const override { return 0; }
    void SaveToSaveData() override {}
    void LoadFromSaveData() override {
        // Calling an empty std::function throws, hence the check; LoadSave sets the callback right
        // after adding the component, before loading begins.
        if (restore) restore();
    }
    void AfterEverythingIsLoadedFromSave() override {}
};

// A door of a level with its HUD: a tap with keys missing shows the key pin over the tapped point;
// the last key opens the door when the player puts it in, not when the save restores it.
class DoorInLevelTest : public DoorTest {
protected:
    // The order matters: the canvas template is registered before it is instantiated, and the HUD
    // exists before the level component is added, because the level looks for its HUD as it wakes.
    // The checks directly after AddComponent rely on that waking being immediate.
    void SetUp() override {
        DoorTest::SetUp();
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
        Game::LevelCanvasTemplate::Register();
        auto& scene = Platform::SceneManager::CreateScene("door_room");
        Platform::SceneManager::SetActiveScene(scene);
        _hud = Platform::Assets::SceneObjectResources::Instantiate("level_ui/LevelCanvas").GetComponent<Game::LevelUI>();
        ASSERT_TRUE(_hud);
        auto& root = Platform::GameObject::Create("Level", scene);
        auto& cameraObject = root.CreateChild("RoomCamera");
        _camera = &cameraObject.AddComponent<Platform::Camera>();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(10);
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Game::RoomCamera>();
        auto& level = root.AddComponent<AwakeOnlyLevel>();
        ASSERT_EQ(Game::Level::Current(), &level);
        ASSERT_EQ(level.Hud(), _hud);
        _pin = _hud->GetGameObject().Find("Overlay/KeyPin");
        ASSERT_TRUE(_pin);
    }
    Platform::Vector2 PinPosition() const { return _pin->GetComponent<Platform::RectTransform>()->AnchoredPosition(); }
    // The expected pin position comes from the same camera and canvas the level uses, so the test
    // needs no screen numbers of its own.
    Platform::Vector2 OnCanvas(Vector3 world) const {
        const auto p = Game::Utils::WorldSpaceToCanvasSpace(*_camera, *_hud->Canvas(), world);
        return {p.x, p.y};
    }
    /// Runs the loading of a level save whose only saveable calls `restore`.
    static void LoadSave(std::function<void()> restore) {
        auto& saveRoot = Platform::GameObject::Create("saved");
        auto& stage = saveRoot.AddComponent<Game::EmptyStage>();
        // The flag is checked inside the callback and again after loading, so `restore` is known
        // to run between the two, while the save is still being read.
        saveRoot.AddComponent<KeyRestorer>().restore = [&, restore] {
            EXPECT_TRUE(Game::Level::LoadingFromSaveIsInProgress());
            restore();
        };
        Game::LevelData data;
        Game::ShelfSearchIndex index;
        Game::LevelSaveLoading::LoadLevelFromSave(data, "door_room", stage, saveRoot, index);
        EXPECT_FALSE(Game::Level::LoadingFromSaveIsInProgress());
    }

    Game::LevelUI* _hud = nullptr;
    Platform::Camera* _camera = nullptr;
    Platform::GameObject* _pin = nullptr;
};

TEST_F(DoorInLevelTest, AHalfFilledKeyHoleShowsTheKeyPinAtTheTappedPoint) {
    auto& keyHole = KeyHole("key_hole");
    Door& door = Drawer("glass", {0, 0, 0}, [&](Door& d) { d.SetKeyHole(&keyHole); });
    ASSERT_TRUE(PutKey(keyHole, "key_1"));
    Settle();
    EXPECT_FALSE(_pin->ActiveSelf()) << "a key arriving in a hole still half empty shows nothing";
    EXPECT_FALSE(door.IsOpen());

    const Vector3 tapped{3, 2, -0.5f};
    // Guards the comparison below: if both points fell on the same canvas position, a pin placed
    // at the door's origin would pass as well.
    ASSERT_NE(OnCanvas(tapped), OnCanvas(door.GetTransform().Position()));
    door.OnClick({}, tapped);
    EXPECT_TRUE(_pin->ActiveSelf());
    EXPECT_EQ(PinPosition(), OnCanvas(tapped)) << "over the tapped point, not the door's origin";
    Settle();
    EXPECT_FALSE(door.IsOpen()) << "the tap only asks for the key";
    EXPECT_FALSE(door.IsMovingRightNow());
}

TEST_F(DoorInLevelTest, TheLastKeyOpensTheDoorWhenPutInNotWhenTheSaveRestoresIt) {
    struct Case {
        const char* name;
        bool restoredBySave;
    };
    const Case cases[] = {{"put in by the player", false}, {"restored by the save", true}};
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& keyHole = KeyHole(std::string("key_hole_") + c.name);
        Door& door = Drawer(std::string("glass_") + c.name, {x, 0, 0}, [&](Door& d) { d.SetKeyHole(&keyHole); });
        x += 10;
        ASSERT_TRUE(PutKey(keyHole, std::string("first_key_") + c.name));
        // A failed ASSERT leaves only this lambda, not the test. The BlockedByKey check after
        // Settle catches a last key that did not arrive, or a restore that did not run.
        const auto last = [&] { ASSERT_TRUE(PutKey(keyHole, std::string("last_key_") + c.name)); };
        if (c.restoredBySave)
            LoadSave(last);
        else
            last();
        Settle();
        EXPECT_FALSE(door.BlockedByKey());
        EXPECT_FALSE(_pin->ActiveSelf()) << "a full key hole never asks for a key";
        EXPECT_EQ(door.IsOpen(), !c.restoredBySave);
        // Only the restored case goes on to tap. The door filled by the player is already open,
        // and since taps alternate, another one would close it.
        if (!c.restoredBySave) continue;
        Tap(door);
        Settle();
        EXPECT_TRUE(door.IsOpen()) << "a restored key hole is full: the next tap opens the door";
        EXPECT_FALSE(_pin->ActiveSelf());
    }
}

// Closed, the drawer spans z -0.5 to 0.5, and open 0.5 to 1.5, so the sweep runs from -0.5 to 1.5.
// The later steps build on each other: the saved angle is the one the two updates are tried
// against.
TEST_F(DoorTest, TheOpenSweepAndTheAuthoringAids) {
    Door& drawer = Drawer("drawer", {0, 0, 0});
    struct Case {
        Platform::Bounds other;
        bool overlaps;
    };
    const Case cases[] = {
        {{{0, 0, 1.0f}, {1, 1, 1}}, false},  // 1 x 0.3 x 1 of sweep inside: 0.3, under 0.5
        {{{0, 0, 0.5f}, {2, 2, 4}}, true},   // the whole sweep: 1 x 0.3 x 2
        {{{0, 0, 5.0f}, {1, 1, 1}}, false},  // apart
    };
    for (const auto& c : cases) EXPECT_EQ(drawer.WillOverlapInOpenState(c.other), c.overlaps) << c.other.center.z << " " << c.other.size().x;
    // Asking about the open state must leave the drawer where it was; the angle set next starts
    // from this closed pose.
    EXPECT_EQ(drawer.GetTransform().LocalPosition(), Vector3::zero) << "the pose is restored";

    drawer.GetTransform().SetLocalEulerAngles({0, -100, 0});
    drawer.SaveOpenState();
    // -100 + 360 = 260.
    EXPECT_NEAR(drawer.openRotation.y, 260.0f, 1e-3f) << "angles brought into 0 to 360";
    // The first argument is the angle to be replaced: 90 does not match the stored 260, so nothing
    // changes, while 260.5 is close enough and the angle becomes 210.
    EXPECT_FALSE(drawer.UpdateOpenYAngle(90, 150));
    EXPECT_TRUE(drawer.UpdateOpenYAngle(260.5f, 210));
    EXPECT_NEAR(drawer.openRotation.y, 210.0f, 1e-3f);
    // The same object counted as a drawer while its open pose was a slide; with a turn saved as
    // the open pose it counts as a door.
    EXPECT_TRUE(drawer.IsDoor());
    EXPECT_EQ(drawer.GetNameForEditor(), "drawer_furniture: drawer");
}

}  // namespace
