#pragma once
// The game controller: initialises the game layer when the host hands over, and answers the
// application's pause and resume.
#include <memory>

#include "framework/Singleton.h"
#include "game/GameLayerBindings.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Game {

class LocalizationServiceHandler;

/// One per game scene, found through Instance (null before the scene exists). The feature
/// controllers join it as their subsystems are built; until then the game layer is the player's
/// save, the settings hub and the platform services' views of them. Main thread.
class GameManager : public Wendax::Singleton<GameManager> {
public:
    static constexpr const char* LaunchStartedMessage = "GameManager.LaunchAsync";

    /// In order: binds the services' views of the game, gives the sound manager its music
    /// loader, grants a first launch its starting currencies (saved at once), then releases the
    /// deferred scene components. Fails with OperationCanceledException when cancelled before
    /// it begins, InvalidOperationException when already launched or without a player save.
    Platform::Task<void> LaunchAsync(Platform::CancellationToken cancellationToken);
    bool IsLaunched() const { return _launched; }

    /// The player's language handler, kept for the settings screen.
    void AttachLocalizationServiceHandler(std::shared_ptr<LocalizationServiceHandler> handler);
    const std::shared_ptr<LocalizationServiceHandler>& GetLocalizationServiceHandler() const {
        return _localizationServiceHandler;
    }

protected:
    /// The reminders come first; on pause the game clock then stores the trusted time.
    void OnApplicationPause(bool paused) override;
    /// Defers scene components again and unbinds the services' views.
    void OnDestroy() override;

private:
    void BindServices();
    static void UnbindServices();

    std::shared_ptr<GameLayerBindings> _bindings;
    std::shared_ptr<LocalizationServiceHandler> _localizationServiceHandler;
    bool _launched = false;
};

}  // namespace Game
