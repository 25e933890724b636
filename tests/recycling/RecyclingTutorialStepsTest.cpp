// The recycling walkthroughs of the story over the recycling controller and the shipped recycling
// screen, played through its buttons: what each part highlights, the waits between the parts, the
// top-up, the skip gems and the parts left out.
#include "narrative/story/RecyclingTutorialSteps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecyclingTestSupport.h"
#include "economy/EconomyLinks.h"
#include "narrative/story/NarrativeActionStepsFactory.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using namespace Game;
using T = NarrativeActionStepType;

// Has no behaviour of its own; it gives the environment's Host callback a component to return.
class WalkthroughHost : public Platform::Component {};

double Now() { return Platform::FrameLoop::Instance().Time(); }

// Runs one narrative step at a time against the real controller and screen. What the step does is
// seen from three sides: environment callbacks write to `journal`, the console capture counts its
// log lines, and a subscription sets `completed`. Tests act as the player between the parts and
// measure the waits in game time.
class RecyclingWalkthroughTest : public RecyclingTests::ScreenTest {
protected:
    RecyclingSettings RecyclingSettingsBlock() const override { return settings; }
    void SetUp() override {
        ScreenTest::SetUp();
        save = GameSaveData::Instance();
        ASSERT_NE(save, nullptr);
        host = &Platform::GameObject::Create("GameManager").AddComponent<WalkthroughHost>();
        NarrativeEnvironment environment;
        environment.Host = [this]() -> Platform::Component* { return host; };
        environment.Save = [] { return GameSaveData::Instance(); };
        // The text ends in " animated" only when the step asks for animation, so one comparison
        // checks both flags.
        environment.SetRecyclingControlVisible = [this](bool visible, bool animated) {
            journal.push_back(std::string(visible ? "button shown" : "button hidden") + (animated ? " animated" : ""));
        };
        environment.ShowCounter = [this](Currency currency, std::int32_t balance) {
            journal.push_back("counter " + std::to_string(static_cast<int>(currency)) + " " + std::to_string(balance));
        };
        NarrativeEnvironment::Install(std::move(environment));
    }
    // The step goes first, while the environment it works with is still installed. The environment
    // is then emptied because its callbacks capture this fixture.
    void TearDown() override {
        step.reset();
        NarrativeEnvironment::Install({});
        ScreenTest::TearDown();
    }
    // Subscribes before Start() because some kinds complete inside that call; a later subscription
    // would miss it. `completed` is cleared for each step, while the journal and the console
    // counts carry over from earlier ones.
    void Start(T type, NarrativeActionStepDataPtr record = nullptr, std::string object = RecyclingTests::FirstObject) {
        stepSettings.StepType = type;
        stepSettings.StepObjectId = std::move(object);
        completed = false;
        step = NarrativeActionStepsFactory::CreateStep(stepSettings, std::move(record));
        ASSERT_TRUE(step);
        listening = step->Completed().Subscribe([this](NarrativeActionStep&) { completed = true; });
        step->Start();
    }
    /// Seconds of game time until `done` holds (frames of the fixture's step); -1 after 30 s.
    template <class F>
    double Until(F done) {
        // The condition is tested before the first frame, so one that already holds gives 0. The
        // -1 of a timeout fails both EXPECT_WAIT and a check for at least 0.
        const double start = Now();
        while (!done()) {
            if (Now() - start > 30.0) return -1.0;
            Step();
        }
        return Now() - start;
    }
    // Counts from the start of the capture, not from this call: to wait for a second appearance of
    // the same text, pass 2, or the first one satisfies it at once.
    double UntilLogged(const std::string& text, std::size_t times = 1) {
        return Until([&] { return console.Count("Tutorial step " + text) >= times; });
    }
    static double Frame() { return 0.01; }
    // Looks the record up anew on each call, so it stays right after a test replaces `recycling`.
    const RecyclingObject& Object() const { return recycling->First(); }
    /// The player's touch on the HUD's button; whether the screen opened.
    bool OpenScreen() {
        button->OpenRecyclingScreen();
        return StepUntil([&] { return Screen() != nullptr && Screen()->Controller(); });
    }
    /// The slot's touch, then the load button of its popup.
    bool LoadSlot(std::int32_t slot) {
        // True means that the button was pressed, not that the resources went in; tests confirm
        // the loading by the object's state or the next part's log line.
        if (!Select(LoadingSlot(0, slot))) return false;
        Press(Popup()._loadButton.Get());
        return true;
    }
    // The state is read right after the press with no frame between, so true means that the skip
    // took effect immediately.
    bool SkipProcessing() {
        UIRecyclingObjectProcessingState* view = nullptr;
        if (!StepUntil([&] { return (view = StateView<UIRecyclingObjectProcessingState>()) && view->IsActive(); })) return false;
        Press(view->_skipButton.Get());
        return Object().State == RecyclingObjectState::ReadyToClaim;
    }
    // Claiming the last tool brings the next order, after which the slot's claimed flag no longer
    // tells about this one. Having left ReadyToClaim therefore counts as success too.
    bool ClaimTool(std::int32_t slot) {
        if (!StepUntil([&] { return ToolSlot(0, slot) != nullptr; })) return false;
        Press(ToolSlot(0, slot)->SlotButton());
        return Object().IsToolClaimed(slot) || Object().State != RecyclingObjectState::ReadyToClaim;
    }
    void CloseScreen() {
        if (auto* screen = Screen()) screen->ForceClose();
        StepUntil([] { return Wendax::UIScreenLayout::FindScreen<RecyclingScreen>() == nullptr; });
    }
    bool IsOpen() const { return Screen() != nullptr; }
    /// The skip's gems for what is left of the processing now.
    std::int32_t SkipPrice() { return *Controller().GetSkipProcessingPrice(Controller().GetRemainingProcessingTime(Object()).TotalSeconds()); }

    // InstalledRecycling takes its settings by value during SetUp. A test that edits this member
    // later must build `recycling` again for the edit to count.
    RecyclingSettings settings = RecyclingTests::TutorialSettings();
    GameSaveData* save = nullptr;
    WalkthroughHost* host = nullptr;
    std::vector<std::string> journal;
    Platform::ConsoleCapture console;
    NarrativeActionStepSettings stepSettings;
    NarrativeActionStepPtr step;
    Platform::Subscription listening;
    bool completed = false;
};

// Each wait is seen at the routine's next frame: within two frames of its length.
#define EXPECT_WAIT(actual, seconds) EXPECT_NEAR(actual, seconds, 2 * Frame() + 1e-9)

// Plays the whole order as a player would. Each wait is measured from the end of the preceding
// action, so the frames spent opening the screen or a popup are not part of it.
TEST_F(RecyclingWalkthroughTest, TheFirstOrderIsWalkedThroughPartByPartWithItsWaits) {
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    // One resource starts below its slot's count and one above, to show that the top-up raises 1
    // to 4 but does not lower 9 to 6.
    save->SetCurrency(Currency::Paper, 1, "test");
    save->SetCurrency(Currency::Plastic, 9, "test");
    save->SetCurrency(Currency::Gems, 3, "test");
    auto record = std::make_shared<NarrativeActionRecyclingTutorialStepData>();
    Start(T::RecyclingTutorial, record);
    EXPECT_EQ(save->GetCurrency(Currency::Paper), 4) << "raised to the slot's count";
    EXPECT_EQ(save->GetCurrency(Currency::Plastic), 9) << "already enough";
    EXPECT_EQ(journal, (std::vector<std::string>{"button shown animated"}));
    EXPECT_EQ(console.Count("Tutorial step 400_recycling_track_tap_2"), 1u);

    // Shows that the next part depends on the screen and not on time alone: frames pass and
    // nothing is logged.
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(console.Count("Tutorial step 410"), 0u) << "waits for the screen";
    ASSERT_TRUE(OpenScreen());
    EXPECT_WAIT(UntilLogged("410_recycling_first_slot_load_2"), 0.7);
    ASSERT_TRUE(LoadSlot(0));
    EXPECT_WAIT(UntilLogged("420_recycling_second_slot_load_2"), 0.7);
    ASSERT_TRUE(LoadSlot(1));
    EXPECT_EQ(Object().State, RecyclingObjectState::Processing);
    EXPECT_WAIT(UntilLogged("430_recycling_skip_timer_2"), 3.0);
    // After the 3 s wait about 117 s remain; 117 / 60 is 1.95, which is expected to cost 2 whole
    // gems.
    EXPECT_EQ(SkipPrice(), 2) << "what is left of 120 s at 60 s a gem";
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 3 + 2) << "the skip is granted";
    EXPECT_TRUE(record->IsAchievedGemsForSkip);
    EXPECT_EQ(journal.back(), "counter 0 5");
    ASSERT_TRUE(SkipProcessing());
    EXPECT_WAIT(UntilLogged("440_recycling_get_tool_2"), 2.0);
    // One of two tools is claimed, so the order stays open and the same log text is expected a
    // second time, hence the count of 2 below.
    ASSERT_TRUE(ClaimTool(1));
    EXPECT_WAIT(UntilLogged("440_recycling_get_tool_2", 2), 0.7);
    ASSERT_TRUE(ClaimTool(0));
    // Closing the screen and completing the step are separate moments: 1.0 s after the last claim,
    // then another 0.5 s.
    EXPECT_WAIT(Until([&] { return !IsOpen(); }), 1.0);
    EXPECT_FALSE(completed);
    EXPECT_WAIT(Until([&] { return completed; }), 0.5);
    // 3 at the start, 2 granted and 2 spent on the skip leave 3.
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 3);
    EXPECT_EQ(Object().State, RecyclingObjectState::Loading) << "both tools claimed: the next order";
    EXPECT_EQ(Object().TargetResources, (std::vector<RecyclingResourceSlotSettings>{{Currency::Metal, 2}}));
    EXPECT_EQ(save->GetCurrency(Currency::Saw), 1);
    EXPECT_EQ(save->GetCurrency(Currency::Hammer), 1);
}

// Loads both slots before any step exists, so the step meets an object that is already processing.
// Gems start at 0, which makes the balance afterwards equal to the grant.
TEST_F(RecyclingWalkthroughTest, AResumedWalkthroughSkipsWhatIsDoneAndGrantsTheSkipGemsOnce) {
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    save->SetCurrency(Currency::Paper, 4, "test");
    save->SetCurrency(Currency::Plastic, 6, "test");
    save->SetCurrency(Currency::Gems, 0, "test");
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(LoadSlot(0));
    ASSERT_TRUE(LoadSlot(1));
    CloseScreen();

    // Both steps of this test share this record, and it carries the flag that the gems were
    // granted from the first to the second.
    auto record = std::make_shared<NarrativeActionRecyclingTutorialStepData>();
    Start(T::RecyclingTutorial, record);
    ASSERT_TRUE(OpenScreen());
    // Both slots are full: straight from the screen's 0.7 s to the skip.
    EXPECT_WAIT(UntilLogged("430_recycling_skip_timer_2"), 0.7);
    // The text stops after two digits so that it covers any part numbered 41x, and the next line
    // does the same for 42x.
    EXPECT_EQ(console.Count("Tutorial step 41"), 0u);
    EXPECT_EQ(console.Count("Tutorial step 42"), 0u);
    EXPECT_EQ(save->GetCurrency(Currency::Gems), SkipPrice());

    // The game restarts before the skip: a new step over the same record.
    step.reset();
    // With the screen closed, the new step has to wait for it to open again, as after a real
    // restart.
    CloseScreen();
    Start(T::RecyclingTutorial, record);
    ASSERT_TRUE(OpenScreen());
    // The first step's line is still in the capture, so the second step's is number 2.
    EXPECT_WAIT(UntilLogged("430_recycling_skip_timer_2", 2), 0.7);
    // A second grant would have brought the balance to 4.
    EXPECT_EQ(save->GetCurrency(Currency::Gems), 2) << "granted once per record";
}

TEST_F(RecyclingWalkthroughTest, APartTheScreenCannotShowReportsFalseAndCostsNoWait) {
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    Start(T::RecyclingTutorial);
    ASSERT_TRUE(OpenScreen());
    ASSERT_GE(UntilLogged("410_recycling_first_slot_load_2"), 0.0);
    // The screen closes under the highlighted slot: the part reports false, the next one follows
    // without the 0.7 s and reports false at once (no screen), and so do the tool parts; only the
    // second after the tools (which the parts take whatever they reported) and the closing 0.5 s
    // are left.
    const double closed = Now();
    // CloseScreen runs frames of its own, which belong to the measured time; that is why the clock
    // is read before it.
    CloseScreen();
    ASSERT_GE(Until([&] { return completed; }), 0.0);
    EXPECT_WAIT(Now() - closed, 1.5);
    EXPECT_EQ(console.Count("Tutorial step 420_recycling_second_slot_load_2"), 1u);
    EXPECT_EQ(console.Count("Tutorial step 430"), 0u) << "not processing";
}

// Covers orders and objects that the steps must pass over. No frame is run after Start, so
// `completed` has to be set inside it, and the empty journal shows that neither the button nor a
// counter was touched.
TEST_F(RecyclingWalkthroughTest, WalkthroughsWithNothingToWalkThroughCompleteAtOnce) {
    struct Case {
        const char* name;
        T type;
        bool unlock;
        bool generatedOrder;
    } cases[] = {
        {"no unlocked object", T::RecyclingTutorial, false, false},
        {"an order that is not predefined", T::RecyclingTutorial, true, true},
        {"loading without an object loading", T::LoadRecyclingResources, false, false},
        {"claiming without an unlocked object", T::ClaimRecyclingTools, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroying the old one first takes its link out before the new one installs its own.
        // Each case then begins with an empty record.
        recycling.reset();
        recycling = std::make_unique<RecyclingTests::InstalledRecycling>(settings);
        if (c.unlock) Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
        if (c.generatedOrder) {
            // Unlocking has already prepared a predefined order. With three predefined orders,
            // numbered 0 to 2, the number 3 lies past the last, so the forced preparation below
            // has to generate one.
            recycling->_data.PredefinedOrderNumber = static_cast<std::int32_t>(settings.PredefinedRecyclingSettings().size());
            Controller().ForcePrepareRecyclingObject(RecyclingTests::FirstObject);
            ASSERT_FALSE(Object().IsPredefined);
        }
        // The cases share one fixture, so entries from an earlier case would otherwise count
        // against this one.
        journal.clear();
        Start(c.type);
        EXPECT_TRUE(completed);
        EXPECT_TRUE(journal.empty());
    }
}

// Starts from empty balances, so the top-up has to supply both full counts, 4 and 6. The log texts
// of this half differ from those of the full walkthrough.
TEST_F(RecyclingWalkthroughTest, TheLoadingHalfFillsBothSlotsAndClosesTheScreen) {
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    save->SetCurrency(Currency::Paper, 0, "test");
    save->SetCurrency(Currency::Plastic, 0, "test");
    Start(T::LoadRecyclingResources);
    EXPECT_EQ(save->GetCurrency(Currency::Paper), 4);
    EXPECT_EQ(save->GetCurrency(Currency::Plastic), 6);
    EXPECT_EQ(console.Count("Tutorial step 230_recycling_track_tap"), 1u);
    ASSERT_TRUE(OpenScreen());
    EXPECT_WAIT(UntilLogged("240_recycling_first_slot_load"), 0.7);
    ASSERT_TRUE(LoadSlot(0));
    EXPECT_WAIT(UntilLogged("250_recycling_second_slot_load"), 0.7);
    ASSERT_TRUE(LoadSlot(1));
    // The test does not close the screen itself: the step does so before it completes, and leaves
    // the order processing.
    EXPECT_WAIT(Until([&] { return completed; }), 0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Object().State, RecyclingObjectState::Processing);
}

// Brings the object to ReadyToClaim before the step starts, so that only the claiming remains to
// be walked through.
TEST_F(RecyclingWalkthroughTest, TheClaimingHalfWithOneToolShowsOnlyTheFirstToolsPart) {
    // Only the slots are replaced; the duration stays 120 s. The recycling is then rebuilt, since
    // the one from SetUp holds a copy of the earlier settings.
    settings._predefinedRecyclingSettings[0].resourcesSettings.slots = {{Currency::Paper, 1}};
    settings._predefinedRecyclingSettings[0].toolsSettings.slots = {{Currency::Saw, 1}};
    recycling.reset();
    recycling = std::make_unique<RecyclingTests::InstalledRecycling>(settings);
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    save->SetCurrency(Currency::Paper, 1, "test");
    // Pays for the skip: 120 s at 60 s a gem is 2.
    save->SetCurrency(Currency::Gems, 2, "test");
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(LoadSlot(0));
    ASSERT_TRUE(SkipProcessing());
    CloseScreen();

    Start(T::ClaimRecyclingTools);
    ASSERT_TRUE(OpenScreen());
    EXPECT_WAIT(UntilLogged("290_recycling_get_tool"), 0.7);
    EXPECT_EQ(console.Count("Recycling: tool 1 is highlighted"), 0u);
    EXPECT_EQ(console.Count("Recycling: tool 0 is highlighted"), 1u);
    ASSERT_TRUE(ClaimTool(0));
    // The only tool is also the last, so the wait is the same 1.0 s and 0.5 s that end the full
    // walkthrough.
    EXPECT_WAIT(Until([&] { return completed; }), 1.5);
    EXPECT_EQ(save->GetCurrency(Currency::Saw), 1);
}

// These kinds complete within Start, without a frame or a touch from the player. The test runs
// them in sequence on one object, so each relies on the state left by the one before.
TEST_F(RecyclingWalkthroughTest, TheInstantKindsHideTheButtonUnlockOnlyTheFirstTimeAndPrepareAnOrder) {
    Start(T::PreRecyclingTutorial);
    EXPECT_TRUE(completed);
    EXPECT_EQ(journal, (std::vector<std::string>{"button hidden"}));

    Start(T::UnlockRecyclingObject);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Object().State, RecyclingObjectState::Loading);
    EXPECT_TRUE(Object().IsPredefined);

    // Fills slot 0 as a marker: had the second unlock prepared the order afresh, the slot would be
    // below its target again.
    save->SetCurrency(Currency::Paper, 4, "test");
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(LoadSlot(0));
    CloseScreen();
    Start(T::UnlockRecyclingObject);
    EXPECT_FALSE(Object().IsSlotBelowTarget(0)) << "already unlocked: nothing changes";

    // The current order is still unfinished, as its plastic was not loaded, yet it is replaced by
    // the second predefined one with its slot empty.
    Start(T::NextRecyclingOrder);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Object().TargetResources, (std::vector<RecyclingResourceSlotSettings>{{Currency::Metal, 2}})) << "the next order";
    EXPECT_TRUE(Object().IsSlotBelowTarget(0)) << "a fresh order";
}

}  // namespace
