/*
 * Turns one transform into a snap place for a single item, with one occupied flag in place of a
 * grid. LookForSnap runs its tests in turn and builds a result only if all pass, while the tag
 * rules are tested apart from it in CanReceiveStuff. A base item, when there is one, affects most
 * answers: its side, its shelf's doors and visibility, and the validity of its own place carry
 * over to the point.
 */
#include "gameplay/unpacking/shelves/PointShelf.h"

#include "game/input/PhysicsHelper.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

namespace {

/// Whole cells, rounded down; sizes are whole cells already, so a quotient a hair under a whole
/// number (float noise) counts as that number.
std::int32_t WholeCells(float size, float cell) { return Platform::Mathf::FloorToInt(size / cell + 1e-4f); }

/// The shelf the item stands on is locked by its doors.
bool StandsOnLockedShelf(const Stuff& stuff) {
    // A base item that is not snapped, or whose snap names no shelf, counts as not locked.
    const auto& snap = stuff.CurrentSnap();
    return snap && snap->shelf && snap->shelf->LockedByDoors();
}

}  // namespace

void PointShelf::Awake() {
    if (!StuffTag.empty()) AllowTags.push_back(StuffTag);
    _baseStuff = GetComponentInParent<Stuff>(true);
    if (Stuff* base = _baseStuff.Get()) _baseDragStarted = base->DragStarted.Subscribe([this](Stuff& item) { OnBaseStuffDragStarted(item); });
    SetShelfLayer();
    for (Platform::Collider* collider : GetComponents<Platform::Collider>()) collider->SetIsTrigger(true);
}

void PointShelf::OnBaseStuffDragStarted(Stuff& base) {
    // The order matters: enabling everything after the restriction would undo it.
    base.EnableAllPossibleRotations(true);
    if (_occupied) base.DisablePossibleNotSideRotations();
}

const PossibleRotation* PointShelf::GetCorrectRotation(const Stuff& stuff) const {
    Game::ShelfOrientation side = ForSideOrientation;
    // While the base item is not snapped, ForSideOrientation stays in force.
    if (const Stuff* base = _baseStuff.Get(); base && base->IsSnapped()) side = base->GetCurrentSideOrientation();
    for (const PossibleRotation& rotation : stuff.PossibleRotations) {
        if (!rotation.enabled) continue;
        // One match is enough. The None checks keep an unset orientation from matching a rotation
        // that has none either. The returned pointer leads into the item's own list, so it must
        // not outlive a change to that list.
        if ((ForOrientation != Game::ShelfOrientation::None && rotation.orientation == ForOrientation) ||
            (side != Game::ShelfOrientation::None && rotation.sideOrientation == side))
            return &rotation;
    }
    return nullptr;
}

// A quotient of 2.9 gives 2 cells, but 2.99995 gives 3 thanks to the small allowance in
// WholeCells. InvalidSize exceeds every limit that LookForSnap applies, so a point with a limit
// but no size rule for its orientation refuses all items.
CellAddress PointShelf::CalculateSizeInCells(Vector3 size) const {
    const float c = CellSize();
    switch (ForOrientation) {
        case Game::ShelfOrientation::Floor: return {WholeCells(size.x, c), WholeCells(size.z, c)};
        case Game::ShelfOrientation::Wall_XY: return {WholeCells(size.x, c), WholeCells(size.y, c)};
        case Game::ShelfOrientation::Wall_ZY: return {WholeCells(size.z, c), WholeCells(size.y, c)};
        default: return InvalidSize;
    }
}

Vector3 PointShelf::ItemPosition(Vector3 fullSize) const {
    const Vector3 point = GetTransform().Position();
    // The lift follows the world's up, not the point's own: an item 0.4 high is centred 0.2 above
    // the point however the point is turned.
    return PlaceOnTop ? point + Vector3::up * (fullSize.y / 2.0f) : point;
}

bool PointShelf::WillOvelapOtherStuff(const Stuff& stuff, Vector3 fullSize, const SnapSettings& settings) const {
    if (!settings.RespectNotOverlap || !CheckOverlaps) return false;
    const Vector3 center = ItemPosition(fullSize) + stuff.GetCenterOffset();
    const auto buffer = PhysicsHelper::RequestColliders();
    // These are half extents, so an item 1.0 wide is tested as 0.9 wide; the 5% left out on each
    // side lets neighbours touch without counting as an overlap.
    const int count = Platform::Physics::OverlapBoxNonAlloc(center, fullSize * 0.45f, buffer, GetTransform().Rotation(),
                                                            PhysicsHelper::Input_StuffMask(), Platform::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i)
        // The point's own object and its ancestors (its base item) do not count.
        if (!GetGameObject().IsChildOf(buffer[static_cast<std::size_t>(i)]->GetGameObject())) return true;
    return false;
}

bool PointShelf::HasTagsFor(const Stuff& stuff) const { return (StuffTag.empty() || stuff.HasTag(StuffTag)) && !DoNotHaveAllowedTag(stuff); }

bool PointShelf::CanReceiveStuff(Stuff& stuff) { return !_occupied && HasTagsFor(stuff) && GetCorrectRotation(stuff); }

bool PointShelf::CanReceiveStuff(const StuffLibraryObject& libraryStuff) const {
    return !_occupied && (StuffTag.empty() || libraryStuff.HasTag(StuffTag)) && !DoNotHaveAllowedTag(libraryStuff);
}

std::optional<SnapResult> PointShelf::LookForSnap(Vector3 /*pos*/, Stuff& stuff, const SnapSettings& settings) {
    if (_occupied) return std::nullopt;
    const Stuff* base = _baseStuff.Get();
    // The point can be shut in by its own doors or by those of the shelf that carries its base
    // item, so both are asked.
    if (settings.RespectLockDoors && (LockedByDoors() || (base && StandsOnLockedShelf(*base)))) return std::nullopt;
    const Vector3 point = GetTransform().Position();
    if (settings.RespectVisibility) {
        // A point that does not ask for visibility still follows a base item on a shelf that does.
        const SnapResult* baseSnap = base && base->CurrentSnap() ? &*base->CurrentSnap() : nullptr;
        const bool asks = RespectVisibilty || (baseSnap && baseSnap->shelf && baseSnap->shelf->RespectesVisibility());
        if (asks && !PhysicsHelper::IsPointVisibleToUser(point, ToCameraDirection())) return std::nullopt;
    }
    const PossibleRotation* rotation = GetCorrectRotation(stuff);
    if (!rotation) return std::nullopt;
    if (MaximumStuffSize < NoSizeLimit) {
        const CellAddress size = CalculateSizeInCells(rotation->fullSize);
        if (size.wi > MaximumStuffSize || size.hi > MaximumStuffSize) return std::nullopt;
    }
    if (WillOvelapOtherStuff(stuff, rotation->fullSize, settings)) return std::nullopt;
    SnapResult result;
    result.shelf = this;
    result.rotation = *rotation;
    result.snapRotation = rotation->angles;
    // The item may be raised above the point by PlaceOnTop, while the hint position stays on the
    // bare point.
    result.snapPosition = ItemPosition(rotation->fullSize);
    result.positionForHint = point;
    result.cellsArea = CellsArea::One;
    return result;
}

bool PointShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult*) {
    // Something placed correctly on a misplaced base item is still not in its place.
    if (Stuff* base = _baseStuff.Get(); base && !base->CalculateIsOnValidPlace()) return false;
    return stuff.TargetPlaces().IsValidPlace(*this, stuff);
}

std::optional<SnapResult> PointShelf::FindHintSnapping(Stuff& stuff, bool, bool) {
    // This test is needed because LookForSnap does not look at tags. The two flags are ignored;
    // the LookForHint settings decide instead.
    if (!CanReceiveStuff(stuff)) return std::nullopt;
    return LookForSnap(GetTransform().Position(), stuff, SnapSettings::LookForHint());
}

}  // namespace Game
