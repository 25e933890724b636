// The grid's model: construction, cells and positions, cell states, rotations and content
// generation. The snap search is in SnappingGridSearch.cpp.
#include "gameplay/unpacking/shelves/SnappingGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/Random.h"
#include "game/input/PhysicsHelper.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/core/Console.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

namespace {

/// More cells than any room surface has: a larger count comes from broken content.
constexpr std::int64_t MaxCells = std::int64_t{1} << 22;

// A quotient of 10.6 gives 10 cells with Floor and 11 with rounding, in which case the grid
// reaches slightly past the surface.
std::int32_t CellCount(float extent, float cell, SnappingGrid::GridSizeRoundType round) {
    const float cells = extent / cell;
    return round == SnappingGrid::GridSizeRoundType::Floor ? Platform::Mathf::FloorToInt(cells) : Platform::Mathf::RoundToInt(cells);
}

}  // namespace

// --- construction ---

SnappingGrid::SnappingGrid(Platform::Transform& transform, Vector3 localMin, Vector3 localMax, Vector3 normal, float cellSize,
                           ShelfOrientation shelfOrientation, ShelfOrientation sideOrientation, StuffOrientation stuffOrientation,
                           GridSizeRoundType round)
    : _transform(&transform) {
    // The corners may come in either order. The lower one is taken on x and z but the higher one
    // on y, which puts the grid on the upper face of the local box.
    const Vector3 lower{std::min(localMin.x, localMax.x), std::max(localMin.y, localMax.y), std::min(localMin.z, localMax.z)};
    const float widthExtent = std::fabs(localMax.x - localMin.x);
    const float heightExtent = std::fabs(localMax.z - localMin.z);
    // Kept in local space so that WorldNormal follows the transform when it turns later.
    _localNormal = transform.InverseTransformDirection(normal);

    _orientation = shelfOrientation;
    if (shelfOrientation == ShelfOrientation::Auto) {
        // A normal 60 degrees from up makes a wall, one at 30 degrees a floor. One pointing nearly
        // straight down also counts as a floor, as does a zero normal.
        const bool steep = normal.SqrMagnitude() > 0.0f && Vector3::Angle(normal, Vector3::up) > 45.0f &&
                           Vector3::Angle(normal, Vector3::down) > 45.0f;
        _orientation = steep ? ShelfOrientation::Wall : ShelfOrientation::Floor;
    }

    const Vector3 scale = transform.LossyScale();
    _worldCellSize = cellSize;
    // The local cell size makes up for scale: a world cell of 0.1 under a scale of 2 is 0.05
    // locally, so a local extent of 1 holds 20 cells.
    _localCellsSizeW = cellSize / scale.x;
    _localCellsSizeH = cellSize / scale.z;
    std::int32_t width = CellCount(widthExtent, _localCellsSizeW, round);
    std::int32_t height = CellCount(heightExtent, _localCellsSizeH, round);
    // A negative scale on an axis makes the local cell size, and with it the count, negative. The
    // cell array needs a size, so the magnitude is used after the warning.
    if (width < 0 || height < 0) {
        const auto* parent = transform.Parent();
        Platform::Console::LogWarning("invalid snapping grid size for " + (parent ? parent->GetGameObject().Name() : std::string("null")) +
                                      "/" + transform.GetGameObject().Name() + ": " + std::to_string(width) + "x" +
                                      std::to_string(height) + " ");
        width = std::abs(width);
        height = std::abs(height);
    }
    // The product is formed in 64 bits because two large counts can overflow 32: 70000 by 70000 is
    // 4.9 billion.
    if (static_cast<std::int64_t>(width) * height > MaxCells) {
        Platform::Console::LogError("Snapping grid of " + transform.GetGameObject().Name() + " would have " + std::to_string(width) + "x" +
                                    std::to_string(height) + " cells; it gets none");
        width = height = 0;
    }
    _gridSize = {width, height};
    // What whole cells do not cover is split evenly between both edges: an extent of 1.05 with 10
    // cells of 0.1 starts 0.025 in. If rounding added a cell, the offset is negative.
    _localMin = {lower.x + (widthExtent - _localCellsSizeW * static_cast<float>(width)) / 2.0f, lower.y,
                 lower.z + (heightExtent - _localCellsSizeH * static_cast<float>(height)) / 2.0f};
    // Both corners are inclusive, so a grid without cells ends at -1 and loops over this area do
    // nothing.
    _allCellsArea = {{0, 0}, {width - 1, height - 1}};

    SetSideOrientation(sideOrientation);
    _stuffOrientation = stuffOrientation;
    // A square grid gives no reason to prefer a direction, so Auto is kept there.
    if (stuffOrientation == StuffOrientation::Auto && width != height)
        _stuffOrientation = height < width ? StuffOrientation::Rotation_90 : StuffOrientation::Rotation_0;

    _grid.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), GridCell{});
    _possibleSnaps.reserve(8);
    _sortBuffer.reserve(8);
    _possibleRotations.reserve(8);
}

// Auto reads _gridSize, which is why the constructor calls this after setting the size. A grid of
// 8 by 3 becomes Wall_ZY, while 3 by 8 or a square becomes Wall_XY.
void SnappingGrid::SetSideOrientation(ShelfOrientation sideOrientation) {
    _sideOrientation = sideOrientation;
    if (sideOrientation == ShelfOrientation::Auto)
        _sideOrientation = _gridSize.hi < _gridSize.wi ? ShelfOrientation::Wall_ZY : ShelfOrientation::Wall_XY;
}

// Values below 0.5 are raised to it, so 0.2 still leaves room for items up to 0.5 high.
void SnappingGrid::SetMaxHeight(float h) { _maxHeight = std::max(0.5f, h); }

bool SnappingGrid::IsWall() const {
    return _orientation == ShelfOrientation::Wall_XY || _orientation == ShelfOrientation::Wall_ZY || _orientation == ShelfOrientation::Wall;
}

// --- cells and positions ---

SnappingGrid::CellAddress SnappingGrid::GetCellByLocalPos(Vector3 local) const {
    // Rounding down rather than toward zero puts a point 0.3 of a cell before the edge in cell -1,
    // not in cell 0. The result is not clamped, so callers must handle addresses off the grid.
    return {Platform::Mathf::FloorToInt((local.x - _localMin.x) / _localCellsSizeW),
            Platform::Mathf::FloorToInt((local.z - _localMin.z) / _localCellsSizeH)};
}

Vector3 SnappingGrid::GetCellWorldCenter(std::int32_t wi, std::int32_t hi) const {
    const Vector3 local = _localMin + _localWDir * (_localCellsSizeW * (static_cast<float>(wi) + 0.5f)) +
                          _localHDir * (_localCellsSizeH * (static_cast<float>(hi) + 0.5f));
    return FromLocalToWorldPos(local);
}

Vector3 SnappingGrid::GetCenterPosition() const {
    // On a grid without cells, the centres of (0,0) and (-1,-1) average to _localMin, which is
    // then the middle of the surface.
    return (GetCellWorldCenter(0, 0) + GetCellWorldCenter(_allCellsArea.tr)) * 0.5f;
}

Vector3 SnappingGrid::WorldNormal() const { return FromLocalToWorldDir(_localNormal); }

Vector3 SnappingGrid::GetObjectPositionOnTopOfGrid(Vector3 snapPosition, Vector3 objHalfSize) const {
    // The shift runs along the grid's normal, so on a wall the item moves out from the wall by
    // half its own height.
    return snapPosition + WorldNormal() * objHalfSize.y;
}

Vector3 SnappingGrid::FromLocalToWorldPos(Vector3 local) const { return _transform->TransformPoint(local); }
Vector3 SnappingGrid::FromLocalToWorldDir(Vector3 local) const { return _transform->TransformDirection(local); }

SnappingGrid::CellsArea SnappingGrid::GetCellsArea(Vector3 worldA, Vector3 worldB) const {
    const Vector3 a = _transform->InverseTransformPoint(worldA), b = _transform->InverseTransformPoint(worldB);
    // Minimum and maximum are taken after the change to local space, since a turned transform can
    // swap which corner is lower.
    CellsArea area{GetCellByLocalPos(Vector3::Min(a, b)), GetCellByLocalPos(Vector3::Max(a, b))};
    // Clamping one side of each corner leaves a box wholly off the grid with bl beyond tr: cells
    // 12 to 14 on a grid 10 wide become 12 to 9, over which loops visit nothing.
    area.bl = {std::max(area.bl.wi, 0), std::max(area.bl.hi, 0)};
    area.tr = {std::min(area.tr.wi, _gridSize.wi - 1), std::min(area.tr.hi, _gridSize.hi - 1)};
    return area;
}

SnappingGrid::CellsArea SnappingGrid::GetCellsAreaOfMesh(const Platform::Transform& owner) const {
    const auto* filter = owner.GetGameObject().GetComponent<Platform::MeshFilter>();
    if (!filter || !filter->SharedMesh()) return {{0, 0}, {-1, -1}};
    const Platform::Bounds& bounds = filter->SharedMesh()->Bounds();
    return GetCellsArea(owner.TransformPoint(bounds.min()), owner.TransformPoint(bounds.max()));
}

SnappingGrid::CellAddress SnappingGrid::CalculateSizeInCells(Vector3 size) const {
    // The world cell size is used here, not the local one. A side under half a cell rounds to 0,
    // which TryToOccupyArea has to allow for.
    return {Platform::Mathf::RoundToInt(size.x / _worldCellSize), Platform::Mathf::RoundToInt(size.z / _worldCellSize)};
}

Vector3 SnappingGrid::GetCellLocalBottomLeft(CellAddress cell) const {
    return _localMin + _localWDir * (_localCellsSizeW * static_cast<float>(cell.wi)) + _localHDir * (_localCellsSizeH * static_cast<float>(cell.hi));
}

Vector3 SnappingGrid::GetCellWorldBottomLeft(CellAddress cell) const { return FromLocalToWorldPos(GetCellLocalBottomLeft(cell)); }

SnappingGrid::CellsArea SnappingGrid::EnsureCorrectArea(CellsArea area) const {
    area.bl = {std::max(area.bl.wi, 0), std::max(area.bl.hi, 0)};
    area.tr = {std::min(area.tr.wi, _gridSize.wi - 1), std::min(area.tr.hi, _gridSize.hi - 1)};
    return area;
}

Vector3 SnappingGrid::AreaCenterOnGrid(const CellsArea& area) const {
    // For cells 2 to 5 this is the border between cells 3 and 4, so the centre need not fall on a
    // cell's own centre.
    return (GetCellWorldCenter(area.bl) + GetCellWorldCenter(area.tr)) * 0.5f;
}

// --- cell states ---

SnappingGrid::CellState SnappingGrid::GetCellState(CellAddress cell) const { return _grid[Index(cell.wi, cell.hi)].state; }

// The range test must come first because GetCellState indexes the array straight from the address.
bool SnappingGrid::CellHasState(CellAddress cell, CellState state) const { return InGrid(cell) && GetCellState(cell) == state; }

bool SnappingGrid::CellIsOccupied(CellAddress cell) const {
    return CellHasState(cell, CellState::Ocupied) || CellHasState(cell, CellState::OcupiedBySideObject);
}

void SnappingGrid::SetCellState(CellAddress cell, CellState state) {
    auto& current = _grid[Index(cell.wi, cell.hi)].state;
    // Inactive is final, so a cell switched off for a hole cannot be brought back here. The
    // address must lie in the grid.
    if (current != CellState::Inactive) current = state;
}

// Two corners are enough for a rectangle whose bl does not exceed tr.
bool SnappingGrid::ContainsArea(const CellsArea& area) const { return InGrid(area.bl) && InGrid(area.tr); }

// The area must already lie in the grid, as cells are indexed unchecked; TryToOccupyArea calls
// ContainsArea first for this reason. Invisible and inactive cells count as not free.
bool SnappingGrid::CellAreaIsFree(const CellsArea& area) const {
    const auto isFree = [&](std::int32_t wi, std::int32_t hi) { return _grid[Index(wi, hi)].state == CellState::Free; };
    // The corners first: a taken place usually shows there.
    if (!isFree(area.bl.wi, area.bl.hi) || !isFree(area.tr.wi, area.tr.hi) || !isFree(area.bl.wi, area.tr.hi) ||
        !isFree(area.tr.wi, area.bl.hi))
        return false;
    for (std::int32_t wi = area.bl.wi; wi <= area.tr.wi; ++wi)
        for (std::int32_t hi = area.bl.hi; hi <= area.tr.hi; ++hi)
            if (!isFree(wi, hi)) return false;
    return true;
}

// The shared walk behind the state changes below. It clamps the area, so callers may pass one that
// sticks out of the grid, and it skips inactive cells, which keeps them inactive through occupying
// and freeing.
template <class Visit>
void SnappingGrid::ForCells(const CellsArea& area, Visit visit) {
    const CellsArea clamped = EnsureCorrectArea(area);
    for (std::int32_t wi = clamped.bl.wi; wi <= clamped.tr.wi; ++wi)
        for (std::int32_t hi = clamped.bl.hi; hi <= clamped.tr.hi; ++hi) {
            auto& cell = _grid[Index(wi, hi)];
            if (cell.state != CellState::Inactive) visit(cell, wi, hi);
        }
}

bool SnappingGrid::IsEmpty() {
    // The full scan is put off until someone asks; occupying, freeing or inactivating an area
    // marks the stored answer as stale.
    if (_shouldRecalculateIsEmpty) {
        _isEmpty = !HasOccupiedCells();
        _shouldRecalculateIsEmpty = false;
    }
    return _isEmpty;
}

bool SnappingGrid::HasOccupiedCells() const {
    return std::any_of(_grid.begin(), _grid.end(), [](const GridCell& cell) {
        return cell.state == CellState::Ocupied || cell.state == CellState::OcupiedBySideObject;
    });
}

std::int32_t SnappingGrid::GetFreeCellsCount() const {
    return static_cast<std::int32_t>(std::count_if(_grid.begin(), _grid.end(), [](const GridCell& cell) { return cell.state == CellState::Free; }));
}

bool SnappingGrid::IsHeightLineEmpty(std::int32_t hi) const {
    // Inactive and invisible cells also make the line count as not empty.
    for (std::int32_t wi = 0; wi < _gridSize.wi; ++wi)
        if (!CellIsFree({wi, hi})) return false;
    return true;
}

void SnappingGrid::OccupyCells(const CellsArea& area, bool isSideOriented) {
    const CellState state = isSideOriented ? CellState::OcupiedBySideObject : CellState::Ocupied;
    ForCells(area, [&](GridCell& cell, std::int32_t, std::int32_t) { cell.state = state; });
    _shouldRecalculateIsEmpty = true;
}

void SnappingGrid::FreeCells(const CellsArea& area) {
    // Cells do not record which item holds them, so this clears whatever is in the area, invisible
    // cells included.
    ForCells(area, [](GridCell& cell, std::int32_t, std::int32_t) { cell.state = CellState::Free; });
    _shouldRecalculateIsEmpty = true;
}

void SnappingGrid::InactivateCells(const CellsArea& area) {
    ForCells(area, [](GridCell& cell, std::int32_t, std::int32_t) { cell.state = CellState::Inactive; });
    _shouldRecalculateIsEmpty = true;
}

void SnappingGrid::FreeAllOccupiedCells() {
    FreeCells(_allCellsArea);
}

// Free cells alone are marked, so occupied ones keep their state and FreeNoVisibleCells can undo
// the marking exactly. The emptiness answer stays valid, because neither free nor invisible counts
// as occupied.
void SnappingGrid::OccupyNotVisibleCells(Vector3 toCameraDirection) {
    ForCells(_allCellsArea, [&](GridCell& cell, std::int32_t wi, std::int32_t hi) {
        if (cell.state == CellState::Free && !PhysicsHelper::IsPointVisibleToUser(GetCellWorldCenter(wi, hi), toCameraDirection))
            cell.state = CellState::Invisible;
    });
}

void SnappingGrid::FreeNoVisibleCells() {
    ForCells(_allCellsArea, [](GridCell& cell, std::int32_t, std::int32_t) {
        if (cell.state == CellState::Invisible) cell.state = CellState::Free;
    });
}

// --- items and rotations ---

bool SnappingGrid::CanReceiveRotation(const PossibleRotation& rotation) const {
    return rotation.enabled && rotation.orientation == _orientation &&
           (!rotation.IsSideOriented() || rotation.sideOrientation == _sideOrientation);
}

bool SnappingGrid::CanReceiveStuff(const Stuff& stuff) const {
    return std::any_of(stuff.PossibleRotations.begin(), stuff.PossibleRotations.end(),
                       [&](const PossibleRotation& rotation) { return CanReceiveRotation(rotation); });
}

// The returned list is a buffer of the grid that the next call overwrites, HasEnoughSizeForStuff
// included. Its pointers lead into the item's own rotations. Unlike CanReceiveRotation, this also
// heeds the item's AllowSideRotation.
const std::vector<const PossibleRotation*>& SnappingGrid::GetPossibleStuffRotations(const Stuff& stuff) {
    _possibleRotations.clear();
    for (const PossibleRotation& rotation : stuff.PossibleRotations) {
        if (!rotation.enabled || rotation.orientation != _orientation) continue;
        if (rotation.IsSideOriented() && (!stuff.AllowSideRotation || rotation.sideOrientation != _sideOrientation)) continue;
        _possibleRotations.push_back(&rotation);
    }
    return _possibleRotations;
}

bool SnappingGrid::HasEnoughSizeForStuff(const Stuff& stuff) {
    for (const PossibleRotation* rotation : GetPossibleStuffRotations(stuff)) {
        const CellAddress size = CalculateSizeInCells(rotation->fullSize);
        // A single rotation must fit in width, depth and height at once. The whole grid is
        // measured, whatever already stands on it.
        if (size.wi <= _gridSize.wi && size.hi <= _gridSize.hi && rotation->fullSize.y <= _maxHeight) return true;
    }
    return false;
}

// --- content generation ---

SnappingGrid::CellsArea SnappingGrid::TryToOccupyArea(const std::string& stuffName, Vector3 stuffSize) {
    // Failure is reported through special areas, so the caller must compare the result with
    // NoHeight and NotEnoughtSpace before using it as cells.
    if (stuffSize.y > _maxHeight) return CellsArea::NoHeight;
    const CellAddress size = CalculateSizeInCells(stuffSize);
    // An item of half a cell or less still takes a cell, so later items cannot overlap it.
    const CellAddress taken{std::max(size.wi, 1), std::max(size.hi, 1)};
    for (std::int32_t wi = 0; wi < _gridSize.wi; ++wi)
        for (std::int32_t hi = 0; hi < _gridSize.hi; ++hi) {
            if (_grid[Index(wi, hi)].state != CellState::Free) continue;
            // Corners are inclusive, hence the -1: an item of 2 by 3 cells at (4,0) takes (4,0) to
            // (5,2). The scan runs through all of one wi before the next, so the first fit has the
            // lowest wi.
            const CellsArea area{{wi, hi}, {wi + taken.wi - 1, hi + taken.hi - 1}};
            if (!ContainsArea(area) || !CellAreaIsFree(area)) continue;
            OccupyCells(area, false);
            if (size.wi * size.hi < 1)
                Platform::Console::LogWarning(stuffName + " (" + std::to_string(stuffSize.x) + ", " + std::to_string(stuffSize.y) + ", " +
                                              std::to_string(stuffSize.z) + ") area is 0");
            return area;
        }
    return CellsArea::NotEnoughtSpace;
}

Vector3 SnappingGrid::GetRandomFreeCellPos(std::int32_t padding) const {
    std::vector<CellAddress> cells;
    // A padding of 1 on a grid of 6 by 4 leaves the inner 4 by 2 cells to choose from. It must not
    // be negative, since the index is not checked.
    for (std::int32_t wi = padding; wi < _gridSize.wi - padding; ++wi)
        for (std::int32_t hi = padding; hi < _gridSize.hi - padding; ++hi)
            if (_grid[Index(wi, hi)].state == CellState::Free) cells.push_back({wi, hi});
    // Reached when the padded part has no free cell or the padding leaves nothing; the caller then
    // gets the transform's position, which need not be a cell centre.
    if (cells.empty()) return _transform->Position();
    return GetCellWorldCenter(cells[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(cells.size())))]);
}

void SnappingGrid::DebugLog(const std::string& line) const { Platform::Console::Log(line); }

}  // namespace Game
