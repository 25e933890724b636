// The unpacking box on its own: opening steps and the animation queue, items shown one at a time
// with the inside sinking, the box opened from a save, the floor search and a box standing on
// another.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "platform/scene/Object.h"
#include "state/LevelGenerationData.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::Box;
using Game::Stuff;
using Platform::Vector3;

// The clip is shared, not copied: MakeBox hands the same object to the animator as a state and to
// the box as an opening step, so both know it under one name. The length is in seconds, and the
// waits in the tests are chosen to outlast it.
std::shared_ptr<Platform::AnimationClip> Clip(const std::string& name, float length) {
    return std::make_shared<Platform::AnimationClip>(Platform::AnimationClip{name, length, Platform::WrapMode::Once});
}

class BoxTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        floor = &ShelvesTest::MakeGridShelf("floor", 40, 40, [](Game::GridShelf& s) { s.ShelfOrientation = Game::ShelfOrientation::Floor; });
    }

    /// A box of one cubic unit at `at` with `items` items under its content node, its animator's
    /// states the clips' (after a zero-length "closed" entry state), inside running from y 1 (full)
    /// to y 0 (empty).
    Box& MakeBox(int items, std::vector<std::shared_ptr<Platform::AnimationClip>> open, Vector3 at = {5, 0.5f, 5}, const std::string& name = "ubox_0") {
        auto& object = Platform::GameObject::Create(name);
        // The object stays inactive while its components and fields are set up and is switched on
        // near the end, so nothing starts on a half-filled box.
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Platform::BoxCollider>().SetSize({1, 1, 1});
        auto& animator = object.CreateChild("model").AddComponent<Platform::Animator>();
        // Added before the clips, as the pose the animator stands in until a step plays. The save
        // test skips this state by name when it checks that no step is seen halfway.
        animator.AddState("closed", 0.0f);
        for (const auto& clip : open) animator.AddClip(*clip);
        auto& inside = object.CreateChild("inside");
        // The inside starts at the full height that _insideLocalMax repeats below. With a range of
        // 1 down to 0 its y reads directly as the share still left: 5 of 12 items out gives 1 -
        // 5/12, about 0.583.
        inside.GetTransform().SetLocalPosition({0, 1, 0});
        // The content node is a root object of its own, not a child of the box. Hiding the box
        // therefore does not hide the items through the hierarchy, and whoever moves the box to
        // another parent must move this node as well.
        auto& content = Platform::GameObject::Create(name + "_content");
        for (int i = 0; i < items; ++i)
            ShelvesTest::MakeSizedItem("item_" + std::to_string(i), {0.2f, 0.2f, 0.2f}, {}, &content, at);
        auto& box = object.AddComponent<Box>();
        // The list is moved away here, so the loop that feeds the clips to the animator has to
        // stay above this line. After it, the parameter no longer holds the steps.
        box.OpenAnimations = std::move(open);
        box.openInside = &inside;
        box.contentContainer = &content;
        box._insideLocalMax = {0, 1, 0};
        box._insideLocalMin = {0, 0, 0};
        // The tests compare the shown item with a position in the item list, which works because
        // this flag makes the box hand items out in list order.
        box._showInOrder = true;
        object.SetActive(true);
        // Runs once the object is active and its items are in the content node. The frame after it
        // gives the box a first update before a test touches it.
        box.InitBox();
        RunFrames(1);
        return box;
    }
    // Calls the click handler directly, with the box's own position as the point hit, so neither a
    // camera nor real input is needed. The effects that come with the call itself can be checked
    // before a frame passes.
    void Tap(Box& box) { box.OnClick({}, box.GetTransform().Position()); }
    /// Game time in frames of 20 ms.
    void Wait(int ms) {
        // The time is rounded up to whole frames: Wait(450) runs 23 frames, which is 460 ms, and
        // Wait(150) runs 8, which is 160 ms. Keep this in mind when moving a limit close to an
        // expected delay.
        for (int t = 0; t < ms; t += 20) Advance(20);
    }
    /// The shown item is put on the floor, as a finger would drop it.
    void Place(Stuff& item) {
        // A failed assertion here leaves this helper but not the test that called it, so the
        // checks after the call still run. The wanted point is the same for every item, and the
        // floor's search picks the actual place.
        ASSERT_TRUE(item.SnapToResult(floor->LookForSnap(Vector3{1, 0, 1}, item, Game::SnapSettings::LookForPredefinedSnap())));
    }
    float InsideY(const Box& box) const { return box.openInside.Get()->GetTransform().LocalPosition().y; }

    Game::GridShelf* floor = nullptr;
};

TEST_F(BoxTest, TwelveItemsComeOutOneAtATimeAndSinkTheInsideAfterItemsFiveTenAndTwelve) {
    Box& box = MakeBox(12, {Clip("open", 0.5f)});
    int opened = 0, unpacked = 0;
    auto onOpened = box.Opened.Subscribe([&](Box&) { ++opened; });
    auto onUnpacked = box.Unpacked.Subscribe([&](Box&) { ++unpacked; });
    // A copy of the list, taken before the first tap. It keeps the original order for the
    // comparisons below while the box gives its items away.
    const std::vector<Stuff*> items = box.GetStuff();
    for (Stuff* item : items) EXPECT_FALSE(item->GetGameObject().ActiveSelf()) << "items hide until shown";

    Tap(box);
    EXPECT_TRUE(box.IsOpened());
    EXPECT_EQ(box.GetAnimator()->GetCurrentAnimatorStateInfo(0).name, "open");
    // Longer than the 0.5 s opening clip, so the queue is empty and the next tap shows an item.
    // While a step still plays, a tap would only bounce the box.
    Wait(600);
    for (int k = 1; k <= 12; ++k) {
        Tap(box);
        Stuff* shown = box.LastShownStuff();
        ASSERT_EQ(shown, items[static_cast<std::size_t>(k - 1)]) << "item " << k << " in order";
        // The item is out but not placed yet, so this second tap must neither replace it nor bring
        // out the next one.
        Tap(box);
        EXPECT_EQ(box.LastShownStuff(), shown) << "the next waits until this one is placed";
        Wait(500);
        Wait(400);
        // The inside sinks in steps, not with each item: items 1 to 4 leave it at 1, items 5 to 9
        // at 1 - 5/12 = 0.583, items 10 and 11 at 1 - 10/12 = 0.167, and item 12 at 0. The check
        // comes before Place, so an item counts as soon as it is shown, not when it is put down.
        const float f = (k >= 12) ? 1.0f : (k >= 10) ? 10.0f / 12.0f : (k >= 5) ? 5.0f / 12.0f : 0.0f;
        EXPECT_NEAR(InsideY(box), 1.0f - f, 1e-4f) << "after item " << k;
        Place(*shown);
        EXPECT_EQ(box.LastShownStuff(), nullptr);
    }
    EXPECT_EQ(opened, 0) << "a box of one clip never raises Opened";
    EXPECT_EQ(box.openInside.Get()->GetTransform().LocalScale(), Vector3::zero) << "the emptied inside shrinks";
    EXPECT_TRUE(box.GetGameObject().ActiveSelf()) << "the empty box waits for a tap";
    Tap(box);
    // Unpacked is expected between 300 and 460 ms after the tap, as the second wait rounds up to
    // eight frames. The event thus marks the end of the hiding, not the tap.
    Wait(300);
    EXPECT_EQ(unpacked, 0);
    Wait(150);
    EXPECT_EQ(unpacked, 1);
    EXPECT_TRUE(box.FullyUnpackedAndHidden());
}

TEST_F(BoxTest, ATapWhileTheQueueRunsShowsNothingButBouncesAndARepeatedClipIsDropped) {
    const auto first = Clip("open_1", 0.5f), second = Clip("open_2", 0.5f);
    Box& box = MakeBox(2, {first, second});
    int clicked = 0, opened = 0;
    auto onClicked = box.Clicked.Subscribe([&](Box&) { ++clicked; });
    auto onOpened = box.Opened.Subscribe([&](Box&) { ++opened; });
    // Both taps fall into the same frame. The first starts open_1 and the second puts open_2 in
    // the queue, and Opened is raised when that last step is asked for, before it has played. The
    // playing clip is not part of the queue's count.
    Tap(box);
    Tap(box);
    EXPECT_EQ(opened, 1) << "the last step raises Opened";
    EXPECT_EQ(box.QueuedAnimations(), 1u) << "the second step waits for the first";
    box.PlayAnimationInOrder(first, 0.0f);
    EXPECT_EQ(box.QueuedAnimations(), 1u) << "the playing clip asked again is dropped";
    // Only 100 ms into the first 500 ms clip, so the third tap meets a running queue. It still
    // counts as a click and scales the box at once, but brings out no item.
    Wait(100);
    Tap(box);
    EXPECT_EQ(clicked, 3);
    EXPECT_EQ(box.LastShownStuff(), nullptr) << "nothing shown while the queue runs";
    EXPECT_NEAR(box.GetTransform().LocalScale().y, 1.1f, 1e-4f) << "but it bounces";
    // The 23 frames bring the time to 560 ms, past the end of open_1 at 500 ms. The next wait
    // leads to 1120 ms, after both clips have run, and from then on a tap shows an item.
    Wait(450);
    EXPECT_EQ(box.GetAnimator()->GetCurrentAnimatorStateInfo(0).name, "open_2") << "the queue moves on once the first is over";
    Wait(550);
    Tap(box);
    EXPECT_NE(box.LastShownStuff(), nullptr);
}

TEST_F(BoxTest, ABoxOpenedFromTheSavePlaysNoStepVisiblyAndFollowsItsPlacedItems) {
    for (const bool activeWhenOpened : {true, false}) {
        SCOPED_TRACE(activeWhenOpened ? "active" : "inactive while opened");
        // The box of the first round still exists, hidden, during the second, so the two get
        // different names.
        Box& box = MakeBox(12, {Clip("open_1", 0.5f), Clip("open_2", 0.5f)}, {5, 0.5f, 5}, activeWhenOpened ? "ubox_a" : "ubox_b");
        int unpacked = 0;
        auto onUnpacked = box.Unpacked.Subscribe([&](Box&) { ++unpacked; });
        const std::vector<Stuff*> items = box.GetStuff();
        // As a restored item does: its box opens without animation, then the item leaves it.
        if (!activeWhenOpened) box.GetGameObject().SetActive(false);
        for (int i = 0; i < 3; ++i) {
            // The guard opens the box for the first of the three items; for the other two it is
            // open already.
            if (!box.IsOpened()) box.OpenWithoutAnimation();
            box.RemoveStuff(*items[static_cast<std::size_t>(i)]);
        }
        EXPECT_TRUE(box.IsOpened());
        // Three of twelve items gone gives 1 - 3/12 = 0.75 at once. This differs from unpacking by
        // taps, where the inside would still stand at 1 after three items because its first step
        // comes with the fifth.
        EXPECT_NEAR(InsideY(box), 1.0f - 3.0f / 12.0f, 1e-4f) << "the inside jumps to the matching fraction";
        if (!activeWhenOpened) box.GetGameObject().SetActive(true);
        // Looks at several frames in a row, since a step that starts late would show up as a state
        // with a normalizedTime below 1. The entry state is let through because the animator may
        // still be in it.
        for (int frame = 0; frame < 4; ++frame) {
            const auto state = box.GetAnimator()->GetCurrentAnimatorStateInfo(0);
            if (state.name != "closed") {
                EXPECT_GE(state.normalizedTime, 1.0f) << state.name << " at frame " << frame;
            }
            RunFrames(1);
        }
        EXPECT_EQ(box.GetAnimator()->GetCurrentAnimatorStateInfo(0).name, "open_2") << "it stands in its open pose";
        EXPECT_FALSE(box.AnimationsIsPlaying());
        // The other nine items leave without a tap. The last removal itself hides the box and
        // raises Unpacked, so no wait is needed before the checks.
        for (std::size_t i = 3; i < items.size(); ++i) box.RemoveStuff(*items[i]);
        EXPECT_FALSE(box.GetGameObject().ActiveSelf()) << "all placed: hidden at once";
        EXPECT_EQ(unpacked, 1);
    }
}

TEST_F(BoxTest, TheFloorSearchTriesFromTheMostFreeCellsAroundDown) {
    // A floor of 3 x 3 cells: only its centre keeps one free cell on every side.
    auto& small = ShelvesTest::MakeGridShelf("small_floor", 3, 3, [](Game::GridShelf& s) { s.ShelfOrientation = Game::ShelfOrientation::Floor; }, nullptr,
                                             {20, 0, 20});
    struct Case {
        int min, max;
        Vector3 expectCenterXZ;
    };
    const Vector3 corner = small.GetTransform().Position() + ShelvesTest::CellCenter(0, 0);
    const Vector3 centre = small.GetTransform().Position() + ShelvesTest::CellCenter(1, 1);
    // The box starts over the corner cell. From 0 to 3, margins of 3 and 2 fit nowhere on this
    // floor, so 1 wins and gives the centre although the corner is nearer. With both limits at 0
    // no free cell is asked for, and the nearest place, the corner, is taken.
    const Case cases[] = {{0, 3, centre}, {1, 1, centre}, {0, 0, corner}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " to " + std::to_string(c.max));
        Box& box = MakeBox(1, {Clip("open", 0.1f)}, corner + Vector3{0, 0.125f, 0}, "ubox_" + std::to_string(n++));
        // Shrunk from the one-unit cube MakeBox gives it, so that it takes up a single cell and
        // can have a free one on every side. The start height of 0.125 is half of this size.
        box.GetComponent<Platform::BoxCollider>()->SetSize({0.25f, 0.25f, 0.25f});
        box._ignoreVisibilityForPlacing = true;
        ASSERT_TRUE(box.TryToPlaceBoxToClosestValidSnap(c.min, c.max));
        EXPECT_TRUE(box.IsSnappedToShelf());
        EXPECT_NEAR(box.Bounds().center.x, c.expectCenterXZ.x, 1e-3f);
        EXPECT_NEAR(box.Bounds().center.z, c.expectCenterXZ.z, 1e-3f);
        // The first two cases expect the same centre cell, so each box is put away before the next
        // one searches.
        box.GetGameObject().SetActive(false);
    }
}

TEST_F(BoxTest, ABoxWithABoxOnItIgnoresTapsWhileClosedAndIsNotRemovedFromUnderIt) {
    Box& bottom = MakeBox(1, {Clip("open", 0.1f)}, {5, 0.5f, 5}, "ubox_bottom");
    Box& top = MakeBox(1, {Clip("open", 0.1f)}, {8, 0.5f, 8}, "ubox_top");
    // The call is made on the box that goes up, with the carrying box as argument. From then on
    // the lower one can be neither clicked nor dragged while it is closed, and a tap on it does
    // not even raise Clicked.
    top.PlaceBoxOnTopOfOtherBox(bottom);
    EXPECT_TRUE(bottom.HasTopBox());
    EXPECT_FALSE(bottom.CanBeClicked());
    EXPECT_FALSE(bottom.CanBeDragged());
    int clicked = 0, unpacked = 0;
    auto onClicked = bottom.Clicked.Subscribe([&](Box&) { ++clicked; });
    auto onUnpacked = bottom.Unpacked.Subscribe([&](Box&) { ++unpacked; });
    Tap(bottom);
    EXPECT_EQ(clicked, 0);
    EXPECT_FALSE(bottom.IsOpened());

    // Opened (from a save, say) and emptied while the top box stands on it.
    bottom.OpenWithoutAnimation();
    // Takes out the box's one item. Without a box on top, this would have hidden it at once, as in
    // the save test; here the emptied box has to stay as a support.
    bottom.RemoveStuff(*bottom.GetStuff().front());
    EXPECT_TRUE(bottom.IsEmpty());
    EXPECT_TRUE(bottom.GetGameObject().ActiveSelf()) << "not removed from under the top box";
    Tap(bottom);
    Wait(500);
    EXPECT_TRUE(bottom.GetGameObject().ActiveSelf()) << "a tap does not hide it either";

    // The top box is dragged onto the floor: the emptied box under it hides.
    auto snap = floor->LookForSnap(Vector3{2, 0, 2}, Game::PossibleRotation(0, Game::ShelfOrientation::Floor, {}, {1, 1, 1}, Game::ShelfOrientation::None),
                                   Game::SnapSettings::LookForPredefinedSnap());
    ASSERT_TRUE(snap);
    // The shelf is written into the result by hand before the box receives it. SetCurrentSnap then
    // gives the new place and OnStopDrag ends the drag, after which the two boxes are no longer
    // linked.
    snap->shelf = floor;
    top.SetCurrentSnap(*snap);
    top.OnStopDrag();
    EXPECT_FALSE(top.HasBottomBox());
    // The lower box hides without a further tap, but not at once: it goes within the 460 ms that
    // this wait runs.
    Wait(450);
    EXPECT_EQ(unpacked, 1);
    EXPECT_FALSE(bottom.GetGameObject().ActiveSelf());
}

}  // namespace

// --- the unpacking box over the stage's boxes ---

namespace {

using Game::UnpackingBox;

TEST(UnpackingBoxChoice, TheNextBoxStacksOnlyWhenAtLeastTwoStandOnTheFloorAndFewerOnBoxes) {
    struct Case {
        int floor, stacked;
        bool coin;
        bool stack, coinAsked;
    };
    // With fewer than two boxes on the floor the answer is no, even for one against none. From two
    // on, fewer stacked boxes mean yes (2 and 1), more mean no (2 and 3), and the coin decides a
    // tie (2 and 2).
    const Case cases[] = {
        {0, 0, true, false, false}, {1, 0, true, false, false}, {2, 1, false, true, false},
        {2, 2, true, true, true},   {2, 2, false, false, true}, {2, 3, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " on the floor, " + std::to_string(c.stacked) + " stacked");
        bool asked = false;
        // The coin is passed as a function, so the test can see whether it was tossed. It must
        // stay untouched where the counts alone decide.
        EXPECT_EQ(c.stack, UnpackingBox::PreferStacking(c.floor, c.stacked, [&] {
                      asked = true;
                      return c.coin;
                  }));
        EXPECT_EQ(c.coinAsked, asked);
    }
}

class UnpackingBoxTest : public BoxTest {
protected:
    void SetUp() override {
        BoxTest::SetUp();
        stageObject = &Platform::GameObject::Create("Stage");
        stage = &stageObject->AddComponent<Game::RenovationStage>();
        // The floor has to be below the stage before Generate runs, because the stage lists the
        // objects under it and the boxes look for their places there.
        floor->GetTransform().SetParent(&stageObject->GetTransform());
    }
    /// An unpacking box of `items` items under the stage, numbered by its order.
    UnpackingBox& AddBox(int items, Vector3 at) {
        // The index counts from 0 and the name from 1, so the first box is ubox_1 with BoxIndex 0.
        // Clearing the list starts the numbering again.
        const int index = static_cast<int>(boxes.size());
        Box& box = MakeBox(items, {Clip("open", 0.5f)}, at, "ubox_" + std::to_string(index + 1));
        box.GetTransform().SetParent(&stageObject->GetTransform());
        box.contentContainer.Get()->GetTransform().SetParent(&stageObject->GetTransform());
        auto& unpacking = box.GetGameObject().AddComponent<UnpackingBox>();
        unpacking.BoxIndex = index;
        boxes.push_back(&unpacking);
        return unpacking;
    }
    /// The stage lists its objects, as its generation does.
    void Generate() {
        Game::LevelGenerationData record;
        stage->GenerateOrLoad(record);
    }

    Platform::GameObject* stageObject = nullptr;
    Game::RenovationStage* stage = nullptr;
    std::vector<UnpackingBox*> boxes;
};

TEST_F(UnpackingBoxTest, AThirdBoxStacksOnAnEarlierOneUnlessItWasOpenedWhichTriesTheFloorFirst) {
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened before" : "closed");
        // Drops the pointers to the boxes that the previous round destroyed and lets the numbering
        // begin at 0.
        boxes.clear();
        auto& first = AddBox(1, {2, 0.5f, 2});
        auto& second = AddBox(1, {5, 0.5f, 5});
        auto& third = AddBox(1, {8, 0.5f, 8});
        Generate();
        for (auto* box : boxes) box->InitPredefinedBox();
        // Both go to the floor without chance playing a part, since stacking needs at least two
        // boxes already standing there. The third then finds 2 on the floor and 0 stacked, which
        // decides for stacking without the coin, so the result is the same on every run.
        first.Activate();
        second.Activate();
        ASSERT_TRUE(first.GetBox()->IsSnappedToShelf() && second.GetBox()->IsSnappedToShelf()) << "both earlier boxes on the floor";
        const auto statistics = third.CollectBoxStatistics();
        EXPECT_EQ(2, statistics.Floor);
        EXPECT_EQ(0, statistics.Stacked);
        EXPECT_TRUE(statistics.Candidate == first.GetBox() || statistics.Candidate == second.GetBox());
        // The one difference between the rounds: a third box that is already open goes to the
        // floor although the counts speak for stacking.
        if (opened) third.GetBox()->OpenWithoutAnimation();
        third.Activate();
        EXPECT_EQ(!opened, third.GetBox()->HasBottomBox());
        EXPECT_EQ(opened, third.GetBox()->IsSnappedToShelf());
        for (auto* box : boxes) Platform::Object::Destroy(&box->GetGameObject());
        RunFrames(1);
    }
}

TEST_F(UnpackingBoxTest, BoxesDropInAQuarterSecondApartAndOnlyAnEmptiedHiddenBoxOrAnUnopenedPremiumOneLetsTheEmojisShow) {
    auto& first = AddBox(1, {2, 0.5f, 2});
    auto& second = AddBox(1, {5, 0.5f, 5});
    Generate();
    for (auto* box : boxes) box->InitPredefinedBox();
    first.Activate();
    second.Activate();
    // 0.5 s of fall and 0.75 s of settling after the box's own delay.
    Wait(1260);
    EXPECT_TRUE(first.GetBox()->BoxIsInPlace);
    EXPECT_FALSE(second.GetBox()->BoxIsInPlace) << "the second drops a quarter second later";
    Wait(260);
    EXPECT_TRUE(second.GetBox()->BoxIsInPlace);

    EXPECT_FALSE(first.IsAllBoxesFullyUnpacked());
    // The first box is unpacked through the player's taps.
    Tap(*first.GetBox());
    // Outlasts the opening clip, so that the second tap brings out the box's one item instead of
    // meeting a running step.
    Wait(600);
    Tap(*first.GetBox());
    Wait(600);
    Stuff* item = first.GetBox()->LastShownStuff();
    ASSERT_NE(nullptr, item);
    int snapped = 0;
    auto counting = first.StuffSnapped.Subscribe([&](Stuff&) { ++snapped; });
    bool completed = false;
    auto completion = first.OnCompleted().Subscribe([&](Game::IRenovationObject&) { completed = true; });
    Place(*item);
    EXPECT_EQ(1, snapped);
    // Being completed and reporting it are two moments: IsCompleted turns true with the last item
    // placed, while the event comes after the tap has hidden the box.
    EXPECT_TRUE(first.IsCompleted()) << "opened and empty";
    EXPECT_FALSE(completed) << "the completion waits for the tap that hides the box";
    EXPECT_FALSE(first.IsAllBoxesFullyUnpacked()) << "not hidden yet";
    Tap(*first.GetBox());
    Wait(600);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.IsAllBoxesFullyUnpacked()) << "the second is still closed";
    // The question is put to the first box but answered for the boxes of the whole stage. A closed
    // premium box is left out of the count, and opening it below brings it back in.
    second.GetBox()->PremiumBox = true;
    EXPECT_TRUE(first.IsAllBoxesFullyUnpacked()) << "a premium box never opened does not hold them back";
    second.GetBox()->OpenWithoutAnimation();
    EXPECT_FALSE(first.IsAllBoxesFullyUnpacked()) << "an opened premium box does";
}

TEST_F(UnpackingBoxTest, TheConsolesCompletionPutsEveryItemOnAPlaceAndReportsEach) {
    auto& box = AddBox(3, {2, 0.5f, 2});
    Generate();
    box.InitPredefinedBox();
    box.Activate();
    std::vector<std::string> reported;
    auto counting = box.StuffSnapped.Subscribe([&](Stuff& s) { reported.push_back(s.GetGameObject().Name()); });
    // Everything happens inside this call: no frame runs between it and the checks, and the box
    // needs no tap first. InitialStuff still lists the three items afterwards, although none is
    // left inside.
    box.AutoComplete(Platform::KeyCode::None);
    EXPECT_EQ((std::vector<std::string>{"item_0", "item_1", "item_2"}), reported);
    for (auto* item : box.InitialStuff()) EXPECT_TRUE(item->IsSnapped()) << item->GetGameObject().Name();
    EXPECT_EQ(0, box.StuffInsideCount());
    EXPECT_TRUE(box.IsCompleted());
}

}  // namespace
