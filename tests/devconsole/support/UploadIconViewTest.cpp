#include "devconsole/support/UploadIconView.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;
using Wendax::Support::UploadIconView;

class SupportUploadIconViewTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        auto& object = GameObject::Create("UploadIcon");
        object.SetActive(false);
        auto& root = GameObject::Create("Root");
        root.SetParent(&object);
        auto& icon = GameObject::Create("Icon");
        icon.SetParent(&root);
        auto& overlay = GameObject::Create("Overlay");
        overlay.SetParent(&root);
        view = &object.AddComponent<UploadIconView>();
        view->_root = &root.AddComponent<Platform::RectTransform>();
        view->_icon = &icon.AddComponent<Platform::Image>();
        view->_iconOverlay = &overlay.AddComponent<Platform::Image>();
        overlayImage = view->_iconOverlay.Get();
        rootObject = &root;
        iconObject = &icon;
        // Everything runs on unscaled time: the console stops the game's.
        Loop().SetTimeScale(0);
    }
    /// Frames of 10 ms until `ms` have passed.
    void Step(double ms) {
        for (double passed = 0; passed < ms - 1e-6; passed += 10) Advance(10);
    }
    float RootScale() const { return rootObject->GetTransform().LocalScale().x; }
    float IconScale() const { return iconObject->GetTransform().LocalScale().x; }

    UploadIconView* view = nullptr;
    Platform::Image* overlayImage = nullptr;
    GameObject* rootObject = nullptr;
    GameObject* iconObject = nullptr;
};

// Show pops the root in over 0.25 s with an overshoot, the icon 0.1 s later; then the icon
// pulses to 1.1 and back while the overlay empties counter-clockwise and refills clockwise.
TEST_F(SupportUploadIconViewTest, ShowPopsInThenPulsesOnUnscaledTime) {
    view->Show();
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(RootScale(), 0.0f);
    Step(180);  // out-back goes past its end before settling
    EXPECT_GT(RootScale(), 1.0f);
    EXPECT_GT(IconScale(), 0.0f);
    Step(70);
    EXPECT_FLOAT_EQ(RootScale(), 1.0f);
    Step(100);  // the icon is in: the pulse starts
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    EXPECT_FLOAT_EQ(overlayImage->FillAmount(), 1.0f);
    Step(20);
    EXPECT_FALSE(overlayImage->FillClockwise());
    EXPECT_LT(overlayImage->FillAmount(), 1.0f);
    Step(500);
    EXPECT_NEAR(overlayImage->FillAmount(), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);  // the pulse waits 0.6 s
    Step(120);
    EXPECT_TRUE(overlayImage->FillClockwise());
    EXPECT_GT(IconScale(), 1.0f);
    Step(500);
    EXPECT_NEAR(overlayImage->FillAmount(), 1.0f, 0.05f);
    // Endless: a second round empties it again.
    Step(150);
    EXPECT_FALSE(overlayImage->FillClockwise());
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(view));
}

// Hide stops every animation of the view, shrinks the root away in 0.25 s and then deactivates.
TEST_F(SupportUploadIconViewTest, HideShrinksAwayAndDeactivates) {
    view->Show();
    Step(1000);
    view->Hide();
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    const float icon = IconScale();
    Step(100);
    EXPECT_GT(RootScale(), 1.0f);  // in-back first draws back
    Step(100);
    EXPECT_LT(RootScale(), 1.0f);
    EXPECT_FLOAT_EQ(IconScale(), icon);  // the pulse was stopped
    Step(60);
    EXPECT_FLOAT_EQ(RootScale(), 0.0f);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(view));
}

}  // namespace
