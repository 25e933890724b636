#pragma once
// Queries of the physics world: overlaps and rays against every enabled collider.
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// Main thread. Results list colliders in the order they joined the world. A collider that
/// contains a ray's origin is not hit by that ray.
class Physics {
public:
    /// Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius);
    /// Colliders touching or inside the box (centre, half extents, rotation).
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity);
    /// Every surface the ray enters within `maxDistance`, one hit per collider; `direction` is
    /// normalised here (no hit for a zero direction).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance);
};

}  // namespace Platform
