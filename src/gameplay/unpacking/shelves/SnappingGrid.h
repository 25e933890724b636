#pragma once
// The cell grid a shelf lays over its surface, in the local space of the shelf's transform: square
// cells with their states, the areas items take, holes that switch cells off for good, cells the
// camera cannot see, and the search for the best place of an item near a finger (which cells, which
// rotation, slid onto a near edge).
//
// Sections: records and construction, cells and positions, cell states, items and rotations,
// content generation, the snap search, its place tests and rating, placements without a finger.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/input/DragContracts.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Game {

class Stuff;

/// A plain object owned by the shelf or item that builds it; it keeps a pointer to the transform it
/// lies on, which must outlive it. Main thread only: the searches share the grid's scratch lists,
/// the static offset caches and PhysicsHelper's collider buffer, so a search must finish before
/// the next starts; a caller that keeps the candidate list copies it.
class SnappingGrid {
public:
    // --- records and construction ---
    using ShelfOrientation = Game::ShelfOrientation;
    using CellAddress = Game::CellAddress;
    using CellsArea = Game::CellsArea;
    using SnapResult = Game::SnapResult;
    using SnapSettings = Game::SnapSettings;

    /// Stored as numbers. Occupied means Ocupied or OcupiedBySideObject; an Inactive cell lies under
    /// a hole and never changes again; an Invisible one is free but hidden from the camera.
    enum class CellState : std::uint8_t { Free = 0, Ocupied = 1, OcupiedBySideObject = 2, Inactive = 3, Invisible = 4 };
    /// The item rotation a grid prefers: the first, the second (a grid less high than wide), none
    /// (square grids), or the margins decide (Disable).
    enum class StuffOrientation : std::int32_t { Rotation_0 = 0, Rotation_90 = 1, Auto = 2, Disable = 3 };
    /// How a surface's extent becomes whole cells.
    enum class GridSizeRoundType : std::uint8_t { Round = 0, Floor = 1 };
    struct GridCell {
        CellState state = CellState::Free;
    };

    static constexpr float DefaultMaxHeight = 100.0f;
    /// Writes the search's debug lines.
    bool EnableDebugLog = false;

    /// The grid over the box between the two local corners of `transform` (the surface on the top of
    /// the box), `normal` its world surface normal. A requested Auto orientation becomes Floor,
    /// or Wall when the normal is more than 45° from both world up and down. The cells are centred
    /// in the box; all start Free. A negative scale gives negative counts, which are warned about
    /// and taken as their absolute values.
    SnappingGrid(Platform::Transform& transform, Platform::Vector3 localMin, Platform::Vector3 localMax, Platform::Vector3 normal,
                 float cellSize, ShelfOrientation shelfOrientation, ShelfOrientation sideOrientation, StuffOrientation stuffOrientation,
                 GridSizeRoundType round);

    /// Auto becomes Wall_ZY for a grid less high than wide, else Wall_XY.
    void SetSideOrientation(ShelfOrientation sideOrientation);
    /// The tallest item taken becomes the larger of 0.5 and h.
    void SetMaxHeight(float h);
    float MaxHeight() const { return _maxHeight; }

    CellAddress GridSize() const { return _gridSize; }
    const CellsArea& AllCellsArea() const { return _allCellsArea; }
    Platform::Transform& transform() const { return *_transform; }
    ShelfOrientation Orientation() const { return _orientation; }
    ShelfOrientation SideOrientation() const { return _sideOrientation; }
    StuffOrientation GetStuffOrientation() const { return _stuffOrientation; }
    float WorldCellSize() const { return _worldCellSize; }
    /// The local corner of cell (0, 0) on the top of the surface.
    Platform::Vector3 LocalMin() const { return _localMin; }
    bool IsWall() const;

    // --- cells and positions ---
    /// The cell under a local position (its y ignored); not clamped, it may lie outside the grid.
    CellAddress GetCellByLocalPos(Platform::Vector3 local) const;
    /// The world centre of a cell on the surface.
    Platform::Vector3 GetCellWorldCenter(CellAddress cell) const { return GetCellWorldCenter(cell.wi, cell.hi); }
    Platform::Vector3 GetCellWorldCenter(std::int32_t wi, std::int32_t hi) const;
    /// The midpoint of the world centres of cell (0, 0) and the last cell.
    Platform::Vector3 GetCenterPosition() const;
    /// `snapPosition` moved along the world surface normal by objHalfSize.y.
    Platform::Vector3 GetObjectPositionOnTopOfGrid(Platform::Vector3 snapPosition, Platform::Vector3 objHalfSize) const;
    Platform::Vector3 FromLocalToWorldPos(Platform::Vector3 local) const;
    Platform::Vector3 FromLocalToWorldDir(Platform::Vector3 local) const;
    /// The cells under the box between two world corners, bl raised to 0 and tr lowered to the last
    /// cell; a box beside the grid can give bl beyond tr (no cell).
    CellsArea GetCellsArea(Platform::Vector3 worldA, Platform::Vector3 worldB) const;
    /// The cells covered by the bounds of the mesh on `owner`'s object (its mesh filter's), its corners
    /// taken through `owner`'s transform; no cell without a mesh. Shelf areas and holes use it.
    CellsArea GetCellsAreaOfMesh(const Platform::Transform& owner) const;
    /// x and z in cells, each rounded half to even (2.5 → 2, 3.5 → 4); y is not used.
    CellAddress CalculateSizeInCells(Platform::Vector3 size) const;
    Platform::Vector3 GetCellLocalBottomLeft(CellAddress cell) const;
    Platform::Vector3 GetCellWorldBottomLeft(CellAddress cell) const;
    /// bl raised to at least 0, tr lowered to at most the last cell.
    CellsArea EnsureCorrectArea(CellsArea area) const;

    // --- cell states ---
    /// The cell must lie inside the grid.
    CellState GetCellState(CellAddress cell) const;
    /// False outside the grid.
    bool CellHasState(CellAddress cell, CellState state) const;
    bool CellIsFree(CellAddress cell) const { return CellHasState(cell, CellState::Free); }
    bool CellIsOccupied(CellAddress cell) const;
    bool CellIsOccupiedBySideObject(CellAddress cell) const { return CellHasState(cell, CellState::OcupiedBySideObject); }
    /// An Inactive cell stays as it is; the cell must lie inside the grid.
    void SetCellState(CellAddress cell, CellState state);
    /// Both corners inside the grid. Every search tests an area with it first.
    bool ContainsArea(const CellsArea& area) const;
    bool CellAreaIsValid(const CellsArea& area) const { return ContainsArea(area); }
    /// Every cell Free; the area must lie inside the grid.
    bool CellAreaIsFree(const CellsArea& area) const;
    /// No cell occupied (Inactive and Invisible cells do not count); cached between changes.
    bool IsEmpty();
    bool HasOccupiedCells() const;
    std::int32_t GetFreeCellsCount() const;
    /// Every cell of row `hi` is Free.
    bool IsHeightLineEmpty(std::int32_t hi) const;
    // Area changes clamp the area to the grid and leave Inactive cells as they are.
    void OccupyCells(const CellsArea& area, bool isSideOriented);
    void FreeCells(const CellsArea& area);
    void InactivateCells(const CellsArea& area);
    /// Every cell that is not Inactive becomes Free (occupied and Invisible ones alike).
    void FreeAllOccupiedCells();
    /// Every Free cell whose centre cannot be seen from `toCameraDirection` becomes Invisible
    /// (visited wi outer, hi inner).
    void OccupyNotVisibleCells(Platform::Vector3 toCameraDirection);
    void FreeNoVisibleCells();

    // --- items and rotations ---
    /// Enabled, of the grid's orientation and, when side-oriented, of its side.
    bool CanReceiveRotation(const PossibleRotation& rotation) const;
    bool CanReceiveStuff(const Stuff& stuff) const;
    /// The item's enabled rotations of the grid's orientation, in its order; a side rotation only
    /// when the item allows side rotation and its side is the grid's. The grid's scratch list,
    /// valid until the next call.
    const std::vector<const PossibleRotation*>& GetPossibleStuffRotations(const Stuff& stuff);
    /// Some suitable rotation's footprint fits the grid and its height the maximum height.
    bool HasEnoughSizeForStuff(const Stuff& stuff);

    // --- content generation ---
    /// Finds the first free place (wi outer, hi inner) for a library item and occupies it; the area,
    /// NoHeight for an item taller than the grid takes, or NotEnoughtSpace. A size under a cell on
    /// an axis still takes one cell (warned about as "area is 0").
    CellsArea TryToOccupyArea(const std::string& stuffName, Platform::Vector3 stuffSize);
    /// The world centre of a random Free cell at least `padding` cells from every border; the
    /// transform's position when there is none.
    Platform::Vector3 GetRandomFreeCellPos(std::int32_t padding) const;

    // --- the snap search (all positions in world space; results have no shelf) ---
    /// Offset (0, 0) and the square rings 1 to `radius` around it, each ring its four axis points,
    /// then the pairs beside them outwards, then its corners. Built once per radius and shared;
    /// callers must not change it.
    static const std::vector<CellAddress>& GetCheckCellsList(std::int32_t radius);
    /// Ring `radius` alone ((0, 0) for radius 0), cached likewise.
    static const std::vector<CellAddress>& GetCheckCellsListForRadius(std::int32_t radius);

    /// The best place for the item near `worldPos` over all its suitable rotations, or none; slid
    /// onto a near edge when the settings ask for it.
    std::optional<SnapResult> LookForSnap(Platform::Vector3 worldPos, const Stuff& stuff, const SnapSettings& settings);
    /// The nearest place for one rotation: the nearest offsets all rated by distance, then the first
    /// fit further out; or none.
    std::optional<SnapResult> LookForRotationClosestSnap(Platform::Vector3 worldPos, const PossibleRotation& rot,
                                                         const SnapSettings& settings) const;
    /// Rates the candidates (their distances change) and sorts them in place; the first, or none.
    std::optional<SnapResult> ChooseBestSnap(Platform::Vector3 hitPos, const Stuff& stuff, std::vector<SnapResult>& possibleSnaps,
                                             const SnapSettings& settings);
    /// Tests one area (with its margin) and builds its result, or none.
    std::optional<SnapResult> GetSnapResultForArea(Platform::Vector3 worldPos, const CellsArea& area, const PossibleRotation& rot,
                                                   const SnapSettings& settings) const;
    /// The full test of one area: inside, free, visible, clear of other things, leaning on
    /// something when lying on its side. Both outputs start at zero.
    bool CanBeSnaped(const CellsArea& area, const PossibleRotation& rot, const SnapSettings& settings, Platform::Vector3& snapPos,
                     Platform::Vector3& snapPosOnGrid) const;
    bool WillVisibleToUser(Platform::Vector3 worldSnapPos, const PossibleRotation& rot, const SnapSettings& settings) const;
    /// The footprint shrunk by three quarters of a cell on each side (a half extent that comes out
    /// negative counts by its size) and as high as the item, tested for non-trigger colliders
    /// other than the grid's own.
    bool WillNotOvelapOtherThings(Platform::Vector3 worldPosOnGrid, Platform::Vector3 fullSize, const SnapSettings& settings) const;
    /// A side-standing item leans on a border or has a whole side lined by side-standing cells.
    bool CanBeSideSnaped(CellAddress bl, CellAddress tr) const;
    /// Consecutive Free cells outward from the cell (or area), as bl.wi left, tr.wi right, bl.hi
    /// below, tr.hi above; an area's margins are the smallest over its rows or columns.
    CellsArea CalculatePadding(CellAddress address) const;
    CellsArea CalculatePadding(const CellsArea& area) const;
    /// Moves the result's area onto an edge whose margin is between 1 and SnapToEdgeDistanceInCells
    /// (not tested again) and places it there.
    void SnapResultToEdge(SnapResult& best, const SnapSettings& settings) const;
    /// The grid's world rotation followed by the rotation's angles.
    Platform::Quaternion GetWorldSnapRotation(const PossibleRotation& rot) const;
    /// The same, turned by 180° about its y on a floor grid when its yaw is 5° or more from every
    /// like rotation of the list (for a side rotation, more than 90°); yaws compared circularly.
    Platform::Quaternion GetWorldSnapRotation(const Stuff& stuff, const PossibleRotation& rot,
                                              const std::vector<const PossibleRotation*>* allPossibleRotations) const;

    // --- placements without a finger (results have no shelf) ---
    /// The whole grid as one place for the item's first rotation, tested from the item's position;
    /// none without rotations or when the place test fails.
    std::optional<SnapResult> LookForFullGridSnap(const Stuff& stuff, const SnapSettings& settings) const;
    /// The first place, from the grid's centre outwards (shuffled with SearchRandomPosition), whose
    /// lower corner is a Free cell and whose area passes the place test for one of the item's
    /// suitable rotations (tried in order on each cell). FreeCellsAroundSnap and the weights play
    /// no part; the distance stays the largest float.
    std::optional<SnapResult> FindAnySnapping(const Stuff& stuff, const SnapSettings& settings);
    /// The same for a box of the bounds' size (one rotation: Auto, no angles); no rotation in it.
    std::optional<SnapResult> FindAnySnapping(const Platform::Bounds& bb, const SnapSettings& settings);
    /// The Free cells, nearest (squared cell distance) to the centre cell (width/2, height/2)
    /// first; equals in no set order. The grid's scratch list, valid until the next call.
    std::vector<CellAddress>& GetFreeCellsSortedByPositionFromCenter();
    /// Every cell but the holes takes a one-cell item under LookForHint.
    bool ValidateWeCanSnapToAllCells() const;
    /// The place under the item as it stands (its rotation nearest its own, its visible bounds),
    /// when inside the grid and free; otherwise none with the warning "Invalid predefined snap
    /// area " or "Predefined snap area is not free ", the item's name and the area.
    std::optional<SnapResult> GetPredefinedSnap(const Stuff& stuff) const;
    /// A result over the area with no test at all (occupied cells too); the first form uses the
    /// item's first rotation and gives none without one.
    std::optional<SnapResult> GetSnapResult(const CellsArea& area, const Stuff& stuff) const;
    SnapResult GetSnapResult(const CellsArea& area, const PossibleRotation& rot) const;
    /// Moves the result by a world offset in whole cells (halves to even), pushed back inside the
    /// grid; false without a result, for a move under half a cell, or when the area cannot fit.
    /// `appliedOffset` is the world move the area made. The new cells are not tested.
    bool TryToOffsetSnap(SnapResult* snap, Platform::Vector3 offset, Platform::Vector3& appliedOffset) const;
    /// The area moved by the offsets and pushed back inside the grid on each axis, its size kept.
    CellsArea GetValidAreaForOffset(CellsArea currentArea, std::int32_t maxOffsetW, std::int32_t maxOffsetH) const;

private:
    std::size_t Index(std::int32_t wi, std::int32_t hi) const {
        return static_cast<std::size_t>(wi) * static_cast<std::size_t>(_gridSize.hi) + static_cast<std::size_t>(hi);
    }
    bool InGrid(CellAddress cell) const { return cell.wi >= 0 && cell.hi >= 0 && cell.wi < _gridSize.wi && cell.hi < _gridSize.hi; }
    template <class Visit>
    void ForCells(const CellsArea& area, Visit visit);
    /// Consecutive Free cells from `from` outwards by `step`.
    std::int32_t FreeRun(CellAddress from, CellAddress step) const;
    Platform::Vector3 WorldNormal() const;
    Platform::Vector3 AreaCenterOnGrid(const CellsArea& area) const;
    void DebugLog(const std::string& line) const;

    std::vector<GridCell> _grid;  // [wi * height + hi]
    CellAddress _gridSize;
    CellsArea _allCellsArea;
    ShelfOrientation _orientation = ShelfOrientation::Floor;
    ShelfOrientation _sideOrientation = ShelfOrientation::None;
    StuffOrientation _stuffOrientation = StuffOrientation::Auto;
    Platform::Transform* _transform;
    Platform::Vector3 _localMin;
    Platform::Vector3 _localNormal;
    Platform::Vector3 _localWDir{1.0f, 0.0f, 0.0f};
    Platform::Vector3 _localHDir{0.0f, 0.0f, 1.0f};
    float _localCellsSizeW = 0.0f;
    float _localCellsSizeH = 0.0f;
    float _worldCellSize = 0.0f;
    bool _shouldRecalculateIsEmpty = true;
    bool _isEmpty = true;
    float _maxHeight = DefaultMaxHeight;
    std::vector<SnapResult> _possibleSnaps;
    std::vector<SnapResult> _sortBuffer;
    std::vector<const PossibleRotation*> _possibleRotations;
    std::vector<CellAddress> _rotationSizes;
    /// Every cell by its distance from the centre, built on first use (the grid's size never changes).
    std::vector<CellAddress> _cellsFromCenter;
    std::vector<CellAddress> _freeCells;
};

}  // namespace Game
