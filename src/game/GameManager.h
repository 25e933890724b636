#pragma once
// The game controller: initialises the game layer when the host hands over, and answers the
// application's pause and resume.
#include <memory>

#include "decor/RedecorController.h"
#include "economy/EnergyController.h"
#include "economy/IGameFlow.h"
#include "economy/ProgressController.h"
#include "framework/Singleton.h"
#include "game/DecorGameLayer.h"
#include "game/GameFeatureRegistry.h"
#include "game/GameHudManager.h"
#include "game/GameLayerBindings.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Game {

class LocalizationServiceHandler;
class GameSaveData;
class GameSettings;

/// One per game scene, found through Instance (null before the scene exists). Besides the
/// player's save, the settings hub and the platform services' views of them, the game layer is
/// the feature controllers the composition root registered in Features(). Main thread.
class GameManager : public Wendax::Singleton<GameManager>, public IGameFlow {
public:
    static constexpr const char* LaunchStartedMessage = "GameManager.LaunchAsync";

    /// In order: binds the services' views of the game, gives the sound manager its music
    /// loader, grants a first launch its starting currencies (saved at once), fills the
    /// condition registry, initialises the content libraries, creates the experience and energy
    /// controllers, builds the features, starts the background download of content bundles,
    /// binds the decoration controller, subscribes the condition handlers, runs the inventory's
    /// start-up step, then releases the deferred scene components. A broken
    /// progress or energy block is logged and leaves that controller out. Fails with
    /// OperationCanceledException when cancelled before it begins, InvalidOperationException
    /// when already launched, without a player save, or with features but no settings hub; a
    /// feature's failure ends it with that error, the game not launched.
    Platform::Task<void> LaunchAsync(Platform::CancellationToken cancellationToken);
    bool IsLaunched() const { return _launched; }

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

protected:
    /// The reminders come first; on pause the game clock then stores the trusted time, on resume
    /// a launched game's features catch up with the clock.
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

    GameFeatureRegistry _features;
    std::shared_ptr<GameLayerBindings> _bindings;
    std::shared_ptr<LocalizationServiceHandler> _localizationServiceHandler;
    std::unique_ptr<Game::ProgressController> _progressController;
    std::unique_ptr<Game::EnergyController> _energyController;
    RedecorController _decorObjectsController;
    DecorGameLayer _decorGameLayer;
    bool _economyCreated = false;
    bool _launched = false;
};

}  // namespace Game
