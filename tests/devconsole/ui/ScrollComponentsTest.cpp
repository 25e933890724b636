/*
 * Checks how a scroll view nested in another shares a drag with it, how scroll content is sized
 * against its viewport, and that a size change is reported. The drag tests build an outer and an
 * inner view, play one gesture on the inner one and compare the calls recorded by the outer with
 * the movement of the inner content. The sizing tests build a viewport, a content object with a
 * layout group and a row, then force a layout pass and read the resulting rectangles. BuildNested,
 * or an assignment to nested, has to come before Gesture.
 */
#include "devconsole/ui/ScrollComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConsoleUiSupport.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace {

using Platform::GameObject;
using Platform::PointerEventData;
using Platform::RectTransform;
using Platform::Vector2;
using Vornis::DevConsole::UI::NestedScrollRect;

/// The outer scroll view, recording the drag events it receives.
class DragRecorder final : public Platform::DraggableScrollRect {
public:
    // The overrides below record without calling the base class, so the outer view never moves and
    // the list holds exactly the calls that were handed to it, in order.
    std::vector<std::string> calls;
    void OnInitializePotentialDrag(PointerEventData&) override { calls.push_back("potential"); }
    void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
};

// Both pointers refer to components owned by their scene objects and are null until a test sets
// them; Gesture uses nested without checking it.
class ScrollComponentsTest : public ConsoleUiTests::ConsoleUiTest {
protected:
    /// An outer scroll view with a recorder, and inside it a nested view that scrolls only
    /// horizontally, with a content wider than its viewport.
    void BuildNested() {
        auto& outer = GameObject::Create("Outer");
        outer.AddComponent<RectTransform>().SetSizeDelta({1000, 1000});
        recorder = &outer.AddComponent<DragRecorder>();
        auto& inner = GameObject::Create("Inner");
        // The parent is set before the nested view is added, so the outer view is already above it
        // whenever it starts to search.
        inner.SetParent(&outer, false);
        inner.AddComponent<RectTransform>().SetSizeDelta({100, 100});
        nested = &inner.AddComponent<NestedScrollRect>();
        // With vertical scrolling off, the horizontal axis is the own axis, and a mainly vertical
        // drag belongs to the outer view.
        nested->SetVertical(false);
        auto& content = GameObject::Create("Content");
        content.SetParent(&inner, false);
        auto& rect = content.AddComponent<RectTransform>();
        // Content 400 wide in a view 100 wide leaves 300 units to scroll; without that room a drag
        // along the own axis might not move anything.
        rect.SetSizeDelta({400, 100});
        nested->SetContent(&rect);
    }

    /// Begin, two drag steps and the end of one gesture whose steps move by `step`.
    void Gesture(Vector2 step) {
        PointerEventData data;
        nested->OnInitializePotentialDrag(data);
        // The first step is set before the begin, because the direction of the gesture has to be
        // known there: it decides who gets the drag until it ends.
        data.Delta = step;
        data.Position = step;
        nested->OnBeginDrag(data);
        // Begin stands at one step, so the two drags go to two and three: for a step of (3, 10)
        // the positions are (3, 10), (6, 20) and (9, 30).
        for (int i = 2; i <= 3; ++i) {
            data.Position = step * static_cast<float>(i);
            nested->OnDrag(data);
        }
        // The nested view reports a drag in progress even if the outer view is the one that
        // scrolls, and it must drop that state at the end in both cases.
        EXPECT_TRUE(nested->IsDragging());
        nested->OnEndDrag(data);
        EXPECT_FALSE(nested->IsDragging());
    }

    DragRecorder* recorder = nullptr;
    NestedScrollRect* nested = nullptr;
};

TEST_F(ScrollComponentsTest, ADragAcrossTheOwnAxisReachesTheOuterViewOncePerStep) {
    BuildNested();
    int raised = 0;
    nested->BeginDrag().SubscribeForever([&](PointerEventData&) { ++raised; });
    // The vertical part 10 outweighs the horizontal 3, so the drag crosses the axis of the nested
    // view and is handed on.
    Gesture({3, 10});
    // The potential drag comes first, before any direction is known. The two "drag" entries match
    // the two steps of the gesture: a duplicate would make the outer view scroll twice as far.
    EXPECT_EQ((std::vector<std::string>{"potential", "begin", "drag", "drag", "end"}), recorder->calls);
    EXPECT_EQ(1, raised) << "the nested view reports the handed-on begin too";
    // The step has a horizontal part of 3, which the nested view could have used; none of it may
    // leak into its content.
    EXPECT_FLOAT_EQ(0, nested->Content()->AnchoredPosition().x) << "a handed-on drag leaves the own content";
}

TEST_F(ScrollComponentsTest, ADragAlongTheOwnAxisOrEvenStaysWithTheNestedView) {
    // The first step is mainly horizontal and the second is an exact tie, which the nested view
    // keeps. Both go left, so the content's x must fall below 0.
    for (Vector2 step : {Vector2(-10, 3), Vector2(-5, -5)}) {
        SCOPED_TRACE(step.x);
        // Builds a second, separate pair of views on the second pass; recorder and nested then
        // point to the new pair, so the calls of the first are not counted again.
        BuildNested();
        Gesture(step);
        EXPECT_EQ((std::vector<std::string>{"potential"}), recorder->calls) << "only the potential drag is handed on";
        EXPECT_LT(nested->Content()->AnchoredPosition().x, 0) << "the nested view moved its own content";
    }
}

TEST_F(ScrollComponentsTest, WithoutAnyScrollViewAboveTheDragStaysAndTheSearchIsLogged) {
    // The capture starts before the view exists, so messages logged at any point of its creation
    // or use are in the list.
    Platform::ConsoleCapture console;
    auto& lone = GameObject::Create("Lone");
    lone.AddComponent<RectTransform>();
    nested = &lone.AddComponent<NestedScrollRect>();
    nested->SetVertical(false);
    // This drag would be handed on if there were an outer view. With none, and with no content set
    // either, the gesture must still run through, and the checks inside Gesture show that the drag
    // is kept.
    Gesture({1, 10});
    const auto& messages = console.Messages();
    EXPECT_NE(messages.end(), std::find(messages.begin(), messages.end(), "Failed to get LinkedComponents"));
    EXPECT_NE(messages.end(), std::find(messages.begin(), messages.end(), "No parent object of 'Lone' has a scroll view."));
}

TEST_F(ScrollComponentsTest, ScrollContentIsNeverSmallerThanItsViewport) {
    auto& viewportObject = GameObject::Create("Viewport");
    auto& viewport = viewportObject.AddComponent<RectTransform>();
    viewport.SetSizeDelta({300, 500});
    auto& contentObject = GameObject::Create("Content");
    contentObject.SetParent(&viewportObject, false);
    auto& content = contentObject.AddComponent<RectTransform>();
    // The content starts stretched across the viewport's width. The fitter has to bring the
    // anchors together, because with separate anchors the size would also depend on the parent's
    // rectangle.
    content.SetAnchors({0, 1}, {1, 1});
    auto& group = contentObject.AddComponent<Platform::VerticalLayoutGroup>();
    group.ChildControlHeight = true;
    auto& child = GameObject::Create("Row");
    child.SetParent(&contentObject, false);
    child.AddComponent<RectTransform>();
    // The row prefers 120, far less than the viewport's 500, so the height checked first comes
    // from the viewport and not from the rows.
    child.AddComponent<Platform::LayoutElement>().PreferredHeight = 120;
    auto& fitter = contentObject.AddComponent<Vornis::DevConsole::UI::ScrollContentSizeFitter>();
    // The viewport is assigned before the rebuild, since the fitter needs its size as the lower
    // limit.
    fitter._viewport = &viewport;
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_EQ(content.AnchorMin(), content.AnchorMax()) << "the anchors meet on both axes";
    EXPECT_FLOAT_EQ(500, content.GetRect().height);
    EXPECT_FLOAT_EQ(300, content.GetRect().width);

    // Now 800 exceeds 500, so the content follows its rows: the height is the larger of the two,
    // worked out again at each rebuild.
    child.GetComponent<Platform::LayoutElement>()->PreferredHeight = 800;
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(800, content.GetRect().height) << "a larger preferred size is followed";
}

// A page that scrolls only up and down: content wider than the viewport would be cut off for
// good, so it is laid out in the viewport's width; a view that scrolls sideways keeps it wide.
TEST_F(ScrollComponentsTest, ScrollContentIsAsWideAsAViewportThatDoesNotScrollSideways) {
    // The two passes differ in one setting, horizontal scrolling, so it alone explains a width of
    // 300 in one and 900 in the other.
    for (const bool sideways : {false, true}) {
        SCOPED_TRACE(sideways ? "scrolls sideways" : "scrolls up and down only");
        auto& viewportObject = GameObject::Create("Viewport");
        auto& viewport = viewportObject.AddComponent<RectTransform>();
        viewport.SetSizeDelta({300, 500});
        // The scroll view sits on the viewport object itself, above the content, where the fitter
        // can learn which directions scroll.
        auto& scroll = viewportObject.AddComponent<Vornis::DevConsole::UI::NestedScrollRect>();
        scroll.SetHorizontal(sideways);
        scroll.SetVertical(true);
        auto& contentObject = GameObject::Create("Content");
        contentObject.SetParent(&viewportObject, false);
        auto& content = contentObject.AddComponent<RectTransform>();
        content.SetAnchors({0, 1}, {1, 1});
        auto& group = contentObject.AddComponent<Platform::VerticalLayoutGroup>();
        group.ChildControlWidth = group.ChildControlHeight = true;
        auto& child = GameObject::Create("Row");
        child.SetParent(&contentObject, false);
        auto& row = child.AddComponent<RectTransform>();
        auto& element = child.AddComponent<Platform::LayoutElement>();
        // Both preferred sizes exceed the 300 by 500 viewport, so the width shows whether it is
        // held back, while the height must grow to 800 in both passes.
        element.PreferredWidth = 900;
        element.PreferredHeight = 800;
        auto& fitter = contentObject.AddComponent<Vornis::DevConsole::UI::ScrollContentSizeFitter>();
        fitter._viewport = &viewport;
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        // After the first rebuild the content's width is checked alone; the row is measured after
        // the second.
        EXPECT_FLOAT_EQ(sideways ? 900 : 300, content.GetRect().width);
        // The rows take the content's new width when its group lays them out again.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        EXPECT_FLOAT_EQ(sideways ? 900 : 300, row.GetRect().width) << "the rows follow";
        EXPECT_FLOAT_EQ(800, content.GetRect().height) << "up and down it still grows";
        // Removes the viewport at once, with the content and row below it, so that the next pass
        // starts without the objects of this one.
        Platform::Object::DestroyImmediate(&viewportObject);
    }
}

TEST_F(ScrollComponentsTest, SizeChangesAreReported) {
    auto& object = GameObject::Create("Rows");
    auto& rect = object.AddComponent<RectTransform>();
    auto& handler = object.AddComponent<Vornis::DevConsole::UI::DimensionsChangeHandler>();
    int changes = 0;
    handler.Changed().SubscribeForever([&] { ++changes; });
    rect.SetSizeDelta({10, 20});
    // Asks for at least one report, not exactly one, because width and height change together and
    // the number of reports for that is left open.
    EXPECT_GE(changes, 1);
}

}  // namespace
