// The game events controller on the manual clock, synchronised at 10:00 UTC: its two timers, the
// windows and unlocks that begin events, the states the screens flags lead to, progress with
// carried-over points, what completion grants, premium daily rewards, repeated and stale records,
// and Relative events.
#include "events/GameEventsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "economy/EntitiesHelper.h"
#include "platform/core/Console.h"
#include "state/Currency.h"

namespace {

using namespace Game;
using namespace EventsTests;
using State = GameEvent::State;
using Platform::DateTime;

/// Levels of 5 points; two free slots (a Default and a Default with a Premium) and one reward of
/// each type per level; premium every day.
std::string SideLists(const std::string& id, int levels) {
    std::string levelList, levelRewards;
    for (int i = 0; i < levels; ++i) {
        // The separator goes before every element but the first, so the arrays have no trailing
        // comma, which strict JSON refuses.
        levelList += std::string(i ? ", " : "") + R"({"progress": 5})";
        // The amounts grow with the level, so a balance tells which level paid: level 0 gives 100
        // Bucks and 10 Gems, level 2 gives 102 and 12.
        levelRewards += std::string(i ? ", " : "") + R"({"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": )" +
                        std::to_string(100 + i) + R"(}}, {"rewardType": 1, "reward": {"_rewardType": 1, "_id": "Gems", "_value": )" +
                        std::to_string(10 + i) + "}}]}";
    }
    // The text opens with a comma because it continues a JSON object that already has a member.
    // The number 86400 stands in it once, and APremiumIntervalBelowOneSecondOffersNothing finds
    // the interval by that text; another 86400 before it would make that test change the wrong
    // value.
    return R"(, "_eventsProgressSettings": [{"eventId": ")" + id + R"(", "predefinedLevels": [)" + levelList + R"(]}],
        "_eventsRewardsSettings": [{"eventId": ")" + id + R"(", "freeRewards": [
            {"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 1}}]},
            {"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 2}},
                         {"rewardType": 1, "reward": {"_rewardType": 1, "_id": "Gems", "_value": 3}}]}],
            "levelRewards": [)" + levelRewards + R"(]}],
        "_eventsPremiumSettings": [{"eventId": ")" + id + R"(", "dailyRewardsRefreshInterval": 86400,
            "dailyRewards": [{"_rewardType": 1, "_id": "Gems", "_value": 7}]}])";
}

// One reported reward. The index counts the free slots first and the level rewards after them, so
// with the two free slots of SideLists level 0 is index 2 and level 2 is index 4. The defaulted
// comparison lets a test compare a whole list, order included.
struct Grant {
    std::int32_t index;
    std::int32_t type;
    std::string placement;
    bool operator==(const Grant&) const = default;
};

// Adds a recorder of currency placements to the shared fixture, so that a test can check which
// reward was reported and also under which placement its currency reached the save.
class GameEventsControllerTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // Every currency change adds an entry, whatever the currency or amount. A test that
        // compares the placements has to empty the list first, through Grants() or by clearing it.
        _currency = Save().CurrencyChanged.Subscribe(
            [this](std::int32_t, std::int32_t, std::int32_t, const std::string& placement) { _placements.push_back(placement); });
    }

    /// The "event_pass_get_rewards" reports since the last call, with the placement of each grant.
    /// The other analytics events about game events go to `_others`.
    std::vector<Grant> Grants() {
        // The reports and the placements come from two sources and are matched by position: the
        // first report gets the first placement, and so on. This holds while one grant makes one
        // report and one currency change in the same order. Both lists are emptied here, so a call
        // with its result ignored serves as a reset before the step under test.
        std::vector<Grant> grants;
        _others.clear();
        for (const auto& call : EconomyTests::TakeTrackedEvents(_seen, "event_")) {
            if (call.Text(0) != "event_pass_get_rewards") {
                _others.push_back(call.Text(0));
                continue;
            }
            const auto i = grants.size();
            // A report without a matching currency change gets an empty placement instead of a
            // read past the end, so the comparison in the test fails with a readable difference.
            grants.push_back({call.Int(1), call.Int(2), i < _placements.size() ? _placements[i] : ""});
        }
        _placements.clear();
        return grants;
    }

    std::vector<std::string> _placements;
    std::vector<std::string> _others;
    // Declared last on purpose: members are destroyed in reverse order, so the subscription goes
    // before the vectors, and its callback writes to one of them.
    Platform::Subscription _currency;
};

// Timers.

TEST_F(GameEventsControllerTest, OneDelayOfEachKindWaitsForTheNearestDeadline) {
    // The nearest deadline may be an end or a start. Here the start of "c" at 10 s beats the ends
    // at 40 s and 100 s. None of the three has premium settings, so one delay is the whole list.
    auto& events = Build(Events({EventJson("a", Ten.AddSeconds(-500), 600), EventJson("b", Ten.AddSeconds(-60), 100),
                                 EventJson("c", Ten.AddSeconds(10), 100)}));
    EXPECT_EQ(Delays(), std::vector<double>{10}) << "100 s and 40 s left, a start in 10 s";
    for (int i = 0; i < 5; ++i) events.SyncEvents(false);
    EXPECT_EQ(Delays(), std::vector<double>{10}) << "each pass replaces the pending delay";
    events.Sync(true);
    EXPECT_EQ(Delays(), std::vector<double>{10});
    // At the start of "c" the remaining times are 90 s for "a", 30 s for "b" and 100 s for "c", so
    // the next delay is the 30 s of "b".
    AdvanceSeconds(10);
    ASSERT_NE(Record("c"), nullptr);
    EXPECT_EQ(Delays(), std::vector<double>{30}) << "b ends 40 s after ten";
}

TEST_F(GameEventsControllerTest, AnEventFirstSeenLateEndsOnTime) {
    // Begun at 09:10 for an hour: seen first at 10:00, it has 600 s left, not 3600 s.
    Build(Events({EventJson("late", DateTime(2026, 1, 10, 9, 10, 0, Platform::DateTimeKind::Utc), 3600)}));
    ASSERT_NE(Record("late"), nullptr);
    EXPECT_EQ(Record("late")->ActiveState, State::InProgress);
    EXPECT_EQ(Delays(), std::vector<double>{600});
    // Ten minutes on, the clock stands exactly at the end, 09:10 plus 3600 s. The delay itself has
    // to finish the event, as the test calls no sync.
    AdvanceSeconds(600);
    EXPECT_EQ(Record("late"), nullptr);
    EXPECT_TRUE(Data().IsCompleted("late")) << "over at 10:10";
    EXPECT_TRUE(Delays().empty());
}

TEST_F(GameEventsControllerTest, PassesKeepOnePremiumDelayAndResumeReplacesBoth) {
    // The event began at 09:00, and its premium rewards refresh at that time of day. The next
    // refresh is 23 hours away, 82800 s; the end is ten days less the hour already gone, 9 * 86400
    // + 82800 s.
    auto& events = Build(Events({EventJson("p", Ten.AddSeconds(-3600), 10 * 86400)}, SideLists("p", 3)));
    EXPECT_EQ(Delays(), (std::vector<double>{82800, 9 * 86400 + 82800})) << "the next refresh and the end";
    for (int i = 0; i < 5; ++i) events.Sync(false);
    EXPECT_EQ(Delays().size(), 2u) << "five passes: still one delay of each kind";
    events.Sync(true);
    EXPECT_EQ(Delays(), (std::vector<double>{82800, 9 * 86400 + 82800}));
}

TEST_F(GameEventsControllerTest, NothingRunsBeforeTheClockSynchronises) {
    // Set before Build, because building the controller already runs a pass; the other tests find
    // their records right after it.
    _clock->synchronized = false;
    auto& events = Build(Events({EventJson("a", Ten.AddSeconds(-10), 100)}));
    int synced = 0;
    // Subscribing after Build loses nothing here, since the pass in Build could not finish without
    // a synchronised clock. The two later passes both run through, yet the count has to stay at
    // one.
    auto subscription = events.EventsSynced().Subscribe([&](const GameEventsController&) { ++synced; });
    EXPECT_EQ(Record("a"), nullptr);
    EXPECT_TRUE(Delays().empty());
    EXPECT_FALSE(events.IsEventsSynced());

    _clock->synchronized = true;
    events.Sync(true);
    ASSERT_NE(Record("a"), nullptr);
    events.Sync(true);
    EXPECT_EQ(synced, 1) << "raised after the first finished pass only";
}

// Windows and unlocks.

TEST_F(GameEventsControllerTest, AnEventBeginsInsideItsWindowOnly) {
    // The window includes its start and excludes its end. "now" covers 10:00:00 up to 10:01:40,
    // while "ended" ran from 09:58:20 and its last moment is already past at 10:00:00.
    auto& events = Build(Events({EventJson("now", Ten, 100), EventJson("ended", Ten.AddSeconds(-100), 100)}));
    EXPECT_NE(Record("now"), nullptr) << "a start equal to now begins";
    EXPECT_EQ(Record("ended"), nullptr) << "an end equal to now does not";
    EXPECT_EQ(events.GetEventEndTime("now"), Ten.AddSeconds(100));
    // An event that did not begin has no end time, and the query answers with the minimum date
    // instead of throwing.
    EXPECT_EQ(events.GetEventEndTime("ended"), DateTime::MinValue());
}

TEST_F(GameEventsControllerTest, TheMissionThatMatchesTheLockBeginsTheEvent) {
    // The count goes from 1 to 3 and the condition asks for at least 3. The window is open the
    // whole time, so the lock alone holds the event back.
    _neighbours->completedMissions = 1;
    Build(Events({EventJson("gated", Ten.AddSeconds(-10), 1000, 0, R"(, "_unlockCondition": {"_compareType": 6, "_completedMissions": 3})")}));
    EXPECT_EQ(Record("gated"), nullptr);
    _neighbours->completedMissions = 2;
    // The count is changed before the signal is raised, so the handler meets the new value. No
    // sync is called: the signal itself must lead to the check of the locks.
    _neighbours->missionCompleted.Raise();
    EXPECT_EQ(Record("gated"), nullptr);
    _neighbours->completedMissions = 3;
    _neighbours->missionCompleted.Raise();
    EXPECT_NE(Record("gated"), nullptr) << "Equal|Greater 3 at the third mission";
}

TEST_F(GameEventsControllerTest, ABadEventIsLoggedAndTheOthersRun) {
    // The capture is opened before Build, because the message about the bad event is written
    // during the first pass.
    Platform::ConsoleCapture log;
    // 31 February is not a date, so no start can be made from these settings. The bad event stands
    // first in the list, which shows that the pass goes on to the events behind it.
    const auto bad = R"({"_id": "bad", "_startDateTime": {"specificTime": {"year": 2026, "month": 2, "day": 31}}, "_duration": 1000})";
    auto& events = Build(Events({bad, EventJson("good", Ten.AddSeconds(-10), 100)}));
    EXPECT_EQ(Record("bad"), nullptr);
    ASSERT_NE(Record("good"), nullptr);
    EXPECT_TRUE(events.IsEventsSynced());
    EXPECT_EQ(Delays(), std::vector<double>{90}) << "the pass went on to its delay";
    EXPECT_EQ(log.Count("the event 'bad' is passed over"), 1u);

    // A saved state outside 0 to 4 is passed over in the same way.
    Data().ActiveEvents.front().ActiveState = static_cast<State>(9);
    events.Sync(true);
    EXPECT_EQ(log.Count("the event 'good' is passed over"), 1u);
}

// States by the screens an event has.

TEST_F(GameEventsControllerTest, TheScreensAnEventHasDecideItsStates) {
    struct Case {
        const char* name;
        int elements;
        State begun;
        bool startTracked;
    };
    // The start screen decides the first state: with it the event waits in ReadyToStart, without
    // it the event runs at once. The start report follows another rule: of these three cases it is
    // missing where the event has a complete screen but no start screen.
    const Case cases[] = {{"start and complete", StartScreen | CompleteScreen, State::ReadyToStart, true},
                          {"none", 0, State::InProgress, true},
                          {"complete only", CompleteScreen, State::InProgress, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save outlives a Build, so the record "e" of the case before would still be there and
        // would be taken up again instead of begun.
        Data() = {};
        // Takes away the reports made so far, so that the check below counts those of this case.
        Tracked();
        Build(Events({EventJson("e", Ten.AddSeconds(-10), 100, c.elements)}));
        ASSERT_NE(Record("e"), nullptr);
        EXPECT_EQ(Record("e")->ActiveState, c.begun);
        EXPECT_EQ(Tracked("event_start"), c.startTracked ? std::vector<std::string>{"event_start"} : std::vector<std::string>{});
    }
}

TEST_F(GameEventsControllerTest, AnUnstartedEventCompletesAndAStartedOneWaitsForItsCompleteScreen) {
    // Both events have the same dates and screens and end in 90 s. The sole difference is the
    // TryStartEvent call on one of them, so the different outcomes come from the state at the end.
    auto& events = Build(Events({EventJson("unstarted", Ten.AddSeconds(-10), 100, StartScreen | CompleteScreen),
                                 EventJson("started", Ten.AddSeconds(-10), 100, StartScreen | CompleteScreen)}));
    // The start screens are queued in the order in which the events are configured.
    EXPECT_EQ(_actions->queued, (std::vector<std::string>{"GameEventStartAction unstarted", "GameEventStartAction started"}));
    events.TryStartEvent("started");
    EXPECT_EQ(Record("started")->ActiveState, State::InProgress);

    AdvanceSeconds(90);
    EXPECT_EQ(Record("unstarted"), nullptr);
    EXPECT_TRUE(Data().IsCompleted("unstarted")) << "over before it was started";
    ASSERT_NE(Record("started"), nullptr);
    EXPECT_EQ(Record("started")->ActiveState, State::ReadyToComplete);
    EXPECT_EQ(_actions->queued.back(), "GameEventCompleteAction started");
    EXPECT_EQ(Tracked("event_end"), std::vector<std::string>{"event_end"});

    // The complete screen was queued when the time ran out, but the record stays until this call,
    // which stands for the player closing that screen.
    events.TryCompleteEvent("started");
    EXPECT_EQ(Record("started"), nullptr);
    EXPECT_TRUE(Data().IsCompleted("started"));
    events.Sync(true);
    EXPECT_EQ(Record("started"), nullptr) << "a completed event never begins again";
}

// Progress.

TEST_F(GameEventsControllerTest, PointsCarryOverAndStopAtTheLastLevel) {
    auto& events = Build(Events({EventJson("p", Ten.AddSeconds(-10), 1000)}, SideLists("p", 3)));
    auto& progress = *Record("p")->ProgressData;
    // With 5 points per level, 3 + 4 = 7 fills level 0 and leaves 2 points in level 1.
    progress.LevelProgress = 3;
    int changed = 0;
    auto subscription = events.EventProgressChanged().Subscribe([&](const GameEventsController&, const GameEvent&) { ++changed; });
    events.ChangeEventProgressValue("p", 4, true);
    EXPECT_EQ(std::make_pair(progress.Level, progress.LevelProgress), std::make_pair(1, 2));
    // 2 + 12 = 14 points fill level 1 and leave 9 for level 2, which is the last and holds 5, so
    // the other 4 are lost. The two calls differ in their third argument, and the change event
    // below is counted once.
    events.ChangeEventProgressValue("p", 12, false);
    EXPECT_EQ(std::make_pair(progress.Level, progress.LevelProgress), std::make_pair(2, 5)) << "full, the rest dropped";
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(events.GetEventProgressMaxLevel("p"), 2);
}

TEST_F(GameEventsControllerTest, TheReachedLevelAndTheNotificationsComeFromThePairs) {
    auto& events = Build(Events({EventJson("p", Ten.AddSeconds(-10), 1000)}, SideLists("p", 3)));
    auto& progress = *Record("p")->ProgressData;
    // The reached level is the last one filled, so it is one below the level in progress: level 1
    // with 2 points gives 0, and level 0 gives -1 for none. The last level has no successor to
    // move on to, so there full points count as reached: {2, 5} gives 2, while {2, 4} gives 1.
    const std::pair<std::pair<int, int>, int> reached[] = {{{0, 0}, -1}, {{1, 2}, 0}, {{2, 4}, 1}, {{2, 5}, 2}};
    for (const auto& [shown, level] : reached) {
        progress.CurrentLevel = shown.first;
        progress.CurrentLevelProgress = shown.second;
        EXPECT_EQ(events.GetEventReachedLevel("p"), level) << shown.first << ", " << shown.second;
    }
    struct Notifications {
        std::pair<int, int> shown, actual;
        int count;
    };
    // The count is the reached level of the actual pair less that of the shown pair. {0, 3}
    // against {2, 5} is 2 - (-1) = 3, {2, 3} against {2, 5} is 2 - 1 = 1, and points gained inside
    // one level count nothing.
    const Notifications counts[] = {{{0, 3}, {2, 5}, 3}, {{2, 3}, {2, 5}, 1}, {{1, 0}, {1, 4}, 0}};
    for (const auto& c : counts) {
        // The initialiser follows the field order: the shown pair first, then the actual pair.
        progress = {c.shown.first, c.shown.second, c.actual.first, c.actual.second};
        EXPECT_EQ(events.GetEventProgressNotificationsCount(*Record("p")), c.count) << c.shown.first << "/" << c.actual.first;
    }
    events.SyncEventProgress(*Record("p"));
    EXPECT_EQ(events.GetEventProgressNotificationsCount(*Record("p")), 0);
    EXPECT_THROW(events.GetEventReachedLevel("other"), Platform::ArgumentException);
}

// Rewards.

TEST_F(GameEventsControllerTest, CompletionGrantsTheUnclaimedRewardsUpToTheActualReachedLevel) {
    auto& events = Build(Events({EventJson("p", Ten.AddSeconds(-10), 100)}, SideLists("p", 5)));
    auto& record = *Record("p");
    // Reached level 2 by the actual pair; the pass screen never showed it.
    *record.ProgressData = {0, 0, 3, 1};
    // These two calls mark rewards as claimed on the record without granting anything, which
    // leaves two gaps in the list expected below.
    record.RewardsData->FreeRewardClaimed(1, GameEventRewardType::Premium);
    record.RewardsData->RewardClaimed(1, GameEventRewardType::Default);
    // The result is ignored: the call empties the reports and placements gathered so far.
    Grants();
    events.CompleteEvent(record, false);
    const std::string c = "event_completion";
    // Free slots come first, then the levels upward, with Default before Premium at each index.
    // Missing are {1, 1} and {3, 0}, marked as claimed above, and indexes 5 and 6, which are
    // levels 3 and 4 and were not reached.
    EXPECT_EQ(Grants(), (std::vector<Grant>{{0, 0, c}, {1, 0, c}, {2, 0, c}, {2, 1, c}, {3, 1, c}, {4, 0, c}, {4, 1, c}}));
    // Has to follow the Grants() call above, which fills this list.
    EXPECT_EQ(_others, std::vector<std::string>{"event_end"});
}

TEST_F(GameEventsControllerTest, ARewardIsClaimedOnce) {
    auto& events = Build(Events({EventJson("p", Ten.AddSeconds(-10), 100)}, SideLists("p", 3)));
    auto& record = *Record("p");
    int claimed = 0;
    auto subscription = events.EventRewardClaimed().Subscribe([&](const GameEvent&) { ++claimed; });
    const auto bucks = Save().GetCurrency(Currency::Bucks);
    auto entity = EntitiesHelper::GetEntity(RewardSettings::Create(EntityType::Resource, "Bucks", 100));
    ASSERT_TRUE(entity);
    // The flag before the type chooses between a free slot (true) and a level reward (false). The
    // second, identical call must change neither the balance nor the number of raised events.
    events.ClaimEventReward(record, *entity, 0, false, GameEventRewardType::Default);
    events.ClaimEventReward(record, *entity, 0, false, GameEventRewardType::Default);
    EXPECT_EQ(Save().GetCurrency(Currency::Bucks), bucks + 100);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Grants(), (std::vector<Grant>{{2, 0, "event_reward"}})) << "a level reward counts after the two free slots";
    EXPECT_TRUE(events.IsEventRewardClaimed(record, 0, false, GameEventRewardType::Default));
    // Free slot 0 and level 0 share the number 0 but keep separate claims.
    EXPECT_FALSE(events.IsEventRewardClaimed(record, 0, true, GameEventRewardType::Default));
}

TEST_F(GameEventsControllerTest, TheQueriesFindTheRewardsLeftToClaim) {
    using Ref = GameEventsController::RewardRef;
    auto& events = Build(Events({EventJson("p", Ten.AddSeconds(-10), 100)}, SideLists("p", 3)));
    auto& record = *Record("p");
    EXPECT_EQ(events.GetFirstNotClaimedFreeReward(record), (Ref{0, GameEventRewardType::Default}));
    // The two overloads answer different questions: the one taking a record looks at the reached
    // levels, while the one taking an id counts the free slots as well.
    EXPECT_FALSE(events.IsAnyNotClaimedReward(record)) << "no level reached";
    EXPECT_TRUE(events.IsAnyNotClaimedReward("p")) << "the free slots";
    EXPECT_FALSE(events.GetLastNotClaimedReward(record));

    *record.ProgressData = {2, 5, 2, 5};
    record.RewardsData->FreeRewardClaimed(0, GameEventRewardType::Default);
    record.RewardsData->RewardClaimed(2, GameEventRewardType::Default);
    EXPECT_EQ(events.GetFirstNotClaimedFreeReward(record), (Ref{1, GameEventRewardType::Default}));
    // The search runs from the highest reached level down. Level 2 still has its Premium reward;
    // once that is claimed the answer moves to level 1, where both types are open and Default
    // comes first.
    EXPECT_EQ(events.GetLastNotClaimedReward(record), (Ref{2, GameEventRewardType::Premium}));
    record.RewardsData->RewardClaimed(2, GameEventRewardType::Premium);
    EXPECT_EQ(events.GetLastNotClaimedReward(record), (Ref{1, GameEventRewardType::Default}));
    EXPECT_TRUE(events.IsEventNotificationActive("p"));
    // An unknown id simply has no notification, whereas a reward type of None is a caller's
    // mistake and throws.
    EXPECT_FALSE(events.IsEventNotificationActive("none"));
    EXPECT_THROW(events.IsEventRewardTypeUnlocked(record, GameEventRewardType::None), Platform::ArgumentException);
}

// Premium daily rewards.

TEST_F(GameEventsControllerTest, PremiumRewardsComeBackAtEachRefreshTime) {
    // The clock is set 23 hours into the event, which began at 10:00 the day before. The refresh
    // times repeat that hour, so the next one is 3600 s away.
    SetNow(DateTime(2026, 1, 11, 9, 0, 0, Platform::DateTimeKind::Utc));
    auto& events = Build(Events({EventJson("p", Ten, 10 * 86400)}, SideLists("p", 3)));
    auto& premium = *Record("p")->PremiumData;
    EXPECT_TRUE(premium.IsDailyRewardsAvailable);
    EXPECT_EQ(premium.DailyRewardsRefreshDateTime, DateTime(2026, 1, 11, 10, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_EQ(Delays().front(), 3600);

    AdvanceSeconds(3600);
    EXPECT_EQ(premium.DailyRewardsRefreshDateTime, DateTime(2026, 1, 12, 10, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_TRUE(premium.IsDailyRewardsAvailable) << "unclaimed rewards do not add up";

    const auto gems = Save().GetCurrency(Currency::Gems);
    // Taken up to this point, the placements and reports could hold entries from the earlier
    // steps; both are emptied so that the claim alone is measured.
    _placements.clear();
    Tracked();
    events.ClaimPremiumDailyRewards("p", "event_daily_premium");
    // One set of 7 Gems is paid although a refresh passed with the earlier set unclaimed; adding
    // up would give 14.
    EXPECT_EQ(Save().GetCurrency(Currency::Gems), gems + 7);
    EXPECT_EQ(_placements, std::vector<std::string>{"event_daily_premium"});
    EXPECT_EQ(Tracked("event_chest_taken"), std::vector<std::string>{"event_chest_taken"});
    EXPECT_FALSE(premium.IsDailyRewardsAvailable);

    events.ClaimPremiumDailyRewards("p", "event_daily_premium");
    EXPECT_EQ(Save().GetCurrency(Currency::Gems), gems + 7) << "a second claim gives nothing";
    // A repeated claim is passed over quietly, but an id without a record throws.
    EXPECT_THROW(events.ClaimPremiumDailyRewards("none", "x"), Platform::ArgumentException);
}

TEST_F(GameEventsControllerTest, APremiumIntervalBelowOneSecondOffersNothing) {
    Platform::ConsoleCapture log;
    auto sides = SideLists("p", 3);
    // Replaces the five characters of the interval with a zero. If the text were not found, find
    // would return npos and replace would throw, so a change to SideLists cannot slip by
    // unnoticed.
    sides.replace(sides.find("86400"), 5, "0");
    auto& events = Build(Events({EventJson("p", Ten.AddSeconds(-10), 1000)}, sides));
    EXPECT_FALSE(Record("p")->PremiumData->IsDailyRewardsAvailable) << "not even the first";
    events.Sync(true);
    // Two passes have run by now, in Build and in Sync, and the message may appear just once.
    EXPECT_EQ(log.Count("offers no daily reward"), 1u);
    EXPECT_EQ(Delays(), std::vector<double>{990}) << "the state delay only";
}

// Repeated and stale records.

TEST_F(GameEventsControllerTest, ARepeatedSavedRecordLeavesTheList) {
    Platform::ConsoleCapture log;
    GameEvent first, second;
    first.Id = second.Id = "a";
    first.ActiveState = second.ActiveState = State::InProgress;
    first.StartDateTime = second.StartDateTime = Ten;
    // The two records are alike but for this flag, which shows later which one was kept.
    first.IsNew = false;
    // The save is filled before Build, so the first pass of the new controller meets the repeated
    // records.
    Data().ActiveEvents = {first, second};
    auto& events = Build(Events({EventJson("a", Ten, 100)}));
    ASSERT_EQ(Data().ActiveEvents.size(), 1u);
    EXPECT_FALSE(Data().ActiveEvents.front().IsNew) << "the first stays";
    EXPECT_EQ(log.Count("listed twice"), 1u);
    EXPECT_EQ(events.GetActiveEvents().size(), 1u);
}

TEST_F(GameEventsControllerTest, ARecordOfAnEventNoLongerConfiguredStaysAndDoesNotRun) {
    GameEvent removed;
    removed.Id = "gone";
    removed.ActiveState = State::InProgress;
    Data().ActiveEvents = {removed};
    auto& events = Build(Events({EventJson("a", Ten, 100)}));
    // The list holds the old record and the new one of "a", while the queries below leave out the
    // record that has no settings.
    EXPECT_EQ(Data().ActiveEvents.size(), 2u);
    const auto active = events.GetActiveEvents();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active.front()->Id, "a");
    EXPECT_FALSE(events.IsEventActive("gone"));
    EXPECT_EQ(events.GetNewEventsCount(), 1);
}

// Relative events.

TEST_F(GameEventsControllerTest, ARelativeEventBeginsAfterTheLastCompletedPass) {
    // The start lies 600 s after the completion of the last pass. With a pass completed at 09:00
    // and the clock at 09:05, it falls at 09:10, 300 s away.
    const auto relative = R"({"_id": "rel", "_startDateTime": {"dateTimeType": 1, "relativeTime": 600}, "_duration": 3600, "_supportedElements": 1})";
    SetNow(DateTime(2026, 1, 10, 9, 5, 0, Platform::DateTimeKind::Utc));
    auto& events = Build(Events({relative}));
    EXPECT_EQ(Record("rel"), nullptr) << "no pass completed yet";
    // Written straight into the save, which signals nothing to the controller, so a sync has to
    // follow.
    Data().LastPassCompleteDateTime = DateTime(2026, 1, 10, 9, 0, 0, Platform::DateTimeKind::Utc);
    events.Sync(true);
    EXPECT_EQ(Delays(), std::vector<double>{300}) << "begins at 09:10";
    AdvanceSeconds(300);
    ASSERT_NE(Record("rel"), nullptr);
    EXPECT_EQ(Record("rel")->ActiveState, State::ReadyToStart);
    events.TryStartEvent("rel");
    // The ticks are compared exactly; this works because the clock moves when the test moves it.
    // The same sum of UtcNow and offset gives the present time in the next test.
    EXPECT_EQ(Record("rel")->StartDateTime.Ticks(), (DateTime::UtcNow() + _clock->offset).Ticks()) << "stamped on entering InProgress";
}

TEST_F(GameEventsControllerTest, ACompletedPassWritesItsDate) {
    const auto pass = R"({"_id": "pass", "_eventType": 0, "_startDateTime": {"specificTime": {"year": 2026, "month": 1, "day": 10, "hour": 9}}, "_duration": 7200})";
    auto& events = Build(Events({pass}));
    // The window runs from 09:00 to 11:00 and the pass is completed at 10:00, so the date written
    // is the moment of completion and not the end of the window. Relative events count from this
    // date.
    events.CompleteEvent(*Record("pass"), false);
    EXPECT_EQ(Data().CompletedPasses, std::vector<std::string>{"pass"});
    EXPECT_EQ(Data().LastPassCompleteDateTime.Ticks(), (DateTime::UtcNow() + _clock->offset).Ticks());
}

}  // namespace
