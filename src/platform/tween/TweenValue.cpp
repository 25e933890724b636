/*
 * Extends a rotation tween for incremental loops by applying the start-to-end rotation repeatedly
 * on top of a given value.
 */
#include "platform/tween/TweenValue.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace Platform::Tweening {

Quaternion TweenValue<Quaternion>::Shift(const Quaternion& value, const Quaternion& start,
                                         const Quaternion& end, std::int64_t loops) {
    Quaternion step = (end * Quaternion::Inverse(start)).Normalized();
    // q and -q are the same rotation; a non-negative w picks the turn of at most 180 degrees.
    if (step.w < 0) step = {-step.x, -step.y, -step.z, -step.w};
    float halfAngle = std::acos(Mathf::Clamp(step.w, -1.0f, 1.0f));
    float sinHalf = std::sin(halfAngle);
    // No rotation between the ends: every loop starts where the first did.
    if (sinHalf < 1e-6f) return value;
    Vector3 axis{step.x / sinHalf, step.y / sinHalf, step.z / sinHalf};
    float degrees = 2.0f * halfAngle * Mathf::Rad2Deg * static_cast<float>(loops);
    // Whole turns drop out: a 90 degree step over 5 loops gives 450, applied as 90.
    return Quaternion::AngleAxis(std::fmod(degrees, 360.0f), axis) * value;
}

}  // namespace Platform::Tweening
