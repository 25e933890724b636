#pragma once
// The game controller: initialises the game layer when the host hands over, and answers the
// application's pause and resume.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "decor/RedecorController.h"
#include "economy/EnergyController.h"
#include "economy/IGameFlow.h"
#include "economy/ProgressController.h"
#include "framework/Singleton.h"
#include "game/DecorGameLayer.h"
#include "game/GameFeatureRegistry.h"
#include "game/GameHudManager.h"
#include "game/GameInputActions.h"
#include "game/GameLayerBindings.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Game {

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
    /// the condition handlers and the inventory; then the deferred components are released on the
    /// next frame. A broken progress or energy block is logged and leaves that controller out.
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
    /// The game's HUD of the loaded scenes, or null.
    IGameHud* Hud() override { return GameHudManager::Instance(); }
    /// No result screen yet: nothing opens.
    void ShowLevelUpScreen() override;
    /// The next energy tutorial row: due with energy on and (enough completed missions, or not
    /// unlimited and too little energy for a level).
    bool IsEnergyTutorialEnabled(std::int32_t& unlimitedMinutes) override;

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
};

}  // namespace Game
