// The screens' layout and animation helpers: canvas-group and text animations, the scale fitter,
// the dynamic padding, the width copy, the snapping scroll, the scroll content fitter, the
// sorting-order modifier and the game's switch.
#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/UIAnimationExtensions.h"
#include "ui/kit/UILayoutHelpers.h"
#include "ui/kit/UIToggle.h"

namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using namespace Wendax::UI;

// Builds small object trees for the UI helpers, moves time forward by hand and reads back scales,
// colours, paddings and positions. Time enters by three routes: Tick advances unscaled time for
// the tweens, RunFrames runs whole frames for helpers that poll or wait, and the bounce test feeds
// the tween engine directly. Helpers that act at once are checked with no step in between, so
// adding a tick there would hide a lost immediate update. Expected values are worked out from the
// sizes and durations each test sets up itself.
class LayoutHelpersTest : public KitTests::KitTest {
protected:
    static void Tick(double seconds) { KitTests::TickUnscaled(seconds); }
    // Adds a new RectTransform instead of looking for an existing one, so each object goes through
    // here once; later size changes use the returned reference.
    static RectTransform& Rect(GameObject& object, Vector2 size) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(LayoutHelpersTest, ShowCanvasGroupWaitsThenFadesThenScales) {
    auto& object = GameObject::Create("Screen");
    auto& group = object.AddComponent<Platform::CanvasGroup>();
    group.SetAlpha(0);
    object.GetTransform().SetLocalScale(Platform::Vector3::zero);
    // The second argument is the wait before anything moves. The fade is complete by 0.7 s and the
    // scale by 0.9 s, so the three stages run one after another.
    UIAnimationExtensions::ShowCanvasGroup(group, 0.5f);
    Tick(0.5);
    EXPECT_EQ(group.Alpha(), 0) << "half a second of real time first";
    Tick(0.2);
    EXPECT_NEAR(group.Alpha(), 1, 1e-5);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 0) << "the scale follows the fade";
    Tick(0.2);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1, 1e-5);

    // The final false turns the animation off: although a duration of 0.2 s is passed, a 0.01 s
    // tick is enough to find both alpha and scale at 0.
    UIAnimationExtensions::HideCanvasGroup(group, 0, 0.2f, false);
    Tick(0.01);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 0);
}

TEST_F(LayoutHelpersTest, HideTextWithoutAnimationActsAtOnce) {
    auto& text = GameObject::Create("Label").AddComponent<Platform::Text>();
    // No tick follows this call, so the colour and scale must be written before it returns,
    // whatever the duration argument says.
    UIAnimationExtensions::HideText(text, 0.2f, false);
    EXPECT_EQ(text.GetColor().a, 0);
    EXPECT_EQ(text.GetTransform().LocalScale().x, 0);
    UIAnimationExtensions::ShowText(text);
    // Just over 0.2 s covers the default show animation. Alpha and scale both finish inside it, so
    // here they do not queue up as they do for a canvas group.
    Tick(0.21);
    EXPECT_NEAR(text.GetColor().a, 1, 1e-5);
    EXPECT_NEAR(text.GetTransform().LocalScale().x, 1, 1e-5);
}

TEST_F(LayoutHelpersTest, LightBounceReturnsToOneOnceAndCallsBack) {
    auto& t = GameObject::Create("Badge").GetTransform();
    int calls = 0;
    // Two bounces of 0.1 s up to 1.2 and 0.1 s down to 0.9 take 4 x 0.1 = 0.4 s, which is the 40
    // ticks of 0.01 s below.
    UIAnimationExtensions::LightBounce(t, 2, 1.2f, 0.9f, 0, 0.1f, [&] { ++calls; });
    auto& engine = Platform::Tweening::TweenEngine::Instance();
    // The unscaled delta is 0, so progress here proves that the bounce follows the first, scaled
    // delta; the Tick helper would not show this.
    for (int i = 0; i < 40; ++i) engine.Tick(0.01f, 0.0f);  // scaled time
    EXPECT_NEAR(t.LocalScale().x, 0.9f, 1e-4) << "two bounces end at the minimum";
    EXPECT_EQ(calls, 0);
    // The return from 0.9 to 1 fits into these 0.06 s, and the callback fires only after it, not
    // when the last bounce ends.
    for (int i = 0; i < 6; ++i) engine.Tick(0.01f, 0.0f);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4);
    EXPECT_EQ(calls, 1);
}

TEST_F(LayoutHelpersTest, ScaleFitterFitsTheParentsWidth) {
    auto& parent = GameObject::Create("Parent");
    Rect(parent, {540, 100});
    auto& child = parent.CreateChild("Panel");
    auto& rect = Rect(child, {1080, 300});
    auto& fitter = child.AddComponent<UIScaleFitter>();
    // The scale is the parent's width over the child's own: 540 / 1080 = 0.5, applied to y as well
    // to keep the proportions.
    fitter.UpdateLayout();
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().y, 0.5f);
    // 540 / 270 = 2, with no UpdateLayout call in between: the child's own size change triggers
    // the fit.
    rect.SetSizeDelta({270, 300});
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 2) << "a size change refits";
    parent.GetComponent<RectTransform>()->SetSizeDelta({1080, 100});
    // The parent's resize is picked up by polling, so a frame has to pass before 1080 / 270 = 4
    // appears.
    RunFrames(1);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 4) << "the target's width is watched every frame";
    // A zero width cannot be divided by, so the fitter falls back to scale 1 instead of keeping
    // the earlier 4.
    rect.SetSizeDelta({0, 300});
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 1) << "no own width: scale 1";
}

TEST_F(LayoutHelpersTest, DynamicPaddingCountsActiveChildren) {
    auto& row = GameObject::Create("Row");
    Rect(row, {500, 100});
    auto& group = row.AddComponent<Platform::HorizontalLayoutGroup>();
    for (int i = 0; i < 3; ++i) row.CreateChild("Item" + std::to_string(i));
    // Three children exist but two are active, so the first result is the padding for several
    // elements, 30. One active child then gives 10, and none gives 0 rather than the
    // single-element value.
    row.Children()[2]->SetActive(false);
    auto& padding = row.AddComponent<HorizontalDynamicPadding>();
    padding.singleElementPadding = 10;
    padding.multipleElementsPadding = 30;
    padding.paddingToModify = PaddingSide::Right;
    padding.UpdatePadding();
    EXPECT_EQ(group.Padding.right, 30);
    row.Children()[1]->SetActive(false);
    padding.UpdatePadding();
    EXPECT_EQ(group.Padding.right, 10);
    row.Children()[0]->SetActive(false);
    padding.UpdatePadding();
    EXPECT_EQ(group.Padding.right, 0);
    EXPECT_EQ(group.Padding.left, 0) << "only its own side";
}

TEST_F(LayoutHelpersTest, WidthCopyWaitsAFrame) {
    auto& source = GameObject::Create("Source");
    auto& sourceRect = Rect(source, {320, 40});
    auto& target = GameObject::Create("Target");
    auto& element = target.AddComponent<Platform::LayoutElement>();
    target.AddComponent<RectTransformWidthCopy>().SetParts(&sourceRect, &element, 24);
    RunFrames(1);
    // -1 is the layout element's unset minimum width, so nothing has been copied after the first
    // frame. The second frame writes 320 + 24 = 344.
    EXPECT_EQ(element.MinWidth, -1);
    RunFrames(1);
    EXPECT_EQ(element.MinWidth, 344);
}

TEST_F(LayoutHelpersTest, SnapBringsTheNearestItemToTheCentreWhenADragEnds) {
    auto& scroll = GameObject::Create("Scroll");
    auto& trigger = scroll.AddComponent<Platform::EventTrigger>();
    auto& content = Rect(scroll.CreateChild("Content"), {900, 100});
    std::vector<RectTransform*> items;
    for (float x : {0.0f, 300.0f, 600.0f}) {
        auto& item = Rect(content.GetGameObject().CreateChild("Item"), {300, 100});
        item.SetAnchoredPosition({x, 0});
        items.push_back(&item);
    }
    // The object stays inactive until SetParts has run, so the component has its content and
    // trigger when it first becomes active.
    scroll.SetActive(false);
    auto& snap = scroll.AddComponent<ScrollSnapToCenter>();
    snap.SetParts(&content, &trigger, 0.5f);
    scroll.SetActive(true);
    snap.SetTransforms(items);

    // Content at x puts an item at x plus the item's own offset, and snapping moves the content to
    // minus the chosen offset. At -350 the items lie at -350, -50 and 250, so the second wins and
    // the content goes to -300. At -150 the first two are both 150 away and the earlier one is
    // kept.
    struct Case {
        float at, snapped;
    } cases[] = {{-350, -300}, {-100, 0}, {-1000, -600}, {-150, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // The y of 7 is there to show that snapping changes x alone.
        content.SetAnchoredPosition({c.at, 7});
        auto pointer = Pointer();
        trigger.OnEndDrag(pointer);
        // Slightly longer than the 0.5 s snap duration passed to SetParts, so the tween has ended
        // before the position is read.
        Tick(0.51);
        EXPECT_NEAR(content.AnchoredPosition().x, c.snapped, 1e-3) << "ties go to the first item";
        EXPECT_EQ(content.AnchoredPosition().y, 7);
    }
    snap.SetTransforms({});
    content.SetAnchoredPosition({-350, 0});
    snap.Snap();
    Tick(0.51);
    EXPECT_EQ(content.AnchoredPosition().x, -350) << "no items: nothing";
}

TEST_F(LayoutHelpersTest, ScrollContentIsNeverSmallerThanItsViewport) {
    // The viewport is 1000 wide. A cell of 800 leaves the content at 1000, with scrolling off and
    // the collapsed padding; a cell of 1200 widens it to 1200, with scrolling on and the expanded
    // padding. The expected 1200 does not include the 2 x 50 of padding.
    struct Case {
        float preferred, width;
        bool scrolls;
        int padding;
    } cases[] = {{800, 1000, false, 5}, {1200, 1200, true, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred);
        auto& view = GameObject::Create("View");
        auto& viewport = Rect(view, {1000, 600});
        auto& scroll = view.AddComponent<Platform::ScrollRect>();
        scroll.SetViewport(&viewport);
        auto& contentObject = view.CreateChild("Content");
        auto& content = Rect(contentObject, {100, 600});
        scroll.SetContent(&content);
        auto& row = contentObject.AddComponent<Platform::HorizontalLayoutGroup>();
        auto& cell = Rect(contentObject.CreateChild("Cell"), {c.preferred, 600});
        (void)cell;
        auto& fitter = contentObject.AddComponent<ScrollContentSizeFitter>();
        fitter.SetScroll(&scroll);
        fitter.SetLayout(&row);
        fitter._overridePadding = true;
        // The values run left, right, top, bottom. Each axis picks its own set: in the second case
        // left and right become 50 while top stays at 1.
        fitter._collapsedPadding = {5, 5, 1, 1};
        fitter._expandedPadding = {50, 50, 9, 9};
        // The rebuild runs synchronously, so the results can be read without running a frame.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        EXPECT_FLOAT_EQ(content.GetRect().width, c.width);
        EXPECT_EQ(scroll.Horizontal(), c.scrolls);
        EXPECT_FALSE(scroll.Vertical());
        EXPECT_EQ(row.Padding.left, c.padding);
        EXPECT_EQ(row.Padding.right, c.padding);
        EXPECT_EQ(row.Padding.top, 1) << "the content is no taller than the viewport";
    }
}

TEST_F(LayoutHelpersTest, SortingOrderModifierSetsItsRenderers) {
    auto& root = GameObject::Create("Effect");
    auto& a = root.CreateChild("A").AddComponent<Platform::SpriteRenderer>();
    auto& b = root.CreateChild("B").AddComponent<Platform::SpriteRenderer>();
    b.SetSortingOrder(3);
    // Adding the component applies its default order of 1 to the renderers below it at once,
    // replacing the 3 set on B.
    auto& modifier = root.AddComponent<SortingOrderModifier>();
    EXPECT_EQ(a.SortingOrder(), 1);
    EXPECT_EQ(b.SortingOrder(), 1);
    modifier.SetSortingOrder(7);
    EXPECT_EQ(a.SortingOrder(), 7);
    a.SetSortingOrder(2);
    // The request is compared with the order the modifier last applied, not with the renderers, so
    // A keeps the 2 it was given directly.
    modifier.SetSortingOrder(7);
    EXPECT_EQ(a.SortingOrder(), 2) << "the current order: nothing to do";
}

TEST_F(LayoutHelpersTest, ToggleCrossFadesItsBackgroundsAndClicksFromTheSecondChange) {
    auto& object = GameObject::Create("Switch");
    object.SetActive(false);
    auto& toggle = object.AddComponent<UIToggle>();
    auto& knob = object.CreateChild("Knob").AddComponent<Platform::Image>();
    auto& on = object.CreateChild("On").AddComponent<Platform::Image>();
    on.SetColor({0, 1, 0, 1});
    auto& off = object.CreateChild("Off").AddComponent<Platform::Image>();
    // The parts are set while the object is inactive, so they are in place before activation and
    // the first state change.
    toggle.SetParts(nullptr, &knob, &on, &off, nullptr);
    toggle.SetPositions({40, 0, 0}, {-40, 0, 0});
    object.SetActive(true);

    // The initial state is applied without a tick: the knob already stands at the on position, x =
    // 40, and only one background is active.
    toggle.InitWith(true);
    EXPECT_TRUE(_audio->sfx.empty()) << "the first change is silent";
    EXPECT_TRUE(on.GetGameObject().ActiveSelf());
    EXPECT_FALSE(off.GetGameObject().ActiveSelf());
    EXPECT_EQ(knob.GetTransform().LocalPosition().x, 40);

    toggle.SetIsOn(false);
    EXPECT_EQ(_audio->sfx.size(), 1u);
    EXPECT_EQ(_haptics->feedback.size(), 1u);
    // Early in the cross-fade both backgrounds are active. The old one is switched off only once
    // the fade is over, which the next 0.4 s cover.
    Tick(0.02);
    EXPECT_TRUE(off.GetGameObject().ActiveSelf()) << "the new state's background comes first";
    EXPECT_TRUE(on.GetGameObject().ActiveSelf());
    Tick(0.4);
    EXPECT_FALSE(on.GetGameObject().ActiveSelf());
    EXPECT_EQ(off.GetColor(), Platform::Color(0, 1, 0, 1)) << "the off background takes the on colour";
    EXPECT_NEAR(knob.GetTransform().LocalPosition().x, -40, 1e-3);
    EXPECT_EQ(toggle.alpha(), 0) << "no group";
}

}  // namespace
