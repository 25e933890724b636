// The contests on the map: the strip's refreshes through the in-game action queue (the pauses,
// what is scrolled and dressed), the panel's views and looks, its taps, and the submitted design's
// picture flown into its panel when the contest moves into voting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "contests/liveops/LeaderboardScreen.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsModel.h"
#include "contests/liveops/LiveOpsScreens.h"
#include "contests/liveops/LiveOpsScreensContent.h"
#include "contests/liveops/LiveOpsScreenshotPreview.h"
#include "contests/liveops/LiveOpsStartPopup.h"
#include "contests/liveops/UILiveopsController.h"
#include "framework/DeferredBehaviour.h"
#include "game/GameFlowLinks.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "platform/device/Network.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "screens/ContentParts.h"
#include "screens/GalleryUtils.h"
#include "screens/NoInternetConnectionPopup.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"
#include "ui/screens/ScreenDocument.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Game::LiveopsPanelState;
using Game::UILiveopsController;
using Game::UILiveopsPanel;
using Game::Contests::State;

// Carries no behaviour of its own; the fixture only needs a live component to hand to the actions
// scheduler as its host.
class Host final : public Platform::Component {};

/// The tutorial overlay as the strip asks for it: what the hand and the shade point at.
class RecordingTutorials final : public Game::ITutorialFlow {
public:
    // The hide and camera calls leave the record untouched, so a target stored by an earlier call
    // can still be read after the overlay has been told to hide.
    void HideAll() override {}
    void HideAllImmediate() override {}
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    void ShowClickHandAtUiObject(Platform::Transform* target, const Platform::Vector3& offset, float delay) override {
        hand = target;
        handOffset = offset;
        handDelay = delay;
    }
    // Only the target is kept; a test that cares about the other two arguments has to store them
    // here first.
    void ShowShadeAround(Platform::Transform* target, Platform::Vector2, float) override { shade = target; }

    Platform::Transform* hand = nullptr;
    Platform::Transform* shade = nullptr;
    Platform::Vector3 handOffset;
    // Starts at a value no caller is expected to pass, so a hand shown without delay can be told
    // from no hand at all.
    float handDelay = -1;
};

// Both helpers are called without a strip or a panel, so their limits are checked on plain
// numbers.
TEST(LiveOpsStripMathTest, TheScrollTargetAndTheProgressText) {
    // The target is x / (root - panel), held to 0..1: 375 / 750 gives 0.5, and 900 / 750 = 1.2 is
    // cut to 1. When the root is no wider than the panel there is nothing to scroll, and the
    // expected answer is 0, not a division by zero or a negative share.
    for (const auto& [x, root, panel, target] : std::vector<std::tuple<float, float, float, float>>{
             {375, 1000, 250, 0.5f}, {900, 1000, 250, 1.0f}, {0, 1000, 250, 0.0f}, {-50, 1000, 250, 0.0f},
             {100, 250, 250, 0.0f}, {100, 200, 250, 0.0f}}) {
        const float got = UILiveopsController::ScrollTarget(x, root, panel);
        EXPECT_FALSE(std::isnan(got)) << x << " in " << root << " / " << panel;
        EXPECT_FLOAT_EQ(target, got) << x << " in " << root << " / " << panel;
    }
    // Halves round to the even number: 12.5 gives 12 while 37.5 gives 38. Values outside 0..1 are
    // held to the ends, and NaN reads as 0.
    for (const auto& [progress, text] : std::vector<std::pair<float, std::string>>{
             {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {1.5f, "100%"}, {-1.0f, "0%"}, {std::nanf(""), "0%"}})
        EXPECT_EQ(text, UILiveopsPanel::ProgressText(progress)) << progress;
}

// Gives each test three queues with one slot and one contest each, and a running action queue set
// to the map. Tests build the strip themselves through Strip(), so they can still change the
// settings or the save before it starts.
class LiveOpsMapStripTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::LiveOpsStartPopupContent::Register();
        Game::LeaderboardScreenContent::Register();
        Game::LiveOpsScreenshotPreviewContent::Register();
        auto& save = *Game::GameSaveData::Instance();
        save.CompletedLevelsCount = 5;
        // With this flag set the strip stays empty until the tutorial starts, so it is off here
        // and the tutorial test turns it on again.
        save.Tutorials().ShowLiveOpsTutorial = false;
        Game::LiveOpsQueueSettings queue;
        queue.EventsSequence.push_back({"Living_M_Contest"});
        Game::LiveOpsSlotSettings slot;
        // Equal ends leave nothing to chance: each contest lasts exactly 60 minutes, far longer
        // than the seconds a test plays.
        slot.DurationMinMinutes = slot.DurationMaxMinutes = 60;
        // Long enough that a slot emptied by a test is still cooling down, and so still empty,
        // when the test looks at its panel.
        slot.CoolDownSeconds = 60;
        queue.Slots.push_back(slot);
        // One slot in each of the three queues is what gives the strip its three panels.
        _settings.FreeQueue = _settings.PriceQueue = _settings.VipQueue = queue;
        Game::LiveOpsManager::Instance()->Initialize(_settings);
        _hostObject = &Platform::GameObject::Create("GameManager").AddComponent<Host>();
        // The scheduler asks for its host through this lambda, which reads the member at the time
        // of the call. The lambda holds the fixture's own pointer, so the scheduler has to be shut
        // down before the fixture goes.
        _actions = std::make_shared<Game::IngameActionsScheduler>([this] { return _hostObject; });
        // The links are installed before any test calls Strip(), so the strip starts with the
        // recorder and the queue already in place.
        Game::GameFlowLinks::Install({.Tutorials = _tutorials, .Actions = _actions});
        _actions->SetLocation(Game::IngameLocationType::Map);
    }
    void TearDown() override {
        // The queue is shut down while the links are still installed; only then are the links
        // cleared and the base fixture taken down, the reverse of SetUp.
        _actions->Deinit();
        Game::GameFlowLinks::Reset();
        // One test cuts the connection. The setting is global, so it is put back here and does not
        // reach the next test.
        Platform::Network::Reset();
        ResultScreenTest::TearDown();
    }
    /// The strip of the shipped document on a hub canvas, started as the game layer starts it.
    UILiveopsController* Strip() {
        auto& hub = Platform::GameObject::Create("Hub");
        Game::ContentParts::ScreenRoot(hub);
        auto* strip = Game::LiveopsStripContent::Build(hub);
        // The deferred start calls run first and one frame follows, so the returned strip has been
        // through its start but has not yet played its first refresh, which waits a second.
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(1);
        return strip;
    }
    // Gives the first slot of the queue. The manager has to be initialized and the queue must have
    // at least one slot, since front() of an empty list is undefined.
    static std::shared_ptr<Game::LiveOpsSlot> SlotOf(Game::QueueType type) {
        const auto& manager = *Game::LiveOpsManager::Instance();
        // Whatever is neither Free nor Price falls through to the vip queue.
        const auto& queue = type == Game::QueueType::Free ? manager.FreeQueue : type == Game::QueueType::Price ? manager.PriceQueue : manager.VipQueue;
        return queue->Slots().front();
    }
    // Goes from the slot to its panel by the slot's View, so it is of use only after the strip has
    // been built. The cast gives null when no view is set or when it is of another type.
    static UILiveopsPanel* PanelOf(Game::QueueType type) { return dynamic_cast<UILiveopsPanel*>(SlotOf(type)->View); }
    /// Frames until no refresh is pending; the seconds it took.
    double Settle(UILiveopsController& strip) {
        const double start = Platform::FrameLoop::Instance().UnscaledTime();
        EXPECT_TRUE(StepUntil([&] { return !strip.RefreshPending(); }));
        return Platform::FrameLoop::Instance().UnscaledTime() - start;
    }
    // Looks at the part's own active flag and not at its parents, so a part under a hidden panel
    // can still count as shown. A null part counts as hidden.
    static bool Shown(const Platform::Component* part) { return part && part->GetGameObject().ActiveSelf(); }

    Game::LiveOpsSettings _settings;
    Host* _hostObject = nullptr;
    std::shared_ptr<Game::IngameActionsScheduler> _actions;
    std::shared_ptr<RecordingTutorials> _tutorials = std::make_shared<RecordingTutorials>();
};

TEST_F(LiveOpsMapStripTest, TheFirstRefreshWaitsASecondThenDressesEachChangedPanelWithHalfASecondAfterIt) {
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(3u, strip->Slots().size()) << "free, price, vip";
    // Panels stay hidden until the refresh reaches them, because no contest has a state that was
    // already shown to the player.
    for (auto* panel : strip->Panels()) EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "the last state seen: none";
    // Free at 1 s (already in view); price and vip each after the 0.5 s pause and a scroll of half
    // the strip (0.5 s): at 2 s and 3 s.
    std::vector<double> shownAt(3, -1);
    const double start = Platform::FrameLoop::Instance().UnscaledTime();
    // The panels are looked at on every step before the end is tested, so one that appears on the
    // very last step is still given its time. The -1 marks a panel not yet seen, which keeps the
    // first sighting from being overwritten.
    ASSERT_TRUE(StepUntil([&] {
        const auto panels = strip->Panels();
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (shownAt[i] < 0 && panels[i]->GetGameObject().ActiveSelf()) shownAt[i] = Platform::FrameLoop::Instance().UnscaledTime() - start;
        return !strip->RefreshPending();
    }));
    EXPECT_NEAR(1.0, shownAt[0], 0.03);
    EXPECT_NEAR(2.0, shownAt[1], 0.03);
    EXPECT_NEAR(3.0, shownAt[2], 0.03);
    // Vip is the third of three panels, so bringing it into view takes the strip to its far end.
    EXPECT_FLOAT_EQ(1.0f, strip->_scrollRect->HorizontalNormalizedPosition()) << "the last panel in view";
    // Dressing a panel writes the shown state back to the contest. The next refresh compares
    // against it, and this is how it tells changed contests from unchanged ones.
    for (const auto type : {Game::QueueType::Free, Game::QueueType::Price, Game::QueueType::Vip})
        EXPECT_EQ(State::WaitingUserToEnterEvent, SlotOf(type)->CurrentEvent()->PreviousUIState) << Game::QueueTypeName(type);
    EXPECT_EQ(LiveopsPanelState::Normal, PanelOf(Game::QueueType::Free)->CurrentLook());
    EXPECT_EQ(LiveopsPanelState::Vip, PanelOf(Game::QueueType::Vip)->CurrentLook());
    EXPECT_TRUE(Shown(PanelOf(Game::QueueType::Free)->_freeButtonStart.Get()));
    EXPECT_TRUE(Shown(PanelOf(Game::QueueType::Vip)->_freeButtonStart.Get()));
    // The price queue's contest shows a button with the price on it where the other two show the
    // free one.
    auto* price = PanelOf(Game::QueueType::Price);
    EXPECT_TRUE(Shown(price->_priceButtonStart.Get()));
    EXPECT_FALSE(Shown(price->_freeButtonStart.Get()));
    EXPECT_EQ(std::to_string(SlotOf(Game::QueueType::Price)->CurrentEvent()->EventPrice().value), price->_priceButtonCount->GetText());
    EXPECT_TRUE(Shown(price->_timerContainer.Get()));
    EXPECT_TRUE(_actions->Actions().empty()) << "the handshake completed";

    // One change of the panel in view: only it is played, with no first pause and no scroll.
    auto vip = SlotOf(Game::QueueType::Vip)->CurrentEvent();
    // Changes the contest alone; the strip hears of it only when the slot raises its change below.
    vip->StartVoting(Platform::TimeSpan::FromMinutes(10));
    ASSERT_EQ(State::EventIsInVoting, vip->CurrentState());
    SlotOf(Game::QueueType::Vip)->RaiseSlotStateChanged();
    ASSERT_TRUE(strip->RefreshPending());
    // What remains is the 0.5 s pause after the dressed panel. Had the first wait of 1 s or the
    // scroll of 0.5 s been played too, the time would be well outside the tolerance.
    EXPECT_NEAR(0.5, Settle(*strip), 0.05);
    EXPECT_EQ(LiveopsPanelState::Voting, PanelOf(Game::QueueType::Vip)->CurrentLook());
}

TEST_F(LiveOpsMapStripTest, EnteringTheLevelRequestsNoRefreshAndASlotWithoutAContestIsDressedWithoutAPause) {
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    Settle(*strip);
    auto slot = SlotOf(Game::QueueType::Free);
    Game::LiveOpsManager::Instance()->UserEntersEvent(*slot->CurrentEvent());
    slot->RaiseSlotStateChanged();
    EXPECT_FALSE(strip->RefreshPending()) << "a contest entering its level requests none";

    // Leaves the slot with no contest and its 60 s cool-down running, so no new contest takes the
    // place during the test.
    slot->RemoveCurrentEvent(true);
    ASSERT_EQ(nullptr, slot->CurrentEvent());
    ASSERT_TRUE(slot->IsCoolDownWaiting());
    const float scrolled = strip->_scrollRect->HorizontalNormalizedPosition();
    // The price slot asks for the refresh although its own contest has not changed. The refresh
    // still goes over every slot, and so reaches the emptied free one.
    SlotOf(Game::QueueType::Price)->RaiseSlotStateChanged();
    const double took = Settle(*strip);
    EXPECT_LT(took, 0.2) << "unchanged contests and an empty slot take no pause";
    auto* panel = PanelOf(Game::QueueType::Free);
    ASSERT_NE(panel, nullptr);
    // The panel is looked at some frames after the refresh has ended, so one that came back late
    // would fail as well.
    RunFrames(40);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "hidden";
    EXPECT_FLOAT_EQ(scrolled, strip->_scrollRect->HorizontalNormalizedPosition()) << "nothing scrolled";
}

TEST_F(LiveOpsMapStripTest, VotingLooksAndLabelsFollowTheConnectionAndLowTimeNeverReplacesVoting) {
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    Settle(*strip);
    auto* panel = PanelOf(Game::QueueType::Free);
    auto contest = SlotOf(Game::QueueType::Free)->CurrentEvent();
    // A voting window of ten minutes from the contest's creation is still open, so the voting view
    // has time left to count.
    contest->VotingDuration = Platform::TimeSpan::FromMinutes(10);
    contest->VotingStartTime = contest->CreationTime;
    for (const auto& [state, connected] : std::vector<std::pair<State, bool>>{{State::EventIsInVoting, true}, {State::EventIsInVotingNoInternet, false}}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Ten seconds would be short enough for the LowTime look on a waiting contest. Here the
        // voting look has to win over it.
        contest->SetEventDurationToEndIn(Platform::TimeSpan::FromSeconds(10));
        panel->SetState(state);
        // The panel switches to LowTime in its per-frame update, so a few frames must pass before
        // the look proves anything.
        RunFrames(3);
        EXPECT_EQ(LiveopsPanelState::Voting, panel->CurrentLook()) << "short of time, still voting";
        EXPECT_EQ(connected, Shown(panel->_inVotingLabel.Get()));
        EXPECT_EQ(connected, Shown(panel->_timerText.Get()));
        // The offline parts are the exact reverse of the voting label and timer: one pair shows
        // while the other is hidden.
        EXPECT_EQ(!connected, Shown(panel->_waitingLabel.Get()));
        EXPECT_EQ(!connected, Shown(panel->_noConnection.Get()));
    }

    // A waiting contest switches to LowTime on the first frame its time is short.
    contest->SetEventDurationToEndIn(Platform::TimeSpan::FromMinutes(30));
    // Sets the state on the panel directly, without the refresh queue, so the look can be read at
    // once.
    panel->SetState(State::WaitingUserToEnterEvent);
    EXPECT_EQ(LiveopsPanelState::Normal, panel->CurrentLook());
    contest->SetEventDurationToEndIn(Platform::TimeSpan::FromSeconds(30));
    RunFrames(2);
    EXPECT_EQ(LiveopsPanelState::LowTime, panel->CurrentLook());
    EXPECT_EQ(panel->_timerLowColor, panel->_timerBackground->GetColor());
    EXPECT_EQ(Platform::Color::white, panel->_timerText->GetColor());
}

TEST_F(LiveOpsMapStripTest, TheInProgressViewShowsTheLevelsProgressAndTheResultsOfflineOpenTheNoInternetPopup) {
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    Settle(*strip);
    auto slot = SlotOf(Game::QueueType::Free);
    auto* panel = PanelOf(Game::QueueType::Free);
    // The progress is kept in the level save under the slot's id and not in the contest. It is
    // written before SetState, which fills the progress view.
    Game::GameSaveData::Instance()->GetOrCreateLiveOpsLevelSave(slot->SlotID()).PlayData.LevelProgress = 0.375f;
    panel->SetState(State::EventIsInProgress);
    EXPECT_EQ("38%", panel->_progressValue->GetText());
    // The fill takes the exact value; only the text is rounded to a whole percent.
    EXPECT_FLOAT_EQ(0.375f, panel->_progressFill->Fill());
    EXPECT_TRUE(Shown(panel->_continueButtonStart.Get()));
    EXPECT_FALSE(Shown(panel->_freeButtonStart.Get()));

    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    panel->SetState(State::EventsResultReady);
    EXPECT_TRUE(Shown(panel->_readyLabel.Get()));
    panel->Tap();
    Game::NoInternetConnectionPopup* popup = nullptr;
    // The predicate stores what it finds, so the popup pointer is set as soon as the wait ends.
    // The popup takes some frames to appear after the tap.
    ASSERT_TRUE(StepUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::NoInternetConnectionPopup>()) != nullptr; }));
    ASSERT_TRUE(popup->Parameters().AdditionalMessage.has_value());
    EXPECT_EQ(UILiveopsPanel::NoInternetKey, *popup->Parameters().AdditionalMessage);
    // The results need a connection, so the tap must open the popup in place of the leaderboard
    // and not on top of it.
    EXPECT_EQ(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::LeaderboardScreen>());
}

TEST_F(LiveOpsMapStripTest, TheSubmittedPictureFliesIntoItsPanelOnlyWhenTheContestMovesIntoVoting) {
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    Settle(*strip);
    // The same 32 by 32 size is passed to Open below, next to the path and the format the saved
    // picture came back with.
    auto texture = std::make_shared<Platform::Texture2D>(32, 32, Platform::TextureFormat::RGB24, false);
    auto saved = Game::GalleryUtils::SaveScreenshotCompressed(texture, false);
    ASSERT_TRUE(saved.has_value());
    Game::LiveOpsScreenshotPreviewPopup::Open({saved->Path, static_cast<std::int32_t>(saved->TextureFormat), 32, 32});
    Game::LiveOpsScreenshotPreviewPopup* popup = nullptr;
    // Found is not enough: the popup is used only after it takes input, which is when its opening
    // is over.
    ASSERT_TRUE(StepUntil([&] { return (popup = Wendax::UIScreenLayout::FindScreen<Game::LiveOpsScreenshotPreviewPopup>()) && popup->Interactable(); }));
    auto* preview = popup->_screenshotPreview.Get();
    ASSERT_TRUE(StepUntil([&] { return preview->_screenshotPreviewImage->GetSprite() != nullptr; })) << "the saved picture shows";

    // Entering the level and coming back in progress does not fly it.
    auto slot = SlotOf(Game::QueueType::Free);
    auto contest = slot->CurrentEvent();
    // The contest now has a state the panel has not shown, so the next refresh has something to
    // dress, yet it is not a move into voting.
    contest->UpdateEventState(State::EventIsInProgress, false);
    // Raised on the price slot, because a slot whose contest is entering its level asks for no
    // refresh.
    SlotOf(Game::QueueType::Price)->RaiseSlotStateChanged();
    Settle(*strip);
    EXPECT_NE(nullptr, Wendax::UIScreenLayout::FindScreen<Game::LiveOpsScreenshotPreviewPopup>()) << "still open";

    contest->StartVoting(Platform::TimeSpan::FromMinutes(10));
    slot->RaiseSlotStateChanged();
    // The popup closes as the flight ends (its end state: the widget's own test below).
    Platform::ObjectRef<Platform::GameObject> container(&preview->_screenshotPreviewContainer->GetGameObject());
    double started = -1, ended = -1;
    ASSERT_TRUE(StepUntil([&] {
        const double now = Platform::FrameLoop::Instance().UnscaledTime();
        // The container may be hidden or already destroyed with its popup, and either one ends the
        // flight. The reference is tested first, so a destroyed object is not read.
        if (!container || !container->ActiveSelf()) {
            ended = now;
            return true;
        }
        // The flight begins after the refresh's own waits, so its start is taken from the first
        // visible turn and those waits are not counted.
        if (started < 0 && container->GetTransform().LocalEulerAngles().z > 1.0f) started = now;
        return false;
    }));
    // Has to come before the duration: with the start still at -1 the difference would mean
    // nothing.
    ASSERT_GE(started, 0) << "the picture turned";
    EXPECT_NEAR(0.3, ended - started, 0.05);
    ASSERT_TRUE(StepUntil([] { return Wendax::UIScreenLayout::FindScreen<Game::LiveOpsScreenshotPreviewPopup>() == nullptr; })) << "closed";
    Settle(*strip);
    EXPECT_EQ(LiveopsPanelState::Voting, PanelOf(Game::QueueType::Free)->CurrentLook()) << "dressed after the flight";
}

TEST_F(LiveOpsMapStripTest, TheFlightEndsOnThePanelPlusHalfItsWidthInvisibleHalfSizeAndTurnedOnce) {
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    Settle(*strip);
    // The widget is put together by hand, outside its popup. Nothing closes at the end of the
    // flight, so the container is still there and its final state can be read.
    auto& root = Platform::GameObject::Create("Preview");
    Game::ContentParts::ScreenRoot(root);
    auto& preview = root.AddComponent<Game::UILiveopsScreenshotPreview>();
    auto& container = root.CreateChild("Container");
    preview._screenshotPreviewContainer = &Wendax::ScreenDocument::Rect(container);
    preview._screenshotPreviewCanvasGroup = &container.AddComponent<Platform::CanvasGroup>();
    preview._screenshotPreviewImage = &container.CreateChild("Image").AddComponent<Platform::Image>();
    // No picture is needed here, as only the movement of the container is checked.
    preview.ShowScreenshotPreview(nullptr);
    RunFrames(40);
    EXPECT_FLOAT_EQ(1.0f, container.GetTransform().LocalScale().x) << "shown at full size";
    EXPECT_FLOAT_EQ(1.0f, preview._screenshotPreviewCanvasGroup->Alpha());

    auto* panel = PanelOf(Game::QueueType::Price);
    // The landing point is worked out before the flight: the panel's position moved right by half
    // its width, so a panel 250 wide adds 125.
    const auto landing = panel->GetTransform().Position() + Platform::Vector3{panel->RectTransform()->GetRect().width * 0.5f, 0, 0};
    auto flight = preview.MoveScreenshotPreview(*SlotOf(Game::QueueType::Price));
    float turned = 0;
    const double start = Platform::FrameLoop::Instance().UnscaledTime();
    ASSERT_TRUE(StepUntil([&] {
        // The largest angle is kept because a full turn ends where it began: the angle wraps at
        // 360, so the last value alone could not prove the turn. Samples come once per step, so
        // the peak falls somewhat short of 360.
        turned = std::max(turned, container.GetTransform().LocalEulerAngles().z);
        return flight.IsCompleted();
    }));
    EXPECT_NEAR(0.3, Platform::FrameLoop::Instance().UnscaledTime() - start, 0.02);
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_FLOAT_EQ(0.5f, container.GetTransform().LocalScale().x);
    // The picture fades through the image's own colour, not through the canvas group that was
    // checked after the opening.
    EXPECT_FLOAT_EQ(0.0f, preview._screenshotPreviewImage->GetColor().a);
    EXPECT_GT(turned, 300.0f) << "one full turn";
    EXPECT_NEAR(landing.x, container.GetTransform().Position().x, 1e-3);
    EXPECT_NEAR(landing.y, container.GetTransform().Position().y, 1e-3);
}

TEST_F(LiveOpsMapStripTest, TappingAWaitingPanelOpensTheStartPopupWithItsContestAndCountdown) {
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    Settle(*strip);
    auto* panel = PanelOf(Game::QueueType::Price);
    panel->Tap();
    Game::LiveopsEventStartPopup* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::LiveopsEventStartPopup>()) != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return popup->Interactable(); }));
    EXPECT_TRUE(popup->_priceStartEventButton->GetGameObject().ActiveSelf()) << "the price queue's contest";
    // Without this check two panels with no countdown at all would compare equal and pass.
    ASSERT_NE(nullptr, panel->_timerView->Attached());
    EXPECT_EQ(panel->_timerView->Attached(), popup->_timerView->Attached()) << "the panel's countdown is the popup's";
}

TEST_F(LiveOpsMapStripTest, ADocumentThatDoesNotFitIsNamedAndLeavesNothingBehind) {
    auto& hub = Platform::GameObject::Create("Hub");
    Game::ContentParts::ScreenRoot(hub);
    // Valid JSON that has the root and its viewport but little else. With the unregistered path it
    // covers both ways to fail: nothing to read, and parts that cannot be found.
    Platform::Resources::RegisterText("assets/Local/BrokenStrip.json", R"({"Roots": [{"Name": "LiveopsStrip", "Children": [{"Name": "Viewport"}]}]})");
    for (const auto* document : {"assets/Local/NoSuchStrip.json", "assets/Local/BrokenStrip.json"}) {
        SCOPED_TRACE(document);
        // A fresh capture for each document, so the count of one holds for each name separately.
        Platform::ConsoleCapture console;
        EXPECT_EQ(nullptr, Game::LiveopsStripContent::Build(hub, document));
        EXPECT_EQ(1u, console.Count(std::string("Contests: the strip's layout ") + document + " does not fit"));
        // The broken document names objects that could already have been created under the hub, so
        // a failed build has to take them away again.
        EXPECT_TRUE(hub.Children().empty()) << "nothing of it stays";
    }
    EXPECT_EQ(nullptr, Platform::SceneManager::FindFirstObjectByType<UILiveopsController>());
}

TEST_F(LiveOpsMapStripTest, TheTutorialShowsTheFirstSlotOfEachQueueThenPointsAtTheFirstPanel) {
    Game::LiveOpsScreensContent::Register();
    // Makes four slots in all. The tutorial shows three, so the second free slot must be left out.
    _settings.FreeQueue.Slots.push_back(_settings.FreeQueue.Slots.front());
    Game::GameSaveData::Instance()->Tutorials().ShowLiveOpsTutorial = true;
    // Initialized a second time, since SetUp already ran with the old settings and with the flag
    // off. It has to come before the strip is built.
    Game::LiveOpsManager::Instance()->Initialize(_settings);
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    RunFrames(5);
    EXPECT_TRUE(strip->Slots().empty()) << "empty until the tutorial starts";

    Game::LiveOpsManager::Instance()->StartLiveOpsTutorial();
    Game::LiveOpsTutorialScreen* screen = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (screen = Platform::SceneManager::FindFirstObjectByType<Game::LiveOpsTutorialScreen>()) != nullptr; }));
    ASSERT_EQ(3u, strip->Slots().size()) << "the first slot of the free, price and vip queues";
    // An id is the queue's number and the slot's index. The second place belongs to the price
    // queue, so the extra free slot \"1_1\" has not slipped in.
    EXPECT_EQ("1_0", strip->Slots()[0]->SlotID());
    EXPECT_EQ("2_0", strip->Slots()[1]->SlotID());
    EXPECT_EQ(nullptr, _tutorials->hand) << "not before the rules close";
    // Closing the rules is what lets the tutorial go on to the hand and the shade.
    screen->Close({});
    ASSERT_TRUE(StepUntil([&] { return _tutorials->hand != nullptr; }));
    auto* first = strip->Panels().front()->RectTransform();
    EXPECT_EQ(&first->GetTransform(), _tutorials->hand);
    EXPECT_EQ(&first->GetTransform(), _tutorials->shade);
    EXPECT_FLOAT_EQ(first->GetRect().width * 0.5f, _tutorials->handOffset.x);
    EXPECT_FLOAT_EQ(0.1f, _tutorials->handDelay);
}

TEST_F(LiveOpsMapStripTest, EndingATutorialClearsItsFlagAlsoWhenTheMapsActionWaitingForItIsGone) {
    // The map's action is dropped when the map is left for the contest room: the flag must not
    // wait for it, or the tutorial starts again on every return to the map.
    auto& manager = *Game::LiveOpsManager::Instance();
    auto& tutorials = Game::GameSaveData::Instance()->Tutorials();
    // Ties a tutorial's number to its flag and its completing method through member pointers, so
    // both tutorials go through the same steps.
    struct Case {
        std::int32_t tutorial;
        bool Game::TutorialsData::*flag;
        void (Game::LiveOpsManager::*complete)();
    };
    for (const auto& [tutorial, flag, complete] :
         {Case{1, &Game::TutorialsData::ShowLiveOpsTutorial, &Game::LiveOpsManager::CompleteLiveOpsTutorial},
          Case{0, &Game::TutorialsData::ShowLiveOpsCheckResultsTutorial, &Game::LiveOpsManager::CompleteLiveOpsCheckResultsTutorial}}) {
        SCOPED_TRACE("tutorial " + std::to_string(tutorial));
        tutorials.*flag = true;
        (manager.*complete)();
        EXPECT_FALSE(tutorials.*flag) << "no listener";

        // Set again for the second round, since the first completion has already cleared it.
        tutorials.*flag = true;
        int heard = 0;
        auto listener = manager.SubscribeTutorialCompleted(tutorial, [&] {
            EXPECT_FALSE(tutorials.*flag) << "cleared before the listeners hear of it";
            ++heard;
        });
        (manager.*complete)();
        // Proves that the listener ran at all; otherwise the check inside it would pass by not
        // being reached.
        EXPECT_EQ(1, heard);
        EXPECT_FALSE(tutorials.*flag);
    }
}

}  // namespace
