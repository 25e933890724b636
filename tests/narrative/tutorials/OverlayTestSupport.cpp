/*
 * Builds the scene the overlay tests share and drives it by hand. SetUp makes a root canvas, a
 * full-size button with a full-size shade created after it, and an object for each kind of hint,
 * gathers their components in _overlay and attaches that to the controller. Tests then move time
 * through Step and StepUntil and press through Tap, which all advance the same _elapsed clock.
 */
#include "narrative/tutorials/OverlayTestSupport.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace OverlayTests {

// Anchors at the parent's two corners with no extra size make the rectangle as large as the
// parent, here 1000 by 2000 under the root.
Platform::GameObject& OverlayTest::Stretched(Platform::GameObject& parent, const char* name) {
    auto& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<Platform::RectTransform>();
    rect.SetAnchors(Platform::Vector2::zero, Platform::Vector2::one);
    rect.SetSizeDelta(Platform::Vector2::zero);
    return object;
}

void OverlayTest::SetUp() {
    FrameLoopTest::SetUp();
    Platform::GameObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
    _root = &Platform::GameObject::Create("Overlay");
    _root->AddComponent<Platform::RectTransform>().SetSizeDelta({1000.0f, 2000.0f});
    _overlay.Canvas = &_root->AddComponent<Platform::Canvas>();
    _root->AddComponent<Platform::GraphicRaycaster>();
    _overlay.Surface = _root->GetComponent<Platform::RectTransform>();

    auto& under = Stretched(*_root, "Under");
    under.AddComponent<Platform::Image>();
    _under = &under.AddComponent<Platform::Button>();
    // Counts the clicks that reach the button beneath the shade, so a test can tell whether a tap
    // got through. The subscription is kept in a member so that it lasts beyond SetUp.
    _clicked = _under->OnClick().Subscribe([this] { ++_underClicks; });

    auto& shade = Stretched(*_root, "Shade");
    _holeImage = &shade.AddComponent<Wendax::UI::RectHoleImage>();
    _holeImage->SetColor({0, 0, 0, 0.6f});
    _holeImage->SetMargin(30.0f);
    _holeImage->SetPadding(10.0f);
    _overlay.Shade = &shade.AddComponent<Game::TutorialShade>();
    _overlay.Shade->SetImage(_holeImage);

    auto& click = _root->CreateChild("Click");
    click.AddComponent<Platform::RectTransform>();
    _clickHand = &click.CreateChild("Hand").AddComponent<Platform::Image>();
    // The hand is only a picture. As a raycast target it could take the very tap it points at.
    _clickHand->SetRaycastTarget(false);
    _overlay.Click = &click.AddComponent<Game::ClickTutorial>();
    _overlay.Click->SetArt(_clickHand, _normal, _pressed);

    auto& slide = _root->CreateChild("Slide");
    slide.AddComponent<Platform::RectTransform>();
    _slideHand = &slide.AddComponent<Platform::Image>();
    _slideHand->SetRaycastTarget(false);
    _overlay.Slide = &slide.AddComponent<Game::SlideTutorial>();
    _overlay.Slide->SetHand(_slideHand);

    auto& rub = _root->CreateChild("Rub");
    rub.AddComponent<Platform::RectTransform>();
    _overlay.Rub = &rub.AddComponent<Game::RubTutorial>();

    auto& hold = _root->CreateChild("TapAndHold");
    hold.AddComponent<Platform::RectTransform>();
    auto& holdHand = hold.CreateChild("Hand").AddComponent<Platform::Image>();
    auto& background = hold.CreateChild("ProgressBackground").AddComponent<Platform::Image>();
    _holdProgress = &hold.CreateChild("Progress").AddComponent<Platform::Image>();
    for (auto* image : {&holdHand, &background, _holdProgress}) image->SetRaycastTarget(false);
    _overlay.TapAndHold = &hold.AddComponent<Game::TapAndHoldTutorial>();
    _overlay.TapAndHold->SetArt(&holdHand, &background, _holdProgress, _normal, _pressed);

    auto& zoom = _root->CreateChild("Zoom");
    zoom.AddComponent<Platform::RectTransform>();
    _overlay.Zoom = &zoom.AddComponent<Game::ZoomTutorial>();

    // Attached once the pointers above are filled in. The Step that follows is counted too, so a
    // test begins with Now() at 0.01, not 0.
    _tutorials.Attach(_overlay);
    _tutorials.HideAllImmediate();
    Step();
}

void OverlayTest::Step() {
    Loop().RunFrame(Platform::TimeSpan::FromMilliseconds(10));
    _elapsed += 0.01;
}

// Repeated adding of 0.01 is not exact, so without the small tolerance a sum just below the target
// would cost one more frame. From 0.01, StepUntil(0.05) runs four frames; a time already reached
// runs none.
void OverlayTest::StepUntil(double seconds) {
    while (_elapsed < seconds - 1e-9) Step();
}

// Each touch state gets a frame of its own, since a later SetTouches before the frame would
// replace it unseen. Finger 0 goes down, then up, then leaves the list, which moves Now() on by
// 0.03.
void OverlayTest::Tap(Platform::Vector2 pixel) {
    Platform::Input::SetTouches({{0, pixel, Platform::TouchPhase::Began}});
    Step();
    Platform::Input::SetTouches({{0, pixel, Platform::TouchPhase::Ended}});
    Step();
    Platform::Input::SetTouches({});
    Step();
}

}  // namespace OverlayTests
