/*
 * Builds the layer masks, lends out shared query buffers, and answers whether a spot is visible or
 * an object stands beside some bounds. The visibility tests cast rays from the spot towards the
 * camera: the area versions derive five check points and send each through the single-ray test,
 * which steps past see-through surfaces. Hits the caller did not ask for go to one scratch hit,
 * and the neighbour test overwrites the shared collider buffer, so earlier results there are lost.
 */
#include "game/input/PhysicsHelper.h"

#include <array>
#include <limits>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

namespace Game {

using Platform::LayerMask;
using Platform::Ray;
using Platform::RaycastHit;
using Platform::Vector3;

namespace {

struct Masks {
    int lookForBoxOverlapping = LayerMask::GetMask({"Default"});
    int onlyShelfs = LayerMask::GetMask({"Shelf"});
    int stuffLookForShelf = LayerMask::GetMask({"Shelf", "Stuff", "Box"});
    int isPointVisible = LayerMask::GetMask({"Default", "DynamicObjects", "Box", "Furniture"});
    int stuffOverlapCheck = LayerMask::GetMask({"Default", "DynamicObjects", "Furniture"});
    int packStuffOverlapCheck = LayerMask::GetMask({"Default", "DynamicObjects", "Furniture", "Stuff"});
    int lookForBoxPlace = LayerMask::GetMask({"Shelf"});
    int lookForStuffAnySnap = LayerMask::GetMask({"Shelf", "Stuff"});
    // The ~ turns the list into an exclusion: everything but OnlyPhysics is hit, including any
    // layer added later.
    int inputLookForStuff = ~LayerMask::GetMask({"OnlyPhysics"});
    int inputStuff = LayerMask::GetMask({"Stuff"});
    int inputLookForTappable = ~LayerMask::GetMask({"Shelf", "Furniture", "OnlyPhysics"});
    int doorsCollisionsWithoutDoors = LayerMask::GetMask({"Stuff", "Box"});
    int inactiveCells = LayerMask::GetMask({"Default", "DynamicObjects", "Box", "Furniture"});
    int inputLookForRoomButton = LayerMask::GetMask({"RoomButtons"});
};

const Masks& TheMasks() {
    // Computed once at the first call; later changes to the layer names do not reach these masks.
    static const Masks masks;
    return masks;
}

// After a query only the entries below its returned count are current; those beyond can be left
// over from earlier queries.
std::array<Platform::Collider*, PhysicsHelper::RequestCollidersSize> RequestCollidersBuffer{};
std::array<RaycastHit, 16> RequestHitsBuffer{};
RaycastHit ScratchHit;

/// (x, z) multipliers of the area's check points: the centre first, then the four corners.
constexpr std::array<std::array<float, 2>, 5> CheckPoints = {{{0, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// The sizes are added to each side of the centre, so a tolerance of 0.5 puts the corners on the
// edges of the full area. With centre (10, 4) in x and z, sizes 2 and 1, tolerance 0.5 and
// multipliers (1, -1), the point is x = 11, z = 3.5. The height stays that of the centre.
Vector3 CheckPoint(Vector3 center, float sizeX, float sizeZ, float tolerance, const std::array<float, 2>& at) {
    return {center.x + sizeX * tolerance * at[0], center.y, center.z + sizeZ * tolerance * at[1]};
}

bool IsSeeThrough(const Platform::Collider& collider) {
    const auto& material = collider.SharedMaterial();
    // All three values must be zero or less; a collider without a material blocks the view.
    return material && material->dynamicFriction <= 0.0f && material->staticFriction <= 0.0f && material->bounciness <= 0.0f;
}

}  // namespace

int PhysicsHelper::LookForBoxOverlappingMask() { return TheMasks().lookForBoxOverlapping; }
int PhysicsHelper::OnlyShelfsMask() { return TheMasks().onlyShelfs; }
int PhysicsHelper::StuffLookForShelfMask() { return TheMasks().stuffLookForShelf; }
int PhysicsHelper::IsPointVisibleLayerMask() { return TheMasks().isPointVisible; }
int PhysicsHelper::StuffOverlapCheckLayerMask() { return TheMasks().stuffOverlapCheck; }
int PhysicsHelper::PackStuffOverlapCheckLayerMask() { return TheMasks().packStuffOverlapCheck; }
int PhysicsHelper::LookForBoxPlaceMask() { return TheMasks().lookForBoxPlace; }
int PhysicsHelper::LookForStuffAnySnap() { return TheMasks().lookForStuffAnySnap; }
int PhysicsHelper::Input_LookForStuffMask() { return TheMasks().inputLookForStuff; }
int PhysicsHelper::Input_StuffMask() { return TheMasks().inputStuff; }
int PhysicsHelper::Input_LookForTappableMask() { return TheMasks().inputLookForTappable; }
int PhysicsHelper::Doors_CollisionsWithoutDoorsMask() { return TheMasks().doorsCollisionsWithoutDoors; }
int PhysicsHelper::InactiveCellsMask() { return TheMasks().inactiveCells; }
int PhysicsHelper::Input_LookForRoomButtonMask() { return TheMasks().inputLookForRoomButton; }

std::span<Platform::Collider*> PhysicsHelper::RequestColliders() { return RequestCollidersBuffer; }
std::span<RaycastHit> PhysicsHelper::RequestHits() { return RequestHitsBuffer; }

bool PhysicsHelper::IsPointVisibleToUser(Vector3 pos, Vector3 toCameraDirection) {
    return IsPointVisibleToUser(pos, toCameraDirection, ScratchHit);
}

bool PhysicsHelper::IsPointVisibleToUser(Vector3 pos, Vector3 toCameraDirection, RaycastHit& hit) {
    return IsPointVisibleToUser(Ray(pos, toCameraDirection), hit, 0);
}

bool PhysicsHelper::IsPointVisibleToUser(const Ray& ray) { return IsPointVisibleToUser(ray, ScratchHit, 0); }

bool PhysicsHelper::IsPointVisibleToUser(const Ray& ray, RaycastHit& hit, int recursionCounter) {
    if (!Platform::Physics::Raycast(ray, hit, std::numeric_limits<float>::max(), IsPointVisibleLayerMask())) return true;
    // Starting from 0, surfaces hit at counts 0, 1 and 2 can be passed; whatever is hit at count 3
    // blocks, see-through or not. This also bounds the recursion.
    if (recursionCounter > 2) return false;
    if (hit.collider && IsSeeThrough(*hit.collider)) {
        Ray further = ray;
        // Starting exactly on the surface could hit the same collider again and use up the count,
        // hence the small step forward.
        further.origin = hit.point + ray.direction * 0.1f;
        return IsPointVisibleToUser(further, hit, recursionCounter + 1);
    }
    return false;
}

bool PhysicsHelper::IsVisibleToUser(Vector3 checkCenter, float size_x, float size_z, Vector3 toCameraDirection, float tolerance,
                                    int shouldBeVisiblePointsCount) {
    int visible = 0;
    for (const auto& at : CheckPoints) {
        if (IsPointVisibleToUser(Ray(CheckPoint(checkCenter, size_x, size_z, tolerance, at), toCameraDirection), ScratchHit, 0)) ++visible;
        // Stops as soon as enough points are seen. A wanted count of 0 or less gives true after
        // the first point, and one above 5 can never be reached.
        if (visible >= shouldBeVisiblePointsCount) return true;
    }
    return false;
}

bool PhysicsHelper::IsVisibleToUser(Vector3 worldSnapPos, Vector3 size, Vector3 toCameraDirection, float tolerance,
                                    std::vector<RayHit>& hitPoints) {
    // Cleared first, so the list describes this call alone: empty when the centre is visible, two
    // entries when the third point is the first visible one, five when the result is false.
    hitPoints.clear();
    for (const auto& at : CheckPoints) {
        const Ray ray(CheckPoint(worldSnapPos, size.x, size.z, tolerance, at), toCameraDirection);
        if (IsPointVisibleToUser(ray, ScratchHit, 0)) return true;
        // The ray has just been reported blocked, so the scratch hit holds what blocked it; it
        // must be copied before the next ray overwrites it.
        hitPoints.push_back({ray.origin, ScratchHit.point});
    }
    return false;
}

bool PhysicsHelper::StuffIsNearBounds(const Platform::Bounds& bb, const Platform::Transform& pair) {
    const Vector3 c = bb.center;
    // Extents are half sizes, so the probes lie half a width or depth outside the sides. With
    // centre x = 3 and extents.x = 0.5 the sides are at 2.5 and 3.5 and the probes at 2 and 4.
    const float width = bb.extents.x * 2.0f, depth = bb.extents.z * 2.0f;
    const std::array<Vector3, 4> points = {
        Vector3{c.x - width, c.y, c.z}, Vector3{c.x + width, c.y, c.z}, Vector3{c.x, c.y, c.z + depth}, Vector3{c.x, c.y, c.z - depth}};
    for (const auto& point : points) {
        // Reuses the shared buffer for each probe, so a caller must not be reading its own results
        // from it. Colliders beyond the buffer's capacity are not examined.
        const int count = Platform::Physics::OverlapSphereNonAlloc(point, 0.2f, RequestColliders());
        for (int i = 0; i < count; ++i) {
            const auto& transform = RequestCollidersBuffer[static_cast<std::size_t>(i)]->GetTransform();
            // Compared by address, so another object of the same kind does not match, nor does a
            // collider deeper than a direct child.
            if (&transform == &pair || transform.Parent() == &pair) return true;
        }
    }
    return false;
}

}  // namespace Game
