#pragma once
// The game controller: initialises the game layer when the host hands over, and answers the
// application's pause and resume.
#include <memory>

#include "framework/Singleton.h"
#include "game/GameFeatureRegistry.h"
#include "game/GameLayerBindings.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Game {

class LocalizationServiceHandler;

/// One per game scene, found through Instance (null before the scene exists). Besides the
/// player's save, the settings hub and the platform services' views of them, the game layer is
/// the feature controllers the composition root registered in Features(). Main thread.
class GameManager : public Wendax::Singleton<GameManager> {
public:
    static constexpr const char* LaunchStartedMessage = "GameManager.LaunchAsync";

    /// In order: binds the services' views of the game, gives the sound manager its music
    /// loader, grants a first launch its starting currencies (saved at once), builds the
    /// features, then releases the deferred scene components. Fails with
    /// OperationCanceledException when cancelled before it begins, InvalidOperationException
    /// when already launched, without a player save, or with features but no settings hub; a
    /// feature's failure ends it with that error, the game not launched.
    Platform::Task<void> LaunchAsync(Platform::CancellationToken cancellationToken);
    bool IsLaunched() const { return _launched; }

    /// The feature controllers, filled before the launch.
    GameFeatureRegistry& Features() { return _features; }

    /// The player's language handler, kept for the settings screen.
    void AttachLocalizationServiceHandler(std::shared_ptr<LocalizationServiceHandler> handler);
    const std::shared_ptr<LocalizationServiceHandler>& GetLocalizationServiceHandler() const {
        return _localizationServiceHandler;
    }

protected:
    /// The reminders come first; on pause the game clock then stores the trusted time, on resume
    /// a launched game's features catch up with the clock.
    void OnApplicationPause(bool paused) override;
    /// Tears the built features down, defers scene components again and unbinds the services' views.
    void OnDestroy() override;

private:
    void BindServices();
    static void UnbindServices();

    GameFeatureRegistry _features;
    std::shared_ptr<GameLayerBindings> _bindings;
    std::shared_ptr<LocalizationServiceHandler> _localizationServiceHandler;
    bool _launched = false;
};

}  // namespace Game
