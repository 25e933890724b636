// The tutorial overlays as the level's input sees them: the shade that keeps touches out and the
// UI rectangles that block them.
#include "narrative/TutorialController.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/WenButton.h"

namespace {

using Game::TouchBlocker;
using Game::TutorialController;

class TutorialControllerTest : public TestSupport::FrameLoopTest {
protected:
    /// A 100 x 100 rectangle around the origin (an overlay canvas's world points, no UI camera).
    TouchBlocker& MakeBlocker(Wendax::UI::WenButton** button = nullptr) {
        // The default pivot is the centre, which puts the edges at -50 and 50 on both axes.
        auto& object = Platform::GameObject::Create("Blocker");
        object.AddComponent<Platform::RectTransform>().SetSizeDelta({100.0f, 100.0f});
        auto& blocker = object.AddComponent<TouchBlocker>();
        // Without a button pointer the blocker is left with no button set; with one, the caller
        // gets the button back to change its state.
        if (button) {
            *button = &object.AddComponent<Wendax::UI::WenButton>();
            blocker.SetButton(*button);
        }
        return blocker;
    }
    TutorialController tutorials;
};

TEST_F(TutorialControllerTest, AnActiveBlockerWithAnInteractableButtonKeepsTouchesOffItsRectangleOnly) {
    Wendax::UI::WenButton* button = nullptr;
    auto& blocker = MakeBlocker(&button);
    const Platform::Vector2 inside{10.0f, -20.0f}, outside{80.0f, 0.0f};
    // The test does not hand the blocker to the controller, which finds it by itself. x = 10 and y
    // = -20 lie within 50 of the origin, while x = 80 does not.
    EXPECT_TRUE(tutorials.BlockTouch(inside));
    EXPECT_FALSE(tutorials.BlockTouch(outside));

    button->SetInteractable(false);
    EXPECT_FALSE(tutorials.BlockTouch(inside)) << "a blocker follows its button";
    button->SetInteractable(true);
    blocker.GetGameObject().SetActive(false);
    EXPECT_FALSE(tutorials.BlockTouch(inside)) << "an inactive blocker blocks nothing";
    blocker.GetGameObject().SetActive(true);
    EXPECT_TRUE(tutorials.BlockTouch(inside));
    Platform::Object::Destroy(&blocker.GetGameObject());
    // A destroyed object goes with the frame, so one has to run before the blocker is gone.
    RunFrames(1);
    EXPECT_FALSE(tutorials.BlockTouch(inside)) << "a destroyed blocker is gone";
}

TEST_F(TutorialControllerTest, TheShadeKeepsTouchesOutWhileItsObjectIsActive) {
    EXPECT_FALSE(tutorials.ShadeIsActive()) << "no shade yet";
    auto& shade = Platform::GameObject::Create("Shade");
    tutorials.SetShade(&shade);
    EXPECT_TRUE(tutorials.ShadeIsActive());
    // The controller follows the object's active state; the shade itself stays set.
    shade.SetActive(false);
    EXPECT_FALSE(tutorials.ShadeIsActive());
}

}  // namespace
