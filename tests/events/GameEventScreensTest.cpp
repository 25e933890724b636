// The pass screen's parts over a controller of the test's own: the level bar through the levels
// gained, the premium daily reward's two states and its claim, the reward track's geometry, its
// sync and cells, and the event house's proposals.
#include "events/GameEventScreens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "events/GameEventProposalsController.h"
#include "events/GameEventRewardTrack.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "state/GameSaveData.h"

namespace {

using namespace Game;
using namespace EventsTests;
using Platform::GameObject;

// Drives the parts of the event pass screen against a real controller built from short settings
// documents. Each test starts the event through the fixture, builds the few scene objects a
// control needs by hand, initializes the control from the event's record, and then plays short
// frames while sampling what is shown. Progress, rewards and claims live in the record and the
// save, so the tests compare these with the visible state. The order matters: a control has to be
// wired before it is initialized, and initialized before it is asked to animate.
const std::string FourLevels = R"("_eventsProgressSettings": [{"eventId": "ev_a", "predefinedLevels": [{"progress": 5}, {"progress": 0}, {"progress": 5}, {"progress": 5}]}])";
// One daily reward of 5 gems, renewed after 3600 seconds; the premium test moves the clock past
// that interval to get the next one.
const std::string Premium = R"("_eventsPremiumSettings": [{"eventId": "ev_a", "dailyRewardsRefreshInterval": 3600,
    "dailyRewards": [{"_rewardType": 1, "_id": "Gems", "_value": 5}]}])";
/// Two free slots and five levels; amounts 1 and 5 side by side on the first slot.
const std::string Rewards = R"("_eventsRewardsSettings": [{"eventId": "ev_a",
    "freeRewards": [{"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 1}},
                                 {"rewardType": 1, "reward": {"_rewardType": 1, "_id": "Gems", "_value": 5}}]},
                    {"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Gems", "_value": 2}}]}],
    "levelRewards": [{"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 5}}]},
                     {"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 5}}]},
                     {"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 5}}]},
                     {"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 5}}]},
                     {"rewards": [{"rewardType": 0, "reward": {"_rewardType": 1, "_id": "Bucks", "_value": 5}}]}]}])";

// Adds a running event and a frame player to the shared event fixture. Each call that starts an
// event builds a new controller, so references to records of the previous one must not be kept.
class GameEventScreensTest : public EventsTest {
protected:
    /// ev_a running since ten seconds, with the side lists given.
    GameEvent& Running(const std::string& sideLists, int elements = PassScreen) {
        // The event began 10 seconds ago and lasts 100000, so it is still running after the jump
        // of 3700 seconds. The side lists are joined on as further members of the settings object,
        // hence the leading comma.
        Build(Events({EventJson("ev_a", Ten.AddSeconds(-10), 100000, elements)}, ", " + sideLists));
        auto* record = Record("ev_a");
        EXPECT_NE(record, nullptr);
        _controller->StartEvent(*record, false);
        // The record is looked up again after the start, so the reference returned does not depend
        // on the pointer taken before it.
        return *Record("ev_a");
    }
    /// Frames of 10 ms, `ms` long, calling `sample` after each.
    void Play(int ms, const std::function<void()>& sample = {}) {
        // Short steps let the sampler see peaks and changes inside an animation, which one long
        // step would jump over. A length that is not a multiple of 10 is rounded up to the next
        // step.
        for (int elapsed = 0; elapsed < ms; elapsed += 10) {
            Advance(10);
            // Calling an empty std::function throws, so playing without a sampler skips the call.
            if (sample) sample();
        }
    }
    static Wendax::UI::WenButton& Pressable(GameObject& object) {
        object.AddComponent<Platform::Image>();
        return object.AddComponent<Wendax::UI::WenButton>();
    }
};

// ---- The level bar

struct Bar {
    // These pointers are borrowed: the scene objects own the components, and the struct is only a
    // handle for the test.
    GameEventDefaultProgressControl* control = nullptr;
    Wendax::UI::RoundedRectFillImage* fill = nullptr;
    Platform::Text* level = nullptr;
};

// Builds the smallest hierarchy the bar works with, a fill and a level number inside a container
// that can be scaled, and wires the fields by hand. The caller still has to initialize the control
// with a record.
Bar MakeBar() {
    auto& root = GameObject::Create("Progress");
    root.AddComponent<Platform::RectTransform>();
    Bar bar;
    bar.fill = &root.CreateChild("Fill").AddComponent<Wendax::UI::RoundedRectFillImage>();
    auto& container = root.CreateChild("Level");
    container.AddComponent<Platform::RectTransform>();
    bar.level = &container.CreateChild("Value").AddComponent<Platform::Text>();
    bar.control = &root.AddComponent<GameEventDefaultProgressControl>();
    bar.control->_fill = bar.fill;
    bar.control->_levelContainer = container.GetComponent<Platform::RectTransform>();
    bar.control->_level = bar.level;
    return bar;
}

TEST_F(GameEventScreensTest, TheBarFillsToTheEndOfEachLevelGainedPopsTheNextNumberThenFillsToTheFraction) {
    auto& record = Running(FourLevels);
    // The player last saw level index 0 with 2 of 5 points, a fill of 0.4 and the number 1. The
    // record has since reached index 2 with 1 of 5 points, which gives a final fill of 0.2 and the
    // number 3.
    record.ProgressData = GameEventProgressData{.CurrentLevel = 0, .CurrentLevelProgress = 2, .Level = 2, .LevelProgress = 1};
    auto bar = MakeBar();
    bar.control->Initialize(record, *_controller->GetEventProgressSettings("ev_a"));
    EXPECT_FLOAT_EQ(bar.fill->Fill(), 0.4f) << "what the player saw last";
    EXPECT_EQ(bar.level->GetText(), "1");

    // The bar was initialized before this sync, so it starts from the old values and has a change
    // to animate.
    _controller->SyncEventProgress(record);
    int done = 0;
    bar.control->UpdateProgress([&] { ++done; });
    // Each time the number changes: the fill had reached the end, the plate starts at 1.2.
    std::vector<std::string> shown;
    float peak = 0;
    std::vector<float> peaksBeforeChange, scalesAtChange;
    auto* container = bar.control->_levelContainer.Get();
    Play(3000, [&] {
        // Compares the text with the last one recorded, or with the starting "1" before the first
        // change, so each new number is recorded once.
        if (bar.level->GetText() != (shown.empty() ? "1" : shown.back())) {
            shown.push_back(bar.level->GetText());
            peaksBeforeChange.push_back(peak);
            scalesAtChange.push_back(container->GetTransform().LocalScale().x);
            // The peak starts again with each number, so each entry stands for one level's filling
            // only.
            peak = 0;
            EXPECT_EQ(done, 0) << "the track waits for the bar";
        }
        // Taken after the check above, so the frame in which the number changes counts towards the
        // next level and not the one just filled.
        peak = std::max(peak, bar.fill->Fill());
    });
    // Index 1 needs 0 points, yet its number 2 is still shown on the way to 3.
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "3"}));
    for (float value : peaksBeforeChange) EXPECT_NEAR(value, 1.0f, 1e-4f) << "filled to the end";
    // The scale is read at the end of the frame that changed the number, when it may already have
    // shrunk a little from 1.2, hence the looser limit.
    for (float scale : scalesAtChange) EXPECT_GT(scale, 1.1f) << "the number pops from 1.2";
    EXPECT_NEAR(bar.fill->Fill(), 0.2f, 1e-4f) << "then the fraction of the level reached";
    EXPECT_FLOAT_EQ(container->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(GameEventScreensTest, ALevelOfNoPointsShowsAFullBarAndNoProgressStillCallsBackAfterItsAnimation) {
    auto& record = Running(FourLevels);
    // The shown and the reached progress are the same, and level index 1 needs 0 points, so a
    // plain division would be 0 / 0.
    record.ProgressData = GameEventProgressData{.CurrentLevel = 1, .CurrentLevelProgress = 0, .Level = 1, .LevelProgress = 0};
    auto bar = MakeBar();
    bar.control->Initialize(record, *_controller->GetEventProgressSettings("ev_a"));
    EXPECT_FALSE(std::isnan(bar.fill->Fill()));
    EXPECT_FLOAT_EQ(bar.fill->Fill(), 1.0f) << "a level of progress 0 is full";
    int done = 0;
    // There is nothing to fill here, yet the callback still has to come, since whoever waits for
    // the bar would otherwise never go on.
    bar.control->UpdateProgress([&] { ++done; });
    EXPECT_EQ(done, 0) << "after the animation, not at once";
    Play(500);
    EXPECT_EQ(done, 1);
    // A requirement of 0 gives a full bar whatever the progress; otherwise it is a plain ratio, 2
    // / 5 = 0.4.
    EXPECT_FLOAT_EQ(GameEventProgressControl::Fraction(3, 0), 1.0f);
    EXPECT_FLOAT_EQ(GameEventProgressControl::Fraction(2, 5), 0.4f);
}

// ---- The premium control

struct PremiumParts {
    // Borrowed pointers to the parts the test presses or reads; the scene owns them.
    GameEventPremiumControl* control = nullptr;
    Wendax::UI::WenButton* claim = nullptr;
    Platform::Image* shade = nullptr;
    Platform::RectTransform* icon = nullptr;
    GameObject* timer = nullptr;
};

// Wires the control while its root is inactive and switches the root on at the end, so the control
// first becomes active with all the fields set here. Activating it earlier could run its start-up
// against null references.
PremiumParts MakePremium() {
    auto& root = GameObject::Create("Premium");
    root.SetActive(false);
    PremiumParts parts;
    auto& control = root.AddComponent<GameEventPremiumControl>();
    auto& icon = root.CreateChild("Icon");
    parts.icon = &icon.AddComponent<Platform::RectTransform>();
    parts.shade = &icon.CreateChild("Shade").AddComponent<Platform::Image>();
    auto& claim = root.CreateChild("Claim");
    claim.AddComponent<Platform::RectTransform>();
    claim.AddComponent<Platform::Image>();
    parts.claim = &claim.AddComponent<Wendax::UI::WenButton>();
    auto& timer = root.CreateChild("Timer");
    timer.AddComponent<Platform::RectTransform>();
    auto& view = timer.AddComponent<Wendax::UI::TextTimerView>();
    view._timerText = &timer.CreateChild("Text").AddComponent<Platform::Text>();
    parts.timer = &timer;
    control._readyIcon = parts.icon;
    control._readyIconShade = parts.shade;
    control._claimButton = parts.claim;
    control._back = &root.AddComponent<Platform::CanvasGroup>();
    control._timerView = &view;
    root.SetActive(true);
    parts.control = &control;
    return parts;
}

TEST_F(GameEventScreensTest, APremiumRewardIsClaimedOnceThenTheDimmedIconCountsDownAndTheNextOnePulsesIn) {
    auto& record = Running(Premium);
    // The sync is what makes the premium data and the first daily reward available, so it comes
    // before the control reads the record.
    _controller->SyncEventsPremium(true);
    ASSERT_TRUE(record.PremiumData && record.PremiumData->IsDailyRewardsAvailable) << "the first reward waits";
    auto parts = MakePremium();
    parts.control->Initialize(record);
    EXPECT_EQ(parts.control->CurrentState(), GameEventPremiumControl::State::ReadyToClaim);
    EXPECT_TRUE(parts.claim->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.timer->ActiveSelf());

    auto* save = GameSaveData::Instance();
    // The balance is read before the press, so the checks compare a difference and do not depend
    // on what the save starts with.
    const auto gems = save->GetCurrency(Currency::Gems);
    parts.claim->Press();
    // Checked before a frame runs: the reward is granted by the press itself and does not wait for
    // the animation.
    EXPECT_EQ(save->GetCurrency(Currency::Gems), gems + 5);
    Play(100);
    // After 100 ms the button is still on its way out, so both ways in are tried, the press and
    // the direct call. The balance must stay at one reward.
    parts.claim->Press();
    parts.control->ClaimDailyRewards();
    EXPECT_EQ(save->GetCurrency(Currency::Gems), gems + 5) << "a tap while the button hides grants nothing";
    // Together with the 100 ms above this gives the change of state half a second to finish before
    // the final look is checked.
    Play(400);
    EXPECT_EQ(parts.control->CurrentState(), GameEventPremiumControl::State::Claimed);
    EXPECT_FALSE(parts.claim->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.timer->ActiveSelf()) << "the countdown to the next one";
    EXPECT_NEAR(parts.shade->GetColor().a, 0.5f, 1e-4f) << "the icon dimmed";

    // The next reward: the icon pulses to 1.2 over 0.7 of the duration and back over 0.3.
    SetNow(Ten.AddSeconds(3700));
    // The clock now reads 3700 seconds past ten, beyond the interval of 3600. The sync alone has
    // to move the control to its new state, as no frame runs before the next check.
    _controller->SyncEventsPremium(true);
    EXPECT_EQ(parts.control->CurrentState(), GameEventPremiumControl::State::ReadyToClaim);
    float peak = 0;
    double peakAt = 0, elapsed = 0;
    Play(400, [&] {
        elapsed += 0.01;
        const float scale = parts.icon->GetTransform().LocalScale().x;
        // The strict comparison keeps the first moment of the largest scale, so a scale that holds
        // or falls afterwards does not move the recorded time.
        if (scale > peak) {
            peak = scale;
            peakAt = elapsed;
        }
    });
    EXPECT_NEAR(peak, 1.2f, 0.02f);
    // 0.21 is 0.7 of a duration of 0.3 seconds; the tolerance allows for three frames of 10 ms.
    EXPECT_NEAR(peakAt, 0.21, 0.03);
    EXPECT_FLOAT_EQ(parts.icon->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(parts.claim->GetGameObject().ActiveSelf());
}

// ---- The reward track

/// A row template of a Default and a Premium cell, each with a counter and a claim button.
GameEventLevelReward& MakeRowTemplate(GameObject& parent) {
    // The template is built inside the list's content and returned for the section to clone. Its
    // cells differ only in their reward type.
    auto& object = parent.CreateChild("Row");
    object.AddComponent<Platform::RectTransform>();
    auto& row = object.AddComponent<GameEventLevelReward>();
    row._reachedLevel = &object.CreateChild("Reached").AddComponent<Platform::RectTransform>();
    row._notReachedLevel = &object.CreateChild("NotReached").AddComponent<Platform::RectTransform>();
    row._level = &object.CreateChild("Level").AddComponent<Platform::Text>();
    for (auto type : {GameEventRewardType::Default, GameEventRewardType::Premium}) {
        auto& cellObject = object.CreateChild(type == GameEventRewardType::Default ? "Default" : "Premium");
        cellObject.AddComponent<Platform::RectTransform>();
        auto& cell = cellObject.AddComponent<GameEventReward>();
        cell._rewardType = type;
        cell._view = &cellObject.CreateChild("View");
        cell._rewardImage = &cell._view->CreateChild("Image").AddComponent<Platform::Image>();
        cell._loader = &cellObject.CreateChild("Loader");
        cell._claimed = &cellObject.CreateChild("Claimed").AddComponent<Platform::CanvasGroup>();
        auto& counter = cellObject.CreateChild("Counter");
        cell._counterRoot = &counter.AddComponent<Platform::RectTransform>();
        cell._counterIcon = &counter.CreateChild("Icon").AddComponent<Platform::Image>();
        cell._counterValue = &counter.CreateChild("Value").AddComponent<Platform::Text>();
        auto& claim = cellObject.CreateChild("Claim");
        claim.AddComponent<Platform::RectTransform>();
        claim.AddComponent<Platform::Image>();
        cell._claimButton = &claim.AddComponent<Wendax::UI::WenButton>();
        cellObject.AddComponent<Platform::Image>();
        cell._button = &cellObject.AddComponent<Wendax::UI::WenButton>();
        // The row knows its cells through this list, so a cell left out of it would not be found
        // by its type.
        row._rewards.emplace_back(&cell);
        // Each cell is switched off once it is wired, so the template itself shows no reward.
        cellObject.SetActive(false);
    }
    return row;
}

/// The section over a viewport of 500 with content rows of `height` and `spacing`, its target at
/// the viewport's centre, 250 below its top.
GameEventRewardsSection& MakeTrack(float height, float spacing) {
    // The section is built inactive and switched on after the last field is set. Item height and
    // spacing are parameters because the tests need one list longer than the viewport and one
    // shorter.
    auto& root = GameObject::Create("Rewards");
    root.SetActive(false);
    auto& section = root.AddComponent<GameEventRewardsSection>();
    auto& viewport = root.CreateChild("Viewport");
    auto& viewportRect = viewport.AddComponent<Platform::RectTransform>();
    viewportRect.SetSizeDelta({900, 500});
    auto& content = viewport.CreateChild("Content");
    section._itemsRoot = &content.AddComponent<Platform::RectTransform>();
    auto& fill = content.CreateChild("Fill");
    auto& fillControl = fill.AddComponent<GameEventRewardsProgressControl>();
    fillControl._fill = &fill.AddComponent<Platform::RectTransform>();
    section._progressControl = &fillControl;
    section._levelRewardTemplate = &MakeRowTemplate(content);
    // The paddings are unequal on purpose of the sums: the top one moves each row's position,
    // while both count towards the content height.
    section._paddingTop = 20;
    section._paddingBottom = 30;
    section._itemHeight = height;
    section._spacing = spacing;
    root.SetActive(true);
    return section;
}

TEST_F(GameEventScreensTest, TheFillEndsAtTheMiddleOfTheReachedRowAndTheListScrollsItToTheCentreWithinItsEnds) {
    auto& record = Running(Rewards + ", " + FourLevels);
    auto& track = MakeTrack(100, 10);
    track.Initialize(record, *_controller);
    // The y axis points up, so 250 below the top of the viewport is written as -250.
    track.SetTargetViewPosition({0, -250});
    // Two free slots come first and five levels follow, which makes seven rows.
    ASSERT_EQ(track.Rows().size(), 7u);
    // 20 above, 7 rows of 100, 6 gaps of 10 and 30 below make 810.
    EXPECT_FLOAT_EQ(track.ContentHeight(), 810);
    const struct {
        int position;
        float fill, scroll;
    } cases[] = {{1, 180, 0}, {4, 510, 260}, {6, 730, 310}, {-1, 0, 0}};
    // The fill ends at 20 + position x 110 + 50, so position 4 gives 510. The scroll is the fill
    // less 250, kept between 0 and 810 - 500 = 310: position 1 gives -70 and becomes 0, 4 gives
    // 260, and 6 gives 480 and becomes 310. Position -1 means no row is reached, so there is no
    // fill.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const float fill = track.GetLevelRewardsProgressFillSize(c.position);
        EXPECT_FLOAT_EQ(fill, c.fill);
        EXPECT_FLOAT_EQ(track.GetLevelRewardPosition(c.position, fill).y, c.scroll);
        // Setting the level without animation has to land on the same values the two calculations
        // give.
        track.SetLevelImmediate(c.position);
        EXPECT_FLOAT_EQ(track._itemsRoot->AnchoredPosition().y, c.scroll);
        EXPECT_FLOAT_EQ(track._progressControl->FillSize(), c.fill);
    }

    // Content of 400 in a viewport of 500 never scrolls (it went below 0 before).
    auto& shortTrack = MakeTrack(100, 25);
    // One level is left beside the two free slots. The cut comes before the section is
    // initialized, because the rows are made from these settings.
    _settings._eventsRewardsSettings[0].levelRewards.resize(1);
    shortTrack.Initialize(record, *_controller);
    shortTrack.SetTargetViewPosition({0, -250});
    // 20 + 3 x 100 + 2 x 25 + 30 = 400, shorter than the viewport.
    EXPECT_FLOAT_EQ(shortTrack.ContentHeight(), 400);
    // The last row's fill of 320 would ask for a scroll of 70, and the upper end of 400 - 500 is
    // -100; the result must be 0 in both cases.
    for (int position = 0; position < 3; ++position)
        EXPECT_FLOAT_EQ(shortTrack.GetLevelRewardPosition(position, shortTrack.GetLevelRewardsProgressFillSize(position)).y, 0)
            << position;
}

TEST_F(GameEventScreensTest, TheTrackWritesTheLevelAsItStartsMovingSoAScreenClosedMidwayReopensThereAtOnce) {
    auto& record = Running(Rewards + ", " + FourLevels);
    _controller->SetClaimFreeRewardTutorialCompleted(true);
    _controller->SetClaimFirstRewardTutorialCompleted(true);
    record.ProgressData = GameEventProgressData{.CurrentLevel = 3, .CurrentLevelProgress = 1, .Level = 3, .LevelProgress = 1};
    // Level index 3 is still in progress, so the highest one completed is 2.
    ASSERT_EQ(_controller->GetEventReachedLevel("ev_a"), 2);
    // The rewards data holds the level the track has shown last; -1 means none yet, which is why
    // the first sync has something to animate.
    ASSERT_EQ(record.RewardsData->Level, -1);
    {
        auto& track = MakeTrack(100, 10);
        track.Initialize(record, *_controller);
        track.SetActive(true);
        // Level rows come after the two free slots, so level 0 is row 2.
        EXPECT_FALSE(track.Rows()[2]->IsReached()) << "level 0 not shown reached yet";
        // The sync writes the new level into the record at its start and not at its end. Were it
        // written last, closing the screen midway would lose it and the next opening would replay
        // the animation.
        track.Sync();
        EXPECT_EQ(record.RewardsData->Level, 2) << "written as the animation starts";
        EXPECT_TRUE(track.IsAnimating());
        Play(300);
        // Closed midway.
        Platform::Object::Destroy(&track.GetGameObject());
        // Destruction takes effect with the frame, so the first track is gone before the second is
        // built.
        RunFrames(1);
    }
    auto& again = MakeTrack(100, 10);
    again.Initialize(record, *_controller);
    again.SetActive(true);
    again.Sync();
    EXPECT_FALSE(again.IsAnimating()) << "nothing to replay";
    // Position 4 is level 2 behind the two free slots. The fill stands there at once, since the
    // level was already written by the track that was closed.
    EXPECT_FLOAT_EQ(again._progressControl->FillSize(), again.GetLevelRewardsProgressFillSize(4));
    // Rows 0 to 4 are the two free slots and levels 0 to 2; the last two rows are still ahead.
    for (std::size_t row = 0; row < again.Rows().size(); ++row) EXPECT_EQ(again.Rows()[row]->IsReached(), row <= 4) << row;
}

TEST_F(GameEventScreensTest, ACellCountsOnlyAmountsAboveOneAndHidesItsCounterOnceClaimed) {
    auto& record = Running(Rewards + ", " + FourLevels + ", " + Premium);
    auto& track = MakeTrack(100, 10);
    track.Initialize(record, *_controller);
    // The first free slot holds 1 Bucks in its Default cell and 5 Gems in its Premium cell, which
    // puts both sides of the counter rule in one row.
    auto* one = track.Rows()[0]->Cell(GameEventRewardType::Default);
    auto* five = track.Rows()[0]->Cell(GameEventRewardType::Premium);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(one->CurrentState(), GameEventReward::State::ReadyToClaim) << "free slots are reached";
    EXPECT_TRUE(one->ClaimButtonShown());
    EXPECT_FALSE(one->CounterShown()) << "amount 1";
    EXPECT_TRUE(five->CounterShown()) << "amount 5";
    EXPECT_EQ(five->_counterValue->GetText(), "5");

    // Row 2 is the first level row, and the event has no completed level yet, so the cell is
    // locked and a claim may only give the hint.
    auto* locked = track.Rows()[2]->Cell(GameEventRewardType::Default);
    EXPECT_EQ(locked->CurrentState(), GameEventReward::State::Locked) << "level 0 not reached";
    EXPECT_FALSE(locked->ClaimButtonShown());
    {
        // Without an alerts service the hint is logged by its key.
        Platform::ConsoleCapture console;
        locked->ClaimReward();
        EXPECT_EQ(console.Count("hint level_not_reached_key"), 1u) << "an unreached row's hint";
    }

    // The claim goes through the controller instead of the cell's button, so the cell is told
    // separately to take up its new state. The cast is needed because the cell hands out its
    // entity as const while the claim takes a mutable one.
    _controller->ClaimEventReward(record, const_cast<IEntity&>(*five->Entity()), 0, true, GameEventRewardType::Premium);
    // GetState works the state out and SetState shows it; the frames that follow let the change
    // finish before it is checked.
    five->SetState(five->GetState());
    Play(400);
    EXPECT_EQ(five->CurrentState(), GameEventReward::State::Claimed);
    EXPECT_FALSE(five->CounterShown());
    EXPECT_FALSE(five->ClaimButtonShown());
    // Read after the first claim, so that a second grant of the same reward would show as a
    // difference.
    const auto gems = GameSaveData::Instance()->GetCurrency(Currency::Gems);
    five->ClaimReward();
    Play(100);
    EXPECT_EQ(GameSaveData::Instance()->GetCurrency(Currency::Gems), gems) << "a claimed cell does nothing";
    EXPECT_EQ(five->CurrentState(), GameEventReward::State::Claimed);
}

// ---- Proposals

TEST_F(GameEventScreensTest, TheHouseProposesEachOfferOnceNeverABoughtOneAndWithTheOneTimeFlagOnceARun) {
    // The text holds the word ONCE where a boolean belongs, so it only becomes valid JSON once the
    // loop has put true or false there. The offer list repeats offer_1 and names one already
    // bought, to check that both are filtered.
    const std::string store = R"("_eventsStoreSettings": [{"eventId": "ev_a", "storeSettings": {"_packs": [], "_bundles": []},
        "oneTimeProposeBundleOffersBySession": ONCE, "proposedBundleOffers": ["offer_1", "offer_2", "offer_1", "bought"],
        "proposedBundleOffersSupportedScenes": ["house_ev_a"]}],
        "_eventsLevelsSettings": [{"eventId": "ev_a", "levelScene": "house_ev_a"}])";
    for (bool once : {false, true}) {
        SCOPED_TRACE(once);
        auto settings = store;
        settings.replace(settings.find("ONCE"), 4, once ? "true" : "false");
        auto& record = Running(settings);
        // The pass screen counts as already proposed, so the expected list holds store offers
        // only.
        record.IsPassScreenProposed = true;
        record.StoreData = GameEventStoreData{.PurchasedOffers = {"bought"}};
        // Drops the requests of the previous pass and of the event's start, leaving only what the
        // visits below queue.
        _actions->requests.clear();
        // The name matches both the event's level scene and the scenes its offers support, and the
        // scene is made active before the proposing component is created.
        auto& scene = Platform::SceneManager::CreateScene("house_ev_a");
        Platform::SceneManager::SetActiveScene(scene);
        // Each visit creates a new component and destroys it, and the frame lets the destruction
        // take effect before the next visit. What is remembered between visits therefore cannot
        // live in the component.
        for (int visit = 0; visit < 2; ++visit) {
            auto& root = GameObject::Create("Level");
            root.AddComponent<GameEventProposalsController>();
            Platform::Object::Destroy(&root);
            RunFrames(1);
        }
        std::vector<std::string> proposed;
        for (const auto& request : _actions->requests) {
            proposed.push_back(request.Name + " " + request.TargetId);
            // Each request carries the same priority and is bound to the event house, so the queue
            // can place it without knowing the offer.
            EXPECT_EQ(request.Priority, -16);
            EXPECT_EQ(request.Locations, IngameLocationType::EventHouse);
        }
        const std::vector<std::string> one = {"StoreBundleOfferAction offer_1", "StoreBundleOfferAction offer_2"};
        // Without the flag, two visits give offer_1, offer_2, offer_1, offer_2; with it, the
        // second visit adds nothing. The pair is kept in a vector of its own, because inserting a
        // vector's own range into itself is not allowed.
        auto expected = one;
        if (!once) expected.insert(expected.end(), one.begin(), one.end());
        EXPECT_EQ(proposed, expected) << "each visit proposes each offer once; the one-time flag: once a run";
        // The scene is unloaded so the next pass can create one of the same name.
        Platform::SceneManager::UnloadScene(scene);
        RunFrames(1);
    }
}

}  // namespace
