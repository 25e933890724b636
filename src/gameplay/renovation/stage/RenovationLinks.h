#pragma once
// What the renovation stage reaches above its layer: the content generators, the house room's
// decoration object and the recycling report of a finished trash task. The composition root
// installs them; an empty one does nothing (no generator, no decoration, no report).
#include <functional>
#include <memory>
#include <vector>

#include "gameplay/renovation/stage/HouseRoomLinks.h"

namespace Game {

class IRenovationGenerator;
class RenovationStage;

/// Process-wide; main thread.
struct RenovationLinks {
    /// The generators a stage makes at awake, in their fixed order.
    std::function<std::vector<std::unique_ptr<IRenovationGenerator>>()> Generators;
    HouseRoomDecorationFactory HouseRoomDecoration;
    /// Reports the resources the stage's room collected ("recycle_step").
    std::function<void(RenovationStage&)> TrackCollectedRecyclingResources;

    static void Install(RenovationLinks links);
    static const RenovationLinks& Current();
};

}  // namespace Game
