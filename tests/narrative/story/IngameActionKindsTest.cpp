// The action kinds on the queue: the contests' handshake ahead of everything, map-camera moves and
// their waits, the event pass screen's delay and input, equality of kinds, and targets that are gone.
#include "narrative/actions/IngameActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map/MapObjectsController.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "map/HomeRoom.h"
#include "map/InputsHelper.h"
#include "narrative/TutorialController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/RectHoleImage.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"
#include "economy/EconomyTestSupport.h"
#include "support/FrameLoopFixture.h"
#include "ui/screens/UIScreenLayout.h"
#include "StoryTestSupport.h"

namespace {

using namespace Game;
using StoryTests::FakeMap;
using StoryTests::Journal;
using StoryTests::Now;

/// Journals its execution and completes when told.
class Probe final : public IngameAction {
public:
    // The journal is kept by reference and must outlive the probe. A probe belongs to the Map
    // location, so the queue has to be there for it to run.
    Probe(std::string name, std::int32_t priority, Journal& journal) : IngameAction(IngameLocationType::Map), _name(std::move(name)), _priority(priority), _journal(journal) {}
    std::int32_t Priority() const override { return _priority; }
    // Completes within the same call, so a probe does not hold the queue beyond the frame that
    // starts it.
    void Execute() override {
        _journal.push_back(_name);
        SetCompleted();
    }
    std::string Name() const override { return _name; }

private:
    std::string _name;
    std::int32_t _priority;
    Journal& _journal;
};

// The least a screen needs to be counted by the layout: a component, so that a game object can own
// it, with fixed values and setters that ignore their argument.
class OtherScreen : public Platform::Component, public Wendax::IUIScreen {
public:
    int Order() const override { return 0; }
    void SetOrder(int) override {}
    float PlaneDistance() const override { return 0.0f; }
    void SetPlaneDistance(float) override {}
};

// Differs from OtherScreen only by the extra interface, so code can tell the two apart by type
// alone.
class PreviewScreen final : public OtherScreen, public IContestsScreenshotPreviewScreen {};

// Stands in for the map, the map objects and the event screen through NarrativeEnvironment. The
// installed functions capture the fixture and read its fields when called, so a test can hide the
// map or supply objects after SetUp.
class IngameActionKindsTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto& object = Platform::GameObject::Create("GameManager");
        host = &object.AddComponent<StoryTests::StoryHost>();
        // The scheduler gets a function that returns the host instead of the pointer itself.
        queue = std::make_unique<IngameActionsScheduler>([this] { return host; });
        NarrativeEnvironment environment;
        // With mapShown false the environment answers with a null map, which is how a test makes
        // the map disappear.
        environment.Map = [this]() -> INarrativeMap* { return mapShown ? &map : nullptr; };
        environment.MapObjects = [this] { return objects.get(); };
        // Records the request and keeps the closing callback, so the test decides when the event
        // screen closes.
        environment.ShowEventScreen = [this](std::int32_t screen, const std::string& id, std::function<void()> closed) {
            journal.push_back("event screen " + std::to_string(screen) + " " + id);
            eventClosed = std::move(closed);
        };
        NarrativeEnvironment::Install(std::move(environment));
    }
    void TearDown() override {
        // Dropping the queue first lets an action that is still active give back the input it
        // holds before the base fixture is torn down.
        queue->Deinit();
        EconomyTest::TearDown();
    }
    /// Frames until the action completes; its seconds from now, or -1 after `limit`.
    double Until(const IngameAction& action, double limit = 5.0) {
        const double start = Now();
        while (!action.IsCompleted() && Now() - start < limit) RunFrames(1);
        // Completion is noticed only between frames, so the result can be late by up to a frame.
        // The -1 for a timeout lies far from the durations the tests expect and so fails their
        // comparison.
        return action.IsCompleted() ? Now() - start : -1.0;
    }

    // Owned by its game object; the fixture only points at it.
    StoryTests::StoryHost* host = nullptr;
    std::unique_ptr<IngameActionsScheduler> queue;
    // Declared before map, which is constructed with a reference to it.
    Journal journal;
    FakeMap map{journal};
    bool mapShown = true;
    // Null until a test creates it, so by default the environment reports no map objects.
    std::unique_ptr<MapObjectsController> objects;
    // Empty until ShowEventScreen has been called; calling it before that would throw
    // std::bad_function_call.
    std::function<void()> eventClosed;
};

// The probe is queued first and with priority 32, yet both handshakes must run before it. They
// also start while two screens are up, a state that keeps the probe waiting.
TEST_F(IngameActionKindsTest, SlotsHandshakeRunsFirstEachTimeItIsQueuedAndOverTheScreenshotPreview) {
    auto& screens = Platform::GameObject::Create("Screens");
    auto& preview = screens.AddComponent<PreviewScreen>();
    auto& other = screens.AddComponent<OtherScreen>();
    Wendax::UIScreenLayout::AddScreen(preview);
    Wendax::UIScreenLayout::AddScreen(other);
    queue->AddAction(std::make_shared<Probe>("highest", 32, journal));
    auto first = std::make_shared<LiveOpsSlotsStateUpdateAction>();
    auto second = std::make_shared<LiveOpsSlotsStateUpdateAction>();
    queue->AddAction(first);
    queue->AddAction(second);
    // The two handshakes count separately although they are of the same kind, so each queued one
    // gets its own turn.
    EXPECT_EQ(queue->Actions().size(), 3u);
    queue->SetLocation(IngameLocationType::Map);
    RunFrames(2);
    EXPECT_TRUE(first->IsExecutionStarted());
    // Two frames have passed and the first handshake is still open: it ends only when Complete is
    // called from outside, and until then the second does not start.
    EXPECT_FALSE(second->IsExecutionStarted());
    first->Complete();
    RunFrames(2);
    EXPECT_TRUE(second->IsExecutionStarted());
    second->Complete();
    // The queue is free now, so only the number of screens can still hold the probe back.
    RunFrames(2);
    // The other action counts both screens; with one of them gone it runs.
    EXPECT_TRUE(journal.empty());
    Wendax::UIScreenLayout::RemoveScreen(other);
    RunFrames(2);
    EXPECT_EQ(journal, Journal{"highest"});
    // Screens are registered through static calls on the layout, so the test removes the last one
    // instead of leaving it registered.
    Wendax::UIScreenLayout::RemoveScreen(preview);
}

// Runs the action directly, without the queue, on one completed and one merely unlocked object,
// and measures how long each takes.
TEST_F(IngameActionKindsTest, ChangedObjectHoldsTheQueueLongerWhenItIsCompleted) {
    auto mapData = std::make_unique<RenovationMapData>();
    auto settings = Platform::RecordSerializer::FromJson<MapSettings>(R"({"_objects": ["done", "open"]})");
    ProductsSettings products;
    ASSERT_TRUE(settings);
    objects = std::make_unique<MapObjectsController>(*mapData, *settings, products);
    // Both objects are unlocked but only this one is also reconstructed, and that is what makes
    // IsObjectCompleted differ between them.
    objects->TryUnlockObject("done");
    objects->TryReconstructObject("done", true, false);
    objects->TryUnlockObject("open");
    ASSERT_TRUE(objects->IsObjectCompleted("done"));
    ASSERT_FALSE(objects->IsObjectCompleted("open"));
    for (const auto& [id, seconds] : std::vector<std::pair<std::string, double>>{{"done", 1.5}, {"open", 1.0}}) {
        // Empties the journal so that the second object's entries are not compared together with
        // the first's.
        journal.clear();
        IngameChangeObjectStateAction action(id);
        action.Execute();
        EXPECT_FALSE(InputsHelper::IsInputEnabled(InputType::All));
        const double took = Until(action);
        // Two frame steps of tolerance cover the frame-by-frame polling in Until. A timeout gives
        // -1, which misses 1.5 by 2.5 and 1.0 by 2, so it cannot pass.
        EXPECT_NEAR(took, seconds, 2 * Platform::FrameLoop::Instance().FrameStep().TotalSeconds()) << id;
        EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
        // The journal keeps order, so this also checks that the camera is switched back on before
        // the object's state is changed.
        EXPECT_EQ(journal, (Journal{"camera off", "focus " + id, "camera on", "state " + id}));
    }
    // The controller was built from locals of this test, while the fixture member would outlive
    // them, so it is destroyed here.
    objects.reset();
}

// Takes both ways out of the delay: first the queue drops the action through Deinit, then the
// action is completed early.
TEST_F(IngameActionKindsTest, DroppingOrEndingThePassScreenInItsDelayLeavesInputOnAndOpensNothing) {
    for (bool deinit : {true, false}) {
        auto action = std::make_shared<GameEventPassScreenAction>("ev", IngameLocationType::Map);
        queue->AddAction(action);
        queue->SetLocation(IngameLocationType::Map);
        RunFrames(2);
        ASSERT_EQ(queue->ActiveAction(), action.get());
        EXPECT_FALSE(InputsHelper::IsInputEnabled(InputType::All));
        if (deinit) queue->Deinit();
        else action->SetCompleted();
        EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All)) << deinit;
        // A full second is well past the half second after which the screen would open, so an
        // empty journal shows that the pending opening was cancelled and not just late.
        Advance(1000);
        EXPECT_TRUE(journal.empty()) << deinit;
        // On the first pass this is a second Deinit in a row, and the next pass queues a new
        // action on the same scheduler. Deinit therefore has to be repeatable and leave the queue
        // usable.
        queue->Deinit();
    }
}

TEST_F(IngameActionKindsTest, PassScreenOpensTheEventScreenAfterHalfASecondWithInputBackOn) {
    auto action = std::make_shared<GameEventPassScreenAction>("ev", IngameLocationType::Map);
    action->Execute();
    // The two advances bracket the delay: at 450 ms nothing has opened, and at 550 ms the screen
    // has.
    Advance(450);
    EXPECT_TRUE(journal.empty());
    Advance(100);
    EXPECT_EQ(journal, Journal{"event screen 2 ev"});
    EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
    // Input returns when the screen opens, but the action stays active until the screen reports
    // that it was closed. The queue is thus held for as long as the player looks at it.
    EXPECT_FALSE(action->IsCompleted());
    eventClosed();
    EXPECT_TRUE(action->IsCompleted());
}

// Eight actions are added and five remain, so three were taken as equal to one already queued.
// Each is a separate object, which means equality goes by what the action is about and not by its
// address; the repeated event "a" with the same number is the plainest case.
TEST_F(IngameActionKindsTest, KindsQueueOncePerEventOrOffer) {
    queue->AddAction(std::make_shared<GameEventScreenAction>(0, "a"));
    queue->AddAction(std::make_shared<GameEventScreenAction>(0, "a"));
    queue->AddAction(std::make_shared<GameEventScreenAction>(0, "b"));
    queue->AddAction(std::make_shared<GameEventScreenAction>(1, "a"));
    queue->AddAction(std::make_shared<StoreBundleOfferAction>("o", IngameLocationType::Map));
    queue->AddAction(std::make_shared<StoreBundleOfferAction>("o", IngameLocationType::House, 0));
    queue->AddAction(std::make_shared<EnergyTutorialAction>(10));
    queue->AddAction(std::make_shared<EnergyTutorialAction>(20));
    EXPECT_EQ(queue->Actions().size(), 5u);
}

TEST_F(IngameActionKindsTest, KindWhoseTargetIsGoneCompletesAtOnceButTheOutfitHintWaitsForTheLocation) {
    mapShown = false;
    // Each action here lacks something to point at or to show: the map is hidden, the pin and
    // button pointers are null, and the fixture provides no contests or offers.
    std::vector<std::shared_ptr<IngameAction>> actions = {
        std::make_shared<IngameChangeObjectStateAction>("x"),
        std::make_shared<HouseRoomPinClickTutorialAction>(nullptr, "350_open_kids", IngameLocationType::House),
        std::make_shared<OpenEventPassScreenTutorialAction>(nullptr, IngameLocationType::Map),
        std::make_shared<VoteVariantsTutorialAction>(), std::make_shared<LiveOpsTutorialAction>(1, nullptr),
        std::make_shared<StoreBundleOfferAction>("o", IngameLocationType::Map)};
    for (const auto& action : actions) {
        action->Execute();
        EXPECT_TRUE(action->IsCompleted()) << action->Name();
        // Ending at once must not leave input switched off, since no later step would turn it back
        // on.
        EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All)) << action->Name();
    }
    // The outfit tutorial without its button stays until the queue leaves the house.
    auto outfit = std::make_shared<HouseOutfitTutorialAction>(nullptr, IngameLocationType::House, -16);
    queue->AddAction(outfit);
    queue->SetLocation(IngameLocationType::House);
    RunFrames(2);
    EXPECT_EQ(queue->ActiveAction(), outfit.get());
    EXPECT_FALSE(outfit->IsCompleted());
    // The completion is checked with no frame in between, so the change of location itself has to
    // end the action.
    queue->SetLocation(IngameLocationType::None);
    EXPECT_TRUE(outfit->IsCompleted());
}

/// The overlay's shade and tapping hand on a canvas of their own, installed as the game's.
class HintKindsTest : public IngameActionKindsTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the overlay is added to the scene and environment
        // it prepares.
        IngameActionKindsTest::SetUp();
        auto& root = Platform::GameObject::Create("Overlay");
        root.AddComponent<Platform::RectTransform>().SetSizeDelta({1000.0f, 2000.0f});
        TutorialOverlay parts;
        parts.Canvas = &root.AddComponent<Platform::Canvas>();
        parts.Surface = root.GetComponent<Platform::RectTransform>();
        auto& shade = root.CreateChild("Shade");
        shade.AddComponent<Platform::RectTransform>();
        auto& hole = shade.AddComponent<Wendax::UI::RectHoleImage>();
        parts.Shade = &shade.AddComponent<TutorialShade>();
        parts.Shade->SetImage(&hole);
        auto& click = root.CreateChild("Click");
        click.AddComponent<Platform::RectTransform>();
        auto& hand = click.CreateChild("Hand").AddComponent<Platform::Image>();
        parts.Click = &click.AddComponent<ClickTutorial>();
        auto sprite = std::make_shared<Platform::Sprite>("hand");
        // One sprite serves for both pictures of the hand, as the tests look at where it points
        // and not at its drawing.
        parts.Click->SetArt(&hand, sprite, sprite);
        tutorials->Attach(parts);
        // Starts from an empty overlay, so a hand or shade seen later was put up by the action
        // under test.
        tutorials->HideAllImmediate();
        // The actions are not handed the controller; installing it here is how they reach the same
        // overlay the test inspects.
        GameFlowLinks::Install({.Tutorials = tutorials});
    }
    /// A button on a canvas.
    static Wendax::UI::WenButton& Button(const char* name) {
        auto& object = Platform::GameObject::Create(name);
        object.AddComponent<Platform::RectTransform>().SetSizeDelta({200.0f, 100.0f});
        object.AddComponent<Platform::Image>();
        return object.AddComponent<Wendax::UI::WenButton>();
    }
    // Gives null when there is no click overlay, when it is hidden, or when it is bound to
    // something other than a UI object. Visibility is checked first, so parameters left over from
    // a hidden hand do not count.
    ClickTutorial::BindToUiObject* Hand() const {
        auto* click = tutorials->Click();
        return click && click->IsVisible() ? dynamic_cast<ClickTutorial::BindToUiObject*>(click->CurrentParams()) : nullptr;
    }

    std::shared_ptr<TutorialController> tutorials = std::make_shared<TutorialController>();
};

// Three kinds of hint go through the same steps on one queue and one overlay, with the differences
// held in a table.
TEST_F(HintKindsTest, EachHintKindPointsAtItsControlAndCompletesWhenTheControlIsUsed) {
    // A house room whose pin stands on the level canvas, as the HUD's pin manager makes it.
    auto& roomObject = Platform::GameObject::Create("Bathroom_B");
    auto& room = roomObject.AddComponent<HomeRoom>();
    // The pin is expected to exist once Init has run, so the null check follows it and comes
    // before the first use.
    room.Init();
    ASSERT_NE(room.Pin(), nullptr);
    room.Pin()->GetGameObject().AddComponent<Platform::RectTransform>();
    room.Pin()->ShowPin(0.0f);
    auto& exterior = Button("ExteriorButton");
    auto& eventButton = Button("EventButton");

    // One kind of hint with its expected look and outcome: the object the hand points at, the
    // vertical offset, whether the shade is up, how the control is used, and whether the hand
    // leaves by itself afterwards.
    struct Case {
        std::shared_ptr<ButtonTutorialAction> action;
        Platform::GameObject* target;
        float offsetY;
        bool shade;
        std::function<void()> use;
        bool hidesWhenUsed;
    };
    const Case cases[] = {
        {std::make_shared<HouseOutfitTutorialAction>(&exterior, IngameLocationType::House | IngameLocationType::EventHouse, -16),
         &exterior.GetGameObject(), -40.0f, true, [&] { exterior.OnClick().Raise(); }, false},
        {std::make_shared<HouseRoomPinClickTutorialAction>(&room, "370_open_bathroom", IngameLocationType::House | IngameLocationType::EventHouse),
         &room.Pin()->GetGameObject(), -30.0f, false, [&] { room.Pin()->Click(); }, false},
        {std::make_shared<OpenEventPassScreenTutorialAction>(&eventButton, IngameLocationType::Map | IngameLocationType::EventHouse),
         &eventButton.GetGameObject(), -40.0f, true, [&] { eventButton.OnClick().Raise(); }, true},
    };
    for (const auto& c : cases) {
        const auto name = c.action->Name();
        queue->AddAction(c.action);
        // EventHouse is the one location that the three kinds have in common: two accept House or
        // EventHouse, and the third Map or EventHouse.
        queue->SetLocation(IngameLocationType::EventHouse);
        RunFrames(2);
        ASSERT_EQ(queue->ActiveAction(), c.action.get()) << name;
        auto* hand = Hand();
        ASSERT_NE(hand, nullptr) << name;
        EXPECT_EQ(hand->Target.Get(), &c.target->GetTransform()) << name;
        EXPECT_EQ(hand->Offset, (Platform::Vector3{0.0f, c.offsetY, 0.0f})) << name;
        EXPECT_EQ(tutorials->Shade()->IsShown(), c.shade) << name;
        EXPECT_FALSE(c.action->IsCompleted()) << name;
        // Uses the control the way a player would, and the action must be complete by the time the
        // call returns, without another frame.
        c.use();
        EXPECT_TRUE(c.action->IsCompleted()) << name;
        // Compares two yes-or-no answers. The event pass hint takes its hand away when used, while
        // the outfit and pin hints complete with the hand still showing.
        EXPECT_EQ(Hand() == nullptr, c.hidesWhenUsed) << name;
        // Once completed, a later use of the control raises nothing more.
        int completions = 0;
        // Subscribed after the first completion, so the counter sees only what a second use would
        // raise. It staying at 0 shows that completion is announced once.
        auto counted = c.action->Completed().Subscribe([&](IngameAction&) { ++completions; });
        c.use();
        EXPECT_EQ(completions, 0) << name;
        RunFrames(2);
        EXPECT_EQ(queue->ActiveAction(), nullptr) << name;
        // Two of the kinds leave their hand up, so the overlay is cleared and the location reset
        // before the next case begins.
        tutorials->HideAllImmediate();
        queue->SetLocation(IngameLocationType::None);
    }
    EXPECT_EQ(cases[0].action->RequiredScreensCount(), 0);
    // The priority is the -16 given to the constructor, passed through unchanged.
    EXPECT_EQ(cases[0].action->Priority(), -16);
}

TEST_F(HintKindsTest, TheQueuesRequestsNameTheControlTheHintPointsAt) {
    RegisterIngameActionKinds(*queue);
    auto& roomObject = Platform::GameObject::Create("Kitchen_A");
    auto& room = roomObject.AddComponent<HomeRoom>();
    room.Init();
    room.Pin()->GetGameObject().AddComponent<Platform::RectTransform>();
    room.Pin()->ShowPin(0.0f);
    int done = 0;
    // The request carries the room twice, as an id and as a pointer. The hand is later expected on
    // the pin of that same room.
    queue->AddAction({.Name = "HouseRoomPinClickTutorialAction",
                      .Completed = [&] { ++done; },
                      .Locations = IngameLocationType::House,
                      .TargetId = "Kitchen_A",
                      .Target = &room,
                      .TutorialStep = "350_open_kids"});
    queue->SetLocation(IngameLocationType::House);
    RunFrames(2);
    ASSERT_NE(queue->ActiveAction(), nullptr);
    EXPECT_EQ(queue->ActiveAction()->Name(), "HouseRoomPinClickTutorialAction") << "a built kind, not the stand-in";
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->Target.Get(), &room.Pin()->GetGameObject().GetTransform());
    room.Pin()->Click();
    // The request's callback runs inside the click, with no frame needed in between.
    EXPECT_EQ(done, 1);
}

TEST_F(HintKindsTest, CheckResultsShadesTheSlotsPanelAfterASecondAndPointsAtItsRightEdge) {
    auto& panelObject = Platform::GameObject::Create("Panel");
    auto& panel = panelObject.AddComponent<Platform::RectTransform>();
    panel.SetSizeDelta({600.0f, 300.0f});
    std::function<void()> report;
    // Works on a copy of the current environment and replaces two functions, so what SetUp
    // installed stays in force.
    auto environment = NarrativeEnvironment::Current();
    // Only slot 2 has a panel, matching the 2 passed to the action below, so a wrong slot would
    // leave the hand without a target.
    environment.ContestSlotPanel = [&](std::int32_t slot) { return slot == 2 ? &panel : nullptr; };
    // Keeps the callback for tutorial 0 so that the test can play the contests' answer. The
    // returned pointer only stands for the subscription and holds a dummy value.
    environment.SubscribeContestsTutorial = [&](std::int32_t tutorial, std::function<void()> done) -> std::shared_ptr<void> {
        if (tutorial == 0) report = std::move(done);
        return std::make_shared<int>(0);
    };
    NarrativeEnvironment::Install(std::move(environment));
    auto action = std::make_shared<LiveOpsTutorialAction>(0, nullptr, 2);
    action->Execute();
    EXPECT_FALSE(InputsHelper::IsInputEnabled(InputType::Map));
    // The shade holds the screen at once and fades in after its second; the hand follows it.
    EXPECT_TRUE(tutorials->Shade()->IsShown());
    // At 1050 ms the shade's second is over but the hand's extra tenth is not; 100 ms more brings
    // the time to 1150 ms, past both.
    Advance(1050);
    EXPECT_EQ(Hand(), nullptr) << "the hand comes a tenth of a second after the shade";
    Advance(100);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->Target.Get(), &panel.GetTransform());
    // The panel is 600 wide, so its right edge lies 300 from the centre. The offset is multiplied
    // by the panel's scale because it is given in world units.
    EXPECT_FLOAT_EQ(Hand()->Offset.x, 300.0f * panel.GetTransform().LossyScale().x);
    // Shows that the action subscribed while running, and guards the next line against calling an
    // empty function.
    ASSERT_TRUE(report);
    report();
    EXPECT_TRUE(action->IsCompleted());
    // The report alone has to clean up: the hand goes and input comes back without the test hiding
    // anything.
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_TRUE(InputsHelper::IsInputEnabled(InputType::All));
}

}  // namespace
