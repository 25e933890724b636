#pragma once
// One definition of the level's physics layer masks, the shared buffers its queries write into,
// and the tests whether a spot of the room can be seen from the camera's direction.
#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"

namespace Platform {
class Collider;
class Transform;
}  // namespace Platform

namespace Game {

/// A blocked visibility ray: where it started and what it hit.
struct RayHit {
    Platform::Vector3 origin;
    Platform::Vector3 hitPoint;
};

/// Static; main thread. The masks are built from the named layers on first use. The buffers are
/// shared by the whole game: a query that writes one must be finished with it before the next
/// query uses it. Queries here find trigger colliders: they use the physics world's default
/// trigger rule (QueryTriggerInteraction::UseGlobal), and Physics::QueriesHitTriggers is true
/// unless something changes it.
class PhysicsHelper {
public:
    static int LookForBoxOverlappingMask();
    static int OnlyShelfsMask();
    static int StuffLookForShelfMask();
    static int IsPointVisibleLayerMask();
    static int StuffOverlapCheckLayerMask();
    static int PackStuffOverlapCheckLayerMask();
    static int LookForBoxPlaceMask();
    static int LookForStuffAnySnap();
    static int Input_LookForStuffMask();
    static int Input_StuffMask();
    static int Input_LookForTappableMask();
    static int Doors_CollisionsWithoutDoorsMask();
    static int InactiveCellsMask();
    static int Input_LookForRoomButtonMask();

    /// Capacity of RequestColliders: an overlap query reports at most this many.
    static constexpr int RequestCollidersSize = 128;
    static std::span<Platform::Collider*> RequestColliders();
    static std::span<Platform::RaycastHit> RequestHits();

    /// Whether the point can be seen from `toCameraDirection` (normalised here; shorter than
    /// 1e-5 it is zero, and a zero ray sees everything).
    static bool IsPointVisibleToUser(Platform::Vector3 pos, Platform::Vector3 toCameraDirection);
    /// The same; `hit` is the last ray hit (the blocking one when not visible).
    static bool IsPointVisibleToUser(Platform::Vector3 pos, Platform::Vector3 toCameraDirection, Platform::RaycastHit& hit);
    static bool IsPointVisibleToUser(const Platform::Ray& ray);
    /// The core test: a surface whose physics material has no friction and no bounce is
    /// see-through, and the ray goes on 0.1 past it; it passes at most three such surfaces.
    static bool IsPointVisibleToUser(const Platform::Ray& ray, Platform::RaycastHit& hit, int recursionCounter);

    /// True once `shouldBeVisiblePointsCount` of the five check points (the centre and the four
    /// corners of the area scaled by `tolerance`) are visible.
    static bool IsVisibleToUser(Platform::Vector3 checkCenter, float size_x, float size_z, Platform::Vector3 toCameraDirection, float tolerance,
                                int shouldBeVisiblePointsCount);
    /// True at the first visible check point; `hitPoints` gets the blocked points before it.
    static bool IsVisibleToUser(Platform::Vector3 worldSnapPos, Platform::Vector3 size, Platform::Vector3 toCameraDirection, float tolerance,
                                std::vector<RayHit>& hitPoints);

    /// Whether `pair` stands against a side of the bounds: a collider of it (on its own object
    /// or a direct child) within 0.2 of a point one bounds width left or right, or one depth in
    /// front or behind, of the centre.
    static bool StuffIsNearBounds(const Platform::Bounds& bb, const Platform::Transform& pair);
};

}  // namespace Game
