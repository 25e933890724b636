#pragma once
// The labelled packing box the player drags items into, in its least form: a place and a shelf of
// one cell that takes only its own items. An item snapped onto it is packed (hidden at once); a
// foreign item stays on top, may be shown as invalid, and keeps the box from taking anything
// until it is moved elsewhere or switched off. Labels, covers, the packing animation, the tape
// pin, the final animation and the packed flag in the save come with the boxes.
#include <memory>
#include <optional>
#include <vector>

#include "game/input/DragContracts.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Game {

class Stuff;

/// Scene component on the box's object, on the "Box" layer; main thread. It owns none of its items
/// (scene objects of their own): an item names its box (Stuff::PackBox), the box lists the ones
/// packed so far.
class PackBox : public AbstractTargetPlace, public IShelf {
public:
    PackBox() = default;
    /// A template's copy: its settings, none of its packing.
    PackBox(const PackBox& other) : AbstractTargetPlace(other), IShelf(other) {}
    PackBox& operator=(const PackBox&) = delete;

    /// The object's path (from just below the level), hashed; made on first use and kept.
    const HashedString& ID() const override;
    Platform::Transform& Transform() const override { return GetTransform(); }
    CellAddress SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1.0f; }
    bool UseBounceAnimation() const override { return false; }
    bool AllowStuffChildShelfs() const override { return false; }
    /// Never none for an item: on this box whatever the position and settings, in the item's
    /// current snap rotation (its first without a snap), centred over the box's collider and
    /// lifted by the item's snapping half height and 0.1; the hint point is the collider's top
    /// centre; cells (0, 0)-(1, 1).
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, IStuff& stuff, const SnapSettings& settings) override;
    /// Packs an item of this box (and those of its items standing on it; items of other packing
    /// boxes are told to theirs); remembers a foreign one.
    void OccupyCells(const SnapResult& result, IStuff* stuff) override;
    void FreeCells(const SnapResult&, IStuff*) override {}
    /// False while a remembered foreign item is active; true otherwise.
    bool CanReceiveStuff(IStuff& stuff) override;
    /// The item is one of this box's.
    bool IsValidShelfForStuff(IStuff& stuff, const SnapResult* result) override;
    bool LockedByDoors() const override { return false; }
    bool RespectesVisibility() const override { return false; }
    bool ContainsArea(const CellsArea&) const override { return true; }
    /// The box's snap at the item's position for an item of this box; none otherwise.
    std::optional<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;

    /// Counts the item as packed when it is one of this box's (packed into another box).
    void StuffWasPackedToOtherBox(Stuff& stuff);
    /// The items of this box packed so far, in packing order.
    std::vector<Stuff*> PackedStuff() const;
    bool IsPacked(const Stuff& stuff) const;
    /// The last foreign item dropped on the box, while it is remembered; null otherwise.
    Stuff* InvalidStuff() const;

protected:
    void Awake() override;
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    void ForgetInvalidStuff();

    mutable std::optional<HashedString> _id;
    std::vector<Platform::ObjectRef<Platform::Component>> _packedStuff;
    Platform::ObjectRef<Platform::Component> _invalidStuff;
    Platform::Subscription _invalidStuffSnapped;
};

}  // namespace Game
