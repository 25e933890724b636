// The grid shelf's searches over many shelves: the closest shelf to reserve cells on, the nearest
// valid place for a box or a footprint, the shelf lookups, and the cells taken under a box.
#include <algorithm>
#include <array>
#include <limits>

#include "economy/Utils.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

namespace {

/// Every active, enabled grid shelf of the loaded scenes, in scene order.
std::vector<GridShelf*> ActiveGridShelves() {
    // The list is gathered afresh on each call, so a shelf that was switched on or off since the
    // last search is seen in its current state.
    std::vector<GridShelf*> shelves;
    for (auto* scene : Platform::SceneManager::GetLoadedScenes())
        for (GridShelf* shelf : Utils::FindObjectsInScene<GridShelf>(*scene, false))
            if (shelf->IsActiveAndEnabled()) shelves.push_back(shelf);
    return shelves;
}

/// The shelf's cells under the world box, taken straight on its grid.
GridShelf::OccupationArea OccupyUnder(GridShelf& shelf, const Platform::Bounds& bb) {
    // The box's two world corners pick the cells, so the box is taken as it lies along the world
    // axes and no item rotation enters here.
    const CellsArea area = shelf.Grid()->GetCellsArea(bb.min(), bb.max());
    shelf.Grid()->OccupyCells(area, false);
    // The shelf is returned with the area because an area means nothing without its grid: both are
    // needed to address the same cells again later.
    return {&shelf, area};
}

/// Of the active shelves below `container` with a grid that `kind` accepts, the one whose
/// position is nearest to `pos`; the first of equals.
template <class Kind>
GridShelf* ClosestBelow(Vector3 pos, const Platform::Transform& container, Kind kind) {
    GridShelf* closest = nullptr;
    // Starting at the largest float lets the first accepted shelf win whatever its distance.
    float best = std::numeric_limits<float>::max();
    for (GridShelf* shelf : container.GetGameObject().GetComponentsInChildren<GridShelf>(false)) {
        if (!shelf->IsActiveAndEnabled() || !shelf->Grid() || !kind(*shelf)) continue;
        // The distance runs to the shelf's own position, not to its nearest edge or cell. It stays
        // squared since only the order matters: an offset of (3, 0, 4) counts as 25 and loses to
        // (0, 0, 4) with 16.
        const float distance = (shelf->GetTransform().Position() - pos).SqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = shelf;
        }
    }
    return closest;
}

}  // namespace

// --- reserving cells on the closest shelf ---

std::optional<SnapResult> GridShelf::TryToOccupyAreaInCloseShelf(const Platform::Transform& t, const Platform::Bounds& bb, float radius) {
    // With no extra size the cells are sought for exactly the size of the box.
    return TryToOccupyAreaInCloseShelf(t, bb, Vector3::zero, radius);
}

std::optional<SnapResult> GridShelf::TryToOccupyAreaInCloseShelf(const Platform::Transform& t, const Platform::Bounds& bb, Vector3 extraSize,
                                                                  float radius) {
    // The search starts from the middle of the underside: a centre at y 1.5 with a half height of
    // 0.5 gives y 1.0. The extra size is added to the size alone, so it never moves this point.
    const Vector3 bottom = bb.center - Vector3::up * bb.extents.y;
    return TryToOccupyAreaInCloseShelf(t, bottom, bb.size() + extraSize, radius, Game::ShelfOrientation::Floor);
}

std::optional<SnapResult> GridShelf::TryToOccupyAreaInCloseShelf(const Platform::Transform& t, Vector3 pos, Vector3 size, float radius,
                                                                  Game::ShelfOrientation orientation) {
    auto snap = FindSnappingInCloseShelf(t, pos, size, radius, orientation);
    // Cells are taken only when a place was found; an empty result changes no grid. The cast
    // relies on the result naming the grid shelf that FindSnappingInCloseShelf has just searched.
    if (snap) static_cast<GridShelf*>(snap->shelf)->Grid()->OccupyCells(snap->cellsArea, false);
    return snap;
}

// Looks without taking any cells, so it can be called on its own to test a place;
// TryToOccupyAreaInCloseShelf is the step that reserves.
std::optional<SnapResult> GridShelf::FindSnappingInCloseShelf(const Platform::Transform& t, Vector3 pos, Vector3 size, float radius,
                                                              Game::ShelfOrientation orientation) {
    Vector3 closestPoint;
    GridShelf* shelf = Utils::GetClosest<GridShelf>(pos, radius, false, closestPoint);
    // One shelf alone is tried. When the closest has no grid, or its grid finds no place, the
    // search does not go on to the next shelf in the radius.
    if (!shelf || !shelf->Grid()) return std::nullopt;
    const PossibleRotation rotation(0, orientation, t.EulerAngles(), size, Game::ShelfOrientation::None);
    return shelf->Owned(shelf->Grid()->LookForRotationClosestSnap(pos, rotation, SnapSettings::LookForPredefinedSnap()));
}

// --- the nearest valid place ---

std::optional<SnapResult> GridShelf::LookForClosestValidSnapInRadius(const Platform::Transform& t, Vector3 pos, Vector3 size, float radius,
                                                                     Game::ShelfOrientation orientation, const SnapSettings& settings) {
    // Each shelf's own search runs overlap queries through the shared buffer: the sphere's
    // colliders are copied out before the first of them.
    std::array<Platform::Collider*, PhysicsHelper::RequestCollidersSize> colliders;
    const auto buffer = PhysicsHelper::RequestColliders();
    const int count = Platform::Physics::OverlapSphereNonAlloc(pos, radius, buffer, PhysicsHelper::LookForBoxPlaceMask());
    // Just the first `count` slots are filled. The rest of the local array is left uninitialised,
    // which is why the loop below must stop at `count`.
    std::copy(buffer.begin(), buffer.begin() + count, colliders.begin());

    const PossibleRotation rotation(0, orientation, t.EulerAngles(), size, Game::ShelfOrientation::None);
    std::optional<SnapResult> best;
    for (int i = 0; i < count; ++i) {
        Platform::Collider* collider = colliders[static_cast<std::size_t>(i)];
        const Platform::GameObject& object = collider->GetGameObject();
        // Colliders below the object of `t` are passed over, so a piece that carries shelves of
        // its own is not offered a place on itself.
        if (!object.ActiveInHierarchy() || object.IsChildOf(t.GetGameObject())) continue;
        // The shelf must sit on the same object as the collider. A shelf with two colliders in the
        // sphere comes up twice, each time searched from another starting point.
        GridShelf* shelf = object.GetComponent<GridShelf>();
        if (!shelf || !shelf->Grid() || !shelf->Grid()->CanReceiveRotation(rotation)) continue;
        // The grid is searched from the collider's point nearest to `pos`, not from `pos` itself,
        // which may hang well away from the shelf.
        auto candidate = shelf->Grid()->LookForRotationClosestSnap(collider->ClosestPoint(pos), rotation, settings);
        // Strictly nearer: of equal places the first reported stays.
        if (!candidate || (best && candidate->distanceFromPosition >= best->distanceFromPosition)) continue;
        candidate->shelf = shelf;
        candidate->rotation = rotation;
        candidate->snapRotation = rotation.angles;
        // The candidate is moved out last, after its shelf and rotation are filled in; nothing
        // reads it afterwards in this round.
        best = std::move(candidate);
    }
    return best;
}

// Needs no collider query: it asks the grid of each active shelf in turn, always from the same
// `pos`, and leaves the limit on distance to the search settings.
std::optional<SnapResult> GridShelf::LookForClosestValidSnap(Vector3 pos, Vector3 angles, Vector3 size) {
    SnapSettings settings;
    settings.SearchRadius = 50;
    settings.RespectVisibility = settings.RespectNotOverlap = settings.RespectLockDoors = true;
    settings.ValidateSideSnapping = false;
    // Without a current level the direction keeps the default value of the settings.
    if (Level* level = Level::Current()) settings.DirectionToCamera = level->DirectionToCamera();

    const PossibleRotation rotation(0, Game::ShelfOrientation::Floor, angles, size, Game::ShelfOrientation::None);
    // Ties fall the other way than in LookForClosestValidSnapInRadius. With shelves reporting 2, 1
    // and 1 in scene order, the third one wins here, while the strict comparison there would keep
    // the second.
    std::optional<SnapResult> best;
    for (GridShelf* shelf : ActiveGridShelves()) {
        if (!shelf->Grid() || !shelf->Grid()->CanReceiveRotation(rotation)) continue;
        auto candidate = shelf->Grid()->LookForRotationClosestSnap(pos, rotation, settings);
        // At most as far: of equal places the later one wins.
        if (!candidate || (best && candidate->distanceFromPosition > best->distanceFromPosition)) continue;
        candidate->shelf = shelf;
        candidate->rotation = rotation;
        candidate->snapRotation = angles;
        best = std::move(candidate);
    }
    return best;
}

// --- shelf lookups ---

GridShelf* GridShelf::LookForFloorShelf() {
    GridShelf* chosen = nullptr;
    // Starting from zero means a grid without cells is never chosen, so the result can be null
    // even when floor shelves exist.
    std::int32_t most = 0;
    for (GridShelf* shelf : ActiveGridShelves()) {
        if (!shelf->IsFloorShelf() || !shelf->Grid()) continue;
        const std::int32_t cells = shelf->Grid()->AllCellsArea().Area();
        // The largest floor wins and the first of equals stays: areas of 12, 30 and 30 cells give
        // the second shelf.
        if (cells > most) {
            most = cells;
            chosen = shelf;
        }
    }
    return chosen;
}

GridShelf* GridShelf::LookForClosestFloorShelf(Vector3 pos, const Platform::Transform& container) {
    return ClosestBelow(pos, container, [](const GridShelf& shelf) { return shelf.IsFloorShelf(); });
}

GridShelf* GridShelf::LookForClosestWallShelf(Vector3 pos, const Platform::Transform& container) {
    // A shelf can be both wall and furniture, so the second test is needed to keep the sides of
    // furniture out.
    return ClosestBelow(pos, container, [](const GridShelf& shelf) { return shelf.IsWallShelf() && !shelf.IsFurnitureShelf(); });
}

std::vector<GridShelf*> GridShelf::FindFloorShelfs(const Platform::Transform& node) {
    std::vector<GridShelf*> floors;
    // Unlike ClosestBelow this applies no test for active shelves or for a grid, so callers must
    // check Grid() before using a result.
    for (GridShelf* shelf : node.GetGameObject().GetComponentsInChildren<GridShelf>(true))
        if (shelf->IsFloorShelf()) floors.push_back(shelf);
    return floors;
}

// --- cells under a box ---

std::vector<GridShelf::OccupationArea> GridShelf::OccupyClosestShelfInRadius(Vector3 searchPos, float searchRadius, const Platform::Bounds& bb,
                                                                             const Platform::Transform& transform) {
    std::vector<OccupationArea> areas;
    Vector3 closestPoint;
    GridShelf* shelf = Utils::GetClosest<GridShelf>(searchPos, searchRadius, false, &transform, closestPoint);
    // The list holds one area at most. It stays empty when the closest shelf has no grid or is
    // barred by CantBeOccupied, even if another shelf lies within the radius.
    if (shelf && shelf->Grid() && !shelf->CantBeOccupied) areas.push_back(OccupyUnder(*shelf, bb));
    return areas;
}

std::vector<GridShelf::OccupationArea> GridShelf::OccupyNonFurnitureShelfsInBounds(const Platform::Bounds& bb, const Platform::Transform& transform,
                                                                                   bool allowWalls) {
    std::vector<OccupationArea> areas;
    for (GridShelf* shelf : Utils::GetAllInBounds<GridShelf>(bb, &transform)) {
        // The furniture test comes first, so a wall shelf on furniture is skipped even when walls
        // are allowed.
        if (shelf->IsFurnitureShelf() || (shelf->IsWallShelf() && !allowWalls) || !shelf->Grid()) continue;
        // The same box is laid on each shelf that passes, so one standing in a corner can take
        // cells on the floor and on the wall, with one entry for each.
        areas.push_back(OccupyUnder(*shelf, bb));
    }
    return areas;
}

void GridShelf::DisableShelfsInBounds(const Platform::Bounds& bb) {
    // The whole game object is switched off, not just the shelf component. Such a shelf no longer
    // counts as active, so ActiveGridShelves and ClosestBelow leave it out from then on.
    for (GridShelf* shelf : Utils::GetAllInBounds<GridShelf>(bb, nullptr)) shelf->GetGameObject().SetActive(false);
}

}  // namespace Game
