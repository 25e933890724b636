/*
 * Holds what shelves have in common: an id built on demand, the door lock test and a cached most
 * frequent key. The IStuff overloads convert the item with Stuff::From and forward to the pure
 * virtual Stuff overloads, so subclasses handle one item type. Code that changes the items must
 * call ShelfContentChanged, or the old key keeps being returned.
 */
#include "gameplay/unpacking/shelves/AbstractShelf.h"

#include "economy/Utils.h"
#include "game/input/PhysicsHelper.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

namespace Game {

const HashedString& AbstractShelf::ID() const {
    // An id asked for before the object has its final place in the hierarchy would keep the early
    // path.
    if (!_id) _id.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

bool AbstractShelf::LockedByDoors() const {
    if (lockDoors.empty()) return false;
    for (const auto& ref : lockDoors) {
        const Door* door = ref.Get();
        if (!door) continue;
        // With LockedWhileDoorIsClosed on, an open door gives true == true and unlocks; with it
        // off, a closed door gives false == false and unlocks.
        if (door->IsOpen() == LockedWhileDoorIsClosed) return false;
    }
    return true;
}

std::optional<SnapResult> AbstractShelf::LookForSnap(Platform::Vector3 pos, IStuff& stuff, const SnapSettings& settings) {
    Stuff* item = Stuff::From(&stuff);
    return item ? LookForSnap(pos, *item, settings) : std::nullopt;
}

void AbstractShelf::OccupyCells(const SnapResult& result, IStuff* stuff) {
    // Null is passed on as null, but an item that is not a Stuff stops here, so a subclass cannot
    // mistake it for null.
    if (!stuff || Stuff::From(stuff)) OccupyCells(result, Stuff::From(stuff));
}

void AbstractShelf::FreeCells(const SnapResult& result, IStuff* stuff) {
    if (!stuff || Stuff::From(stuff)) FreeCells(result, Stuff::From(stuff));
}

bool AbstractShelf::CanReceiveStuff(IStuff& stuff) {
    Stuff* item = Stuff::From(&stuff);
    return item && CanReceiveStuff(*item);
}

bool AbstractShelf::IsValidShelfForStuff(IStuff& stuff, const SnapResult* result) {
    Stuff* item = Stuff::From(&stuff);
    return item && IsValidShelfForStuff(*item, result);
}

void AbstractShelf::AddLockDoor(Door& door) { lockDoors.emplace_back(door); }

bool AbstractShelf::WillVisibleToUser(Platform::Vector3 worldPos, const SnapSettings& settings) const {
    if (!RespectVisibilty || !settings.RespectVisibility) return true;
    return PhysicsHelper::IsPointVisibleToUser(worldPos, ToCameraDirection());
}

void AbstractShelf::SetShelfLayer() { GetGameObject().SetLayer(Platform::LayerMask::NameToLayer("Shelf")); }

std::int64_t AbstractShelf::GetMostPopularHash(const std::function<std::int64_t(const Stuff&)>& hashFunc) {
    if (!_recalculateMostPopularHash) return _mostPopulatHash;
    _mostPopulatHash = 0;
    _stuffHashes.clear();
    std::int32_t best = 0;  // below every count an item gives
    for (const Stuff* stuff : GetGameObject().GetComponentsInChildren<Stuff>(false)) {
        if (!stuff->Enabled()) continue;
        const std::int64_t key = hashFunc(*stuff);
        const std::int32_t count = ++_stuffHashes[key];
        // The strict comparison settles ties: for keys A, B, B, A the best becomes A, then B at
        // count 2, and the second A does not replace it.
        if (count > best) {
            best = count;
            _mostPopulatHash = key;
        }
    }
    _recalculateMostPopularHash = false;
    return _mostPopulatHash;
}

}  // namespace Game
