// The gameplay window and the three-finger stage trigger, on the game's own settings, save,
// game manager and level.
#include "devconsole/pages/GameplayConsoleWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConsoleWidgetLookup.h"
#include "RecordingStage.h"
#include "devconsole/host/IDevConsoleDesigner.h"
#include "devconsole/pages/CompleteStageTrigger.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "devconsole/ui/Dropdowns.h"
#include "economy/EconomyTestSupport.h"
#include "framework/DeferredBehaviour.h"
#include "game/GameManager.h"
#include "game/level/AbstractStage.h"
#include "game/level/Level.h"
#include "map/RenovationMapScreen.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiSceneTypes.h"
#include "state/GameSaveData.h"
#include "state/RenovationProjects.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Wendax::GameplayConsoleWindow;

// The second mission has an empty scene name and must be skipped. lvl_a appears both as a mission
// and as a house, and kitchen_1 returns in the project list registered by SetUp, so the expected
// list contains duplicates from different sources.
constexpr const char* HubSettings = R"({
    "_missionsSettings": {"_predefinedMissions": [
        {"missionType": 1, "goal": {"source": "", "value": 1}, "config": {"mapObjectId": "m", "levelSettings": {"PredefinedScene": "lvl_a"}}},
        {"missionType": 1, "goal": {"source": "", "value": 1}, "config": {"mapObjectId": "m", "levelSettings": {"PredefinedScene": ""}}},
        {"missionType": 1, "goal": {"source": "", "value": 1}, "config": {"mapObjectId": "m", "levelSettings": {"PredefinedScene": "kitchen_1"}}}]},
    "_mapSettings": {"_houses": [{"id": "h1", "houseScene": "house_1"}, {"id": "h2", "houseScene": "lvl_a"}]}
})";

using RecordingStage = ConsoleTests::RecordingStage;

/// A level handle that records when the level road asks for a scene; the scene is never there.
class MissingSceneHandle final : public Game::ISceneHandle {
public:
    MissingSceneHandle(std::string name) : _name(std::move(name)) {}
    const std::string& SceneName() const override { return _name; }
    // Reporting the scene as downloaded, with nothing left to fetch, lets the level road get as
    // far as LoadAsync, where the failure is meant to happen.
    Platform::Task<bool> IsDownloadedAsync(Platform::CancellationToken) override { co_return true; }
    Platform::Task<std::int64_t> GetDownloadSizeAsync(Platform::CancellationToken) override { co_return 0; }
    Platform::Task<void> DownloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>,
                                       std::shared_ptr<Wendax::Assets::IOperationPolicy>, Platform::CancellationToken) override {
        co_return;
    }
    Platform::Task<void> LoadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>, std::shared_ptr<Wendax::Assets::IOperationPolicy>,
                                   Platform::CancellationToken) override {
        // The co_return after the throw is never reached, but it is what makes this function a
        // coroutine. The exception therefore goes to the task's promise instead of straight out of
        // the call; removing the line would change how the failure arrives.
        throw Platform::InvalidOperationException("There is no scene " + _name + ".");
        co_return;
    }
    Platform::Task<void> UnloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>, Platform::CancellationToken) override {
        co_return;
    }

protected:
    // Stays null because LoadAsync never succeeds.
    Platform::Scene* LoadedScene() const override { return nullptr; }

private:
    std::string _name;
};

class GameplayConsoleWindowTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Platform::UiSceneTypes::Register();
        Vornis::DevConsole::UI::DevConsoleSceneTypes::Register();
        // Touchscreens and touches are static state, so each test starts from a reset and cannot
        // inherit fingers or devices from an earlier one.
        Platform::InputDevices::Reset();
        Platform::Input::Reset();
        UseSettings(HubSettings);
        // Supplies the project list as a text resource, and has to be registered before a window
        // opening reads the projects. The order of scenes within and across the projects is the
        // order the dropdown test expects.
        Platform::Resources::RegisterText(Game::RenovationProjects::ResourceName,
                                          R"({"Projects": [{"Type": 1, "Scenes": ["kitchen_1", "bath_1"]}, {"Type": 2, "Scenes": ["garden_1"]}]})");
        Save();
    }
    void TearDown() override {
        // The load test installs a factory whose lambda holds references to that test's locals.
        // Clearing it here keeps it from being called once they are gone.
        Game::GameManager::SetSceneHandleFactory(nullptr);
        Platform::Input::Reset();
        EconomyTest::TearDown();
    }

    std::unique_ptr<GameplayConsoleWindow> MakeWindow() {
        // The window receives its way of closing as a callback. Here it only counts, so tests see
        // how often a button asked for closing without a real console. It captures the fixture,
        // which must outlive the window.
        return std::make_unique<GameplayConsoleWindow>([this] { ++closes; });
    }
    // Reads the values in list order and keeps repeats, so a comparison covers order and
    // duplicates together.
    static std::vector<std::string> Levels(const GameplayConsoleWindow& window) {
        std::vector<std::string> names;
        const auto& items = window.LevelName().Items();
        for (int i = 0; i < items.Count(); ++i) names.push_back(items[i]->Value());
        return names;
    }
    /// A running level in the scene `name` whose one stage records the requests.
    RecordingStage& StartLevel(const std::string& name) {
        // The order matters: the scene is made active first, the stage is added as a child, and
        // only then the Level component, so the stage already exists when the level looks for one.
        // Deferred events and one frame then let the level start before it is checked.
        auto& scene = Platform::SceneManager::CreateScene(name);
        Platform::SceneManager::SetActiveScene(scene);
        auto& root = Platform::GameObject::Create("Level", scene);
        auto& stage = root.CreateChild("Stage").AddComponent<RecordingStage>();
        root.AddComponent<Game::Level>();
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(1);
        // These checks do not stop the helper. A failure here means that whatever the caller
        // observes next says little about the window or trigger under test.
        EXPECT_EQ(Game::Level::Current(), root.GetComponent<Game::Level>());
        EXPECT_EQ(Game::Level::Current()->CurrentStage(), &stage) << "the level runs its stage";
        return stage;
    }

    int closes = 0;
};

TEST_F(GameplayConsoleWindowTest, TheFirstOpeningListsMissionsProjectsHousesThenTheEventSceneAndLaterOnesAddNothing) {
    auto window = MakeWindow();
    EXPECT_EQ(0, window->LevelName().Items().Count()) << "filled at opening, not at construction";
    Platform::ConsoleCapture capture;
    window->OnConsoleOpening();
    // Missions give lvl_a and kitchen_1, projects give kitchen_1, bath_1 and garden_1, houses give
    // house_1 and lvl_a, and the event scene comes last. That makes eight entries, so index 4 is
    // garden_1 and index 7 the event scene, which later tests select by number.
    const std::vector<std::string> expected = {"lvl_a",   "kitchen_1", "kitchen_1", "bath_1", "garden_1",
                                               "house_1", "lvl_a",     GameplayConsoleWindow::SaleHouseEventScene};
    EXPECT_EQ(expected, Levels(*window)) << "duplicates kept";
    EXPECT_EQ(1u, capture.Count("Adding level lvl_a"));
    EXPECT_EQ(1u, capture.Count("Adding level kitchen_1"));
    // The shared prefix is counted to catch any further line. Only the two missions are logged;
    // the other six entries are added silently.
    EXPECT_EQ(2u, capture.Count("Adding level ")) << "a mission without a predefined scene is left out";
    EXPECT_TRUE(std::string(GameplayConsoleWindow::SaleHouseEventScene).starts_with("sale_house_event_"));

    // Changes the source after the first opening. If a second opening refilled or extended the
    // list, attic_1 would show up in it.
    Game::RenovationProjects::Instance()->Projects.push_back({Game::ProjectType::None, {"attic_1"}});
    window->OnConsoleOpening();
    EXPECT_EQ(expected, Levels(*window)) << "the list is filled once";
}

TEST_F(GameplayConsoleWindowTest, OpeningSelectsTheRunningLevelsSceneAndOnTheMapKeepsTheChoice) {
    auto window = MakeWindow();
    window->OnConsoleOpening();
    // Picks an entry other than the first, so that a reset to the start of the list would be
    // noticed.
    window->LevelName().SetSelectedItemIndex(4);
    window->OnConsoleOpening();
    EXPECT_EQ("garden_1", window->LevelName().Value()) << "no level runs";

    StartLevel("bath_1");
    int changes = 0;
    // The opening below really moves the value from garden_1 to bath_1, so a count of zero shows a
    // silent update and not merely an unchanged selection.
    auto subscription = window->LevelName().ValueChanged().Subscribe([&](auto&) { ++changes; });
    window->OnConsoleOpening();
    EXPECT_EQ("bath_1", window->LevelName().Value());
    EXPECT_EQ(0, changes) << "set without a change event";
}

TEST_F(GameplayConsoleWindowTest, LoadStampsTheChosenSceneRemovesTheMapThenRestartsAndCloses) {
    // Made before the window, because Load writes the chosen level into this manager.
    auto& manager = Platform::GameObject::Create("GameManager").AddComponent<Game::GameManager>();
    // The map screen, open in the layout with its scene loaded (inactive: only its place is tried).
    auto& mapScene = Platform::SceneManager::CreateScene("RenovationMapScreen");
    auto& mapObject = Platform::GameObject::Create("Map", mapScene);
    mapObject.SetActive(false);
    auto& map = mapObject.AddComponent<Game::RenovationMapScreen>();
    Wendax::UIScreenLayout::AddScreen(map);

    std::vector<std::string> journal;
    // Notes at the moment the handle is requested whether the map scene is still loaded. If it is,
    // the entry gains the suffix " with the map" and the exact comparison further down fails,
    // which is how the order of unloading and restarting is tested.
    Game::GameManager::SetSceneHandleFactory([&](const std::string& key) {
        auto* scene = Platform::SceneManager::GetSceneByName("RenovationMapScreen");
        journal.push_back("handle " + key + ((scene && scene->IsLoaded()) ? " with the map" : ""));
        return std::make_unique<MissingSceneHandle>(key);
    });

    auto window = MakeWindow();
    window->OnConsoleOpening();
    // Index 7 is the event scene at the end of the list.
    window->LevelName().SetSelectedItemIndex(7);
    Platform::ConsoleCapture capture;
    ASSERT_TRUE(ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Load")));

    // Everything up to the close count is checked before a frame has run, so Load must stamp the
    // manager and the save, remove the map screen and ask to close within the click itself.
    EXPECT_EQ(manager.CurrentLevel().Id(), GameplayConsoleWindow::SaleHouseEventScene);
    EXPECT_EQ(manager.CurrentLevel().Size(), 2);
    EXPECT_EQ(manager.CurrentLevel().Type(), Game::LevelType::Default);
    auto& save = *Game::GameSaveData::Instance();
    EXPECT_EQ(*save.LevelName, GameplayConsoleWindow::SaleHouseEventScene);
    EXPECT_EQ(save.LevelType, Game::LevelType::Default);
    EXPECT_EQ(save.LevelRewardAmount, 0);
    EXPECT_EQ(save.LevelSource, "console");
    EXPECT_EQ(nullptr, Wendax::UIScreenLayout::FindScreen<Game::RenovationMapScreen>());
    EXPECT_EQ(1, closes);

    // The restart spreads over frames. Waiting for the first journal entry, with 200 frames as the
    // limit, avoids depending on an exact number and still ends if the handle is never requested.
    for (int frame = 0; frame < 200 && journal.empty(); ++frame) RunFrames(1);
    const std::vector<std::string> restarted = {std::string("handle ") + GameplayConsoleWindow::SaleHouseEventScene};
    EXPECT_EQ(restarted, journal) << "the restart asks for the level after the map scene was unloaded";
    // A second bounded wait, since the load failure thrown by MissingSceneHandle is reported some
    // frames after the handle was requested.
    for (int frame = 0; frame < 200 && capture.Count("could not be loaded") == 0; ++frame) RunFrames(1);
    EXPECT_EQ(1u, capture.Count(std::string("The level ") + GameplayConsoleWindow::SaleHouseEventScene + " could not be loaded"))
        << "an id without a scene is logged by the level road";
}

TEST_F(GameplayConsoleWindowTest, LoadWithoutAChoiceChangesNothing) {
    auto& manager = Platform::GameObject::Create("GameManager").AddComponent<Game::GameManager>();
    auto window = MakeWindow();
    Platform::ConsoleCapture capture;
    for (const char* caption : {"Load", "Apply All and Restart"}) {
        SCOPED_TRACE(caption);
        // The window was never opened, so its list is empty and nothing is selected. Both buttons
        // have to notice that before they touch the manager, the save or the close callback.
        ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, caption));
        EXPECT_EQ("", manager.CurrentLevel().Id());
        EXPECT_FALSE(Game::GameSaveData::Instance()->LevelName && !Game::GameSaveData::Instance()->LevelName->empty());
    }
    // One message for each of the two buttons.
    EXPECT_EQ(2u, capture.Count("No level is chosen to load."));
    EXPECT_EQ(0, closes);
}

TEST_F(GameplayConsoleWindowTest, TheHandListsItsTypesInValueOrderAndTheButtonsClose) {
    auto window = MakeWindow();
    const auto& items = window->HandType().Items();
    // The position in this list stands for the hand type's value, so the names must keep this
    // order; White1 at index 0 is the initial choice.
    const std::vector<std::string> names = {"White1", "White2", "RedNail1", "RedNail2", "RedNail3", "Hand"};
    ASSERT_EQ(6, items.Count());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(names[i], items[i]->Value());
    EXPECT_EQ(0, window->HandType().SelectedItemIndex());
    // Each of these three clicks adds one to the count.
    ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Enable Hand"));
    ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Disable Hand"));
    ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Show/Hide Debug Controls"));
    EXPECT_EQ(3, closes);
    // Repeating the earlier total of 3 below shows that neither unlock button used the callback.
    ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Unlock All"));
    ConsoleTests::Click(*ConsoleTests::ButtonOf(*window, "Unlock Recycling"));
    EXPECT_EQ(3, closes) << "these leave the console open";
}

/// Counts the console's toggles: the stage trigger must never open it.
class CountingConsole final : public Vornis::DevConsole::IDevConsole {
public:
    // Returns the plain field, which tests may set directly. That changes the state without
    // raising calls, so only requests made by the trigger are counted.
    bool IsOpen() const override { return open; }
    void Open() override { open = true, ++calls; }
    void Close() override { open = false, ++calls; }
    bool open = false;
    int calls = 0;
};

class NoDesigner final : public Vornis::DevConsole::IDevConsoleDesigner {
public:
    // Asking for the dashboard or the overlay throws and so fails the test, while adding a page or
    // an initialize action is silently accepted.
    Vornis::DevConsole::IConsoleDashboardDesigner& Dashboard() override { throw Platform::InvalidOperationException("no designer"); }
    Vornis::DevConsole::IConsoleOverlayDesigner& Overlay() override { throw Platform::InvalidOperationException("no designer"); }
    void AddPage(Vornis::DevConsole::IConsolePage&) override {}
    void AddInitializeAction(InitializeAction) override {}
};

using CompleteStageTriggerTest = GameplayConsoleWindowTest;

// The alias gives the trigger tests a suite name of their own on the same fixture, so StartLevel
// and the input resets apply here too.
TEST_F(CompleteStageTriggerTest, AThreeFingerTapCompletesTheRunningStageWithKeyNoneAndLeavesTheConsoleAsItWas) {
    Vornis::DevConsole::CompleteStageTrigger trigger;
    ASSERT_NE(nullptr, trigger.Action());
    EXPECT_EQ("CompleteStageTrigger", trigger.Action()->Name());
    ASSERT_EQ(1u, trigger.Action()->Bindings().size());
    // Touches are numbered from zero, so touch2 is the third finger. It can tap only when three
    // are down, which is how one binding expresses the gesture.
    EXPECT_EQ("<Touchscreen>/touch2/tap", trigger.Action()->Bindings()[0].path);
    EXPECT_FALSE(trigger.Action()->Enabled()) << "enabled only once bound";
    // Fingers go down in one frame and up in the next. Each change needs its own frame, or the
    // input system would never see the press.
    auto tap = [&] {
        Platform::Input::SetTouches({{0, {10, 10}}, {1, {20, 20}}, {2, {30, 30}}});
        RunFrames(1);
        Platform::Input::SetTouches({});
        RunFrames(1);
    };

    CountingConsole console;
    NoDesigner designer;
    trigger.BindToDevConsole(designer, console);
    tap();
    EXPECT_EQ(0, console.calls) << "no level: nothing, and no console";

    auto& stage = StartLevel("room_7");
    // Only touches 0 and 1 go down, so the bound third touch stays idle although a level is now
    // running.
    Platform::Input::SetTouches({{0, {10, 10}}, {1, {20, 20}}});
    RunFrames(1);
    Platform::Input::SetTouches({});
    RunFrames(1);
    EXPECT_TRUE(stage.requests.empty()) << "two fingers are not enough";
    // Taps once with the console closed and once open: the stage must be completed in both cases
    // and the flag stay as it was set.
    for (bool open : {false, true}) {
        console.open = open;
        tap();
        EXPECT_EQ(open, console.open);
    }
    // Two entries match the two taps of the loop; the tap without a level and the two-finger tap
    // added none.
    EXPECT_EQ((std::vector<std::string>{"0", "0"}), stage.requests) << "key None reaches the stage as \"0\"";
    EXPECT_EQ(0, console.calls);
}

TEST_F(CompleteStageTriggerTest, AScreenThatCannotDoTheGestureWarnsAndIsInert) {
    struct Case {
        const char* name;
        std::vector<Platform::TouchscreenDevice> screens;
        const char* warning;
    };
    // An empty device list stands for no touchscreen. The second case has one screen that reports
    // two touches, one short of the gesture.
    const Case cases[] = {
        {"no touchscreen", {}, "Touchscreen is not supported."},
        {"too few touches", {{2}}, "Touchscreen doesn't support 3 fingers."},
    };
    // The level runs from the start, so a trigger that worked by mistake would have a stage to
    // complete and leave a request behind.
    auto& stage = StartLevel("room_7");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::ConsoleCapture capture;
        // Has to come before the trigger is built, because the trigger examines the screens in its
        // constructor and warns there.
        Platform::InputDevices::SetTouchscreens(c.screens);
        Vornis::DevConsole::CompleteStageTrigger trigger;
        EXPECT_EQ(nullptr, trigger.Action());
        EXPECT_EQ(1u, capture.Count(c.warning));
        CountingConsole console;
        NoDesigner designer;
        // Binding must cope with the null action, since this trigger never created one.
        trigger.BindToDevConsole(designer, console);
        // The touches are sent regardless of what the device claims to support, so a trigger
        // listening in spite of its warning would be caught.
        Platform::Input::SetTouches({{0, {10, 10}}, {1, {20, 20}}, {2, {30, 30}}});
        RunFrames(2);
        Platform::Input::SetTouches({});
        RunFrames(1);
        EXPECT_EQ(0, console.calls);
    }
    // Checked after the loop and so covers both cases at once.
    EXPECT_TRUE(stage.requests.empty());
}

}  // namespace
