#pragma once
// What the level sets up on a renovation stage for contest rooms: the hidden task menu, the two
// finish-room callbacks and the stage's progress event. The renovation stage implements it.
#include <functional>

#include "platform/core/Event.h"

namespace Game {

class AbstractStage;

/// Main thread.
class ILevelRenovationStage {
public:
    virtual ~ILevelRenovationStage() = default;
    /// Keeps the task menu hidden.
    virtual void SetHideTasksMenu(bool hide) = 0;
    /// `pressed` when the player presses the room's finish button, `fxFinished` when its effect ended.
    virtual void SetFinishRoomCallbacks(std::function<void()> pressed, std::function<void()> fxFinished) = 0;
    /// Raised with the stage when an object's progress changes (house and contest levels).
    virtual Platform::Event<AbstractStage&>& StageProgressChanged() = 0;
};

}  // namespace Game
