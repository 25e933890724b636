// An item dragged by an injected finger through the level's input: the shelf under it found by
// rays that pierce other items, the drop on the new snap or the return to the kept one, a shelf
// that moved since, the steps a slow finger makes, the haptics, the drop bounce and the removal by
// tap-and-hold, and the packing boxes that take only their own items.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "game/input/InputTestSupport.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/items/ItemsTestSupport.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/scene/LayerMask.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Game::Stuff;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

// Tests either drive the whole input path with DragFinger or call StartDrag, DragUpdate and
// StopDrag on the item to look at it in the middle of a drag. World points are turned into screen
// points by Px in both cases.
class StuffDragTest : public InputTest::InputSceneTest {
protected:
    /// A shelf facing the camera, 8 x 8 cells (2 x 2 units) from `corner` at depth 5.
    Game::GridShelf& Shelf(const char* name, Vector3 corner, GameObject* parent = nullptr) {
        // Eight cells of 0.25 make the 2 units, so a shelf at corner (-1, -1, 5) covers -1 to 1 in
        // x and y. A finger at (0.3, 0.3) is over it, while (2.5, -2.5) and (3, 3) are beside it.
        auto& shelf = ShelvesTest::MakeGridShelf(
            name, 8, 8,
            [](Game::GridShelf& s) {
                s.ShelfOrientation = Game::ShelfOrientation::Floor;
                s.RespectVisibilty = false;
                s.GetGameObject().SetLayer(Platform::LayerMask::NameToLayer("Shelf"));
            },
            parent, corner);
        // The shelf keeps its Floor orientation and only its transform is tipped by 90 degrees, so
        // floor snapping is tested on a surface that the camera sees from the front.
        shelf.GetTransform().SetEulerAngles({-90, 0, 0});
        return shelf;
    }
    /// A small item in front of the shelves, following the finger without an offset.
    Stuff& Item(Vector3 at, GameObject* parent = nullptr) {
        auto& item = ShelvesTest::MakeSizedItem("Cup", {0.2f, 0.2f, 0.2f}, [](Stuff& s) { s.UseFingerOffset = false; }, parent, at);
        // The counters are shared by every item made here, so a test with two items reads their
        // sum. Items made directly with MakeSizedItem are not counted.
        subs.push_back(item.Snapped.Subscribe([this](Stuff&, bool) { ++snapped; }));
        subs.push_back(item.FailedToSnap.Subscribe([this](Stuff&) { ++failed; }));
        return item;
    }
    /// Touch at `from`, move straight to `to` and release there.
    void DragFinger(Vector3 from, Vector3 to) {
        // The release repeats the position of the move, so lifting the finger adds no travel and
        // the drop is decided by the place the move reached.
        Down(Px(from));
        Move(Px(to));
        Up(Px(to));
    }
    const Platform::Camera& Cam() const { return *input->Camera(); }

    int snapped = 0;
    int failed = 0;
    std::vector<Platform::Subscription> subs;
};

TEST_F(StuffDragTest, ADroppedItemStandsOnTheShelfAndAFailedDragReturnsItThere) {
    auto& floor = Shelf("floor", {-1, -1, 5});
    auto& item = Item({2.5f, -2.5f, 4.9f});
    DragFinger({2.5f, -2.5f, 0}, {0.3f, 0.3f, 0});
    ASSERT_TRUE(item.IsSnapped());
    EXPECT_EQ(&floor.GetTransform(), item.GetTransform().Parent());
    EXPECT_EQ(1, snapped);
    // The bounce has to end before the position is recorded, because the second drag is compared
    // with it to within 0.001.
    RunFrames(20);  // the drop bounce
    const Vector3 placed = item.GetTransform().Position();
    const Game::CellsArea cells = item.CurrentSnap()->cellsArea;
    EXPECT_TRUE(floor.Grid()->CellIsOccupied(cells.bl));

    // The finger goes down where the item now stands, not where it started, or it would miss the
    // item. The point (3, 3) is off the shelf.
    DragFinger(placed, {3, 3, 0});
    RunFrames(20);
    // One snap from the first drop and one from the return: going back raises Snapped again and
    // leaves FailedToSnap silent.
    EXPECT_EQ(2, snapped) << "back on its kept snap, as a snap";
    EXPECT_EQ(0, failed);
    EXPECT_EQ(&floor.GetTransform(), item.GetTransform().Parent());
    EXPECT_LT(Vector3::Distance(placed, item.GetTransform().Position()), 1e-3f);
    EXPECT_TRUE(floor.Grid()->CellIsOccupied(cells.bl)) << "its cells taken again";
}

TEST_F(StuffDragTest, AnItemFromABoxReleasedOverNothingGoesBackAndFailsToSnap) {
    Shelf("floor", {-1, -1, 5});
    auto& box = GameObject::Create("box");
    // The item starts as a child of the box and has never been snapped, so there is no kept snap
    // to return to. That is what makes this release a failure, unlike the return in the test
    // before.
    auto& item = Item({2.5f, -2.5f, 4.9f}, &box);
    const Vector3 start = item.GetTransform().Position();
    DragFinger({2.5f, -2.5f, 0}, {3, 3, 0});
    RunFrames(20);  // the drop bounce
    EXPECT_EQ(1, failed);
    EXPECT_EQ(0, snapped);
    EXPECT_FALSE(item.IsSnapped());
    EXPECT_EQ(&box.GetTransform(), item.GetTransform().Parent());
    EXPECT_LT(Vector3::Distance(start, item.GetTransform().Position()), 1e-4f);
}

TEST_F(StuffDragTest, TheKeptSnapFollowsAShelfThatMoved) {
    auto& drawer = Shelf("drawer", {-1, -1, 5});
    auto& item = Item({2.5f, -2.5f, 4.9f});
    DragFinger({2.5f, -2.5f, 0}, {0.3f, 0.3f, 0});
    ASSERT_EQ(&drawer.GetTransform(), item.GetTransform().Parent());
    RunFrames(20);
    // The drawer is pulled out with the item in it; the item is picked up and dropped over nothing.
    drawer.GetTransform().SetPosition(drawer.GetTransform().Position() + Vector3{0.5f, 0, 0});
    // Read after the drawer moved, so it already contains the shift of 0.5 that the item got from
    // its parent. A kept snap that remembered the old world position would put the item 0.5 away
    // from here.
    const Vector3 inDrawer = item.GetTransform().Position();
    DragFinger(inDrawer, {3, 3, 0});
    RunFrames(20);
    EXPECT_EQ(&drawer.GetTransform(), item.GetTransform().Parent());
    EXPECT_LT(Vector3::Distance(inDrawer, item.GetTransform().Position()), 1e-3f) << "where the drawer holds it now";
}

TEST_F(StuffDragTest, ShelfRaysPierceItemsAndStopAtOtherObjects) {
    struct Case {
        const char* name;
        bool inFrontIsItem;
        bool snaps;
    };
    for (const Case c : {Case{"another item in front", true, true}, Case{"a box without a shelf in front", false, false}}) {
        SCOPED_TRACE(c.name);
        auto& floor = Shelf("floor", {-1, -1, 5});
        // The blocker stands at depth 4.5, between the finger and the shelf at 5. It is 1.5 wide
        // and so reaches 0.75 to each side of the centre, well past the finger's (0.2, 0.2).
        GameObject& blocker = c.inFrontIsItem ? ShelvesTest::MakeSizedItem("Vase", {1.5f, 1.5f, 0.2f}, {}, nullptr, {0, 0, 4.5f}).GetGameObject()
                                              : MakeObject("Crate", {0, 0, 4.5f}, "Box", {1.5f, 1.5f, 0.2f});
        auto& item = Item({2.5f, -2.5f, 4.9f});
        // The drag is driven on the item directly because the snap and the view state are read
        // while it is still going on.
        item.StartDrag(Px({2.5f, -2.5f, 0}), {}, Cam());
        item.DragUpdate(Px({0.2f, 0.2f, 0}), {}, Cam());
        // Over a shelf the item counts as snapped during the drag already, before any release.
        EXPECT_EQ(c.snaps, item.IsSnapped());
        EXPECT_EQ(c.snaps ? Game::ViewState::Normal : Game::ViewState::NoSnap, item.CurrentViewState());
        item.StopDrag(Cam(), false);
        // Both are destroyed at once, so the rays of the next case can't hit this case's shelf or
        // blocker.
        GameObject::DestroyImmediate(&floor.GetGameObject());
        GameObject::DestroyImmediate(&blocker);
    }
}

TEST_F(StuffDragTest, ASlowFingerMakesAStepOnlyOnceItMovedAPixel) {
    Shelf("floor", {-1, -1, 5});
    auto& item = Item({2.5f, -2.5f, 4.9f});
    int steps = 0;
    auto counting = item.DragUpdated.Subscribe([&](Stuff&) { ++steps; });
    const Vector2 at = Px({2.5f, -2.5f, 0});
    item.StartDrag(at, {}, Cam());
    item.DragUpdate(at, {}, Cam());
    // The first update makes a step even though the finger has not moved since StartDrag.
    EXPECT_EQ(1, steps);
    // Offsets are from the starting point, and the distance is measured from the last step, not
    // from the last update. 0.5 is too short, 1.0 is a full pixel and makes step 2, 1.5 is only
    // 0.5 past that, and 2.0 makes step 3. Measured between updates, each move would be 0.5 and no
    // further step would come.
    const std::pair<float, int> moves[] = {{0.5f, 1}, {1.0f, 2}, {1.5f, 2}, {2.0f, 3}};
    for (const auto& [dx, expected] : moves) {
        item.DragUpdate(at + Vector2(dx, 0), {}, Cam());
        EXPECT_EQ(expected, steps) << dx;
    }
}

TEST_F(StuffDragTest, OnlyDragsAfterTheFirstGiveAHapticTouch) {
    auto haptics = std::make_shared<KitTests::RecordingHaptics>();
    auto builder = Vornis::AppHost::CreateDefault();
    // The recorder is cast to the service interface so that it is registered under the type the
    // binding names. The local pointer keeps access to its list.
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
        .SetImplementationInstance(std::static_pointer_cast<Wendax::IHapticService>(haptics))
        .ExclusivelyBindTo<Wendax::IHapticService>()
        .AsSingleton();
    auto host = builder->Build();
    // The host is attached before the item is made and dragged, so the recorder is in place for
    // the first drag too.
    Vornis::AppHost::AttachAppHost(host);

    auto& item = Item({2.5f, -2.5f, 4.9f});
    // There is no shelf and no DragUpdate, so nothing but the start and stop of a drag can cause a
    // touch. Three drags give two touches, the first being silent.
    for (int drag = 0; drag < 3; ++drag) {
        item.StartDrag(Px({2.5f, -2.5f, 0}), {}, Cam());
        item.StopDrag(Cam(), false);
    }
    EXPECT_EQ((std::vector<Wendax::HapticFeedbackType>{Wendax::HapticFeedbackType::SoftLightImpact, Wendax::HapticFeedbackType::SoftLightImpact}),
              haptics->feedback);
}

TEST_F(StuffDragTest, ADropOnAShelfBouncesBackToTheItemsScale) {
    Shelf("floor", {-1, -1, 5});
    auto& item = Item({2.5f, -2.5f, 4.9f});
    DragFinger({2.5f, -2.5f, 0}, {0.3f, 0.3f, 0});
    ASSERT_TRUE(item.IsSnapped());
    // Checked right after the release, with no frames run in between: the tween is registered
    // under the item and has already squashed its height to about 0.6.
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(&item));
    EXPECT_NEAR(0.6f, item.GetTransform().LocalScale().y, 0.05f) << "squashed at the drop";
    RunFrames(20);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&item));
    EXPECT_LT(Vector3::Distance(Vector3::one, item.GetTransform().LocalScale()), 1e-4f);
}

TEST_F(StuffDragTest, TapAndHoldThrowsTheItemIntoTheStagesTrashOrOutOfTheRoom) {
    auto& stageObject = GameObject::Create("Stage");
    auto& stage = stageObject.AddComponent<Game::RenovationStage>();
    // The shelf is a child of the stage object, so an item snapped to it is below the stage in the
    // hierarchy.
    auto& floor = Shelf("floor", {-1, -1, 5}, &stageObject);
    auto& kept = Item({2.5f, -2.5f, 4.9f});
    DragFinger({2.5f, -2.5f, 0}, {0.3f, 0.3f, 0});
    ASSERT_EQ(&floor.GetTransform(), kept.GetTransform().Parent());
    // The position is read again because the drop moved the item from where it was created.
    kept.StartDrag(Px(kept.GetTransform().Position()), {}, Cam());
    kept.OnTapAndHolded();
    EXPECT_EQ(&stage.TrashShelf().GetTransform(), kept.GetTransform().Parent());
    EXPECT_FALSE(kept.GetGameObject().ActiveSelf());

    // This item was never snapped and has no parent. The stage still exists in the scene, but it
    // is not above the item, so the trash shelf isn't used.
    auto& loose = Item({2.5f, 2.5f, 4.9f});
    loose.StartDrag(Px({2.5f, 2.5f, 0}), {}, Cam());
    loose.OnTapAndHolded();
    EXPECT_FALSE(loose.GetGameObject().ActiveSelf()) << "without a stage it just leaves the room";
    EXPECT_EQ(nullptr, loose.GetTransform().Parent());
}

TEST_F(StuffDragTest, APackingBoxTakesItsOwnItemsAndAForeignOneBlocksItUntilMovedAway) {
    Shelf("floor", {-1, -1, 5});
    // The object is created on the Default layer; adding PackBox is what moves it to Box. It
    // stands at x = -2.5, clear of the shelf that begins at -1.
    auto& box = MakeObject("PackBox", {-2.5f, 0, 4.5f}, "Default", {0.6f, 0.6f, 0.6f}).AddComponent<Game::PackBox>();
    EXPECT_EQ(Platform::LayerMask::NameToLayer("Box"), box.GetGameObject().Layer()) << "found by the shelf rays";
    auto& own = Item({2.5f, -2.5f, 4.9f});
    box.AddTargetStuff(own);
    auto& foreign = Item({2.5f, 2.5f, 4.9f});
    // Switched off beforehand, so that the check after the drop shows that landing on the wrong
    // box switches it on.
    foreign.SetInvalidStateCanBeShown(false);

    DragFinger({2.5f, 2.5f, 0}, {-2.5f, 0, 0});
    EXPECT_EQ(&box.GetTransform(), foreign.GetTransform().Parent()) << "left on top";
    EXPECT_TRUE(foreign.GetGameObject().ActiveSelf());
    EXPECT_EQ(&foreign, box.InvalidStuff());
    EXPECT_TRUE(foreign.InvalidStateCanBeShown());
    // The box refuses even an item on its own target list for as long as InvalidStuff is set.
    EXPECT_FALSE(box.CanReceiveStuff(own));

    // The box refuses while the foreign item is on it: the ray goes on and finds nothing behind.
    DragFinger({2.5f, -2.5f, 0}, {-2.5f, 0, 0});
    // This is the first failure in the test: dropping the foreign item on the box did not count as
    // one.
    EXPECT_EQ(1, failed);
    EXPECT_TRUE(own.GetGameObject().ActiveSelf());
    EXPECT_FALSE(box.IsPacked(own));

    // The foreign item is picked up from the top of the box, where the first drag left it, and put
    // on the shelf.
    DragFinger(foreign.GetTransform().Position(), {0.3f, 0.3f, 0});
    ASSERT_NE(&box.GetTransform(), foreign.GetTransform().Parent());
    EXPECT_EQ(nullptr, box.InvalidStuff()) << "forgotten once snapped elsewhere";
    EXPECT_TRUE(box.CanReceiveStuff(own));

    // The failed drag sent the item back to its start, so the finger finds it at the same point
    // again.
    DragFinger({2.5f, -2.5f, 0}, {-2.5f, 0, 0});
    EXPECT_EQ(&box.GetTransform(), own.GetTransform().Parent());
    EXPECT_EQ((std::vector<Stuff*>{&own}), box.PackedStuff());
    // Thirty advances of 20 each let the jump into the box run out; the item is only deactivated
    // during that time.
    for (int t = 0; t < 600; t += 20) Advance(20);
    EXPECT_FALSE(own.GetGameObject().ActiveSelf()) << "packed: it jumps in and goes";
}

TEST_F(StuffDragTest, PackingByCodePutsTheItemOverTheBoxAndCountsWhatStandsOnItForItsOwnBox) {
    auto& box = MakeObject("PackBox", {-2.5f, 0, 4.5f}, "Default", {0.6f, 0.6f, 0.6f}).AddComponent<Game::PackBox>();
    auto& other = MakeObject("OtherBox", {2.5f, 0, 4.5f}, "Default", {0.6f, 0.6f, 0.6f}).AddComponent<Game::PackBox>();
    auto& tray = Item({2.5f, -2.5f, 4.9f});
    box.AddTargetStuff(tray);
    // The cup is a child of the tray, so it travels with it. It is made without Item(), and its
    // events therefore don't reach the snapped counter.
    auto& cup = ShelvesTest::MakeSizedItem("CupOnTray", {0.1f, 0.1f, 0.1f}, {}, &tray.GetGameObject(), {2.5f, -2.4f, 4.9f});
    other.AddTargetStuff(cup);
    auto& stranger = Item({2.5f, 2.5f, 4.9f});

    ASSERT_TRUE(tray.Debug_TryPackToTheBox(box));
    EXPECT_EQ(1, snapped);
    EXPECT_EQ(&box.GetTransform(), tray.GetTransform().Parent());
    // Over the collider's top by the item's half height and 0.1.
    EXPECT_LT(Vector3::Distance({-2.5f, 0.3f + 0.1f + 0.1f, 4.5f}, tray.GetTransform().Position()), 1e-4f);
    // The tray is hidden only after the jump, so the packing checks wait for thirty advances of
    // 20.
    for (int t = 0; t < 600; t += 20) Advance(20);
    EXPECT_FALSE(tray.GetGameObject().ActiveSelf());
    EXPECT_TRUE(box.IsPacked(tray));
    EXPECT_FALSE(box.IsPacked(cup));
    EXPECT_TRUE(other.IsPacked(cup)) << "an item of another box standing on it counts there";

    // A stranger is put on the box but not packed; hints never offer the box to it.
    EXPECT_FALSE(box.FindHintSnapping(stranger, false, true));
    // The result is true though the stranger is not packed: it says that the item was put on the
    // box, not that the box counts it.
    ASSERT_TRUE(stranger.Debug_TryPackToTheBox(box));
    EXPECT_TRUE(stranger.GetGameObject().ActiveSelf());
    EXPECT_FALSE(box.IsPacked(stranger));
    EXPECT_EQ(&stranger, box.InvalidStuff());
    // The hint is still given although the tray is packed already and the stranger lies on the
    // box. It therefore follows the target list and not whether the box would accept a drop now.
    const auto hint = box.FindHintSnapping(tray, false, true);
    ASSERT_TRUE(hint);
    EXPECT_EQ(&box, hint->shelf);
    EXPECT_TRUE((hint->cellsArea == Game::CellsArea{{0, 0}, {1, 1}}));
}

}  // namespace
