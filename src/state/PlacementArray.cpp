/*
 * Maps position, rotation and scale onto three runs of three floats in one flat array. Reads
 * tolerate a short array, while writes first bring it to full length.
 */
#include "state/PlacementArray.h"

#include "state/EulerAngles.h"

namespace Game {

Platform::Vector3 PlacementArray::Group(std::size_t first) const {
    auto at = [&](std::size_t i) { return i < values.size() ? values[i] : 0.0f; };
    return {at(first), at(first + 1), at(first + 2)};
}

void PlacementArray::SetGroup(std::size_t first, Platform::Vector3 v) {
    // This only ever grows the array: three stored floats stay and gain six zeros.
    if (values.size() < 9) values.resize(9, 0.0f);
    values[first] = v.x;
    values[first + 1] = v.y;
    values[first + 2] = v.z;
}

void PlacementArray::Set(Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 scale) {
    SetGroup(0, position);
    SetRotation(rotation);
    SetGroup(6, scale);
}

void PlacementArray::SetRotation(Platform::Quaternion rotation) { SetGroup(3, EulerAngles::MadePositive(rotation)); }

}  // namespace Game
