// The HUD's text hint: where its text goes around the hole, how a tap closes it, and what a
// destroyed hint leaves behind.
#include "narrative/ShadedHint.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::GameObject;
using Platform::Vector2;

/// A hint over a whole canvas of 1000 x 2000 (its rectangle is (-500, -1000, 1000, 2000)) with a
/// text 100 high, and a button under it.
class ShadedHintTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        GameObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
        auto& root = GameObject::Create("HUD");
        root.AddComponent<Platform::RectTransform>().SetSizeDelta({1000.0f, 2000.0f});
        root.AddComponent<Platform::Canvas>();
        root.AddComponent<Platform::GraphicRaycaster>();
        auto& under = Stretched(root, "Button");
        under.AddComponent<Platform::Image>();
        _clicked = under.AddComponent<Platform::Button>().OnClick().Subscribe([this] { ++_underClicks; });
        // Created after the button, so it lies above the button and gets a tap first.
        _object = &Stretched(root, "ShadedHint");
        auto& shade = _object->AddComponent<Wendax::UI::RectHoleImage>();
        auto& textObject = _object->CreateChild("Text");
        auto& textRect = textObject.AddComponent<Platform::RectTransform>();
        textRect.SetSizeDelta({0.0f, 100.0f});
        _text = &textObject.AddComponent<Platform::Text>();
        _text->SetRaycastTarget(false);
        _hint = &_object->AddComponent<Game::ShadedHint>();
        _hint->SetParts(&shade, _text, nullptr);
        _target = &root.CreateChild("Target").AddComponent<Platform::RectTransform>();
        // With the pivot at the lower left corner, the anchored position is the target's lower
        // left point measured from the canvas centre.
        _target->SetPivot(Vector2::zero);
        _object->SetActive(false);
    }
    // Anchors from corner to corner with a zero size delta give the child its parent's whole
    // rectangle.
    static GameObject& Stretched(GameObject& parent, const char* name) {
        auto& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<Platform::RectTransform>();
        rect.SetAnchors(Vector2::zero, Vector2::one);
        rect.SetSizeDelta(Vector2::zero);
        return object;
    }
    // A frame is 10 ms, so the step counts in the tests read as time: 40 steps are 400 ms.
    void Step() { Loop().RunFrame(Platform::TimeSpan::FromMilliseconds(10)); }
    float TextAnchor() const { return _text->GetComponent<Platform::RectTransform>()->AnchorMin().y; }
    // Press and release are set for separate frames, so that both phases are seen; the touches are
    // emptied afterwards.
    void Tap(Vector2 pixel) {
        Platform::Input::SetTouches({{0, pixel, Platform::TouchPhase::Began}});
        Step();
        Platform::Input::SetTouches({{0, pixel, Platform::TouchPhase::Ended}});
        Step();
        Platform::Input::SetTouches({});
    }

    GameObject* _object = nullptr;
    Game::ShadedHint* _hint = nullptr;
    Platform::Text* _text = nullptr;
    Platform::RectTransform* _target = nullptr;
    int _underClicks = 0;
    Platform::Subscription _clicked;
};

TEST_F(ShadedHintTest, TheTextMovesAboveOrBelowTheHoleWhereItFitsElseStaysOnThe70PercentLine) {
    struct Case {
        float bottom, top;  // the target's span (hint space); margin 80
        float anchor;
    };
    // The 70% line lies at -1000 + 0.7 * 2000 = 400, where the text covers 350..450. With the
    // margin, 380..420 makes a hole of 300..500, and the text goes below it, centred at 250: 1250
    // / 2000 = 0.625. For -600..360 the hole ends at 440 and the text sits above it at 490, which
    // is 0.745. The third hole, -1030..1030, leaves no room on either side, and the fourth,
    // -280..-20, does not touch the text.
    for (const Case& c : {Case{380, 420, 0.625f}, Case{-600, 360, 0.745f}, Case{-950, 950, 0.7f}, Case{-200, -100, 0.7f}}) {
        SCOPED_TRACE(testing::Message() << c.bottom << ".." << c.top);
        _target->SetAnchoredPosition({0.0f, c.bottom});
        _target->SetSizeDelta({100.0f, c.top - c.bottom});
        _hint->Show(*_target, false, "hint_key", nullptr);
        EXPECT_EQ(80.0f, _hint->GetComponent<Wendax::UI::RectHoleImage>()->Margin());
        EXPECT_NEAR(c.anchor, TextAnchor(), 1e-4f);
        EXPECT_EQ("hint_key", _text->GetText());
        _hint->Hide();
        // Lets the hint fade out before the next case shows it again.
        for (int i = 0; i < 40; ++i) Step();
    }
}

TEST_F(ShadedHintTest, ATapInTheHoleClosesTheHintAndRunsTheCallbackAfterTheFadeReachingNothingBelow) {
    _target->SetAnchoredPosition({0.0f, 0.0f});
    _target->SetSizeDelta({100.0f, 100.0f});
    int called = 0;
    _hint->Show(*_target, true, "hint_key", [&] { ++called; });
    for (int i = 0; i < 40; ++i) Step();
    // The target covers 0..100 on both axes from the canvas centre, so its middle is (50, 50).
    // Pixels count from the lower left corner, which gives 500 + 50 and 1000 + 50.
    Tap({550.0f, 1050.0f});  // the hole's middle
    EXPECT_EQ(0, _underClicks) << "the tap stops at the hint";
    EXPECT_EQ(0, called);
    // The two waits bracket the fade's length: 270 ms after the tap the callback is still due, at
    // 320 ms it has run.
    for (int i = 0; i < 27; ++i) Step();
    EXPECT_EQ(0, called) << "still fading";
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(1, called);
    EXPECT_FALSE(_object->ActiveSelf());
    _hint->Hide();
    EXPECT_EQ(1, called) << "once";

    // A show while shown replaces the options: only the last callback runs.
    int first = 0, second = 0;
    _hint->Show(*_target, false, "a", [&] { ++first; });
    _hint->Show(*_target, false, "b", [&] { ++second; });
    _hint->Hide();
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);
}

TEST_F(ShadedHintTest, ATrackedTargetMovesTheHoleAndAGoneTargetLeavesItAtTheLastPlace) {
    _target->SetSizeDelta({100.0f, 50.0f});
    _hint->Show(*_target, true, "k", nullptr);
    _target->SetAnchoredPosition({200.0f, 300.0f});
    Step();
    const auto* shade = _hint->GetComponent<Wendax::UI::RectHoleImage>();
    EXPECT_EQ(Platform::Rect(200.0f, 300.0f, 100.0f, 50.0f), shade->FocusedRect());
    Platform::Object::Destroy(&_target->GetGameObject());
    Step();
    // The extra frame makes the hint update with the target already gone.
    Step();
    EXPECT_EQ(Platform::Rect(200.0f, 300.0f, 100.0f, 50.0f), shade->FocusedRect());
}

TEST_F(ShadedHintTest, ADestroyedHintRunsNoCallbackAndLeavesNoAnimationBehind) {
    _target->SetSizeDelta({100.0f, 50.0f});
    int called = 0;
    _hint->Show(*_target, true, "k", [&] { ++called; });
    // Hide starts the fade whose end would run the callback. The hint is destroyed before another
    // frame runs, and then 500 ms pass, well beyond the fade's length.
    _hint->Hide();
    Platform::Object::Destroy(_object);
    for (int i = 0; i < 50; ++i) Step();
    EXPECT_EQ(0, called);
}

}  // namespace
