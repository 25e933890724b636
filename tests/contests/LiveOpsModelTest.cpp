/*
 * Drives the contest model with no views: a fake clock, a switchable network and a save in a
 * temporary folder. A test changes the settings first and then calls Manager(), which initializes
 * the shared manager on first use. Time moves by Advance, and the tests call UpdateAllEvents to
 * let deadlines take effect; its argument tells whether finished contests are also removed from
 * their slots. Restart reads everything back from the save. A second fixture adds voting settings
 * and checks cool-downs, rewards, availability and nicknames on the same base.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsRatings.h"
#include "contests/rooms/RoomDesign.h"
#include "contests/vote/VotingHandler.h"
#include "contests/vote/VotingUsersNicknamesLibrary.h"
#include "economy/EconomyTestSupport.h"
#include "framework/Random.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Console.h"
#include "platform/device/Network.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/VoteSettings.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Game::LiveOpsManager;
using Game::LiveOpsQueue;
using Game::QueueType;
using Game::Contests::State;

// Advance counts in milliseconds, so times in minutes are written as multiples of this.
constexpr double Minute = 60'000;

// Builds a queue whose contests last exactly the given minutes, as both ends of the range are
// equal. The duration is in minutes but the cool-down is in seconds, and the default of 0 lets the
// next contest follow at once.
Game::LiveOpsQueueSettings Queue(std::vector<std::string> rooms, std::int32_t slots = 1, std::int32_t minutes = 60, std::int32_t coolDown = 0) {
    Game::LiveOpsQueueSettings queue;
    for (auto& room : rooms) queue.EventsSequence.push_back({std::move(room)});
    for (std::int32_t i = 0; i < slots; ++i) {
        Game::LiveOpsSlotSettings slot;
        slot.DurationMinMinutes = slot.DurationMaxMinutes = minutes;
        slot.CoolDownSeconds = coolDown;
        queue.Slots.push_back(slot);
    }
    return queue;
}

// Gives each test its own host, clock and save, with a single contest in the free queue and
// nothing in the other two unless the test adds it.
class LiveOpsModelTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // A fixed seed makes the random rooms, experience and ratings come out the same on each
        // run.
        Tovik::Random::InitState(85);
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        auto builder = Vornis::AppHost::CreateDefault();
        // Binds the fake clock as the only date service before the host is built, so code that
        // asks the host for the time gets the one the tests move.
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
            .SetImplementationInstance(std::static_pointer_cast<Wendax::Timing::IDateTimeService>(_clock))
            .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
            .AsSingleton();
        _host = builder->Build();
        // Makes this host the current one; the save and the manager are touched only after it.
        Vornis::AppHost::AttachAppHost(_host);
        Save().CompletedLevelsCount = 5;
        Save().Tutorials().ShowVoteVariantsTutorial = false;
        // Only stored here. The manager is not initialized yet, so a test can still replace the
        // queues.
        settings.FreeQueue = Queue({"Living_M_Contest"});
    }
    void TearDown() override {
        // Network and process state are global, so both are put back before the host is released.
        Platform::Network::Reset();
        Platform::ProcessState::ResetForTests();
        _host.reset();
        FrameLoopTest::TearDown();
    }
    // Creates the data provider on the first call, so a test may touch the save before the manager
    // exists.
    static Game::GameSaveData& Save() {
        if (!Game::GameSaveData::Instance()) Game::GameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        return *Game::GameSaveData::Instance();
    }
    static void Online(bool online) {
        Platform::Network::SetInternetReachability(online ? Platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                          : Platform::NetworkReachability::NotReachable);
    }
    // Initializes once with the settings as they stand at that moment. Changes made to them after
    // the first call have no effect until Initialize is called again.
    LiveOpsManager& Manager() {
        auto& manager = *LiveOpsManager::Instance();
        if (!manager.IsInitialized()) manager.Initialize(settings);
        return manager;
    }
    // Reads the slot from the manager each time, so it stays right after a restart has made new
    // slots.
    std::shared_ptr<Game::LiveOpsSlot> FreeSlot() { return Manager().FreeQueue->Slots().front(); }
    // Null while the slot is empty, for example during a cool-down.
    std::shared_ptr<Game::Contests::LiveOpsEvent> FreeContest() { return FreeSlot()->CurrentEvent(); }
    /// Enters the free contest and submits a design of its room; the design id.
    std::string EnterAndSubmit() {
        auto contest = FreeContest();
        Manager().UserEntersEvent(*contest);
        auto design = std::make_shared<Game::RoomDesign>();
        // The design names a room under the contest's own room, so that it belongs to this
        // contest.
        design->roomID = contest->RoomName() + "/Room";
        design->data = {3, 0, 0, 0};
        auto submit = Manager().SubmitRoomForVotingAsync(contest, design, {});
        // The submission is asynchronous and is expected to be done after a single frame.
        RunFrames(1);
        EXPECT_TRUE(submit.IsCompletedSuccessfully());
        return submit.IsCompletedSuccessfully() ? submit.Result() : std::string();
    }
    /// The manager made again from the save, as after a restart.
    void Restart() {
        LiveOpsManager::Instance()->Initialize(settings);
    }

    // Declared first, so it is created before the other members and destroyed after them.
    TestSupport::TempDataFolder _folder{TestSupport::TestContent::None};
    std::shared_ptr<EconomyTests::FakeClock> _clock = std::make_shared<EconomyTests::FakeClock>();
    std::shared_ptr<Vornis::IAppHost> _host;
    Game::LiveOpsSettings settings;
};

TEST_F(LiveOpsModelTest, TheManagerKeepsTheSettingsItWasGivenAfterTheirOwnerGoes) {
    {
        // A copy that dies at the end of the block. A manager that had kept only a reference would
        // read freed memory in the checks that follow.
        auto given = std::make_unique<Game::LiveOpsSettings>(settings);
        given->RedTimerMinutes = 7;
        given->VotingTimeInMinutes = 42;
        LiveOpsManager::Instance()->Initialize(*given);
    }
    EXPECT_EQ(7, LiveOpsManager::Instance()->Settings().RedTimerMinutes);
    EXPECT_EQ(42, LiveOpsManager::Instance()->Settings().VotingTimeInMinutes);
    // Its own settings given back, as a re-initialisation does.
    LiveOpsManager::Instance()->Initialize(LiveOpsManager::Instance()->Settings());
    // Handing the manager its own settings must not reset them on the way, so the value from the
    // first call is still there.
    EXPECT_EQ(42, LiveOpsManager::Instance()->Settings().VotingTimeInMinutes);
    ASSERT_NE(nullptr, FreeContest());
}

// --- rooms of a queue ---

TEST_F(LiveOpsModelTest, TheUnusedRoomScanStartsAtItsIndexAndWrapsOnce) {
    Game::LiveOpsQueueSettings queue = Queue({"A", "B", "C", "D", "E"});
    // Row by row: from index 3 with D used, the scan reaches E and leaves 5. From 5, past the end,
    // it wraps, skips A and takes B, leaving 2. With all five used it finds nothing and the index
    // stays at 2. An index of 9 wraps just as 5 does.
    struct Case {
        std::set<std::string> used;
        std::int32_t index;
        bool fromStart;
        // Empty stands for no room found.
        std::string room;
        std::int32_t indexAfter;
    } cases[] = {
        {{}, 0, true, "A", 1},
        {{"A", "C", "D"}, 3, false, "E", 5},
        {{"A", "C", "D", "E"}, 5, false, "B", 2},
        {{"A", "B", "C", "D", "E"}, 2, false, "", 2},
        {{"A"}, 9, false, "B", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Game::LiveOpsQueueData data;
        for (const auto& room : c.used) data.UsedRooms.Add(room);
        data.NextUnusedRoomIndex = c.index;
        auto room = LiveOpsQueue::GetNextUnusedRoom(queue, data, c.fromStart);
        EXPECT_EQ(c.room, room ? room->RoomName : std::string());
        EXPECT_EQ(c.indexAfter, data.NextUnusedRoomIndex);
    }
}

TEST_F(LiveOpsModelTest, RoomsComeStrictlyThenByScanThenAtRandomAndAnExpiredUnenteredContestGivesItsRoomBack) {
    settings.FreeQueue = Queue({"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"});
    settings.PriceQueue = settings.VipQueue = {};
    // Made directly, without the manager, so rooms can be drawn one after another with no contests
    // or clock involved.
    LiveOpsQueue queue(settings.FreeQueue, QueueType::Free);
    std::vector<std::string> rooms;
    // The forced sequence and the scan both follow the list, so the first six come out in order
    // whichever of the two gave them.
    for (int i = 0; i < 6; ++i) rooms.push_back(queue.GetNextEventSettings()->RoomName);
    EXPECT_EQ((std::vector<std::string>{"R1", "R2", "R3", "R4", "R5", "R6"}), rooms);
    EXPECT_EQ(6, queue.Data().CreatedEventsCount);
    // Two unused rooms left: any room of the sequence, used ones too.
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(queue.GetNextEventSettings()->RoomName);
    // Only R7 and R8 were still unused, so more than two different names proves that used rooms
    // are drawn again.
    EXPECT_GT(drawn.size(), 2u);

    // A contest not entered before its deadline frees its room when it is removed.
    Save().LiveOps = {};
    settings.FreeQueue = Queue({"R1", "R2", "R3", "R4", "R5"});
    // Skips the forced sequence, so even the first room comes from the scan.
    settings.FreeQueue.ForcedSequenceRoomsCount = 0;
    Manager();
    ASSERT_EQ("R1", FreeContest()->RoomName());
    // One minute past the 60 the contest lasts.
    Advance(61 * Minute);
    Manager().UpdateAllEvents(false);
    ASSERT_EQ(State::OutOfTimeNotEntered, FreeSlot()->SlotState());
    // Removal frees the room, and with no cool-down the same call creates the next contest. R1 is
    // free again, yet R2 comes next because the scan index has already moved past R1.
    Manager().UpdateAllEvents(true);
    EXPECT_FALSE(Manager().FreeQueue->Data().UsedRooms.Contains("R1"));
    EXPECT_EQ("R2", FreeContest()->RoomName());
}

TEST_F(LiveOpsModelTest, AQueueWithSlotsAndNoRoomCreatesNothingAndSlotIdsNameTheQueue) {
    // One slot but an empty list of rooms: the slot is made and stays without a contest, and the
    // console says so once.
    settings.PriceQueue = Queue({}, 1);
    settings.VipQueue = Queue({"Living_M_Contest"}, 2);
    Platform::ConsoleCapture console;
    Manager();
    EXPECT_EQ(nullptr, Manager().PriceQueue->Slots().front()->CurrentEvent());
    EXPECT_EQ(1u, console.Count("has slots and no room"));
    // The ids start with 1 for free, 2 for price and 3 for vip, followed by the slot's index
    // counted from 0.
    EXPECT_EQ("1_0", FreeSlot()->SlotID());
    EXPECT_EQ("2_0", Manager().PriceQueue->Slots().front()->SlotID());
    EXPECT_EQ("3_1", Manager().VipQueue->Slots()[1]->SlotID());
    // A new contest is written to the save as it is created, without waiting for the player to
    // enter.
    EXPECT_TRUE(Save().LiveOps.Slots().at("1_0").Event.has_value());
}

TEST_F(LiveOpsModelTest, ExperienceIsADrawRoundedToTensHalvesToEvenAndASizeWithoutPoolsGivesNoRewards) {
    // Each value from 95 to 105 rounds to 100: 9.5 and 10.5 both go to the even 10. The range is
    // set for both sizes, so the size of the room does not matter.
    settings.SmallRoomXP = {95, 105};
    settings.MediumRoomXP = {95, 105};
    for (int i = 0; i < 20; ++i) {
        // Without this the saved contest would be restored with its old experience and nothing
        // would be drawn again.
        Save().LiveOps = {};
        LiveOpsManager::Instance()->Initialize(settings);
        ASSERT_NE(nullptr, FreeContest());
        EXPECT_EQ(100, FreeContest()->RewardXp);
        EXPECT_TRUE(FreeContest()->RewardsSettings.empty());
    }
    // A range from draw to draw + 1 leaves a single value, as the upper end is not drawn. The
    // halves go to the even ten: 2.5 to 2, 3.5 to 4 and 4.5 to 4, giving 20, 40 and 40.
    for (auto [draw, xp] : {std::pair{25, 20}, {35, 40}, {45, 40}}) {
        settings.SmallRoomXP = settings.MediumRoomXP = {draw, draw + 1};
        Save().LiveOps = {};
        LiveOpsManager::Instance()->Initialize(settings);
        EXPECT_EQ(xp, FreeContest()->RewardXp) << draw;
    }
}

// --- the contest's clock ---

TEST_F(LiveOpsModelTest, AnUnenteredContestRunsOutStrictlyAfterItsDeadlineAndIsRemovedOnlyWithRemoval) {
    Manager();
    ASSERT_EQ(State::WaitingUserToEnterEvent, FreeSlot()->SlotState());
    // Exactly at the deadline the contest is still open; one millisecond later it is not.
    Advance(60 * Minute);
    Manager().UpdateAllEvents(true);
    EXPECT_EQ(State::WaitingUserToEnterEvent, FreeSlot()->SlotState());
    Advance(1);
    Manager().UpdateAllEvents(false);
    EXPECT_EQ(State::OutOfTimeNotEntered, FreeSlot()->SlotState());
    // The update changes the state but not what the player was last shown, so a view can still see
    // that something changed.
    EXPECT_EQ(State::WaitingUserToEnterEvent, FreeContest()->PreviousUIState);
    Manager().UpdateAllEvents(false);
    EXPECT_EQ(State::OutOfTimeNotEntered, FreeSlot()->SlotState());
    // Holding the expired contest keeps its memory in use, so the new one cannot sit at the same
    // address and be mistaken for it.
    auto expired = FreeContest();
    Manager().UpdateAllEvents(true);
    EXPECT_NE(expired, FreeContest());
    EXPECT_EQ(State::WaitingUserToEnterEvent, FreeSlot()->SlotState());
}

TEST_F(LiveOpsModelTest, OfflineSubmissionWaitsAndTheVotingClockStartsAtTheFirstOnlineMoment) {
    Manager();
    Online(false);
    const auto id = EnterAndSubmit();
    // The length of a GUID in its usual text form, 32 digits and 4 hyphens.
    EXPECT_EQ(36u, id.size());
    EXPECT_EQ(State::EventIsInVotingNoInternet, FreeSlot()->SlotState());
    // The minimum date marks a voting that has not begun; the duration is already set, but nothing
    // counts down yet.
    EXPECT_EQ(Platform::DateTime::MinValue(), FreeContest()->VotingStartTime);
    EXPECT_EQ(Platform::TimeSpan::FromMinutes(1), FreeContest()->VotingDuration);
    // Longer than the one minute of voting. Had the clock started at submission, the results would
    // be ready as soon as the connection returns.
    Advance(2 * Minute);
    Online(true);
    Manager().UpdateAllEvents(false);
    EXPECT_EQ(State::EventIsInVoting, FreeSlot()->SlotState());
    // Half of the voting minute, counted from the first online update, so voting is still on.
    Advance(0.5 * Minute);
    Manager().UpdateAllEvents(false);
    EXPECT_EQ(State::EventIsInVoting, FreeSlot()->SlotState());
    Advance(2.5 * Minute);
    Manager().UpdateAllEvents(false);
    EXPECT_EQ(State::EventsResultReady, FreeSlot()->SlotState());
    EXPECT_EQ(0, FreeSlot()->SlotIndex());
    // With its results ready, the slot can be found through the manager, as the same object.
    EXPECT_EQ(FreeSlot(), Manager().GetFreeResultIsReadySlot());
}

TEST_F(LiveOpsModelTest, LosingTheConnectionDuringVotingKeepsItsStartAndTheWatchSeesTheChange) {
    // One finished contest in the save is enough to make this voting last 10 minutes; the first
    // contest of a player gets 1.
    Game::LiveOpsCompletedEventData done;
    done.DesignServerID = "earlier";
    done.Rating = 4;
    Save().LiveOps.AddCompletedEventData(done);
    Manager();
    EnterAndSubmit();
    Manager().UpdateAllEvents(false);
    ASSERT_EQ(State::EventIsInVoting, FreeSlot()->SlotState());
    EXPECT_EQ(Platform::TimeSpan::FromMinutes(10), FreeContest()->VotingDuration);
    EXPECT_TRUE(FreeContest()->IsWatchingConnection());
    int changes = 0;
    // The returned subscription is kept in a local, so the counter goes on listening for the rest
    // of the test.
    auto subscription = FreeSlot()->OnSlotStateChanged().Subscribe([&](Game::LiveOpsSlot&) { ++changes; });
    // The watch looks once a second of game time.
    auto watchSees = [&](State expected) {
        // Gives the watch two looks at most and stops as soon as the state is there, so little
        // extra time is added to the sums below.
        for (int second = 0; second < 2 && FreeSlot()->SlotState() != expected; ++second) Advance(1000);
        return FreeSlot()->SlotState() == expected;
    };
    Advance(8 * Minute);
    Online(false);
    EXPECT_TRUE(watchSees(State::EventIsInVotingNoInternet));
    // Losing the connection is announced once, not again at each look.
    EXPECT_EQ(1, changes);
    // 8 and 5 minutes make 13, more than the 10 of voting. The results are therefore ready right
    // after the connection returns; a voting restarted at that moment would still have 10 minutes
    // to go.
    Advance(5 * Minute);
    Online(true);
    EXPECT_TRUE(watchSees(State::EventIsInVoting));
    Manager().UpdateAllEvents(false);
    EXPECT_EQ(State::EventsResultReady, FreeSlot()->SlotState());
    // Out of voting the watch ends at its next look.
    for (int second = 0; second < 3 && FreeContest()->IsWatchingConnection(); ++second) Advance(1000);
    EXPECT_FALSE(FreeContest()->IsWatchingConnection());
}

TEST_F(LiveOpsModelTest, ClaimRemovalAndCooldownThenTheNextContest) {
    // Two rooms, so the next contest can be told from the first by its name, and a cool-down of
    // 600 s between them.
    settings.FreeQueue = Queue({"Living_M_Contest", "Kitchen_M_Contest"}, 1, 60, 600);
    Manager();
    EnterAndSubmit();
    // Enough for a first contest, whose voting lasts one minute.
    Advance(2 * Minute);
    Manager().UpdateAllEvents(false);
    ASSERT_EQ(State::EventsResultReady, FreeSlot()->SlotState());
    Manager().UserRewardReceived(*FreeContest());
    EXPECT_EQ(State::EventCompleted, FreeSlot()->SlotState());
    // Without removal a completed contest keeps its slot, however often the update runs.
    Manager().UpdateAllEvents(false);
    EXPECT_EQ(State::EventCompleted, FreeSlot()->SlotState());
    Manager().UpdateAllEvents(true);
    EXPECT_EQ(nullptr, FreeContest());
    EXPECT_TRUE(FreeSlot()->IsCoolDownWaiting());
    EXPECT_FALSE(Save().LiveOps.Slots().at("1_0").Event.has_value());
    // The cool-down has to come back from the save; otherwise a restart would bring the next
    // contest at once.
    Restart();
    EXPECT_TRUE(FreeSlot()->IsCoolDownWaiting());
    // One second past the cool-down. An update without removal is enough to fill the empty slot.
    Advance(601'000);
    Manager().UpdateAllEvents(false);
    ASSERT_NE(nullptr, FreeContest());
    EXPECT_EQ("Kitchen_M_Contest", FreeContest()->RoomName());
    // Numbers count from 1 and go on over the restart, because the count of created contests is
    // saved with the queue.
    EXPECT_EQ(2, FreeContest()->NumberInQueue);
}

TEST_F(LiveOpsModelTest, ARestoredContestShowsItsSavedStateAndBadSavedValuesReadSafely) {
    Manager();
    EnterAndSubmit();
    Restart();
    EXPECT_EQ(State::EventIsInVoting, FreeContest()->CurrentState());
    // The saved state is also taken as the one last shown, so a restored contest does not look
    // like a fresh change.
    EXPECT_EQ(State::EventIsInVoting, FreeContest()->PreviousUIState);
    EXPECT_EQ("1_0", FreeContest()->slotId);

    auto& saved = *Save().LiveOps.GetOrCreateSlotData("1_0").Event;
    // Three values no contest would write: an unknown state, a negative time and a negative
    // duration.
    saved.State = 42;
    saved.CreationTime = -5;
    saved.EventDurationMinutes = -3;
    Platform::ConsoleCapture console;
    Restart();
    // The unknown state reads as 7, out of time and not completed. The next update with removal
    // can therefore clear the slot, as the last check shows.
    EXPECT_EQ(State::OutOfTimeNotCompleted, FreeContest()->CurrentState());
    EXPECT_EQ(Platform::DateTime::MinValue(), FreeContest()->CreationTime);
    EXPECT_EQ(Platform::TimeSpan(), FreeContest()->EventDuration);
    EXPECT_EQ(1u, console.Count("reads as 7"));
    Manager().UpdateAllEvents(true);
    EXPECT_EQ(State::WaitingUserToEnterEvent, FreeSlot()->SlotState());
}

// --- ratings and leaderboards ---

TEST_F(LiveOpsModelTest, RatingsFollowTheVotes) {
    Manager();
    // The results fit 3 plus twice the share of votes: 3 of 4 gives 4.5 and 6 of 10 gives 4.2. A
    // share above one is held to 1, so 5 of 4 gives 5.
    EXPECT_FLOAT_EQ(4.5f, Game::LiveOpsRatings::CalculateRatingWithServerData(3, 4));
    EXPECT_FLOAT_EQ(5.0f, Game::LiveOpsRatings::CalculateRatingWithServerData(5, 4));
    EXPECT_FLOAT_EQ(4.2f, Game::LiveOpsRatings::CalculateUserDesignRatingWithServerData(6, 10));
    // With only four votes the player's rating is a draw within a band, so the bounds are tried
    // repeatedly instead of one exact value.
    for (int i = 0; i < 20; ++i) {
        const float low = Game::LiveOpsRatings::CalculateUserDesignRatingWithServerData(1, 4);
        const float high = Game::LiveOpsRatings::CalculateUserDesignRatingWithServerData(2, 4);
        EXPECT_GE(low, 3.0f);
        EXPECT_LE(low, 4.0f);
        EXPECT_GE(high, 4.0f);
        EXPECT_LE(high, 5.0f);
    }
    std::vector<Game::LiveOpsLeaderboardItem> rows(3);
    rows[0].Rating = 4.995f;
    rows[1].Rating = 4.99f;
    rows[2].Rating = 4.2f;
    // A fixed step takes the place of a random one, which makes the result exact: the two close
    // rows end one step apart at 4.99 and 4.98, and the distant third is left alone.
    Game::LiveOpsRatings::EnsureNoEqualRatings(rows, [] { return 0.01f; });
    EXPECT_NEAR(4.99f, rows[0].Rating, 1e-5);
    EXPECT_NEAR(4.98f, rows[1].Rating, 1e-5);
    EXPECT_FLOAT_EQ(4.2f, rows[2].Rating);
}

TEST_F(LiveOpsModelTest, TheFirstLeaderboardHasTenRowsWithThePlayerAtThePredefinedPlaceAndIsKept) {
    // Places count from 1 and the first entry is for the first contest, so place 2 is rows[1]
    // below.
    settings.PredefinedEventPlaces = {2, 1};
    Manager();
    EnterAndSubmit();
    Advance(2 * Minute);
    Manager().UpdateAllEvents(false);
    auto first = Manager().GetEventLeaderboard(FreeContest());
    RunFrames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    // A copy, since the rows are compared with the leaderboard read after the restart and are
    // changed further down.
    const auto rows = first.Result();
    ASSERT_EQ(10u, rows.size());
    EXPECT_TRUE(rows[1].IsUserDesign);
    // Strictly falling, so no two rows share a rating and the player's place is clear.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i].Rating, rows[i - 1].Rating);

    // Names and ratings are partly drawn at random, so equal rows after this show that the saved
    // leaderboard was used and not a new one.
    Restart();
    auto again = Manager().GetEventLeaderboard(FreeContest());
    RunFrames(1);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    ASSERT_EQ(rows.size(), again.Result().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Username, again.Result()[i].Username);
        EXPECT_FLOAT_EQ(rows[i].Rating, again.Result()[i].Rating);
    }

    // A saved leaderboard with two rows of the player is built again.
    auto twice = rows;
    // The player is already in rows[1], so marking the first row as well gives two.
    twice[0].IsUserDesign = true;
    FreeSlot()->SaveLeadeboard(twice);
    auto rebuilt = Manager().GetEventLeaderboard(FreeContest());
    RunFrames(1);
    ASSERT_TRUE(rebuilt.IsCompletedSuccessfully());
    // The order and names may differ after the rebuild; what has to hold is a single row of the
    // player.
    EXPECT_EQ(1, std::count_if(rebuilt.Result().begin(), rebuilt.Result().end(), [](const auto& row) { return row.IsUserDesign; }));
}

// --- voting ---

class VotingTest : public LiveOpsModelTest {
protected:
    void SetUp() override {
        // Registered before the base SetUp, so the settings text is in place before anything there
        // could ask for it. It sets three cycles a day, a pause of 30 minutes and a reset at 4:00.
        Platform::Resources::RegisterText("GameSettings", R"({"_voteSettings":{"_dailyCyclesCount":3,"_coolDownMinutes":30,
            "_updateHour":4,"_updateMinute":0,"_periodDays":1,"_rewards":[{"_rewardType":1,"_id":"Gems","_value":1},
            {"_rewardType":1,"_id":"Gems","_value":2},{"_rewardType":1,"_id":"Gems","_value":3}]}})");
        LiveOpsModelTest::SetUp();
    }
    Game::VotingHandler& Voting() { return Game::VotingHandler::Instance(); }
    // Ticks of a moment in one fixed month, so the cases differ only in day and time.
    static std::int64_t At(int day, int hour, int minute) {
        return Platform::DateTime(2026, 3, day, hour, minute, 0).Ticks();
    }
};

TEST_F(VotingTest, TheCooldownEndsAfterItsMinutesUntilTheDailyQuotaThenAtTheReset) {
    // A reference to the live save data: the cases write into it and the handler reads them at the
    // next call.
    auto& saved = Voting().SaveData();
    struct Case {
        std::int32_t cycles;
        std::int64_t started, end;
    } cases[] = {
        {1, At(10, 10, 0), At(10, 10, 30)},
        {3, At(10, 2, 0), At(10, 4, 0)},
        {3, At(10, 4, 0), At(11, 4, 0)},
        {4, At(10, 3, 58), At(10, 4, 0)},
    };
    for (const auto& c : cases) {
        saved.CyclesCount = c.cycles;
        saved.CoolDownTimeStarted = c.started;
        EXPECT_EQ(c.end, Voting().GetCoolDownEndTime().Ticks()) << c.cycles;
    }
    // A start of zero means that no cool-down is running.
    saved.CoolDownTimeStarted = 0;
    EXPECT_FALSE(Voting().NeedShowCoolDown());
}

TEST_F(VotingTest, RewardsComeInTurnAndSettingsAreClampedToWhatVotingNeeds) {
    const auto& s = Voting().Settings();
    std::vector<std::int32_t> values;
    std::int32_t index = 0;
    for (int i = 0; i < 4; ++i) {
        // The call hands back the reward and the index to pass next time; the settings keep no
        // position themselves.
        auto [reward, next] = s.GetNextReward(index);
        ASSERT_TRUE(reward);
        values.push_back(reward->Value());
        index = next;
    }
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 1}), values);
    // An index past the end gives the first reward and not the remainder: 7 % 3 is 1, which would
    // have given the value 2.
    EXPECT_EQ(1, s.GetNextReward(7).first->Value());
    // Each field lies outside its range and is brought to the nearest end when the record is read:
    // hour 31 becomes 23, the negative minute and pause become 0, and zero pages or days become 1.
    auto odd = Platform::RecordSerializer::FromDocument<Game::VoteSettings>(
        Platform::JsonText::Parse(R"({"_variantsPages":0,"_nextVotePause":-4,"_updateHour":31,"_updateMinute":-2,"_periodDays":0})"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(1, odd->VariantsPages());
    EXPECT_EQ(0, odd->NextVotePause());
    EXPECT_EQ(23, odd->UpdateHour());
    EXPECT_EQ(0, odd->UpdateMinute());
    EXPECT_EQ(1, odd->PeriodDays());
    // Settings without rewards give an empty result, so the caller has to check before reading a
    // value.
    EXPECT_FALSE(Game::VoteSettings().GetNextReward(0).first.has_value());
}

TEST_F(VotingTest, AvailabilityFollowsTheTutorialTheConnectionAndTheClock) {
    // The tutorial makes voting available even without a connection, so the flag is tried while
    // offline.
    Online(false);
    Save().Tutorials().ShowVoteVariantsTutorial = true;
    EXPECT_TRUE(Voting().CheckVotingAvailability());
    Save().Tutorials().ShowVoteVariantsTutorial = false;
    Online(true);
    // Being online is not enough: the cool-down and the daily reset rest on the clock, and voting
    // waits until it is synchronized.
    _clock->synchronized = false;
    EXPECT_FALSE(Voting().CheckVotingAvailability());
    _clock->synchronized = true;
    EXPECT_TRUE(Voting().CheckVotingAvailability());
}

TEST_F(VotingTest, NicknamesAreTheSourcePiecesTrimmed) {
    Game::VotingUsersNicknamesLibrary library;
    // Pieces are split at each semicolon and trimmed at both ends. The empty piece between two
    // semicolons is kept as an empty name, so four names come out.
    library._source = "Ann; Bo  ;;Cy";
    library.CreateNicknamesArray();
    EXPECT_EQ((std::vector<std::string>{"Ann", "Bo", "", "Cy"}), library._nicknames);
    auto picked = library.GetRandomNicknames(3);
    // The set drops repeats, so a size of 3 shows that the picked names are all different.
    EXPECT_EQ(3u, std::set<std::string>(picked.begin(), picked.end()).size());
    // Asking for more than there are gives all four once, with no name repeated to fill the
    // number.
    EXPECT_EQ(4u, library.GetRandomNicknames(9).size());
}

}  // namespace
