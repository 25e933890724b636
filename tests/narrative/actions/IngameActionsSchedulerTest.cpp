// The in-game action queue: order by priority, locations, the screen test, final actions, leaving
// a location, and actions that complete before their turn.
#include "narrative/actions/IngameActionsScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"
#include "ui/screens/IUIScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Game::IngameAction;
using Game::IngameActionsScheduler;
using Game::IngameLocationType;
using Journal = std::vector<std::string>;

/// Runs the queue's routines.
class QueueHost : public Platform::Component {};

/// An open screen of its own class.
class TestScreen : public Platform::Component, public Wendax::IUIScreen {
public:
    int Order() const override { return _order; }
    void SetOrder(int order) override { _order = order; }
    float PlaneDistance() const override { return _distance; }
    void SetPlaneDistance(float distance) override { _distance = distance; }

private:
    int _order = 0;
    float _distance = 0.0f;
};
// Separate classes, because an action names the screens it ignores by type.
class MapScreen final : public TestScreen {};
class Popup final : public TestScreen {};

// The tests fill this by position, so the order of the fields matters: {"offer", 0, Map, true,
// false} sets completesAtOnce and then unique. The defaults describe an action for the map that
// completes at once and wants a single open screen.
struct ActionSpec {
    std::string name;
    std::int32_t priority = 0;
    IngameLocationType locations = IngameLocationType::Map;
    /// Completes inside Execute.
    bool completesAtOnce = true;
    // A unique action is refused while an equal one is queued.
    bool unique = true;
    // A final action stops the queue after it, until the next add or a change of location.
    bool final = false;
    // Whether leaving the location may complete the action while it is active.
    bool forceComplete = true;
    // The open screens, without the ignored ones, are held against this number: 1 fits the map
    // alone, 0 fits when each open screen is ignored.
    std::int32_t requiredScreens = 1;
    std::vector<const Platform::Type*> ignored;
};

/// Writes "execute <name>" and "complete <name>" into the journal.
class TestAction final : public IngameAction {
public:
    // The base is initialized before _spec, so it reads the locations before the spec is moved
    // from.
    TestAction(ActionSpec spec, Journal& journal) : IngameAction(spec.locations), _spec(std::move(spec)), _journal(journal) {}

    std::int32_t Priority() const override { return _spec.priority; }
    bool IsUnique() const override { return _spec.unique; }
    std::int32_t RequiredScreensCount() const override { return _spec.requiredScreens; }
    bool IsFinalActionInSequence() const override { return _spec.final; }
    const std::vector<const Platform::Type*>& IgnoredScreens() const override { return _spec.ignored; }
    bool IsForceCompleteAvailable() const override { return _spec.forceComplete; }
    // With completesAtOnce off, the action stays active until the test calls SetCompleted, which
    // lets a test step in during its turn.
    void Execute() override {
        _journal.push_back("execute " + _spec.name);
        if (_spec.completesAtOnce) SetCompleted();
    }
    // Writes the journal line ahead of the base call, so that it stands before the "idle" that the
    // completion leads to.
    void SetCompleted() override {
        _journal.push_back("complete " + _spec.name);
        IngameAction::SetCompleted();
    }
    /// Equal by name.
    bool Equals(const IngameAction& other) const override {
        const auto* action = dynamic_cast<const TestAction*>(&other);
        return action && action->_spec.name == _spec.name;
    }
    std::string Name() const override { return _spec.name; }

private:
    ActionSpec _spec;
    Journal& _journal;
};

class IngameActionsSchedulerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& object = Platform::GameObject::Create("GameManager");
        host = &object.AddComponent<QueueHost>();
        map = &object.AddComponent<MapScreen>();
        popup = &object.AddComponent<Popup>();
        // Both screens exist as components from the start, but a screen counts as open once it is
        // in the layout: the map from here on, the popup when a test adds it.
        Wendax::UIScreenLayout::AddScreen(*map);
        changes = queue.ActiveActionChanged().Subscribe([this](IngameActionsScheduler&, IngameAction* action) {
            journal.push_back(action ? "active " + action->Name() : "idle");
        });
    }
    // The queue lets go of its actions first. Then both screens leave the layout, the popup
    // whether or not the test opened it, before the base fixture winds down.
    void TearDown() override {
        queue.Deinit();
        for (auto* screen : {static_cast<TestScreen*>(map), static_cast<TestScreen*>(popup)}) Wendax::UIScreenLayout::RemoveScreen(*screen);
        FrameLoopTest::TearDown();
    }
    // Returns the action even when the queue refused it. The caller can complete it by hand later.
    std::shared_ptr<TestAction> Add(ActionSpec spec) {
        auto action = std::make_shared<TestAction>(std::move(spec), journal);
        queue.AddAction(action);
        return action;
    }
    /// The executions in the journal, in order.
    Journal Executed() const {
        Journal executed;
        // rfind with position 0 matches at the start of the line alone, and 8 is the length of
        // "execute " with its space.
        for (const auto& line : journal)
            if (line.rfind("execute ", 0) == 0) executed.push_back(line.substr(8));
        return executed;
    }

    // Declared before the queue, because the actions it holds keep a reference to this journal;
    // the queue is destroyed first.
    Journal journal;
    QueueHost* host = nullptr;
    MapScreen* map = nullptr;
    Popup* popup = nullptr;
    // The host is asked for through a function, as it is still null when the queue is built and
    // gets its value in SetUp.
    IngameActionsScheduler queue{[this]() -> Platform::Component* { return host; }};
    Platform::Subscription changes;
};

TEST_F(IngameActionsSchedulerTest, ActionsQueuedBehindAPopupRunByPriorityThenArrivalOneAtATime) {
    queue.SetLocation(IngameLocationType::Map);
    Wendax::UIScreenLayout::AddScreen(*popup);
    // Priorities 0, 32, 0 and -16 give B, then A and C in order of arrival, then D.
    Add({"A", 0});
    Add({"B", 32});
    Add({"C", 0});
    Add({"D", -16});
    RunFrames(3);
    EXPECT_TRUE(Executed().empty()) << "the map and a popup are two open screens";
    Journal order;
    for (const auto& action : queue.Actions()) order.push_back(action->Name());
    EXPECT_EQ(order, (Journal{"B", "A", "C", "D"}));

    Wendax::UIScreenLayout::RemoveScreen(*popup);
    RunFrames(12);
    EXPECT_EQ(Executed(), (Journal{"B", "A", "C", "D"}));
    EXPECT_EQ(journal.front(), "active B");
    // B's turn leaves four lines: active, execute, complete, idle.
    EXPECT_EQ(journal.at(3), "idle") << "the active action goes back to none between actions";
    EXPECT_TRUE(queue.Actions().empty());
    EXPECT_FALSE(queue.IsRunning()) << "nothing left to run";
}

TEST_F(IngameActionsSchedulerTest, AHigherPriorityActionQueuedWhileTheFirstWaitsTakesItsTurn) {
    queue.SetLocation(IngameLocationType::Map);
    Wendax::UIScreenLayout::AddScreen(*popup);
    Add({"low", -32});
    // The queue spends two frames waiting with "low" alone, so the test shows that the choice is
    // not fixed when the wait starts.
    RunFrames(2);
    Add({"high", 16});
    Wendax::UIScreenLayout::RemoveScreen(*popup);
    RunFrames(6);
    EXPECT_EQ(Executed(), (Journal{"high", "low"}));
}

TEST_F(IngameActionsSchedulerTest, AnEqualUniqueActionIsRefusedAndANonUniqueOneQueuesTwice) {
    // No location is set, so nothing runs and the queue shows what was accepted.
    Add({"tutorial"});
    Add({"tutorial"});
    Add({"offer", 0, IngameLocationType::Map, true, false});
    Add({"offer", 0, IngameLocationType::Map, true, false});
    Journal queued;
    for (const auto& action : queue.Actions()) queued.push_back(action->Name());
    EXPECT_EQ(queued, (Journal{"tutorial", "offer", "offer"}));
    EXPECT_EQ(queue.Actions().front()->Scheduler(), &queue);
}

TEST_F(IngameActionsSchedulerTest, AnActionWaitsForALocationItSupports) {
    queue.SetLocation(IngameLocationType::Map);
    Add({"house", 0, IngameLocationType::House});
    Add({"anywhere", 0, IngameLocationType::Map | IngameLocationType::House});
    RunFrames(4);
    EXPECT_EQ(Executed(), (Journal{"anywhere"}));
    ASSERT_EQ(queue.Actions().size(), 1u) << "the house action waits on the map";
    // Actions holds the whole queue, LocationActions the part that the current location supports.
    EXPECT_TRUE(queue.LocationActions().empty());

    queue.SetLocation(IngameLocationType::House);
    RunFrames(3);
    EXPECT_EQ(Executed(), (Journal{"anywhere", "house"}));
}

TEST_F(IngameActionsSchedulerTest, TheScreenTestCountsOpenScreensOtherThanTheIgnoredOnes) {
    const auto& popupType = Platform::Type::Of<Popup>();
    struct Case {
        const char* name;
        bool popupOpen;
        std::int32_t requiredScreens;
        std::vector<const Platform::Type*> ignored;
        bool runs;
    };
    // The map is open in each case. Without the ignored screens, the five cases count 1, 2, 1, 1
    // and 0 open screens against 1, 1, 1, 0 and 0 required; the action runs where the two agree.
    const Case cases[] = {
        {"the map alone", false, 1, {}, true},
        {"a popup over the map", true, 1, {}, false},
        {"a popup it ignores", true, 1, {&popupType}, true},
        {"none tolerated, the map open", false, 0, {}, false},
        {"none tolerated, everything open ignored", true, 0, {&popupType, &Platform::Type::Of<MapScreen>()}, true},
    };
    queue.SetLocation(IngameLocationType::Map);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        if (c.popupOpen) Wendax::UIScreenLayout::AddScreen(*popup);
        ActionSpec spec{"a"};
        spec.requiredScreens = c.requiredScreens;
        spec.ignored = c.ignored;
        Add(spec);
        RunFrames(3);
        EXPECT_EQ(Executed().size(), c.runs ? 1u : 0u);
        if (c.popupOpen) Wendax::UIScreenLayout::RemoveScreen(*popup);
        queue.SetLocation(IngameLocationType::None);
        // Throws out an action that did not run, so that it can't run in the next case. The
        // listeners go too, hence the new subscription. Executed does not need the "active" lines,
        // as the actions write their own.
        queue.Deinit();
        changes = queue.ActiveActionChanged().Subscribe([](IngameActionsScheduler&, IngameAction*) {});
        queue.SetLocation(IngameLocationType::Map);
    }
}

TEST_F(IngameActionsSchedulerTest, AfterAFinalActionTheRestWaitForTheNextAddOrLocationChange) {
    queue.SetLocation(IngameLocationType::Map);
    ActionSpec final{"final", 16};
    final.final = true;
    Add(final);
    Add({"next"});
    RunFrames(6);
    EXPECT_EQ(Executed(), (Journal{"final"}));
    EXPECT_FALSE(queue.IsRunning());

    queue.SetLocation(IngameLocationType::Map);
    RunFrames(3);
    EXPECT_EQ(Executed(), (Journal{"final"})) << "setting the current location again changes nothing";

    // The add wakes the queue, and "next", left over with priority 0, goes ahead of the new action
    // with -16.
    Add({"later", -16});
    RunFrames(6);
    EXPECT_EQ(Executed(), (Journal{"final", "next", "later"}));

    ActionSpec again{"final again"};
    again.final = true;
    Add(again);
    Add({"after"});
    RunFrames(6);
    ASSERT_EQ(Executed().back(), "final again");
    // Map to Map would change nothing, so the test goes by way of another location.
    queue.SetLocation(IngameLocationType::House);
    queue.SetLocation(IngameLocationType::Map);
    RunFrames(3);
    EXPECT_EQ(Executed().back(), "after") << "a location change starts it again";
}

TEST_F(IngameActionsSchedulerTest, LeavingTheLocationEndsOnlyTheActiveActionAndTheOthersRunOnReturn) {
    struct Case {
        const char* name;
        bool forceComplete;
    };
    for (const auto& c : {Case{"force completion allowed", true}, Case{"force completion refused", false}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        queue.SetLocation(IngameLocationType::Map);
        // The false keeps the action active, so the location is left in the middle of its turn.
        ActionSpec active{"active", 16, IngameLocationType::Map, false};
        active.forceComplete = c.forceComplete;
        auto running = Add(active);
        auto waiting = Add({"waiting", 0, IngameLocationType::Map, false});
        RunFrames(3);
        ASSERT_EQ(queue.ActiveAction(), running.get());

        queue.SetLocation(IngameLocationType::None);
        EXPECT_EQ(running->IsCompleted(), c.forceComplete);
        EXPECT_FALSE(waiting->IsCompleted());
        EXPECT_EQ(queue.ActiveAction(), nullptr);
        EXPECT_EQ(journal.back(), "idle");
        ASSERT_EQ(queue.Actions().size(), 1u) << "the active action leaves the queue in any case";
        EXPECT_EQ(queue.Actions().front(), waiting);
        RunFrames(3);
        EXPECT_EQ(Executed(), (Journal{"active"})) << "nothing runs without a location";

        queue.SetLocation(IngameLocationType::Map);
        RunFrames(3);
        EXPECT_EQ(Executed(), (Journal{"active", "waiting"}));
        // Completed by hand to leave an empty queue for the second case.
        waiting->SetCompleted();
        RunFrames(2);
        EXPECT_TRUE(queue.Actions().empty());
        queue.SetLocation(IngameLocationType::None);
    }
}

TEST_F(IngameActionsSchedulerTest, AnActionCompletedBeforeItsTurnIsNeverExecuted) {
    queue.SetLocation(IngameLocationType::Map);
    auto first = Add({"first", 16, IngameLocationType::Map, false});
    auto hint = Add({"hint"});
    Add({"last", -16});
    RunFrames(2);
    // "first" still holds the turn here, so the hint is completed while it waits in the queue.
    hint->SetCompleted();
    first->SetCompleted();
    RunFrames(6);
    EXPECT_EQ(Executed(), (Journal{"first", "last"})) << "the control the hint pointed at was used already";
    EXPECT_TRUE(queue.Actions().empty());

    auto offHouse = Add({"elsewhere", 0, IngameLocationType::House, false});
    offHouse->SetCompleted();
    queue.SetLocation(IngameLocationType::House);
    RunFrames(3);
    EXPECT_EQ(Executed(), (Journal{"first", "last"})) << "nor one completed while it waited for its location";
    EXPECT_TRUE(queue.Actions().empty());
}

TEST_F(IngameActionsSchedulerTest, RequestsOfKindsNotBuiltCompleteAtTheirTurnAndRegisteredKindsAreMade) {
    int completed = 0;
    queue.AddAction(Game::IngameActionRequest{.Name = "EnergyTutorialAction", .Argument = 5, .Completed = [&] { ++completed; }});
    // Equal to the request before, although that one has a callback and this one has none: the
    // callback plays no part in the comparison.
    queue.AddAction(Game::IngameActionRequest{.Name = "EnergyTutorialAction", .Argument = 5});
    queue.RegisterKind("Test", [this](const Game::IngameActionRequest& request) {
        return std::make_shared<TestAction>(ActionSpec{request.TargetId, request.Priority}, journal);
    });
    queue.AddAction(Game::IngameActionRequest{.Name = "Test", .Priority = 32, .TargetId = "made"});
    ASSERT_EQ(queue.Actions().size(), 2u) << "an equal request is refused";
    EXPECT_EQ(queue.Actions().front()->Name(), "made");
    EXPECT_EQ(completed, 0) << "nothing runs before a location is set";

    queue.SetLocation(IngameLocationType::Map);
    RunFrames(6);
    EXPECT_EQ(Executed(), (Journal{"made"}));
    // No kind of that name is registered; the request still takes its turn, completes and calls
    // its callback once.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(queue.Actions().empty());
}

TEST_F(IngameActionsSchedulerTest, DeinitForgetsEverythingWithoutAnEvent) {
    queue.SetLocation(IngameLocationType::Map);
    Add({"active", 0, IngameLocationType::Map, false});
    Add({"queued"});
    RunFrames(2);
    int heard = 0;
    auto listener = queue.SubscribeActiveActionChanged([&] { ++heard; });
    journal.clear();
    queue.Deinit();
    // The active action allows a forced completion, yet Deinit does not complete it, unlike
    // leaving a location.
    EXPECT_TRUE(journal.empty()) << "no completion, no change raised";
    EXPECT_EQ(queue.ActiveAction(), nullptr);
    EXPECT_TRUE(queue.Actions().empty());
    EXPECT_EQ(queue.CurrentLocation(), IngameLocationType::None);
    // The queue can be used again after Deinit, once a location is set.
    queue.SetLocation(IngameLocationType::Map);
    Add({"fresh"});
    RunFrames(3);
    EXPECT_EQ(Executed(), (Journal{"fresh"}));
    EXPECT_EQ(heard, 0) << "the listeners were dropped";
}

}  // namespace
