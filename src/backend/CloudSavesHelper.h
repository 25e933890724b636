#pragma once
// The game's use of the cloud save service: its configuration, the start once the game layer is
// up, and switching itself on after a level.
#include <cstdint>

namespace Galvora {
struct CloudSaveServiceConfig;
}

namespace Game {

class CloudSavesHelper {
public:
    /// The cloud save module's configuration action: enabled as the backend settings say. The
    /// backend client's settings are the one source, so the client's start-up sign-in and the
    /// service never disagree about cloud save.
    static void Configure(Galvora::CloudSaveServiceConfig& config);
    /// Called by the game controller once the game layer is up after the launch, when the service
    /// is ready: reports the service state "init", waits for the first synchronisation when the
    /// save asks for one, and turns automatic synchronisation on. Nothing without a service.
    static void Run();
    /// After the result screen of a completed level closed, with that level's number: when the
    /// feature is on, the player neither changed nor activated cloud saves, the service is off
    /// and a threshold of 0 or more is reached, cloud saves are switched on (trigger "AfterLevel").
    /// Returns whether it tried.
    static bool TryEnableAfterLevelCompleted(std::int32_t level);
};

}  // namespace Game
