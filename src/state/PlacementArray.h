#pragma once
// Nine floats of a generated object's placement: world position (0-2), rotation as Euler degrees
// made positive (3-5) and local scale (6-8), stored to 3 decimals.
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Game {

struct PlacementArray {
    std::vector<float> values = std::vector<float>(9, 0.0f);

    /// Components the array lacks read as 0.
    Platform::Vector3 Position() const { return Group(0); }
    Platform::Vector3 Rotation() const { return Group(3); }
    Platform::Vector3 Scale() const { return Group(6); }
    /// Rewrites all nine entries.
    void Set(Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 scale);
    /// Entries 3-5 only.
    void SetRotation(Platform::Quaternion rotation);

private:
    Platform::Vector3 Group(std::size_t first) const;
    void SetGroup(std::size_t first, Platform::Vector3 v);
};

}  // namespace Game
