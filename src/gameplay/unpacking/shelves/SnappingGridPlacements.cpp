// The grid's placements that start from no finger: the whole grid, any place from the centre out,
// the place under an item, a result for a known area, and moving a result by whole cells.
#include <algorithm>
#include <cmath>

#include "framework/ArrayExtensions.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/core/Console.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

// The whole grid goes in where GetSnapResultForArea expects an area with its margin, so the
// returned cells lose FreeCellsAroundSnap on every side. The item's footprint is not compared with
// the grid's size here, and snapRotation stays the rotation's own angles, not turned into world
// space.
std::optional<SnapResult> SnappingGrid::LookForFullGridSnap(const Stuff& stuff, const SnapSettings& settings) const {
    if (stuff.PossibleRotations.empty()) return std::nullopt;
    return GetSnapResultForArea(stuff.GetTransform().Position(), _allCellsArea, stuff.PossibleRotations.front(), settings);
}

std::vector<CellAddress>& SnappingGrid::GetFreeCellsSortedByPositionFromCenter() {
    // The sorted order is built once and kept; later calls only filter it by state, which is
    // cheaper than sorting after each change of a cell.
    if (_cellsFromCenter.empty() && !_grid.empty()) {
        _cellsFromCenter.reserve(_grid.size());
        for (std::int32_t wi = 0; wi < _gridSize.wi; ++wi)
            for (std::int32_t hi = 0; hi < _gridSize.hi; ++hi) _cellsFromCenter.push_back({wi, hi});
        // Integer division picks the upper of the two middle cells on an even axis: a 5 x 4 grid
        // has its centre at (2, 2).
        const CellAddress center{_gridSize.wi / 2, _gridSize.hi / 2};
        const auto squared = [center](CellAddress cell) {
            const std::int32_t dw = cell.wi - center.wi, dh = cell.hi - center.hi;
            return dw * dw + dh * dh;
        };
        // Whole squared distances: a strict order, so an unstable sort is enough.
        std::sort(_cellsFromCenter.begin(), _cellsFromCenter.end(),
                  [&](CellAddress a, CellAddress b) { return squared(a) < squared(b); });
    }
    // The caller gets this separate list, so it can shuffle it without disturbing the sorted order
    // kept in _cellsFromCenter.
    _freeCells.clear();
    for (const CellAddress& cell : _cellsFromCenter)
        if (_grid[Index(cell.wi, cell.hi)].state == CellState::Free) _freeCells.push_back(cell);
    return _freeCells;
}

std::optional<SnapResult> SnappingGrid::FindAnySnapping(const Stuff& stuff, const SnapSettings& settings) {
    auto& cells = GetFreeCellsSortedByPositionFromCenter();
    if (settings.SearchRandomPosition) Tovik::ArrayExtensions::Shuffle(cells);
    const auto& rotations = GetPossibleStuffRotations(stuff);
    _rotationSizes.clear();
    // Sizes depend on the rotation alone, so they are worked out once, in the same order as
    // `rotations`; index r must address the same entry in both lists.
    for (const PossibleRotation* rotation : rotations) _rotationSizes.push_back(CalculateSizeInCells(rotation->fullSize));
    Vector3 snapPos, snapPosOnGrid;
    for (const CellAddress& cell : cells)
        for (std::size_t r = 0; r < rotations.size(); ++r) {
            // Both corners are inclusive, hence the minus one: a 2 x 3 footprint at cell (4, 1)
            // ends at (5, 3). A footprint that sticks out of the grid is turned down by the first
            // test in CanBeSnaped.
            const CellsArea area{cell, {cell.wi + _rotationSizes[r].wi - 1, cell.hi + _rotationSizes[r].hi - 1}};
            if (!CanBeSnaped(area, *rotations[r], settings, snapPos, snapPosOnGrid)) continue;
            SnapResult result;
            result.snapPosition = snapPos;
            result.positionForHint = snapPosOnGrid;
            result.rotation = *rotations[r];
            // The whole rotation list goes along because a floor grid may turn the yaw by 180° to
            // match one of the item's own rotations.
            result.snapRotation = GetWorldSnapRotation(stuff, *rotations[r], &rotations).EulerAngles();
            result.cellsArea = area;
            return result;
        }
    return std::nullopt;
}

std::optional<SnapResult> SnappingGrid::FindAnySnapping(const Platform::Bounds& bb, const SnapSettings& settings) {
    auto& cells = GetFreeCellsSortedByPositionFromCenter();
    if (settings.SearchRandomPosition) Tovik::ArrayExtensions::Shuffle(cells);
    // A stand-alone rotation lets a bare box go through the same place test as an item. Being Auto
    // and not Floor, it gets no lift of the visibility check point in WillVisibleToUser.
    const PossibleRotation rotation(0, ShelfOrientation::Auto, Vector3::zero, bb.size(), ShelfOrientation::None);
    const CellAddress size = CalculateSizeInCells(rotation.fullSize);
    Vector3 snapPos, snapPosOnGrid;
    for (const CellAddress& cell : cells) {
        const CellsArea area{cell, {cell.wi + size.wi - 1, cell.hi + size.hi - 1}};
        if (!CanBeSnaped(area, rotation, settings, snapPos, snapPosOnGrid)) continue;
        SnapResult result;
        result.snapPosition = snapPos;
        result.positionForHint = snapPosOnGrid;
        result.cellsArea = area;
        return result;
    }
    return std::nullopt;
}

bool SnappingGrid::ValidateWeCanSnapToAllCells() const {
    const float cell = GridCellSize::Current();
    const PossibleRotation rotation(0, ShelfOrientation::Auto, Vector3::zero, {cell, cell, cell}, ShelfOrientation::None);
    Vector3 snapPos, snapPosOnGrid;
    for (std::int32_t wi = 0; wi < _gridSize.wi; ++wi)
        for (std::int32_t hi = 0; hi < _gridSize.hi; ++hi) {
            // A hole can never take an item, so it must not make the validation fail.
            if (_grid[Index(wi, hi)].state == CellState::Inactive) continue;
            if (CanBeSnaped({{wi, hi}, {wi, hi}}, rotation, SnapSettings::LookForHint(), snapPos, snapPosOnGrid)) continue;
            if (EnableDebugLog) DebugLog("cant snap to cell " + std::to_string(wi) + "x" + std::to_string(hi));
            return false;
        }
    return true;
}

std::optional<SnapResult> SnappingGrid::GetPredefinedSnap(const Stuff& stuff) const {
    const PossibleRotation* rotation = stuff.GetClosestPossibleRotation();
    if (!rotation) return std::nullopt;
    const Platform::Bounds bb = stuff.GetVisibleBounds();
    const float halfCell = GridCellSize::Current() / 2.0f;
    // Half a cell inwards from the lower corner puts the probe in the middle of the first cell,
    // not on the line between two, where a rounding error could pick the neighbour. With cells of
    // 1 from 0, an item 2 wide centred at 3 probes 2.5, so it takes cells 2 and 3.
    const Vector3 lower = bb.center - rotation->fullSize * 0.5f + Vector3{halfCell, halfCell, halfCell};
    const CellAddress bl = GetCellByLocalPos(_transform->InverseTransformPoint(lower));
    const CellAddress size = CalculateSizeInCells(rotation->fullSize);
    const CellsArea area{bl, {bl.wi + size.wi - 1, bl.hi + size.hi - 1}};
    // Always written: a restored item line that lands nowhere has to say why.
    if (!ContainsArea(area)) {
        Platform::Console::LogWarning("Invalid predefined snap area " + stuff.Name() + " " + area.Debug_Str());
        return std::nullopt;
    }
    // This has to follow ContainsArea, since reading the state of cells needs an area inside the
    // grid.
    if (!CellAreaIsFree(area)) {
        Platform::Console::LogWarning("Predefined snap area is not free " + stuff.Name() + " " + area.Debug_Str());
        return std::nullopt;
    }
    SnapResult result;
    result.positionForHint = AreaCenterOnGrid(area);
    result.snapPosition = GetObjectPositionOnTopOfGrid(result.positionForHint, rotation->fullSize * 0.5f);
    // The item keeps the angles it stands with; the closest rotation only supplies the size and
    // the record in the result.
    result.snapRotation = stuff.GetTransform().EulerAngles();
    result.distanceFromPosition = 0.0f;
    result.cellsArea = area;
    result.rotation = *rotation;
    return result;
}

std::optional<SnapResult> SnappingGrid::GetSnapResult(const CellsArea& area, const Stuff& stuff) const {
    if (stuff.PossibleRotations.empty()) return std::nullopt;
    return GetSnapResult(area, stuff.PossibleRotations.front());
}

SnapResult SnappingGrid::GetSnapResult(const CellsArea& area, const PossibleRotation& rot) const {
    SnapResult result;
    result.positionForHint = AreaCenterOnGrid(area);
    result.snapPosition = GetObjectPositionOnTopOfGrid(result.positionForHint, rot.selfSize * 0.5f);
    result.snapRotation = GetWorldSnapRotation(rot).EulerAngles();
    result.rotation = rot;
    result.distanceFromPosition = 0.0f;
    result.cellsArea = area;
    return result;
}

bool SnappingGrid::TryToOffsetSnap(SnapResult* snap, Vector3 offset, Vector3& appliedOffset) const {
    // Cleared before any return, so a caller that adds up the offsets gets no stale value after a
    // failure.
    appliedOffset = Vector3::zero;
    if (!snap) return false;
    const Vector3 local = _transform->InverseTransformDirection(offset);
    // With a world cell of 0.5, a local move of 0.8 is 1.6 cells and becomes 2, while 0.2 is 0.4
    // cells and becomes 0.
    const std::int32_t dW = Platform::Mathf::RoundToInt(local.x / _worldCellSize);
    const std::int32_t dH = Platform::Mathf::RoundToInt(local.z / _worldCellSize);
    if (dW == 0 && dH == 0) return false;
    const CellsArea moved = GetValidAreaForOffset(snap->cellsArea, dW, dH);
    // An area larger than the grid on an axis still has a corner outside after the push back; the
    // snap is left untouched then.
    if (!ContainsArea(moved)) return false;
    // The move the area really made: pushing it back inside the grid can undo part of the offset.
    const std::int32_t movedW = moved.bl.wi - snap->cellsArea.bl.wi, movedH = moved.bl.hi - snap->cellsArea.bl.hi;
    // In a grid 10 wide, cells 7 to 8 moved by 5 would be 12 to 13 and are pushed back to 8 to 9,
    // so the applied move is 1 cell. At the border it can be zero although the method returns
    // true.
    appliedOffset = FromLocalToWorldDir({_worldCellSize * static_cast<float>(movedW), 0.0f, _worldCellSize * static_cast<float>(movedH)});
    snap->cellsArea = moved;
    snap->positionForHint = AreaCenterOnGrid(moved);
    // A result without a rotation has no known height, so its position stays on the surface.
    const float halfHeight = snap->rotation ? snap->rotation->selfSize.y * 0.5f : 0.0f;
    snap->snapPosition = GetObjectPositionOnTopOfGrid(snap->positionForHint, {0.0f, halfHeight, 0.0f});
    return true;
}

// `area` is the method's own copy, shifted as a whole each time so its size never changes. The
// upper border is handled last: an area of 5 cells in a grid of 4 ends at -1 to 3, which the
// caller can detect with ContainsArea.
SnappingGrid::CellsArea SnappingGrid::GetValidAreaForOffset(CellsArea area, std::int32_t maxOffsetW, std::int32_t maxOffsetH) const {
    const auto shift = [&](std::int32_t dw, std::int32_t dh) {
        area.bl = {area.bl.wi + dw, area.bl.hi + dh};
        area.tr = {area.tr.wi + dw, area.tr.hi + dh};
    };
    shift(maxOffsetW, maxOffsetH);
    shift(std::max(0, -area.bl.wi), std::max(0, -area.bl.hi));
    shift(-std::max(0, area.tr.wi - (_gridSize.wi - 1)), -std::max(0, area.tr.hi - (_gridSize.hi - 1)));
    return area;
}

}  // namespace Game
