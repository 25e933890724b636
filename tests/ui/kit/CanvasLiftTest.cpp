// Lifting a canvas in a stack of owners, and the drag-driven and stepping rotators.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/Rotators.h"
#include "ui/kit/SortingOrderComponent.h"

namespace {

using namespace Wendax::UI;

// Checks how a canvas is lifted above the canvases that own its lifts, and how two rotators turn
// their objects over frames. The lift tests attach and detach owners and read the resulting
// sorting order of one panel, which has order 5 when nothing lifts it. Lifts stack up, the highest
// deciding, and one attached while the panel is inactive waits for activation. The rotator tests
// feed pointer events or fixed frame times and compare angles worked out by hand.
class CanvasLiftTest : public TestSupport::FrameLoopTest {
protected:
    Platform::Canvas& MakeCanvas(const char* name, int order) {
        auto& canvas = Platform::GameObject::Create(name).AddComponent<Platform::Canvas>();
        canvas.SetSortingOrder(order);
        canvas.SetPlaneDistance(100);
        return canvas;
    }
    SortingOrderComponent& MakeLift() {
        auto& canvas = MakeCanvas("Panel", 5);
        auto& lift = canvas.GetGameObject().AddComponent<SortingOrderComponent>();
        lift.SetCanvas(&canvas);
        _panel = &canvas;
        // One frame lets the new component start before a test attaches anything.
        RunFrames(1);
        return lift;
    }
    Platform::Canvas* _panel = nullptr;
};

TEST_F(CanvasLiftTest, LiftsStackByOwnerAndDetachingALowerOneKeepsTheTop) {
    auto& lift = MakeLift();
    auto& a = MakeCanvas("A", 10);
    auto& b = MakeCanvas("B", 20);
    // The lifted order is the owner's order plus the second argument: 10 + 1 = 11, and for B 20 +
    // 1 = 21.
    lift.Attach(a, 1, 0);
    EXPECT_EQ(_panel->SortingOrder(), 11);
    EXPECT_TRUE(_panel->OverrideSorting());
    lift.Attach(b, 1, 0);
    EXPECT_EQ(_panel->SortingOrder(), 21);
    lift.Detach(a);
    EXPECT_EQ(_panel->SortingOrder(), 21) << "B's lift stays";
    lift.Detach(b);
    EXPECT_EQ(_panel->SortingOrder(), 5);
    EXPECT_FALSE(_panel->OverrideSorting());

    lift.Attach(a, 1, 0);
    a.SetSortingOrder(30);
    // A second attach by the same owner adds a lift and does not replace the first: 10 + 1 and 30
    // + 1 are both held. Detach then takes away only the upper one, leaving 11.
    lift.Attach(a, 1, 0);
    EXPECT_EQ(_panel->SortingOrder(), 31);
    lift.Detach(a);
    EXPECT_EQ(_panel->SortingOrder(), 11) << "the lower lift of A";
    lift.ResetLayouts();
    EXPECT_EQ(_panel->SortingOrder(), 5);
    EXPECT_EQ(lift.LayoutCount(), 0u);
}

TEST_F(CanvasLiftTest, APendingLiftWaitsForActivationAndEndsWithADetachOrItsOwner) {
    auto& lift = MakeLift();
    auto& a = MakeCanvas("A", 10);
    // With the panel inactive, Attach is only remembered, so the Detach that follows has to
    // withdraw a waiting lift and not an applied one.
    lift.GetGameObject().SetActive(false);
    lift.Attach(a, 1, 0);
    lift.Detach(a);
    lift.GetGameObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(lift.LayoutCount(), 0u) << "the detach withdrew the waiting lift";
    EXPECT_EQ(_panel->SortingOrder(), 5);

    lift.GetGameObject().SetActive(false);
    auto& gone = MakeCanvas("Gone", 40);
    lift.Attach(gone, 1, 0);
    Platform::Object::Destroy(&gone.GetGameObject());
    // The destruction is given a frame to take effect, so the owner is gone before the panel
    // wakes.
    RunFrames(1);
    lift.GetGameObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(lift.LayoutCount(), 0u) << "the owner went away";

    lift.GetGameObject().SetActive(false);
    lift.Attach(a, 2, 0);
    lift.GetGameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(_panel->SortingOrder(), 12);
}

TEST_F(CanvasLiftTest, ElementRotatorEasesOutADragOfAHundredPixels) {
    auto& object = Platform::GameObject::Create("Rotator");
    auto& rotator = object.AddComponent<UIElementRotator>();
    auto& root = Platform::GameObject::Create("Model");
    rotator.SetElementRoot(&root);
    rotator.SetRotationSpeed(0.5f);
    Platform::PointerEventData data;
    data.Position = {300, 100};
    rotator.OnPointerDown(data);
    data.Position = {200, 100};
    rotator.OnDrag(data);
    rotator.OnPointerUp(data);
    // A drag 100 pixels to the left at 0.5 degrees per pixel gives +50. The value is the turn
    // still to come, which is why it ends at 0.
    EXPECT_FLOAT_EQ(rotator.TargetAngle(), 50);
    RunFrames(1);
    // Each frame turns by a tenth of what is left: 50 * 0.1 = 5, then 45 * 0.1 = 4.5, making 9.5.
    EXPECT_NEAR(root.GetTransform().EulerAngles().y, 5, 1e-3f);
    RunFrames(1);
    EXPECT_NEAR(root.GetTransform().EulerAngles().y, 9.5f, 1e-3f);
    RunFrames(100);
    EXPECT_NEAR(root.GetTransform().EulerAngles().y, 50, 1e-2f);
    // Tenths alone would leave about 0.001 degrees after 102 frames, so an exact 0 needs the small
    // remainder to be dropped.
    EXPECT_EQ(rotator.TargetAngle(), 0);
}

TEST_F(CanvasLiftTest, DiscreteRotatorStepsTenDegreesEverySixthOfASecond) {
    auto& object = Platform::GameObject::Create("Spinner");
    object.AddComponent<DiscreteRotator>();
    auto angle = [&] { return object.GetTransform().LocalEulerAngles().z; };
    // Each frame shows the time gathered before it: after 20 frames of 50 ms, 0.95 s.
    for (int i = 0; i < 20; ++i) Advance(50);
    EXPECT_NEAR(angle(), 50, 1e-3f) << "five whole steps of a sixth of a second";
    // 36 steps of ten degrees make a full turn in 6 s. With 130 frames shown, 6.45 s have been
    // gathered, and the 0.45 s past the turn hold two whole steps.
    for (int i = 0; i < 110; ++i) Advance(50);
    EXPECT_NEAR(angle(), 20, 1e-3f) << "6.45 s wraps to 0.45 s: two steps";
}

}  // namespace
