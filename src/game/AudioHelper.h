#pragma once
// The game's start-up of sound: the music loader over the asset service.

namespace Game {

class AudioHelper {
public:
    /// Gives the sound manager (when there is one) a music loader over the asset service, with
    /// retry on and two loggers at Error: the engine console and the SDK's "music_loader" event.
    /// Without a sound manager it does nothing.
    static void Initialize();
};

}  // namespace Game
