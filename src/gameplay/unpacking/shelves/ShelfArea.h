#pragma once
// A marked part of a grid shelf's surface (below the shelf): it remembers the cells its mesh covers
// on the shelf's grid. As a shelf of its own it takes nothing.
#include <optional>

#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/math/Bounds.h"

namespace Game {

/// Scene component below a grid shelf; main thread. The grid shelf calls CalculateCellsArea for
/// every area below it after building its grid.
class ShelfArea : public AbstractShelf {
public:
    /// Stores the cells its mesh covers on the grid (none without a mesh).
    void CalculateCellsArea(const SnappingGrid& grid) { _cellsArea = grid.GetCellsAreaOfMesh(GetTransform()); }
    const CellsArea& Area() const { return _cellsArea; }
    /// The item's place rules accept the area and the snap's cells lie within it.
    bool IsValidForStuff(Stuff& stuff, const SnapResult* snapResult) const;
    /// The world bounds of its renderer; a point at its position without one.
    Platform::Bounds Bounds() const { return RendererBounds(*this); }
    /// The bounds of the mesh renderer on the component's object.
    static Platform::Bounds RendererBounds(const Platform::Component& component);

    using AbstractShelf::CanReceiveStuff;
    using AbstractShelf::FreeCells;
    using AbstractShelf::IsValidShelfForStuff;
    using AbstractShelf::LookForSnap;
    using AbstractShelf::OccupyCells;
    std::optional<SnapResult> FindHintSnapping(Stuff&, bool, bool) override { return std::nullopt; }
    std::optional<SnapResult> LookForSnap(Platform::Vector3, Stuff&, const SnapSettings&) override { return std::nullopt; }
    void OccupyCells(const SnapResult&, Stuff*) override {}
    void FreeCells(const SnapResult&, Stuff*) override {}
    bool CanReceiveStuff(Stuff&) override { return false; }
    bool IsValidShelfForStuff(Stuff&, const SnapResult*) override { return false; }
    bool ContainsArea(const CellsArea&) const override { return false; }

private:
    CellsArea _cellsArea{{0, 0}, {-1, -1}};
};

}  // namespace Game
