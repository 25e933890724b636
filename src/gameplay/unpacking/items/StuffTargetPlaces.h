#pragma once
// An item's place rules, in their least form: the places it may and may not stand on, the floor
// and wall rules, and the pair or group it must stand next to. The searches for a valid snap or a
// suitable place come with the items' own work.
#include <vector>

#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Scene component on the item's own object; main thread.
class StuffTargetPlaces : public Platform::Component {
public:
    /// The allowed places (empty: any place) and the places to avoid; gone entries are skipped.
    std::vector<Platform::ObjectRef<AbstractTargetPlace>> Shelves;
    std::vector<Platform::ObjectRef<AbstractTargetPlace>> ForbiddenShelves;
    /// On a stack, the item is valid only on an item of the same mesh / the same materials.
    bool Quality_SameMeshStack = false;
    bool Quality_SameMaterialStack = false;
    /// An item this one must stand next to, and items it must stand next to one of.
    Platform::ObjectRef<Stuff> Pair;
    std::vector<Platform::ObjectRef<Stuff>> Group;

    /// In order: an item of a packing box is valid anywhere; a place outside the allowed ones (and
    /// not in one of them), or in a forbidden one, is not; a place that lists one of the item's tags
    /// is; a wall item off walls and containers, a floor-only item off floors and containers, and
    /// an item not allowed on floors on a floor are not; then the item must be next to its pair
    /// and next to one of its group (a group of only gone items is near none).
    bool IsValidPlace(const AbstractTargetPlace& place, const Stuff& stuff) const;
};

}  // namespace Game
