// The resource counter's counting and the reward line's icons, texts and show and hide animation.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "ui/kit/CurrencyCounters.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/WenButton.h"

namespace {

using Platform::GameObject;
using namespace Wendax::UI;

class CurrencyCountersTest : public KitTests::KitTest {
protected:
    // Forwards to the shared unscaled tick, so the tests move tweens by exact amounts of time.
    static void Tick(double seconds) { KitTests::TickUnscaled(seconds); }
};

// Starting a count replaces the one in progress. The second count begins at the midway value, and
// its tick of 0.31 s lies just past its 0.3 s duration.
TEST_F(CurrencyCountersTest, ResourceCounterCountsOrJumpsAndANewCountStopsTheOld) {
    auto& object = GameObject::Create("Counter");
    auto& value = object.AddComponent<UIIntTextValue>();
    auto& counter = object.AddComponent<ResourceCounterControl>();
    counter.SetParts(nullptr, &value, nullptr);
    counter.SetValueTo(70);
    EXPECT_EQ(value.Value(), 70) << "the default duration shows it at once";

    counter.SetValueTo(100, 1);
    Tick(0.2);
    const int midway = value.Value();
    EXPECT_GT(midway, 70);
    EXPECT_LT(midway, 100);
    counter.SetValueTo(150, 0.3f);
    Tick(0.31);
    EXPECT_EQ(value.Value(), 150);
    // Takes the time well past the first count's one-second end. Had that count survived, it would
    // have pulled the value back to 100.
    Tick(1);
    EXPECT_EQ(value.Value(), 150) << "the first count was stopped";
}

class RewardLineTest : public CurrencyCountersTest {
protected:
    // Builds the reward line from its parts, each on a child of its own, and connects them once
    // they all exist. Parts passed as null are ones these tests do not use. The scene owns the
    // objects; the fixture keeps plain pointers to them.
    void SetUp() override {
        CurrencyCountersTest::SetUp();
        auto& root = GameObject::Create("RewardLine");
        auto& group = root.AddComponent<Platform::CanvasGroup>();
        _holder = &root.CreateChild("Holder").AddComponent<Platform::RectTransform>();
        auto& buttonObject = root.CreateChild("Button");
        buttonObject.AddComponent<WenButton>();
        _button = &buttonObject.AddComponent<RewardedVideoButtonModule>();
        _value = &root.CreateChild("Value").AddComponent<Platform::Text>();
        _multiplier = &root.CreateChild("Multiplier").AddComponent<Platform::Text>();
        _icon = &root.CreateChild("Icon").AddComponent<Platform::Image>();
        _line = &root.AddComponent<CurrencyRewardControl>();
        _line->SetCommonParts(&group, _holder, nullptr, _value);
        _line->SetParts(_button, _icon, nullptr, nullptr, _multiplier, nullptr);
    }
    float HolderScale() const { return _holder->GetTransform().LocalScale().x; }
    float ButtonScale() const { return _button->GetTransform().LocalScale().x; }

    CurrencyRewardControl* _line = nullptr;
    Platform::RectTransform* _holder = nullptr;
    RewardedVideoButtonModule* _button = nullptr;
    Platform::Text *_value = nullptr, *_multiplier = nullptr;
    Platform::Image* _icon = nullptr;
};

TEST_F(RewardLineTest, RewardAndMultiplierFillTheTextsAndTheCurrencyItsIcons) {
    _line->SetReward(40);
    EXPECT_EQ(_value->GetText(), "40");
    EXPECT_EQ(_multiplier->GetText(), "X3") << "the default multiplier";
    _line->SetRewardMultiplier(5);
    EXPECT_EQ(_multiplier->GetText(), "X5");

    auto sprite = std::make_shared<const Platform::Sprite>("gems_icon");
    _line->SetCurrencyDefinition(std::make_shared<Wendax::CurrencyDefinition>("Gems", sprite));
    // The definition's icon is expected after a frame, because the component's Start applies it.
    // The later SetCurrency call takes effect without another frame.
    RunFrames(1);  // Start fills icons and texts
    EXPECT_EQ(_icon->GetSprite(), sprite);
    EXPECT_TRUE(_icon->PreserveAspect());
    auto bucks = std::make_shared<const Platform::Sprite>("bucks_icon");
    _line->SetCurrency(std::make_shared<Wendax::CurrencyDefinition>("Bucks", bucks));
    EXPECT_EQ(_icon->GetSprite(), bucks) << "a set currency wins over the definition";
}

// Follows one show and hide cycle by its accumulated time. The holder scales first, the button
// starts 0.1 s later, and a pulse takes over once both have reached full size.
TEST_F(RewardLineTest, ShowScalesTheHolderFirstAndTheButtonLaterThenPulses) {
    _line->Show();
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(_line)) << "visible from the start: nothing to do";
    // Hiding without animation deactivates the object immediately, which gives the animated Show a
    // hidden line to start from.
    _line->Hide(false);
    EXPECT_FALSE(_line->GetGameObject().ActiveSelf());
    _line->Show(true);
    EXPECT_TRUE(_line->GetGameObject().ActiveSelf());
    // At 0.05 s the holder is already growing, while the button is still inside its delay.
    Tick(0.05);
    EXPECT_GT(HolderScale(), 0);
    EXPECT_EQ(ButtonScale(), 0) << "the button follows 0.1 s later";
    Tick(0.45);
    EXPECT_NEAR(HolderScale(), 1, 1e-5);
    EXPECT_NEAR(ButtonScale(), 1, 0.05);
    Tick(0.1);
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(_line)) << "the pulse runs with the line as id";
    // About 0.69 s after Show, far enough into the pulse for the button's scale to have left 1.
    Tick(0.09);
    EXPECT_NE(ButtonScale(), 1) << "pulsing";

    _line->Hide(true);
    // At 0.45 s the button's tween is still running, so the object must stay active; deactivating
    // it earlier would cut the animation off. By 0.55 s it has ended.
    Tick(0.45);
    EXPECT_TRUE(_line->GetGameObject().ActiveSelf()) << "until the button's tween ends";
    Tick(0.1);
    EXPECT_FALSE(_line->GetGameObject().ActiveSelf());
    EXPECT_NEAR(HolderScale(), 0, 1e-5);
}

}  // namespace
