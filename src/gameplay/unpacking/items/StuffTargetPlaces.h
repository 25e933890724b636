#pragma once
// An item's place rules: the places it may and may not stand on, the floor and wall rules, the
// pair or group it must stand next to, the searches for a valid snap or a suitable place, the
// upkeep of its allowed list, and the authoring aids that pair and group items.
#include <optional>
#include <vector>

#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Scene component on the item's own object; main thread.
class StuffTargetPlaces : public Platform::Component {
public:
    using PlaceList = std::vector<Platform::ObjectRef<AbstractTargetPlace>>;

    /// The allowed places (empty: any place) and the places to avoid; gone entries are skipped.
    PlaceList Shelves;
    PlaceList ForbiddenShelves;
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
    /// The place lists one of the item's tags.
    bool IsPerfectPlace(const AbstractTargetPlace& place, const Stuff& stuff) const;

    /// A hint snap on the first active candidate that offers one (free space first, then, with
    /// `allowNotFreeSpace`, any). Candidates: the allowed list itself, shuffled in place; else the
    /// places of `all_places` valid for the item, those with one of its tags first (shuffled only
    /// when none has one); none without places.
    std::optional<SnapResult> FindValidSnap(Stuff& stuff, std::vector<AbstractTargetPlace*>* all_places, bool checkVisibility,
                                            bool allowNotFreeSpace);
    /// The same over every active place below the running level.
    std::optional<SnapResult> FindValidSnap(Stuff& stuff, bool checkVisibility, bool allowNotFreeSpace);
    /// The first active suitable place of the shuffled candidates (the allowed list, else the level's
    /// valid places); a random candidate when none suits; null without candidates.
    AbstractTargetPlace* GetRandomValidSuitableShelf(Stuff& stuff);

    bool HasTargets() const { return !Shelves.empty() || !ForbiddenShelves.empty(); }
    bool HasGroupOrPair() const { return !Group.empty() || Pair.Get(); }
    /// Every group member's kept validity (not recomputed); without a group, the pair's.
    bool AllGroupIsValid() const;

    // List upkeep.
    void AddTargetShelf(AbstractTargetPlace* new_shelf);
    void AddTargetShelves(const std::vector<AbstractTargetPlace*>& new_shelves);
    /// An entry of `list` shares its object with an allowed place.
    bool ContainsAnyFromList(const std::vector<AbstractTargetPlace*>& list) const;
    /// Keeps only the allowed places whose object is that of an entry of `exceptList`.
    void RemoveAllExcept(const std::vector<AbstractTargetPlace*>& exceptList);
    /// Neither list holds a gone entry.
    bool Editor_IsValid() const;
    /// The level's debug drawing: nothing to draw.
    void DebugDraw() const {}

    // Authoring aids: no run-time code calls them.
    /// Without a pair, pairs the item both ways with another item of the level of the same mesh,
    /// else of the same shoe name (the name in lower case cut before the later of its first "_r"
    /// and "_l", when that is at position 1 or later).
    void TryFindPair(Stuff& self);
    /// The group becomes every other item of the level with the same mesh / the same non-zero
    /// materials code.
    void TryFindGroupByMesh(Stuff& self);
    void TryFindGroupByMaterial(Stuff& self);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<StuffTargetPlaces>(*this); }
};

}  // namespace Game
