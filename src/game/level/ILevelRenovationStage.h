#pragma once
// What the level sets up on a renovation stage for contest rooms: the hidden task menu, the two
// finish-room callbacks, the stage's progress event with the room's analytics chunks, and the
// automatic hints shown at once. The renovation stage implements it.
#include <cstdint>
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
    /// The next frame may show an automatic hint.
    virtual void ShowAutoHintsNow() = 0;
    /// Recomputes the room's figures (with house editing allowed or not).
    virtual void RecalculateHomeRoomProgress(bool allowHouseEdit) = 0;
    /// Completed decoration boxes as the last recalculation found them.
    virtual std::int32_t CompletedDecorationBoxes() const = 0;
    /// Advances the room's analytics chunks with the completed decoration boxes before and after.
    virtual void ReportHouseRoomChunkEventIfNeeded(std::int32_t oldCompletedDecorBoxesCount,
                                                   std::int32_t newCompletedDecorBoxesCount) = 0;
};

}  // namespace Game
