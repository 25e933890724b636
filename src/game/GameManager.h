#pragma once
// The game controller: initialises the game layer when the host hands over, and answers the
// application's pause and resume.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "decor/RedecorController.h"
#include "economy/EnergyController.h"
#include "economy/IGameFlow.h"
#include "economy/ProgressController.h"
#include "framework/Singleton.h"
#include "game/DecorGameLayer.h"
#include "game/GameFeatureRegistry.h"
#include "game/GameHudManager.h"
#include "game/GameLayerBindings.h"
#include "game/LevelSettings.h"
#include "state/Currency.h"
#include "state/LevelRewardsSettings.h"
#include "state/RewardSettings.h"
#include "platform/core/Event.h"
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

    /// Once per process: binds the services' views of the game, the clock and the music loader,
    /// then builds the game layer with InitAsync(Launch). Fails with OperationCanceledException
    /// when cancelled before it begins, InvalidOperationException when already launched or
    /// without a player save, and with the build's error when the build fails (the error is
    /// logged for the player's report; a later launch may retry).
    Platform::Task<void> LaunchAsync(Platform::CancellationToken cancellationToken);
    bool IsLaunched() const { return _launched; }

    /// Builds the game layer: the save's analytics subscription, the first-launch grant and the
    /// ambient-occlusion default, the condition registry, the content libraries, experience and
    /// energy, the features, the background bundle downloads, the decoration controller, the
    /// condition handlers and the inventory, then releases the deferred components on the next
    /// frame. A broken progress or energy block is logged and leaves that controller out.
    /// Fails with InvalidOperationException while another build or tear-down runs, when the
    /// layer is built, without a player save, or with features but no settings hub. What a
    /// failed build left behind is torn down before the next one starts.
    Platform::Task<void> InitAsync(GameReinitSource source, Platform::CancellationToken cancellationToken);
    /// Tears the game layer down: every scene but the controller's own and "Main" is unloaded
    /// one at a time, then the features and controllers go and components are deferred again.
    /// Fails with InvalidOperationException while another build or tear-down runs or when the
    /// layer is not built, and with OperationCanceledException when cancelled during an unload
    /// (the controllers are then kept).
    Platform::Task<void> DeinitAsync(Platform::CancellationToken cancellationToken);
    bool IsInited() const { return _isInited; }

    /// The decoration economy, bound to the save while the game layer exists.
    RedecorController& DecorObjectsController() { return _decorObjectsController; }

    /// The feature controllers, filled before the launch.
    GameFeatureRegistry& Features() { return _features; }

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

    // ===== Level flow (GameManagerLevelFlow.cpp) =====
    /// Spends the level's energy, then starts the mission's level. Fire-and-forget.
    void StartMission(const Mission& mission, const std::string& source, Platform::Scene* unloadScene);
    /// Called once by the level scene when its stage is complete.
    void CompleteLevel(std::shared_ptr<Platform::Sprite> photoBefore, std::shared_ptr<Platform::Sprite> photoAfter,
                       std::int32_t spentBudget, float progress, std::int32_t qualityStars, std::int32_t xp,
                       const LevelCurrencyReward& currencyReward, bool showResult, bool showPutUpOnAuction,
                       bool isLinearLevel, const std::map<Currency, std::int32_t>& earnedCurrency);
    /// Called by a contest room instead of CompleteLevel.
    void CompleteLiveOpsLevel(LiveOpsEventPtr liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                              std::shared_ptr<Platform::Sprite> photoBefore, std::shared_ptr<Platform::Sprite> photoAfter);
    /// Reloads the running level from a fresh level record behind the splash. Fire-and-forget.
    void RestartLevel();
    /// Leaves the running level for the map.
    void ExitFromLevelToMap();
    /// Leaves the running level and starts the house level of `levelScene`; the transition
    /// arguments have no effect.
    void LoadHouseScene(const std::string& levelScene, const std::string& source, bool showTransition = true,
                        std::function<void()> shownCallback = {});
    /// The level being played or last left; empty after a completion.
    const LevelSettings& CurrentLevel() const { return _currentLevel; }
    bool IsLevelRunning() const { return _isLevelRunning; }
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
    void CreateEconomy(GameSaveData& save, const GameSettings& settings);
    void DestroyEconomy();
    /// The furniture, trash and item libraries, in that order; one that cannot be loaded is
    /// logged and left out.
    static void InitLibraries();
    void InitDecoration(GameSaveData& save, const GameSettings& settings);
    static void InitInventory(GameSaveData& save);
    /// Undoes every build step; safe on a partial build and when nothing was built.
    void TeardownLayer();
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
    bool _economyCreated = false;
    bool _launched = false;
    bool _isInited = false;
    /// An init or deinit is running.
    bool _busy = false;
    /// A build started and was not torn down since.
    bool _layerBuilt = false;

    // ===== Level flow state =====
    LevelSettings _currentLevel;
    bool _isLevelRunning = false;
};

}  // namespace Game
