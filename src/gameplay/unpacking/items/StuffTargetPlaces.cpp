#include "gameplay/unpacking/items/StuffTargetPlaces.h"

#include <algorithm>

#include "game/input/PhysicsHelper.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

/// One of the listed places is `place` or contains it.
bool HoldsPlace(const std::vector<Platform::ObjectRef<AbstractTargetPlace>>& list, const AbstractTargetPlace& place) {
    return std::any_of(list.begin(), list.end(), [&](const Platform::ObjectRef<AbstractTargetPlace>& ref) {
        const AbstractTargetPlace* listed = ref.Get();
        return listed && (listed == &place || listed->Contains(place));
    });
}

bool IsNear(const Stuff& stuff, const Stuff& other) {
    return PhysicsHelper::StuffIsNearBounds(stuff.GetVisibleBounds(), other.GetTransform());
}

}  // namespace

bool StuffTargetPlaces::IsValidPlace(const AbstractTargetPlace& place, const Stuff& stuff) const {
    if (stuff.PackBox.Get()) return true;
    if (!Shelves.empty() && !HoldsPlace(Shelves, place)) return false;
    if (!ForbiddenShelves.empty() && HoldsPlace(ForbiddenShelves, place)) return false;
    if (place.HaveAllowedTag(stuff)) return true;
    const bool container = place.IsContainerShelf();
    if (stuff.ForWall && !place.IsWallShelf() && !container) return false;
    if (stuff.Quality_OnlyFloor && !place.IsFloorShelf() && !container) return false;
    if (!stuff.Quality_AllowFloor && !stuff.Quality_OnlyFloor && place.IsFloorShelf()) return false;
    if (Pair.Get() && !IsNear(stuff, *Pair.Get())) return false;
    if (Group.empty()) return true;
    return std::any_of(Group.begin(), Group.end(), [&](const Platform::ObjectRef<Stuff>& member) {
        return member.Get() && IsNear(stuff, *member.Get());
    });
}

}  // namespace Game
