// The events on the HUD: the buttons that wait for the pass screen and leave with their event,
// their level label, the points token's flight, the location button moving from one event to the
// next, the house progress text, and the tutorial pointing at the event button.
#include "events/GameEventsHud.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "events/GameEventsLinks.h"
#include "events/GameEventsViewLibrary.h"
#include "framework/DeferredBehaviour.h"
#include "narrative/actions/IngameActions.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Graphic.h"

namespace {

using namespace Game;
using namespace EventsTests;
using Platform::GameObject;

// The text stands in for the view library's resource. The two events differ in their label type:
// ev_a has 1, and the level label test reads its label from that event's button.
constexpr const char* HudViews = R"({"_viewSettings": [
    {"_id": "ev_a", "_eventButtonLabelType": 1, "_uiContent": "content_ev_a", "_eventScreenName": "Pass_ev_a"},
    {"_id": "ev_b", "_eventButtonLabelType": 0, "_uiContent": "content_ev_b", "_eventScreenName": "Pass_ev_b"}]})";

// Begins with a comma because it is spliced into an event's JSON after other members; on its own
// it is not valid JSON.
const std::string Downloadable = R"(, "_containsDownloadableContent": true)";
// Also a JSON fragment with its leading comma. ev_a has three levels of 5 points each, ev_b has
// none, and both have a house scene, whose name is the key of the saved house progress the
// location button shows.
const std::string ThreeLevels = R"(, "_eventsProgressSettings": [{"eventId": "ev_a", "predefinedLevels": [{"progress": 5}, {"progress": 5}, {"progress": 5}]}],
    "_eventsLevelsSettings": [{"eventId": "ev_a", "levelScene": "House_ev_a"}, {"eventId": "ev_b", "levelScene": "House_ev_b"}])";
// HudButton needs its namespace here: Game has a type of the same name, and both namespaces are
// opened above, so the bare name would be ambiguous.
constexpr int AllButtons = PassScreen | EventsTests::HudButton | HudStoreButton | HudLocationButton;

class GameEventsHudTest : public EventsTest {
protected:
    // Puts small replacements behind the HUD: the view settings as text, a content loader that
    // names four prefabs, a builder for each of those prefabs, and an event screen that closes
    // itself. They are in place before a test builds its events or its HUD.
    void SetUp() override {
        EventsTest::SetUp();
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        Platform::Resources::RegisterText(GameEventsViewLibrary::ResourceName, HudViews);
        // The loader awaits nothing and gives every event the same four prefab keys. Instances are
        // named after the last part of the key, so "events/button" appears in the scene as
        // "button(Clone)", which is what the tests count.
        GameEventsController::SetViewContentLoader(
            [](const GameEventViewSettings& settings, Platform::CancellationToken) -> Platform::Task<std::shared_ptr<GameEventViewContent>> {
                auto content = std::make_shared<GameEventViewContent>(settings.Id());
                content->hudEventButtonView = "events/button";
                content->hudEventStoreButtonView = "events/store";
                content->hudEventLevelControl = "events/level";
                content->resourceView3D = "events/token";
                co_return content;
            });
        using Platform::Assets::SceneObjectResources;
        // These three views can be empty objects, because the tests check only that they appear
        // and disappear.
        SceneObjectResources::RegisterBuilder("events/button", [](GameObject&) {});
        SceneObjectResources::RegisterBuilder("events/store", [](GameObject&) {});
        SceneObjectResources::RegisterBuilder("events/token", [](GameObject&) {});
        // The level view needs its component and a text to write to, since the location button
        // test reads the percent from it.
        SceneObjectResources::RegisterBuilder("events/level", [](GameObject& root) {
            auto& view = root.AddComponent<ActiveGameEventControlView>();
            view._progressValue = &root.CreateChild("Value").AddComponent<Platform::Text>();
        });
        // Opening the screen reports it closed within the same call. A test that calls
        // ShowEventScreen can therefore look for the buttons on the next line, with no frame in
        // between.
        GameEventsLinks::Install({.OpenScreen = [](GameEventScreenRequest request) {
            if (request.Closed) request.Closed();
        }});
    }
    // The links and the loader are static, so they are reset here; otherwise they would stay
    // installed for the next test.
    void TearDown() override {
        GameEventsLinks::Install({});
        GameEventsController::SetViewContentLoader(nullptr);
        EventsTest::TearDown();
    }
    /// The events, their content loaded.
    GameEventsController& Start(const std::vector<std::string>& entries) {
        // The levels are added to every set of events, whichever ids it holds. The short advance
        // gives the content load time to finish before the test builds a HUD.
        auto& events = Build(Events(entries, ThreeLevels));
        Advance(1);
        return events;
    }
    // `elements` is a bit mask of the pass screen and the HUD buttons the event wants, such as
    // AllButtons. The start lies ten seconds before Ten, and each event is marked as having
    // downloadable content.
    std::string Event(const std::string& id, int elements, double duration = 1000) {
        return EventJson(id, Ten.AddSeconds(-10), duration, elements, Downloadable);
    }
    /// The HUD's events column in a HUD object of its own, started.
    ActiveGameEventsController& Hud() {
        // What is set on the events before this call decides what the column shows from its first
        // frame, without animation; a later change is animated. Tests choose between the two by
        // when they call it.
        auto& hud = GameObject::Create("HUD");
        auto& column = GameEventsHudTemplate::Build(hud);
        RunFrames(1);
        return column;
    }
    /// Frames of 100 ms for `ms`: each step of a chain of animations starts a frame after the last.
    void Play(int ms) {
        // The count of frames is rounded up: Play(100) is one frame, Play(2000) is twenty, and
        // Play(250) would be three.
        for (int elapsed = 0; elapsed < ms; elapsed += 100) Advance(100);
    }
    static float Height(const Game::HudButton& button) { return button._layoutElement.Get()->PreferredHeight; }
    static float Scale(const Game::HudButton& button) { return button._content.Get()->GetTransform().LocalScale().x; }
    // Looks only at the column's direct children. It throws instead of returning null, so callers
    // can use the reference without a check.
    static ActiveGameEventControl& Location(ActiveGameEventsController& column) {
        for (auto* child : column.GetGameObject().Children())
            if (auto* control = child->GetComponent<ActiveGameEventControl>()) return *control;
        throw std::logic_error("no location button");
    }
    /// Objects active in the scene whose names start with `name`.
    static std::size_t Count(const std::string& name) {
        // Walks the active scene from its roots and skips an inactive object with everything below
        // it. The match is by prefix, so "EventButton_ev_a" does not also count
        // "EventStoreButton_ev_a".
        std::size_t count = 0;
        std::function<void(GameObject&)> visit = [&](GameObject& object) {
            if (!object.ActiveInHierarchy()) return;
            if (object.Name().starts_with(name)) ++count;
            for (auto* child : object.Children()) visit(*child);
        };
        for (auto* root : Platform::SceneManager::GetActiveScene()->GetRootGameObjects()) visit(*root);
        return count;
    }
};

TEST_F(GameEventsHudTest, ButtonsGrowInOnceThePassScreenClosedAndShrinkAwayWhenTheEventEnds) {
    auto& events = Start({Event("ev_a", AllButtons)});
    auto& column = Hud();
    EXPECT_TRUE(column.EventButtons().empty()) << "the pass screen was never shown";

    // Goes through the installed OpenScreen link, whose immediate close is what lets the buttons
    // in.
    events.ShowEventScreen("ev_a", nullptr, {});
    auto* button = column.FindButton("ev_a");
    auto* store = column.FindStoreButton("ev_a");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Height(*button), 0) << "collapsed, then animated";
    // A second is longer than the animation: the height has reached its full 160 and the scale 1.
    Advance(1000);
    EXPECT_FLOAT_EQ(Height(*button), 160);
    EXPECT_FLOAT_EQ(Scale(*store), 1);
    EXPECT_EQ(Count("button(Clone)"), 1u) << "its view from the event's content";

    // The column forgets its buttons at once, but their objects stay in the scene until they have
    // shrunk. That is why the lists are checked first and the objects are counted by name.
    events.CompleteEvent(*Record("ev_a"), false);
    EXPECT_TRUE(column.EventButtons().empty());
    EXPECT_TRUE(column.EventStoreButtons().empty());
    EXPECT_EQ(Count("EventButton_ev_a"), 1u) << "still shrinking";
    Advance(1000);
    EXPECT_EQ(Count("EventButton_ev_a"), 0u);
    EXPECT_EQ(Count("EventStoreButton_ev_a"), 0u);
}

TEST_F(GameEventsHudTest, AHudMadeLaterShowsTheButtonsAtOnce) {
    auto& events = Start({Event("ev_a", AllButtons), Event("ev_b", EventsTests::HudButton)});
    // Marks the pass screen as shown without opening it, and before the HUD exists. Only ev_a is
    // marked, so ev_b stays without a button although it asks for one.
    events.SetEventPassScreenProposed(*Record("ev_a"), true);
    auto& column = Hud();
    ASSERT_NE(column.FindButton("ev_a"), nullptr);
    EXPECT_FLOAT_EQ(Height(*column.FindButton("ev_a")), 160) << "no animation";
    EXPECT_NE(column.FindStoreButton("ev_a"), nullptr);
    EXPECT_EQ(column.FindButton("ev_b"), nullptr) << "its pass screen was never shown";
}

// The event's views take no touches: each button takes them over its whole rectangle itself.
TEST_F(GameEventsHudTest, EachButtonTakesTouchesOverItsWholeRectangle) {
    auto& events = Start({Event("ev_a", AllButtons)});
    events.SetEventPassScreenProposed(*Record("ev_a"), true);
    auto& column = Hud();
    ASSERT_NE(column.FindButton("ev_a"), nullptr);
    ASSERT_NE(column.FindStoreButton("ev_a"), nullptr);
    // The location button is held to the same rule as the two event buttons. Its graphic has to
    // stay enabled and a raycast target even though its alpha is 0; hiding it by disabling it
    // would lose the touches.
    for (auto* object : {&column.FindButton("ev_a")->GetGameObject(), &column.FindStoreButton("ev_a")->GetGameObject(),
                         &Location(column).GetGameObject()}) {
        SCOPED_TRACE(object->Name());
        auto* area = object->GetComponent<Platform::Graphic>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->RaycastTarget());
        EXPECT_TRUE(area->IsActiveAndEnabled());
        EXPECT_FLOAT_EQ(area->GetColor().a, 0) << "drawn clear";
    }
}

TEST_F(GameEventsHudTest, ALoneStoreButtonIsUniqueAndLeavesWithItsEvent) {
    auto& events = Start({Event("ev_b", HudStoreButton)});
    events.SetEventPassScreenProposed(*Record("ev_b"), true);
    auto& column = Hud();
    ASSERT_NE(column.FindStoreButton("ev_b"), nullptr);
    // Marking the same event a second time must not add a second store button.
    events.SetEventPassScreenProposed(*Record("ev_b"), true);
    EXPECT_EQ(Count("EventStoreButton_ev_b"), 1u);
    events.CompleteEvent(*Record("ev_b"), false);
    Advance(1000);
    EXPECT_EQ(Count("EventStoreButton_ev_b"), 0u);
}

TEST_F(GameEventsHudTest, TheLevelLabelCountsTheLevelsCompleted) {
    auto& events = Start({Event("ev_a", AllButtons)});
    events.SetEventPassScreenProposed(*Record("ev_a"), true);
    auto& column = Hud();
    auto* button = column.FindButton("ev_a");
    ASSERT_NE(button, nullptr);
    // Calls the label's formatter with the bare format "{0}", so the result is the number alone,
    // without any localized text around it. It is read again on each call.
    auto label = [&] { return button->_level.Get()->GetFormatter()(Platform::CultureCatalog::CurrentCulture(), "{0}"); };
    EXPECT_EQ(label(), "0") << "level 0, no points";
    auto& progress = *Record("ev_a")->ProgressData;
    // Levels count from 0, so 2 is the third and last. With 5 of its 5 points it is complete too,
    // and the label shows 2 + 1 = 3.
    progress.Level = 2;
    progress.LevelProgress = 5;
    // The progress was changed directly in the record, so the events are told to sync before the
    // label is read again.
    events.SyncEventProgress(*Record("ev_a"));
    EXPECT_EQ(label(), "3") << "the last of three, full";
}

TEST_F(GameEventsHudTest, PointsFlyToTheEventButtonAndCountWhenTheyArrive) {
    auto& events = Start({Event("ev_a", AllButtons)});
    auto& column = Hud();
    int changed = 0;
    auto subscription = events.EventProgressChanged().Subscribe([&](const GameEventsController&, const GameEvent&) { ++changed; });
    // No pass screen has been shown, so there is no button to fly to. The wait is as long as the
    // one for the real flight below, which shows that the token is absent and not just late.
    events.PlayChangeEventProgressValueFeedback("ev_a", 1, {10, 20, 5});
    Advance(3000);
    EXPECT_EQ(Count("token(Clone)"), 0u) << "no button: no token";
    EXPECT_EQ(changed, 0);

    events.SetEventPassScreenProposed(*Record("ev_a"), true);
    // Lets the button finish growing before the token is sent to it.
    Advance(1000);
    events.PlayChangeEventProgressValueFeedback("ev_a", 1, {10, 20, 5});
    // The token exists as soon as the call returns, while the change is raised only on arrival.
    // Raising it at the start would move the progress before the points reach the button.
    EXPECT_EQ(Count("token(Clone)"), 1u);
    EXPECT_EQ(changed, 0) << "counted when it arrives";
    Advance(3000);
    EXPECT_EQ(Count("token(Clone)"), 0u);
    EXPECT_EQ(changed, 1);
    (void)column;
}

TEST(GameEventProgressFeedbacks, TheFlightArcsOverTheButtonInTwoCubicSegments) {
    // The path runs from the origin to (400, 200, 7) over a peak at half the distance and 300
    // above the end: (200, 500). The controls at both ends lie 0.3 of 300 above the end's height,
    // 200 + 90 = 290. Those at the peak lie 0.3 × 200 = 60 before it and 0.3 × 400 = 120 after it.
    // Only the last point carries the depth of 7.
    const auto path = GameEventProgressFeedbacksController::FlightPath(400, 200, 7, 300, 0.3f);
    ASSERT_EQ(path.size(), 2u);
    auto near = [](Platform::Vector3 a, Platform::Vector3 b) { return (a - b).Magnitude() < 1e-3f; };
    EXPECT_TRUE(near(path[0].OutControl, {0, 290, 0}));
    EXPECT_TRUE(near(path[0].InControl, {140, 500, 0}));
    EXPECT_TRUE(near(path[0].End, {200, 500, 0}));
    EXPECT_TRUE(near(path[1].OutControl, {320, 500, 0}));
    EXPECT_TRUE(near(path[1].InControl, {400, 290, 0}));
    EXPECT_TRUE(near(path[1].End, {400, 200, 7}));
}

TEST_F(GameEventsHudTest, TheTutorialPointsAtTheEventButtonAtEachProgressWhileTheClaimTutorialPends) {
    auto scheduler = std::make_shared<IngameActionsScheduler>();
    // The scheduler is installed before the events and the HUD are built, and the test keeps its
    // own pointer to read the queue.
    GameFlowLinks::Install({.Actions = scheduler});
    auto& events = Start({Event("ev_a", AllButtons)});
    events.SetEventPassScreenProposed(*Record("ev_a"), true);
    Hud();
    // Each change of progress queues an action of its own; two in a row are not merged into one.
    events.RaiseEventProgressChanged(*Record("ev_a"));
    events.RaiseEventProgressChanged(*Record("ev_a"));
    ASSERT_EQ(scheduler->Actions().size(), 2u);
    EXPECT_EQ(scheduler->Actions()[0]->Name(), "OpenEventPassScreenTutorialAction");
    EXPECT_NE(dynamic_cast<OpenEventPassScreenTutorialAction*>(scheduler->Actions()[0].get()), nullptr) << "the kind whose overlay goes with it";
    EXPECT_EQ(scheduler->Actions()[0]->SupportedLocation(), IngameLocationType::Map | IngameLocationType::EventHouse);
    // Completing the claim tutorial stops new actions but leaves the two already queued, so the
    // count stays at 2.
    events.SetClaimFirstRewardTutorialCompleted(true);
    events.RaiseEventProgressChanged(*Record("ev_a"));
    EXPECT_EQ(scheduler->Actions().size(), 2u);
    scheduler->Deinit();
}

TEST_F(GameEventsHudTest, TheLocationButtonShowsOneEventAtATimeAndMovesOnWhenItEnds) {
    // Written to the save under the house scene of ev_a before the HUD is built. 0.375 is 37.5
    // percent, which shows as "38%".
    Save().GetOrCreateHouseData("House_ev_a").HouseLevelData.PlayData.LevelProgress = 0.375f;
    auto& events = Start({Event("ev_a", HudLocationButton), Event("ev_b", HudLocationButton)});
    auto& location = Location(Hud());
    EXPECT_EQ(location.ShownEventId(), "ev_a");
    ASSERT_NE(location.View(), nullptr);
    EXPECT_EQ(location.View()->_progressValue.Get()->GetText(), "38%");
    EXPECT_TRUE(location.GetGameObject().ActiveSelf());

    events.CompleteEvent(*Record("ev_a"), false);
    // One frame in, the view still belongs to the ended event: the button hides the old view
    // before it makes the one for ev_b.
    Play(100);
    EXPECT_EQ(location.View()->EventId(), "ev_a") << "hiding first";
    // Hiding and showing are steps of one chain, so the time is played in frames of 100 ms; a
    // single long advance would not carry it through both.
    Play(2000);
    EXPECT_EQ(location.ShownEventId(), "ev_b");
    ASSERT_NE(location.View(), nullptr);
    EXPECT_EQ(location.View()->EventId(), "ev_b");
    EXPECT_EQ(Count("level(Clone)"), 1u) << "one view";
    EXPECT_TRUE(location.GetGameObject().ActiveSelf());

    events.CompleteEvent(*Record("ev_b"), false);
    // With no event left to move on to, the button's own object is switched off as well as its
    // view.
    Play(2000);
    EXPECT_FALSE(location.GetGameObject().ActiveSelf());
    EXPECT_EQ(Count("level(Clone)"), 0u);
}

TEST(GameEventHouseProgress, TheTextIsTheRoundedPercentOfTheClampedProgress) {
    struct Case {
        float progress;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they are true halves as percents and go to the even
    // neighbour: 12.5 becomes 12 and 37.5 becomes 38. Rounding halves up would give 13 for the
    // first. 1.3 and -0.2 are clamped to 1 and 0 before rounding.
    for (const Case c : {Case{0.125f, "12%"}, {0.375f, "38%"}, {1.3f, "100%"}, {-0.2f, "0%"}, {0.6f, "60%"}})
        EXPECT_EQ(EventProgressPercentText(c.progress), c.text) << c.progress;
}

TEST_F(GameEventsHudTest, TheHouseProgressPanelFillsAtOnceOrOverItsAnimation) {
    auto& object = GameObject::Create("Progress");
    auto& panel = object.AddComponent<GameEventHouseProgress>();
    // The panel's fill and text are connected by hand here, as no prefab is loaded.
    panel._fill = &object.AddComponent<Wendax::UI::RoundedRectFillImage>();
    panel._progressValue = &object.CreateChild("Value").AddComponent<Platform::Text>();
    panel.SetProgressImmediate(1.3f, 4);
    EXPECT_FLOAT_EQ(panel._fill.Get()->Fill(), 1);
    EXPECT_EQ(panel._progressValue.Get()->GetText(), "100%");
    // Starts from the clamped 1, not from 1.3. After 100 ms the progress is still on its way down,
    // and after 600 ms it rests at 0.5.
    panel.SetProgress(0.5f, 4);
    Advance(100);
    EXPECT_GT(panel.Progress(), 0.5f);
    Advance(500);
    EXPECT_FLOAT_EQ(panel.Progress(), 0.5f);
    EXPECT_EQ(panel._progressValue.Get()->GetText(), "50%");
}

}  // namespace
