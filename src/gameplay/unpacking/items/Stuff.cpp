#include "gameplay/unpacking/items/Stuff.h"

#include <algorithm>
#include <limits>

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

void Stuff::Awake() {
    _meshNameHash = HashedString(Utils::GetMeshName(&GetTransform()));
    const std::string& name = GetGameObject().Name();
    _namePrefixHash = name.size() > 2 && name[0] == '[' ? HashedString(Utils::GetNamePrefix(name)) : HashedString();
    _childShelf = GetGameObject().GetComponentInChildren<GridShelf>(true);
    if (!GetComponent<StuffTargetPlaces>()) GetGameObject().AddComponent<StuffTargetPlaces>();
}

bool Stuff::HasTag(const std::string& tag) const { return std::find(_tags.begin(), _tags.end(), tag) != _tags.end(); }

const PossibleRotation* Stuff::GetClosestPossibleRotation() const {
    const Platform::Vector3 current = GetTransform().EulerAngles();
    const PossibleRotation* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const PossibleRotation& rotation : PossibleRotations) {
        const float distance = (rotation.angles - current).SqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = &rotation;
        }
    }
    return closest;
}

void Stuff::EnableAllPossibleRotations(bool value) {
    for (PossibleRotation& rotation : PossibleRotations) rotation.enabled = value;
}

void Stuff::DisablePossibleSideRotations() {
    for (PossibleRotation& rotation : PossibleRotations)
        if (rotation.IsSideOriented()) rotation.enabled = false;
}

void Stuff::DisablePossibleNotSideRotations() {
    for (PossibleRotation& rotation : PossibleRotations)
        if (!rotation.IsSideOriented()) rotation.enabled = false;
}

bool Stuff::IsSideOriented() const { return _currentSnap && _currentSnap->rotation && _currentSnap->rotation->IsSideOriented(); }

ShelfOrientation Stuff::GetCurrentSideOrientation() const {
    return _currentSnap && _currentSnap->rotation ? _currentSnap->rotation->sideOrientation : ShelfOrientation::None;
}

bool Stuff::SnapToResult(const std::optional<SnapResult>& snap) {
    if (!snap) return false;
    _currentSnap = snap;
    auto& transform = GetTransform();
    if (snap->shelf) transform.SetParent(&snap->shelf->Transform(), true);
    transform.SetPositionAndRotation(snap->snapPosition, Platform::Quaternion::Euler(snap->snapRotation));
    if (snap->shelf) snap->shelf->OccupyCells(*snap, this);
    return true;
}

bool Stuff::HasChildShelfWithStuff() const {
    const auto* shelf = _childShelf.As<GridShelf>();
    return shelf && shelf->GetGameObject().ChildCount() > 0;
}

bool Stuff::CalculateIsOnValidPlace() {
    _isOnValidPlace = _currentSnap && _currentSnap->shelf &&
                      (PremiumStuff || _alwaysValidMode || _currentSnap->shelf->IsValidShelfForStuff(*this, &*_currentSnap));
    return _isOnValidPlace;
}

StuffTargetPlaces& Stuff::TargetPlaces() const {
    if (auto* places = GetComponent<StuffTargetPlaces>()) return *places;
    return GetGameObject().AddComponent<StuffTargetPlaces>();
}

bool Stuff::CanBeDraggedNow() const {
    if (!Enabled()) return false;
    if (!_currentSnap || !Level::Current()) return true;
    return !(_currentSnap->shelf && _currentSnap->shelf->LockedByDoors());
}

Platform::Bounds Stuff::GetVisibleBounds() const {
    const PossibleRotation* rotation = _currentSnap && _currentSnap->rotation ? &*_currentSnap->rotation
                                       : PossibleRotations.empty()           ? nullptr
                                                                             : &PossibleRotations.front();
    return {GetTransform().Position(), rotation ? rotation->selfSize : Platform::Vector3::zero};
}

Platform::Vector3 Stuff::GetCenterOffset() const { return GetVisibleBounds().center - GetTransform().Position(); }

}  // namespace Game
