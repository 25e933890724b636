#pragma once
// The tuning both map cameras share: how far a drag must move, how the zoom springs back inside
// its bounds and how a released drag glides to a stop.
#include <cmath>

namespace Game::MapCameraSpring {

inline constexpr float MinDragMove = 0.01f;
inline constexpr float MinDirection = 0.00001f;
inline constexpr float SpringBack = 0.25f;
inline constexpr float SpringSnap = 0.1f;
inline constexpr float MinGlideSqrSpeed = 0.1f;
inline constexpr float GlideDecay = 0.9f;

/// The size one spring step takes from `size` towards `bound`.
inline float SpringTowards(float size, float bound) {
    const float next = size + (bound - size) * SpringBack;
    return std::abs(bound - next) < SpringSnap ? bound : next;
}

}  // namespace Game::MapCameraSpring
