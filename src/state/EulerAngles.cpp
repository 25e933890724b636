#include "state/EulerAngles.h"

#include "platform/math/Mathf.h"

namespace Game::EulerAngles {

Platform::Vector3 MadePositive(Platform::Quaternion rotation) {
    Platform::Vector3 e = rotation.EulerAngles();
    // The engine's angles are already in [0, 360); rounding can still give exactly 360.
    return {Platform::Mathf::Repeat(e.x, 360.0f), Platform::Mathf::Repeat(e.y, 360.0f), Platform::Mathf::Repeat(e.z, 360.0f)};
}

}  // namespace Game::EulerAngles
