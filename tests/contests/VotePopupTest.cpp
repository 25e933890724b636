// Voting: the cards' stars and page dots, a cycle of pages with its votes, pause and reward, the
// resume of a closed cycle, the cooldown with its paid skip, and the pictures of a page made from
// the built-in contest room (a page that did not get both is loaded again at the next opening).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "contests/ContestsTestSupport.h"
#include "contests/liveops/LiveOpsTime.h"
#include "contests/rooms/RoomScreenshot.h"
#include "contests/rooms/RoomsLibrary.h"
#include "contests/vote/VotePopup.h"
#include "contests/vote/VoteVariant.h"
#include "contests/vote/VotingHandler.h"
#include "game/input/InputLinks.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "state/VotingSaveData.h"

namespace {

using Game::VotePopup;
using Game::VoteVariantStage;

// The progress is the rating divided by the star count and held within 0 to 1: 4.37 of 5 gives
// 0.874, while 7 of 5 would give 1.4 and stops at 1. A row with no stars gives 0, so the count
// must be checked before the division.
TEST(VoteRatingTest, TheStarRowFillsByTheRatingOverItsStars) {
    struct Case {
        float rating;
        std::int32_t stars;
        float progress;
    };
    for (const auto& c : std::vector<Case>{{4.37f, 5, 0.874f}, {7, 5, 1}, {5, 5, 1}, {-1, 5, 0}, {3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.rating) + " of " + std::to_string(c.stars));
        EXPECT_NEAR(c.progress, Game::RenovationVoteRating::ProgressFor(c.rating, c.stars), 1e-6);
    }
}

class VoteWidgetsTest : public TestSupport::FrameLoopTest {};

TEST_F(VoteWidgetsTest, AFullStarShowsOnlyItsCompleteImage) {
    auto& object = Platform::GameObject::Create("Star");
    auto& star = object.AddComponent<Game::RenovationVoteRatingItem>();
    auto& fill = object.CreateChild("Fill").AddComponent<Platform::Image>();
    auto& complete = object.CreateChild("Complete").AddComponent<Platform::Image>();
    star._fillImage = &fill;
    star._completeImage = &complete;
    // The second value lies just below one and float still keeps it apart from 1, so the star has
    // to compare with a tolerance; an exact comparison would show the nearly full fill image. The
    // partial values come after the full ones, so the fill image must also return once it has been
    // hidden.
    for (const auto& [progress, full] : std::vector<std::pair<float, bool>>{{1.0f, true}, {1.0f - 1e-7f, true}, {0.874f, false}, {0.0f, false}}) {
        SCOPED_TRACE(progress);
        star.SetProgressImmediate(progress);
        EXPECT_EQ(full, complete.GetGameObject().ActiveSelf());
        EXPECT_EQ(!full, fill.GetGameObject().ActiveSelf());
        // The fill amount matters only while the fill image shows; a full star has it switched
        // off.
        if (!full) {
            EXPECT_FLOAT_EQ(progress, fill.FillAmount());
        }
    }
}

TEST_F(VoteWidgetsTest, OnlyThePagesDotHasTheActiveColour) {
    auto& row = Platform::GameObject::Create("Pages");
    auto& dots = row.AddComponent<Game::VoteSelectorsHandler>();
    // The dots are made before Initialize, which finds them among the row's children. Its argument
    // counts from zero, so 1 lights the middle dot.
    for (int i = 0; i < 3; ++i) row.CreateChild("Dot" + std::to_string(i)).AddComponent<Platform::Image>();
    dots.Initialize(1);
    ASSERT_EQ(3u, dots.Dots().size());
    const Platform::Color active = dots._activeColor, inactive = dots._inactiveColor;
    EXPECT_EQ(inactive, dots.Dots()[0]->GetColor());
    EXPECT_EQ(active, dots.Dots()[1]->GetColor());
    EXPECT_EQ(inactive, dots.Dots()[2]->GetColor());
}

/// Three pages of 2 s pauses; rewards of 100 and then 200 bucks; a skip of 5 gems between three
/// daily cycles of 30 minutes.
std::string VoteSettings(bool allowPauseSkip) {
    // Only the pause skip varies between fixtures. The tests below count on the other numbers:
    // three pages, a 2 s pause, rewards of 100 then 200, a price of 5 and three cycles a day.
    // Changing one here means changing their expectations.
    return std::string(R"({"_voteSettings": {"_isVoteEnabled": true, "_tutorialAfterLevel": 4, "_nextVotePause": 2, "_allowPauseSkip": )") +
           (allowPauseSkip ? "true" : "false") +
           R"(, "_variantsPages": 3, "_rewards": [{"_rewardType": 1, "_id": "Bucks", "_value": 100}, {"_rewardType": 1, "_id": "Bucks", "_value": 200}],
               "_coolDownSkipResource": {"currency": 0, "value": 5}, "_coolDownMinutes": 30, "_dailyCyclesCount": 3,
               "_updateHour": 4, "_updateMinute": 0, "_periodDays": 1}})";
}

class VotePopupTest : public ResultScreenTests::ResultScreenTest {
protected:
    // The text is built through a virtual call, so a derived fixture changes the pause skip by
    // overriding AllowPauseSkip alone.
    std::string SettingsText() const override { return VoteSettings(AllowPauseSkip()); }
    virtual bool AllowPauseSkip() const { return false; }

    // The voting handler is one instance shared by all tests, so its pages and candidates are
    // emptied here, or a test would start with the pictures of the one before. The voting part of
    // the save goes back to its defaults after the base has set up.
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::VotePopupContent::Register();
        auto& handler = Game::VotingHandler::Instance();
        handler.Pages.clear();
        handler.LiveopsVariants->clear();
        Saved() = {};
    }
    // The pages hold sprites and textures and the handler outlives the test, so they are released
    // before the base takes its own set-up down.
    void TearDown() override {
        Game::VotingHandler::Instance().Pages.clear();
        ResultScreenTest::TearDown();
    }
    // Returns a reference into the current save, so a test can both read what the popup stored and
    // plant a state before opening it.
    static Game::VotingSaveData& Saved() { return Game::GameSaveData::Instance()->VotingSaveData; }

    /// Every page's two pictures made already, and the candidates: the server's design "s1" and
    /// one of the rooms library.
    static void Prefilled() {
        // With both pictures in place a page has nothing to load, so tests of the voting flow need
        // neither the room nor its assets.
        auto& handler = Game::VotingHandler::Instance();
        for (std::int32_t page = 0; page < 3; ++page) {
            auto data = std::make_shared<Game::VoteVariantPageData>();
            // The pool must be made first: it creates the slots that the loop below fills by
            // index.
            data->InitializeScreenshotPool(2);
            for (std::int32_t i = 0; i < 2; ++i) {
                // Numbers the designs 0 to 5 over the three pages, so no two pictures share one:
                // the last page gets 2 * 2 + 0 = 4 and 5.
                data->Screenshots[static_cast<std::size_t>(i)]->SetData("Living_M_Contest/Room", page * 2 + i);
                data->Screenshots[static_cast<std::size_t>(i)]->SetSprite(
                    Platform::Sprite::FromWholeTexture(std::make_shared<Platform::Texture2D>(8, 8)));
            }
            handler.Pages[page] = data;
        }
        // The order matters: the first candidate is shown on card 0 and the second on card 1. Only
        // the first has a server id, so it is the only one a vote can be sent for.
        Game::LiveOpsLeaderboardItem server, library;
        server.IsServerDesign = true;
        server.ServerDesignID = "s1";
        server.Username = "designer";
        server.Rating = 4.37f;
        server.IsLoaded = true;
        library.Username = "library";
        library.Rating = 3;
        library.IsLoaded = true;
        *handler.LiveopsVariants = {server, library};
    }
    // Opening takes several frames, so this steps until a popup is in the scene and takes input.
    // The result is null when none has appeared, which callers assert before using it. The close
    // callback counts into _popupClosed.
    VotePopup* OpenPopup() {
        EXPECT_TRUE(VotePopup::Open([this] { ++_popupClosed; }));
        VotePopup* popup = nullptr;
        StepUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<VotePopup>()) != nullptr && popup->Interactable(); });
        return popup;
    }
    /// Taps the card once it can take the tap.
    bool Tap(Game::VoteVariant& card) {
        // The click is raised directly on the button, so the wait for it to become interactable is
        // what keeps a test from tapping a card too early. False means it never did.
        if (!StepUntil([&] { return card._button->IsInteractable(); })) return false;
        card._button->OnClick().Raise();
        return true;
    }
    /// Votes for the first card and waits out the pause.
    void VoteAndWait(VotePopup& popup) {
        // The first card is the server's design. The stage afterwards depends on the page: Select
        // when another page follows, Reward after the last. A failed assertion leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(Tap(*popup.Cards()[0]));
        ASSERT_EQ(VoteVariantStage::Result, popup.Stage());
        ASSERT_TRUE(StepUntil([&] { return popup.Stage() != VoteVariantStage::Result; }));
    }
    bool Closed(const VotePopup* popup = nullptr) {
        (void)popup;
        // Closing also takes frames, so this waits until the scene holds no vote popup at all.
        return StepUntil([] { return Platform::SceneManager::FindFirstObjectByType<VotePopup>() == nullptr; });
    }
    // Reads the page from what the player sees, the dot in the active colour, counted from zero;
    // -1 when no dot has it.
    static std::int32_t ActiveDot(const VotePopup& popup) {
        const auto& dots = popup._pageSelector->Dots();
        for (std::size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->GetColor() == Platform::Color(popup._pageSelector->_activeColor)) return static_cast<std::int32_t>(i);
        return -1;
    }

    int _popupClosed = 0;
};

TEST_F(VotePopupTest, ACycleOfThreeVotesSendsOnlyServerVotesThenCountsTheCycleAndGivesItsReward) {
    Prefilled();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(VotePopup::TimerOpenType, popup->OpenType());
    ASSERT_EQ(2u, popup->Cards().size());
    auto& chosen = *popup->Cards()[0];
    auto& other = *popup->Cards()[1];
    ASSERT_TRUE(Tap(chosen));
    // Taken right after the tap, as the start from which the length of the pause is measured.
    const double voted = Loop().UnscaledTime();

    ASSERT_EQ(1u, popup->LastVotes().size()) << "the rooms library's design gets no vote";
    EXPECT_EQ("s1", popup->LastVotes()[0].DesignId);
    EXPECT_TRUE(popup->LastVotes()[0].Win);
    // The page is stored as soon as the vote is cast, not when the pause ends, so leaving during
    // the pause cannot offer the same page again.
    EXPECT_EQ(1, Saved().PageIndex);
    EXPECT_TRUE(chosen._selectedMark->GetGameObject().ActiveSelf());
    EXPECT_EQ(chosen._selectedOutlineColor, chosen._outline->GetColor());
    // The card not chosen shows its designer and stars, without the mark, outlined in white.
    EXPECT_FALSE(other._selectedMark->GetGameObject().ActiveSelf());
    EXPECT_EQ(Platform::Color::white, other._outline->GetColor());
    EXPECT_TRUE(other._nameText->GetGameObject().ActiveSelf());
    EXPECT_EQ("library", other._nameText->GetText());
    EXPECT_EQ("3.00", other._ratingText->GetText());
    EXPECT_TRUE(other._rating->GetGameObject().ActiveSelf());
    // The stars fill over several frames, so the test waits for the final value, 4.37 / 5 = 0.874.
    EXPECT_TRUE(StepUntil([&] { return std::abs(chosen._rating->_starsProgress->Progress() - 0.874f) < 1e-4f; }));

    // No skip of the pause without the setting: the next page comes 2 s after the vote.
    popup->_touchBlocker->OnClick().Raise();
    EXPECT_EQ(VoteVariantStage::Result, popup->Stage());
    ASSERT_TRUE(StepUntil([&] { return popup->Stage() == VoteVariantStage::Select; }));
    // The margin leaves room for the pause ending on a frame rather than exactly at 2 s.
    EXPECT_NEAR(2.0, Loop().UnscaledTime() - voted, 0.05);
    EXPECT_EQ(1, ActiveDot(*popup));

    VoteAndWait(*popup);
    ASSERT_TRUE(Tap(*popup->Cards()[1]));
    // The third vote goes to the library's card, so the one vote sent is still for the server's
    // design, now as the loser.
    EXPECT_FALSE(popup->LastVotes()[0].Win);
    EXPECT_EQ(3, Saved().PageIndex) << "the index passes the last page until the pause ends";
    EXPECT_EQ(0, Saved().CyclesCount);
    ASSERT_TRUE(StepUntil([&] { return popup->Stage() == VoteVariantStage::Reward; }));
    // The cycle is closed when the last pause ends: the page returns to the first, the cycle is
    // counted, the cooldown starts and the reward index moves on, all before the player has taken
    // the reward.
    EXPECT_EQ(0, Saved().PageIndex);
    EXPECT_EQ(1, Saved().CyclesCount);
    EXPECT_EQ(2, Saved().GlobalCyclesCount);
    EXPECT_EQ(1, Saved().RewardIndex);
    EXPECT_GT(Saved().CoolDownTimeStarted, 0);
    EXPECT_TRUE(Game::VotingHandler::Instance().NeedShowCoolDown());

    const auto bucks = Game::GameSaveData::Instance()->GetCurrency(Game::Currency::Bucks);
    popup->_continueButton->OnClick().Raise();
    // The stored index is already 1, yet the reward paid is the first one, 100: the popup pays
    // what this cycle earned, not what the index now points to.
    EXPECT_EQ(bucks + 100, Game::GameSaveData::Instance()->GetCurrency(Game::Currency::Bucks));
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(StepUntil([&] { return _popupClosed == 1; }));
}

TEST_F(VotePopupTest, ClosedAfterTheSecondVoteItReopensOnTheThirdPageAsAPause) {
    Prefilled();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    VoteAndWait(*popup);
    ASSERT_TRUE(Tap(*popup->Cards()[0]));
    PressBack();
    ASSERT_TRUE(Closed());
    // Two votes were cast, so the index is 2, the third page counted from zero, although the
    // second pause was cut short.
    EXPECT_EQ(2, Saved().PageIndex);

    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(VotePopup::PauseOpenType, popup->OpenType());
    EXPECT_EQ(2, ActiveDot(*popup));
    EXPECT_EQ(VoteVariantStage::Select, popup->Stage());
}

// The index does pass the pages in normal play, reaching 3 during the last pause, so opening
// cannot take it to be in range. Here 7 becomes 2, the last of three pages, and the corrected
// value is written back to the save.
TEST_F(VotePopupTest, AStoredPageIndexPastThePagesOpensTheLast) {
    Prefilled();
    Saved().PageIndex = 7;
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(2, Saved().PageIndex);
    EXPECT_EQ(2, ActiveDot(*popup));
}

TEST_F(VotePopupTest, LeavingTheRewardStageStillGivesTheEarnedRewardOnce) {
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "back" : "closed by the game");
        Prefilled();
        // Starting on the last page lets a single vote finish the cycle. The cooldown must be
        // cleared as well: the first pass starts one, and the second opening would show it instead
        // of the cards.
        Saved().PageIndex = 2;
        Saved().CoolDownTimeStarted = 0;
        auto* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        VoteAndWait(*popup);
        ASSERT_EQ(VoteVariantStage::Reward, popup->Stage());
        const auto bucks = Game::GameSaveData::Instance()->GetCurrency(Game::Currency::Bucks);
        const auto index = Saved().RewardIndex;
        if (back) PressBack();
        else popup->ForceClose();
        ASSERT_TRUE(Closed());
        // The reward index carries over between the passes. The first cycle moves it from 0 to 1
        // and pays 100; the second starts from 1 and pays 200.
        EXPECT_EQ(bucks + (index == 1 ? 100 : 200), Game::GameSaveData::Instance()->GetCurrency(Game::Currency::Bucks));
        EXPECT_EQ(index, Saved().RewardIndex) << "the index moved on when the cycle was counted, not again";
    }
}

TEST_F(VotePopupTest, TheCooldownOffersItsSkipOnlyBetweenCyclesAndThePaidSkipStartsANewCycle) {
    Prefilled();
    for (const auto cycles : {3, 1}) {
        SCOPED_TRACE(cycles);
        Saved().CyclesCount = cycles;
        // Starting the cooldown at the present moment leaves its whole 30 minutes to run, so the
        // popup opens on it.
        Saved().CoolDownTimeStarted = Game::LiveOpsTime::UtcNow().Ticks();
        auto* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(VoteVariantStage::CoolDown, popup->Stage());
        EXPECT_TRUE(popup->_completedContainer->GetGameObject().ActiveSelf());
        EXPECT_FALSE(popup->_votingContainer->GetGameObject().ActiveSelf());
        // With three cycles done the day's count is used up and only waiting is left; after one
        // cycle the skip is on offer.
        EXPECT_EQ(cycles < 3, popup->_skipTimerButton->GetGameObject().ActiveSelf());
        EXPECT_EQ("5", popup->_skipPriceText->GetText());
        if (cycles == 3) {
            popup->_waitButton->OnClick().Raise();
            ASSERT_TRUE(Closed());
            continue;
        }
        // 12 gems less the price of 5 leaves 7. This pass ends with its popup still open, so a
        // pass added after it would have to close that first.
        Game::GameSaveData::Instance()->SetGems(12, "test");
        popup->_skipTimerButton->OnClick().Raise();
        EXPECT_EQ(7, Game::GameSaveData::Instance()->GetGems());
        EXPECT_EQ(VoteVariantStage::Select, popup->Stage());
        EXPECT_EQ("Gems", popup->OpenType());
        EXPECT_EQ(0, Saved().CoolDownTimeStarted);
        EXPECT_EQ(0, Saved().PageIndex);
        EXPECT_TRUE(popup->_votingContainer->GetGameObject().ActiveSelf());
        EXPECT_EQ(0, ActiveDot(*popup));
    }
}

class VotePopupSkipTest : public VotePopupTest {
protected:
    bool AllowPauseSkip() const override { return true; }
};

TEST_F(VotePopupSkipTest, ATapDuringThePauseGoesOnAtOnceWhenAllowed) {
    Prefilled();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(*popup->Cards()[0]));
    ASSERT_EQ(VoteVariantStage::Result, popup->Stage());
    // The same click is ignored in the cycle test, where the setting is off. Here the stage is
    // checked without stepping a frame, so the change must happen within the click.
    popup->_touchBlocker->OnClick().Raise();
    EXPECT_EQ(VoteVariantStage::Select, popup->Stage());
    EXPECT_EQ(1, ActiveDot(*popup));
}

/// The pictures made from the built-in contest room.
class VotePicturesTest : public VotePopupTest {
protected:
    void SetUp() override {
        VotePopupTest::SetUp();
        _assets.Start();
        // The level and the screenshot query get the same function, so both agree on when a room
        // is loaded only for its picture.
        Game::Level::SetHandlers({.IsRoomScreenshotMode = Game::RoomScreenshot::LoadRoomForScreenshotMode});
        Game::SetRoomScreenshotModeQuery(Game::RoomScreenshot::LoadRoomForScreenshotMode);
        Game::RoomScreenshotContent::Register();
    }
    void TearDown() override {
        // The tests install their own rooms library, so it is dropped here along with the query,
        // before the assets stop and the base is taken down.
        Game::RoomsLibrary::ResetInstance();
        Game::SetRoomScreenshotModeQuery(nullptr);
        _assets.Stop();
        VotePopupTest::TearDown();
    }
    static bool RoomGone() {
        auto* room = Game::RoomScreenshot::Instance();
        // Both conditions are needed: the mode may have ended while the room's scene is still
        // loaded. Without a screenshot object there is no room to wait for.
        return !Game::RoomScreenshot::LoadRoomForScreenshotMode() && (!room || !room->RoomSceneIsLoaded());
    }

    ContestsTests::BuiltAssets _assets;
};

TEST_F(VotePicturesTest, APageWithoutBothPicturesIsNotKeptAndTheNextOpeningLoadsIt) {
    // A library without designs gives the page nothing to picture, so its loading ends with no
    // pictures.
    Game::RoomsLibrary::SetInstance(ContestsTests::Library({}));
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !popup->IsLoadingScreenshots(); }));
    EXPECT_FALSE(Game::VotingHandler::Instance().Pages[0]->HasScreenshots()) << "the failed page is not cached";
    for (auto* card : popup->Cards()) {
        EXPECT_TRUE(card->IsLoading());
        EXPECT_FALSE(card->_button->IsInteractable()) << "a loading card cannot be tapped";
    }
    popup->InternalClose();
    ASSERT_TRUE(Closed());

    // The handler keeps its state between the two openings; only the library changes, so the
    // pictures can come only from the page being loaded again.
    Game::RoomsLibrary::SetInstance(
        ContestsTests::Library({ContestsTests::Design("Living_M_Contest/Room", 1), ContestsTests::Design("Living_M_Contest/Room", 2)}));
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !popup->Cards()[0]->IsLoading() && !popup->Cards()[1]->IsLoading(); }));
    for (auto* card : popup->Cards()) {
        const auto& sprite = card->_designImage->GetSprite();
        ASSERT_NE(sprite, nullptr);
        // The width shows that the sprite is a rendered picture of the room.
        EXPECT_EQ(1024, sprite->GetTexture()->Width());
        EXPECT_EQ("Living_M_Contest/Room", card->RoomId());
    }
    EXPECT_NE(popup->Cards()[0]->DesignN(), popup->Cards()[1]->DesignN());
    // The cards are ready before the room has been unloaded, so its removal needs a wait of its
    // own.
    ASSERT_TRUE(StepUntil(RoomGone)) << "the room goes once both pictures are made";
    EXPECT_EQ(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::RenovationStage>());
}

TEST_F(VotePicturesTest, ClosingWhileAPageLoadsUnloadsTheRoomAndDropsThePage) {
    Game::RoomsLibrary::SetInstance(
        ContestsTests::Library({ContestsTests::Design("Living_M_Contest/Room", 1), ContestsTests::Design("Living_M_Contest/Room", 2)}));
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Waits until the room is being loaded for its picture, so that the close falls in the middle
    // of the work and not before it.
    ASSERT_TRUE(StepUntil([] { return Game::RoomScreenshot::LoadRoomForScreenshotMode(); }));
    popup->InternalClose();
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(StepUntil(RoomGone));
    // The extra frames would reveal a load that finishes late and brings the room back after it
    // was found gone, hence the second check.
    RunFrames(20);
    EXPECT_TRUE(RoomGone());
    EXPECT_EQ(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::RenovationStage>());
    EXPECT_FALSE(Game::VotingHandler::Instance().Pages[0]->HasScreenshots());
}

}  // namespace
