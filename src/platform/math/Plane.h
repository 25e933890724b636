#pragma once
// An infinite plane: a unit normal and the signed distance of the origin from it.
#include <cmath>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace Platform {

/// Points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    /// Through `point`; the normal is normalised (zero for a zero normal).
    Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

    /// Positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    /// Where the ray meets the plane: true with the distance along the ray when it does in
    /// front of the origin; a parallel ray gives false and 0, one pointing away false and the
    /// (negative) distance behind it.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = from / along;
        return enter > 0.0f;
    }
};

}  // namespace Platform
