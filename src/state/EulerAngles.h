#pragma once
// Rotations as the level records store them.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Game::EulerAngles {

/// The rotation's Euler angles in degrees, each brought into [0, 360).
Platform::Vector3 MadePositive(Platform::Quaternion rotation);

}  // namespace Game::EulerAngles
