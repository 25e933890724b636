// The developer overrides of the events: moving an event (kept as a settings copy in the save),
// undoing every move, ending an event at once, the progress resets and level moves; and player
// builds, where saved copies change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"

namespace {

using namespace Game;
using namespace EventsTests;
using State = GameEvent::State;
using Platform::DateTime;

/// Five levels of 5 points; a free slot and a reward per level, premium every day.
std::string FiveLevels(const std::string& id) {
    std::string levels, rewards;
    for (int i = 0; i < 5; ++i) {
        levels += std::string(i ? ", " : "") + R"({"progress": 5})";
        rewards += std::string(i ? ", " : "") + R"({"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 10}}]})";
    }
    // Returns two objects in one string, the progress settings and the reward settings, with a bar
    // between them. The caller cuts at the first bar, so the id must not contain one.
    return R"({"eventId": ")" + id + R"(", "predefinedLevels": [)" + levels + R"(]})" + "|" + R"({"eventId": ")" + id +
           R"(", "freeRewards": [{"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Gems", "_value": 1}}]}], "levelRewards": [)" +
           rewards + "]}";
}

/// The progress, reward and premium lists of the events.
std::string SideLists(const std::vector<std::string>& ids) {
    std::string progress, rewards, premium;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto both = FiveLevels(ids[i]);
        const auto bar = both.find('|');
        progress += (i ? ", " : "") + both.substr(0, bar);
        rewards += (i ? ", " : "") + both.substr(bar + 1);
        // The explicit std::string is needed because both neighbours are character literals, which
        // cannot be added to each other. The two lines above do without it, as substr already
        // returns a string.
        premium += std::string(i ? ", " : "") + R"({"eventId": ")" + ids[i] +
                   R"(", "dailyRewardsRefreshInterval": 86400, "dailyRewards": [{"_rewardType": 1, "_id": "Gems", "_value": 7}]})";
    }
    return R"(, "_eventsProgressSettings": [)" + progress + R"(], "_eventsRewardsSettings": [)" + rewards +
           R"(], "_eventsPremiumSettings": [)" + premium + "]";
}

class GameEventsDebugTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        UseSettings("{}");
        // One test switches to the Release configuration, so the setting is renewed for each test
        // and does not depend on the order they run in.
        SetDevelopmentBuild(true);
    }
    static void SetDevelopmentBuild(bool development) {
        Wendax::WenGameSettings<>::Instance()->SetBuildConfiguration(development ? Wendax::BuildConfiguration::Development
                                                                                 : Wendax::BuildConfiguration::Release);
    }
    /// "a" running since ten seconds, "b" starting in an hour; both for 1000 s with five levels.
    GameEventsController& Two(int elementsOfA = 0) {
        return Build(Events({EventJson("a", Ten.AddSeconds(-10), 1000, elementsOfA), EventJson("b", Ten.AddSeconds(3600), 1000)},
                            SideLists({"a", "b"})));
    }
    /// The save written and read back, as a restart would.
    void Restart() {
        // Writes the save first, then removes the old controller before the data it was built on
        // is replaced. References to the old controller are invalid afterwards, so a test must
        // take *_controller again.
        const auto json = Platform::RecordSerializer::ToJson(Data());
        auto read = Platform::RecordSerializer::FromJson<GameEventsData>(json);
        // A failed ASSERT leaves this helper but not the calling test, which would go on with the
        // old controller and the old save.
        ASSERT_TRUE(read) << json;
        _controller.reset();
        Data() = std::move(*read);
        _controller = std::make_unique<GameEventsController>(Data(), _settings);
    }
    std::vector<std::string> Grants() { return Tracked("event_pass_get_rewards"); }
};

TEST_F(GameEventsDebugTest, ACompletedEventMovedAheadBeginsAgainWithNothingEarned) {
    auto& events = Two();
    // 7 points make level 1 with 2 points, so the zeros checked at the end prove a reset.
    events.ChangeEventProgressValue("a", 7, false);
    events.CompleteEvent(*Record("a"), false);
    ASSERT_TRUE(Data().IsCompleted("a"));
    Tracked();

    events.ModifyGameEvent("a", Ten.AddSeconds(60), 120);
    // Moving the event takes back its completion; otherwise it could not begin again at the new
    // date.
    EXPECT_FALSE(Data().IsCompleted("a"));
    EXPECT_EQ(Record("a"), nullptr);
    ASSERT_TRUE(Data().DebugData);
    ASSERT_EQ(Data().DebugData->ModifiedEvents.size(), 1u);
    EXPECT_EQ(events.GetEventSettings("a").Duration(), 120);
    // The lookup returns the moved copy: 10:00 plus 60 s has minute 1.
    EXPECT_EQ(events.GetEventSettings("a").StartDateTime().specificTime.minute, 1);
    EXPECT_EQ(Delays(), std::vector<double>{60}) << "its new start comes before b's";

    AdvanceSeconds(60);
    ASSERT_NE(Record("a"), nullptr);
    EXPECT_EQ(Record("a")->StartDateTime, Ten.AddSeconds(60));
    EXPECT_EQ(Record("a")->ProgressData->Level, 0);
    EXPECT_EQ(Record("a")->ProgressData->LevelProgress, 0);
    EXPECT_TRUE(Record("a")->RewardsData->ClaimedFreeRewards.empty());
    // The new start at 60 s plus the new duration of 120 s.
    EXPECT_EQ(events.GetEventEndTime("a"), Ten.AddSeconds(180));
}

TEST_F(GameEventsDebugTest, MovingARunningEventDropsItsRecordAndClaimsWithoutAGrant) {
    auto& events = Two();
    // 12 points fill levels 0 and 1, so unclaimed rewards are waiting. If the move completed the
    // old record instead of dropping it, they would be granted and reported.
    events.ChangeEventProgressValue("a", 12, false);
    Record("a")->RewardsData->FreeRewardClaimed(0, GameEventRewardType::Default);
    Tracked();
    events.ModifyGameEvent("a", Ten.AddSeconds(-5), 1000);
    EXPECT_TRUE(Grants().empty());
    EXPECT_TRUE(Tracked("event_end").empty());
    ASSERT_NE(Record("a"), nullptr) << "begun again at once inside its new window";
    EXPECT_EQ(Record("a")->StartDateTime, Ten.AddSeconds(-5));
    EXPECT_EQ(Record("a")->ProgressData->Level, 0);
    EXPECT_FALSE(Record("a")->RewardsData->IsFreeRewardClaimed(0, GameEventRewardType::Default));
    EXPECT_EQ(Data().ActiveEvents.size(), 1u) << "one record of the id";
}

TEST_F(GameEventsDebugTest, TheLevelMovesAndStandsFullPastTheLast) {
    struct Case {
        const char* name;
        std::int32_t from, by, level, points;
    };
    // The points start at 3 in every case and a move sets them to 0. Going past the end is the
    // exception: 0 + 10 stops at level 4, the last, with its full 5 points. 1 + 3 lands on level 4
    // exactly and starts it empty.
    const Case cases[] = {{"+10 of five levels", 0, 10, 4, 5}, {"+1", 0, 1, 1, 0}, {"to the last exactly", 1, 3, 4, 0}, {"-1", 3, -1, 2, 0}};
    auto& events = Two();
    int changed = 0;
    auto subscription = events.EventProgressChanged().Subscribe([&](const GameEventsController&, const GameEvent&) { ++changed; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& progress = *Record("a")->ProgressData;
        progress.Level = c.from;
        progress.LevelProgress = 3;
        events.ChangeEventProgressLevel("a", c.by, true);
        EXPECT_EQ(progress.Level, c.level);
        EXPECT_EQ(progress.LevelProgress, c.points);
    }
    EXPECT_EQ(changed, 4);
    // "b" starts in an hour and has no record yet, so the call changes nothing and raises nothing.
    events.ChangeEventProgressLevel("b", 1, true);
    EXPECT_EQ(changed, 4) << "no record";
}

TEST_F(GameEventsDebugTest, ForceStopGoesToTheCompleteScreenWhenTheEventHasOne) {
    auto& events = Two(CompleteScreen);
    events.ForceStopGameEvent("a");
    ASSERT_NE(Record("a"), nullptr);
    EXPECT_EQ(Record("a")->ActiveState, State::ReadyToComplete);
    EXPECT_EQ(_actions->queued.back(), "GameEventCompleteAction a");

    auto& plain = Build(Events({EventJson("c", Ten.AddSeconds(-10), 1000)}, SideLists({"c"})));
    // Exactly 5 points fill level 0 and give level 1 with 0 points, so level 0 is the one level
    // with a reward to grant.
    plain.ChangeEventProgressValue("c", 5, false);
    Tracked();
    plain.ForceStopGameEvent("c");
    EXPECT_EQ(Record("c"), nullptr);
    EXPECT_TRUE(Data().IsCompleted("c"));
    EXPECT_EQ(Grants().size(), 2u) << "the free slot and level 0, below the actual level";
    // An unknown id is passed over; an exception here would fail the test.
    plain.ForceStopGameEvent("nobody");
}

TEST_F(GameEventsDebugTest, UndoingEveryMoveCompletesTheMovedEventsAndLetsThemBeginAgain) {
    auto& events = Two();
    // "b" is moved into a window that is already open and "a" out of its own, so the save holds
    // two copies, one with a record and one without.
    events.ModifyGameEvent("b", Ten.AddSeconds(-100), 5000);
    ASSERT_NE(Record("b"), nullptr);
    events.ModifyGameEvent("a", Ten.AddSeconds(500), 100);
    EXPECT_EQ(Record("a"), nullptr);

    // The moved dates hold after a restart.
    Restart();
    // Restart destroyed the controller behind the first reference, so a new one is taken.
    auto& restarted = *_controller;
    ASSERT_NE(Record("b"), nullptr);
    EXPECT_EQ(Record("a"), nullptr);
    EXPECT_EQ(restarted.GetEventSettings("b").Duration(), 5000);
    EXPECT_EQ(restarted.GetEvents()[1].Duration(), 5000) << "the developer list holds the copy";

    Tracked();
    restarted.ResetAllModifiedEvents();
    EXPECT_EQ(Tracked("event_end"), std::vector<std::string>{"event_end"}) << "b had a record";
    EXPECT_FALSE(Data().DebugData);
    // Undoing the moves completes the record of "b" but leaves no mark of completion, so "b" can
    // begin at its configured time.
    EXPECT_FALSE(Data().IsCompleted("b"));
    EXPECT_EQ(restarted.GetEventSettings("b").Duration(), 1000);
    ASSERT_NE(Record("a"), nullptr) << "a begins again under its configured dates";
    EXPECT_EQ(Record("a")->StartDateTime, Ten.AddSeconds(-10));
    EXPECT_EQ(Record("b"), nullptr) << "b starts in an hour again";
    // "a" has 1000 - 10 = 990 s left, less than the 3600 s until the start of "b".
    EXPECT_EQ(Delays().front(), 990) << "a's end comes first";
}

TEST_F(GameEventsDebugTest, ThePlayerBuildKeepsSavedCopiesButAppliesNone) {
    auto& events = Two();
    events.ModifyGameEvent("b", Ten.AddSeconds(-100), 5000);
    ASSERT_NE(Record("b"), nullptr);
    // The record is removed by hand and the copy stays. Under the copy's dates "b" would be
    // running, so a record after the restart would show that the copy had been applied.
    Data().ActiveEvents.remove_if([](const GameEvent& record) { return record.Id == "b"; });
    // Switched before Restart, so that the new controller is built and runs its first pass as a
    // player build.
    SetDevelopmentBuild(false);
    Restart();
    EXPECT_EQ(Record("b"), nullptr) << "the sweep walks the configured events";
    EXPECT_EQ(_controller->GetEventSettings("b").Duration(), 1000) << "and so do the lookups";
    EXPECT_EQ(_controller->GetEvents()[1].Duration(), 1000);
    ASSERT_TRUE(Data().DebugData) << "kept";
    EXPECT_EQ(Data().DebugData->ModifiedEvents.size(), 1u);
}

TEST_F(GameEventsDebugTest, TheResetsNeedProgressSettings) {
    // "bare" has no entry in the progress, reward or premium lists, so the resets find nothing to
    // work on.
    auto& events = Build(Events({EventJson("a", Ten.AddSeconds(-10), 1000), EventJson("bare", Ten.AddSeconds(-10), 1000)},
                                SideLists({"a"})));
    auto& record = *Record("a");
    events.ChangeEventProgressValue("a", 7, false);
    // Brings the shown pair up to the actual one, level 1 with 2 points, so that the reset of
    // CurrentLevelProgress can be seen.
    events.SyncEventProgress(record);
    record.RewardsData->RewardClaimed(0, GameEventRewardType::Default);
    record.RewardsData->Level = 1;
    ASSERT_TRUE(record.PremiumData->IsDailyRewardsAvailable);
    // The resets work on the record in place: the reference taken above is still read after them.
    events.ResetEventProgress("a");
    events.ResetEventRewardsProgress("a");
    events.ResetEventPremium("a");
    EXPECT_EQ(record.ProgressData->Level, 0);
    EXPECT_EQ(record.ProgressData->CurrentLevelProgress, 0);
    // A reset rewards level is -1, below level 0, as with the reached level when none is reached.
    EXPECT_EQ(record.RewardsData->Level, -1);
    EXPECT_TRUE(record.RewardsData->ClaimedRewards.empty());
    // The reset takes the daily rewards away instead of offering them anew.
    EXPECT_FALSE(record.PremiumData->IsDailyRewardsAvailable);
    // Neither an event without side settings nor an unknown id may throw or lose its record.
    for (const char* id : {"bare", "nobody"}) {
        events.ResetEventProgress(id);
        events.ResetEventRewardsProgress(id);
        events.ResetEventPremium(id);
    }
    EXPECT_NE(Record("bare"), nullptr);
}

TEST_F(GameEventsDebugTest, ASavedCopyThatDoesNotReadIsLoggedAndDropped) {
    Platform::ConsoleCapture log;
    // The first copy has text where the duration needs a number. It alone is dropped: "b" is still
    // read and moves up to index 0, while the message names the position in the saved text.
    const auto read = Platform::RecordSerializer::FromJson<GameEventsData>(
        R"({"DebugData": {"ModifiedEvents": [{"_id": "a", "_duration": "long"}, {"_id": "b", "_duration": 50}]}})");
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->DebugData);
    ASSERT_EQ(read->DebugData->ModifiedEvents.size(), 1u);
    EXPECT_EQ(read->DebugData->ModifiedEvents[0].Id(), "b");
    EXPECT_EQ(log.Count("The saved event copy at 'DebugData.ModifiedEvents[0]' does not read"), 1u) << "logged with its path";
}

TEST_F(GameEventsDebugTest, MovingAnEventNoEventConfiguresFails) {
    auto& events = Two();
    EXPECT_THROW(events.ModifyGameEvent("nobody", Ten, 10), Platform::KeyNotFoundException);
    // The failed move must leave no trace in the save, not even an empty container for the copies.
    EXPECT_FALSE(Data().DebugData);
}

}  // namespace
