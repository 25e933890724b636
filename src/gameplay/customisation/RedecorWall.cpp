#include "gameplay/customisation/RedecorWall.h"

#include "state/GameSettings.h"

namespace Game {

bool RedecorWall::ShareReached(TileLook look) const {
    int counted = 0;
    int matching = 0;
    for (const auto& tile : Tiles) {
        if (tile.HardToPaint) continue;
        ++counted;
        if (tile.Look == look) ++matching;
    }
    if (counted == 0) return false;
    const auto* settings = GameSettings::NullableInstance();
    const float threshold = settings ? settings->WallTaskCompletedK : 0.4f;
    return static_cast<float>(matching) / static_cast<float>(counted) >= threshold;
}

}  // namespace Game
