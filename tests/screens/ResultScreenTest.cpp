// The result screen: which stages run for an input, the chain from stage to stage, the back
// button, the review request, the close with its countdown and save, and the progress, reward and
// submit stages' timelines on the shipped layout.
#include "screens/ResultScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/storage/SaveWorker.h"
#include "platform/data/DateTime.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/NoInternetConnectionPopup.h"
#include "screens/ResultScreenLinks.h"
#include "screens/ResultScreenProgressStage.h"
#include "screens/ResultScreenRewardStage.h"
#include "screens/ResultScreenSubmitJob.h"
#include "screens/ResultScreenTestSupport.h"
#include "screens/ScreensContent.h"
#include "services/review/AppReviewService.h"
#include "services/review/ReviewTestSupport.h"
#include "state/GameSaveData.h"
#include "state/LiveOpsEvent.h"
#include "support/ContentFile.h"

namespace {

using Game::ResultScreenInput;
using Game::ResultScreenStageType;
using Stages = std::set<ResultScreenStageType>;
using ResultScreenTests::ResultScreenTest;

// Searches all stages built from the layout, whether or not they run for the input, and gives the
// first of the type. Null means the stage was not built; most callers dereference the result
// directly.
template <class Stage>
Stage* StageOf(const Game::ResultScreen& screen) {
    for (const auto& stage : screen._stages)
        if (auto* found = dynamic_cast<Stage*>(stage.Get())) return found;
    return nullptr;
}

// The types of the stages that take part in this screen, in the order they run. Unlike StageOf it
// leaves out stages that were built but are not available.
std::vector<ResultScreenStageType> Running(const Game::ResultScreen& screen) {
    std::vector<ResultScreenStageType> types;
    for (const auto& stage : screen.AvailableStages()) types.push_back(stage->StageType());
    return types;
}

// Tells whether one stage accepts presses, which is apart from the screen's own Interactable():
// the screen can be open while its stage is still showing. A stage without a canvas group counts
// as not interactable.
bool StageInteractable(const Game::ResultScreenStageBase& stage) { return stage._canvasGroup && stage._canvasGroup->Interactable(); }

Game::RewardSettings Mechanic(const std::string& id) {
    return Game::RewardSettings::Create(Game::EntityType::Mechanic, id, 1);
}

/// The contests as the screen reaches them: answers with the id it is given, online or not.
class FakeContests final : public Game::IResultScreenLinks {
public:
    Platform::Task<std::string> SubmitRoomForVotingAsync(Game::LiveOpsEventPtr, std::shared_ptr<const Game::RoomDesign>,
                                                         Game::UserDesignScreenshotData screenshot) override {
        // Counted at the call and not at the answer, so a submission that is still waiting on
        // `pending` is counted too.
        ++submissions;
        submitted = screenshot;
        // With a source set, the task stays open until the test gives the result, which holds the
        // stage in the middle of a submission. Without one the task is finished at once.
        if (pending) return pending->GetTask();
        return Platform::FromResult(std::string(designId));
    }
    bool IsInternetReachable() const override { return online; }
    void ShowScreenshotPreview(const Game::UserDesignScreenshotData& screenshot) override { previews.push_back(screenshot.Path()); }

    std::string designId = "design-1";
    bool online = true;
    int submissions = 0;
    // The picture of the latest submission; a second round overwrites it.
    Game::UserDesignScreenshotData submitted;
    std::vector<std::string> previews;
    std::shared_ptr<Platform::TaskCompletionSource<std::string>> pending;
};

/// A contest room's input: the event, an opaque design (the contests encode it; nothing here
/// reads it) and a picture of the finished room.
ResultScreenInput ContestInput(Stages stages) {
    ResultScreenInput input;
    input.AvailableStages = std::move(stages);
    auto event = std::make_shared<Game::LiveOpsEvent>();
    event->roomName = "Kitchen_Contest";
    input.LiveOpsEvent = event;
    // Shares ownership with the event but points to it under another type. This gives a non-null
    // design without building one, and holds only as long as nobody dereferences it.
    input.LiveOpsRoomDesign = std::shared_ptr<const Game::RoomDesign>(event, reinterpret_cast<const Game::RoomDesign*>(event.get()));
    auto texture = std::make_shared<Platform::Texture2D>(8, 4, Platform::TextureFormat::RGB24, false);
    // The sprite covers the whole 8 by 4 texture, and the submit test expects exactly this width
    // and height for the photo written from it.
    input.LevelViewAfter = Platform::Sprite::Create(texture, {0, 0, 8, 4}, {0.5f, 0.5f}, 100);
    return input;
}

// Calls the static rule alone, with no screen open. Without a set, the rewards present in the
// input choose their stages and the gift stage is in regardless. With a set, only the stages named
// in it can run, and the reward stage still needs a reward to show.
TEST(ResultScreenAvailabilityTest, TheInputDecidesWhichStagesRunInTheLayoutsOrder) {
    const std::vector<ResultScreenStageType> order = {ResultScreenStageType::Progress,  ResultScreenStageType::CurrencyRewards,
                                                      ResultScreenStageType::Reward,    ResultScreenStageType::GiftRewards,
                                                      ResultScreenStageType::SubmitJob, ResultScreenStageType::CupReward,
                                                      ResultScreenStageType::StuffRewards};
    struct Case {
        const char* name;
        // Absent and empty mean different things: absent is a level completion, empty asks for no
        // stage at all.
        std::optional<Stages> stages;
        bool reward;
        bool currency;
        std::vector<ResultScreenStageType> running;
    };
    using T = ResultScreenStageType;
    const Case cases[] = {
        {"level completion with both rewards", std::nullopt, true, true, {T::CurrencyRewards, T::Reward, T::GiftRewards}},
        {"level completion with neither", std::nullopt, false, false, {T::GiftRewards}},
        {"level-up", Stages{T::Progress}, true, true, {T::Progress}},
        {"leaderboard podium", Stages{T::Progress, T::CupReward}, false, false, {T::Progress, T::CupReward}},
        {"vote reward", Stages{T::Progress, T::SubmitJob}, false, false, {T::Progress, T::SubmitJob}},
        {"reward asked for, none given", Stages{T::Reward}, false, true, {}},
        {"stuff rewards", Stages{T::StuffRewards}, true, true, {}},
        {"an empty set is not an absent one", Stages{}, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultScreenInput input;
        input.AvailableStages = c.stages;
        if (c.reward) input.Reward = Mechanic("wall_paint");
        // A default value is enough, because the rule looks at whether a currency reward is
        // present and not at its amount.
        if (c.currency) input.CurrencyReward = Game::LevelCurrencyReward{};
        std::vector<ResultScreenStageType> running;
        // Walking the layout's order makes the result an ordered list, which can be compared with
        // the expected one directly.
        for (auto type : order)
            if (Game::ResultScreen::IsStageAvailable(type, input)) running.push_back(type);
        EXPECT_EQ(running, c.running);
    }
}

TEST_F(ResultScreenTest, LoadingFadesTheBackgroundInShowsTheFourCountersAndStopsTheMusic) {
    auto* save = Game::GameSaveData::Instance();
    for (auto currency : {Game::Currency::Bucks, Game::Currency::Gems, Game::Currency::Keys, Game::Currency::Tickets})
        save->SetCurrency(currency, 10, "test");
    Progress(0, 20);
    ResultScreenInput input;
    input.AvailableStages = Stages{ResultScreenStageType::Progress};
    auto& screen = Open(input);
    EXPECT_EQ(_audio->musicStops, 1);
    for (auto currency : {Game::Currency::Bucks, Game::Currency::Gems, Game::Currency::Keys, Game::Currency::Tickets})
        EXPECT_TRUE(_hud->IsCounterShown(currency)) << Game::CurrencyInfo::Name(currency);
    EXPECT_LT(screen._background->GetColor().a, 0.1f);
    // Half of a 0.3 s fade. Out-quad gives 1 - (1 - 0.5)^2 = 0.75 there. A frame early gives about
    // 0.72 and a frame late about 0.78, which the tolerance of 0.04 covers.
    StepUntil(0.15);
    // Out-quad at half the fade (a frame of 10 ms either way).
    EXPECT_NEAR(screen._background->GetColor().a, 0.75f, 0.04f);
    StepUntil(0.5);
    EXPECT_FLOAT_EQ(screen._background->GetColor().a, 1.0f);
}

TEST_F(ResultScreenTest, TheScreensTutorialStepIsReportedOnlyAtTheSecondCompletedLevel) {
    // The levels on both sides of the second one show that the step is tied to that exact count
    // and not to reaching it. The console is cleared for each round, so the count is the round's
    // own.
    for (const auto& [completed, reported] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, false}}) {
        SCOPED_TRACE(completed);
        _console.Clear();
        Game::GameSaveData::Instance()->CompletedLevelsCount = completed;
        ResultScreenInput input;
        input.AvailableStages = Stages{};  // no stage: it closes at once
        Request(input);
        ASSERT_TRUE(UntilClosed());
        EXPECT_EQ(_console.Count("Tutorial step 150_result_screen"), reported ? 1u : 0u);
    }
    EXPECT_EQ(_closed, 3) << "with no stage to show the screen still closes and calls back";
}

TEST_F(ResultScreenTest, TheNextStageShowsInTheFrameThePreviousCompletesAndTheReviewComesAsTheLastStartsHiding) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        auto module = std::make_shared<ReviewTests::RecordingReviewModule>();
        // The service is one shared instance, so each round resets it and runs it with a module of
        // its own; otherwise the requests of the round before would be counted again.
        Wendax::AppReviewService::ResetForTests();
        Wendax::AppReviewService::Instance()->Run({"123", nullptr}, module);
        Progress(0, 20);
        ResultScreenInput input;
        input.AvailableStages = Stages{ResultScreenStageType::Progress, ResultScreenStageType::SubmitJob};
        input.AllowToShowRateApp = allowed;
        // Without the transition no splash is left up at the end, so the next round can open its
        // screen directly.
        input.CloseWithTransition = false;
        auto& screen = Open(input);
        ASSERT_EQ(Running(screen), (std::vector{ResultScreenStageType::Progress, ResultScreenStageType::SubmitJob}));
        auto* progress = StageOf<Game::ResultScreenProgressStage>(screen);
        auto* submit = StageOf<Game::ResultScreenSubmitJob>(screen);
        EXPECT_FALSE(progress->IsLastStage());
        EXPECT_TRUE(submit->IsLastStage());
        bool nextShownInTime = false;
        // The flag is taken inside the Completed event, before another frame can run. Looking
        // after StepUntil would not tell a next stage shown in the same frame from one shown a
        // frame later, which would leave an empty screen in between.
        auto watch = progress->Completed().Subscribe([&](Game::ResultScreenStageBase&) {
            nextShownInTime = screen.ActiveStage() == submit && submit->GetGameObject().ActiveSelf();
        });
        ASSERT_TRUE(StepUntil([&] { return StageInteractable(*progress); }));
        PressBack();
        ASSERT_TRUE(StepUntil([&] { return screen.ActiveStage() == submit; }));
        EXPECT_TRUE(nextShownInTime);
        EXPECT_EQ(module->requests, 0) << "only the last stage asks";
        ASSERT_TRUE(StepUntil([&] { return StageInteractable(*submit); }));
        PressBack();
        // No frame has run since the press, so the request comes with the start of the hide. The
        // same check after the close shows that closing does not ask a second time.
        EXPECT_EQ(module->requests, allowed ? 1 : 0) << "as the last stage starts hiding";
        ASSERT_TRUE(UntilClosed());
        EXPECT_EQ(module->requests, allowed ? 1 : 0);
    }
}

TEST_F(ResultScreenTest, ABackPressDuringTheShowHidesTheStageAndASecondOneChangesNothing) {
    Progress(0, 20);
    ResultScreenInput input;
    input.AvailableStages = Stages{ResultScreenStageType::Progress, ResultScreenStageType::SubmitJob};
    auto& screen = Open(input);
    auto* progress = StageOf<Game::ResultScreenProgressStage>(screen);
    auto* submit = StageOf<Game::ResultScreenSubmitJob>(screen);
    // At 0.2 s the stage is still showing and does not take button presses yet, but the back
    // button already works and turns the show into a hide.
    StepUntil(0.2);
    PressBack();
    EXPECT_TRUE(progress->IsHiding());
    PressBack();
    StepUntil(0.25);
    // The third press falls into the hide that the first one started. A press that was kept for
    // later would hide the submit stage as soon as it became active, and the player would not see
    // it.
    PressBack();
    ASSERT_TRUE(StepUntil([&] { return screen.ActiveStage() == submit; }));
    EXPECT_FALSE(submit->IsHiding()) << "the presses during the first stage's hide do not reach the next";
    EXPECT_FALSE(progress->GetGameObject().ActiveSelf());
}

TEST_F(ResultScreenTest, ClosingSavesAndStartsInTheFrameTheLastStageCompletesUnlessItGoesBehindTheSplash) {
    for (bool withTransition : {false, true}) {
        SCOPED_TRACE(withTransition);
        const auto file = std::filesystem::path(_data.PathOf("gamesave.json"));
        // The record's saves do their file work on the save worker: whoever reads the file waits for it.
        const auto saved = [&] {
            Vornis::Storage::SaveWorker::Instance().WaitFor(file.string());
            return std::filesystem::exists(file);
        };
        // A write from the round before may still be queued. It has to land before the file is
        // removed, or it would bring the file back and make this round look saved.
        Vornis::Storage::SaveWorker::Instance().WaitFor(file.string());
        std::filesystem::remove(file);
        Progress(0, 20);
        ResultScreenInput input;
        input.AvailableStages = Stages{ResultScreenStageType::Progress};
        input.CloseWithTransition = withTransition;
        bool calledBack = false, savedWhenClosed = false;
        // Opened directly and not through the fixture's helper, because the test needs its own
        // callback to look at the file at the moment of closing.
        Game::ResultScreen::Open(input, [&] {
            calledBack = true;
            savedWhenClosed = saved();
        });
        ASSERT_TRUE(StepUntil([this] { return Screen() && Screen()->Interactable(); }));
        auto& screen = *Screen();
        auto* progress = StageOf<Game::ResultScreenProgressStage>(screen);
        // The first flag starts at the value that fails, so if the Completed handler never ran the
        // test would notice, whatever the second one says.
        bool closingAtCompletion = false, savedAtCompletion = true;
        auto watch = progress->Completed().Subscribe([&](Game::ResultScreenStageBase&) {
            closingAtCompletion = !screen.Interactable();
            savedAtCompletion = saved();
        });
        Advance(1100);  // past the save's throttle
        ASSERT_TRUE(StepUntil([&] { return StageInteractable(*progress); }));
        PressBack();
        ASSERT_TRUE(StepUntil([&] { return calledBack; }));
        EXPECT_TRUE(closingAtCompletion);
        EXPECT_EQ(savedAtCompletion, !withTransition) << "behind the splash the save waits for it to be shown";
        EXPECT_TRUE(savedWhenClosed);
        // The screen leaves its splash up after calling back, and hiding it is left to whoever
        // opened the screen. The test does so below and waits until it is gone, as the next round
        // needs a clear view.
        EXPECT_EQ(_hud->TransitionSplashVisible(), withTransition);
        if (withTransition) _hud->HideTransitShadow({}, 0);
        StepUntil([this] { return !_hud->TransitionSplashVisible(); });
    }
}

// With the missions met, a close lowers a positive countdown by one (2 to 1, 1 to 0) and sets a
// countdown of zero or below back to 3. With one mission against a lock of 2 the countdown stands
// still at 2.
TEST_F(ResultScreenTest, EveryCloseMovesTheStuffRewardCountdownOnceTheMissionsAllowIt) {
    struct Case {
        std::int32_t missions;
        std::int32_t before;
        std::int32_t after;
    };
    // LevelsToNextStuff 3 from 2 completed missions.
    for (const Case& c : {Case{2, 0, 3}, Case{2, -1, 3}, Case{2, 2, 1}, Case{5, 1, 0}, Case{1, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.missions) + " missions, from " + std::to_string(c.before));
        _neighbours->completedMissions = c.missions;
        auto* save = Game::GameSaveData::Instance();
        save->StuffRewardProgression = c.before;
        ResultScreenInput input;
        // No stage runs, so the screen closes by itself and the change of the countdown can come
        // only from the close.
        input.AvailableStages = Stages{};
        Request(input);
        ASSERT_TRUE(UntilClosed());
        EXPECT_EQ(save->StuffRewardProgression, c.after);
    }
}

TEST_F(ResultScreenTest, TheProgressStagesTimelinesFollowTheLayoutAndTheLevelUp) {
    // The times are seconds at which the element starts to appear. In each case the next button
    // follows the description by 0.2 s. A level-up moves both later, by 0.4 s in the short layout
    // and by 0.5 s in the reward layout, so a change to one step of a timeline shifts everything
    // after it.
    struct Case {
        const char* name;
        std::int32_t level;  // the second level has a described mechanic reward
        bool levelUp;
        double description;
        double next;
    };
    for (const Case& c : {Case{"short", 0, false, 1.05, 1.25}, Case{"short, level-up", 0, true, 1.45, 1.65},
                          Case{"reward", 1, false, 1.25, 1.45}, Case{"reward, level-up", 1, true, 1.75, 1.95}}) {
        SCOPED_TRACE(c.name);
        // Both ways leave the real progress ahead of the copy the HUD shows, which the stage needs
        // to have something to animate: it brings the shown values up to the real ones.
        if (c.levelUp)
            LevelUpped(c.level, 30);
        else
            Progress(c.level, 10).ChangeXp(30, false);  // the HUD copy still at 10
        ResultScreenInput input;
        input.AvailableStages = Stages{ResultScreenStageType::Progress};
        input.RewardXp = 30;
        auto& screen = Open(input);
        auto& stage = *StageOf<Game::ResultScreenProgressStage>(screen);
        EXPECT_EQ(stage.IsRewardedLevelUp(), c.level == 1);
        EXPECT_EQ(stage.IsLevelUpped(), c.levelUp);
        // A text of the test's own with one placeholder, so the check further down can compare the
        // filled-in number without depending on a localized string.
        stage._progressDescription->SetCustomText("{0} XP to go", false);
        ShowTimes times;
        times.Watch("description", stage._progressDescription.Get());
        times.Watch("next", stage._view._nextButton.Get());
        if (c.level == 0) {
            EXPECT_TRUE(stage._xp->GetGameObject().ActiveSelf());
            // The count stands at 0 at 0.60 s, is under way at 0.75 s and complete by 0.91 s. It
            // runs up to the 30 earned on this level, not to the total of the bar.
            Record(times, 0.60);
            EXPECT_EQ(stage.XP(), 0);
            Record(times, 0.75);
            EXPECT_GT(stage.XP(), 0);
            EXPECT_LT(stage.XP(), 30);
            Record(times, 0.91);
            EXPECT_EQ(stage._xp->GetText(), "30 XP");
        } else {
            EXPECT_FALSE(stage._xp->GetGameObject().ActiveSelf()) << "the reward's layout shows no count";
        }
        // Goes a little past the later of the two expected times, so that a start one frame late
        // is still recorded and can be compared within the tolerance of 0.015 s.
        Record(times, c.next + 0.05);
        EXPECT_NEAR(times.Of("description"), c.description, 0.015);
        EXPECT_NEAR(times.Of("next"), c.next, 0.015);
        // The button has begun to appear but cannot be pressed yet. Presses are accepted only when
        // it is fully in, about 0.3 s later, so a hasty tap does not skip the end of the show.
        EXPECT_FALSE(StageInteractable(stage));
        StepUntil(c.next + 0.31);
        EXPECT_TRUE(StageInteractable(stage)) << "once the next button is in";
        EXPECT_EQ(stage._progressDescription->MainComponent()->GetText(), std::to_string(_progress->UIRemainingXP()) + " XP to go")
            << "the description shows the experience left in its place";
        const auto* badge = stage._progressElement->GetComponent<Platform::Image>();
        ASSERT_NE(badge, nullptr) << "the level's badge lies whole under its fill";
        EXPECT_EQ(badge->GetImageType(), Platform::ImageType::Simple);
        EXPECT_TRUE(badge->GetSprite()) << "drawn as a picture";
        if (c.levelUp) {
            EXPECT_FALSE(_progress->UIIsLevelUpped()) << "the HUD copy caught up";
            EXPECT_EQ(stage._caption->Key(), Game::ResultScreenProgressStage::LevelUpKey);
            // Levels are counted from zero and shown from one: a level-up from level 0 leads to
            // level 1, which reads "2".
            EXPECT_EQ(stage._progressElement->_level->GetText(), std::to_string(c.level + 2));
            EXPECT_EQ(stage._confetti->Shown(), 1);
        } else {
            EXPECT_EQ(stage._confetti->Shown(), 0);
        }
        if (c.level == 1 && !c.levelUp) {
            // The 10 experience from before and the 30 earned make 40, which fills 0.4 of the bar,
            // so the silhouette still covers 0.6 of the icon.
            EXPECT_NEAR(stage._view._iconSilhouette->FillAmount(), 1 - 0.4f, 1e-4) << "the silhouette shrinks to what is left";
        }
        // The silhouette goes only when the level-up reaches a level's reward. In the other three
        // cases it stays active, even where there is a level-up without a reward.
        EXPECT_EQ(stage._view._iconSilhouette->GetGameObject().ActiveSelf(), !(c.levelUp && c.level == 1))
            << "a level-up reveals the reward";
        PressBack();
        ASSERT_TRUE(UntilClosed());
        // The input keeps the default close, which goes behind the splash, so it has to be hidden
        // before the next case opens its screen.
        _hud->HideTransitShadow({}, 0);
        StepUntil([this] { return !_hud->TransitionSplashVisible(); });
    }
}

// Both 12.5 and 13.5 are exact in a float, so they are true ties: one goes down to 12, the other
// up to 14. Rounding halves up would give 13 for the first. The values are set with no frame
// between, so the stage's own count cannot overwrite them.
TEST_F(ResultScreenTest, TheExperienceTextShowsTheNearestWholeNumberHalvesToEven) {
    Progress(0, 0);
    ResultScreenInput input;
    input.AvailableStages = Stages{ResultScreenStageType::Progress};
    auto& stage = *StageOf<Game::ResultScreenProgressStage>(Open(input));
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {12.5f, "12 XP"}, {13.5f, "14 XP"}, {12.4f, "12 XP"}, {12.6f, "13 XP"}, {0, "0 XP"}}) {
        stage.SetXP(value);
        EXPECT_EQ(stage._xp->GetText(), text) << value;
    }
}

TEST_F(ResultScreenTest, AMechanicRewardReportsItsTutorialStepAtEveryShowOfEitherStage) {
    struct Case {
        const char* name;
        std::optional<Game::RewardSettings> reward;  // none: the progress stage's bar reward
        // Null means that the mechanic has no tutorial step, and then no step of any name may be
        // reported.
        const char* step;
    };
    for (const Case& c : {Case{"progress stage", std::nullopt, "160_2lvl_paint_roller_open"},
                          Case{"reward stage", Mechanic("floor"), "280_5lvl_floor_installation_open"},
                          Case{"a mechanic outside the table", Mechanic("garden"), nullptr}}) {
        SCOPED_TRACE(c.name);
        _console.Clear();
        // Two shows without clearing the console in between, so a count of 2 proves that the
        // report is repeated and not remembered as already made.
        for (int show = 0; show < 2; ++show) {
            Progress(1, 10);
            ResultScreenInput input;
            if (c.reward)
                input.Reward = c.reward;
            else
                input.AvailableStages = Stages{ResultScreenStageType::Progress};
            input.CloseWithTransition = false;
            Open(input);
            // Goes through the active stage rather than a fixed type, since the cases run
            // different stages.
            ASSERT_TRUE(StepUntil([this] { return Screen()->ActiveStage() && StageInteractable(*Screen()->ActiveStage()); }));
            PressBack();
            ASSERT_TRUE(UntilClosed());
        }
        if (c.step)
            EXPECT_EQ(_console.Count(std::string("Tutorial step ") + c.step), 2u);
        else
            EXPECT_EQ(_console.Count("Tutorial step "), 0u);
    }
}

TEST_F(ResultScreenTest, AStageThatCannotRunIsLoggedAndLeftOutAndTheOthersStillRun) {
    struct Case {
        const char* name;
        // Prepares the fault before the screen opens, because stages are checked while the screen
        // loads.
        std::function<void()> arrange;
        const char* error;
    };
    const Case cases[] = {
        {"two rewards on the bar's level", [this] { Progress(2, 10); }, "ResultScreen ProgressStage doesn't support multiply rewards"},
        {"an element missing from the layout",
         [this] {
             Progress(0, 10);
             auto document = TestSupport::ContentFile(Game::ScreensContent::ResultScreenDocument);
             // Has to match the shipped document to the letter, comma included, so that the JSON
             // stays valid without it. If the layout text changes, find gives npos and replace
             // throws, which ends the test instead of letting it pass on an unchanged layout.
             const std::string xp = R"({"Name": "Xp"},)";
             document.replace(document.find(xp), xp.size(), "");
             Platform::Resources::RegisterText(Game::ScreensContent::ResultScreenDocument, document);
         },
         "ResultScreen: the stage 'Progress' has no element 'Xp'; the stage is left out."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _console.Clear();
        c.arrange();
        ResultScreenInput input;
        input.AvailableStages = Stages{ResultScreenStageType::Progress, ResultScreenStageType::SubmitJob};
        auto& screen = Open(input);
        EXPECT_EQ(_console.Count(c.error), 1u);
        // The screen goes on with the submit stage as its first: leaving a stage out must neither
        // block the chain nor keep the screen from closing.
        EXPECT_EQ(Running(screen), std::vector{ResultScreenStageType::SubmitJob});
        ASSERT_TRUE(StepUntil([&] { return StageInteractable(*screen.ActiveStage()); }));
        PressBack();
        ASSERT_TRUE(UntilClosed());
        // Takes the edited layout back out, so that the next case and later tests get the shipped
        // one. For the first case nothing was registered.
        Platform::Resources::Unregister(Game::ScreensContent::ResultScreenDocument);
    }
}

TEST_F(ResultScreenTest, TheRewardStageRevealsTheRewardUnlessABackPressComesFirst) {
    // The played-out round comes first and closes its screen completely, so the early round starts
    // from a clean view; being the last, the early round can stop after its own checks.
    for (bool early : {false, true}) {
        SCOPED_TRACE(early ? "back at 0.5 s" : "played out");
        Progress(0, 30);
        ResultScreenInput input;
        input.Reward = Mechanic("wall_paint");
        auto& screen = Open(input);
        ASSERT_EQ(Running(screen), std::vector{ResultScreenStageType::Reward}) << "the layout's stages of a level completion";
        auto& stage = *StageOf<Game::ResultScreenRewardStage>(screen);
        auto& silhouette = *stage._view._iconSilhouette;
        auto& rays = *stage._view._raysController;
        EXPECT_TRUE(stage._view.DescriptionCaptionShown()) << "a mechanic has a name of its own";
        if (early) {
            StepUntil(0.5);
            PressBack();
            ASSERT_TRUE(StepUntil([&] { return !stage.GetGameObject().ActiveSelf(); }));
            // An early back press settles the silhouette at what the progress has earned: 30
            // experience fill 0.3, so 0.7 stays covered. The reward is not revealed and the rays
            // stay off, although the show was cut in the middle of its movement.
            EXPECT_NEAR(silhouette.FillAmount(), 1 - 0.3f, 1e-4);
            EXPECT_TRUE(silhouette.GetGameObject().ActiveSelf());
            EXPECT_FALSE(rays.Enabled());
            continue;
        }
        ShowTimes times;
        times.Watch("next", stage._view._nextButton.Get());
        // The moments are checked from both sides. The silhouette is still shrinking at 1.15 s and
        // empty by 1.21 s. At 1.49 s the rays are off and the silhouette object is still active;
        // by 1.51 s both have switched, so the change falls at 1.5 s.
        Record(times, 1.15);
        EXPECT_NEAR(times.Of("next"), 1.10, 0.015);
        EXPECT_GT(silhouette.FillAmount(), 0.0f);
        StepUntil(1.21);
        EXPECT_NEAR(silhouette.FillAmount(), 0.0f, 1e-4);
        StepUntil(1.49);
        EXPECT_FALSE(rays.Enabled());
        EXPECT_TRUE(silhouette.GetGameObject().ActiveSelf());
        StepUntil(1.51);
        EXPECT_TRUE(rays.Enabled());
        EXPECT_FALSE(silhouette.GetGameObject().ActiveSelf());
        PressBack();
        ASSERT_TRUE(UntilClosed());
        _hud->HideTransitShadow({}, 0);
        StepUntil([this] { return !_hud->TransitionSplashVisible(); });
    }
}

// Puts a fake in place of the contests, so a submission is counted, answered at once or held open,
// and reported offline, all without a network.
class ResultScreenSubmitTest : public ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        // Installed after the base set-up and before any screen opens, so the submit stage finds
        // the fake when it loads.
        Game::ResultScreenLinks::Install(_contests);
    }

    /// Opens a contest's result screen and waits until submitting is possible.
    Game::ResultScreenSubmitJob& OpenReady(ResultScreenInput input) {
        input.CloseWithTransition = false;
        auto& stage = *StageOf<Game::ResultScreenSubmitJob>(Open(std::move(input)));
        // An EXPECT because the function returns a reference. Calling SubmitJob only after this
        // wait matches a player, who cannot press the button earlier.
        EXPECT_TRUE(StepUntil([&] { return StageInteractable(stage); }));
        return stage;
    }

    std::shared_ptr<FakeContests> _contests = std::make_shared<FakeContests>();
};

// Both rounds get the same design id from the fake. The second is uploaded and logged like the
// first, but the list of completed events keeps one record for the id.
TEST_F(ResultScreenSubmitTest, SubmittingRecordsTheContestOnceAndEndsTheStage) {
    auto& save = *Game::GameSaveData::Instance();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto& stage = OpenReady(ContestInput({ResultScreenStageType::SubmitJob}));
        ASSERT_TRUE(stage.ScreenshotData());
        EXPECT_TRUE(std::filesystem::exists(stage.ScreenshotData()->Path())) << "the photo is written at load";
        EXPECT_EQ(stage.ScreenshotData()->Width(), 8);
        EXPECT_EQ(stage.ScreenshotData()->Height(), 4);
        EXPECT_EQ(_contests->previews.back(), stage.ScreenshotData()->Path()) << "the preview opens with the stage";
        // Taken before the submission, so that the creation time can be bounded from both sides
        // without a fixed clock.
        const auto before = Platform::DateTime::UtcNow().Ticks();
        stage.SubmitJob();
        ASSERT_TRUE(UntilClosed());
        // The console is not cleared between the rounds, so the count grows with them: 1 after the
        // first, 2 after the second. The line is logged even when the id is already recorded.
        EXPECT_EQ(_console.Count("Save completed event: design-1"), static_cast<std::size_t>(round + 1));
        ASSERT_EQ(save.LiveOps.CompletedEvents().size(), 1u) << "a repeat of the id adds none";
        const auto& record = save.LiveOps.CompletedEvents().front();
        EXPECT_EQ(record.DesignServerID, "design-1");
        EXPECT_EQ(record.RoomName, "Kitchen_Contest");
        EXPECT_EQ(record.Rating, 0);
        EXPECT_EQ(record.Place, -1);
        // Only for the first round, since by the second one `submitted` and `before` belong to the
        // newer submission, while the list is checked for a single record of the id.
        if (round == 0) {
            EXPECT_EQ(record.Screenshot, _contests->submitted);
            EXPECT_GE(record.TimeCreated, before);
            EXPECT_LE(record.TimeCreated, Platform::DateTime::UtcNow().Ticks());
        }
    }
    EXPECT_EQ(_contests->submissions, 2);
}

TEST_F(ResultScreenSubmitTest, TheSubmitButtonIsLiveOnceItIsInAndABackPressBeforeItSubmitsNothing) {
    auto input = ContestInput({ResultScreenStageType::SubmitJob});
    input.CloseWithTransition = false;
    auto& stage = *StageOf<Game::ResultScreenSubmitJob>(Open(input));
    // The button is fully in at 0.6 s, and the two checks stand one frame before and after it.
    StepUntil(0.59);
    EXPECT_FALSE(StageInteractable(stage));
    StepUntil(0.61);
    EXPECT_TRUE(StageInteractable(stage));
    // Back here means leaving without taking part: the stage ends like any other, with nothing
    // uploaded and nothing recorded.
    PressBack();
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(_contests->submissions, 0);
    EXPECT_TRUE(Game::GameSaveData::Instance()->LiveOps.CompletedEvents().empty());
}

TEST_F(ResultScreenSubmitTest, WithoutAContestRoomSubmittingUploadsAndRecordsNothing) {
    ResultScreenInput input;
    input.AvailableStages = Stages{ResultScreenStageType::SubmitJob};
    auto& stage = OpenReady(input);
    EXPECT_FALSE(stage.ScreenshotData()) << "no picture, no photo";
    EXPECT_TRUE(_contests->previews.empty());
    // With no event, design or picture the submission is skipped with a log line, yet the stage
    // still ends. If it did not, the player would be stuck on the screen.
    stage.SubmitJob();
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(_contests->submissions, 0);
    EXPECT_TRUE(Game::GameSaveData::Instance()->LiveOps.CompletedEvents().empty());
    EXPECT_EQ(_console.Count("no contest room to submit"), 1u);
}

TEST_F(ResultScreenSubmitTest, TheBackButtonWaitsForARunningSubmissionSoItsRecordIsWritten) {
    // Holds the upload open until the test answers, which gives time to press back in the middle
    // of it.
    _contests->pending = std::make_shared<Platform::TaskCompletionSource<std::string>>();
    auto& stage = OpenReady(ContestInput({ResultScreenStageType::SubmitJob}));
    stage.SubmitJob();
    RunFrames(2);
    PressBack();
    RunFrames(2);
    // If back could hide the stage now, the id would arrive after the stage had ended and the
    // record of the contest could be lost. The loading sign stands in the icon's place meanwhile.
    EXPECT_FALSE(stage.IsHiding());
    EXPECT_TRUE(stage._loading->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stage._icon->GetGameObject().ActiveSelf());
    // The answer alone ends the stage, with no further press. An id other than the fake's default
    // shows that the record takes it from this late result.
    _contests->pending->TrySetResult("design-7");
    ASSERT_TRUE(UntilClosed());
    ASSERT_EQ(Game::GameSaveData::Instance()->LiveOps.CompletedEvents().size(), 1u);
    EXPECT_EQ(Game::GameSaveData::Instance()->LiveOps.CompletedEvents().front().DesignServerID, "design-7");
}

TEST_F(ResultScreenSubmitTest, OfflineTheRecordIsKeptAndTheStageEndsWhenTheNoticeCloses) {
    _contests->online = false;
    auto& stage = OpenReady(ContestInput({ResultScreenStageType::SubmitJob}));
    stage.SubmitJob();
    ASSERT_TRUE(StepUntil([] { return Wendax::UIScreenLayout::FindScreen<Game::NoInternetConnectionPopup>() != nullptr; }));
    auto* popup = Wendax::UIScreenLayout::FindScreen<Game::NoInternetConnectionPopup>();
    ASSERT_TRUE(StepUntil([&] { return popup->Interactable(); }));
    EXPECT_EQ(popup->Parameters().AdditionalMessage, std::string(Game::ResultScreenSubmitJob::NoInternetConnectionKey));
    EXPECT_EQ(popup->_additionalText->GetText(), Game::ResultScreenSubmitJob::NoInternetConnectionKey);
    // Checked while the notice is still open, so the record is made before the player answers it
    // and does not depend on how the notice is closed.
    EXPECT_EQ(Game::GameSaveData::Instance()->LiveOps.CompletedEvents().size(), 1u) << "the record does not wait for the network";
    // A few frames with the notice open, to show that time alone does not end the stage; only its
    // closing does.
    RunFrames(5);
    EXPECT_FALSE(stage.IsHiding()) << "the stage waits for the notice";
    popup->Close({});
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(_closed, 1);
}

TEST_F(ResultScreenSubmitTest, TheNoticeClosingAfterItsStageIsGoneDoesNothing) {
    _contests->online = false;
    auto& stage = OpenReady(ContestInput({ResultScreenStageType::SubmitJob}));
    stage.SubmitJob();
    ASSERT_TRUE(StepUntil([] { return Wendax::UIScreenLayout::FindScreen<Game::NoInternetConnectionPopup>() != nullptr; }));
    auto* popup = Wendax::UIScreenLayout::FindScreen<Game::NoInternetConnectionPopup>();
    ASSERT_TRUE(StepUntil([&] { return popup->Interactable(); }));
    // Removes the stage while the notice still holds its way back to it. The frames that follow
    // let the removal take effect before the notice closes.
    Platform::Object::Destroy(&stage.GetGameObject());
    RunFrames(2);
    popup->Close({});
    ASSERT_TRUE(StepUntil([] { return !Wendax::UIScreenLayout::FindScreen<Game::NoInternetConnectionPopup>(); }));
    // The close of the notice must not reach the destroyed stage. As no stage completes, the
    // screen is not closed either and its callback does not run.
    EXPECT_EQ(_closed, 0) << "nothing completes the screen";
}

}  // namespace
