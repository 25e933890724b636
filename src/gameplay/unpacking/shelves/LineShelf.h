#pragma once
// A row of evenly spaced hook points along a segment, for hangable items; one cell per point.
// The segment comes from the shelf's capsule collider.
#include <optional>
#include <vector>

#include "decor/StuffLibrary.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/math/Vector3.h"

namespace Game {

/// Scene component; main thread. When created it builds its points from its capsule, goes on the
/// "Shelf" layer and widens the capsule to a radius of 3 so that rays find the line easily (the
/// points keep the places of the capsule as authored).
class LineShelf : public AbstractShelf {
public:
    /// A hook point: its index, its place in the shelf's local space, Free or Ocupied.
    struct SnapPoint {
        std::int32_t index = 0;
        Platform::Vector3 localPos;
        SnappingGrid::CellState state = SnappingGrid::CellState::Free;
        const Platform::Transform* shelfT = nullptr;
        Platform::Vector3 WorldPos() const;
    };

    static constexpr float RunningCapsuleRadius = 3.0f;

    /// The side an item's rotation must have; Auto: Wall_XY on a catalogue model turned for the
    /// right wall, Wall_ZY on another model, Auto (nothing matches) without one.
    Game::ShelfOrientation SideOrientation = Game::ShelfOrientation::Wall_XY;
    /// The spacing of the points in local units: the global cell size when the shelf is made.
    float cellLength = CellSize();

    /// Without a capsule nothing is built. The capsule becomes a trigger; the segment runs along
    /// its axis over its height (scaled) plus a radius (not scaled) at each end; the points are
    /// spread one cell length apart, centred on it.
    void CreateSnapPoints();
    const std::vector<SnapPoint>& SnapPoints() const { return _snapPoints; }
    Platform::Vector3 A() const { return _a; }
    Platform::Vector3 B() const { return _b; }
    /// The Free point nearest to `pos` (the earlier of equals), or null.
    const SnapPoint* FindClosestFreeSnappingPoint(Platform::Vector3 pos) const;
    /// The first Free point when it can be seen (later ones are not tried), or null.
    const SnapPoint* FindFreePoint(const SnapSettings& settings) const;
    /// The first enabled rotation of the item with the line's side; null when none.
    const PossibleRotation* GetCorrectRotation(const Stuff& stuff) const;
    /// Generation fills and clears the points in bulk.
    void OccupyPoint(const SnapPoint& point);
    void FreeAllPoints();
    /// A hangable library item not excluded by AllowTags.
    bool CanReceiveStuff(const StuffLibraryObject& libraryStuff) const;

    /// (number of points, 1); the cell is a point's spacing.
    CellAddress SizeInCells() const override { return {static_cast<std::int32_t>(_snapPoints.size()), 1}; }
    float ShelfCellSize() const override { return cellLength; }
    using AbstractShelf::CanReceiveStuff;
    using AbstractShelf::FreeCells;
    using AbstractShelf::IsValidShelfForStuff;
    using AbstractShelf::LookForSnap;
    using AbstractShelf::OccupyCells;
    /// The nearest free point, when not locked (settings respecting doors) and visible; the item
    /// hangs by its hanger there. Its area is (index, index)-(index, index).
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, Stuff& stuff, const SnapSettings& settings) override;
    /// The point of the area's bl.wi, when the area is on the line.
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    /// A hangable item, not excluded by AllowTags, with a rotation of the line's side.
    bool CanReceiveStuff(Stuff& stuff) override;
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    /// Points exist and 0 <= bl.wi < their number.
    bool ContainsArea(const CellsArea& area) const override;
    /// The line's search from its own position under LookForHint.
    std::optional<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibility, bool checkFreeSpace) override;

protected:
    void Awake() override;

private:
    void SetPointState(const CellsArea& area, SnappingGrid::CellState state);

    Platform::Vector3 _a, _b;
    std::vector<SnapPoint> _snapPoints;
};

}  // namespace Game
