#pragma once
// A half line: an origin and a unit direction.
#include "platform/math/Vector3.h"

namespace Platform {

struct Ray {
    Vector3 origin;
    /// Unit length (zero when made from a zero direction).
    Vector3 direction;

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
