/*
 * Checks how a scroll view moves its content under a finger, resists beyond the ends, springs back
 * and glides on after release. The tests call the drag handlers directly with pointer data,
 * without an event system, in the order potential drag, begin, drag, end. Moves show in the
 * content's position at once, while springing and gliding need time, so those tests advance the
 * clock in steps of a sixtieth of a second.
 */
#include "platform/ui/DraggableScrollRect.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

/// A horizontal view of 100 x 100 at the world origin over a content of 300 x 100, its left edge
/// on the view's.
class DraggableScrollRectTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& view = GameObject::Create("View");
        view.AddComponent<RectTransform>().SetSizeDelta({100, 100});
        scroll = &view.AddComponent<DraggableScrollRect>();
        auto& object = view.CreateChild("Content");
        content = &object.AddComponent<RectTransform>();
        // Anchor and pivot both sit on the left edge, so the content's x is the distance between
        // the two left edges. It may run from 0 to 100 - 300 = -200.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({300, 100});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetVertical(false);
    }
    /// Begin at x, then a move to each point, without the end.
    void Drag(float from, std::initializer_list<Vector2> to) {
        // Leaves the finger down, so a test can look at the content in mid-drag before calling
        // End.
        PointerEventData data;
        data.Position = {from, 0};
        scroll->OnInitializePotentialDrag(data);
        scroll->OnBeginDrag(data);
        for (Vector2 point : to) {
            data.Position = point;
            scroll->OnDrag(data);
        }
    }
    void End() {
        PointerEventData data;
        scroll->OnEndDrag(data);
    }
    float X() const { return content->AnchoredPosition().x; }

    DraggableScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(DraggableScrollRectTest, AFingerMovesTheContentOnTheAxesThatScrollAndLessPastItsBounds) {
    // -80 lies within 0..-200, so the content follows in full; the 40 along y is dropped because
    // vertical scrolling is off.
    Drag(0, {{-80, 40}});
    EXPECT_FLOAT_EQ(-80, X());
    EXPECT_FLOAT_EQ(0, content->AnchoredPosition().y) << "the view does not scroll vertically";
    End();

    content->SetAnchoredPosition({0, 0});
    Drag(0, {{60, 0}});
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 60) << "elastic past the first page";
}

TEST_F(DraggableScrollRectTest, ReleasedPastItsBoundsTheContentSpringsBackAndInsideItGlidesOn) {
    Drag(0, {{60, 0}});
    End();
    ASSERT_GT(X(), 0);
    // Sixty steps make one second, enough to bring the content within half a unit of its edge.
    for (int i = 0; i < 60; ++i) Advance(1000.0 / 60);
    EXPECT_NEAR(0, X(), 0.5f);

    scroll->SetInertia(true);
    content->SetAnchoredPosition({-50, 0});
    RunFrames(1);
    PointerEventData data;
    data.Position = {0, 0};
    scroll->OnBeginDrag(data);
    // Time passes between the moves so that they amount to a speed: 10 units left each sixtieth of
    // a second.
    for (int i = 1; i <= 5; ++i) {
        data.Position = {-10.0f * static_cast<float>(i), 0};
        scroll->OnDrag(data);
        Advance(1000.0 / 60);
    }
    scroll->OnEndDrag(data);
    const float released = X();
    EXPECT_LT(scroll->Velocity().x, 0);
    Advance(1000.0 / 60);
    EXPECT_LT(X(), released) << "it glides on";
    for (int i = 0; i < 300; ++i) Advance(1000.0 / 60);
    EXPECT_FLOAT_EQ(0, scroll->Velocity().x) << "and stops";
    // -200 is the far end, with half a unit of slack.
    EXPECT_GE(X(), -200.5f) << "within its bounds";
}

}  // namespace
