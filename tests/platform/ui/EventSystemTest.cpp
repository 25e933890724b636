/*
 * Sends simulated touches through the event system and checks which object gets the down, up,
 * click and drag events, and how canvas scaling, clipping and layout decide what lies under a
 * finger. A test builds canvases with raycasters, sets touches, runs frames so they are delivered,
 * and compares the names that recorder components wrote into the fixture's journal. Taking the
 * journal also empties it, so each check sees the events since the last one. Screen resolution and
 * touches are set through static calls, and objects are destroyed between cases so that earlier
 * canvases do not catch later touches.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasSorting.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

/// Notes "<object>.down", ".up" and ".click" in a shared journal.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    // Holds a reference to the caller's vector, which must outlive the component. Sharing one
    // vector between recorders is what keeps the order of events across objects.
    explicit PointerRecorder(std::vector<std::string>& journal) : _journal(journal) {}
    void OnPointerDown(PointerEventData&) override { _journal.push_back(Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { _journal.push_back(Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { _journal.push_back(Name() + ".click"); }

private:
    std::vector<std::string>& _journal;
};

/// Only clicks.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    // With no down or up handler here, a press on this object leaves no line until the click
    // itself.
    explicit ClickRecorder(std::vector<std::string>& journal) : _journal(journal) {}
    void OnPointerClick(PointerEventData&) override { _journal.push_back(Name() + ".click"); }

private:
    std::vector<std::string>& _journal;
};

class EventSystemTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // Touches are handed out by this component, so it is in place before a test makes its
        // first tap.
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    /// A display-sized canvas (1080 x 1920) with a raycaster.
    Canvas& MakeCanvas(const std::string& name, int sortingOrder, float planeDistance,
                       RenderMode mode = RenderMode::ScreenSpaceCamera) {
        auto& object = GameObject::Create(name);
        object.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetRenderMode(mode);
        canvas.SetSortingOrder(sortingOrder);
        canvas.SetPlaneDistance(planeDistance);
        // A canvas is hit through this raycaster; switching it off takes the whole canvas out of
        // reach of touches.
        object.AddComponent<GraphicRaycaster>();
        return canvas;
    }
    /// A full-size image under `parent` that records pointer events.
    GameObject& Target(GameObject& parent, const std::string& name) {
        auto& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        // Anchors from corner to corner with no extra size make the rectangle exactly its
        // parent's, so a tap anywhere on the parent meets it.
        rect.SetAnchors(Vector2::zero, Vector2::one);
        rect.SetSizeDelta(Vector2::zero);
        // The image is what a raycast hits, and the recorder on the same object is then the
        // nearest handler.
        object.AddComponent<Image>();
        object.AddComponent<PointerRecorder>(journal);
        return object;
    }
    // Each phase lasts two frames, yet the expected lists hold one down and one up, so a touch
    // held over frames is not delivered twice. Clearing the touches at the end lets the next tap
    // begin with a new finger.
    void Tap(Vector2 down, Vector2 up) {
        Input::SetTouches({{0, down, TouchPhase::Began}});
        RunFrames(2);
        Input::SetTouches({{0, up, TouchPhase::Ended}});
        RunFrames(2);
        Input::SetTouches({});
        RunFrames(1);
    }
    void Tap(Vector2 at) { Tap(at, at); }
    // Hands over the lines and leaves an empty journal in one step.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, ATouchReachesTheTopmostTargetBySortingOrderThenPlaneDistanceThenDrawOrder) {
    struct Case {
        const char* name;
        int orderA;
        float distanceA;
        int orderB;
        float distanceB;
        const char* winner;
    };
    // The sorting order decides first: order 2 at distance 500 beats order 1 at 100. The distance
    // counts only on a tie, 880 before 890. The swapped rows show that the result does not hang on
    // which canvas was made first.
    const Case cases[] = {
        {"higher sorting order wins", 2, 500, 1, 100, "A"},
        {"higher sorting order wins over a nearer plane", 1, 100, 2, 500, "B"},
        {"same order: the nearer plane wins", 5, 880, 5, 890, "A"},
        {"same order: the nearer plane wins, other way", 5, 890, 5, 880, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& a = MakeCanvas("CanvasA", c.orderA, c.distanceA);
        Target(a.GetGameObject(), "A");
        auto& b = MakeCanvas("CanvasB", c.orderB, c.distanceB);
        Target(b.GetGameObject(), "B");
        // The middle of the 1080 x 1920 display, covered by both full-size targets.
        Tap({540, 960});
        const std::string w = c.winner;
        EXPECT_EQ((std::vector<std::string>{w + ".down", w + ".up", w + ".click"}), Take());
        Object::Destroy(&a.GetGameObject());
        Object::Destroy(&b.GetGameObject());
        // Destroy takes effect with the frame, so both canvases are gone before the next case taps
        // the same spot.
        RunFrames(1);
    }

    auto& canvas = MakeCanvas("Canvas", 0, 100);
    Target(canvas.GetGameObject(), "Below");
    // Both images fill the same canvas, so order and distance are equal and the later sibling
    // wins.
    Target(canvas.GetGameObject(), "Above");
    Tap({10, 10});
    EXPECT_EQ((std::vector<std::string>{"Above.down", "Above.up", "Above.click"}), Take()) << "drawn later is on top";
}

TEST_F(EventSystemTest, ANestedCanvasThatOverridesTheSortingIsHitByItsOwnOrderNotItsRoots) {
    for (const bool overrides : {true, false}) {
        SCOPED_TRACE(overrides);
        // The root at order 0 holds a nested canvas of order 5; another root at order 2 lies between.
        auto& low = MakeCanvas("Low", 0, 100, RenderMode::ScreenSpaceOverlay);
        auto& nestedObject = low.GetGameObject().CreateChild("Nested");
        auto& nestedRect = nestedObject.AddComponent<RectTransform>();
        nestedRect.SetAnchors(Vector2::zero, Vector2::one);
        nestedRect.SetSizeDelta(Vector2::zero);
        auto& nested = nestedObject.AddComponent<Canvas>();
        // With the override the nested canvas competes at 5 and beats Middle's 2. Without it, it
        // takes Low's 0, so its own 5 is ignored and Middle wins.
        nested.SetOverrideSorting(overrides);
        nested.SetSortingOrder(5);
        nestedObject.AddComponent<GraphicRaycaster>();
        Target(nestedObject, "Nested");
        auto& middle = MakeCanvas("Middle", 2, 100, RenderMode::ScreenSpaceOverlay);
        Target(middle.GetGameObject(), "Middle");
        Tap({540, 960});
        const std::string winner = overrides ? "Nested" : "Middle";
        EXPECT_EQ((std::vector<std::string>{winner + ".down", winner + ".up", winner + ".click"}), Take());
        // The sorting canvas is the one whose order is used: the nested canvas itself when it
        // overrides, otherwise its root.
        EXPECT_EQ(overrides ? &nested : &low, &SortingCanvas(nested));
        Object::Destroy(&low.GetGameObject());
        Object::Destroy(&middle.GetGameObject());
        RunFrames(1);
    }
}

TEST_F(EventSystemTest, TargetsThatTakeNoRaycastsLetTheTouchThrough) {
    auto& canvas = MakeCanvas("Canvas", 0, 100);
    Target(canvas.GetGameObject(), "Below");
    auto& above = Target(canvas.GetGameObject(), "Above");

    above.GetComponent<Image>()->SetRaycastTarget(false);
    Tap({10, 10});
    EXPECT_EQ((std::vector<std::string>{"Below.down", "Below.up", "Below.click"}), Take()) << "not a raycast target";

    // Made a raycast target again first, so that the group alone explains why the touch passes
    // through.
    above.GetComponent<Image>()->SetRaycastTarget(true);
    above.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Tap({10, 10});
    EXPECT_EQ((std::vector<std::string>{"Below.down", "Below.up", "Below.click"}), Take())
        << "under a group that lets through";

    // Below was hit a moment ago and has not changed; with the canvas's raycaster off, neither
    // image gets anything.
    canvas.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Tap({10, 10});
    EXPECT_TRUE(Take().empty()) << "a canvas without an active raycaster is not hit";
}

TEST_F(EventSystemTest, AClippingContainerLetsWhatIsBelowItBeHitAndDrawnOnlyInsideItsRect) {
    auto& canvas = MakeCanvas("Canvas", 0, 100);
    Target(canvas.GetGameObject(), "Below");
    // The left half of the display clips; inside it a quarter clips again.
    auto& clip = canvas.GetGameObject().CreateChild("Clip");
    auto& clipRect = clip.AddComponent<RectTransform>();
    // Half of 1080 wide and the full height: x 0..540, y 0..1920.
    clipRect.SetAnchors(Vector2::zero, {0.5f, 1});
    clipRect.SetSizeDelta(Vector2::zero);
    auto& mask = clip.AddComponent<RectMask2D>();
    auto& inner = clip.CreateChild("Inner");
    auto& innerRect = inner.AddComponent<RectTransform>();
    // Anchors may lie outside the parent. Of the 540 wide clip, 0.5..1.5 is x 270..810, and the
    // lower half is y 0..960, so the inner container sticks out of the outer one by 270.
    innerRect.SetAnchors({0.5f, 0}, {1.5f, 0.5f});
    innerRect.SetSizeDelta(Vector2::zero);
    inner.AddComponent<RectMask2D>();
    // Stretched over the whole canvas, below both containers.
    auto& wide = Target(inner, "Wide");
    // Relative to the inner 540 x 960 this is x -270..810 and y 0..1920, larger than the container
    // on the left and at the top, so the clipping decides what can be hit.
    wide.GetComponent<RectTransform>()->SetAnchors({-1, 0}, {1, 2});

    struct Case {
        Vector2 at;
        const char* hit;
    };
    // Both containers overlap in x 270..540, y 0..960, and (400, 400) is in there. The others each
    // miss one: x 100 is left of the inner container, x 800 right of the outer one, and y 1500
    // above the inner one.
    const Case cases[] = {{{400, 400}, "Wide"}, {{100, 400}, "Below"}, {{800, 400}, "Below"}, {{400, 1500}, "Below"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        Tap(c.at);
        const std::string h = c.hit;
        EXPECT_EQ((std::vector<std::string>{h + ".down", h + ".up", h + ".click"}), Take());
    }
    const auto visible = wide.GetComponent<Image>()->VisibleRectInRoot();
    ASSERT_TRUE(visible.has_value());
    EXPECT_EQ(*visible, Rect(270, 0, 270, 960)) << "drawn only where both containers overlap";

    // Without the outer container the inner one alone clips, so x 800 is within 270..810 and the
    // visible width grows from 270 to 540.
    mask.SetEnabled(false);
    Tap({800, 400});
    EXPECT_EQ((std::vector<std::string>{"Wide.down", "Wide.up", "Wide.click"}), Take()) << "a disabled container clips nothing";
    EXPECT_EQ(*wide.GetComponent<Image>()->VisibleRectInRoot(), Rect(270, 0, 540, 960));

    mask.SetEnabled(true);
    // The inner container now spans 324..810, and the shift by 400 makes it 724..1210, clear of
    // the outer one's right edge at 540. Nothing of the image is left to show or hit.
    innerRect.SetAnchors({0.6f, 0}, {1.5f, 0.5f});
    innerRect.SetAnchoredPosition({400, 0});
    EXPECT_FALSE(wide.GetComponent<Image>()->VisibleRectInRoot().has_value()) << "containers that do not meet show nothing";
    Tap({700, 400});
    EXPECT_EQ((std::vector<std::string>{"Below.down", "Below.up", "Below.click"}), Take());
}

TEST_F(EventSystemTest, ThePressGoesToTheNearestHandlerAndAClickNeedsTheSameHandlerOnRelease) {
    auto& canvas = MakeCanvas("Canvas", 0, 100);
    auto& left = canvas.GetGameObject().CreateChild("Left");
    auto& leftRect = left.AddComponent<RectTransform>();
    leftRect.SetAnchors({0, 0}, {0.5f, 1});
    leftRect.SetSizeDelta(Vector2::zero);
    // The click handler sits on the parent, while the image that gets hit is on the label below
    // it. The event has to climb from the hit object to find a handler.
    left.AddComponent<ClickRecorder>(journal);
    auto& label = left.CreateChild("Label");
    label.AddComponent<RectTransform>().SetAnchors(Vector2::zero, Vector2::one);
    label.GetComponent<RectTransform>()->SetSizeDelta(Vector2::zero);
    label.AddComponent<Image>();
    auto& right = canvas.GetGameObject().CreateChild("Right");
    auto& rightRect = right.AddComponent<RectTransform>();
    rightRect.SetAnchors({0.5f, 0}, {1, 1});
    rightRect.SetSizeDelta(Vector2::zero);
    right.AddComponent<Image>();
    right.AddComponent<PointerRecorder>(journal);

    Tap({100, 100});
    EXPECT_EQ(std::vector<std::string>{"Left.click"}, Take()) << "the label's parent handles it";
    // The up goes to the object that took the press, wherever the finger is lifted. Left would be
    // the click handler at that point, but it is not the one pressed, so neither side gets a
    // click.
    Tap({1000, 100}, {100, 100});
    EXPECT_EQ((std::vector<std::string>{"Right.down", "Right.up"}), Take()) << "released over another handler";

    Input::SetTouches({{0, {1000, 100}, TouchPhase::Began}});
    RunFrames(1);
    // A cancelled finger still gives the pressed object its up, so it is not left held down, but
    // no click follows.
    Input::SetTouches({{0, {1000, 100}, TouchPhase::Canceled}});
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"Right.down", "Right.up"}), Take()) << "a cancelled finger clicks nothing";

    Input::SetTouches({{0, {1000, 100}, TouchPhase::Began}});
    RunFrames(1);
    // Switched off while the finger is down: the release that follows reaches nobody, and the
    // journal stays at the down.
    EventSystem::Current()->SetEnabled(false);
    EXPECT_EQ(nullptr, EventSystem::Current());
    Input::SetTouches({{0, {1000, 100}, TouchPhase::Ended}});
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>{"Right.down"}, Take()) << "a disabled event system delivers nothing more";
    // The first event system still exists but is disabled, so the current one has to be looked for
    // among the enabled ones.
    auto& second = GameObject::Create("SecondEventSystem").AddComponent<EventSystem>();
    EXPECT_EQ(&second, EventSystem::Current()) << "the disabled one is passed over";
}

/// Notes the drag events and the used flag each one arrived with; uses the end of the drag.
class DragJournal : public Component,
                    public IInitializePotentialDragHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler,
                    public IPointerClickHandler {
public:
    explicit DragJournal(std::vector<std::string>& journal) : _journal(journal) {}
    void OnInitializePotentialDrag(PointerEventData& data) override { Note("potential", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(PointerEventData& data) override {
        // Noted before the use, so the end's own line shows the flag as it arrived and the mark
        // first appears on the event after it.
        Note("end", data);
        data.Use();
    }
    void OnPointerClick(PointerEventData& data) override { Note("click", data); }

private:
    // Adds " used" when the flag was already set on arrival, which makes the flag visible in the
    // compared lists.
    void Note(const char* what, const PointerEventData& data) { _journal.push_back(std::string(what) + (data.Used ? " used" : "")); }
    std::vector<std::string>& _journal;
};

TEST_F(EventSystemTest, APressTellsTheDragHandlerAndAUseMarksOnlyTheRestOfItsDelivery) {
    auto& canvas = MakeCanvas("Canvas", 0, 100);
    auto& area = canvas.GetGameObject().CreateChild("Area");
    auto& rect = area.AddComponent<RectTransform>();
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    area.AddComponent<Image>();
    area.AddComponent<DragJournal>(journal);

    Input::SetTouches({{0, {100, 100}, TouchPhase::Began}});
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>{"potential"}, Take()) << "told on the press, before any move";
    // One move of 50 pixels is enough to start the drag, so begin and drag arrive in the same
    // frame.
    Input::SetTouches({{0, {100, 150}, TouchPhase::Moved}});
    RunFrames(1);
    // The end of the drag is delivered before the click and shares its data, which is how the use
    // shows up there. Area handles both the drag and the click, and here the drag does not cancel
    // the click.
    Input::SetTouches({{0, {100, 150}, TouchPhase::Ended}});
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"begin", "drag", "end", "click used"}), Take())
        << "the end's use reaches the click of the same release";

    // A tap without a move brings neither begin nor drag nor end, so nobody uses the data and the
    // click arrives unmarked.
    Tap({100, 100});
    EXPECT_EQ((std::vector<std::string>{"potential", "click"}), Take()) << "a new press starts unused";
}

TEST_F(EventSystemTest, TheScalerSizesTheRootCanvasForTheDisplayAndTouchesFollowTheScale) {
    struct Case {
        const char* name;
        CanvasScaler::ScaleMode mode;
        Resolution display;
        float match;
        float expectedFactor;
    };
    // Against the 1080 x 1920 reference, a 2160 x 1920 display gives 2160 / 1080 = 2 on width and
    // 1920 / 1920 = 1 on height. A match of 0 takes the first, 1 the second. At 0.5 the logarithms
    // are averaged, (1 + 0) / 2, and 2 to the power 0.5 is about 1.4142, where a plain average
    // would give 1.5.
    const Case cases[] = {
        {"constant pixel size keeps its factor",
         CanvasScaler::ScaleMode::ConstantPixelSize,
         {1080, 1920, {60, 1}},
         0,
         2},
        {"half the reference width", CanvasScaler::ScaleMode::ScaleWithScreenSize, {540, 960, {60, 1}}, 0, 0.5f},
        {"wider display matched on width", CanvasScaler::ScaleMode::ScaleWithScreenSize, {2160, 1920, {60, 1}}, 0, 2},
        {"wider display matched on height", CanvasScaler::ScaleMode::ScaleWithScreenSize, {2160, 1920, {60, 1}}, 1, 1},
        {"blended in log space",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         {2160, 1920, {60, 1}},
         0.5f,
         1.41421354f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetCurrentResolution(c.display);
        auto& object = GameObject::Create("Canvas");
        // Kept inactive while it is put together, so the scaler first acts when all its settings
        // are in place. Activation then applies them without a frame having to run.
        object.SetActive(false);
        auto& rect = object.AddComponent<RectTransform>();
        auto& canvas = object.AddComponent<Canvas>();
        auto& scaler = object.AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(c.mode);
        // Set in every case but used in the constant mode alone; the other modes work out their
        // factor from the display.
        scaler.SetScaleFactor(2);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(c.match);
        object.SetActive(true);
        EXPECT_FLOAT_EQ(c.expectedFactor, canvas.ScaleFactor());
        EXPECT_EQ(Rect(0, 0, float(c.display.width), float(c.display.height)), canvas.PixelRect());
        // The canvas measures the display in its own units: 540 / 0.5 = 1080 wide and 960 / 0.5 =
        // 1920 high for the half-size display.
        EXPECT_EQ(Vector2(c.display.width / c.expectedFactor, c.display.height / c.expectedFactor),
                  rect.GetRect().Size());
        Object::Destroy(&object);
        RunFrames(1);
    }

    Screen::SetCurrentResolution({540, 960, {60, 1}});
    auto& canvas = MakeCanvas("Scaled", 0, 100);
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    // This object was active before the scaler got its settings, so they are applied by hand.
    // Width and height both give 0.5 here, so the match value makes no difference.
    scaler.Handle();
    auto& corner = canvas.GetGameObject().CreateChild("Corner");
    auto& rect = corner.AddComponent<RectTransform>();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({200, 200});  // canvas units: 100 x 100 pixels
    corner.AddComponent<Image>();
    corner.AddComponent<PointerRecorder>(journal);
    // The corner covers pixels x 440..540 and y 860..960. So x 480 is inside it and x 420 outside,
    // though 420 would be inside if the 200 units were taken as pixels.
    Tap({480, 900});
    EXPECT_EQ(3u, Take().size()) << "inside the top-right 100 pixels";
    Tap({420, 900});
    EXPECT_TRUE(Take().empty()) << "outside them";
}

/// Counts the size changes its rectangle is told of.
class SizeListener : public Component, public IRectTransformDimensionsListener {
public:
    void OnRectTransformDimensionsChange() override { ++changes; }
    int changes = 0;
};

TEST_F(EventSystemTest, TheScalerTellsTheCanvasBelowOnlyOfARealChange) {
    Screen::SetCurrentResolution({1080, 1920, {60, 1}});
    auto& object = GameObject::Create("Canvas");
    auto& rect = object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0);
    auto& child = object.CreateChild("Child");
    child.AddComponent<RectTransform>();
    auto& listener = child.AddComponent<SizeListener>();
    RunFrames(2);
    // Setting up may itself report changes, so later counts are compared with this one and not
    // with 0.
    const int settled = listener.changes;
    RunFrames(10);
    EXPECT_EQ(settled, listener.changes) << "frames that change nothing tell nobody";
    // Half the display at half the scale: the same canvas, nobody told.
    Screen::SetCurrentResolution({540, 960, {60, 1}});
    RunFrames(1);
    EXPECT_EQ(settled, listener.changes);
    EXPECT_EQ(Vector2(1080, 1920), rect.GetRect().Size());
    // Width decides, so the factor is 2 and the canvas becomes 2160 / 2 by 1920 / 2. The height
    // falls from 1920 to 960, a real change that has to be passed on.
    Screen::SetCurrentResolution({2160, 1920, {60, 1}});
    RunFrames(1);
    EXPECT_GT(listener.changes, settled) << "a new canvas size is told";
    EXPECT_EQ(Vector2(1080, 960), rect.GetRect().Size()) << "matched on width: twice the reference's scale";
    Screen::Reset();
}

TEST_F(EventSystemTest, ALayoutRebuildRunsTheFittersAndScalersOfTheSubtreeNow) {
    auto& object = GameObject::Create("Canvas");
    object.SetActive(false);
    auto& root = object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    auto& picture = object.CreateChild("Picture");
    auto& pictureRect = picture.AddComponent<RectTransform>();
    auto& fitter = picture.AddComponent<AspectRatioFitter>();
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    object.SetActive(true);
    // With its aspect of 1 the picture has to cover the 1080 x 1920 canvas, so it takes the longer
    // side for both: 1920 x 1920.
    EXPECT_EQ(Vector2(1920, 1920), pictureRect.GetRect().Size());

    Screen::SetCurrentResolution({2160, 1920, {60, 1}});
    // No frame runs after the display change, so the new sizes can come from this call alone.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_EQ(Vector2(1080, 960), root.GetRect().Size()) << "the scaler's factor is 2 on width";
    // The longer side of the new 1080 x 960 canvas is 1080. Had the fitter run before the scaler,
    // it would have measured the old canvas and stayed at 1920.
    EXPECT_EQ(Vector2(1080, 1080), pictureRect.GetRect().Size()) << "the fitter ran after the scaler";
}

TEST_F(EventSystemTest, UiComponentsCopyTheirSettingsButNotTheirListeners) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    auto& original = GameObject::Create("Dialog");
    auto& canvas = original.AddComponent<Canvas>();
    canvas.SetSortingOrder(12);
    // The camera is not part of the tree being copied, so the copy has to keep pointing at this
    // same one.
    canvas.SetWorldCamera(&camera);
    auto& button = original.CreateChild("Ok").AddComponent<Button>();
    button.SetInteractable(false);
    int clicks = 0;
    auto clicked = button.OnClick().Subscribe([&] { ++clicks; });
    auto& image = button.GetGameObject().AddComponent<Image>();
    image.SetColor(Color::red);
    image.SetMaterial(std::make_shared<Material>("Glow"));

    auto& copy = Object::Instantiate(original);
    auto* canvasCopy = copy.GetComponent<Canvas>();
    EXPECT_EQ(12, canvasCopy->SortingOrder());
    EXPECT_EQ(&camera, canvasCopy->WorldCamera()) << "the camera is outside the copied tree";
    auto* buttonCopy = copy.GetChild(0).GetComponent<Button>();
    EXPECT_FALSE(buttonCopy->Interactable());
    EXPECT_EQ(0u, buttonCopy->OnClick().ListenerCount()) << "run-time listeners are not settings";
    auto* imageCopy = copy.GetChild(0).GetComponent<Image>();
    EXPECT_EQ(Color::red, imageCopy->GetColor());
    // Compares the pointers, so an equal but separate material would fail.
    EXPECT_EQ(image.GetMaterial(), imageCopy->GetMaterial()) << "materials are shared, as assets are";
}

TEST_F(EventSystemTest, CollidersSeenByAPhysicsRaycasterTakePointerEventsUnderTheInterface) {
    Screen::SetCurrentResolution({1080, 1920, {}});
    auto& eye = GameObject::Create("Eye");
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    // Looking along +z from z = -10, the camera has both boxes straight ahead in the middle of the
    // display: Near at a distance of 10 and Far at 15.
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& raycaster = eye.AddComponent<PhysicsRaycaster>();
    // Makes a collider on the view's axis that records pointer events. Depth and layer are given
    // so that the boxes can be told apart by distance and by mask.
    const auto box = [&](const std::string& name, float z, const char* layer) -> GameObject& {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition({0, 0, z});
        object.SetLayer(LayerMask::NameToLayer(layer));
        object.AddComponent<BoxCollider>();
        object.AddComponent<PointerRecorder>(journal);
        return object;
    };
    box("Far", 5, "Default");
    auto& near = box("Near", 0, "RoomButtons");
    Tap({540, 960});
    EXPECT_EQ((std::vector<std::string>{"Near.down", "Near.up", "Near.click"}), Take()) << "the nearest collider";

    // Near is on another layer and drops out, so the ray goes on to Far behind it.
    raycaster.SetEventMask(LayerMask::GetMask({"Default"}));
    Tap({540, 960});
    EXPECT_EQ((std::vector<std::string>{"Far.down", "Far.up", "Far.click"}), Take()) << "layers outside the mask are skipped";
    Tap({100, 960});
    EXPECT_TRUE(Take().empty()) << "nothing under the point";

    // All bits set lets every layer in again, so both colliders could be hit when the panel is
    // added.
    raycaster.SetEventMask(-1);
    // Even a sorting order of -100 puts the canvas ahead of the colliders; the order ranks
    // canvases among themselves.
    Target(MakeCanvas("Overlay", -100, 100).GetGameObject(), "Panel");
    Tap({540, 960});
    EXPECT_EQ((std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}), Take()) << "the interface lies over the room";
    (void)near;
}

// A finger dragged over a vertical scroll view moves its content by the move, no further than
// the content's ends, reports each move, and releases the button it went down on without a click.
TEST_F(EventSystemTest, ADragOverAScrollViewMovesItsContentWithinItsEndsAndClicksNothing) {
    auto& canvas = MakeCanvas("Canvas", 0, 100, RenderMode::ScreenSpaceOverlay);
    auto& view = canvas.GetGameObject().CreateChild("View");
    auto& viewRect = view.AddComponent<RectTransform>();
    // Centred on the display, the view covers y 460..1460. The content hangs from its top edge and
    // is 1600 high, so it can move up by 1600 - 1000 = 600 at most.
    viewRect.SetSizeDelta({1080, 1000});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    auto& content = view.CreateChild("Content");
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({1080, 1600});
    scroll.SetContent(&contentRect);
    // The cell fills the content and takes the presses, while the scroll view above it in the tree
    // takes the drags.
    Target(content, "Cell");
    std::vector<float> moves;
    auto recording = scroll.OnValueChanged().Subscribe([&](Vector2 at) { moves.push_back(at.y); });
    // Puts the finger down, moves it in a single step and lifts it, with one frame for each phase,
    // so a drag makes one report.
    const auto drag = [&](Vector2 from, Vector2 to) {
        Input::SetTouches({{0, from, TouchPhase::Began}});
        RunFrames(1);
        Input::SetTouches({{0, to, TouchPhase::Moved}});
        RunFrames(1);
        Input::SetTouches({{0, to, TouchPhase::Ended}});
        RunFrames(1);
        Input::SetTouches({});
        RunFrames(1);
    };
    drag({540, 700}, {540, 1000});
    EXPECT_EQ(contentRect.AnchoredPosition().y, 300.0f);
    // Once the drag begins the scroll view takes over and the cell gets its up early. The two are
    // different objects, and so the press ends without a click.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Cell.down", "Cell.up"})) << "released at the drag's start, no click";
    // Asks for 800 more from 300, which would be 1100, and stops at the limit of 600.
    drag({540, 700}, {540, 1500});
    EXPECT_EQ(contentRect.AnchoredPosition().y, 600.0f) << "its bottom end reached the viewport's";
    // The start at y 1500 is above the view's top edge, 1460. The content moved up by 600 covers
    // 460..2060 and nothing clips it, so the cell is still hit there. The 1300 downward then ends
    // at 0.
    drag({540, 1500}, {540, 200});
    EXPECT_EQ(contentRect.AnchoredPosition().y, 0.0f) << "its top end back at the viewport's";
    // One entry for each drag, holding the position after it was limited and not the distance
    // asked for.
    EXPECT_EQ(moves, (std::vector<float>{300.0f, 600.0f, 0.0f}));
    // Throws away the downs and ups of the last two drags, so the tap is judged by its own events.
    Take();
    Tap({540, 700});
    EXPECT_EQ(Take(), (std::vector<std::string>{"Cell.down", "Cell.up", "Cell.click"})) << "a tap still clicks";
}

}  // namespace
