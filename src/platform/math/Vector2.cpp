/*
 * Holds the Vector2 methods kept out of line; normalising and stepping go to helpers from
 * VectorOps.h, which Vector2.h itself does not include.
 */
#include "platform/math/Vector2.h"

#include "platform/math/VectorOps.h"

namespace Platform {

Vector2 Vector2::Normalized() const { return Detail::NormalizedOf(*this); }

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return Detail::MoveTowardsOf(current, target, maxDistanceDelta);
}

}  // namespace Platform
