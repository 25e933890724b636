/*
 * Out-of-line Vector3 geometry: normalising and stepping go to the templates shared with the other
 * vector types, while angles and projections are worked out here from dot products and squared
 * lengths.
 */
#include "platform/math/Vector3.h"

#include "platform/math/VectorOps.h"

namespace Platform {

Vector3 Vector3::Normalized() const { return Detail::NormalizedOf(*this); }

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return Detail::MoveTowardsOf(current, target, maxDistanceDelta);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN, so it is clamped first.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < 1e-15f) return zero;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) is 6
    // / 4 = 1.5, giving (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    if (vector.SqrMagnitude() <= maxLength * maxLength) return vector;
    return vector.Normalized() * maxLength;
}

}  // namespace Platform
