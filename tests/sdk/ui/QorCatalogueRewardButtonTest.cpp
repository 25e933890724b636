/*
 * Follows a click on the catalogue buttons to the native SDK and back: the native side reports the
 * catalogue as shown, the reward button grants its amount and switches to the default variant. The
 * lasting state is the `QORCATALOGUE_REWARD` preference, which decides the variant that later
 * buttons show. `Shown` and `Offers` read the placements back from the recorded native calls.
 */
#include "sdk/ui/QorCatalogueRewardButton.h"

#include <gtest/gtest.h>

#include "SdkUiTest.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/ZTManager.h"
#include "sdk/ui/QorCatalogueButton.h"

using namespace ZentrikSdk;

namespace {

class QorCatalogueRewardButtonTest : public SdkTests::SdkUiTest {
protected:
    void SetUp() override {
        SdkUiTest::SetUp();
        // The native SDK reports the catalogue shown to the SDK's listener.
        StartSdk();
        Platform::SceneManager::SetActiveScene(Platform::SceneManager::CreateScene("Main"));
    }
    /// A reward button as a screen would hold one: both variants, each with its button.
    QorCatalogueRewardButton& MakeButton(const std::string& reward = "25") {
        auto& root = Platform::GameObject::Create("Catalogue");
        // The root is inactive while the fields are filled and becomes active as the last step, so
        // code that runs on activation finds both variants, their buttons and the label in place.
        root.SetActive(false);
        auto& button = root.AddComponent<QorCatalogueRewardButton>();
        auto& plain = root.CreateChild("Default");
        auto& rewarding = root.CreateChild("Reward");
        button.defaultQorCatalogue = &plain;
        button.rewardQorCatalogue = &rewarding;
        button.qorCatalogueButtonDefault = &plain.AddComponent<Platform::Button>();
        button.qorCatalogueButtonReward = &rewarding.AddComponent<Platform::Button>();
        button.rewardLabel = &rewarding.CreateChild("Label").AddComponent<Platform::Text>();
        // The amount is kept as text: "25" is shown as "+25" on the label and reaches the reward
        // handler as the number 25.
        button.rewardText = reward;
        root.SetActive(true);
        return button;
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> placements;
        for (const auto& call : Native().Calls("showQorCatalogue")) placements.push_back(call.Text(0));
        return placements;
    }
    std::vector<std::string> Offers() {
        std::vector<std::string> sources;
        for (const auto& call : Native().Calls("trackQorCatalogueOffer")) sources.push_back(call.Text(0));
        return sources;
    }
};

// The reward variant opens the catalogue for "button_reward"; its showing grants the reward once,
// and from then on the button is the default one.
TEST_F(QorCatalogueRewardButtonTest, TheRewardIsGrantedOnceThenTheButtonIsTheDefaultOne) {
    std::vector<int> rewards;
    ZTManager::Instance().Config.qorCatalogueRewarded = [&](int amount) { rewards.push_back(amount); };
    auto& button = MakeButton();
    RunFrames(1);
    EXPECT_TRUE(button.rewardQorCatalogue->ActiveSelf());
    EXPECT_FALSE(button.defaultQorCatalogue->ActiveSelf());
    EXPECT_EQ(button.rewardLabel->GetText(), "+25");

    button.qorCatalogueButtonReward->OnClick().Raise();
    // The report of the showing comes back through the running loop, so the test runs frames until
    // the preference turns 1 instead of checking right after the click.
    ASSERT_TRUE(RunUntil([&] { return Platform::PlayerPrefs::GetInt(QorCatalogueRewardButton::QORCATALOGUE_REWARD) == 1; }));
    Settle();
    EXPECT_EQ(rewards, std::vector<int>{25});
    EXPECT_EQ(Events("zt_catalogue_reward").size(), 1u);
    EXPECT_EQ(Events("zt_catalogue_click").at(0).Text(5), "button_reward");
    EXPECT_TRUE(button.defaultQorCatalogue->ActiveSelf());
    EXPECT_FALSE(button.rewardQorCatalogue->ActiveSelf());

    button.qorCatalogueButtonDefault->OnClick().Raise();
    Settle();
    // The two clicks name different placements, which proves that the second one went through the
    // default variant.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"button_reward", "button"}));
    EXPECT_EQ(Offers(), (std::vector<std::string>{"button_reward", "button"}));
    // The catalogue was shown a second time by now, yet neither the handler nor the reward event
    // ran again.
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Events("zt_catalogue_reward").size(), 1u);

    // Kept across runs: a new button of a later run shows the default variant at once.
    Platform::PlayerPrefs::Save();
    auto& later = MakeButton();
    // No frame runs between making the button and this check, so the saved preference must be
    // applied during activation.
    EXPECT_TRUE(later.defaultQorCatalogue->ActiveSelf());
}

TEST_F(QorCatalogueRewardButtonTest, OnlyAnEnabledButtonHearsTheCatalogueShown) {
    auto& button = MakeButton();
    button.SetEnabled(false);
    // The method is called directly, so the catalogue opens although the button is disabled. The
    // preference stays 0 because a disabled button does not take the report, and without it there
    // is no grant.
    button.OpenQorCatalogue();
    Settle();
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(QorCatalogueRewardButton::QORCATALOGUE_REWARD), 0);
    EXPECT_TRUE(Events("zt_catalogue_reward").empty());
}

TEST_F(QorCatalogueRewardButtonTest, ThePlainButtonOffersAndOpensTheCatalogue) {
    auto& root = Platform::GameObject::Create("Plain");
    auto& plain = root.AddComponent<QorCatalogueButton>();
    plain.qorCatalogueButton = &root.AddComponent<Platform::Button>();
    RunFrames(1);
    plain.qorCatalogueButton->OnClick().Raise();
    Settle();
    EXPECT_EQ(Offers(), std::vector<std::string>{"button"});
    EXPECT_EQ(Shown(), std::vector<std::string>{"button"});
    EXPECT_EQ(Native().Calls("showQorCatalogue").at(0).Text(1), "");
}

}  // namespace
