#pragma once
// Scene builders of level scenes whose components come from code.
#include <string>

namespace Game {

class LevelScenes {
public:
    /// The scene of the empty test level, the catalogue's "Level_1".
    static constexpr const char* EmptyTestLevel = "Level_1";

    /// Registers the builder of an empty test level under `sceneName`: a root "Level" (Level)
    /// holding "ROOM" (RoomBounds) with "ROOM/shelfs", "Stage" (EmptyStage) and "RoomCamera"
    /// (an orthographic camera with ambient occlusion, RoomCamera). Once per process (the
    /// scene system refuses a second builder of a name). Main thread.
    static void RegisterEmptyTestLevel(const std::string& sceneName = EmptyTestLevel);
};

}  // namespace Game
