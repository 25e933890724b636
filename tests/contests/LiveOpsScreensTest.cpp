/*
 * Drives the contest reward and tutorial screens, and the popup shown when voting is refused
 * offline, through the frame loop. Each test opens its subject, steps frames until the object
 * turns up in the scene, and then reads its state or raises its button's click event as a tap
 * would. The end of a screen is seen through the callback given to Open, which sets a local flag
 * that the test steps towards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "contests/liveops/LiveOpsModel.h"
#include "contests/liveops/LiveOpsScreens.h"
#include "contests/liveops/LiveOpsScreensContent.h"
#include "contests/vote/VotingHandler.h"
#include "platform/device/Network.h"
#include "screens/NoInternetConnectionPopup.h"
#include "state/GameSaveData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "screens/ResultScreenTestSupport.h"
#include "services/localization/LocalizationService.h"

namespace {

using Game::LiveOpsRewardScreen;
using Game::LiveOpsTutorialScreen;

class LiveOpsScreensTest : public ResultScreenTests::ResultScreenTest {
protected:
    // The base fixture is set up first; the contents of the contest screens are registered on top
    // of it, before a test opens one.
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::LiveOpsScreensContent::Register();
    }
    // Steps until a T exists and is interactable, so that the taps which follow do not reach a
    // screen still opening. The object is looked up afresh at each check.
    template <class T>
    T* Loaded() {
        T* found = nullptr;
        StepUntil([&] { return (found = Platform::SceneManager::FindFirstObjectByType<T>()) != nullptr && found->Interactable(); });
        return found;
    }
    // Gives the raw key as the expected text while localization is not ready.
    static std::string Text(const char* key) {
        auto& localization = Wendax::Localization::LocalizationService::Instance();
        return localization.IsReady() ? localization.GetLocalizedString(key) : std::string(key);
    }
    static Game::LiveOpsEventRewardSettings Reward(const char* id, std::int32_t value, bool hidden) {
        Game::LiveOpsEventRewardSettings entry;
        entry.Reward = Game::RewardSettings::Create(Game::EntityType::Resource, id, value);
        entry.IsHiden = hidden;
        return entry;
    }
};

TEST_F(LiveOpsScreensTest, RewardsShowInTurnAHiddenOneFirstAsAClosedBoxThenTheScreenCloses) {
    auto contest = std::make_shared<Game::Contests::LiveOpsEvent>(nullptr, 1, Game::LiveOpsEventSettings{"Living_M_Contest"},
                                                                 Platform::DateTime::UtcNow(), Platform::TimeSpan::FromMinutes(60));
    // The first reward is open and the second hidden, so one run covers both ways of showing a
    // reward.
    contest->SetEventRewards({Reward("Gems", 5, false), Reward("Bucks", 300, true)});
    bool closed = false;
    LiveOpsRewardScreen::Open(contest, [&] { closed = true; });
    auto* screen = Loaded<LiveOpsRewardScreen>();
    ASSERT_NE(nullptr, screen);
    // The index points at the reward still to come: with Gems (0) on show it is 1.
    EXPECT_EQ(1, screen->NextRewardIndex());
    EXPECT_FALSE(screen->IsGiftBoxShown());
    EXPECT_EQ(Text(LiveOpsRewardScreen::TapToContinueKey), screen->_tapText->GetText());

    // This tap only brings up the closed box for Bucks. The reward itself has not been shown, so
    // the index stays at 1.
    screen->_continueButton->OnClick().Raise();
    EXPECT_TRUE(screen->IsGiftBoxShown());
    EXPECT_EQ(1, screen->NextRewardIndex());
    EXPECT_EQ(Text(LiveOpsRewardScreen::TapToOpenKey), screen->_tapText->GetText());

    // The second tap opens the box. The index reaches 2 some frames later, hence the stepping
    // instead of a direct check.
    screen->_continueButton->OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return screen->NextRewardIndex() == 2; }));
    EXPECT_FALSE(screen->IsGiftBoxShown());
    EXPECT_EQ(Text(LiveOpsRewardScreen::TapToContinueKey), screen->_tapText->GetText());
    EXPECT_FALSE(closed);

    // Index 2 equals the number of rewards, so there is nothing left to show and this tap closes
    // the screen.
    screen->_continueButton->OnClick().Raise();
    EXPECT_TRUE(StepUntil([&] { return closed; }));
}

TEST_F(LiveOpsScreensTest, AContestWithoutRewardsClosesAtTheFirstStep) {
    // SetEventRewards is not called, so the reward list is empty and the screen has to close
    // without a tap.
    auto contest = std::make_shared<Game::Contests::LiveOpsEvent>(nullptr, 1, Game::LiveOpsEventSettings{"Living_M_Contest"},
                                                                 Platform::DateTime::UtcNow(), Platform::TimeSpan::FromMinutes(60));
    bool closed = false;
    LiveOpsRewardScreen::Open(contest, [&] { closed = true; });
    EXPECT_TRUE(StepUntil([&] { return closed; }));
}

TEST_F(LiveOpsScreensTest, TheTutorialsCloseButtonAppearsOneAndAHalfSecondsAfterTheContents) {
    bool closed = false;
    LiveOpsTutorialScreen::Open([&] { closed = true; });
    LiveOpsTutorialScreen* screen = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (screen = Platform::SceneManager::FindFirstObjectByType<LiveOpsTutorialScreen>()) != nullptr; }));
    // The button's scale tells whether it can be seen: above 0 it has begun to appear, at 1 it is
    // fully grown.
    auto& close = screen->_closeButton->GetTransform();
    const double loaded = Loop().UnscaledTime();
    // The -1 marks "not seen yet", so only the first frame with a visible button is recorded. If
    // the button never appears, the value stays negative and the lower bound below fails.
    double firstSeen = -1;
    StepUntil([&] {
        if (close.LocalScale().x > 0 && firstSeen < 0) firstSeen = Loop().UnscaledTime() - loaded;
        return close.LocalScale().x >= 1;
    });
    EXPECT_GE(firstSeen, LiveOpsTutorialScreen::CloseButtonDelay);
    // Frames are discrete and the time is counted from when the screen was found, so the button
    // gets 1.5 seconds of leeway after the delay.
    EXPECT_LT(firstSeen, LiveOpsTutorialScreen::CloseButtonDelay + 1.5);
    EXPECT_FLOAT_EQ(1, close.LocalScale().x);
    screen->_closeButton->OnClick().Raise();
    EXPECT_TRUE(StepUntil([&] { return closed; }));
}

TEST_F(LiveOpsScreensTest, VotingOfflineOutsideItsTutorialTellsThePlayerWhy) {
    // With this flag on, the check would count as part of the voting tutorial, which is not the
    // case under test.
    Game::GameSaveData::Instance()->Tutorials().ShowVoteVariantsTutorial = false;
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    EXPECT_FALSE(Game::VotingHandler::Instance().CheckVotingAvailability());
    Game::NoInternetConnectionPopup* popup = nullptr;
    // The refusal is returned at once, but the popup is found only by stepping frames.
    ASSERT_TRUE(StepUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::NoInternetConnectionPopup>()) != nullptr; }));
    EXPECT_EQ(std::optional<std::string>(Text("no_connection_voting_key")), popup->Parameters().AdditionalMessage);
    // Reachability is shared by the whole process; left as it is, later tests would start offline.
    Platform::Network::Reset();
}

}  // namespace
