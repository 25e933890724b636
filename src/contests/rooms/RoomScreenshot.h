#pragma once
// Pictures of room designs: the room loaded, the design applied, the picture taken against a
// background, the room unloaded. In its least form no room scene is loaded: each step is logged
// ("RoomScreenshot: load <room id>", "... apply <room id>/<n>", "... picture <background>",
// "... unload") and the picture is the 1 x 1 empty texture.
#include <cstdint>
#include <memory>

#include "platform/render/Texture2D.h"
#include "platform/runtime/Task.h"

namespace Game {

class RoomDesign;

/// One shared instance. Main thread.
class RoomScreenshot {
public:
    static RoomScreenshot& Instance();

    Platform::Task<void> LoadRoomAsync(const RoomDesign& design);
    Platform::Task<void> ApplyDesignAsync(const RoomDesign& design);
    /// Against background `background` (a random one per picture).
    std::shared_ptr<Platform::Texture2D> TakePicture(std::int32_t background);
    Platform::Task<void> UnloadRoomAsync();
    /// How many backgrounds pictures choose from.
    static constexpr std::int32_t BackgroundsCount = 4;
};

}  // namespace Game
