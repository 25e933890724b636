/*
 * Builds small trees under one portrait canvas and checks what elements work out from their place
 * in them: their canvas, their rect, their fitted size and their faded alpha. SetUp supplies the
 * canvas and a panel stretched over it; most elements hang below that panel, so their expected
 * numbers come from 1080 x 1920. Results are read straight after the setters, with no frame run in
 * between. Destroying the camera is the exception: it is followed by one frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

/// A portrait canvas of 1080 x 1920 with a full-screen panel under it.
class UITree : public TestSupport::FrameLoopTest {
protected:
    // A size delta is added to the span between the anchors. With the anchors on the parent's
    // corners and a delta of zero, the panel is exactly as large as the canvas and follows it when
    // a test resizes it.
    void SetUp() override {
        canvasObject = &GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>().SetSizeDelta({1080.0f, 1920.0f});
        panel = &canvasObject->CreateChild("Panel");
        panelRect = &panel->AddComponent<RectTransform>();
        panelRect->SetAnchors(Vector2::zero, Vector2::one);
        panelRect->SetSizeDelta(Vector2::zero);
    }
    /// A child of the panel with a RectTransform.
    RectTransform& Element(const char* name) { return panel->CreateChild(name).AddComponent<RectTransform>(); }

    // Plain pointers that SetUp fills in for each test. The fixture does not own the objects and
    // never deletes them.
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    RectTransform* panelRect = nullptr;
};

TEST_F(UITree, CanvasSettingsAndCameraHandle) {
    EXPECT_EQ(RenderMode::ScreenSpaceOverlay, canvas->RenderMode());
    EXPECT_FLOAT_EQ(Canvas::DefaultPlaneDistance, canvas->PlaneDistance());
    EXPECT_EQ(nullptr, canvas->WorldCamera());

    auto& camera = GameObject::Create("UICamera").AddComponent<Camera>();
    EXPECT_EQ(CameraClearFlags::Skybox, camera.ClearFlags());
    EXPECT_EQ(-1, camera.CullingMask()) << "every layer";
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetSortingOrder(10);
    canvas->SetPlaneDistance(5.0f);
    canvas->SetWorldCamera(&camera);
    EXPECT_EQ(RenderMode::ScreenSpaceCamera, canvas->RenderMode());
    EXPECT_EQ(10, canvas->SortingOrder());
    EXPECT_FLOAT_EQ(5.0f, canvas->PlaneDistance());
    EXPECT_EQ(&camera, canvas->WorldCamera());

    // The check comes after a whole frame, so it says nothing about what the canvas returns
    // between the Destroy call and the end of that frame.
    Object::Destroy(&camera.GetGameObject());
    RunFrames(1);
    EXPECT_EQ(nullptr, canvas->WorldCamera()) << "a destroyed camera reads as none, never dangles";
}

TEST_F(UITree, ElementsFindTheirCanvasAndNestedCanvasesTheirRoot) {
    // Nobody hands these elements a canvas. The panel has none of its own, so the lookup has to
    // climb past it to the canvas object; an object without a parent ends up with null.
    auto& image = panel->CreateChild("Icon").AddComponent<Image>();
    auto& label = panel->CreateChild("Label").AddComponent<Text>();
    EXPECT_EQ(canvas, image.GetCanvas());
    EXPECT_EQ(canvas, label.GetCanvas());
    EXPECT_EQ(nullptr, GameObject::Create("Loose").AddComponent<Image>().GetCanvas());

    // Two canvases now lie above Deep. GetCanvas stops at the first one met on the way up, while
    // RootCanvas goes on to the topmost, which for a root canvas is itself.
    GameObject& popup = panel->CreateChild("Popup");
    auto& nested = popup.AddComponent<Canvas>();
    auto& deep = popup.CreateChild("Deep").AddComponent<Image>();
    EXPECT_EQ(&nested, deep.GetCanvas()) << "the nearest canvas";
    EXPECT_TRUE(canvas->IsRootCanvas());
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(canvas, &nested.RootCanvas());
    EXPECT_EQ(canvas, &canvas->RootCanvas());
}

TEST_F(UITree, GraphicDefaultsAndClampedValues) {
    auto& image = panel->CreateChild("Icon").AddComponent<Image>();
    EXPECT_EQ(nullptr, image.GetSprite());
    EXPECT_EQ("", image.SpriteName());
    EXPECT_EQ(Color::white, image.GetColor());
    EXPECT_TRUE(image.RaycastTarget());
    EXPECT_FLOAT_EQ(1.0f, image.FillAmount());

    image.SetSprite(std::make_shared<const Sprite>("icon_gem", Rect(0, 0, 256, 128)));
    EXPECT_EQ("icon_gem", image.SpriteName());
    // The first entry spells out std::pair to give the list its element type; the bare braces
    // after it convert to that. A value inside 0 to 1 is kept, one outside moves to the nearer
    // end.
    for (auto [set, expected] : {std::pair{0.3f, 0.3f}, {-1.0f, 0.0f}, {2.0f, 1.0f}}) {
        SCOPED_TRACE(set);
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(expected, image.FillAmount());
    }

    auto& label = panel->CreateChild("Label").AddComponent<Text>();
    EXPECT_EQ(Text::DefaultFontSize, label.FontSize());
    EXPECT_EQ("", label.GetText());
    // A negative size is stored as 0, not refused: the default does not stay in place.
    label.SetFontSize(-3);
    EXPECT_EQ(0, label.FontSize());
}

TEST_F(UITree, RectsFollowAnchorsPivotAndSizeDelta) {
    EXPECT_EQ(Rect(-540, -960, 1080, 1920), panelRect->GetRect()) << "stretched over the canvas";
    // On each axis the size is the anchor span times the parent's size, plus the size delta, and
    // the rect starts at minus pivot times size. The top bar is 1 * 1080 + 0 = 1080 wide and 0 *
    // 1920 + 150 = 150 high. Its pivot (0.5, 1) puts the corner at (-540, -150).
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
        Rect expected;
    } cases[] = {
        {"fixed size, centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {-100, -50, 200, 100}},
        {"fixed size, corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {200, 100}, {0, -100, 200, 100}},
        {"top bar, stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {-540, -150, 1080, 150}},
        {"inset on every side", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {-520, -940, 1040, 1880}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Element(c.name);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(c.expected, rect.GetRect());
    }
}

// The anchors span half the panel's width, 540, so a width of 600 leaves a delta of 60. Vertically
// they meet, and the delta is the full 80. The anchors must be set first, since the delta is
// worked out from the current ones.
TEST_F(UITree, SizeWithCurrentAnchorsAccountsForTheStretch) {
    RectTransform& bar = Element("Bar");
    bar.SetAnchors({0, 0.5f}, {0.5f, 0.5f});
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
    EXPECT_EQ(Vector2(60, 80), bar.SizeDelta());
    EXPECT_EQ(Vector2(600, 80), bar.GetRect().Size());
}

TEST_F(UITree, AspectRatioFitterModes) {
    // Enveloping takes the smallest size that covers the panel, fitting the largest that stays
    // inside it. At ratio 2, matching the width gives 1080 x 540: enough to fit, too low to cover,
    // so enveloping matches the height instead and gets 1920 * 2 = 3840. The last four cases start
    // from the 100 x 100 of a new rect.
    struct Case {
        const char* name;
        AspectRatioFitter::AspectMode mode;
        float ratio;
        Vector2 expectedSize;
    } cases[] = {
        // The panel is 1080 x 1920 (ratio 0.5625).
        {"envelope a wide picture", AspectRatioFitter::AspectMode::EnvelopeParent, 2.0f, {3840, 1920}},
        {"envelope a tall picture", AspectRatioFitter::AspectMode::EnvelopeParent, 0.25f, {1080, 4320}},
        {"fit a wide picture", AspectRatioFitter::AspectMode::FitInParent, 2.0f, {1080, 540}},
        {"fit a tall picture", AspectRatioFitter::AspectMode::FitInParent, 0.25f, {480, 1920}},
        {"width controls height", AspectRatioFitter::AspectMode::WidthControlsHeight, 2.0f, {100, 50}},
        {"height controls width", AspectRatioFitter::AspectMode::HeightControlsWidth, 2.0f, {200, 100}},
        {"none", AspectRatioFitter::AspectMode::None, 2.0f, {100, 100}},
        {"zero ratio leaves the layout", AspectRatioFitter::AspectMode::EnvelopeParent, 0.0f, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& picture = panel->CreateChild(c.name);
        RectTransform& rect = picture.AddComponent<RectTransform>();
        auto& fitter = picture.AddComponent<AspectRatioFitter>();
        // The ratio goes in before the mode, so the fit made on choosing the mode already uses it.
        // A ratio of 0 is still stored and read back, though it cannot size anything.
        fitter.SetAspectRatio(c.ratio);
        fitter.SetAspectMode(c.mode);
        EXPECT_EQ(c.expectedSize, rect.GetRect().Size());
        EXPECT_FLOAT_EQ(c.ratio, fitter.AspectRatio());
    }
}

TEST_F(UITree, FitterRefitsWhenEnabledOrAskedAfterTheParentChanged) {
    GameObject& picture = panel->CreateChild("Picture");
    RectTransform& rect = picture.AddComponent<RectTransform>();
    auto& fitter = picture.AddComponent<AspectRatioFitter>();
    // Disabled before mode and ratio are set, so neither setter may touch the rect.
    fitter.SetEnabled(false);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    fitter.SetAspectRatio(1.0f);
    EXPECT_EQ(Vector2(100, 100), rect.GetRect().Size()) << "a disabled fitter changes nothing";

    // Enabling fits at once, with the settings made while disabled: a square covering 1080 x 1920
    // needs sides of 1920.
    fitter.SetEnabled(true);
    EXPECT_EQ(Vector2(1920, 1920), rect.GetRect().Size());
    EXPECT_EQ(Vector2::zero, rect.AnchoredPosition());

    // The stretched panel becomes 2400 x 1080 along with the canvas, so the covering square grows
    // to 2400. The test calls UpdateRect itself and does not depend on the fitter noticing the new
    // parent size.
    canvasObject->GetComponent<RectTransform>()->SetSizeDelta({2400, 1080});
    fitter.UpdateRect();
    EXPECT_EQ(Vector2(2400, 2400), rect.GetRect().Size());
}

TEST_F(UITree, FitterWithoutRectTransformDoesNothing) {
    GameObject& bare = panel->CreateChild("Bare");
    auto& fitter = bare.AddComponent<AspectRatioFitter>();
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    fitter.UpdateRect();
    // The fitter must not add the missing component on its own either.
    EXPECT_EQ(nullptr, bare.GetComponent<RectTransform>());
}

TEST_F(UITree, ASplashLikeViewUnderTheCanvas) {
    // The pieces a full-screen splash needs: a fading group, a picture that covers the screen and
    // catches touches, and a caption.
    GameObject& splash = canvasObject->CreateChild("Splash");
    auto& group = splash.AddComponent<CanvasGroup>();
    splash.AddComponent<RectTransform>();
    GameObject& pictureObject = splash.CreateChild("Picture");
    pictureObject.AddComponent<RectTransform>();
    auto& picture = pictureObject.AddComponent<Image>();
    auto& fitter = pictureObject.AddComponent<AspectRatioFitter>();
    auto& caption = splash.CreateChild("Caption").AddComponent<Text>();

    picture.SetSprite(std::make_shared<const Sprite>("splash", Rect(0, 0, 1024, 1024)));
    picture.SetPreserveAspect(false);
    // A 1024 x 1024 sprite gives a ratio of 1.
    fitter.SetAspectRatio(picture.GetSprite()->Width() / picture.GetSprite()->Height());
    caption.SetText("Product");
    group.SetAlpha(0.5f);

    EXPECT_EQ(Vector2(100, 100), pictureObject.GetComponent<RectTransform>()->GetRect().Size())
        << "no fitting before a mode is chosen";
    // The splash is stretched before the mode is chosen, because choosing it reads the parent's
    // size at that moment. Against a splash still 100 x 100 the picture would stay at 100 x 100.
    splash.GetComponent<RectTransform>()->SetAnchors(Vector2::zero, Vector2::one);
    splash.GetComponent<RectTransform>()->SetSizeDelta(Vector2::zero);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    EXPECT_EQ(Vector2(1920, 1920), pictureObject.GetComponent<RectTransform>()->GetRect().Size());
    // The caption has no group of its own; the 0.5 comes from the group on its parent.
    EXPECT_FLOAT_EQ(0.5f, CanvasGroup::AlphaInHierarchy(caption.GetGameObject()));
    EXPECT_TRUE(picture.ReceivesRaycasts());
    EXPECT_EQ(canvas, caption.GetCanvas());
    EXPECT_EQ(&splash, canvasObject->Find("Splash"));
    // A slash in the path steps down one level, from the splash to its child.
    EXPECT_EQ(&caption, canvasObject->Find("Splash/Caption")->GetComponent<Text>());
}

}  // namespace
