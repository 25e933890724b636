// The contest leaderboard: the player's row climbing from the bottom to its place (swaps, scroll,
// medals), its rating and place kept in the finished-contest record, the claim that completes the
// contest and opens the result screen, and the rows' pictures stopped by continue with the room
// unloaded.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <optional>
#include <string>
#include <vector>

#include "contests/liveops/LeaderboardScreen.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsModel.h"
#include "contests/ContestsTestSupport.h"
#include "contests/rooms/RoomScreenshot.h"
#include "game/GameFlowLinks.h"
#include "game/input/InputLinks.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"

namespace {

using Game::LeaderboardClimbPlan;
using Game::LeaderboardScreen;
using Game::Contests::State;

// Joins the contest to its finished-contest record: SetUp gives both this id, and the screen's
// rating and place are looked up by it.
constexpr const char* DesignId = "my-design";

// Stands in for the result screen. It keeps the input it was opened with and drops the callback,
// so nothing that should follow the result screen runs in these tests.
class RecordingResult final : public Game::IResultScreenFlow {
public:
    void Open(Game::ResultScreenInput input, std::function<void()>) override { opened.push_back(std::move(input)); }
    bool IsAdsInformationPopupDue(std::int32_t) const override { return false; }
    std::vector<Game::ResultScreenInput> opened;
};

TEST(LeaderboardClimbPlanTest, ThePlayerClimbsFromTheBottomToItsPlace) {
    struct Case {
        std::int32_t place, rows;
        std::int32_t swaps;
        float scrollTo, scrollSeconds;
        bool confetti;
        float picturesDelay;
    };
    // With place counted from 0, swaps are rows - 1 - place, the scroll target is swaps / (rows -
    // 1) and the scroll lasts 0.3 seconds a swap. Place 2 of 10 gives 7 swaps, 7 / 9 = 0.7778 and
    // 2.1 seconds. The first three places get confetti, which holds the pictures back one second
    // more. A single row must give a target of 0, although rows - 1 is 0 there.
    for (const auto& c : std::vector<Case>{{0, 10, 9, 1.0f, 2.7f, true, 1.3f},
                                           {2, 10, 7, 0.7778f, 2.1f, true, 1.3f},
                                           {3, 10, 6, 0.6667f, 1.8f, false, 0.3f},
                                           {8, 10, 1, 0.1111f, 0.3f, false, 0.3f},
                                           {9, 10, 0, 0.0f, 0.0f, false, 0.3f},
                                           {0, 1, 0, 0.0f, 0.0f, true, 1.3f}}) {
        const auto plan = LeaderboardClimbPlan::For(c.place, c.rows, 0.3f);
        SCOPED_TRACE("place " + std::to_string(c.place) + " of " + std::to_string(c.rows));
        EXPECT_EQ(c.swaps, plan.Swaps);
        EXPECT_EQ(c.swaps > 0, plan.Scrolls);
        EXPECT_NEAR(c.scrollTo, plan.ScrollTarget, 1e-3);
        EXPECT_NEAR(c.scrollSeconds, plan.ScrollDuration, 1e-4);
        EXPECT_EQ(c.confetti, plan.Confetti);
        EXPECT_NEAR(c.picturesDelay, plan.PicturesDelay, 1e-5);
    }
}

class LeaderboardScreenTest : public ResultScreenTests::ResultScreenTest {
protected:
    // Brings a contest straight to the state in which its results are ready, without playing it.
    // The order matters: content and handlers first, then the manager, whose slot supplies the
    // contest, then the contest's rewards and its finished record.
    void SetUp() override {
        ResultScreenTest::SetUp();
        _assets.Start();
        // The level and the game's query get the same answer about screenshot mode, so that a room
        // loaded for a row's picture is not taken for a level being played.
        Game::Level::SetHandlers({.IsRoomScreenshotMode = Game::RoomScreenshot::LoadRoomForScreenshotMode});
        Game::SetRoomScreenshotModeQuery(Game::RoomScreenshot::LoadRoomForScreenshotMode);
        Game::LeaderboardScreenContent::Register();
        Game::RoomScreenshotContent::Register();
        // Installed before a screen opens, so that a claim reaches the recorder instead of a real
        // result screen.
        Game::GameFlowLinks::Install({.Result = _result});
        Game::LiveOpsSettings settings;
        Game::LiveOpsQueueSettings queue;
        queue.EventsSequence.push_back({"Living_M_Contest"});
        Game::LiveOpsSlotSettings slot;
        // Equal limits leave no choice of duration, so the contest's length is the same in each
        // run.
        slot.DurationMinMinutes = slot.DurationMaxMinutes = 60;
        queue.Slots.push_back(slot);
        settings.FreeQueue = queue;
        Game::LiveOpsManager::Instance()->Initialize(settings);
        _slot = Game::LiveOpsManager::Instance()->FreeQueue->Slots().front();
        _contest = _slot->CurrentEvent();
        // A fatal failure in SetUp keeps the test's body from running, so the tests can use the
        // contest without checking it again.
        ASSERT_NE(_contest, nullptr);
        _contest->DesignServerID = DesignId;
        // The 7 gems and the 40 experience points are what the claim test looks for in the save
        // and in the result screen's input.
        _contest->SetEventRewards({Reward("Gems", 7)});
        _contest->SetEventRewardXp(40);
        _contest->UpdateEventState(State::EventsResultReady, true);
        Game::LiveOpsCompletedEventData completed;
        // The screen fills rating and place into this record, so it has to exist before the screen
        // opens.
        completed.DesignServerID = DesignId;
        Game::GameSaveData::Instance()->LiveOps.AddCompletedEventData(completed);
    }
    // Undoes SetUp in reverse: the links and the query go first, then the assets, and the base
    // fixture last.
    void TearDown() override {
        Game::GameFlowLinks::Reset();
        Game::SetRoomScreenshotModeQuery(nullptr);
        _assets.Stop();
        ResultScreenTest::TearDown();
    }
    static Game::LiveOpsEventRewardSettings Reward(const char* id, std::int32_t value) {
        Game::LiveOpsEventRewardSettings entry;
        entry.Reward = Game::RewardSettings::Create(Game::EntityType::Resource, id, value);
        return entry;
    }
    /// Ten rows; the player's at `place`, the others named by their place among them.
    void Leaderboard(std::int32_t place, const std::string& room = "") {
        // Ratings fall by 0.1 a row from 5.0, so the list is already in order and index 3 has 4.7.
        // Without a room the designs name none, which leaves the rows without pictures to load.
        std::vector<Game::LiveOpsLeaderboardItem> rows;
        for (std::int32_t i = 0; i < 10; ++i) {
            Game::LiveOpsLeaderboardItem item;
            item.IsUserDesign = i == place;
            // The number is the index in the whole list, so the player's own is skipped. With the
            // player at 3 the names run other2, other4.
            item.Username = item.IsUserDesign ? "me" : "other" + std::to_string(i);
            item.Rating = 5.0f - 0.1f * static_cast<float>(i);
            item.IsRandomDesign = !item.IsUserDesign;
            if (!room.empty()) {
                item.RoomDesign.roomID = room;
                item.RoomDesign.designN = i;
            }
            rows.push_back(std::move(item));
        }
        // The screen takes its rows from the slot, so a test calls this before it opens the
        // screen.
        _slot->SaveLeadeboard(rows);
    }
    // Opens the screen and steps until it accepts input, by which time the swaps of the climb are
    // done. The result is null if no screen appeared, so callers check it first.
    LeaderboardScreen* OpenScreen() {
        LeaderboardScreen::Show(Game::LeaderboardScreenInput{_contest}, [this](const std::any&) { ++_screenClosed; });
        LeaderboardScreen* screen = nullptr;
        // The lookup is repeated on each step because the screen appears some frames after Show.
        StepUntil([&] { return (screen = Platform::SceneManager::FindFirstObjectByType<LeaderboardScreen>()) != nullptr && screen->Interactable(); });
        return screen;
    }
    // Gives what a player would read in each row: the medal's sprite when its image is active,
    // otherwise the number's text. The list follows Rows(), which is not the order on the screen.
    static std::vector<std::string> PlacesShown(const LeaderboardScreen& screen) {
        std::vector<std::string> shown;
        for (const auto* row : screen.Rows()) {
            const bool medal = row->_placeImage->GetGameObject().ActiveSelf();
            shown.push_back(medal ? "medal " + row->_placeImage->GetSprite()->Name() : row->_placeText->GetText());
        }
        return shown;
    }

    ContestsTests::BuiltAssets _assets;
    std::shared_ptr<RecordingResult> _result = std::make_shared<RecordingResult>();
    std::shared_ptr<Game::LiveOpsSlot> _slot;
    std::shared_ptr<Game::Contests::LiveOpsEvent> _contest;
    int _screenClosed = 0;
};

TEST_F(LeaderboardScreenTest, ThePlayerInPlaceFourClimbsSixRowsAndTheRecordTakesRatingAndPlace) {
    Leaderboard(3);
    auto* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Climb().has_value());
    // Ten rows with the player at index 3: 10 - 1 - 3 = 6 rows to pass.
    EXPECT_EQ(6, screen->SwapsDone());
    auto* mine = screen->LocalUserRow();
    ASSERT_NE(mine, nullptr);
    // Place counts from 0, while the row's text and the saved record count from 1, hence 3 here
    // and 4 below.
    EXPECT_EQ(3, mine->Place());
    EXPECT_EQ("4", mine->_placeText->GetText());
    // The scroll may still be running when the swaps are done, so its end at 6 / 9 is waited for.
    ASSERT_TRUE(StepUntil([&] { return std::abs(screen->_scrollRect->VerticalNormalizedPosition() - 0.6667f) < 1e-3f; }));
    // The player's row first, then the others by their place among themselves.
    EXPECT_EQ((std::vector<std::string>{"4", "medal medal_1", "medal medal_2", "medal medal_3", "5", "6", "7", "8", "9", "10"}),
              PlacesShown(*screen));
    // Rows() holds the player, other0, other1, other2 and then other4, so index 4 is the first row
    // below the player.
    EXPECT_EQ("other4", screen->Rows()[4]->LeaderboardItem().Username) << "the row below the player shows place 5";
    const auto* record = Game::GameSaveData::Instance()->LiveOps.GetCompletedEventData(DesignId);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(4, record->Place);
    // 5.0 - 0.1 * 3, the rating of the player's own row.
    EXPECT_FLOAT_EQ(4.7f, record->Rating);
    EXPECT_EQ(0, screen->_goodJobHandler->ConfettiPlayed());
    EXPECT_EQ(1, mine->_flareFx->Played());
}

TEST_F(LeaderboardScreenTest, TheFirstPlaceClimbsToTheTopWithConfettiAndTheLastDoesNotMove) {
    // Both ends of the list in one fixture: from the bottom to the top with 9 swaps, and the last
    // place with none.
    for (const auto& [place, swaps, confetti] : std::vector<std::tuple<std::int32_t, std::int32_t, int>>{{0, 9, 1}, {9, 0, 0}}) {
        SCOPED_TRACE(place);
        Leaderboard(place);
        auto* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(swaps, screen->SwapsDone());
        EXPECT_EQ(place, screen->LocalUserRow()->Place());
        EXPECT_EQ(confetti, screen->_goodJobHandler->ConfettiPlayed());
        // A normalized position of 1 is the top of the list and 0 the bottom, where the climb
        // starts. The last place has no scroll to wait for, so its position is checked at once.
        if (place == 0) EXPECT_TRUE(StepUntil([&] { return screen->_scrollRect->VerticalNormalizedPosition() > 0.999f; }));
        else EXPECT_FLOAT_EQ(0.0f, screen->_scrollRect->VerticalNormalizedPosition());
        screen->ForceClose();
        // The old screen must be gone before the next turn, because OpenScreen takes the first one
        // it finds and would return this one again.
        ASSERT_TRUE(StepUntil([&] { return Platform::SceneManager::FindFirstObjectByType<LeaderboardScreen>() == nullptr; }));
    }
}

TEST_F(LeaderboardScreenTest, ClaimingCompletesTheContestAndOpensTheResultWithTheCupForTheTopThree) {
    Leaderboard(1);
    auto* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Read before the claim, so the checks below measure the gain and do not depend on the
    // starting amount.
    const auto gems = Game::GameSaveData::Instance()->GetGems();
    // Selecting a row moves the large preview to it even when its picture is not there yet.
    screen->Rows()[5]->Select();
    EXPECT_EQ(screen->Rows()[5], screen->MainPreviewRow());
    EXPECT_EQ(nullptr, screen->_userLevelView->GetSprite()) << "a row whose picture has not loaded shows none";
    // Continue does not close the screen here. It swaps the leaderboard for the reward state,
    // which holds the claim button.
    screen->_continueButton->OnClick().Raise();
    EXPECT_TRUE(screen->_rewardState->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->_leaderBoardState->GetGameObject().ActiveSelf());
    screen->_claimButton->OnClick().Raise();
    // The screen's own close callback marks the end of the claim. By then the contest, the gems
    // and the result input must be in place.
    ASSERT_TRUE(StepUntil([&] { return _screenClosed == 1; }));
    EXPECT_EQ(State::EventCompleted, _contest->CurrentState());
    EXPECT_EQ(gems + 7, Game::GameSaveData::Instance()->GetGems());
    const auto saved = SavedRecord();
    ASSERT_NE(saved, nullptr) << "the claim is saved at once";
    EXPECT_EQ(gems + 7, saved->GetGems());
    ASSERT_EQ(1u, _result->opened.size());
    const auto& input = _result->opened.front();
    EXPECT_EQ((std::set<Game::ResultScreenStageType>{Game::ResultScreenStageType::Progress, Game::ResultScreenStageType::CupReward}),
              input.AvailableStages);
    // Index 1 becomes place 2 for the result screen. Being among the top three is what adds the
    // cup stage to the progress stage.
    EXPECT_EQ(2, input.LiveOpsEventPlace);
    EXPECT_FLOAT_EQ(40, input.RewardXp);
    EXPECT_FALSE(input.CloseWithTransition);
}

TEST_F(LeaderboardScreenTest, ContinueWhileTheRowsPicturesLoadStopsThemAndUnloadsTheRoom) {
    // Naming a room gives the rows' designs something to load, with the row's index as the
    // design's number.
    Leaderboard(5, "Living_M_Contest/Room");
    auto* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Continue has to be pressed while a picture is loading. Pressed earlier, there would be
    // nothing to stop and the test would prove nothing.
    ASSERT_TRUE(StepUntil([] { return Game::RoomScreenshot::LoadRoomForScreenshotMode(); })) << "the rows' pictures start";
    screen->_continueButton->OnClick().Raise();
    ASSERT_TRUE(StepUntil([] {
        auto* room = Game::RoomScreenshot::Instance();
        // Both conditions are needed: the mode is off and the room's scene is unloaded. The
        // instance is checked first because it may be null.
        return !Game::RoomScreenshot::LoadRoomForScreenshotMode() && room && !room->RoomSceneIsLoaded();
    }));
    // Further frames give a row still waiting for its picture the chance to start loading again,
    // which the checks below rule out.
    RunFrames(20);
    EXPECT_FALSE(Game::RoomScreenshot::LoadRoomForScreenshotMode());
    EXPECT_EQ(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::RenovationStage>()) << "the room is gone";
    EXPECT_FALSE(screen->RowsPicturesLoading());
    std::size_t loaded = 0;
    for (const auto* row : screen->Rows()) loaded += row->IsLoaded() ? 1 : 0;
    // Fewer pictures than rows shows that the loading was cut short and did not simply finish.
    EXPECT_LT(loaded, screen->Rows().size()) << "the loading stopped";
}

}  // namespace
