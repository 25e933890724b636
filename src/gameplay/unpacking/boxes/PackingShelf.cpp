/*
 * Gives a packing box its place on the floor and works out where an item stands on top of it. The
 * box holds floor cells through _currentSnap, taken and given back by the two shelf area methods.
 * LookForSnap computes a spot from the collider's bounds alone, and FindHintSnapping reuses it
 * after asking the concrete box whether it takes the item.
 */
#include "gameplay/unpacking/boxes/PackingShelf.h"

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

// The id, snap and foreign item start empty: a copied snap would let two boxes free the same
// cells.
PackingShelf::PackingShelf(const PackingShelf& other)
    : AbstractTargetPlace(other),
      IShelf(other),
      IDragable(other),
      _insideMaxY(other._insideMaxY),
      _insideMinY(other._insideMinY),
      openInside(other.openInside) {}

Stuff* PackingShelf::InvalidStuff() const { return _foreignStuff.Get(); }

Platform::Collider* PackingShelf::Collider() const { return GetComponent<Platform::Collider>(); }

Platform::Bounds PackingShelf::ColliderBounds() const {
    if (const auto* collider = Collider()) return collider->Bounds();
    return Platform::Bounds(GetTransform().Position(), Vector3::zero);
}

void PackingShelf::OccupyShelfArea() {
    // Overwrites the former snap without freeing it, so cells already held need FreeShelfArea
    // first; when no area is found the snap is left empty.
    _currentSnap = GridShelf::TryToOccupyAreaInCloseShelf(GetTransform(), ColliderBounds(), OccupyRadius).value_or(SnapResult{});
}

void PackingShelf::FreeShelfArea() {
    GridShelf::TryToFreeArea(_currentSnap);
    _currentSnap = SnapResult{};
}

const HashedString& PackingShelf::ID() const {
    if (!_id) _id.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

std::optional<SnapResult> PackingShelf::LookForSnap(Vector3, IStuff& stuff, const SnapSettings&) {
    Stuff* item = Stuff::From(&stuff);
    if (!item || item->PossibleRotations.empty()) return std::nullopt;
    SnapResult result;
    result.shelf = this;
    result.rotation = item->CurrentSnap() && item->CurrentSnap()->rotation ? *item->CurrentSnap()->rotation : item->PossibleRotations.front();
    result.snapRotation = result.rotation->angles;
    const Platform::Bounds box = ColliderBounds();
    const float itemHalfHeight = item->GetSnappingBounds().extents.y;
    const Vector3 c = box.center;
    const float e = box.extents.y;
    // With the collider's centre at y 1, its half height 0.5 and the item's 0.2, the item stands
    // at 1.8 and the hint points at 1.5.
    result.snapPosition = {c.x, c.y + e + itemHalfHeight + 0.1f, c.z};
    result.positionForHint = {c.x, c.y + e, c.z};
    result.cellsArea = {{0, 0}, {1, 1}};
    return result;
}

std::optional<SnapResult> PackingShelf::FindHintSnapping(Stuff& stuff, bool, bool) {
    if (!IsValidShelfForStuff(stuff, nullptr)) return std::nullopt;
    return LookForSnap(stuff.GetTransform().Position(), stuff, SnapSettings::LookForHint());
}

}  // namespace Game
