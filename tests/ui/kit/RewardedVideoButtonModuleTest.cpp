// The rewarded-video offer on a button and the currency purchase module.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/RewardedVideoButtonModule.h"

namespace {

using namespace Wendax::UI;

class RewardedVideoButtonModuleTest : public KitTests::KitTest {
protected:
    RewardedVideoButtonModule& Make(const std::string& placement = "ad_rewarded_get_bucks") {
        auto& object = Platform::GameObject::Create("AdButton");
        // Inactive until the views and the placement are set, because enabling the module checks
        // for a video at once. That first check is why the tests below start from a count of one.
        object.SetActive(false);
        _button = &object.AddComponent<WenButton>();
        auto& module = object.AddComponent<RewardedVideoButtonModule>();
        _ready = &object.CreateChild("Ready");
        _loading = &object.CreateChild("Loading");
        module.SetViews(_loading, _ready);
        module.SetAdsPlacement(placement);
        object.SetActive(true);
        return module;
    }
    WenButton* _button = nullptr;
    Platform::GameObject* _ready = nullptr;
    Platform::GameObject* _loading = nullptr;
};

TEST_F(RewardedVideoButtonModuleTest, EnablingWithAVideoReadyShowsItAtOnceAndPollsEveryHalfSecondOfRealTime) {
    auto& module = Make();
    EXPECT_TRUE(module.IsAdsAvailable());
    EXPECT_TRUE(_button->Interactable());
    EXPECT_TRUE(_ready->ActiveSelf());
    EXPECT_FALSE(_loading->ActiveSelf());
    EXPECT_EQ(_ads->checks.size(), 1u);

    Loop().SetTimeScale(0);
    // The change goes unnoticed until the next poll, so the button stays usable for up to half a
    // second.
    _ads->available = false;
    Advance(400);
    EXPECT_EQ(_ads->checks.size(), 1u);
    Advance(100);
    // One more millisecond carries the clock past the half second, so the test doesn't hang on how
    // the exact boundary is treated.
    Advance(1);
    EXPECT_EQ(_ads->checks.size(), 2u);
    EXPECT_FALSE(_button->Interactable());
    EXPECT_TRUE(_loading->ActiveSelf());
}

TEST_F(RewardedVideoButtonModuleTest, PlacementChangesRestartARunningPollOnly) {
    auto& module = Make();
    module.SetAdsPlacement("ad_rewarded_get_bucks");
    EXPECT_EQ(_ads->checks.size(), 1u) << "the same placement changes nothing";
    // A new placement doesn't wait for the running interval: it is checked immediately.
    module.SetAdsPlacement("ad_rewarded_premium_box");
    ASSERT_EQ(_ads->checks.size(), 2u);
    EXPECT_EQ(_ads->checks.back(), "ad_rewarded_premium_box");
    module.GetGameObject().SetActive(false);
    // Changing the placement must not start a poll on an inactive object. The second that follows
    // would hold two intervals.
    module.SetAdsPlacement("ad_rewarded_not_enought_budget_bucks");
    Advance(1000);
    EXPECT_EQ(_ads->checks.size(), 2u) << "disabled: no poll";
}

TEST_F(RewardedVideoButtonModuleTest, AClickShowsTheVideoAndTheAnswerRaisesBothEventsInOrder) {
    auto& module = Make();
    std::vector<std::string> order;
    auto starting = module.AdsImpressionStarting().Subscribe([&](RewardedVideoButtonModule&) { order.push_back("starting"); });
    // Two events answer one impression: first the one with the full result, then the plain flag
    // that says whether the video was watched.
    auto completed = module.AdImpressionCompleted().Subscribe(
        [&](RewardedVideoButtonModule& m, const Wendax::IAdsImpressionResult&) {
            EXPECT_EQ(&m, &module);
            order.push_back("completed");
        });
    auto complete = module.AdImpressionComplete().Subscribe([&](RewardedVideoButtonModule& m, bool watched) {
        EXPECT_EQ(&m, &module);
        order.push_back(watched ? "watched" : "skipped");
    });
    _button->Press();
    ASSERT_EQ(_ads->shown, std::vector<std::string>{"ad_rewarded_get_bucks"});
    // Counted after the press, so the comparison covers only the time in which the video plays;
    // the two seconds that follow would hold four polls.
    const auto checks = _ads->checks.size();
    Advance(2000);
    EXPECT_EQ(_ads->checks.size(), checks) << "no polling while the video plays";
    // Delivers the answer as the ads service would, which raises the closing events and sets the
    // poll going again.
    _ads->Close(true);
    EXPECT_EQ(order, (std::vector<std::string>{"starting", "completed", "watched"}));
    EXPECT_EQ(_ads->checks.size(), checks + 1) << "polling restarts with a check at once";
}

TEST_F(RewardedVideoButtonModuleTest, AnAnswerAfterTheModuleIsGoneDoesNothing) {
    auto& module = Make();
    int events = 0;
    auto complete = module.AdImpressionComplete().Subscribe([&](RewardedVideoButtonModule&, bool) { ++events; });
    _button->Press();
    Platform::Object::Destroy(&module.GetGameObject());
    // Destroy takes effect at the end of a frame, so frames must run before the answer arrives;
    // otherwise the module would still be there to receive it.
    RunFrames(2);
    _ads->Close(true);
    EXPECT_EQ(events, 0);
}

TEST_F(RewardedVideoButtonModuleTest, CurrencyPurchaseWithoutASaveNeedsTheWholeCostAndBuysOnce) {
    auto& object = Platform::GameObject::Create("Buy");
    auto& button = object.AddComponent<WenButton>();
    auto& module = object.AddComponent<CurrencyButtonModule>();
    auto& text = object.AddComponent<Platform::Text>();
    // The first two parts are left out; the text alone is enough to show the cost.
    module.SetParts(nullptr, nullptr, &text);
    std::vector<int> missing;
    int bought = 0;
    auto notEnough = module.NotEnough().Subscribe([&](int m) { missing.push_back(m); });
    auto success = module.SuccessPurchase().Subscribe([&] { ++bought; });
    module.Init(1, 30, "shop");
    EXPECT_EQ(text.GetText(), "30");
    EXPECT_EQ(module.Placement(), "shop");
    // With no save there is no balance to draw on, so the amount reported missing is the full cost
    // of 30.
    button.Press();
    EXPECT_EQ(missing, std::vector<int>{30});
    // A cost of zero can be met without a balance, which lets the purchase succeed.
    module.Init(1, 0, "");
    EXPECT_EQ(module.Placement(), "shop") << "an empty placement keeps the old one";
    button.Press();
    // The second press is swallowed by the one-time rule, which is on by default.
    button.Press();
    EXPECT_EQ(bought, 1) << "one-time purchase";
    // The rule is looked at when the button is pressed, so lifting it lets a module that has
    // already sold sell again.
    module.SetIsOneTimePurchase(false);
    button.Press();
    EXPECT_EQ(bought, 2);
}

}  // namespace
