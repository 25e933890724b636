// The gestures as a player's finger meets them: box drags and their threshold, clicks and their
// distance, double taps, holds on real time, second fingers, items under clickables, late
// clicks, invalid items, touchables, and the room camera panned, pinched, gliding and springing back.
#include <gtest/gtest.h>

#include <cmath>

#include "game/input/InputTestSupport.h"
#include "game/input/LateClickHandler.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Transform.h"

namespace {

using Game::GestureState;
using InputTest::Count;
using InputTest::TestBox;
using InputTest::TestClickable;
using InputTest::TestHoldable;
using InputTest::TestStuff;
using Platform::TouchPhase;
using Platform::Vector2;
using Platform::Vector3;

// Plays touches against a small scene and checks which gesture wins each one. A test places
// objects with the Make helpers, turns world points into pixels with Px, then sends Down, Move and
// Up, or several touches at once through Fingers, while Hold lets time pass. The test objects note
// their calls in order, so a list shows both who got the touch and who was shut out, and the
// gesture states and the room's offset and size show the rest. Long holds between touches keep two
// releases from pairing up as a double tap.
class Gestures : public InputTest::InputSceneTest {
protected:
    // The unscaled clock, which keeps its pace when the hold test slows game time.
    static double RealNow() { return Platform::FrameLoop::Instance().RealtimeSinceStartup(); }
};

TEST_F(Gestures, ABoxDragsFromTwentyPixelsFreesItsCellsOnceAndTakesNewOnesAtRelease) {
    auto& shelf = MakeShelf();
    auto& box = MakeBox({-2, 0, 0}, shelf);
    const Vector2 start = Px({-2, 0, 0});
    Down(start);
    EXPECT_EQ(GestureState::Possible, input->Drag.State());
    EXPECT_EQ(1, Count(box.calls, "Down")) << "a box is also a clickable";
    // One pixel short of the drag distance. The next move reaches exactly 20, which already
    // counts.
    Move(start + Vector2(19, 0));
    EXPECT_EQ(0, Count(box.calls, "StartDrag"));
    EXPECT_EQ(0, shelf.frees);
    EXPECT_EQ(0, shelf.searches);

    Move(start + Vector2(20, 0));
    EXPECT_TRUE(input->Drag.IsActive());
    EXPECT_EQ(1, Count(box.calls, "StartDrag"));
    EXPECT_EQ(1, shelf.frees);
    EXPECT_EQ(GestureState::Impossible, input->DragCamera.State()) << "the box drag passed the distance first in list order";
    EXPECT_TRUE(Vector2::zero == room->TotalOffset());

    Move(start + Vector2(40, 0));
    Move(start + Vector2(40.5f, 0));  // under a pixel since the last search: no search
    Move(start + Vector2(60, 0));
    EXPECT_EQ(1, shelf.frees) << "freed once per drag";
    // The moves to 20, 40 and 60 pixels each search, and the half-pixel step to 40.5 does not.
    // UpdateDrag follows the same count.
    EXPECT_EQ(3, shelf.searches);
    EXPECT_EQ(3, Count(box.calls, "UpdateDrag"));
    const Vector3 at = box.GetTransform().Position();
    EXPECT_NEAR(4.95f, at.z, 1e-3f) << "moved to the snap on the floor";
    // Converts the finger's pixel back to world units: 540 is the middle of the screen and 96
    // pixels make one unit. The 60 pixel drag is therefore 0.625 units, taking the box from x = -2
    // to -1.375.
    EXPECT_NEAR((start.x + 60 - 540) / 96.0f, at.x, 1e-3f);
    EXPECT_TRUE(box.Collider()->Enabled()) << "its collider is back on";

    Up(start + Vector2(60, 0));
    EXPECT_EQ(1, shelf.occupies);
    EXPECT_EQ(1, Count(box.calls, "StopDrag"));
    EXPECT_EQ(0, Count(box.calls, "Up")) << "the drag shut the click out";
    EXPECT_EQ(0, Count(box.calls, "Click"));
}

TEST_F(Gestures, ABoxOverAWallShelfIsDraggedButNeverSnapped) {
    auto& shelf = MakeShelf();
    shelf.wall = true;
    auto& box = MakeBox({-2, 0, 0}, shelf);
    const Vector2 start = Px({-2, 0, 0});
    Down(start);
    Move(start + Vector2(30, 0));
    Move(start + Vector2(60, 0));
    Up(start + Vector2(60, 0));
    // The exact list also rules out UpdateDrag, Up and Click: the drag begins and ends, but the
    // box gets no new place in between.
    EXPECT_EQ((InputTest::Calls{"Down", "StartDrag", "StopDrag"}), box.calls);
    EXPECT_EQ(0, shelf.searches);
    EXPECT_TRUE(Vector3(-2, 0, 0) == box.GetTransform().Position());
}

// Accepts each tap and only counts them, so a second tap from the same touch would show.
class TestTappable : public Platform::Component, public Game::ITappable {
public:
    int taps = 0;
    void OnTap(Vector2, Vector3) override { ++taps; }
    bool CanBeTapped() const override { return true; }
};

TEST_F(Gestures, ATappableIsTappedAtTouchDownAndNothingElseSeesTheTouch) {
    auto& tappable = Make<TestTappable>("Bell", {0, 0, 0}, "Default");
    // Sits on the same object as the tappable, so it would note a Down if the touch were passed
    // on.
    auto& clickable = tappable.GetGameObject().AddComponent<TestClickable>();
    Down(Px({0, 0, 0}));
    // Checked before the finger lifts, as the tap belongs to touch down. The release must not add
    // another.
    EXPECT_EQ(1, tappable.taps);
    EXPECT_TRUE(input->Tap.IsActive());
    Up(Px({0, 0, 0}));
    EXPECT_EQ(1, tappable.taps);
    EXPECT_TRUE(clickable.calls.empty());
}

TEST_F(Gestures, ATapOnABoxClicksItWhereTheFingerWentDownAndDragsNothing) {
    auto& shelf = MakeShelf();
    auto& box = MakeBox({-2, 0, 0}, shelf);
    const Vector2 start = Px({-2, 0, 0});
    Down(start);
    // About 7 pixels from the start, and the release is 10 pixels away, so both stay under the
    // drag distance.
    Move(start + Vector2(5, 5));
    Up(start + Vector2(10, 0));
    EXPECT_EQ((InputTest::Calls{"Down", "Up", "Click"}), box.calls);
    // The click reports the touch down point, although the finger was released 10 pixels to the
    // right of it.
    EXPECT_TRUE(start == box.clickedAt);
    EXPECT_EQ(0, shelf.frees + shelf.occupies);
}

TEST_F(Gestures, AClickFiresWithinTwentyPixelsOfTouchDownInclusive) {
    auto& clickable = Make<TestClickable>("Stain", {0, 0, 0}, "Default");
    struct Case {
        const char* name;
        bool pan;
        float release;
        InputTest::Calls calls;
    };
    // The two 25 pixel rows differ in who ends the click. With the pan off the clickable still
    // gets its Up and only the Click is withheld; with the pan on it loses the touch altogether
    // and gets no Up either.
    const Case cases[] = {
        {"pan off, 20 px", false, 20, {"Down", "Up", "Click"}},
        {"pan off, 25 px", false, 25, {"Down", "Up"}},
        {"pan on, 15 px", true, 15, {"Down", "Up", "Click"}},
        {"pan on, 25 px: the pan claims the touch", true, 25, {"Down"}},
    };
    const Vector2 start = Px({0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clickable.calls.clear();
        input->EnableCameraDragAndZoom(c.pan);
        Down(start);
        Move(start + Vector2(c.release, 0));
        Up(start + Vector2(c.release, 0));
        EXPECT_EQ(c.calls, clickable.calls);
        // The cases tap the same spot, so without this wait two of them could count as a double
        // tap.
        Hold(1000);
    }
}

TEST_F(Gestures, ATargetThatStopsBeingClickableGetsNoPointerUp) {
    auto& clickable = Make<TestClickable>("Stain", {0, 0, 0}, "Default");
    Down(Px({0, 0, 0}));
    // Changed while the finger is down, so the target must be asked again at release and not only
    // at touch down.
    clickable.clickable = false;
    Up(Px({0, 0, 0}));
    EXPECT_EQ((InputTest::Calls{"Down"}), clickable.calls);
}

TEST_F(Gestures, TwoReleasesCloseInTimeAndPlaceToggleTheZoom) {
    struct Case {
        const char* name;
        double between;  // seconds between the two releases
        float apart;     // pixels
        bool onClickable;
        bool toggles;
    };
    const Case cases[] = {
        {"0.3 s, 40 px", 0.3, 40, false, true},
        {"0.5 s, 40 px", 0.5, 40, false, false},
        {"0.3 s, 60 px", 0.3, 60, false, false},
        {"0.3 s, 40 px on a clickable", 0.3, 40, true, false},
    };
    auto& clickable = Make<TestClickable>("Stain", {-3, -3, 0}, "Default", {2, 2, 1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same size, because a toggle is seen below only as a distance
        // from 10.
        room->SetOrtographicSize(10);
        const Vector2 first = c.onClickable ? Px({-3, -3, 0}) : Px({0, 0, 0});
        TapAt(first);
        // The second tap's own touch down and release take the two frames subtracted here, so the
        // releases end up the wanted time apart.
        Hold(c.between * 1000 - 2 * FrameMs);
        TapAt(first + Vector2(c.apart, 0));
        Hold(500);
        // Asks only whether the size moved clearly away from 10, so the test does not depend on
        // the zoom's target.
        EXPECT_EQ(c.toggles, std::fabs(room->OrthographicSize() - 10.0f) > 0.5f) << room->OrthographicSize();
        Hold(1000);
    }
    // Both taps of the last case hit: at 96 pixels per unit the two-unit-wide clickable reaches 96
    // pixels from its centre, and the second tap is 40 away. The other cases tap well outside it.
    EXPECT_EQ(2, Count(clickable.calls, "Click")) << "the clickable still clicked";
}

TEST_F(Gestures, AHoldShowsFromAQuarterSecondOnRealTimeAndFiresOnce) {
    // At half speed a hold measured in game time would take two real seconds, so the limits below
    // hold only if the gesture counts real time.
    Platform::FrameLoop::Instance().SetTimeScale(0.5f);
    auto& door = Make<TestHoldable>("Door", {0, 3, 0}, "Default");
    const Vector2 at = Px({0, 3, 0});
    Down(at);
    const double start = RealNow();
    EXPECT_EQ((InputTest::Calls{"Start"}), door.calls);
    std::size_t shows = 0;
    while (RealNow() - start < 1.5) {
        Hold(FrameMs);
        const double elapsed = RealNow() - start;
        SCOPED_TRACE(elapsed);
        const auto& shown = level.indicator.shown;
        // The tiny tolerance, here and in the next branch, settles frames that land on a limit
        // despite rounding.
        if (elapsed <= 0.25 + 1e-9) {
            EXPECT_TRUE(shown.empty());
        } else if (elapsed < 1.0 - 1e-9) {
            // One new value per frame while the ring fills. It is an assert because back() needs
            // an entry.
            ASSERT_EQ(shows + 1, shown.size());
            // Progress runs from 0 at 0.25 s to 1 at 1 s. At 0.625 s, for example, it is 0.375 /
            // 0.75 = 0.5.
            EXPECT_NEAR((elapsed - 0.25) / 0.75, shown.back(), 1e-4);
            EXPECT_EQ(GestureState::Impossible, input->DragCamera.State()) << "others are out from 0.25 s";
            EXPECT_EQ(GestureState::Possible, input->TapAndHold.State());
        } else {
            EXPECT_EQ(shows, shown.size()) << "no ring once held";
        }
        shows = shown.size();
    }
    EXPECT_EQ(1, Count(door.calls, "Hold"));
    EXPECT_EQ(1, level.indicator.hides);
    EXPECT_TRUE(Vector3(0, 3, -0.5f) == level.indicator.lastAt) << "at the hit point";
    // Three times the distance that would normally start a pan.
    Move(at + Vector2(60, 0));
    EXPECT_TRUE(Vector2::zero == room->TotalOffset()) << "the hold keeps the pan out";
    Up(at + Vector2(60, 0));
    EXPECT_EQ((InputTest::Calls{"Start", "Hold"}), door.calls) << "no cancel after the hold";

    Down(at);
    // Long enough for the ring to show but short of the full second, so the release cancels.
    Hold(500);
    Up(at);
    EXPECT_EQ((InputTest::Calls{"Start", "Hold", "Start", "Cancel"}), door.calls);
}

TEST_F(Gestures, AStillItemHeldASecondLeavesTheRoomInHouseLevelsOnly) {
    auto& item = Make<TestStuff>("Vase", {2, 0, 0}, "Stuff");
    const Vector2 at = Px({2, 0, 0});
    struct Case {
        const char* name;
        bool allow;
        double holdMs;
        InputTest::Calls calls;
    };
    // Held takes the place of StopDrag when the item leaves, so each list ends with exactly one of
    // them. The 880 ms wait leaves time for the touch's own frames before the release near 0.9 s.
    const Case cases[] = {
        {"house level, held 1.2 s", true, 1200, {"StartDrag", "Held"}},
        {"house level, released at 0.9 s", true, 880, {"StartDrag", "StopDrag"}},
        {"other level, held 1.2 s", false, 1200, {"StartDrag", "StopDrag"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        item.calls.clear();
        // The indicator gathers what it was shown, so entries from an earlier case would spoil the
        // empty check below.
        level.indicator = {};
        level.allowRemove = c.allow;
        Down(at);
        Hold(c.holdMs);
        Up(at);
        EXPECT_EQ(c.calls, item.calls);
        EXPECT_EQ(0, item.updates) << "never moved 20 px";
        if (c.allow) {
            ASSERT_FALSE(level.indicator.shown.empty());
            EXPECT_TRUE(Vector3(2, 1, 0) == level.indicator.lastAt) << "over the item's visible bounds";
        } else {
            EXPECT_TRUE(level.indicator.shown.empty());
        }
        Hold(1000);
    }
}

TEST_F(Gestures, ASecondFingerSoonAfterAPickUpDropsTheItemAndAnUnmovedBoxLetsTheZoomStart) {
    auto& shelf = MakeShelf();
    auto& item = Make<TestStuff>("Vase", {2, 0, 0}, "Stuff");
    auto& box = MakeBox({-2, 0, 0}, shelf);
    // Puts a finger down, optionally moves it 25 pixels to start a drag, then adds a second finger
    // and doubles the gap from 100 to 200 pixels. Returns the room's size after that pinch, where
    // 10 means that no zoom took place.
    const auto pinch = [&](Vector2 at, double afterMs, bool moveFirst) {
        room->SetOrtographicSize(10);
        Down(at);
        if (moveFirst) Move(at + Vector2(0, 25));
        const Vector2 first = moveFirst ? at + Vector2(0, 25) : at;
        // Takes off the frames already spent on the touch down and the optional move, so the
        // second finger lands close to afterMs.
        Hold(afterMs - (moveFirst ? 2 : 1) * FrameMs);
        Fingers({{0, first, TouchPhase::Stationary}, {1, first + Vector2(100, 0), TouchPhase::Began}});
        Fingers({{0, first, TouchPhase::Moved}, {1, first + Vector2(200, 0), TouchPhase::Moved}});
        Fingers({{0, first, TouchPhase::Moved}, {1, first + Vector2(200, 0), TouchPhase::Ended}});
        // Read before the last finger lifts and the long wait, so the result is what the pinch did
        // and not where the room settled later.
        const float size = room->OrthographicSize();
        Up(first);
        Hold(1000);
        return size;
    };

    EXPECT_FLOAT_EQ(10.0f, pinch(Px({2, 0, 0}), 300, false)) << "no zoom in the item's touch";
    EXPECT_EQ((InputTest::Calls{"StartDrag", "StopDrag"}), item.calls);

    item.calls.clear();
    // Both conditions for an early drop are gone: the second finger comes later, at 600 ms, and
    // the item has moved past the drag distance.
    EXPECT_FLOAT_EQ(10.0f, pinch(Px({2, 0, 0}), 600, true));
    EXPECT_EQ((InputTest::Calls{"StartDrag", "StopDrag"}), item.calls) << "dropped only at release";
    EXPECT_GT(item.updates, 0);

    EXPECT_NEAR(5.4f, pinch(Px({-2, 0, 0}), 300, false), 0.01f) << "the zoom starts";
    EXPECT_EQ(0, Count(box.calls, "StartDrag"));
    EXPECT_TRUE(Vector3(-2, 0, 0) == box.GetTransform().Position()) << "the box stays";

    box.calls.clear();
    EXPECT_FLOAT_EQ(10.0f, pinch(Px({-2, 0, 0}), 600, true)) << "a box already dragging keeps the touch";
    EXPECT_EQ(1, Count(box.calls, "StartDrag"));
    EXPECT_EQ(1, Count(box.calls, "StopDrag"));
}

TEST_F(Gestures, AClickableOverAnItemKeepsItDownButALateClickableDoesNot) {
    auto& item = Make<TestStuff>("Vase", {0, 0, 1}, "Stuff");
    // A thin plate in front of the item, which lies one unit deeper, so a touch at this point
    // meets the clickable first.
    auto& stain = Make<TestClickable>("Stain", {0, 0, 0}, "Default", {1, 1, 0.1f});
    Down(Px({0, 0, 0}));
    Up(Px({0, 0, 0}));
    EXPECT_TRUE(item.calls.empty()) << "an item under a clickable is not picked up";
    EXPECT_EQ((InputTest::Calls{"Down", "Up", "Click"}), stain.calls);
    stain.GetGameObject().SetActive(false);

    auto& handler = Make<Game::LateClickHandler>("Handle", {0, 0, 0}, "Default", {1, 1, 0.1f});
    int lateClicks = 0, downs = 0;
    auto clicked = handler.LateClick.Subscribe([&](Vector2, Vector3) { ++lateClicks; });
    auto down = handler.PointerDown.Subscribe([&](Vector2) { ++downs; });
    Hold(1000);
    // The handler is also in front of the item, yet it yields: it gets neither the click nor the
    // pointer down.
    TapAt(Px({0, 0, 0}));
    EXPECT_EQ(0, lateClicks) << "the item under it was picked up first";
    EXPECT_EQ(0, downs);
    EXPECT_EQ((InputTest::Calls{"StartDrag", "StopDrag"}), item.calls);

    // With the item gone, the same tap must reach the handler, which shows that the item alone
    // held it back.
    item.GetGameObject().SetActive(false);
    Hold(1000);
    TapAt(Px({0, 0, 0}));
    EXPECT_EQ(1, lateClicks);
    EXPECT_EQ(1, downs);

    handler.EnableLateClick = false;
    Hold(1000);
    room->SetOrtographicSize(10);
    TapAt(Px({0, 0, 0}));
    // Short enough for the two taps to pair up. A disabled handler must not use them up as a
    // clickable would.
    Hold(200);
    TapAt(Px({0, 0, 0}));
    Hold(500);
    EXPECT_EQ(1, lateClicks) << "never clicked while switched off";
    EXPECT_GT(std::fabs(room->OrthographicSize() - 10.0f), 0.5f) << "and the double tap stayed in play";
}

TEST_F(Gestures, ItemsAreFoundUnderNearOrAboveTheFingerAndInvalidOnesFirst) {
    // A wall behind: a touch beside an item finds it within the search radius.
    Make<InputTest::TestShelf>("Wall", {0, 0, 3}, "Default", {100, 100, 0.1f});
    auto& near = Make<TestStuff>("Near", {2, 0, 2.5f}, "Stuff", {0.4f, 0.4f, 0.4f});
    // The item's edge is at x = 2.2, so this touch misses it by 0.4 units. The later one at 3.2
    // misses by a full unit, outside the search radius.
    TapAt(Px({2.6f, 0, 0}));
    EXPECT_EQ((InputTest::Calls{"StartDrag", "StopDrag"}), near.calls) << "0.4 units = 38 px away, inside 75 px";
    near.calls.clear();
    Hold(1000);
    TapAt(Px({3.2f, 0, 0}));
    EXPECT_TRUE(near.calls.empty()) << "96 px away";

    // A child dragged with its root brings the root.
    auto& root = Make<TestStuff>("Shelf unit", {-2, 0, 0}, "Stuff", {0.2f, 0.2f, 0.2f});
    // The child is one unit above its small root. A touch on it is 0.9 units, or about 86 pixels,
    // from the root's edge and so beyond the 75 pixel search: the root can be reached only through
    // the child.
    auto& child = MakeObject("Book", {-2, 1, 0}, "Stuff", {1, 1, 1}).AddComponent<TestStuff>();
    child.GetGameObject().SetParent(&root.GetGameObject());
    child.withRoot = true;
    Hold(1000);
    TapAt(Px({-2, 1, 0}));
    EXPECT_TRUE(child.calls.empty());
    EXPECT_EQ((InputTest::Calls{"StartDrag", "StopDrag"}), root.calls);

    // An invalid item is grabbed through a clickable in front of it.
    auto& misplaced = Make<TestStuff>("Misplaced", {0, -3, 1}, "Stuff");
    misplaced.invalid = true;
    auto& stain = Make<TestClickable>("Stain", {0, -3, 0}, "Default", {1, 1, 0.1f});
    Hold(1000);
    Down(Px({0, -3, 0}));
    // The grab is made at touch down, before any movement.
    EXPECT_TRUE(input->DragInvalidStuff.IsActive());
    Up(Px({0, -3, 0}));
    EXPECT_EQ((InputTest::Calls{"StartDrag", "StopDrag"}), misplaced.calls);
    EXPECT_TRUE(stain.calls.empty()) << "nothing else saw the touch";
    // With the mode off, the same touch goes to the clickable in front, and the invalid item
    // behind it is no longer preferred.
    input->SetEnableInvalidStuffMode(false);
    Hold(1000);
    TapAt(Px({0, -3, 0}));
    EXPECT_EQ((InputTest::Calls{"Down", "Up", "Click"}), stain.calls);
}

TEST_F(Gestures, ATouchableClaimsATouchOnItAndOneReachedBySlidingDoesNot) {
    auto& tile = Make<InputTest::TestTouchable>("Tile", {0, 0, 0}, "Default");
    Down(Px({0, 0, 0}));
    EXPECT_TRUE(input->Touching.IsActive());
    // One pixel is too little to report. The next step goes two pixels further and gives the
    // single Move in the list.
    Move(Px({0, 0, 0}) + Vector2(1, 0));
    Move(Px({0, 0, 0}) + Vector2(3, 0));
    Up(Px({0, 0, 0}) + Vector2(3, 0));
    EXPECT_EQ((InputTest::Calls{"Start", "Move", "Stop"}), tile.calls) << "moves of 2 px or more only";

    tile.calls.clear();
    Hold(1000);
    const Vector2 beside = Px({-0.6f, 0, 0});
    Down(beside);
    // From -0.6 to -0.45 is 0.15 units, about 14 pixels: far enough to reach the tile but too
    // short for a pan. The tile gets a Move without a Start, since the touch did not begin on it.
    Move(Px({-0.45f, 0, 0}));
    EXPECT_EQ((InputTest::Calls{"Move"}), tile.calls);
    EXPECT_EQ(GestureState::Possible, input->DragCamera.State()) << "others stay in play";
    // Now 0.25 units, or 24 pixels, from touch down.
    Move(Px({-0.35f, 0, 0}));
    EXPECT_TRUE(input->DragCamera.IsActive()) << "the pan takes over past 20 px";
    Up(Px({-0.35f, 0, 0}));
}

// Tried as a new user would: a finger pans the room, two fingers pinch it within its limits,
// and after release the pan glides on and the zoom springs back inside its limits.
TEST_F(Gestures, ThePlayerPansPinchesAndTheRoomGlidesAndSpringsBack) {
    const Vector2 centre = Px({0, 0, 0});
    Down(centre);
    // Ten steps of 10 pixels to the left. The pan begins on the way, once 20 pixels are reached,
    // and the room's offset grows to the right.
    for (int i = 1; i <= 10; ++i) Move(centre + Vector2(-10.0f * i, 0));
    const float panned = room->TotalOffset().x;
    EXPECT_GT(panned, 0.5f) << "the room follows the finger";
    Up(centre + Vector2(-100, 0));
    // A few frames only, to catch the glide while it is still under way.
    Hold(5 * FrameMs);
    const float glided = room->TotalOffset().x;
    EXPECT_GT(glided, panned) << "it glides on after release";
    Hold(3000);
    // An offset that equals its own clamped value lies inside the room's limits.
    EXPECT_NEAR(room->TotalOffset().x, room->ClampedOffset(room->TotalOffset()).x, 1e-4f);
    const Vector2 rest = room->TotalOffset();
    Hold(500);
    // Compared exactly half a second later, so even a very slow drift would fail.
    EXPECT_TRUE(rest == room->TotalOffset()) << "and comes to rest";

    const Vector2 a = centre - Vector2(50, 0), b = centre + Vector2(50, 0);
    Down(a);
    Fingers({{0, a, TouchPhase::Stationary}, {1, b, TouchPhase::Began}});
    EXPECT_TRUE(input->ZoomCamera.IsActive());
    // Spreads the fingers from 100 to 900 pixels apart, nine times the first gap, to push the zoom
    // well past its closest limit. Around a centre of 540 they end at 90 and 990, still on the
    // 1080 pixel wide screen.
    for (int i = 1; i <= 10; ++i)
        Fingers({{0, a - Vector2(40.0f * i, 0), TouchPhase::Moved}, {1, b + Vector2(40.0f * i, 0), TouchPhase::Moved}});
    EXPECT_NEAR(0.9f * room->MinOrtoSize(), room->OrthographicSize(), 1e-3f) << "held 10 % past the closest zoom";
    // Lifts the second finger first and the other one next, so the spring back is measured with no
    // finger left on the screen.
    Fingers({{0, a - Vector2(400, 0), TouchPhase::Moved}, {1, b + Vector2(400, 0), TouchPhase::Ended}});
    Up(a - Vector2(400, 0));
    Hold(2000);
    EXPECT_FLOAT_EQ(room->MinOrtoSize(), room->OrthographicSize()) << "sprung back to the limit";
}

}  // namespace
