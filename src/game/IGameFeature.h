#pragma once
// The game controller's view of a feature controller (missions, recycling, map, events, store, …):
// each feature implements it in its own folder, and the composition root registers it.
#include <string>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/time/ITimedControllers.h"

namespace Game {

class GameSaveData;
class GameSettings;

/// What a feature is built from: its sub-record of the player's save and its block of the
/// settings hub. Both outlive the build.
struct GameFeatureContext {
    GameSaveData& Save;
    const GameSettings& Settings;
};

/// Built each time the game layer is built and torn down with it; the controller calls nothing
/// else on a feature but the hooks below. Main thread.
class IGameFeature {
public:
    virtual ~IGameFeature() = default;

    /// Shown in the start-up log as " - Init <Name>" (see HasStartupLine).
    virtual std::string Name() const = 0;
    /// False for a part of the game layer's build that is no step of the start-up list: it is
    /// built in its place without a line of its own.
    virtual bool HasStartupLine() const { return true; }
    /// Builds the feature's controller. An error ends the game layer's build with that error.
    /// Background work it starts observes `cancellationToken`.
    virtual Platform::Task<void> InitAsync(const GameFeatureContext& context,
                                           Platform::CancellationToken cancellationToken) = 0;
    /// Drops the controller built by InitAsync.
    virtual void Deinit() = 0;
    /// The application came back from a pause while the game layer is built: the feature
    /// re-evaluates its deadlines against the clock.
    virtual void OnApplicationResume() {}
    /// The built controller's timers, for the game clock's re-checks; null for none.
    virtual Wendax::ITimedController* TimedController() { return nullptr; }
};

}  // namespace Game
