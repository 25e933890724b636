#pragma once
// A single spot that takes exactly one item of a given kind, often part of another item (its base
// item): a hook for a towel, the place of a lid. It has one implicit cell and no grid.
#include <cstdint>
#include <optional>
#include <string>

#include "decor/StuffLibrary.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Scene component; main thread. When created it adds StuffTag to AllowTags, finds its base item
/// (the nearest item at or above its object) and follows the base item's drags, goes on the
/// "Shelf" layer and makes its colliders triggers.
class PointShelf : public AbstractShelf {
public:
    /// The size reported for an orientation without a size rule.
    static constexpr CellAddress InvalidSize{1000, 1000};
    /// At or above this, MaximumStuffSize sets no limit.
    static constexpr std::int32_t NoSizeLimit = 100;

    /// A tag the item must carry (also added to AllowTags).
    std::string StuffTag;
    /// Rotations of this orientation fit; None: none fits by orientation.
    Game::ShelfOrientation ForOrientation = Game::ShelfOrientation::None;
    /// Rotations of this side fit; None: none fits by side. A snapped base item's side replaces it.
    Game::ShelfOrientation ForSideOrientation = Game::ShelfOrientation::None;
    /// The item stands on the point (raised by half its height) instead of being centred on it.
    bool PlaceOnTop = false;
    /// Test the item's box against other items.
    bool CheckOverlaps = true;
    /// The largest item in cells on each axis of the face ForOrientation gives.
    std::int32_t MaximumStuffSize = NoSizeLimit;

    bool IsOccupied() const { return _occupied; }
    Stuff* BaseStuff() const { return _baseStuff.Get(); }

    /// The first enabled rotation of the item (in its order) of ForOrientation, or of the side
    /// (ForSideOrientation, or the snapped base item's side); null when none fits.
    const PossibleRotation* GetCorrectRotation(const Stuff& stuff) const;
    /// An item size in whole cells (rounded down) on the face of ForOrientation: Floor x by z,
    /// Wall_XY x by y, Wall_ZY z by y; InvalidSize for any other.
    CellAddress CalculateSizeInCells(Platform::Vector3 size) const;
    /// The item's box (0.45 of its size each way, at the point, turned like it) meets a collider
    /// of another item: one that is neither on the point's object nor on one of its ancestors.
    bool WillOvelapOtherStuff(const Stuff& stuff, Platform::Vector3 fullSize, const SnapSettings& settings) const;
    /// For a library item during generation: free, tags as for an item, no rotation test.
    bool CanReceiveStuff(const StuffLibraryObject& libraryStuff) const;

    using AbstractShelf::CanReceiveStuff;
    using AbstractShelf::FreeCells;
    using AbstractShelf::IsValidShelfForStuff;
    using AbstractShelf::LookForSnap;
    using AbstractShelf::OccupyCells;
    /// Free, carries StuffTag when set, not excluded by AllowTags, and some rotation fits.
    bool CanReceiveStuff(Stuff& stuff) override;
    /// The point itself whatever `pos`: none when taken, locked (its own doors or those of the
    /// shelf its base item stands on, when the settings respect doors), hidden from the camera
    /// when visibility counts, without a fitting rotation, too large, or overlapping other items.
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, Stuff& stuff, const SnapSettings& settings) override;
    void OccupyCells(const SnapResult&, Stuff*) override { _occupied = true; }
    void FreeCells(const SnapResult&, Stuff*) override { _occupied = false; }
    /// Invalid while the base item stands on an invalid place; otherwise the item's place rules.
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool ContainsArea(const CellsArea&) const override { return true; }
    /// The point under LookForHint, for an item it can receive.
    std::optional<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibility, bool checkFreeSpace) override;

protected:
    void Awake() override;

private:
    /// The base item is picked up: all its rotations come back, but an item holding something on
    /// this point may then only lie on its side.
    void OnBaseStuffDragStarted(Stuff& base);
    bool HasTagsFor(const Stuff& stuff) const;
    Platform::Vector3 ItemPosition(Platform::Vector3 fullSize) const;

    Platform::ObjectRef<Stuff> _baseStuff;
    bool _occupied = false;
    Platform::Subscription _baseDragStarted;
};

}  // namespace Game
