#pragma once
// The tutorial overlay on a canvas of 1000 x 2000 units at scale 1 (a display pixel is a canvas
// unit; the surface's local origin is its centre, pixel (500, 1000)), with a button under the
// shade, an event system, and frames of 10 ms.
#include <memory>

#include "narrative/TutorialController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/RectHoleImage.h"

namespace OverlayTests {

inline constexpr Platform::Vector2 Centre{500.0f, 1000.0f};

class OverlayTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    /// One frame of 10 ms.
    void Step();
    /// Frames until `seconds` since the test began.
    void StepUntil(double seconds);
    double Now() const { return _elapsed; }
    /// A finger down and up at a pixel, over three frames.
    void Tap(Platform::Vector2 pixel);
    static Platform::Vector2 PixelOf(Platform::Vector2 local) { return local + Centre; }
    static Platform::GameObject& Stretched(Platform::GameObject& parent, const char* name);

    Platform::GameObject* _root = nullptr;
    Platform::Button* _under = nullptr;
    int _underClicks = 0;
    Wendax::UI::RectHoleImage* _holeImage = nullptr;
    Platform::Image* _clickHand = nullptr;
    Platform::Image* _slideHand = nullptr;
    Platform::Image* _holdProgress = nullptr;
    std::shared_ptr<Platform::Sprite> _normal = std::make_shared<Platform::Sprite>("hand");
    std::shared_ptr<Platform::Sprite> _pressed = std::make_shared<Platform::Sprite>("hand_pressed");
    Game::TutorialOverlay _overlay;
    Game::TutorialController _tutorials;
    double _elapsed = 0;
    Platform::Subscription _clicked;
};

}  // namespace OverlayTests
