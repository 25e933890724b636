#pragma once
// A hole in a grid shelf's surface (a sink in a worktop, say): the cells its mesh covers are
// switched off for good once the grid is built.
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component below a grid shelf; main thread.
class ShelfHole : public Platform::Component {
public:
    /// The cells its mesh covers on the grid (none without a mesh).
    CellsArea CalculateCellsArea(const SnappingGrid& grid) const { return grid.GetCellsAreaOfMesh(GetTransform()); }
    /// The world bounds of its renderer; a point at its position without one.
    Platform::Bounds Bounds() const;
};

}  // namespace Game
