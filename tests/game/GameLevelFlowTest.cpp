// The level road of the game controller: from the map into a level scene and back, with the save
// stamped at each step, energy, restart, leaving, failures and overlapping starts.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/IOperation.h"
#include "economy/EconomyTestSupport.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/ILevelScene.h"
#include "game/MissionsFlowTestSupport.h"
#include "game/SplashTransition.h"
#include "platform/core/Console.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/core/Errors.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/StorageErrors.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"

namespace {

using Game::GameManager;
using Game::GameSaveData;

// The expected numbers in the tests come from these settings: a start costs 2 energy, 3 stars of
// 10 XP make 30 XP, and a level without its result screen pays 50. The restore interval of 600
// seconds is far longer than a single wait in these tests, which lasts at most 20 seconds of game
// time. Two fixtures edit this text by exact search, so the spelling and spacing of
// "_isEnergyEnabled" and "_ftueFreeEnergyLevels" with their values must stay as the edits expect.
constexpr const char* FlowSettings = R"({
    "_showRateAppAfterLevel": 2, "_loadMapAfterLevel": 0,
    "_energySettings": {"_isEnergyEnabled": true, "_energyMaxCount": 5, "_levelEnergyCost": 2,
                        "_restoreEnergyCount": 1, "_restoreIntervalSeconds": 600, "_remoteTimeSynchronizationMaxWait": 1.0,
                        "_ftueFreeEnergyLevels": 0, "_energyOffersScreensAvailableAfterLevel": -1},
    "_progressSettings": {"_predefinedLevels": [{"_xp": 1000}], "_infiniteLevels": [{"_xp": 1000, "_fromLevel": 1}],
                          "_progressSourceSettings": [{"_sourceType": 1, "_progressValue": 10}]},
    "_levelRewardsSettings": {"_defaultCurrencyReward": {"reward": {"currency": 3, "value": 50}, "rewardMultiplier": 2.0}}})";

/// What the subsystems above the game layer were asked, in order.
using Journal = std::vector<std::string>;

// Writes goal reports and the teardown into the shared journal, so their order can be compared
// with that of the screens. The active mission and the completed count are plain fields that a
// test sets directly.
class Missions final : public GameTests::MissionsFlowStandIn {
public:
    explicit Missions(Journal& journal) : _journal(journal) {}
    std::int32_t CompletedMissionsCount() const override { return completed; }
    // The pointer leads into the optional itself, so a caller sees the mission only as long as
    // `active` is neither reset nor replaced.
    const Game::Mission* GetDefaultMapObjectActiveMission() const override { return active ? &*active : nullptr; }
    // The entry holds the type as its number, then the source and the value. Completing the level
    // of MissionOf("TestLevel_1") therefore reads "goal 1 TestLevel_1 1".
    void CompleteMissionGoal(Game::MissionType type, const std::string& source, std::int32_t value) override {
        _journal.push_back("goal " + std::to_string(static_cast<int>(type)) + " " + source + " " + std::to_string(value));
    }
    void Deinit() override { _journal.push_back("missions deinit"); }

    std::optional<Game::Mission> active;
    std::int32_t completed = 0;

private:
    Journal& _journal;
};

// One object serves as map, result screen, hints, action queue and store, so that calls to all of
// them land in one journal in their real order. Nothing closes by itself: the callbacks are kept
// and a test calls them when the player would close the screen.
class Screens final : public Game::IMapScreenFlow,
                      public Game::IResultScreenFlow,
                      public Game::ITutorialFlow,
                      public Game::IActionsScheduler,
                      public Game::IStoreScreenFlow {
public:
    explicit Screens(Journal& journal) : _journal(journal) {}
    // `shown` runs before this call returns, but after the journal entry, the stored callback and
    // the count. Whatever it journals therefore follows "map", and it already sees the raised
    // mapsShown.
    void ShowCurrentMap(std::optional<Game::MapFocus> focus, std::function<void()> closed, std::function<void()> shown) override {
        _journal.push_back(focus ? "map focused " + focus->HouseId : "map");
        mapClosed = std::move(closed);
        ++mapsShown;
        if (shown) shown();
    }
    // The input is kept for the test to inspect, and the screen counts as open until the test
    // calls resultClosed.
    void Open(Game::ResultScreenInput input, std::function<void()> closed) override {
        _journal.push_back("result");
        result = std::move(input);
        resultClosed = std::move(closed);
    }
    bool IsAdsInformationPopupDue(std::int32_t) const override { return false; }
    void HideAll() override { _journal.push_back("hide hints"); }
    void HideAllImmediate() override { _journal.push_back("hide hints at once"); }
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    // The journal line has to be written before the move, which may leave the request's name
    // empty. The action is only stored; its Started callback runs when a test calls it.
    void AddAction(Game::IngameActionRequest action) override {
        _journal.push_back("action " + action.Name + " " + std::to_string(action.Argument));
        actions.push_back(std::move(action));
    }
    void SetLocation(Game::IngameLocationType where) override { location = where; }
    Game::IngameLocationType CurrentLocation() const override { return location; }
    bool IsNarrativeActionActive() const override { return false; }
    Platform::Subscription SubscribeActiveActionChanged(std::function<void()>) override { return {}; }
    void Deinit() override { _journal.push_back("actions deinit"); }
    bool IsOpen() const override { return storeOpen; }
    // Journals the request without setting storeOpen, so a test decides by itself whether the
    // store counts as open for the next request.
    void TryOpenScreen(Game::StoreScreenInput input) override { _journal.push_back("store " + input.actionSource); }

    std::vector<Game::IngameActionRequest> actions;
    Game::IngameLocationType location = Game::IngameLocationType::None;
    std::function<void()> mapClosed;
    std::function<void()> resultClosed;
    std::optional<Game::ResultScreenInput> result;
    int mapsShown = 0;
    bool storeOpen = false;

private:
    Journal& _journal;
};

// Each condition for a contest tutorial is a field that starts as not due, so a plain level test
// sees no contest action queued on the map. Only StartLiveOpsTutorial leaves a trace, as a count.
class Contests final : public Game::IContestsFlow {
public:
    bool IsVoteEnabled() const override { return voteEnabled; }
    std::int32_t VoteTutorialAfterLevel() const override { return 1; }
    bool IsTutorialStage() const override { return tutorialStage; }
    bool IsEnabledAndTimeToShow() const override { return true; }
    void StartLiveOpsTutorial() override { ++tutorialsStarted; }
    std::optional<std::int32_t> GetFreeResultIsReadySlot() const override { return readySlot; }
    bool OpenVotePopup(std::function<void()>) override { return false; }

    bool voteEnabled = false;
    bool tutorialStage = false;
    std::optional<std::int32_t> readySlot;
    int tutorialsStarted = 0;
};

/// The root of a test level scene: the running level, completed when the test says.
class TestLevel final : public Platform::Component, public Game::ILevelScene {
public:
    // Records one entry for each exit, true for a restart and false for leaving, so a test can
    // check both the kind and the number of exits.
    void OnExitLevelFromSettingScreen(bool levelRestart) override { exits.push_back(levelRestart); }
    // Completes through the global GameManager instance with fixed results: progress 0.75, 3 stars
    // and 40 Bucks earned. Tests compare the result screen's input with these numbers. The three
    // flags are read at the moment of the call, so a test sets them after the level has been built
    // and before it calls this.
    bool TryCompleteOnDemand() override {
        GameManager::Instance()->CompleteLevel(nullptr, nullptr, 0, 0.75f, 3, 0, {}, showResult, putUpOnAuction, linear,
                                               {{Game::Currency::Bucks, 40}});
        return true;
    }

    bool showResult = true;
    bool putUpOnAuction = false;
    bool linear = true;
    std::vector<bool> exits;

protected:
    // The component makes itself the current level scene when it awakes and withdraws when it is
    // destroyed. That is why ILevelScene::Current() is empty again once the scene has been
    // unloaded.
    void Awake() override { SetCurrent(this); }
    void OnDestroy() override { ClearCurrent(this); }
};

/// A download of the level's bundle that the device refuses to store (`error`: ENOSPC for a full
/// data folder, EROFS for a read-only one), as the asset system reports it.
class RefusedDownload final : public Wendax::Assets::IOperation {
public:
    // The counter belongs to the fixture and is held by reference, so attempts stay countable
    // after this operation is gone.
    RefusedDownload(int error, int& attempts) : _error(error), _attempts(attempts) {}
    const std::string& Tag() const override { return _tag; }
    Wendax::Assets::OperationStatus Status() const override { return _status; }
    const std::shared_ptr<Wendax::Assets::IOperationProgress>& Progress() const override { return _progress; }
    std::exception_ptr Exception() const override { return _exception; }
    // The failure is reported through Status and Exception while the task itself completes
    // normally. Whoever awaits it has to look at those two, as no exception leaves this coroutine.
    Platform::Task<void> RunAsync(Platform::CancellationToken) override {
        ++_attempts;
        _status = Wendax::Assets::OperationStatus::Failed;
        const std::string reason = "The bundle 'Scenes_1' cannot be stored in 'bundles/Scenes_1.bundle.part': " +
                                   std::string(std::strerror(_error)) + ".";
        // Two exceptions are nested: the outer one names the asset that was to be downloaded, the
        // inner one carries the errno value of the storage error. The reason text is in both, so
        // the test finds "cannot be stored" and the system's message in the logged error.
        _exception = std::make_exception_ptr(Platform::Assets::BundleDownloadException(
            "Failed to download 'TestLevel_1': " + reason, std::make_exception_ptr(Platform::StorageRefusedException(reason, _error))));
        co_return;
    }

private:
    int _error;
    int& _attempts;
    std::string _tag;
    std::shared_ptr<Wendax::Assets::IOperationProgress> _progress;
    Wendax::Assets::OperationStatus _status = Wendax::Assets::OperationStatus::None;
    std::exception_ptr _exception;
};

/// Loads the scene of its key from the builder the test registered, or from `document` when it is
/// set (as the asset system makes a scene asset); fails while `failLoads`, and downloads under the
/// level road's policy first while `refusedStore` names a storage error.
class TestSceneHandle final : public Game::ISceneHandle {
public:
    // Everything but the name is held by reference to fields of the fixture. A test can thus
    // switch failures on or off after a handle has been made, and the fixture must outlive its
    // handles.
    TestSceneHandle(std::string name, const bool& failLoads, int& loads, const std::string& document, const int& refusedStore,
                    int& downloads)
        : _name(std::move(name)),
          _failLoads(failLoads),
          _loads(loads),
          _document(document),
          _refusedStore(refusedStore),
          _downloads(downloads) {}
    const std::string& SceneName() const override { return _name; }
    Platform::Task<bool> IsDownloadedAsync(Platform::CancellationToken) override { co_return true; }
    Platform::Task<std::int64_t> GetDownloadSizeAsync(Platform::CancellationToken) override { co_return 0; }
    Platform::Task<void> DownloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>,
                                       std::shared_ptr<Wendax::Assets::IOperationPolicy>, Platform::CancellationToken) override {
        co_return;
    }
    // The sources are tried in a fixed order: a refused download first, then a plain failure, then
    // the JSON document, and last the registered builder. A test that sets refusedStore therefore
    // never reaches its document or builder.
    Platform::Task<void> LoadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>,
                                   std::shared_ptr<Wendax::Assets::IOperationPolicy> policy, Platform::CancellationToken token) override {
        // Counted before anything can fail, so `loads` is the number of attempts and not of scenes
        // that came up.
        ++_loads;
        if (_refusedStore != 0) {
            // The operation goes through the policy handed in by the level road, so the policy
            // decides how often it runs. `downloads` then shows that decision: 1 means that it
            // gave up after the first refusal.
            auto download = std::make_shared<RefusedDownload>(_refusedStore, _downloads);
            auto attempts = policy->RunOperationAsync(download, token);
            co_await std::move(attempts);
            // The operation keeps its exception instead of throwing it, so it has to be rethrown
            // here for the load to fail. RunAsync stores an exception each time it runs, which
            // gives rethrow_exception the non-null pointer it requires.
            std::rethrow_exception(download->Exception());
        }
        if (_failLoads) throw Platform::InvalidOperationException("The content of " + _name + " cannot be reached.");
        if (!_document.empty()) {
            const Platform::Assets::SceneAsset asset(_name, std::vector<std::uint8_t>(_document.begin(), _document.end()));
            auto& scene = Platform::SceneManager::CreateScene(_name);
            asset.CreateRoots(scene);
            // Set only after the roots have been created. When an invalid document throws before
            // this, the handle reports no loaded scene.
            _scene = &scene;
            co_return;
        }
        _scene = co_await Platform::SceneManager::LoadSceneAsync(_name, Platform::LoadSceneMode::Additive);
    }
    Platform::Task<void> UnloadAsync(std::shared_ptr<Wendax::Assets::IOperationProgress>, Platform::CancellationToken) override {
        // The reference is cleared before the await, so LoadedScene answers null while the unload
        // is still running, and a second unload finds nothing to do.
        auto* scene = _scene.Get();
        _scene = nullptr;
        if (scene) co_await Platform::SceneManager::UnloadSceneAsync(*scene);
    }

protected:
    Platform::Scene* LoadedScene() const override { return _scene.Get(); }

private:
    std::string _name;
    const bool& _failLoads;
    int& _loads;
    const std::string& _document;
    const int& _refusedStore;
    int& _downloads;
    Platform::ObjectRef<Platform::Scene> _scene;
};

// The scene name serves as goal source and as the level's predefined scene, so a completed level
// matches its own mission. An empty name gives a mission without a level to load.
Game::Mission MissionOf(const std::string& scene) {
    Game::Mission mission;
    mission.MissionType = Game::MissionType::CompleteLevel;
    mission.Goal.source = scene;
    mission.Goal.value = 1;
    Game::MapObjectMissionConfig config;
    config.mapObjectId = "house_1";
    config.levelSettings.PredefinedScene = scene;
    mission.Config = config;
    return mission;
}

class GameLevelFlowTest : public EconomyTests::EconomyTest {
protected:
    /// The hub the launch reads.
    virtual std::string SettingsJson() const { return FlowSettings; }

    // The order matters. Settings, links, scene factory, builders and HUD are in place before the
    // manager launches, because the launch already uses them and ends on the map. The journal is
    // cleared last, so tests see only their own entries; mapsShown is not reset and starts each
    // test at 1.
    void SetUp() override {
        EconomyTest::SetUp();
        UseSettings(SettingsJson());
        Save();
        _missions = std::make_shared<Missions>(journal);
        _screens = std::make_shared<Screens>(journal);
        Game::GameFlowLinks::Install({.Missions = _missions,
                                      .Tutorials = _screens,
                                      .Actions = _screens,
                                      .Map = _screens,
                                      .Result = _screens,
                                      .Store = _screens,
                                      .Narrative = nullptr,
                                      .Contests = _contests});
        // The handle's creation is journaled by key, which separates asking for a scene from
        // loading it: an empty journal shows that a refused start did not even get that far.
        GameManager::SetSceneHandleFactory([this](const std::string& key) {
            journal.push_back("handle " + key);
            return std::make_unique<TestSceneHandle>(key, failLoads, loads, document, refusedStore, downloads);
        });
        for (const char* name : {"TestLevel_1", "TestLevel_2"})
            Platform::SceneManager::RegisterSceneBuilder(name, [this](Platform::Scene& scene) {
                // `level` points to the component built last and is not reset when its scene goes.
                // Read it only while the level runs; tests that keep an older pointer across a
                // reload just compare it.
                level = &Platform::GameObject::Create("Level", scene).AddComponent<TestLevel>();
            });
        _log = Platform::Console::AddListener([this](const Platform::ConsoleEntry& entry) {
            // The prefix "Tutorial step " has 14 characters, so "Tutorial step 030_1lvl_start" is
            // kept as "030_1lvl_start". Changing the prefix means changing the offset too.
            if (entry.Message.starts_with("Tutorial step ")) steps.push_back(entry.Message.substr(14));
        });
        _manager = &Platform::GameObject::Create("GameManager").AddComponent<GameManager>();
        MakeHud();
        _missions->active = MissionOf("TestLevel_1");
        auto launch = _manager->LaunchAsync({});
        Complete(launch);
        ASSERT_TRUE(_manager->Energy());
        journal.clear();
    }

    /// A HUD with only its transition splash.
    void MakeHud() {
        auto& root = Platform::GameObject::Create("HUD");
        // The root stays inactive until SetParts has run, so the HUD becomes active with its
        // splash already assigned.
        root.SetActive(false);
        auto& splash = root.CreateChild("Splash");
        splash.AddComponent<Platform::RectTransform>();
        Game::GameHudManager::Parts parts;
        parts.LoadingSplash = &Game::SplashTransition::Build(splash);
        auto& hud = root.AddComponent<Game::GameHudManager>();
        hud.SetParts(parts);
        root.SetActive(true);
        _hud = &hud;
    }

    // Drives the loop for at most 200 frames of 50 ms, which is 10 seconds of game time. The
    // exception text is built only for a faulted task, since the other outcomes have no exception
    // to print. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Complete(Platform::Task<void>& task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) Advance(50);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << (task.IsFaulted() ? Platform::FullText(task.Exception()) : "");
    }
    /// Frames of 50 ms until `done`, at most 20 s of game time.
    template <class Predicate>
    bool Until(Predicate done) {
        // The predicate is checked before each frame and once more for the result. It costs no
        // frame when already true, and it runs at least twice, so a predicate with side effects
        // must bear being repeated.
        for (int frame = 0; frame < 400 && !done(); ++frame) Advance(50);
        return done();
    }
    GameSaveData& Player() { return *GameSaveData::Instance(); }
    /// The map scene the start comes from.
    Platform::Scene& MapScene() { return Platform::SceneManager::CreateScene("MapScreen"); }
    // All three parts are needed: the manager's flag, its loaded scene, and a component built by
    // the test. `level` alone proves little, as it keeps its value after an unload.
    bool Running() { return _manager->IsLevelRunning() && _manager->CurrentLevelScene() && level; }
    /// The errors logged from the active mission's start on the map until a failed load has the
    /// player back on the map.
    std::vector<std::string> StartBackToTheMap() {
        // The count is taken before the start, so the wait below is for exactly one more map and
        // works on the second call in the same test as well.
        const int maps = _screens->mapsShown;
        std::vector<std::string> errors;
        // The listener writes into a local vector, so its subscription is declared after that
        // vector and is released before it.
        auto log = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
            if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
        });
        _manager->StartMission(*_missions->active, "play_button", &MapScene());
        EXPECT_TRUE(Until([&] { return _screens->mapsShown == maps + 1 && !_manager->IsLevelTransitionBusy(); })) << "back on the map";
        return errors;
    }
    /// From the map into the active mission's level, until it runs.
    void EnterLevel() {
        _manager->StartMission(*_missions->active, "play_button", &MapScene());
        ASSERT_TRUE(Until([&] { return Running(); }));
    }

    Journal journal;
    std::vector<std::string> steps;
    // The switches from here to `refusedStore` are read by the handles at load time. Their
    // defaults mean a load that succeeds from the registered builder; a non-zero `refusedStore` is
    // the errno value the download fails with.
    bool failLoads = false;
    int loads = 0;
    std::string document;
    int refusedStore = 0;
    int downloads = 0;
    TestLevel* level = nullptr;
    std::shared_ptr<Missions> _missions;
    std::shared_ptr<Screens> _screens;
    std::shared_ptr<Contests> _contests = std::make_shared<Contests>();
    GameManager* _manager = nullptr;
    Game::GameHudManager* _hud = nullptr;
    Platform::Subscription _log;
};

TEST_F(GameLevelFlowTest, AMissionLevelIsEnteredFromTheMapCompletedAndLeftWithTheSaveStampedAtEachStep) {
    auto& save = Player();
    const auto energy = _manager->Energy()->EnergyCount();
    const auto levelNumber = save.LevelNumber;
    // A level record is placed in the save beforehand, so that the later check shows the
    // completion clearing it and not a record that was never there.
    save.GetLevelSave(Game::LevelType::Default).LevelSceneName = "TestLevel_1";
    auto& map = MapScene();
    ASSERT_EQ(_screens->mapsShown, 1) << "the launch ends on the map";

    _manager->StartMission(*_missions->active, "play_button", &map);
    // These checks run without a frame in between: the energy is spent and the splash is up when
    // StartMission returns, while the scene change and the stamp follow in later frames.
    EXPECT_EQ(_manager->Energy()->EnergyCount(), energy - 2) << "the level's cost";
    EXPECT_TRUE(_hud->TransitionSplashVisible()) << "the start covers the screen first";
    EXPECT_FALSE(save.LevelName && !save.LevelName->empty()) << "stamped only once the map scene is gone";

    ASSERT_TRUE(Until([&] { return save.LevelName && !save.LevelName->empty(); }));
    EXPECT_EQ(Platform::SceneManager::GetSceneByName("MapScreen"), nullptr) << "the map scene is unloaded first";
    EXPECT_EQ(*save.LevelName, "TestLevel_1");
    EXPECT_EQ(save.LevelSource, "play_button");
    EXPECT_EQ(save.LevelType, Game::LevelType::Default);
    EXPECT_EQ(_manager->CurrentLevel().Id(), "TestLevel_1");

    ASSERT_TRUE(Until([&] { return Running(); }));
    EXPECT_TRUE(_manager->Input().Player().enabled());
    EXPECT_EQ(_manager->CurrentLevelScene()->Name(), "TestLevel_1");
    EXPECT_EQ(steps, (std::vector<std::string>{"030_1lvl_start"}));
    EXPECT_TRUE(Until([&] { return !_hud->TransitionSplashVisible(); })) << "the splash goes once the level runs";

    // The completion is synchronous too. Counters, cleared stamp, goal report and opened result
    // screen are all checked before another frame runs.
    level->TryCompleteOnDemand();
    EXPECT_FALSE(_manager->IsLevelRunning());
    EXPECT_FALSE(_manager->Input().Player().enabled());
    EXPECT_EQ(save.CompletedLevelsCount, 1);
    EXPECT_EQ(save.LevelNumber, levelNumber + 1) << "moved on while the result screen opens";
    EXPECT_EQ(save.LevelName.value_or(""), "");
    EXPECT_EQ(save.LevelSource, "");
    EXPECT_FALSE(save.GetLevelSave(Game::LevelType::Default).LevelSceneName) << "the level record is cleared";
    EXPECT_TRUE(_manager->CurrentLevel().Id().empty());
    ASSERT_TRUE(_screens->result);
    EXPECT_EQ(_screens->result->QualityStars, 3);
    EXPECT_FLOAT_EQ(_screens->result->Progress, 0.75f);
    EXPECT_EQ(_screens->result->RewardXp, 30) << "3 stars of 10 XP, not yet shown by the HUD";
    EXPECT_EQ(_screens->result->EarnedCurrency.at(Game::Currency::Bucks), 40);
    EXPECT_FALSE(_screens->result->AllowToShowRateApp) << "judged on level 1 against 2";
    // The scene handle is asked for once, and the goal is reported before the result screen opens.
    // There is no map entry yet, because the map waits for the result screen to be closed.
    EXPECT_EQ(journal, (Journal{"handle TestLevel_1", "goal 1 TestLevel_1 1", "result"}));

    journal.clear();
    _screens->resultClosed();
    EXPECT_FALSE(_hud->TransitionSplashVisible()) << "no transition: the result screen covers the screen";
    ASSERT_TRUE(Until([&] { return _screens->mapsShown == 2; }));
    EXPECT_EQ(journal, (Journal{"hide hints", "map"}));
    EXPECT_EQ(Platform::SceneManager::GetSceneByName("TestLevel_1"), nullptr);
    EXPECT_FALSE(Game::ILevelScene::Current());
    // Completing the level gives back none of its cost.
    EXPECT_EQ(_manager->Energy()->EnergyCount(), energy - 2);
}

struct EnergyCase {
    const char* name;
    /// Replaces the first text with the second in the hub.
    std::pair<std::string, std::string> settingsEdit;
    bool unlimited;
    bool spends;
};

// The fixture's SetUp calls SettingsJson, so each case launches the manager on its own edited hub
// and needs no change afterwards.
class LevelEnergyCostTest : public GameLevelFlowTest, public ::testing::WithParamInterface<EnergyCase> {
protected:
    std::string SettingsJson() const override {
        std::string json = FlowSettings;
        const auto& [from, to] = GetParam().settingsEdit;
        // An empty first text leaves the hub as it is. Any other must occur in FlowSettings: a
        // text that is not found yields npos, and replace then throws std::out_of_range, which
        // stops the case in SetUp.
        if (!from.empty()) json.replace(json.find(from), from.size(), to);
        return json;
    }
};

TEST_P(LevelEnergyCostTest, EnergyIsSpentOnlyWhereTheSettingsMakeALevelCost) {
    // The end of unlimited energy is put at the largest possible time, so it cannot run out during
    // the test.
    if (GetParam().unlimited) Player().EnergySaveData.UnlimitedTimeEnded = INT64_MAX;
    const auto before = _manager->Energy()->EnergyCount();
    EnterLevel();
    EXPECT_EQ(_manager->Energy()->EnergyCount(), GetParam().spends ? before - 2 : before);
}

// The last case frees one level, which covers the very first start of a new player. The energy
// count is expected to stay unchanged in all cases but "limited".
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelEnergyCostTest,
    ::testing::Values(EnergyCase{"limited", {}, false, true}, EnergyCase{"unlimited", {}, true, false},
                      EnergyCase{"disabled", {R"("_isEnergyEnabled": true)", R"("_isEnergyEnabled": false)"}, false, false},
                      EnergyCase{"free_first_levels", {R"("_ftueFreeEnergyLevels": 0)", R"("_ftueFreeEnergyLevels": 1)"}, false, false}),
    [](const ::testing::TestParamInfo<EnergyCase>& info) { return std::string(info.param.name); });

TEST_F(GameLevelFlowTest, ShortEnergyOpensTheNotEnoughEnergyPathAndStartsNothing) {
    // One below the cost of 2. The level name is set to a marker, so that a start which stamps the
    // save before checking the energy would show.
    Player().EnergySaveData.EnergyCount = 1;
    Player().LevelName = std::string("Kept");
    _manager->StartMission(*_missions->active, "play_button", &MapScene());
    RunFrames(3);
    EXPECT_EQ(_neighbours->calls, (std::vector<std::string>{"not enough energy popup"}));
    EXPECT_EQ(_manager->Energy()->EnergyCount(), 1);
    EXPECT_EQ(*Player().LevelName, "Kept");
    EXPECT_FALSE(_hud->TransitionSplashVisible()) << "no transition is shown";
    EXPECT_TRUE(Platform::SceneManager::GetSceneByName("MapScreen")) << "the map stays";
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameLevelFlowTest, AMissionWithoutALevelOrAStartDuringAnotherCostsNothing) {
    const auto energy = _manager->Energy()->EnergyCount();
    Game::Mission withoutLevel = MissionOf("");
    _manager->StartMission(withoutLevel, "play_button", nullptr);
    RunFrames(2);
    EXPECT_EQ(_manager->Energy()->EnergyCount(), energy) << "no level config: nothing spent";

    // The three calls follow each other without a frame, so the second start and the map load
    // certainly fall into the first start. Only one cost, one load and the launch's own map are
    // left to see.
    _manager->StartMission(*_missions->active, "play_button", &MapScene());
    _manager->StartMission(*_missions->active, "play_button", nullptr);
    _manager->LoadMapScene(true);
    EXPECT_EQ(_manager->Energy()->EnergyCount(), energy - 2) << "the second start is ignored before its energy";
    ASSERT_TRUE(Until([&] { return Running(); }));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(_screens->mapsShown, 1) << "the map load during the start was ignored";
}

TEST_F(GameLevelFlowTest, ALinearLevelWithoutItsResultScreenGrantsTheDefaultRewardAndAHouseLevelCountsNothing) {
    auto& save = Player();
    EnterLevel();
    level->showResult = false;
    // Read before the completion, so that the reward shows as a difference of exactly 50. Neither
    // the 40 Bucks that the level passes along nor the reward multiplier of 2.0 changes that
    // amount.
    const auto bucks = save.GetBucks();
    level->TryCompleteOnDemand();
    EXPECT_EQ(save.GetBucks(), bucks + 50) << "the default currency reward";
    // This HUD has no currency control, so the reward is granted without one to show it.
    EXPECT_EQ(_hud->GetCurrencyControl(Game::Currency::Bucks), nullptr);
    EXPECT_EQ(save.CompletedLevelsCount, 1);
    EXPECT_EQ(save.LevelNumber, 2);
    ASSERT_TRUE(Until([&] { return _screens->mapsShown == 2; })) << "the map loads behind the transition";
    EXPECT_FALSE(_screens->result);

    // A house level going up for sale: no reward, no counters.
    Platform::Scene* none = nullptr;
    auto start = _manager->StartHouseLevelAsync("TestLevel_2", "map_pin", none, false);
    EXPECT_TRUE(_hud->TransitionSplashVisible()) << "behind the splash even without a transition asked";
    Complete(start);
    ASSERT_TRUE(Until([&] { return Running(); }));
    EXPECT_EQ(save.LevelName.value_or(""), "TestLevel_2");
    // The flags belong to the component of the scene just built, so they have to be set again for
    // this level; those set on the first one went with it.
    level->showResult = false;
    level->putUpOnAuction = true;
    level->linear = false;
    level->TryCompleteOnDemand();
    EXPECT_EQ(save.GetBucks(), bucks + 50);
    EXPECT_EQ(save.CompletedLevelsCount, 1);
    EXPECT_EQ(save.LevelNumber, 2);
    EXPECT_TRUE(Until([&] { return _screens->mapsShown == 3; }));
    EXPECT_EQ(steps, (std::vector<std::string>{"030_1lvl_start"})) << "a house level reports no start step";
}

TEST_F(GameLevelFlowTest, LeavingALevelForAHouseStartsTheHouseBehindTheSplashInPlaceOfTheLevel) {
    EnterLevel();
    // Kept only to be compared by address. The wait needs it, because Running() alone would not
    // tell the house from the level being left.
    auto* first = level;
    _manager->LoadHouseScene("TestLevel_2", "map_pin", false);
    EXPECT_FALSE(_manager->IsLevelRunning());
    EXPECT_TRUE(_hud->TransitionSplashVisible());
    ASSERT_TRUE(Until([&] { return Running() && level != first; }));
    EXPECT_EQ(_manager->CurrentLevelScene()->Name(), "TestLevel_2");
    EXPECT_EQ(Platform::SceneManager::GetSceneByName("TestLevel_1"), nullptr);
    // There is no goal and no result entry: leaving for a house does not count as completing the
    // level, and the way there does not lead over the map.
    EXPECT_EQ(journal, (Journal{"handle TestLevel_1", "hide hints", "handle TestLevel_2"}));
    EXPECT_EQ(*Player().LevelName, "TestLevel_2");
    EXPECT_EQ(Player().LevelSource, "map_pin");
}

TEST_F(GameLevelFlowTest, RestartKeepsEnergyAndLevelClearsTheRecordAndReloadsTheScene) {
    EnterLevel();
    auto& save = Player();
    const auto energy = _manager->Energy()->EnergyCount();
    // A record placed here must be gone after the restart, while the level's name stays stamped.
    // The restart thus drops the progress within the level but not the choice of level.
    save.GetLevelSave(Game::LevelType::Default).LevelSceneName = "TestLevel_1";
    auto* first = level;
    _manager->RestartLevel();
    EXPECT_TRUE(_hud->TransitionSplashVisible());
    ASSERT_TRUE(Until([&] { return !_manager->IsLevelRunning(); })) << "stopped behind the splash";
    ASSERT_TRUE(Until([&] { return Running() && level != first; }));
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(_manager->Energy()->EnergyCount(), energy);
    EXPECT_EQ(_manager->CurrentLevel().Id(), "TestLevel_1");
    EXPECT_EQ(*save.LevelName, "TestLevel_1");
    EXPECT_FALSE(save.GetLevelSave(Game::LevelType::Default).LevelSceneName);
    EXPECT_TRUE(Until([&] { return !_hud->TransitionSplashVisible(); }));
    // The first entry is from entering the level. Together with the single "hide hints" it shows
    // that the restart hides the hints exactly once.
    EXPECT_EQ(journal.front(), "handle TestLevel_1");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hide hints"), 1);
}

// A level-up asked for in a level waits for a free game; a restart of the level is no free
// game at any moment between the old scene's unload and the new one's run, nor is a second
// restart taken while one is under way.
TEST_F(GameLevelFlowTest, ALevelUpWaitingInALevelIsNotShownByItsRestartButOnceTheLevelIsLeft) {
    EnterLevel();
    _manager->ShowLevelUpScreen();
    auto* first = level;
    _manager->RestartLevel();
    EXPECT_TRUE(_manager->IsLevelTransitionBusy());
    _manager->RestartLevel();
    bool unloaded = false;
    // The predicate also does the checking: in each frame it makes sure that no result screen has
    // opened, and it remembers whether the scene was ever gone. Testing only after the wait would
    // miss a screen shown for a moment between the two scenes.
    ASSERT_TRUE(Until([&] {
        unloaded = unloaded || !_manager->CurrentLevelScene();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "result"), 0) << "shown during the restart";
        return Running() && level != first && !_manager->IsLevelTransitionBusy();
    }));
    EXPECT_TRUE(unloaded) << "the old scene went before the new one ran";
    EXPECT_EQ(loads, 2) << "one restart";
    // Another second of game time, 20 frames of 50 ms, gives a late level-up the chance to appear
    // over the restarted level.
    for (int frame = 0; frame < 20; ++frame) Advance(50);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "result"), 0) << "not over the restarted level";
    _manager->ExitFromLevelToMap();
    ASSERT_TRUE(Until([&] { return std::count(journal.begin(), journal.end(), "result") == 1; })) << "shown on the map";
    ASSERT_TRUE(_screens->result);
    // A level-up on its own has only the progress stage, unlike the result of a completed level.
    EXPECT_EQ(_screens->result->AvailableStages, (std::set<Game::ResultScreenStageType>{Game::ResultScreenStageType::Progress}));
}

TEST_F(GameLevelFlowTest, LeavingForTheMapKeepsTheLevelAndTheMapsCloseResumesItOrDoesNothingWithoutOne) {
    EnterLevel();
    auto* left = level;
    _manager->ExitFromLevelToMap();
    // One exit, and not as a restart. Reading it through `left` works here because no frame has
    // run since the call, so the scene has not been awaited away yet.
    EXPECT_EQ(left->exits, (std::vector<bool>{false}));
    ASSERT_TRUE(Until([&] { return _screens->mapsShown == 2; }));
    EXPECT_FALSE(_manager->CurrentLevelScene());
    EXPECT_EQ(_manager->CurrentLevel().Id(), "TestLevel_1") << "kept so that it can be resumed";
    EXPECT_EQ(*Player().LevelName, "TestLevel_1");

    // Plays the player closing the map, with the callback from the latest ShowCurrentMap. As the
    // save still names a level, this loads it a second time.
    _screens->mapClosed();
    ASSERT_TRUE(Until([&] { return Running(); })) << "the map's own close switches to the saved level";

    level->TryCompleteOnDemand();
    _screens->resultClosed();
    ASSERT_TRUE(Until([&] { return _screens->mapsShown == 3 && !_manager->IsLevelTransitionBusy(); }));
    std::vector<std::string> lines;
    // The listener is added just before the close, so the first line it catches is the manager's
    // answer to it. The load count stays at 2: the first entry and the resumed level.
    auto log = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) { lines.push_back(entry.Message); });
    _screens->mapClosed();
    RunFrames(3);
    EXPECT_EQ(loads, 2) << "nothing to load";
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("no current level"), std::string::npos);
}

TEST_F(GameLevelFlowTest, ALoadThatFailsAfterTheRetriesIsReportedAndThePlayerIsBackOnTheMap) {
    struct Case {
        const char* name;
        std::function<void()> arrange;  // before the loads fail
        std::function<void()> load;     // what then loads the level
    };
    // Each case first sets up its situation and then triggers the load. `arrange` runs while loads
    // still succeed, since a restart needs a running level to begin with.
    const Case cases[] = {
        {"a mission's start", [] {}, [&] { _manager->StartMission(*_missions->active, "play_button", &MapScene()); }},
        {"a restart", [&] { EnterLevel(); }, [&] { _manager->RestartLevel(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        failLoads = true;
        // Read after `arrange`, so that a map shown during the preparation would not count as the
        // return.
        const int maps = _screens->mapsShown;
        std::vector<std::string> errors;
        auto log = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
            if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
        });
        c.load();
        ASSERT_TRUE(Until([&] { return _screens->mapsShown == maps + 1; }));
        // The retries are not reported one by one: the player's return brings a single error,
        // which carries the text thrown by the scene handle.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("TestLevel_1 cannot be reached"), std::string::npos);
        EXPECT_TRUE(Until([&] { return !_hud->TransitionSplashVisible(); })) << "not left behind the splash";
        EXPECT_FALSE(_manager->IsLevelRunning());
        EXPECT_FALSE(_manager->IsLevelTransitionBusy());

        // The handles read this switch by reference, so the next attempt succeeds. Closing the map
        // then takes the same road as resuming a level that was left.
        failLoads = false;
        _screens->mapClosed();
        EXPECT_TRUE(Until([&] { return Running(); })) << "the level is still stamped and can be tried again";
        // Returns to the map so that the next case starts from there. This is the second map since
        // the count was taken: one after the failure, one after this exit.
        _manager->ExitFromLevelToMap();
        ASSERT_TRUE(Until([&] { return _screens->mapsShown == maps + 2 && !_manager->IsLevelTransitionBusy(); }));
    }
}

TEST_F(GameLevelFlowTest, ALevelSceneWithAWrongFieldFailsAtOnceAndThePlayerIsBackOnTheMapWithTheSaveAsItWas) {
    // Registered without any fields, so the "Stars" of the document below is unknown to the
    // component and makes the scene invalid.
    Platform::ComponentTypes::Register<TestLevel>("TestLevel");
    document = R"({"Roots": [{"Name": "Level", "Components": [{"Type": "TestLevel", "Stars": 3}]}]})";
    auto& save = Player();
    const auto levelNumber = save.LevelNumber;
    const auto completed = save.CompletedLevelsCount;
    const int maps = _screens->mapsShown;
    std::vector<std::string> errors;
    auto log = Platform::Console::AddListener([&](const Platform::ConsoleEntry& entry) {
        if (entry.Type == Platform::LogType::Error) errors.push_back(entry.Message);
    });
    _manager->StartMission(*_missions->active, "play_button", &MapScene());
    const auto energy = _manager->Energy()->EnergyCount();  // after the start's cost
    ASSERT_TRUE(Until([&] { return _screens->mapsShown == maps + 1 && !_manager->IsLevelTransitionBusy(); }));
    // This wait is meant to run out. It spends the full 20 seconds of game time looking for a
    // second map, and its result is dropped because the next line checks the count.
    Until([&] { return _screens->mapsShown > maps + 1; });
    EXPECT_EQ(_screens->mapsShown, maps + 1) << "back on the map once";
    // An invalid asset would fail the same way again, so it is given up after one attempt, unlike
    // content that cannot be reached.
    EXPECT_EQ(loads, 1) << "no retry";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The asset 'TestLevel_1' is not valid at 'Level', field 'TestLevel.Stars'"), std::string::npos) << errors[0];
    EXPECT_EQ(nullptr, Platform::SceneManager::GetSceneByName("TestLevel_1")) << "no half-made scene";
    EXPECT_FALSE(_manager->IsLevelRunning());
    EXPECT_EQ(save.LevelNumber, levelNumber);
    EXPECT_EQ(save.CompletedLevelsCount, completed);
    EXPECT_EQ(save.LevelName, std::optional<std::string>("TestLevel_1")) << "still stamped, to be tried again";
    EXPECT_EQ(_manager->Energy()->EnergyCount(), energy);
}

// A bundle is cached once downloaded: a level nested without end would be read at every start.
TEST_F(GameLevelFlowTest, ALevelSceneNestedWithoutEndFailsEachStartWithOneErrorAndThePlayerIsBackOnTheMap) {
    // This time the field is declared, so the name "Linear" is valid and the depth of its value is
    // what the load fails on.
    Platform::ComponentTypes::Register<TestLevel>("TestLevel", [](Platform::ReadOnlyMembers<TestLevel>& m) { m.Field("Linear", &TestLevel::linear); });
    // The brackets are balanced, 100,000 opened and as many closed. The text is therefore well
    // formed apart from its depth, which is far beyond the limit of 256 and must end in an error,
    // not in an exhausted stack.
    document = R"({"Roots": [{"Name": "Level", "Components": [{"Type": "TestLevel", "Linear": )" + std::string(100'000, '[') +
               std::string(100'000, ']') + "}]}]}";
    // The second round shows that the first failure leaves nothing behind that blocks or changes
    // the next start. Two starts cost 4 energy, which a full store of 5 covers.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const auto errors = StartBackToTheMap();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("The asset 'TestLevel_1' is not valid JSON: the document is nested deeper than 256 levels."),
                  std::string::npos)
            << errors[0];
        EXPECT_EQ(nullptr, Platform::SceneManager::GetSceneByName("TestLevel_1"));
        EXPECT_FALSE(_manager->IsLevelRunning());
        EXPECT_EQ(Player().LevelName, std::optional<std::string>("TestLevel_1")) << "still stamped: the next start tries it again";
    }
}

// The level road retries its download without end while the network fails; a data folder that
// cannot take the bundle refuses every attempt the same way.
TEST_F(GameLevelFlowTest, ADataFolderThatCannotStoreTheLevelEndsItsStartAtOnceWithTheReasonAndThePlayerIsBackOnTheMap) {
    struct Case {
        const char* name;
        int error;
        const char* reason;
    };
    // The expected reasons are the C library's messages for the two errno values, as strerror
    // gives them when the download builds its text.
    for (const Case& c : {Case{"a full data folder", ENOSPC, "No space left on device"}, Case{"a read-only one", EROFS, "Read-only file system"}}) {
        SCOPED_TRACE(c.name);
        refusedStore = c.error;
        // Reset for each case, so that the expected count of 1 holds for the second one as well.
        downloads = 0;
        const auto errors = StartBackToTheMap();
        EXPECT_EQ(downloads, 1) << "no attempt after the device refused";
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("TestLevel_1"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("The bundle 'Scenes_1' cannot be stored"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_TRUE(Until([&] { return !_hud->TransitionSplashVisible(); })) << "not left behind the splash";
        EXPECT_FALSE(_manager->IsLevelRunning());
    }
}

TEST_F(GameLevelFlowTest, CompletionWithoutACurrentLevelAndTheStoreAlreadyOpenDoNothing) {
    const auto levelNumber = Player().LevelNumber;
    // The launch ended on the map and no level has been entered, so there is nothing to complete.
    // The arguments would otherwise count as a full success with 3 stars, which makes an unwanted
    // change of the save visible.
    _manager->CompleteLevel(nullptr, nullptr, 0, 1, 3, 0, {}, true, false, true, {});
    _manager->CompleteLiveOpsLevel(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Player().LevelNumber, levelNumber);
    EXPECT_EQ(Player().CompletedLevelsCount, 0);

    // The same request is made twice, first with the store open and then closed. One journal entry
    // in the end means that the first was dropped before it reached the store.
    _screens->storeOpen = true;
    _manager->ShowStoreScreen("hud", Game::ActionInitiator::User);
    _screens->storeOpen = false;
    _manager->ShowStoreScreen("hud", Game::ActionInitiator::User);
    EXPECT_EQ(journal, (Journal{"store hud"}));
}

TEST_F(GameLevelFlowTest, TheStartStepsOfTheFirstFiveLevelsAreReportedByTheLevelsAlreadyCompleted) {
    // Six calls give five steps: 0 completed levels reports the first level's start, 4 the
    // fifth's, and 5 reports nothing.
    for (int completed = 0; completed <= 5; ++completed) GameManager::TrackTutorialStep(completed);
    EXPECT_EQ(steps, (std::vector<std::string>{"030_1lvl_start", "090_2lvl_start", "190_3lvl_start", "210_4lvl_start",
                                               "270_5lvl_start"}));
}

TEST_F(GameLevelFlowTest, TheMapOpensFocusedOnAHouseOnlyWhenOneIsNamed) {
    // The house id becomes the focus handed to the map, which the journal shows as "map focused
    // house_7". The second call names none and must not inherit the first one's focus.
    _manager->LoadMapScene(false, {}, {}, "house_7");
    RunFrames(1);
    _manager->LoadMapScene(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"hide hints", "map focused house_7", "hide hints", "map"}));
}

TEST_F(GameLevelFlowTest, PauseAndResumeAroundALevelKeepItRunning) {
    EnterLevel();
    // Paused and resumed without a frame in between; the frames afterwards let a delayed reaction
    // show before the level and its input are checked.
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    RunFrames(2);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(_manager->Input().Player().enabled());
}

TEST_F(GameLevelFlowTest, ATearDownClearsTheLevelAndTheNeighboursAndARebuildEntersTheMapAgain) {
    EnterLevel();
    auto deinit = _manager->DeinitAsync({});
    Complete(deinit);
    EXPECT_FALSE(_manager->CurrentLevelScene());
    EXPECT_TRUE(_manager->CurrentLevel().Id().empty());
    // Only the presence of the three entries is checked, not their order, so the teardown may
    // rearrange these steps freely.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "hide hints at once"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "missions deinit"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "actions deinit"), journal.end());
    const auto maps = _screens->mapsShown;
    // The same manager object is initialised again after its teardown, and like the launch this
    // ends with one more map shown.
    auto init = _manager->InitAsync(Game::GameReinitSource::CloudSaveApplying, {});
    Complete(init);
    EXPECT_EQ(_screens->mapsShown, maps + 1);
}

class MapTutorialsTest : public GameLevelFlowTest {
protected:
    std::string SettingsJson() const override {
        std::string json = FlowSettings;
        const std::string at = R"("_ftueFreeEnergyLevels": 0)";
        // Repeats the replaced setting and adds a tutorial list behind it. The original text must
        // be present, since the position found goes unchecked into replace. The 30 minutes come
        // back later as the argument of the energy tutorial's action.
        json.replace(json.find(at), at.size(),
                     R"("_ftueFreeEnergyLevels": 0, "_tutorials": [{"_tutorialUnlimitedEnergyMinutes": 30, "_tutorialAfterLevel": 1}])");
        return json;
    }
};

TEST_F(MapTutorialsTest, TheMapQueuesTheTutorialsThatAreDueOnceItIsShown) {
    _manager->LoadMapScene(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"hide hints", "map"})) << "nothing is due for a new player with energy";

    journal.clear();
    // Both mission counts are raised to 1, which meets the threshold of 1 in the tutorial settings
    // and in the contests' VoteTutorialAfterLevel. With them at 0, the map above queued nothing.
    _neighbours->completedMissions = 1;
    _missions->completed = 1;
    _contests->voteEnabled = true;
    _contests->tutorialStage = true;
    _contests->readySlot = 2;
    _manager->LoadMapScene(false);
    RunFrames(1);
    // The order of the queue is part of the check. The arguments come from different places: 30 is
    // the tutorial's minutes and 2 the ready slot, while the other two actions carry 0.
    EXPECT_EQ(journal, (Journal{"hide hints", "map", "action VoteVariantsTutorialAction 0", "action EnergyTutorialAction 30",
                                "action LiveOpsTutorialAction 0", "action LiveOpsCheckResultsAction 2"}));
    ASSERT_EQ(_screens->actions.size(), 4u);
    // Queuing an action does not start it, so the test calls the callback of the third one,
    // LiveOpsTutorialAction. Clearing the journal does not empty `actions`, so the index is used
    // before another map load adds to the list.
    _screens->actions[2].Started();
    EXPECT_EQ(_contests->tutorialsStarted, 1) << "the contests' tutorial starts with its action";

    journal.clear();
    // With two of the flags off, just their actions drop out. The energy and contests' tutorials
    // are still due and are queued again in the same order.
    Player().Tutorials().ShowVoteVariantsTutorial = false;
    Player().Tutorials().ShowLiveOpsCheckResultsTutorial = false;
    _manager->LoadMapScene(false);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"hide hints", "map", "action EnergyTutorialAction 30", "action LiveOpsTutorialAction 0"}))
        << "the save's tutorial flags are off";
}

}  // namespace
