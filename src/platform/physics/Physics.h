#pragma once
// Queries of the physics world: rays, overlaps, closest points and penetration against every
// enabled collider.
#include <limits>
#include <span>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace Platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// Whether a query finds trigger colliders. `UseGlobal` follows Physics::QueriesHitTriggers,
/// which is true unless changed (a process reset puts it back): by default every query finds triggers
/// as well.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

/// Main thread. Results list colliders in the order they joined the world (ray hits of
/// RaycastAll too; Raycast takes the nearest). A collider only counts when its object's layer is
/// in `layerMask`. A collider that contains a ray's origin is not hit by that ray. Directions
/// are normalised here (no hit for a zero direction); rays reach at most 1e6, however long asked.
class Physics {
public:
    static constexpr int AllLayers = -1;
    /// Every layer but "Ignore Raycast" (2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// The nearest hit along the ray; false (and `hit` untouched) when none.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every surface the ray enters within `maxDistance`, one hit per collider.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The same into `results` without allocating: at most its size, the earliest colliders
    /// first; returns the count.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The same into `results` without allocating: at most its size, the earliest colliders
    /// first; returns the count.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the box (centre, half extents, rotation). A half extent counts by
    /// its absolute value: a negative one spans as far as the positive one (a footprint shrunk past
    /// zero still tests the box of its size); the same holds for OverlapBoxNonAlloc.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity,
                                             int layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                  Quaternion orientation = Quaternion::identity, int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// The point of `collider`, placed with its object at `position` and `rotation`, nearest to
    /// `point` (the point itself inside).
    static Vector3 ClosestPoint(Vector3 point, const Collider& collider, Vector3 position, Quaternion rotation);
    /// Whether the two colliders, placed at the given poses, overlap; if so `direction` (unit)
    /// and `distance` are the shortest move of the first that separates them.
    static bool ComputePenetration(const Collider& first, Vector3 firstPosition, Quaternion firstRotation, const Collider& second,
                                   Vector3 secondPosition, Quaternion secondRotation, Vector3& direction, float& distance);
};

}  // namespace Platform
