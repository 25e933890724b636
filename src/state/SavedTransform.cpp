/*
 * Decides which transform elements a record writes and loads the legacy float array.
 * DeclareMembers attaches the Writes tests as write conditions, and the uniform-scale test splits
 * scale between "s" and "u" so that at most one of them is written.
 */
#include "state/SavedTransform.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace Game {

using Platform::Mathf::Approximately;

bool SavedTransform::WritesPosition() const {
    return !(Approximately(position.x, 0.0f) && Approximately(position.y, 0.0f) && Approximately(position.z, 0.0f));
}

bool SavedTransform::WritesRotation() const {
    constexpr float threshold = 0.001f;
    return std::fabs(rotation.x) > threshold || std::fabs(rotation.y) > threshold || std::fabs(rotation.z) > threshold;
}

bool SavedTransform::IsUniformScale() const { return Approximately(scale.x, scale.y) && Approximately(scale.y, scale.z); }

// Scale (2, 2, 2) is written as "u" 2, (1, 2, 1) as "s", and (1, 1, 1) as neither.
bool SavedTransform::WritesUniformScale() const { return IsUniformScale() && !Approximately(scale.x, 1.0f); }

void SavedTransform::ApplyLegacyArray(const std::vector<float>& values) {
    Platform::Vector3* groups[] = {&position, &rotation, &scale};
    // A group needs its last entry present: seven values fill position and rotation, and the
    // seventh is ignored because scale needs nine.
    for (std::size_t g = 0; g < 3 && values.size() >= 3 * (g + 1); ++g)
        *groups[g] = {values[3 * g], values[3 * g + 1], values[3 * g + 2]};
}

}  // namespace Game
