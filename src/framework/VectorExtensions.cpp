/*
 * Finds the nearest point of a segment by projecting onto its direction and clamping to the ends.
 */
#include "framework/VectorExtensions.h"

namespace Tovik {

Platform::Vector3 VectorExtensions::ClosestPointOnLine(Platform::Vector3 vPoint, Platform::Vector3 vA,
                                                       Platform::Vector3 vB) {
    const Platform::Vector3 segment = vB - vA;
    const float length = segment.Magnitude();
    // A segment too short to divide by gets a zero direction, so t is 0 and vA is returned.
    const Platform::Vector3 direction = length > 1e-5f ? segment / length : Platform::Vector3::zero;
    const float t = Platform::Vector3::Dot(vPoint - vA, direction);
    if (t <= 0.0f) return vA;
    if (t >= length) return vB;
    return vA + direction * t;
}

}  // namespace Tovik
