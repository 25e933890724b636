// The demonstration hand and the tappable character.
#include "game/level/HandForCreatives.h"

#include <gtest/gtest.h>

#include <string>

#include "game/level/ClickableCharacter.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::HandForCreatives;
using Game::HandType;
using Platform::GameObject;

// Builds the overlay each test works on. EnableHand and DisableHand are static and reach the
// overlay through Instance(), so a test creates it first and then checks the returned reference.
class HandForCreativesTest : public TestSupport::FrameLoopTest {
protected:
    /// An overlay of 1080 x 1920 with six pictures, started.
    HandForCreatives& Overlay() {
        // The screen is half the overlay's size each way, so one touch pixel is two overlay units.
        // With the origin in the middle, touch (270, 480) gives 270 * 2 - 540 = 0 and 480 * 2 -
        // 960 = 0.
        Platform::Screen::SetCurrentResolution({540, 960, {}});
        auto& object = GameObject::Create("HandForCreatives");
        object.AddComponent<Platform::RectTransform>().SetSizeDelta({1080, 1920});
        auto& hand = object.AddComponent<HandForCreatives>();
        // The order of adding matters: a hand type selects its picture by index in this list, as
        // RedNail1 selects hands[2].
        for (int i = 0; i < 6; ++i) {
            auto& picture = object.CreateChild("hand_" + std::to_string(i));
            picture.AddComponent<Platform::RectTransform>();
            hand.hands.emplace_back(&picture.AddComponent<Platform::Image>());
        }
        // The overlay hides itself when it starts, so a frame must pass before a test can rely on
        // its inactive state.
        RunFrames(1);
        return hand;
    }
};

TEST_F(HandForCreativesTest, TheHandStandsAtTheFingerRaisedWhileAnItemIsDragged) {
    HandForCreatives::EnableHand(HandType::White2);  // no overlay yet: nothing happens
    auto& hand = Overlay();
    EXPECT_EQ(&hand, HandForCreatives::Instance());
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf()) << "it hides itself once started";
    EXPECT_EQ((Platform::Vector2{0, 0}), hand.HandPosition({270, 480}, false)) << "the screen's centre";
    // The raise is 60 overlay units, which is 30 touch pixels at this resolution.
    EXPECT_EQ((Platform::Vector2{0, 60}), hand.HandPosition({270, 480}, true)) << "below a dragged item";
    EXPECT_EQ((Platform::Vector2{-540, -960}), hand.HandPosition({0, 0}, false));
}

TEST_F(HandForCreativesTest, EnablingPicksThePictureOfTheTypeAndATypeBeyondTheListShowsNone) {
    auto& hand = Overlay();
    HandForCreatives::EnableHand(HandType::RedNail1);
    EXPECT_TRUE(hand.GetGameObject().ActiveSelf());
    EXPECT_EQ(hand.hands[2].Get(), hand.CurrentHand());
    // Six pictures give indices 0 to 5, so 7 has none. The picture left on by RedNail1 must go off
    // too.
    HandForCreatives::EnableHand(static_cast<HandType>(7));
    EXPECT_EQ(nullptr, hand.CurrentHand());
    for (auto& picture : hand.hands) EXPECT_FALSE(picture->GetGameObject().ActiveSelf());
    HandForCreatives::DisableHand();
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
}

TEST_F(HandForCreativesTest, OutsideDevelopmentBuildsTouchesMoveNothing) {
    auto& hand = Overlay();
    HandForCreatives::EnableHand(HandType::White1);
    auto* picture = hand.hands[0].Get();
    auto* rect = picture->GetComponent<Platform::RectTransform>();
    // A position no touch here would produce, so a hand that followed the finger would show.
    rect->SetAnchoredPosition({7, 7});
    Platform::Input::SetTouches({{0, {100, 100}, Platform::TouchPhase::Began}});
    RunFrames(2);
    Platform::Input::SetTouches({{0, {200, 300}, Platform::TouchPhase::Moved}});
    RunFrames(2);
    EXPECT_FALSE(hand.TouchDetected());
    EXPECT_FALSE(picture->GetGameObject().ActiveSelf());
    EXPECT_EQ((Platform::Vector2{7, 7}), rect->AnchoredPosition());
    // Touches are shared input state and would otherwise stay set after this test.
    Platform::Input::SetTouches({});
}

TEST_F(HandForCreativesTest, AClickableCharacterRaisesItsEventOnEachClick) {
    auto& character = GameObject::Create("character").AddComponent<Game::ClickableCharacter>();
    int clicks = 0;
    auto subscription = character.Clicked.Subscribe([&] { ++clicks; });
    EXPECT_TRUE(character.CanBeClicked());
    character.OnPointerDown({1, 1});
    character.OnPointerUp({1, 1});
    // Press and release alone raise nothing; the event comes from OnClick, once per call.
    EXPECT_EQ(0, clicks);
    character.OnClick({1, 1}, {});
    character.OnClick({2, 2}, {});
    EXPECT_EQ(2, clicks);
}

}  // namespace
