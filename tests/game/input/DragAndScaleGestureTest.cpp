// The drag-and-scale gesture driven by touches through the event system: the focus point, the
// pinch with its distance floor, the two-finger limit, the end events, switching it off, the
// repair of lost fingers, the frame-complete event and clicks.
#include "game/input/DragAndScaleGesture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/input/GestureTestSupport.h"
#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::DragAndScaleGesture;
using GameInputTest::Fingers;
using GameInputTest::GestureJournal;
using GameInputTest::GestureScreen;
using Platform::TouchPhase;
using Platform::Vector2;
using Strings = std::vector<std::string>;

// Sends touches through the event system to a gesture and compares the events it raises, in order,
// with lists of strings. Fingers script the touches, Frame delivers them, and the journal notes
// the gesture's events until Take returns and empties them. Some tests call the gesture directly
// to reach states that touches alone don't produce. The members depend on their order of
// declaration: the gesture comes from the screen, and the journal subscribes to the gesture.
class DragAndScaleGestureTest : public TestSupport::FrameLoopTest {
protected:
    GestureScreen screen;
    DragAndScaleGesture& gesture = screen.Gesture();
    GestureJournal journal{gesture};
    Fingers fingers;
};

// Both the starting distance and the current one are raised to at least 100 pixels before they are
// divided. Fingers 50 pixels apart that spread to 300 give 300 / 100 = 3, not 6, so fingers that
// start close together don't make the zoom jump.
TEST_F(DragAndScaleGestureTest, PinchScaleIsMeasuredFromADistanceOfAtLeastOneHundredPixels) {
    struct Case {
        const char* name;
        Vector2 second;  // where the second finger goes down; the first is at (100, 500)
        Vector2 spread;  // where it moves to
        float reference;
        float scale;
    };
    const Case cases[] = {
        {"two fingers at one spot", {100, 500}, {300, 500}, 100, 2},
        {"closer than the floor", {150, 500}, {400, 500}, 100, 3},
        {"moving within the floor", {120, 500}, {160, 500}, 100, 1},
        {"far apart, pinched in", {500, 500}, {300, 500}, 400, 0.5f},
    };
    float scale = 0;
    auto listener = gesture.ScaleChanged.Subscribe([&](const Game::IDragAndScaleEventArgs& e) { scale = e.Scale(); });
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int first = id++, second = id++;
        fingers.Down(first, {100, 500}).Down(second, c.second).Frame();
        EXPECT_FLOAT_EQ(c.reference, gesture.GetZoomDistance());
        fingers.Move(second, c.spread).Frame();
        EXPECT_FLOAT_EQ(c.scale, scale);
        fingers.Up(first).Up(second).Frame();
        EXPECT_EQ(0u, gesture.PointerCount());
        // The reference distance goes back to 0 with the last finger, so the next pinch measures
        // its own.
        EXPECT_FLOAT_EQ(0, gesture.GetZoomDistance());
    }
}

TEST_F(DragAndScaleGestureTest, FingersBeginTheDragAndThePinchAndLiftingEndsThemInOrder) {
    fingers.Down(1, {100, 100}).Frame();
    EXPECT_EQ((Strings{"FocusPointChanged (100, 100)", "BeginDrag (100, 100)"}), journal.Take());
    EXPECT_TRUE(gesture.IsPerformed());

    // The second finger moves the focus to the midpoint without ending the drag, and the pinch
    // begins at scale 1.
    fingers.Down(2, {300, 100}).Frame();
    EXPECT_EQ((Strings{"FocusPointChanged (200, 100)", "BeginScale 1"}), journal.Take());

    fingers.Move(2, {500, 100}).Frame();
    // The distance grows from 200 to 400, and the scale is reported before the drag that carries
    // the new midpoint.
    EXPECT_EQ((Strings{"ScaleChanged 2", "Drag (300, 100)"}), journal.Take());

    // One of two lifts: the pinch ends, the focus jumps to the other finger, the drag goes on.
    fingers.Up(1).Frame();
    EXPECT_EQ((Strings{"EndScale 2", "FocusPointChanged (500, 100)", "Click"}), journal.Take())
        << "the lifted finger never moved, so it also clicks";
    EXPECT_TRUE(gesture.IsPerformed());

    fingers.Move(2, {520, 140}).Frame();
    // A single finger drags without a scale event, since the pinch has ended.
    EXPECT_EQ((Strings{"Drag (520, 140)"}), journal.Take());

    fingers.Up(2).Frame();
    EXPECT_EQ((Strings{"EndDrag (520, 140)"}), journal.Take()) << "at the last finger's last position, no click";
    EXPECT_FALSE(gesture.IsPerformed());
    EXPECT_EQ(0u, gesture.PointerCount());
}

// The gesture holds at most two fingers. The third isn't stored, so neither its movement nor its
// release affects the focus, the scale or the count.
TEST_F(DragAndScaleGestureTest, AThirdFingerChangesNothing) {
    fingers.Down(1, {100, 100}).Down(2, {300, 100}).Frame();
    // Empties the journal so that the next comparison sees just the events of the third finger.
    journal.Take();

    fingers.Down(3, {900, 900}).Frame();
    fingers.Move(3, {950, 1000}).Frame();
    EXPECT_EQ(Strings{}, journal.Take());
    EXPECT_EQ(2u, gesture.PointerCount());
    EXPECT_FALSE(gesture.ContainsPointer(3));
    EXPECT_TRUE(Vector2(200, 100) == gesture.CalculateFocusPoint(true));

    fingers.Move(1, {0, 100}).Frame();
    // Finger 1 at x 0 and finger 2 at 300 give 300 / 200 = 1.5 and a midpoint of 150.
    EXPECT_EQ((Strings{"ScaleChanged 1.5", "Drag (150, 100)"}), journal.Take()) << "the scale of the first two alone";

    fingers.Up(3).Frame();
    EXPECT_EQ(Strings{}, journal.Take());
    EXPECT_FALSE(gesture.RemovePointer(3));
    EXPECT_EQ(2u, gesture.PointerCount());
}

TEST_F(DragAndScaleGestureTest, SwitchingOffMidDragEndsItAndIgnoresFingersUntilOn) {
    fingers.Down(1, {100, 100}).Down(2, {300, 100}).Frame();
    fingers.Move(2, {400, 100}).Frame();
    journal.Take();

    // Switching off drops the held fingers at once and raises the end events itself, the pinch
    // before the drag, so listeners aren't left in an unfinished gesture.
    gesture.SetEnabled(false);
    EXPECT_EQ((Strings{"EndScale 1.5", "EndDrag (250, 100)"}), journal.Take());
    EXPECT_EQ(0u, gesture.PointerCount());
    EXPECT_TRUE(gesture.IsPerformed()) << "a cancel is no release";

    bool completed = false;
    auto frames = gesture.CompleteGestureFrame.Subscribe([&] { completed = true; });
    fingers.Move(2, {500, 100}).Down(3, {700, 700}).Frame();
    EXPECT_EQ(Strings{}, journal.Take());
    EXPECT_EQ(0u, gesture.PointerCount());
    EXPECT_FALSE(completed) << "no frame completes while off";

    // A finger taken by hand while off is still let go by its end of drag.
    Platform::PointerEventData data;
    data.PointerId = 7;
    // AddPointer called directly takes a finger even while off. The data has no position set, so
    // its drag ends at (0, 0).
    gesture.AddPointer(data);
    journal.Take();
    gesture.OnEndDrag(data);
    EXPECT_EQ(0u, gesture.PointerCount());
    EXPECT_EQ((Strings{"EndDrag (0, 0)"}), journal.Take());

    // Lifts the fingers that are still down on the simulated screen, then discards what that
    // raised, because clicks pass while the gesture is off.
    fingers.Up(1).Up(2).Up(3).Frame();
    journal.Take();
    gesture.SetEnabled(true);
    fingers.Down(4, {10, 20}).Frame();
    EXPECT_EQ((Strings{"FocusPointChanged (10, 20)", "BeginDrag (10, 20)"}), journal.Take());
    // The flag was false while the gesture was off, so the frame just run must have raised the
    // event.
    EXPECT_TRUE(completed);
}

TEST_F(DragAndScaleGestureTest, RemovingAllFingersEndsTheGestureButKeepsItPerformed) {
    struct Case {
        const char* name;
        void (*remove)(DragAndScaleGesture&);
    };
    // Three ways to lose the fingers without a release, all expected to give the same events. The
    // pause goes through the frame loop, so it needs no use of the gesture it is passed.
    const Case cases[] = {
        {"RemoveAllPointers", [](DragAndScaleGesture& g) { g.RemoveAllPointers(); }},
        {"Cancel", [](DragAndScaleGesture& g) { g.Cancel(); }},
        {"application pause",
         [](DragAndScaleGesture&) {
             Platform::FrameLoop::Instance().SetApplicationPaused(true);
             Platform::FrameLoop::Instance().SetApplicationPaused(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fingers.Down(1, {100, 100}).Down(2, {300, 300}).Frame();
        journal.Take();
        c.remove(gesture);
        EXPECT_EQ((Strings{"EndScale 1", "EndDrag (200, 200)"}), journal.Take());
        EXPECT_EQ(0u, gesture.PointerCount());
        // Still true although no finger is left, unlike after an ordinary release, so a listener
        // can tell a cancel from a completed gesture.
        EXPECT_TRUE(gesture.IsPerformed());
        gesture.RemoveAllPointers();
        EXPECT_EQ(Strings{}, journal.Take()) << "nothing to end twice";
        // The gesture has let go, but the simulated screen still has both fingers down; lifting
        // them and dropping the resulting events gives the next case a fresh start.
        fingers.Up(1).Up(2).Frame();
        journal.Take();
    }
}

TEST_F(DragAndScaleGestureTest, AFingerWhoseEndWasNeverDeliveredIsDroppedNextFrame) {
    // Fingers that went down elsewhere, so the event system will tell the gesture nothing of them.
    Platform::PointerEventData data;
    data.PointerId = 5;
    data.Position = {40, 40};
    gesture.AddPointer(data);
    data.PointerId = 6;
    data.Position = {80, 40};
    gesture.AddPointer(data);
    // Created after both fingers were added, so their begin events aren't in it; the second
    // argument adds the frame-complete event to what is noted.
    GestureJournal frames(gesture, true);

    // Finger 6 isn't in the list at all. A missing touch is no proof of a release, so it's kept
    // just like the stationary one.
    Platform::Input::SetTouches({{5, {40, 40}, TouchPhase::Stationary}});
    RunFrames(1);
    EXPECT_EQ((Strings{"Complete"}), frames.Take()) << "a touch still down and one not listed both stay";
    EXPECT_EQ(2u, gesture.PointerCount());

    // The touches are listed with 6 first, yet finger 5 goes first, as it was added first: the
    // focus moves to finger 6 at (80, 40), and the drag ends there.
    Platform::Input::SetTouches({{6, {80, 40}, TouchPhase::Canceled}, {5, {40, 40}, TouchPhase::Ended}});
    RunFrames(1);
    EXPECT_EQ((Strings{"EndScale 1", "FocusPointChanged (80, 40)", "EndDrag (80, 40)", "Complete"}), frames.Take())
        << "removed in the table's order, before the frame completes";
    EXPECT_EQ(0u, gesture.PointerCount());
    // Fingers dropped this way count as released, so the gesture is no longer performed, in
    // contrast to a cancel.
    EXPECT_FALSE(gesture.IsPerformed());
}

/// Notes its Update and LateUpdate in a journal, to order them against the gesture's frame.
class FrameRecorder : public Platform::Component {
public:
    explicit FrameRecorder(std::vector<std::string>& journal) : _journal(journal) {}

protected:
    void Update() override { _journal.push_back("Update"); }
    void LateUpdate() override { _journal.push_back("LateUpdate"); }

private:
    // Shared with the gesture's journal, so that both write into one list and their order can be
    // compared.
    std::vector<std::string>& _journal;
};

TEST_F(DragAndScaleGestureTest, TheFrameCompletesOnceAfterEveryUpdate) {
    GestureJournal frames(gesture, true);
    // A root after the canvas: its updates run after the event system's and the gesture's.
    Platform::GameObject::Create("Recorder").AddComponent<FrameRecorder>(frames.Entries);
    fingers.Down(1, {10, 10}).Frame();
    fingers.Move(1, {20, 10}).Frame();
    // Complete falls between Update and LateUpdate in both frames, so code in LateUpdate can rely
    // on the gesture's events of that frame being finished.
    EXPECT_EQ((Strings{"FocusPointChanged (10, 10)", "BeginDrag (10, 10)", "Update", "Complete", "LateUpdate",
                       "Drag (20, 10)", "Update", "Complete", "LateUpdate"}),
              frames.Take());
}

TEST_F(DragAndScaleGestureTest, OnlyAPressWithoutDragClicks) {
    fingers.Down(1, {10, 10}).Frame();
    fingers.Up(1).Frame();
    // Finger down already begins a drag at the gesture, so even a plain tap raises a begin and an
    // end; the click comes after the end.
    EXPECT_EQ((Strings{"FocusPointChanged (10, 10)", "BeginDrag (10, 10)", "EndDrag (10, 10)", "Click"}), journal.Take())
        << "the drag ends on pointer up";

    fingers.Down(2, {10, 10}).Frame();
    fingers.Move(2, {30, 10}).Frame();
    fingers.Up(2).Frame();
    const Strings seen = journal.Take();
    // The move of 20 pixels turned the press into a drag, and a drag's release doesn't click.
    EXPECT_EQ(seen.end(), std::find(seen.begin(), seen.end(), "Click"));

    gesture.SetEnabled(false);
    Platform::PointerEventData press;
    gesture.OnPointerClick(press);
    EXPECT_EQ((Strings{"Click"}), journal.Take()) << "clicks pass also while off";
}

TEST_F(DragAndScaleGestureTest, AnExplicitIdTakesASimulatedFinger) {
    Platform::PointerEventData data;
    data.PointerId = 3;
    data.Position = {50, 60};
    // The explicit id replaces the one in the event data, so the finger can't be found under 3.
    gesture.AddPointer(data, DragAndScaleGesture::SimulatedPointerId);
    EXPECT_TRUE(gesture.HasSimulatedPointer());
    EXPECT_FALSE(gesture.ContainsPointer(3));
    gesture.AddPointer(data, DragAndScaleGesture::SimulatedPointerId);
    EXPECT_EQ(1u, gesture.PointerCount()) << "a finger held already is not added again";

    EXPECT_EQ(nullptr, gesture.GetPointerData(9, false));
    // Asking with true creates the missing entry, which is why the count then includes both the
    // simulated finger and 9.
    EXPECT_EQ(9, gesture.GetPointerData(9, true)->Id());
    EXPECT_EQ(2u, gesture.PointerCount());
    EXPECT_TRUE(gesture.RemovePointer(DragAndScaleGesture::SimulatedPointerId));
    EXPECT_FALSE(gesture.HasSimulatedPointer());
}

}  // namespace
