#pragma once
// The game's configuration of the game-service sign-in.

namespace Wendax {
struct GameSocialServiceConfig;
}

namespace Game {

class GameSocialServiceHelper {
public:
    /// The sign-in module's configuration action (run in its run step): enabled; signs in at
    /// start-up when the backend client connects at start-up; appends an engine console logger
    /// and an SDK logger "game_social", both at Error.
    static void Configure(Wendax::GameSocialServiceConfig& config);
};

}  // namespace Game
