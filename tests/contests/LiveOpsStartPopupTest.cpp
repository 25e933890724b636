// The way into a contest: the start popup free for the Free and Vip queues and paid for the Price
// queue (the store when short), the first start marked once, and the reward tiles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsModel.h"
#include "contests/liveops/LiveOpsStartPopup.h"
#include "economy/Entities.h"
#include "platform/scene/SceneManager.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"

namespace {

using Game::LiveopsEventStartPopup;
using Game::Contests::State;

// Drives the start popup against three contest queues that share one set of settings. SetUp
// registers the popup's content and initializes the manager, so both must have run before a test
// asks for a contest. Each test takes the current contest of one queue, opens the popup over it
// and raises the click of a button. The close callback sets _popupClosed, which the tests poll
// while stepping frames. The outcome is then read from the contest's state and from the gems and
// flags in the save.
class LiveOpsStartPopupTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::LiveOpsStartPopupContent::Register();
        Game::LiveOpsSettings settings;
        Game::LiveOpsQueueSettings queue;
        queue.EventsSequence.push_back({"Living_M_Contest"});
        Game::LiveOpsSlotSettings slot;
        // Equal bounds leave no range to choose from, so a slot lasts exactly 60 minutes.
        slot.DurationMinMinutes = slot.DurationMaxMinutes = 60;
        queue.Slots.push_back(slot);
        // One queue serves all three kinds, so a difference between the tests comes from the
        // queue's type and not from its contests.
        settings.FreeQueue = settings.PriceQueue = settings.VipQueue = queue;
        // The price test depends on this number: the button reads "15", 10 gems fall short, and 20
        // gems leave 20 - 15 = 5.
        settings.MediumRoomPrice = {Game::Currency::Gems, 15};
        Game::LiveOpsManager::Instance()->Initialize(settings);
    }
    static std::shared_ptr<Game::Contests::LiveOpsEvent> Contest(Game::QueueType type) {
        const auto& manager = *Game::LiveOpsManager::Instance();
        const auto& queue = type == Game::QueueType::Free ? manager.FreeQueue : type == Game::QueueType::Price ? manager.PriceQueue : manager.VipQueue;
        // SetUp gives each queue a single slot, so the front one is the only one there is.
        return queue->Slots().front()->CurrentEvent();
    }
    LiveopsEventStartPopup* OpenPopup(std::shared_ptr<Game::Contests::LiveOpsEvent> contest) {
        // Cleared before each opening, since one test opens the popup twice and a flag left true
        // would end its second wait at once.
        _popupClosed = false;
        LiveopsEventStartPopup::Show(Game::LiveopsEventStartPopupInput{nullptr, std::move(contest), nullptr},
                                     [this](const std::any&) { _popupClosed = true; });
        LiveopsEventStartPopup* popup = nullptr;
        // The search is repeated on every step because the popup is not ready as soon as Show
        // returns, and clicks should wait until it takes input. The pointer stays null if no popup
        // ever appears, which the callers assert on.
        StepUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<LiveopsEventStartPopup>()) != nullptr && popup->Interactable(); });
        return popup;
    }
    static Game::LiveOpsEventRewardSettings Reward(const char* id, std::int32_t value, bool hidden) {
        Game::LiveOpsEventRewardSettings entry;
        entry.Reward = Game::RewardSettings::Create(Game::EntityType::Resource, id, value);
        entry.IsHiden = hidden;
        return entry;
    }

    bool _popupClosed = false;
};

TEST_F(LiveOpsStartPopupTest, FreeAndVipContestsStartFreeAndTheFirstStartIsMarkedOnce) {
    // Both passes share one save, so the Free pass also checks that the flag set by the Vip pass
    // stays set.
    for (const auto type : {Game::QueueType::Vip, Game::QueueType::Free}) {
        SCOPED_TRACE(Game::QueueTypeName(type));
        auto contest = Contest(type);
        ASSERT_NE(contest, nullptr);
        auto* popup = OpenPopup(contest);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->_freeStartEventButton->GetGameObject().ActiveSelf());
        EXPECT_FALSE(popup->_priceStartEventButton->GetGameObject().ActiveSelf());
        popup->_freeStartEventButton->OnClick().Raise();
        ASSERT_TRUE(StepUntil([&] { return _popupClosed; }));
        EXPECT_EQ(State::EventIsInProgress, contest->CurrentState());
        EXPECT_TRUE(Game::GameSaveData::Instance()->LiveOps.IsFirstLiveOpsLevelStarted);
    }
}

TEST_F(LiveOpsStartPopupTest, APriceContestPaysItsPriceAndStaysOpenWhenShort) {
    auto contest = Contest(Game::QueueType::Price);
    ASSERT_NE(contest, nullptr);
    // 10 gems against a price of 15 is the short case.
    Game::GameSaveData::Instance()->SetGems(10, "test");
    auto* popup = OpenPopup(contest);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_priceStartEventButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->_freeStartEventButton->GetGameObject().ActiveSelf());
    EXPECT_EQ("15", popup->_priceButtonCount->GetText());
    popup->_priceStartEventButton->OnClick().Raise();
    // Gives a wrongly started close a few frames to show itself, since the check that follows
    // expects nothing to happen.
    RunFrames(5);
    EXPECT_FALSE(_popupClosed) << "short: the store opens and the popup stays";
    EXPECT_EQ(State::WaitingUserToEnterEvent, contest->CurrentState());
    EXPECT_EQ(10, Game::GameSaveData::Instance()->GetGems());

    // The same popup is pressed again without being reopened, which works only because the refused
    // purchase left it open.
    Game::GameSaveData::Instance()->SetGems(20, "test");
    popup->_priceStartEventButton->OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return _popupClosed; }));
    // The price is taken once: 20 - 15 = 5.
    EXPECT_EQ(5, Game::GameSaveData::Instance()->GetGems());
    EXPECT_EQ(State::EventIsInProgress, contest->CurrentState());
}

TEST_F(LiveOpsStartPopupTest, TheTilesShowTheExperienceThenEachRewardAHiddenOneOnlyAsHidden) {
    auto contest = Contest(Game::QueueType::Free);
    contest->SetEventRewardXp(70);
    // One experience tile plus these two rewards makes three tiles, in this order. The amounts are
    // chosen for their looks: 1 hides its number, and 300 would show one if the reward were not
    // hidden.
    contest->SetEventRewards({Reward("Gems", 1, false), Reward("Bucks", 300, true)});
    auto* popup = OpenPopup(contest);
    ASSERT_NE(popup, nullptr);
    const auto& tiles = popup->RewardItems();
    ASSERT_EQ(3u, tiles.size());
    EXPECT_EQ("70", tiles[0]->_xpAmount->GetText());
    EXPECT_TRUE(tiles[0]->_xpContainer->GetGameObject().ActiveSelf());
    EXPECT_EQ(Game::EntityType::Experience, tiles[0]->Entity()->Type());
    EXPECT_FALSE(tiles[1]->_amount->GetGameObject().ActiveSelf()) << "an amount of 1 shows no number";
    EXPECT_FALSE(tiles[1]->_hidenIcon->GetGameObject().ActiveSelf());
    // A hidden reward shows only the marker, so neither its icon nor its 300 gives it away.
    EXPECT_TRUE(tiles[2]->_hidenIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tiles[2]->_rewardIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tiles[2]->_amount->GetGameObject().ActiveSelf());
    for (const auto* tile : tiles) EXPECT_FLOAT_EQ(1.0f, tile->TargetScale().x);
}

}  // namespace
