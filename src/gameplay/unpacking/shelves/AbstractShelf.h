#pragma once
// The base of the cell-based shelves (grid, container, line, point, physics container, shelf
// area): the shelf id, the doors that lock it, the respect-visibility switch, the global cell
// size and a cache of the most frequent item kind on the shelf.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/input/DragContracts.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Game {

/// Scene component; main thread. The shelf contract's item calls come here with the gameplay item
/// (`Stuff`); for an item of another kind a search gives none, a test false and a cell change
/// nothing. Subclasses override the Stuff forms.
class AbstractShelf : public AbstractTargetPlace, public IShelf {
public:
    static constexpr float DefaultCellSize = GridCellSize::Default;
    /// The cell edge of every grid built from now on (GridCellSize).
    static float CellSize() { return GridCellSize::Current(); }
    static void RestoreDefaultCellSize() { GridCellSize::RestoreDefault(); }

    /// Items on this shelf must be visible to the player (together with the settings' switch).
    bool RespectVisibilty = true;
    /// True: locked while its doors are closed; false: while they are open.
    bool LockedWhileDoorIsClosed = true;

    // The contract: ID, Transform, LockedByDoors and RespectesVisibility are this class's alone.
    /// The shelf's object path (from just below the level, or from the nearest enclosing item),
    /// hashed; made on first use and kept.
    const HashedString& ID() const final;
    Platform::Transform& Transform() const final { return GetTransform(); }
    /// No doors: unlocked. Otherwise unlocked as soon as one present door is open (closed, with
    /// LockedWhileDoorIsClosed off); doors that are gone are skipped, so a list of only gone doors
    /// locks.
    bool LockedByDoors() const final;
    bool RespectesVisibility() const final { return RespectVisibilty; }
    CellAddress SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1.0f; }
    bool UseBounceAnimation() const override { return true; }
    bool AllowStuffChildShelfs() const override { return true; }
    virtual bool ShouldUpdateConstrainsWhenStuffMovedFromIt() const { return false; }

    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, IStuff& stuff, const SnapSettings& settings) final;
    void OccupyCells(const SnapResult& result, IStuff* stuff) final;
    void FreeCells(const SnapResult& result, IStuff* stuff) final;
    bool CanReceiveStuff(IStuff& stuff) final;
    bool IsValidShelfForStuff(IStuff& stuff, const SnapResult* result) final;

    virtual std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, Stuff& stuff, const SnapSettings& settings) = 0;
    virtual void OccupyCells(const SnapResult& result, Stuff* stuff) = 0;
    virtual void FreeCells(const SnapResult& result, Stuff* stuff) = 0;
    virtual bool CanReceiveStuff(Stuff& stuff) = 0;
    virtual bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) = 0;

    /// Registers a door that locks this shelf.
    void AddLockDoor(Door& door);
    const std::vector<Platform::ObjectRef<Door>>& LockDoors() const { return lockDoors; }
    /// True when the shelf's or the settings' visibility switch is off, else whether the point can
    /// be seen from the camera's direction.
    bool WillVisibleToUser(Platform::Vector3 worldPos, const SnapSettings& settings) const;
    /// Puts the shelf's object on the physics layer "Shelf", the one item rays search.
    void SetShelfLayer();
    /// The items on the shelf changed: the most-popular key is recomputed on its next query.
    void ShelfContentChanged() { _recalculateMostPopularHash = true; }
    /// The most frequent key among the active items on the shelf's object and below it (scene
    /// order); of keys with equal counts the one that reached the count first; 0 without items.
    /// Cached until ShelfContentChanged.
    std::int64_t GetMostPopularHash(const std::function<std::int64_t(const Stuff&)>& hashFunc);

protected:
    std::vector<Platform::ObjectRef<Door>> lockDoors;

private:
    mutable std::optional<HashedString> _id;
    bool _recalculateMostPopularHash = true;
    std::int64_t _mostPopulatHash = 0;
    std::unordered_map<std::int64_t, std::int32_t> _stuffHashes;
};

}  // namespace Game
