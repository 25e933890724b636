#pragma once
// How full a material box looks: the paint can's surface height, the wallpaper rolls and the floor
// tiles shown for the units left.
#include <cstdint>

namespace Game::MaterialBoxLevels {

inline constexpr float MinPaintLevel = 0.25f;
inline constexpr float MaxPaintLevel = 1.25f;

/// min + clamp01(current / total) · (max − min); a total of 0 or less reads as empty.
float PaintLevel(std::int32_t current, std::int32_t total, float min = MinPaintLevel, float max = MaxPaintLevel);
/// Of `rolls` rolls: current / (total / rolls) in whole numbers, at least one while any unit is
/// left, at most all (0 for a divisor of 0).
std::int32_t VisibleRolls(std::int32_t rolls, std::int32_t total, std::int32_t current);
/// Of `tiles` tiles: current / (total / tiles) in whole numbers, none at 0 (0 for a divisor of 0),
/// with neither a minimum of one nor an upper limit.
std::int32_t VisibleFloorTiles(std::int32_t tiles, std::int32_t total, std::int32_t current);

}  // namespace Game::MaterialBoxLevels
