// The contest level's clock: its text and colour, the hint's moment, and the extra time at the
// deadline (free, then paid, then the map), each grant counted once in the save and the contest's
// count kept in the slot's record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "contests/liveops/LiveOpsLevelTimer.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsModel.h"
#include "contests/liveops/LiveOpsScreens.h"
#include "contests/liveops/LiveOpsScreensContent.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Game::LiveOpsAddExtraTimePopup;
using Game::LiveOpsLevelTimer;

// A price of 0 gems makes the offer free: the popup then shows its free button instead of the
// price.
Game::ExtraTimeData Offer(std::int32_t gems, std::int32_t minutes) {
    Game::ExtraTimeData offer;
    offer.Price = {Game::Currency::Gems, gems};
    offer.ExtraTimeMinutes = minutes;
    return offer;
}

class LiveOpsLevelTimerTest : public ResultScreenTests::ResultScreenTest {
protected:
    // Sets up a running contest of one hour with two offers of extra time, and a timer that is not
    // yet shown for it. Each test chooses the contest itself and moves its end with EndIn.
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::LiveOpsLevelTimerContent::Register();
        Game::LiveOpsScreensContent::Register();
        Game::LiveOpsSettings settings;
        Game::LiveOpsQueueSettings queue;
        queue.EventsSequence.push_back({"Living_M_Contest"});
        Game::LiveOpsSlotSettings slot;
        slot.DurationMinMinutes = slot.DurationMaxMinutes = 60;
        queue.Slots.push_back(slot);
        settings.FreeQueue = queue;
        // The number of time-outs already used picks the offer: the first is 5 minutes for
        // nothing, the second 3 minutes for 20 gems. After two there is none left. They are set
        // before Initialize, which receives the settings.
        settings.ExtraTimeSettings.ExtraTimePrices = {Offer(0, 5), Offer(20, 3)};
        Game::LiveOpsManager::Instance()->Initialize(settings);
        _contest = Game::LiveOpsManager::Instance()->FreeQueue->Slots().front()->CurrentEvent();
        ASSERT_NE(_contest, nullptr);
        Game::LiveOpsManager::Instance()->UserEntersEvent(*_contest);
        // Returning to the map is counted instead of done, and the level's age is read from
        // `_levelSeconds`, so a test can set it without running frames for it.
        LiveOpsLevelTimer::SetHandlers({.ReturnToMap = [this] { ++_mapLoads; }, .TimeSinceLevelStarted = [this] { return _levelSeconds; }});
        auto& holder = Platform::GameObject::Create("Timer");
        _timer = &Game::LiveOpsLevelTimerContent::BuildTimer(holder);
    }

    // Moves the contest's end and leaves the clock alone. A negative value puts the end in the
    // past, which the timer takes as a time-out.
    void EndIn(double seconds) { _contest->SetEventDurationToEndIn(Platform::TimeSpan::FromSeconds(seconds)); }
    // Steps until the offer accepts input. It gives null if no popup came, so callers check before
    // they press a button.
    LiveOpsAddExtraTimePopup* Popup() {
        LiveOpsAddExtraTimePopup* popup = nullptr;
        StepUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<LiveOpsAddExtraTimePopup>()) != nullptr && popup->Interactable(); });
        return popup;
    }
    // Waits for the layout to be empty, since a popup stays in it for a while after its button is
    // pressed.
    bool NoScreen() {
        return StepUntil([] { return Wendax::UIScreenLayout::Screens().empty(); });
    }
    double MinutesLeft() const { return _contest->TimeBeforeEventIsOver().TotalMinutes(); }
    // Reads the slot's record in the save and not the running contest, so a count that was not
    // carried over shows up. at() throws if the slot has no record.
    const Game::LiveOpsEventData& SavedContest() const {
        return *Game::GameSaveData::Instance()->LiveOps.Slots().at("1_0").Event;
    }

    std::shared_ptr<Game::Contests::LiveOpsEvent> _contest;
    LiveOpsLevelTimer* _timer = nullptr;
    float _levelSeconds = 10;
    int _mapLoads = 0;
};

TEST_F(LiveOpsLevelTimerTest, TheLevelsRecordShowsItsRunningContestAndAnUnknownOneHidesTheTimer) {
    // A separate object with the same slot id. That the timer then holds `_contest` itself shows
    // that it looks the running contest up and does not keep the record it was given.
    auto record = std::make_shared<Game::LiveOpsEvent>(*_contest);
    _timer->ShowForEvent(record);
    EXPECT_EQ(_contest, _timer->Event()) << "found by its slot";
    EXPECT_TRUE(_timer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(_timer->_timer->GetText().empty());
    // No slot has this id, so the lookup fails: the timer hides and logs once.
    record->slotId = "9_9";
    Platform::ConsoleCapture console;
    _timer->ShowForEvent(record);
    EXPECT_FALSE(_timer->GetGameObject().ActiveSelf());
    EXPECT_EQ(1u, console.Count("LiveOpsLevelTimer: the level's contest is not running"));
}

TEST_F(LiveOpsLevelTimerTest, TheTextShowsHoursMinutesSecondsAndTheClockTurnsRedBelowTheRedMinutes) {
    _timer->ShowForContest(_contest);
    const Platform::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
    // 7384.5 is 2 * 3600 + 3 * 60 + 4.5, and the half second is dropped. 61 and 59 stand on either
    // side of the minute at which the clock turns red. Time past the end shows as zero and not as
    // a negative time.
    for (const auto& [seconds, text, color] : std::vector<std::tuple<double, std::string, Platform::Color>>{
             {7384.5, "02:03:04", white}, {61, "00:01:01", white}, {59, "00:00:59", red}, {-3, "00:00:00", red}}) {
        EndIn(seconds);
        _timer->UpdateTimer();
        EXPECT_EQ(text, _timer->_timer->GetText()) << seconds;
        EXPECT_EQ(color, _timer->_clock->GetColor()) << seconds;
    }
}

TEST_F(LiveOpsLevelTimerTest, TheHintWaitsForFiveSecondsOfLevelAndNoScreenThenShowsOnceAndHides) {
    // The timer is shown with plenty of time left, so the hint is not yet due. Time is then cut to
    // 40 seconds, which leaves the level's age as the one thing holding the hint back.
    EndIn(30 * 60);
    _timer->ShowForContest(_contest);
    EndIn(40);
    _levelSeconds = 4;
    RunFrames(2);
    EXPECT_FALSE(_timer->HintWasShown()) << "not in the level's first five seconds";

    // Past the first five seconds, so from here just the open tutorial screen delays the hint.
    _levelSeconds = 6;
    bool closed = false;
    Game::LiveOpsTutorialScreen::Open([&] { closed = true; });
    Game::LiveOpsTutorialScreen* screen = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (screen = Platform::SceneManager::FindFirstObjectByType<Game::LiveOpsTutorialScreen>()) != nullptr; }));
    RunFrames(2);
    EXPECT_FALSE(_timer->HintWasShown()) << "not while a screen is open";
    screen->Close({});
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    ASSERT_TRUE(StepUntil([&] { return _timer->HintWasShown(); }));
    auto& hint = _timer->_hintContainer->GetGameObject();
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_TRUE(_timer->_hintBg->GetGameObject().ActiveSelf());
    // Read on the step on which the hint appears, when its background is still fully transparent.
    EXPECT_FLOAT_EQ(0.0f, _timer->_hintBg->SecondColor().a);
    // The hint goes away by itself, without input from the player.
    ASSERT_TRUE(StepUntil([&] { return !hint.ActiveSelf(); }));

    // Short of time again after extra time: the hint stays hidden.
    EndIn(10 * 60);
    // Reports granted extra time directly, without the popup. The hint has had its one showing, so
    // running short again must not bring it back.
    _timer->OnExtraTimeResult(true);
    EndIn(30);
    RunFrames(5);
    EXPECT_FALSE(hint.ActiveSelf());
}

TEST_F(LiveOpsLevelTimerTest, TimeOutsGiveTheFreeOfferThenThePaidOneThenTheMapEachCountedOnce) {
    // Enough for the 20 gem offer, with 5 left over to show the exact price taken.
    Game::GameSaveData::Instance()->SetGems(25, "test");
    _timer->ShowForContest(_contest);
    EndIn(-1);
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(_timer->PopupIsShown());
    EXPECT_TRUE(popup->_freeButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->_priceButton->GetGameObject().ActiveSelf());
    popup->_freeButton->OnClick().Raise();
    ASSERT_TRUE(NoScreen());
    // The popup leaves the layout first, and one more frame runs before the timer's state is read.
    RunFrames(1);
    EXPECT_FALSE(_timer->PopupIsShown());
    // The grant is counted from now, not added to the missed end. The tolerance of 0.05 minutes is
    // three seconds.
    EXPECT_NEAR(5.0, MinutesLeft(), 0.05);
    EXPECT_EQ(1, _contest->TimeOutTimes);
    EXPECT_EQ(1, SavedContest().TimeOutTimes) << "the slot's record carries the count";
    // The grant is counted in three places: the running contest, the slot's record and this total
    // in the save. Each must rise by exactly one.
    EXPECT_EQ(1, Game::GameSaveData::Instance()->LiveOps.GlobalFreeExtraTimeUseCount);
    EXPECT_EQ(25, Game::GameSaveData::Instance()->GetCurrency(Game::Currency::Gems));

    EndIn(-1);
    popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_priceButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->_freeButton->GetGameObject().ActiveSelf());
    EXPECT_EQ("20", popup->_priceTxt->GetText());
    popup->_priceButton->OnClick().Raise();
    ASSERT_TRUE(NoScreen());
    RunFrames(1);
    // 25 - 20 = 5: the price is taken once.
    EXPECT_EQ(5, Game::GameSaveData::Instance()->GetCurrency(Game::Currency::Gems));
    EXPECT_NEAR(3.0, MinutesLeft(), 0.05);
    EXPECT_EQ(2, SavedContest().TimeOutTimes);
    // The total counts the paid grant as well, so it stands at 2 after one free and one paid
    // offer.
    EXPECT_EQ(2, Game::GameSaveData::Instance()->LiveOps.GlobalFreeExtraTimeUseCount);
    EXPECT_EQ(0, _mapLoads);

    EndIn(-1);
    // Several frames pass with the time over, and the map must still be asked for just once.
    RunFrames(3);
    EXPECT_EQ(1, _mapLoads) << "no third offer";
    EXPECT_TRUE(Wendax::UIScreenLayout::Screens().empty());
    EXPECT_EQ(2, Game::GameSaveData::Instance()->LiveOps.GlobalFreeExtraTimeUseCount);
}

TEST_F(LiveOpsLevelTimerTest, LeavingTheOfferOrBeingShortOfGemsAddsNothing) {
    // One time-out already used skips the free offer, so the popup opens with the one for 20 gems.
    _contest->TimeOutTimes = 1;
    Game::GameSaveData::Instance()->SetGems(5, "test");
    _timer->ShowForContest(_contest);
    EndIn(-1);
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // 5 gems do not cover the 20: nothing is taken, no time is added and the popup stays for
    // another choice.
    popup->_priceButton->OnClick().Raise();
    RunFrames(3);
    EXPECT_EQ(5, Game::GameSaveData::Instance()->GetCurrency(Game::Currency::Gems));
    EXPECT_TRUE(_contest->EventTimeIsOver()) << "short of gems: no time";
    popup = Platform::SceneManager::FindFirstObjectByType<LiveOpsAddExtraTimePopup>();
    ASSERT_NE(popup, nullptr) << "the popup stays open";
    // Leaving the offer is the way to the map here. It is not a grant, so both counts keep their
    // values: the 1 set above and the total of 0.
    popup->_exitButton->OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return _mapLoads == 1; }));
    EXPECT_EQ(1, _contest->TimeOutTimes);
    EXPECT_EQ(0, Game::GameSaveData::Instance()->LiveOps.GlobalFreeExtraTimeUseCount);
}

}  // namespace
