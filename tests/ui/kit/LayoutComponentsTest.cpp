// Layout groups of the UI tree and the kit's layout and visibility components.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/LayoutComponents.h"
#include "ui/kit/UIElementActivity.h"

namespace {

using namespace Wendax::UI;
using Platform::Vector2;

class LayoutComponentsTest : public TestSupport::FrameLoopTest {
protected:
    // Passes zero scaled time, so what moves here are tweens on unscaled time, as if the game were
    // paused.
    static void Tick(double seconds) {
        Platform::Tweening::TweenEngine::Instance().Tick(0.0f, static_cast<float>(seconds));
    }
    static Platform::RectTransform& Rect(Platform::GameObject& object, Vector2 size) {
        auto& rect = object.AddComponent<Platform::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(LayoutComponentsTest, GridPlacesCellsRowByRowFromTheUpperLeft) {
    auto& root = Platform::GameObject::Create("Grid");
    auto& rootRect = Rect(root, {400, 400});
    auto& grid = root.AddComponent<Platform::GridLayoutGroup>();
    grid.CellSize = {100, 50};
    grid.Spacing = {10, 5};
    // 20 is the left padding and 30 the top one, so the first cell sits at x = 20 and y = 400 - 30
    // - 50 = 320. The next column starts at 20 + 100 + 10 = 130 and the next row at 320 - 50 - 5 =
    // 265.
    grid.Padding = {20, 0, 30, 0};
    grid.GridConstraint = Platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.ConstraintCount = 3;
    std::vector<Platform::RectTransform*> cells;
    // Cells begin at 1 x 1, so the 100 x 50 found later must come from the grid; five of them in
    // three columns also leave the second row unfilled.
    for (int i = 0; i < 5; ++i) cells.push_back(&Rect(root.CreateChild("Cell"), {1, 1}));
    auto& ignored = Rect(root.CreateChild("Ignored"), {7, 7});
    // Were this child counted, it would become the sixth cell and take the cell size, which the
    // last expectation would catch.
    ignored.GetGameObject().AddComponent<Platform::LayoutElement>().IgnoreLayout = true;
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rootRect);
    // Positions of the cells' lower-left corners in the grid's space (origin lower left, 400 high).
    const Vector2 expected[] = {{20, 320}, {130, 320}, {240, 320}, {20, 265}, {130, 265}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto rect = cells[i]->RectInRoot();
        EXPECT_FLOAT_EQ(rect.x, expected[i].x);
        EXPECT_FLOAT_EQ(rect.y, expected[i].y);
        EXPECT_FLOAT_EQ(rect.width, 100);
        EXPECT_FLOAT_EQ(rect.height, 50);
    }
    EXPECT_EQ(ignored.SizeDelta(), Vector2(7, 7));
}

TEST_F(LayoutComponentsTest, VerticalGroupStacksPreferredHeightsWithSpacing) {
    auto& root = Platform::GameObject::Create("Column");
    auto& rootRect = Rect(root, {200, 500});
    auto& column = root.AddComponent<Platform::VerticalLayoutGroup>();
    column.Spacing = 10;
    column.ChildControlHeight = true;
    // Off, so the height left over in the 500 is not shared out and the children stay at 80 and
    // 40.
    column.ChildForceExpandHeight = false;
    column.Padding.top = 5;
    auto& first = Rect(root.CreateChild("A"), {50, 50});
    first.GetGameObject().AddComponent<Platform::LayoutElement>().PreferredHeight = 80;
    // It has no LayoutElement, so its own height of 40 counts: 500 - 5 - 80 - 10 - 40 = 365.
    auto& second = Rect(root.CreateChild("B"), {50, 40});
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rootRect);
    EXPECT_FLOAT_EQ(first.RectInRoot().height, 80);
    EXPECT_FLOAT_EQ(first.RectInRoot().y, 500 - 5 - 80);
    EXPECT_FLOAT_EQ(second.RectInRoot().y, 500 - 5 - 80 - 10 - 40);
}

TEST_F(LayoutComponentsTest, HeaderScalerCoversTheWidthAndReachesTheTop) {
    auto& screen = Platform::GameObject::Create("Screen");
    auto& screenRect = Rect(screen, {1080, 1000});
    auto& header = screen.CreateChild("Header");
    auto& headerRect = Rect(header, {1000, 200});
    headerRect.SetAnchoredPosition({0, 300});  // its top 100 below the screen's
    auto& scaler = header.AddComponent<FullScreenHeaderScaler>();
    scaler.SetScreenRectTransform(&screenRect);
    // The header needs a height of 300 to close the gap of 100 at the top, 1.5 times its 200. The
    // width grows by the same factor to 1500, which more than covers the 1080 of the screen.
    EXPECT_EQ(scaler.Size(), Vector2(1500, 300));
    EXPECT_EQ(headerRect.SizeDelta(), Vector2(1000, 200)) << "applied a frame later";
    RunFrames(3);
    EXPECT_EQ(headerRect.SizeDelta(), Vector2(1500, 300));
}

TEST_F(LayoutComponentsTest, LayoutElementOpensOnlyItsAnimatedAxis) {
    auto& object = Platform::GameObject::Create("Row");
    auto& element = object.AddComponent<Platform::LayoutElement>();
    element.PreferredWidth = 33;
    element.PreferredHeight = 0;
    auto& row = object.AddComponent<UILayoutElement>();
    // The two flags pick the axes, width off and height on. The target width of 200 is therefore
    // ignored and 33 has to survive, while the height runs from 0 to 120 in 0.2 s.
    row.Configure(&element, {200, 120}, false, true, 0.2f);
    bool shown = false;
    row.Show([&] { shown = true; });
    Tick(0.2);
    EXPECT_FLOAT_EQ(element.PreferredHeight, 120);
    EXPECT_FLOAT_EQ(element.PreferredWidth, 33);
    EXPECT_TRUE(shown);
    row.HideImmediate();
    EXPECT_FLOAT_EQ(element.PreferredHeight, 0);
}

TEST_F(LayoutComponentsTest, ActivityShowsAfterItsDelayAndHidesAfterItsFade) {
    auto& object = Platform::GameObject::Create("Element");
    auto& group = object.AddComponent<Platform::CanvasGroup>();
    auto& activity = object.AddComponent<UICanvasGroupActivityComponent>();
    activity.SetContent(&group);
    // A fade of 0.3 s after a delay of 0.2 s. When showing, the object is still off at 0.1, on at
    // 0.25 and finished by 0.55. When hiding, it remains on at 0.45 and is off at 0.55, past the
    // 0.5 that delay and fade take together.
    activity.SetTiming(0.3f, 0.2f);
    activity.SetActive(false, false, true);
    EXPECT_FALSE(object.ActiveSelf());
    activity.SetActive(true, true, false);
    Tick(0.1);
    EXPECT_FALSE(object.ActiveSelf()) << "still in its delay";
    Tick(0.15);
    EXPECT_TRUE(object.ActiveSelf());
    Tick(0.3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(object.GetTransform().LocalScale(), Platform::Vector3::one);
    activity.SetActive(true, true, false);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&activity)) << "already active: nothing";
    activity.SetActive(false, true, false);
    Tick(0.2);
    Tick(0.25);
    EXPECT_TRUE(object.ActiveSelf());
    Tick(0.1);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(LayoutComponentsTest, RectObserverReportsSizeChangesToTheSpriteFitter) {
    auto& canvas = Platform::GameObject::Create("Canvas");
    auto& rect = Rect(canvas, {100, 100});
    auto& observer = canvas.AddComponent<RectTransformObserver>();
    int changes = 0;
    auto counted = observer.DimensionsChanged().Subscribe([&](RectTransformObserver&) { ++changes; });
    auto& sprite = Platform::GameObject::Create("Sprite");
    sprite.GetTransform().SetLocalScale({2, 2, 2});
    auto& fitter = sprite.AddComponent<UISpriteRendererScreenFitter>();
    fitter.SetObserver(&observer);
    canvas.GetTransform().SetLocalScale({4, 4, 4});
    // The scale change above raises no event; this resize does, and the fitter then divides the
    // sprite's own scale by the canvas's: 2 / 4 = 0.5.
    rect.SetSizeDelta({200, 100});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sprite.GetTransform().LocalScale(), Platform::Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
