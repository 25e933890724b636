#pragma once
// The invisible place where the items the player throws away go: it takes every item anywhere and
// hides it at once. As a real shelf with an id, a thrown-away item is saved like any other, with
// the trash shelf as its parent, and the level's shelf index finds the shelf again on a reload.
#include <optional>
#include <string>

#include "game/input/DragContracts.h"
#include "platform/scene/Component.h"
#include "state/HashedString.h"

namespace Game {

class Stuff;

/// Scene component made by a stage below its own object; main thread. It keeps no record of its
/// items (they are its children, each with its own save record) and never gives one back.
class TrashShelf : public Platform::Component, public IShelf {
public:
    /// A new empty object named `shelfName` under `parentT` (keeping its world placement, at the
    /// world origin) carrying a trash shelf.
    static TrashShelf& Create(Platform::Transform& parentT, const std::string& shelfName);

    /// The object's path (from just below the level), hashed; made on first use and kept.
    const HashedString& ID() const override;
    Platform::Transform& Transform() const override { return GetTransform(); }
    CellAddress SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1.0f; }
    bool UseBounceAnimation() const override { return false; }
    bool AllowStuffChildShelfs() const override { return true; }
    /// Never none: this shelf, the item's first rotation, at `pos` moved by the item's centre
    /// offset, the one cell. The settings are not used.
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, IStuff& stuff, const SnapSettings& settings) override;
    /// The item's local pose becomes zero (position, rotation, unit scale) and its object inactive.
    void OccupyCells(const SnapResult& result, IStuff* stuff) override;
    void FreeCells(const SnapResult&, IStuff*) override {}
    bool CanReceiveStuff(IStuff&) override { return true; }
    bool IsValidShelfForStuff(IStuff&, const SnapResult*) override { return true; }
    bool LockedByDoors() const override { return false; }
    bool RespectesVisibility() const override { return false; }
    bool ContainsArea(const CellsArea&) const override { return true; }
    /// Always none: hints and automatic placement never choose the trash.
    std::optional<SnapResult> FindHintSnapping(Stuff&, bool, bool) const { return std::nullopt; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<TrashShelf>(*this); }

private:
    mutable std::optional<HashedString> _id;
};

}  // namespace Game
