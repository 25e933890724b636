/*
 * Decides where an item may stand and searches the level for a place that accepts it. IsValidPlace
 * applies the rules to one place; the searches build a candidate list, from the allowed places if
 * there are any and otherwise from the level's places that pass those rules, and then ask the
 * candidates in turn. An empty allowed list means no restriction, so emptying it widens the
 * choice. The remaining methods edit that list or fill in the pair and group by comparing the item
 * with the others in the level.
 */
#include "gameplay/unpacking/items/StuffTargetPlaces.h"

#include <algorithm>
#include <cctype>

#include "framework/ArrayExtensions.h"
#include "framework/Random.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/Level.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

/// One of the listed places is `place` or contains it.
bool HoldsPlace(const StuffTargetPlaces::PlaceList& list, const AbstractTargetPlace& place) {
    return std::any_of(list.begin(), list.end(), [&](const Platform::ObjectRef<AbstractTargetPlace>& ref) {
        const AbstractTargetPlace* listed = ref.Get();
        return listed && (listed == &place || listed->Contains(place));
    });
}

// The test is not symmetric: it takes the visible bounds of the first item and the transform of
// the second, so swapping the arguments can change the answer.
bool IsNear(const Stuff& stuff, const Stuff& other) {
    return PhysicsHelper::StuffIsNearBounds(stuff.GetVisibleBounds(), other.GetTransform());
}

/// Every active place below the running level, in scene order.
std::vector<AbstractTargetPlace*> LevelPlaces() {
    Level* level = Level::Current();
    return level ? level->GetGameObject().GetComponentsInChildren<AbstractTargetPlace>(false) : std::vector<AbstractTargetPlace*>{};
}

// Inactive items are included; the item itself is left out so that it can't become its own pair or
// group member.
std::vector<Stuff*> LevelItems(const Stuff& self) {
    std::vector<Stuff*> items;
    if (Level* level = Level::Current())
        for (Stuff* item : level->GetGameObject().GetComponentsInChildren<Stuff>(true))
            if (item != &self) items.push_back(item);
    return items;
}

/// The name in lower case cut before the later of its first "_r" and "_l"; empty when that is
/// at the start or missing.
std::string ShoeName(const Stuff& stuff) {
    std::string name = stuff.GetGameObject().Name();
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto r = name.find("_r"), l = name.find("_l");
    std::size_t cut = std::string::npos;
    if (r != std::string::npos && l != std::string::npos) cut = std::max(r, l);
    else if (r != std::string::npos) cut = r;
    else cut = l;
    // "Boot_L" becomes "boot_l", is cut at 4 and gives "boot", the same as "Boot_R". A name that
    // starts with the marker gives an empty string, which TryFindPair takes as no shoe name.
    return cut != std::string::npos && cut >= 1 ? name.substr(0, cut) : std::string();
}

}  // namespace

bool StuffTargetPlaces::IsValidPlace(const AbstractTargetPlace& place, const Stuff& stuff) const {
    if (stuff.PackBox.Get()) return true;
    if (!Shelves.empty() && !HoldsPlace(Shelves, place)) return false;
    if (!ForbiddenShelves.empty() && HoldsPlace(ForbiddenShelves, place)) return false;
    // A matching tag overrides the wall, floor, pair and group rules below, but not the two lists
    // above.
    if (place.HaveAllowedTag(stuff)) return true;
    const bool container = place.IsContainerShelf();
    if (stuff.ForWall && !place.IsWallShelf() && !container) return false;
    if (stuff.Quality_OnlyFloor && !place.IsFloorShelf() && !container) return false;
    // A floor-only item is exempt here, so it may stand on the floor even when Quality_AllowFloor
    // is off.
    if (!stuff.Quality_AllowFloor && !stuff.Quality_OnlyFloor && place.IsFloorShelf()) return false;
    // A pair that is gone reads as null and the rule is dropped, unlike a group, whose gone
    // members still count as a group.
    if (Pair.Get() && !IsNear(stuff, *Pair.Get())) return false;
    if (Group.empty()) return true;
    return std::any_of(Group.begin(), Group.end(), [&](const Platform::ObjectRef<Stuff>& member) {
        return member.Get() && IsNear(stuff, *member.Get());
    });
}

bool StuffTargetPlaces::IsPerfectPlace(const AbstractTargetPlace& place, const Stuff& stuff) const { return place.HaveAllowedTag(stuff); }

std::optional<SnapResult> StuffTargetPlaces::FindValidSnap(Stuff& stuff, std::vector<AbstractTargetPlace*>* all_places, bool checkVisibility,
                                                           bool allowNotFreeSpace) {
    std::vector<AbstractTargetPlace*> candidates;
    // Allowed places become candidates without a call to IsValidPlace, and all_places is then
    // ignored, even if it is null.
    if (!Shelves.empty()) {
        // The allowed list itself is shuffled: its stored order changes.
        Tovik::ArrayExtensions::Shuffle(Shelves);
        for (const auto& ref : Shelves) candidates.push_back(ref.Get());
    } else {
        if (!all_places || all_places->empty()) return std::nullopt;
        bool anyTagged = false;
        for (AbstractTargetPlace* place : *all_places) {
            if (!place || !IsValidPlace(*place, stuff)) continue;
            if (place->HaveAllowedTag(stuff)) {
                // Inserting at the front reverses the tagged places: plain 1, tagged 1, plain 2,
                // tagged 2 ends as tagged 2, tagged 1, plain 1, plain 2.
                candidates.insert(candidates.begin(), place);
                anyTagged = true;
            } else {
                candidates.push_back(place);
            }
        }
        // A shuffle after a tagged place was found would lose its lead over the others.
        if (!anyTagged) Tovik::ArrayExtensions::Shuffle(candidates);
    }
    // The free-space pass covers all candidates before the second begins, so free room on the last
    // one beats a snap without free space on the first.
    for (const bool freeSpace : {true, false}) {
        if (!freeSpace && !allowNotFreeSpace) break;
        for (AbstractTargetPlace* place : candidates)
            if (place && place->GetGameObject().ActiveInHierarchy())
                if (auto snap = place->FindHintSnapping(stuff, checkVisibility, freeSpace)) return snap;
    }
    return std::nullopt;
}

std::optional<SnapResult> StuffTargetPlaces::FindValidSnap(Stuff& stuff, bool checkVisibility, bool allowNotFreeSpace) {
    auto places = LevelPlaces();
    return FindValidSnap(stuff, &places, checkVisibility, allowNotFreeSpace);
}

AbstractTargetPlace* StuffTargetPlaces::GetRandomValidSuitableShelf(Stuff& stuff) {
    std::vector<AbstractTargetPlace*> candidates;
    if (!Shelves.empty()) {
        // The entries are copied, so the shuffle below leaves the stored order alone, unlike the
        // one in FindValidSnap.
        for (const auto& ref : Shelves) candidates.push_back(ref.Get());
    } else {
        for (AbstractTargetPlace* place : LevelPlaces())
            if (IsValidPlace(*place, stuff)) candidates.push_back(place);
    }
    if (candidates.empty()) return nullptr;
    Tovik::ArrayExtensions::Shuffle(candidates);
    for (AbstractTargetPlace* place : candidates)
        if (place && place->GetGameObject().ActiveInHierarchy() && place->SuitableForStuff(stuff)) return place;
    // This last resort repeats none of the checks above: the result may be inactive or unsuitable,
    // or null if an allowed entry is gone.
    return candidates[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(candidates.size())))];
}

// The pair is looked at only when there is no group. A gone group member makes the answer false,
// and so does having neither group nor pair.
bool StuffTargetPlaces::AllGroupIsValid() const {
    if (!Group.empty())
        return std::all_of(Group.begin(), Group.end(), [](const Platform::ObjectRef<Stuff>& member) {
            return member.Get() && member.Get()->IsOnValidPlace();
        });
    return Pair.Get() && Pair.Get()->IsOnValidPlace();
}

void StuffTargetPlaces::AddTargetShelf(AbstractTargetPlace* new_shelf) {
    if (!new_shelf) return;
    // Compares the place itself, whereas the two methods below compare objects, so two place
    // components on one object can both be listed.
    const bool listed = std::any_of(Shelves.begin(), Shelves.end(), [&](const auto& ref) { return ref.Get() == new_shelf; });
    if (!listed) Shelves.emplace_back(new_shelf);
}

void StuffTargetPlaces::AddTargetShelves(const std::vector<AbstractTargetPlace*>& new_shelves) {
    for (AbstractTargetPlace* shelf : new_shelves) AddTargetShelf(shelf);
}

bool StuffTargetPlaces::ContainsAnyFromList(const std::vector<AbstractTargetPlace*>& list) const {
    return std::any_of(list.begin(), list.end(), [&](const AbstractTargetPlace* entry) {
        return entry && std::any_of(Shelves.begin(), Shelves.end(), [&](const auto& ref) {
                   return ref.Get() && &ref.Get()->GetGameObject() == &entry->GetGameObject();
               });
    });
}

// Gone entries are dropped as well. If nothing matches, the list ends up empty, and IsValidPlace
// then no longer limits the item to certain places.
void StuffTargetPlaces::RemoveAllExcept(const std::vector<AbstractTargetPlace*>& exceptList) {
    std::erase_if(Shelves, [&](const Platform::ObjectRef<AbstractTargetPlace>& ref) {
        const AbstractTargetPlace* place = ref.Get();
        return !place || std::none_of(exceptList.begin(), exceptList.end(), [&](const AbstractTargetPlace* kept) {
            return kept && &kept->GetGameObject() == &place->GetGameObject();
        });
    });
}

bool StuffTargetPlaces::Editor_IsValid() const {
    const auto gone = [](const Platform::ObjectRef<AbstractTargetPlace>& ref) { return !ref.Get(); };
    return std::none_of(Shelves.begin(), Shelves.end(), gone) && std::none_of(ForbiddenShelves.begin(), ForbiddenShelves.end(), gone);
}

void StuffTargetPlaces::TryFindPair(Stuff& self) {
    if (Pair.Get() || !Level::Current()) return;
    const auto items = LevelItems(self);
    Stuff* pair = nullptr;
    // Without this check, an item with no mesh name would match every other item that has none.
    if (!self.MeshNameHash().String().empty())
        for (Stuff* item : items)
            if (item->MeshNameHash().String() == self.MeshNameHash().String()) {
                pair = item;
                break;
            }
    if (!pair)
        if (const std::string shoe = ShoeName(self); !shoe.empty())
            for (Stuff* item : items)
                if (ShoeName(*item) == shoe) {
                    pair = item;
                    break;
                }
    if (!pair) return;
    Pair = pair;
    // Both sides are written, which replaces any pair the other item had before.
    pair->TargetPlaces().Pair = &self;
}

void StuffTargetPlaces::TryFindGroupByMesh(Stuff& self) {
    // Cleared before the early return, so an item without a mesh name ends with no group and
    // therefore no group rule.
    Group.clear();
    if (self.MeshNameHash().String().empty()) return;
    for (Stuff* item : LevelItems(self))
        if (item->MeshNameHash().String() == self.MeshNameHash().String()) Group.emplace_back(item);
}

void StuffTargetPlaces::TryFindGroupByMaterial(Stuff& self) {
    Group.clear();
    const std::int64_t code = self.MaterialsHash();
    // Zero is never matched; otherwise all items with a zero code would form one group.
    if (code == 0) return;
    for (Stuff* item : LevelItems(self))
        if (item->MaterialsHash() == code) Group.emplace_back(item);
}

}  // namespace Game
