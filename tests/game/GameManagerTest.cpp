// The game controller's launch: what it needs, what it grants a first launch, and the services it
// binds to the player's save.
#include "game/GameManager.h"

#include <gtest/gtest.h>

#include "framework/BootstrapLogger.h"
#include "framework/IBootstrapLoggerExtension.h"

#include <filesystem>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/storage/SaveWorker.h"
#include "framework/DeferredBehaviour.h"
#include "framework/Resources.h"
#include "framework/records/WenGameSettings.h"
#include "economy/ConditionsHelper.h"
#include "economy/EconomyLinks.h"
#include "framework/Random.h"
#include "framework/host/UICamera.h"
#include "game/ControllerFeature.h"
#include "game/GameFeatureTestSupport.h"
#include "game/GameHudManager.h"
#include "game/GameHudTemplate.h"
#include "game/GameLayerBindings.h"
#include "platform/core/Clock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Camera.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "services/review/AppReviewServiceHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

// There is no energy or progress block here, so a launch with this text completes without those
// two controllers. Tests that need them register a fuller text under the same name.
constexpr const char* Settings = R"({"_startingGems": 20, "_startingBucks": 500, "_showRateAppAfterLevel": 3})";

// The members are constructed before SetUp runs, so the temporary data folder already exists when
// the host is built and when a test loads its save.
class GameManagerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        Platform::Resources::RegisterText("GameSettings", Settings);
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        // The services the launch binds are looked up through the application's host.
        _host = Vornis::AppHost::CreateDefault()->Build();
        Vornis::AppHost::AttachAppHost(_host);
        // The game object holds the component and the fixture keeps a bare pointer to it. Nothing
        // may go through _manager once DestroyImmediate has run on that object, so the tests that
        // destroy it do so after their last use of the pointer.
        _manager = &Platform::GameObject::Create("GameManager").AddComponent<Game::GameManager>();
    }
    // Must run before the launch and before a test reads GameSaveData::Instance(). It is kept out
    // of SetUp so that the launch without a save can be tested.
    static void LoadSave() { Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider()); }

    TestSupport::TempDataFolder _data;
    std::shared_ptr<Vornis::IAppHost> _host;
    Game::GameManager* _manager = nullptr;
};

TEST_F(GameManagerTest, AFirstLaunchGetsItsStartingCurrenciesSavedAndTheServicesSeeTheSave) {
    LoadSave();
    auto* save = Game::GameSaveData::Instance();
    ASSERT_TRUE(save && save->IsFirstLaunch());
    save->LevelNumber = 4;
    // Raised by hand so that the later check for false shows that the launch lowered the flag, not
    // that it was never up.
    Wendax::DeferredBehaviour::SetDeferredFlag();

    // Nothing in this build waits for a frame: the deferred components start with it.
    auto launch = _manager->LaunchAsync({});
    // The assertion also fails for a cancelled or unfinished task, which has no fault to print, so
    // the exception is read only from a faulted one.
    ASSERT_TRUE(launch.IsCompletedSuccessfully()) << (launch.IsFaulted() ? Platform::FullText(launch.Exception()) : "");
    EXPECT_EQ(save->GetGems(), 20);
    EXPECT_EQ(save->GetBucks(), 500);
    // Written by the save worker.
    Vornis::Storage::SaveWorker::Instance().WaitForAll();
    // The file is written on the worker's side, so without the wait above this check could run
    // before the write has finished.
    EXPECT_TRUE(std::filesystem::exists(_data.PathOf("gamesave.json")));
    EXPECT_TRUE(_manager->IsLaunched());
    EXPECT_FALSE(Wendax::DeferredBehaviour::IsDeferred());

    // The review rules read the level of this save against the hub's threshold (3).
    EXPECT_TRUE(Game::AppReviewServiceHelper::ReviewRequestsFilter());
    // Level 4 passed the threshold of 3 and level 2 does not. The filter reads the live save, so
    // the new level counts without another launch.
    save->LevelNumber = 2;
    EXPECT_FALSE(Game::AppReviewServiceHelper::ReviewRequestsFilter());

    // The refusal arrives as a faulted task and is not thrown out of the call. A launch that
    // failed may be repeated, as the retry test further down shows; one that succeeded may not.
    auto again = _manager->LaunchAsync({});
    EXPECT_TRUE(again.IsFaulted()) << "a second launch";
}

TEST_F(GameManagerTest, LaunchFailsWithoutASaveOrWhenCancelled) {
    auto withoutSave = _manager->LaunchAsync({});
    // No frame has run yet: the missing save is found before the first wait, so the task is
    // already faulted when it is returned.
    ASSERT_TRUE(withoutSave.IsFaulted());
    EXPECT_NE(Platform::FullText(withoutSave.Exception()).find("There is no player save to launch the game with."),
              std::string::npos);

    LoadSave();
    Platform::CancellationTokenSource source;
    // Cancelled before the launch starts, so the token has to be noticed ahead of the step that
    // grants currencies. The settings would give 20 gems, which makes the 0 checked below
    // meaningful.
    source.Cancel();
    auto cancelled = _manager->LaunchAsync(source.Token());
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(Game::GameSaveData::Instance()->GetGems(), 0) << "nothing was granted";
    EXPECT_FALSE(_manager->IsLaunched());
}

TEST_F(GameManagerTest, TheLaunchBuildsTheFeaturesFromTheSaveAndTheHubAndTheControllerDrivesThem) {
    LoadSave();
    GameTests::Journal journal;
    auto feature = std::make_shared<GameTests::RecordingFeature>("Missions", journal);
    // Features have to be added before the launch, which is when they are built. The journal is
    // shared with the feature, so entries show up here as they happen.
    _manager->Features().Add(feature);
    Wendax::DeferredBehaviour::SetDeferredFlag();

    auto launch = _manager->LaunchAsync({});
    // Checked before any frame is run: the feature is built inside the LaunchAsync call itself.
    EXPECT_EQ(journal, (GameTests::Journal{"Missions.init"}));
    // These compare addresses, so the feature must be handed the very save and settings objects
    // the rest of the game uses, not copies of them.
    EXPECT_EQ(feature->builtFromSave, Game::GameSaveData::Instance());
    EXPECT_EQ(feature->builtFromSettings, Game::GameSettings::Instance());
    RunFrames(1);
    ASSERT_TRUE(launch.IsCompletedSuccessfully());

    // Only a resume reaches the features.
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    EXPECT_EQ(journal, (GameTests::Journal{"Missions.init", "Missions.resume"}));

    // Destroying the object is enough to tear the features down, and it happens within this call;
    // no DeinitAsync and no further frame is needed.
    Platform::Object::DestroyImmediate(&_manager->GetGameObject());
    EXPECT_EQ(journal, (GameTests::Journal{"Missions.init", "Missions.resume", "Missions.deinit"}));
}

TEST_F(GameManagerTest, AFailingFeatureFailsTheLaunch) {
    LoadSave();
    GameTests::Journal journal;
    _manager->Features().Add(std::make_shared<GameTests::RecordingFeature>("Missions", journal));
    // The last argument is the text the feature fails with, and the one before it is how many
    // frames its build takes. Missions is added first so that one feature is already built when
    // this one fails.
    _manager->Features().Add(std::make_shared<GameTests::RecordingFeature>("Progress", journal, 0, "progress broke"));
    Wendax::DeferredBehaviour::SetDeferredFlag();

    auto launch = _manager->LaunchAsync({});
    RunFrames(1);
    ASSERT_TRUE(launch.IsFaulted());
    // The comparison is exact, so the feature's own error must come through the launch without
    // added text.
    EXPECT_EQ(Platform::ErrorMessage(launch.Error()), "progress broke");
    EXPECT_FALSE(_manager->IsLaunched());
    EXPECT_TRUE(Wendax::DeferredBehaviour::IsDeferred()) << "deferred components keep waiting";

    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    Platform::Object::DestroyImmediate(&_manager->GetGameObject());
    // Progress notes its init before it fails. It never became a built feature, so it gets no
    // deinit, while Missions does.
    EXPECT_EQ(journal, (GameTests::Journal{"Missions.init", "Progress.init", "Missions.deinit"}))
        << "no resume before the launch; the feature built so far is torn down with the controller";
}

}  // namespace

TEST_F(GameManagerTest, TheGameLayerHoldsExperienceAndEnergyAndFillsTheConditionRegistry) {
    // Replaces the fixture's short text under the same name. This works because the settings are
    // first read after SetUp, so it has to come before the launch.
    Platform::Resources::RegisterText("GameSettings", R"({
        "_energySettings": {"_isEnergyEnabled": true, "_energyMaxCount": 10, "_levelEnergyCost": 1,
                            "_restoreEnergyCount": 1, "_restoreIntervalSeconds": 600, "_remoteTimeSynchronizationMaxWait": 1.0,
                            "_tutorials": [{"_tutorialUnlimitedEnergyMinutes": 30, "_tutorialAfterLevel": 0}]},
        "_progressSettings": {"_predefinedLevels": [{"_xp": 100}], "_infiniteLevels": [{"_xp": 200, "_fromLevel": 1}]}})");
    LoadSave();
    auto launch = _manager->LaunchAsync({});
    RunFrames(1);
    ASSERT_TRUE(launch.IsCompletedSuccessfully()) << (launch.IsFaulted() ? Platform::FullText(launch.Exception()) : "");
    ASSERT_TRUE(_manager->Energy());
    ASSERT_TRUE(_manager->Progress());
    EXPECT_EQ(_manager->Energy()->EnergyCount(), 10) << "a new game's stock";
    // The registry is shared by the whole process and is not owned by the test, so the count also
    // shows that no earlier test left handlers behind.
    EXPECT_EQ(Game::ConditionsHelper::Instance().HandlerCount(), 11u);
    EXPECT_EQ(Game::EconomyLinks::Energy(), _manager->Energy());
    // Starts at 0 so that the 30 checked below must have been written by the call. The value comes
    // from the tutorial entry in the settings, whose required level of 0 is met by a new save.
    std::int32_t minutes = 0;
    EXPECT_TRUE(_manager->IsEnergyTutorialEnabled(minutes)) << "due from 0 completed missions";
    EXPECT_EQ(minutes, 30);

    // The tear-down must also empty the shared registry and the static energy link. Otherwise the
    // next test, or the next controller, would meet handlers and a link that belong to a destroyed
    // one.
    Platform::Object::DestroyImmediate(&_manager->GetGameObject());
    EXPECT_EQ(Game::ConditionsHelper::Instance().HandlerCount(), 0u);
    EXPECT_FALSE(Game::EconomyLinks::Energy());
}

// Uses the fixture's own settings, which lack both blocks. The launch still succeeds, and callers
// must expect Energy() and Progress() to be empty.
TEST_F(GameManagerTest, BrokenProgressOrEnergyBlocksAreLoggedAndLeaveTheirControllerOut) {
    LoadSave();
    auto launch = _manager->LaunchAsync({});
    RunFrames(1);
    ASSERT_TRUE(launch.IsCompletedSuccessfully());
    EXPECT_FALSE(_manager->Energy());
    EXPECT_FALSE(_manager->Progress());
    // The same 11 as with both controllers present: registering the handlers does not depend on
    // whether energy or progress could be built.
    EXPECT_EQ(Game::ConditionsHelper::Instance().HandlerCount(), 11u);
}

namespace {

// Four starting amounts are set (20 gems, 500 bucks, 2 skips, 3 hints), so a fresh save sees four
// separate currency changes. The energy and progress blocks are complete, so both controllers are
// built.
constexpr const char* EconomySettings = R"({
    "_startingGems": 20, "_startingBucks": 500, "_freeSkipsCount": 2, "_freeHintsCount": 3,
    "_energySettings": {"_isEnergyEnabled": true, "_energyMaxCount": 10, "_levelEnergyCost": 1,
                        "_restoreEnergyCount": 1, "_restoreIntervalSeconds": 600, "_remoteTimeSynchronizationMaxWait": 1.0},
    "_progressSettings": {"_predefinedLevels": [{"_xp": 100}], "_infiniteLevels": [{"_xp": 200, "_fromLevel": 1}]}})";

class GameLayerTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        // Has to follow the base SetUp, which registers the short text under the same name and
        // would otherwise win.
        Platform::Resources::RegisterText("GameSettings", EconomySettings);
        _log = Platform::Console::AddListener([this](const Platform::ConsoleEntry& entry) {
            // Warnings and errors are left out, so they cannot slip in among the step lines the
            // tests compare.
            if (entry.Type == Platform::LogType::Log) _lines.push_back(entry.Message);
        });
        // The launch's step lines go to the start-up logger.
        Wendax::Loggers::BootstrapLoggerSettings settings;
        settings.SetReleaseLoggingMode(Vornis::BootstrapLoggingMode::Summary);
        auto logger = std::make_shared<Wendax::Loggers::BootstrapLogger>(settings);
        // The tests do not hand a logger to the controller; the launch reaches it through this
        // static slot, so it must be set before LaunchAsync.
        Wendax::Loggers::BootstrapLogger::SetCurrent(logger);
        logger->Start();
        logger->AddExtension(std::make_shared<StartupLines>(_lines));
    }

    /// Puts what the start-up logger is given among the lines.
    class StartupLines final : public Wendax::Loggers::IBootstrapLoggerExtension {
    public:
        explicit StartupLines(std::vector<std::string>& lines) : _lines(lines) {}
        void LoggerStarted() override {}
        void LoggerStopped() override {}
        void MessageReceived(int, Platform::TimeSpan, const std::string& message) override { _lines.push_back(message); }
        void MessageLogged(const std::string&) override {}

    private:
        // A reference to the fixture's list and not a list of its own: logger messages then fall
        // between the features' entries in the order they arrive.
        std::vector<std::string>& _lines;
    };
    /// The lines logged since the last call that start with one of the init marks.
    std::vector<std::string> TakeSteps() {
        // A line is kept when it opens with a step, begin or end mark, or when a recording feature
        // wrote it on being built. "Extra.init" is kept, but "Extra.deinit" is not, since its last
        // five characters are "einit". The list is emptied afterwards, so the lines that did not
        // match are gone too.
        std::vector<std::string> steps;
        for (const auto& line : _lines)
            if (line.starts_with(" - ") || line.starts_with(" > ") || line.starts_with(" < ") || line.ends_with(".init"))
                steps.push_back(line);
        _lines.clear();
        return steps;
    }
    // Runs at most ten frames and stops as soon as the task ends, so a task that is already
    // complete costs none and a stuck one fails instead of hanging. The assertion returns from
    // this helper alone; the calling test goes on.
    void Complete(Platform::Task<void>& task) {
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) RunFrames(1);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << (task.IsFaulted() ? Platform::FullText(task.Exception()) : "");
    }

    std::vector<std::string> _lines;
    // Declared after _lines: members are destroyed in reverse order, so the subscription goes
    // before the list its listener writes to.
    Platform::Subscription _log;
};

TEST_F(GameLayerTest, TheLaunchLogsItsStepsInOrderAndGrantsAFreshSaveOnce) {
    LoadSave();
    auto* save = Game::GameSaveData::Instance();
    std::vector<std::string> placements;
    // Notes the reason given with each currency change, so a grant made twice shows up as an extra
    // entry even if the totals looked right.
    auto changes = save->CurrencyChanged.Subscribe(
        [&](std::int32_t, std::int32_t, std::int32_t, const std::string& placement) { placements.push_back(placement); });
    // Features named after a step are built at that step; the others after the last step.
    for (const char* name : {"Extra", "LiveOpsManager", "ProductsUnlockHandler", "NarrativeController",
                             "HouseOffersController", "StoreOffersHandler", "MapObjectsController",
                             "RecyclingController", "GameEventsController", "GlobalMissionsHandler",
                             "RenovationUISettings"})
        _manager->Features().Add(std::make_shared<GameTests::RecordingFeature>(name, _lines));

    auto launch = _manager->LaunchAsync({});
    Complete(launch);
    // A step logs its line whether or not a feature carries its name; where one does, its init
    // entry follows directly. Extra matches no fixed step, so it gets a line of its own after
    // LiveOpsManager, still ahead of the scene load.
    EXPECT_EQ(TakeSteps(),
              (std::vector<std::string>{
                  " - App launch pre-actions", " - Init TimeManager", " - Game init pre-actions", " - Setup game save",
                  " - Create HUD", " - Init ConditionsHelper", " - Init RedecorLibrary", " - Init RecycleLibrary",
                  " - Init StuffLibrary", " - Init RenovationUISettings", "RenovationUISettings.init",
                  " - Init RedecorFeedbacks", " - Init GlobalMissionsHandler", "GlobalMissionsHandler.init",
                  " - Init ProgressController", " - Init GameEventsController", "GameEventsController.init",
                  " - Init RecyclingController", "RecyclingController.init", " - Init EnergyController",
                  " - Init MapObjectsController", "MapObjectsController.init", " - Init StoreOffersHandler",
                  "StoreOffersHandler.init", " - Init HouseOffersController", "HouseOffersController.init",
                  " - Init NarrativeController", "NarrativeController.init", " - Init ProductsUnlockHandler",
                  "ProductsUnlockHandler.init", " - Init BundlesLibrary", " - Init RedecorController",
                  " - Register handlers", " - Init inventory", " - Init LiveOpsManager", "LiveOpsManager.init",
                  " - Init Extra", "Extra.init", " > Load game scene", " < Load game scene", " - Invoke DeferredBehaviour events.",
                  " - App launch post-actions"}));
    EXPECT_EQ(placements, (std::vector<std::string>{"starting_gems", "starting_bucks", "starting_skip_boosters",
                                                    "starting_hint_boosters"}));
    EXPECT_TRUE(_manager->IsInited());

    // The tear-down's order; the features without a step of their own go last, the last built first.
    auto deinit = _manager->DeinitAsync({});
    Complete(deinit);
    std::vector<std::string> deinits;
    for (const auto& line : _lines)
        if (line.ends_with(".deinit")) deinits.push_back(line);
    // This is not simply the build order reversed. ProductsUnlockHandler was built after
    // NarrativeController but goes after GameEventsController, and GlobalMissionsHandler waits
    // until LiveOpsManager is gone. Extra and RenovationUISettings are the two left for the end.
    EXPECT_EQ(deinits, (std::vector<std::string>{
                           "NarrativeController.deinit", "HouseOffersController.deinit", "StoreOffersHandler.deinit",
                           "MapObjectsController.deinit", "RecyclingController.deinit", "GameEventsController.deinit",
                           "ProductsUnlockHandler.deinit", "LiveOpsManager.deinit", "GlobalMissionsHandler.deinit",
                           "Extra.deinit", "RenovationUISettings.deinit"}));

    // A rebuild of the same record grants nothing again.
    auto init = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    Complete(init);
    // Still the four grants of the launch. A second round would have made eight entries and 40
    // gems.
    EXPECT_EQ(placements.size(), 4u);
    EXPECT_EQ(save->GetGems(), 20);

    // A resume syncs the timed controllers in their order, then the others in the build order.
    _lines.clear();
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    std::vector<std::string> resumes;
    for (const auto& line : _lines)
        if (line.ends_with(".resume")) resumes.push_back(line);
    // The first five are the timed controllers. MapObjectsController leads although
    // GameEventsController was built before it, so this order is fixed separately from the build.
    EXPECT_EQ(resumes, (std::vector<std::string>{
                           "MapObjectsController.resume", "GameEventsController.resume", "RecyclingController.resume",
                           "StoreOffersHandler.resume", "HouseOffersController.resume", "RenovationUISettings.resume",
                           "GlobalMissionsHandler.resume", "NarrativeController.resume", "ProductsUnlockHandler.resume",
                           "LiveOpsManager.resume", "Extra.resume"}));
}

namespace {

/// A timed controller that counts its syncs and remembers its disposal.
struct TimedProbe final : Wendax::ITimedController {
    explicit TimedProbe(int id) : Id(id) {}
    // Counts just the syncs that ask for an interrupt, so a count of 1 after a resume shows both
    // that the sync came and that it carried the flag.
    void Sync(bool interrupt) override { syncs += interrupt ? 1 : 0; }
    void Dispose() { disposed = true; }
    int Id;
    int syncs = 0;
    bool disposed = false;
};

}  // namespace

TEST_F(GameLayerTest, EachBuildMakesNewControllersAndTheServicesSeeTheCurrentOnes) {
    LoadSave();
    int made = 0;
    // The factory runs once per build and numbers what it makes: 1 for the launch, 2 for the
    // rebuild. The feature's name is what ties it to the step and to the lookup below.
    auto store = std::make_shared<Game::ControllerFeature<TimedProbe>>(
        "StoreOffersHandler", [&](const Game::GameFeatureContext&) { return std::make_unique<TimedProbe>(++made); });
    _manager->Features().Add(store);
    // Holds the feature list and not a controller, and is made before anything is built. It looks
    // the controller up at each call, so one view stays valid across tear-down and rebuild.
    Game::GameLayerBindings view(&_manager->Features());

    auto launch = _manager->LaunchAsync({});
    Complete(launch);
    auto* first = store->Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(view.StoreOffersHandler(), first);
    EXPECT_EQ(view.GameEventsController(), nullptr) << "not registered";
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    EXPECT_EQ(first->syncs, 1) << "a resume syncs at once";

    auto deinit = _manager->DeinitAsync({});
    Complete(deinit);
    EXPECT_EQ(view.StoreOffersHandler(), nullptr) << "nothing while the layer is down";
    auto init = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    Complete(init);
    ASSERT_NE(store->Get(), nullptr);
    // Compared by number and not by address, because the new controller could be placed in the
    // memory the first one gave up.
    EXPECT_EQ(store->Get()->Id, 2) << "a new controller";
    EXPECT_EQ(view.StoreOffersHandler(), store->Get());
}

TEST_F(GameLayerTest, TheHudIsMadeFromItsTemplateAtEachBuildAndTheLaunchSetsUpTheScene) {
    LoadSave();
    auto* save = Game::GameSaveData::Instance();
    auto& scene = _manager->GetGameObject().GetScene();
    // Before and After stand on either side of the template, so a HUD merely appended to the scene
    // would end up at the wrong index.
    auto& before = Platform::GameObject::Create("Before", scene);
    auto& hudTemplate = Game::GameHudTemplate::Build(Platform::GameObject::Create("HudRoot", scene));
    Platform::GameObject::Create("After", scene);
    // Read before the template is handed over, so that it is the original place the HUD is
    // compared with.
    const auto templateIndex = hudTemplate.GetGameObject().GetSiblingIndex();
    _manager->SetHudManagerTemplate(&hudTemplate);
    EXPECT_EQ(hudTemplate.GetGameObject().Name(), "HUD Template");
    EXPECT_FALSE(hudTemplate.GetGameObject().ActiveSelf());
    auto& light = Platform::GameObject::Create("Light", scene);
    // Switched off first, so that finding it on later is the launch's doing.
    light.SetActive(false);
    _manager->SetDefaultLight(&light);
    auto& cameraObject = Platform::GameObject::Create("UICamera", scene);
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    // The launch remembers this mask as the visible one. It must not be 0, or hidden and shown
    // could not be told apart.
    camera.SetCullingMask(0x20);
    cameraObject.AddComponent<Wendax::UICamera>().SetCamera(&camera);
    // Puts the clock 345 ms past the default time, which gives the random seed a known value. It
    // must be set before the launch, where the seed is taken.
    Platform::Clock::SetDeviceUtcTicks(Platform::Clock::DefaultManualUtcTicks + 345 * Platform::TimeSpan::TicksPerMillisecond);
    Platform::Clock::SetLocalUtcOffset(Platform::TimeSpan::FromHours(2));

    auto launch = _manager->LaunchAsync({});
    Complete(launch);
    auto* hud = _manager->HudManager();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud, Game::GameHudManager::Instance());
    EXPECT_EQ(hud->GetGameObject().Name(), "HUD");
    EXPECT_TRUE(hud->GetGameObject().ActiveSelf());
    EXPECT_EQ(hud->GetGameObject().GetSiblingIndex(), templateIndex) << "the template's old place";
    EXPECT_LT(before.GetSiblingIndex(), templateIndex);
    for (const auto currency : {Game::Currency::Gems, Game::Currency::Bucks})
        EXPECT_EQ(hud->GetCurrencyControl(currency)->Value(), save->GetCurrency(currency)) << "set at once";
    EXPECT_TRUE(_manager->DefaultLightEnabled());
    EXPECT_NE(_manager->InputActions(), nullptr);
    EXPECT_GE(Platform::Tweening::TweenEngine::Instance().Capacity(), 550u);
    {
        // Seeded with the millisecond of the local time (the offset is whole hours).
        const auto seeded = Tovik::Random::GetState();
        Tovik::Random::InitState(345);
        EXPECT_EQ(seeded, Tovik::Random::GetState());
    }

    // The UI's visibility switches the camera's mask between 0 and the one of the launch.
    std::vector<bool> changes;
    auto changed = _manager->UiVisibilityChanged.Subscribe([&](bool visible) { changes.push_back(visible); });
    EXPECT_TRUE(_manager->UiVisible());
    // The second hide changes nothing and must raise no event, so two hides and one show give
    // exactly two entries.
    _manager->SetUiVisible(false);
    _manager->SetUiVisible(false);
    EXPECT_EQ(camera.CullingMask(), 0);
    _manager->SetUiVisible(true);
    EXPECT_EQ(camera.CullingMask(), 0x20);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    auto deinit = _manager->DeinitAsync({});
    Complete(deinit);
    EXPECT_EQ(_manager->HudManager(), nullptr);
    EXPECT_EQ(Game::GameHudManager::Instance(), nullptr) << "the template is never the HUD";
    // The subscription object is still alive here, but the tear-down has cleared the event, so the
    // count stays at 2.
    _manager->SetUiVisible(false);
    EXPECT_EQ(changes.size(), 2u) << "the tear-down drops the listeners";
    _manager->SetUiVisible(true);
    auto init = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    Complete(init);
    ASSERT_NE(_manager->HudManager(), nullptr);
    // The template outlives the tear-down, so a rebuild can make a second HUD from it without
    // being given the template again.
    EXPECT_NE(_manager->HudManager(), hud);
    EXPECT_EQ(Game::GameHudManager::Instance(), _manager->HudManager());
}

TEST_F(GameLayerTest, ATearDownLeavesOnlyTheControllersSceneAndARebuildMakesNewControllers) {
    LoadSave();
    auto launch = _manager->LaunchAsync({});
    Complete(launch);
    auto* firstEnergy = _manager->Energy();
    ASSERT_TRUE(firstEnergy);
    // These play the part of scenes opened after the launch. The tear-down has to unload them as
    // well, not just those it loaded itself.
    Platform::SceneManager::CreateScene("Level_1");
    Platform::SceneManager::CreateScene("Map");
    const auto own = _manager->GetGameObject().GetScene().Name();

    auto deinit = _manager->DeinitAsync({});
    EXPECT_FALSE(_manager->IsInited()) << "not built from the first step";
    Complete(deinit);
    for (auto* scene : Platform::SceneManager::GetLoadedScenes()) EXPECT_EQ(scene->Name(), own);
    EXPECT_FALSE(_manager->Energy());
    EXPECT_EQ(Game::ConditionsHelper::Instance().HandlerCount(), 0u);
    // The tear-down raises the flag again, so deferred components created in between wait for the
    // rebuild, which lowers it.
    EXPECT_TRUE(Wendax::DeferredBehaviour::IsDeferred());
    auto again = _manager->DeinitAsync({});
    EXPECT_TRUE(again.IsFaulted()) << "nothing left to tear down";

    auto init = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    Complete(init);
    EXPECT_TRUE(_manager->IsInited());
    ASSERT_TRUE(_manager->Energy());
    // The static link must follow the rebuild; one left on the old controller would differ from
    // what the manager returns.
    EXPECT_EQ(Game::EconomyLinks::Energy(), _manager->Energy());
    EXPECT_EQ(Game::ConditionsHelper::Instance().HandlerCount(), 11u) << "handlers registered once";
    EXPECT_FALSE(Wendax::DeferredBehaviour::IsDeferred());
}

TEST_F(GameLayerTest, OverlappingBuildsAndTearDownsFailWithoutDisturbingTheRunningOne) {
    LoadSave();
    // A feature whose build takes a frame keeps the launch's build running.
    _manager->Features().Add(std::make_shared<GameTests::RecordingFeature>("Slow", _lines, 1));
    auto launch = _manager->LaunchAsync({});
    ASSERT_FALSE(launch.IsCompleted());
    auto overlapping = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    ASSERT_TRUE(overlapping.IsFaulted());
    EXPECT_NE(Platform::FullText(overlapping.Exception()).find("being built or torn down"), std::string::npos);
    auto deinitDuringInit = _manager->DeinitAsync({});
    EXPECT_TRUE(deinitDuringInit.IsFaulted());
    // Both refused calls must leave the running build untouched, so the launch still finishes
    // normally.
    Complete(launch);

    // Unloading an extra scene takes at least a frame, which keeps the tear-down open long enough
    // for the overlapping call.
    Platform::SceneManager::CreateScene("Map");
    auto deinit = _manager->DeinitAsync({});
    ASSERT_FALSE(deinit.IsCompleted()) << "waits for the map's unload";
    auto initDuringDeinit = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    EXPECT_TRUE(initDuringDeinit.IsFaulted());
    Complete(deinit);
    auto init = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    Complete(init);
    // Nothing is running at this point, so this is a separate refusal: a built layer has to be
    // torn down before it can be built again.
    auto built = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    EXPECT_TRUE(built.IsFaulted()) << "already built";
}

TEST_F(GameLayerTest, AFailedBuildIsReportedAndARetryStartsFromAClearLayer) {
    LoadSave();
    auto* save = Game::GameSaveData::Instance();
    // The baseline for the leak checks below: the layer's own subscriptions are whatever is added
    // on top of this count.
    const auto listenersBefore = save->CurrencyChanged.ListenerCount();
    GameTests::Journal journal;
    _manager->Features().Add(std::make_shared<GameTests::RecordingFeature>("Progress", journal));
    auto feature = std::make_shared<GameTests::RecordingFeature>("Missions", journal, 0, "missions broke");
    _manager->Features().Add(feature);
    std::vector<Platform::ConsoleEntry> errors;
    auto errorLog = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        if (entry.Type == Platform::LogType::Error) errors.push_back(entry);
    });

    auto launch = _manager->LaunchAsync({});
    RunFrames(1);
    ASSERT_TRUE(launch.IsFaulted());
    EXPECT_FALSE(_manager->IsInited());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().Message.find("missions broke"), std::string::npos) << "the player's report";

    // The retry tears the partial build down first: one handler set, one currency subscription.
    feature->SetFailure({});
    auto retry = _manager->LaunchAsync({});
    Complete(retry);
    // The first attempt builds Progress and stops in Missions. The retry undoes Progress alone and
    // then builds both, so Missions has two inits and no deinit.
    EXPECT_EQ(journal, (GameTests::Journal{"Progress.init", "Missions.init", "Progress.deinit", "Progress.init",
                                           "Missions.init"}));
    EXPECT_EQ(Game::ConditionsHelper::Instance().HandlerCount(), 11u);
    EXPECT_EQ(save->GetGems(), 20) << "granted once";
    const auto listenersBuilt = save->CurrencyChanged.ListenerCount();
    EXPECT_GT(listenersBuilt, listenersBefore);

    auto deinit = _manager->DeinitAsync({});
    Complete(deinit);
    EXPECT_EQ(save->CurrencyChanged.ListenerCount(), listenersBefore) << "nothing of the layer still listens";
    auto init = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    Complete(init);
    // Equal to the count after the first successful build, so a tear-down and rebuild cycle adds
    // no listeners.
    EXPECT_EQ(save->CurrencyChanged.ListenerCount(), listenersBuilt);
    // Destroyed here and not left to the fixture, because the features write to the local journal
    // while being torn down and it must still exist.
    Platform::Object::DestroyImmediate(&_manager->GetGameObject());
}

}  // namespace
