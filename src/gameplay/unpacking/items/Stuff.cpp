#include "gameplay/unpacking/items/Stuff.h"

#include <algorithm>

#include "game/level/Level.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Transform.h"

namespace Game {

bool Stuff::HasTag(const std::string& tag) const { return std::find(_tags.begin(), _tags.end(), tag) != _tags.end(); }

bool Stuff::SnapToResult(const std::optional<SnapResult>& snap) {
    if (!snap) return false;
    _currentSnap = snap;
    auto& transform = GetTransform();
    if (snap->shelf) transform.SetParent(&snap->shelf->Transform(), true);
    transform.SetPositionAndRotation(snap->snapPosition, Platform::Quaternion::Euler(snap->snapRotation));
    if (snap->shelf) snap->shelf->OccupyCells(*snap, this);
    return true;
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

}  // namespace Game
