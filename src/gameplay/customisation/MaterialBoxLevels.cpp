/*
 * Turns the units left in a material box into what the box displays: a clamped paint height or a
 * whole number of rolls or tiles, with zero divisors guarded.
 */
#include "gameplay/customisation/MaterialBoxLevels.h"

#include <algorithm>

namespace Game::MaterialBoxLevels {

float PaintLevel(std::int32_t current, std::int32_t total, float min, float max) {
    const float ratio = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f;
    return min + std::clamp(ratio, 0.0f, 1.0f) * (max - min);
}

std::int32_t VisibleRolls(std::int32_t rolls, std::int32_t total, std::int32_t current) {
    const std::int32_t per = rolls > 0 ? total / rolls : 0;
    // For 4 rolls and 10 units, per is 2; a full box gives 5, which the clamp cuts to 4.
    std::int32_t visible = per > 0 ? current / per : 0;
    if (visible == 0 && current > 0) visible = 1;
    return std::clamp(visible, 0, std::max(rolls, 0));
}

std::int32_t VisibleFloorTiles(std::int32_t tiles, std::int32_t total, std::int32_t current) {
    if (current == 0) return 0;
    const std::int32_t per = tiles > 0 ? total / tiles : 0;
    return per > 0 ? current / per : 0;
}

}  // namespace Game::MaterialBoxLevels
