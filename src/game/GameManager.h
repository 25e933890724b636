#pragma once
// The game controller: initialises the game layer when the host hands over, and answers the
// application's pause and resume.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "decor/RedecorController.h"
#include "economy/CurrencyPackTransfersController.h"
#include "economy/EnergyController.h"
#include "economy/IGameFlow.h"
#include "economy/ProgressController.h"
#include "framework/Singleton.h"
#include "game/DecorGameLayer.h"
#include "game/GameFeatureRegistry.h"
#include "game/GameHudManager.h"
#include "assets/ISceneHandle.h"
#include "game/GameFlowLinks.h"
#include "game/GameInputActions.h"
#include "game/GameLayerBindings.h"
#include "game/LevelSettings.h"
#include "platform/animation/ParticleSystem.h"
#include "state/Currency.h"
#include "state/LevelRewardsSettings.h"
#include "state/RewardSettings.h"
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform {
class Scene;
class Sprite;
}

namespace Game {

class RoomDesign;
class Mission;

/// What level completion hands to the result screen.
struct ResultSettings {
    std::shared_ptr<Platform::Sprite> photoBefore;
    std::shared_ptr<Platform::Sprite> photoAfter;
    std::int32_t qualityStars = 0;
    /// 0 to 1.
    float progress = 0;
    std::int32_t xp = 0;
    /// Empty when the level number has no reward.
    std::optional<RewardSettings> reward;
    LevelCurrencyReward currencyReward;
    std::map<Currency, std::int32_t> earnedCurrency;
};

/// Who asked for a build of the game layer; both run the same steps.
enum class GameReinitSource : std::int32_t { None = 0, Launch = 1, CloudSaveApplying = 2 };

class LocalizationServiceHandler;
class GameSaveData;
class GameSettings;

/// One per game scene, found through Instance (null before the scene exists). Besides the
/// player's save, the settings hub and the platform services' views of them, the game layer is
/// the feature controllers the composition root registered in Features(). Main thread.
class GameManager : public Wendax::Singleton<GameManager>, public IGameFlow {
public:
    static constexpr const char* LaunchStartedMessage = "GameManager.LaunchAsync";
    /// The scene that holds the controller and survives every tear-down of the game layer.
    static constexpr const char* MainSceneName = "Main";
    /// The tween capacity reserved at launch.
    static constexpr std::size_t TweensCapacity = 500;
    static constexpr std::size_t SequencesCapacity = 50;
    /// The names of the features the controller builds at their own steps, in the build order.
    static constexpr const char* RenovationUISettingsStep = "RenovationUISettings";
    static constexpr const char* GlobalMissionsHandlerStep = "GlobalMissionsHandler";
    static constexpr const char* GameEventsControllerStep = "GameEventsController";
    static constexpr const char* RecyclingControllerStep = "RecyclingController";
    static constexpr const char* MapObjectsControllerStep = "MapObjectsController";
    static constexpr const char* StoreOffersHandlerStep = "StoreOffersHandler";
    static constexpr const char* HouseOffersControllerStep = "HouseOffersController";
    static constexpr const char* NarrativeControllerStep = "NarrativeController";
    static constexpr const char* ProductsUnlockHandlerStep = "ProductsUnlockHandler";
    static constexpr const char* LiveOpsManagerStep = "LiveOpsManager";

    // --- designer-set parts of the "Main" scene; they survive every tear-down ---
    /// The inactive template the live HUD is cloned from: it is deactivated, named "HUD Template",
    /// and its place among its siblings is where the live HUD goes.
    void SetHudManagerTemplate(GameHudManager* hudTemplate);
    void SetDefaultLight(Platform::GameObject* light) { _defaultLight = light; }
    void SetSponge(Platform::GameObject* sponge, Platform::ParticleSystem* spongeFx) {
        _sponge = sponge;
        _spongeFx = spongeFx;
    }
    Platform::GameObject* Sponge() const { return _sponge.Get(); }
    Platform::ParticleSystem* SpongeFx() const { return _spongeFx.Get(); }
    /// The live HUD made from the template, or null.
    GameHudManager* HudManager() const { return _hudManager.Get(); }
    /// The menu input actions, made at launch when absent.
    GameInputActions* InputActions() const { return _input.get(); }
    /// The screens' camera, or null.
    static Platform::Camera* UiCamera();

    /// Whether the default light's scene object is active (false without a light).
    bool DefaultLightEnabled() const;
    void SetDefaultLightEnabled(bool enabled);
    /// Visible: the UI camera's culling mask is not 0. Setting another value gives the camera the
    /// mask remembered at launch (true) or 0 (false) and raises UiVisibilityChanged.
    bool UiVisible() const;
    void SetUiVisible(bool visible);
    Platform::Event<bool> UiVisibilityChanged;
    /// A level started (its "Level start" line), and a level's completion was counted (after its
    /// rewards, before the next scene loads).
    Platform::Event<> LevelStarted;
    Platform::Event<> LevelCompleted;

    /// Makes the live HUD from the template (nothing when one exists or there is no template).
    void CreateHudManager();
    /// Destroys the live HUD (nothing without one).
    void DestroyHudManager();

    /// Once per process: binds the services' views of the game, the clock and the music loader,
    /// then builds the game layer with InitAsync(Launch). Fails with OperationCanceledException
    /// when cancelled before it begins, InvalidOperationException when already launched or
    /// without a player save, and with the build's error when the build fails (the error is
    /// logged for the player's report; a later launch may retry).
    Platform::Task<void> LaunchAsync(Platform::CancellationToken cancellationToken);
    bool IsLaunched() const { return _launched; }

    /// Builds the game layer in its fixed order, each step logged: the review status, the default
    /// light and the menu input; the save's analytics subscription, the first-launch grant and the
    /// ambient-occlusion default; the HUD from its template with the counters set at once; the
    /// condition registry and the content libraries; experience, energy and the features at their
    /// steps (see the *Step names); the background bundle downloads; the decoration controller,
    /// the condition handlers and the inventory; then the deferred components are released. Each
    /// step's line goes to the start-up logger when there is one. A broken progress or energy
    /// block is logged and leaves that controller out.
    /// Fails with InvalidOperationException while another build or tear-down runs, when the
    /// layer is built, without a player save, or with features but no settings hub. What a
    /// failed build left behind is torn down before the next one starts.
    Platform::Task<void> InitAsync(GameReinitSource source, Platform::CancellationToken cancellationToken);
    /// Tears the game layer down: every scene but the controller's own and "Main" is unloaded
    /// one at a time, then the features and controllers go in the tear-down's order, the HUD is
    /// destroyed, components are deferred again and the layer's listeners are dropped.
    /// Fails with InvalidOperationException while another build or tear-down runs or when the
    /// layer is not built, and with OperationCanceledException when cancelled during an unload
    /// (the controllers are then kept).
    Platform::Task<void> DeinitAsync(Platform::CancellationToken cancellationToken);
    bool IsInited() const { return _isInited; }

    /// The decoration economy, bound to the save while the game layer exists.
    RedecorController& DecorObjectsController() { return _decorObjectsController; }

    /// The feature controllers, filled before the launch. Features named after one of the
    /// controller's steps are built at that step, the others after the last of them.
    GameFeatureRegistry& Features() { return _features; }
    const GameFeatureRegistry& Features() const { return _features; }

    /// The player's language handler, kept for the settings screen.
    void AttachLocalizationServiceHandler(std::shared_ptr<LocalizationServiceHandler> handler);
    const std::shared_ptr<LocalizationServiceHandler>& GetLocalizationServiceHandler() const {
        return _localizationServiceHandler;
    }

    // What the economy reads of the game layer (IGameFlow); null before the launch.
    Game::EnergyController* Energy() override { return _energyController.get(); }
    Game::ProgressController* Progress() override { return _progressController.get(); }
    /// The currency pack deliveries: nothing creates them, so this stays null (dormant).
    Game::CurrencyPackTransfersController* CurrencyPackTransfers() const { return _currencyPackTransfersController.get(); }
    /// The game's HUD of the loaded scenes, or null.
    IGameHud* Hud() override { return GameHudManager::Instance(); }
    /// The result screen with only its progress stage; its close hides the splash after 0.1 s.
    void ShowLevelUpScreen() override;
    /// The next energy tutorial row: due with energy on and (enough completed missions, or not
    /// unlimited and too little energy for a level).
    bool IsEnergyTutorialEnabled(std::int32_t& unlimitedMinutes) override;

    // ===== Level flow (GameManagerLevelFlow.cpp) =====
    /// The tutorial steps reported at the start of the first five mission levels.
    static constexpr const char* StartLevelAnalyticsEventNames[] = {"030_1lvl_start", "090_2lvl_start", "190_3lvl_start",
                                                                    "210_4lvl_start", "270_5lvl_start"};
    static constexpr const char* OfficeSceneName = "office_gg_plan";
    using SceneHandleFactory = std::function<std::unique_ptr<ISceneHandle>(const std::string& key)>;
    /// How level scene handles are made (the asset service's by default; tests give their own).
    static void SetSceneHandleFactory(SceneHandleFactory factory);

    /// Spends the level's energy, then starts the mission's level. Fire-and-forget; ignored while
    /// another start or map load is under way, and without a level for the mission (no energy is
    /// spent then).
    void StartMission(const Mission& mission, const std::string& source, Platform::Scene* unloadScene);
    /// Starts the mission's level without spending energy; nothing without a level for it.
    Platform::Task<void> StartMissionLevelAsync(const Mission& mission, std::string source, Platform::Scene* unloadScene);
    /// The house level of `levelScene`, always behind the transition splash; the last two
    /// arguments have no effect.
    Platform::Task<void> StartHouseLevelAsync(std::string levelScene, std::string source, Platform::Scene* unloadScene,
                                              bool showTransition = true, std::function<void()> shownCallback = {});
    /// The room of a design contest. Fire-and-forget.
    void StartLiveOpsEventLevelAsync(LiveOpsEventPtr liveOpsEvent, const std::string& source, Platform::Scene* unloadScene);
    /// The common start: splash, unload, stamp, then the switch runs on its own (the task ends
    /// before the level has loaded). Ignored while another start or map load is under way.
    Platform::Task<void> StartLevelAsync(LevelSettings level, std::string source, Platform::Scene* unloadScene);
    /// Leaves the running level and starts the house level of `levelScene`; the transition
    /// arguments have no effect.
    void LoadHouseScene(const std::string& levelScene, const std::string& source, bool showTransition = true,
                        std::function<void()> shownCallback = {});
    /// Dormant: the office as a house level.
    void LoadOfficeScene(const std::string& source, bool showTransition = true, std::function<void()> shownCallback = {});

    /// Stamps the level into the save (none: an empty name and Default).
    void SetCurrentLevel(const LevelSettings* level, const std::string& source);
    void ClearCurrentLevel();
    /// Loads the level the save names. Fire-and-forget; a failed load is reported and the player
    /// is returned to the map.
    void SwitchToLevel(std::function<void()> shownCallback = {});
    /// ArgumentException "GameSaveData.Instance.LevelName is null or empty" without a saved level.
    Platform::Task<void> LoadLevelAsync(Platform::CancellationToken cancellationToken);
    Platform::Task<void> UnloadLevelAsync(Platform::CancellationToken cancellationToken);
    /// The given scene when still valid, else the loaded level.
    Platform::Task<void> UnloadSceneOrLoadedLevel(Platform::Scene* unloadScene);
    void RunLevel();
    /// The arguments have no effect.
    void StopLevel(bool isWin = false, std::int32_t stars = 0, std::int32_t spentBudget = 0);
    /// Whether the asset service reaches content under the level's id. Dormant.
    Platform::Task<bool> IsLevelReachable(const LevelSettings& level);

    /// Called once by the level scene when its stage is complete; nothing without a current level.
    void CompleteLevel(std::shared_ptr<Platform::Sprite> photoBefore, std::shared_ptr<Platform::Sprite> photoAfter,
                       std::int32_t spentBudget, float progress, std::int32_t qualityStars, std::int32_t xp,
                       const LevelCurrencyReward& currencyReward, bool showResult, bool showPutUpOnAuction,
                       bool isLinearLevel, const std::map<Currency, std::int32_t>& earnedCurrency);
    /// Called by a contest room instead of CompleteLevel.
    void CompleteLiveOpsLevel(LiveOpsEventPtr liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                              std::shared_ptr<Platform::Sprite> photoBefore, std::shared_ptr<Platform::Sprite> photoAfter);
    void ShowResultScreen(const ResultSettings& resultSettings, bool incrementLevelNumber);
    void MoveToNextLevel(bool incrementLevelNumber);
    /// Loads the map. Fire-and-forget; ignored while another start or map load is under way.
    void LoadMapScene(bool showTransition, std::function<void()> transitShownCallback = {},
                      std::function<void()> shownCallback = {}, const std::string& focusMapHouseId = {});
    /// Reloads the running level from a fresh level record behind the splash. Fire-and-forget.
    void RestartLevel();
    /// Leaves the running level for the map.
    void ExitFromLevelToMap();
    /// Nothing while a store screen is open.
    void ShowStoreScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                         std::optional<std::int32_t> sortingOrder = std::nullopt,
                         std::optional<float> plainDistance = std::nullopt);
    void ShowTicketsRewardScreenIfNeeded() {}

    // What the map queues once it is shown.
    void ShowVoteVariantsTutorial();
    void ShowEnergyTutorialPopup();
    void ShowAdsInformationPopup();
    void StartLiveOpsTutorial();
    void StartLiveopsCheckResultsTutorial();

    /// The start step of the first five levels by the number already completed.
    static void TrackTutorialStep(std::int32_t levelIndex);
    static bool IsMainQueueLevel(LevelType levelType) { return levelType == LevelType::Default; }
    std::string GetLevelTrackingName() const { return GetLevelTrackingName(_currentLevel); }
    static std::string GetLevelTrackingName(const LevelSettings& levelSettings);

    /// The level being played or last left; empty after a completion.
    const LevelSettings& CurrentLevel() const { return _currentLevel; }
    /// The loaded level scene, or null.
    Platform::Scene* CurrentLevelScene() const;
    bool IsLevelRunning() const { return _isLevelRunning; }
    /// A level start or map load is under way.
    bool IsLevelTransitionBusy() const { return _levelTransitionBusy; }
    /// The menu input actions; the "Player" map is on while a level runs.
    GameInputActions& Input();
    // ===== end of level flow =====

protected:
    /// The reminders come first; while the layer is built, a pause stores the game clock and a resume
    /// lets the features catch up with the clock.
    void OnApplicationPause(bool paused) override;
    /// Tears the built features down, defers scene components again and unbinds the services' views.
    void OnDestroy() override;

private:
    /// One background run of the content bundles, on the launch's token, when there is an asset
    /// service and a bundle registry.
    static void StartBackgroundDownloads(Platform::CancellationToken cancellationToken);
    void BindServices();
    static void UnbindServices();
    void CreateProgress(GameSaveData& save, const GameSettings& settings);
    void CreateEnergy(GameSaveData& save, const GameSettings& settings);
    /// Logs the step's line and builds the feature added under that name, when there is one.
    Platform::Task<void> InitFeatureStep(const char* name, GameSaveData& save, const GameSettings* settings,
                                         Platform::CancellationToken cancellationToken);
    void CreateHud(const GameSaveData& save);
    void InitDecoration(GameSaveData& save, const GameSettings& settings);
    static void InitInventory(GameSaveData& save);
    /// Undoes every build step in the tear-down's order; safe on a partial build and when nothing
    /// was built.
    void TeardownLayer();
    void DisposeEnergy();
    /// Unloads every loaded scene not named `keep` or "Main", one at a time, a frame at a time.
    static Platform::Task<void> UnloadOtherScenes(const std::string& keep, Platform::CancellationToken cancellationToken);

    GameFeatureRegistry _features;
    std::shared_ptr<GameLayerBindings> _bindings;
    std::shared_ptr<LocalizationServiceHandler> _localizationServiceHandler;
    std::unique_ptr<Game::ProgressController> _progressController;
    std::unique_ptr<Game::EnergyController> _energyController;
    std::unique_ptr<Game::CurrencyPackTransfersController> _currencyPackTransfersController;
    RedecorController _decorObjectsController;
    DecorGameLayer _decorGameLayer;
    Platform::Subscription _currencyAnalytics;
    Platform::ObjectRef<GameHudManager> _hudManagerTemplate;
    Platform::ObjectRef<GameHudManager> _hudManager;
    std::size_t _hudManagerSiblingIndex = 0;
    Platform::ObjectRef<Platform::GameObject> _defaultLight;
    Platform::ObjectRef<Platform::GameObject> _sponge;
    Platform::ObjectRef<Platform::ParticleSystem> _spongeFx;
    std::unique_ptr<GameInputActions> _input;
    int _uiCullingMask = -1;
    bool _economyCreated = false;
    bool _launched = false;
    bool _isInited = false;
    /// An init or deinit is running.
    bool _busy = false;
    /// A build started and was not torn down since.
    bool _layerBuilt = false;

    // ===== Level flow state =====
    /// Enters the game at the end of a build: the level in progress during the first levels,
    /// else the map.
    Platform::Task<void> StartGameRoutine(Platform::CancellationToken cancellationToken);
    /// Loads the map and completes once the map screen has been shown.
    Platform::Task<void> LoadOfficeSceneOrMapScene(Platform::CancellationToken cancellationToken);
    /// Cover and uncover the screen with the HUD's splash, polling once a frame; at once without a HUD.
    static Platform::Task<void> ShowTransition();
    static Platform::Task<void> HideTransition();
    Platform::Task<void> StartMissionAsync(Mission mission, std::string source, Platform::ObjectRef<Platform::Scene> unloadScene);
    Platform::Task<void> StartLevelRoutine(LevelSettings level, std::string source, Platform::ObjectRef<Platform::Scene> unloadScene);
    Platform::Task<void> SwitchToLevelAsync(std::function<void()> shownCallback);
    /// LoadLevelAsync; a failure but cancellation (the retries gave up, no level named) is logged,
    /// the handle dropped and false returned: the caller takes the player back to the map.
    Platform::Task<bool> TryLoadLevelAsync();
    Platform::Task<void> LoadMapSceneAsync(bool showTransition, std::function<void()> transitShownCallback,
                                           std::function<void()> shownCallback, std::string focusMapHouseId);
    Platform::Task<void> RestartLevelAsync();
    /// The level-up screen once the map is free: no level (nor its result screen), no transition,
    /// no in-game action (a tutorial) running and no tutorial shown, which would hold the input or
    /// shade the screen.
    Platform::Task<void> ShowLevelUpScreenAsync();
    bool _levelUpWaiting = false;
    /// The level-flow part of the tear-down: hints, open screens, missions, the action queue.
    void TeardownLevelFlow();
    static void ReleaseLevelObjects();

    LevelSettings _currentLevel;
    std::unique_ptr<ISceneHandle> _levelSceneHandle;
    bool _isLevelRunning = false;
    /// A level start or map load is under way (from the first step to the map or the level).
    bool _levelTransitionBusy = false;
};

}  // namespace Game
