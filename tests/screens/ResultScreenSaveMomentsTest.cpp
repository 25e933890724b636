// What the result screen gives is on disk as it is given: a restart right after the claim finds
// it, though the level's completion saved less than a second before.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ui/PointerEventData.h"
#include "screens/ResultScreenCurrencyReward.h"
#include "screens/ResultScreenGiftReward.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "ui/kit/WenButton.h"

namespace {

using Game::Currency;
using Game::GameSaveData;
using Game::ResultScreenStageType;

/// A gift of one key after each level.
class ResultScreenSaveMomentsTest : public ResultScreenTests::ResultScreenTest {
protected:
    std::string SettingsText() const override {
        const std::string text = ResultScreenTests::Settings;
        return text.substr(0, text.find(R"("_levelRewardsSettings")")) + R"("_levelRewardsSettings": {
            "_defaultCurrencyReward": {"reward": {"currency": 3, "value": 50}, "rewardMultiplier": 2.0},
            "_predefinedGiftRewards": [{"levelsToUnlock": 1, "rewardSettings": {"_rewardType": 1, "_id": "Keys", "_value": 1}}],
            "_levelsToUnlockGiftReward": 4}})";
    }

    static void Click(Wendax::UI::WenButton& button) {
        Platform::PointerEventData pointer;
        pointer.Button = Platform::InputButton::Left;
        button.OnPointerClick(pointer);
    }
    static bool Shown(const Platform::Component& element) { return element.GetTransform().LocalScale().x == 1.0f; }
    /// The saved balance of a currency equals the one in play, which `gained` more than before.
    static void ExpectSaved(Currency currency, std::int32_t before, std::int32_t gained) {
        const auto saved = SavedRecord();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(GameSaveData::Instance()->GetCurrency(currency), before + gained);
        EXPECT_EQ(saved->GetCurrency(currency), before + gained);
    }
};

TEST_F(ResultScreenSaveMomentsTest, TheClaimedCurrencyAndTheOpenedGiftAreSavedAtOnce) {
    Progress(0, 10);
    auto& save = *GameSaveData::Instance();
    save.GiftRewardProgression = 0;
    Game::ResultScreenInput input;
    input.CurrencyReward = Game::LevelCurrencyReward{{Currency::Bucks, 25}, 2.0f};
    input.QualityStars = 3;
    input.Progress = 1.0f;
    input.CloseWithTransition = false;
    input.AvailableStages = std::set<ResultScreenStageType>{ResultScreenStageType::CurrencyRewards, ResultScreenStageType::GiftRewards};
    auto& screen = Open(input);
    const auto bucks = save.GetBucks();
    const auto keys = save.GetKeys();
    // The level's completion saved a moment ago: a plain save would wait for the next second.
    ASSERT_TRUE(GameSaveData::SaveSafely(true));

    auto* currency = dynamic_cast<Game::ResultScreenCurrencyReward*>(screen.ActiveStage());
    ASSERT_NE(currency, nullptr);
    ASSERT_TRUE(StepUntil([&] { return currency->_canvasGroup->Interactable() && Shown(*currency->_getRewardButton); }));
    Click(*currency->_getRewardButton);
    ExpectSaved(Currency::Bucks, bucks, 25);

    Game::ResultScreenGiftReward* gift = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        gift = dynamic_cast<Game::ResultScreenGiftReward*>(screen.ActiveStage());
        return gift && Shown(*gift->_nextButton) && gift->_openButton->GetGameObject().ActiveSelf();
    }));
    Click(*gift->_nextButton);
    ExpectSaved(Currency::Keys, keys, 1);
    PressBack();
    ASSERT_TRUE(UntilClosed());
}

}  // namespace
