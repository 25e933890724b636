/*
 * Supplies the working parts behind the snap-search records: rounding item sizes to grid cells,
 * hashing and describing areas, passing a snap's cells to its shelf, and building the shared
 * search presets. Rotations round at the process-wide cell size when they are built, so the
 * level's size has to be set before them. The presets are function-local constants made on first
 * use and handed out by reference.
 */
#include "game/input/DragContracts.h"

#include <cmath>
#include <cstdio>

#include "economy/Utils.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Game {

namespace {

// Both statics are made on the first call, so the reset is registered before a caller can change
// the size.
float& CellSizeState() {
    static float cellSize = GridCellSize::Default;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { cellSize = GridCellSize::Default; });
    return cellSize;
}

Platform::Vector3 RoundToGrid(Platform::Vector3 size, ShelfOrientation orientation, ShelfOrientation sideOrientation) {
    const bool roundHeight = sideOrientation != ShelfOrientation::None || orientation != ShelfOrientation::Floor;
    return Utils::RoundSizeForGrid(size, GridCellSize::Current(), true, roundHeight, true);
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Angles(Platform::Vector3 v) {
    // snprintf cuts longer text at 95 characters, which angles within 0 to 360 never reach.
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z));
    return text;
}

}  // namespace

// --- rotations ---

PossibleRotation::PossibleRotation(std::int32_t idx, ShelfOrientation orientation_, Platform::Vector3 angles_, Platform::Vector3 size,
                                   ShelfOrientation sideOrientation_)
    : orientation(orientation_),
      sideOrientation(sideOrientation_),
      angles(angles_),
      selfSize(RoundToGrid(size, orientation_, sideOrientation_)),
      fullSize(selfSize),
      index(idx) {}

// Leaves selfSize alone. Neither size is rounded again when the cell size changes later.
void PossibleRotation::SetFullSize(Platform::Vector3 size) { fullSize = RoundToGrid(size, orientation, sideOrientation); }

// --- areas and results ---

std::size_t CellsArea::GetHashCode() const {
    // The unsigned casts keep a negative index from spreading its sign bits over the other half.
    // Cell (2, 3) gives 0x200000003. The shift needs a 64-bit size_t, and areas that differ only
    // in tr share a hash and are told apart by equality.
    const auto w = static_cast<std::uint32_t>(bl.wi), h = static_cast<std::uint32_t>(bl.hi);
    return (static_cast<std::size_t>(w) << 32) ^ h;
}

std::string CellsArea::Debug_Str() const {
    return std::to_string(bl.wi) + "x" + std::to_string(bl.hi) + " - " + std::to_string(tr.wi) + "x" + std::to_string(tr.hi);
}

std::string CellsArea::Debug_ErrorStr() const {
    // Result codes repeat one number in both indices, so bl.wi alone can select the text below.
    // The cases must stay in step with the constants in the header.
    if (bl.wi != bl.hi) return "unknown error";
    switch (bl.wi) {
        case -1: return "not enought space";
        case -2: return "no height";
        case -3: return "not wall shelf";
        case -4: return "not floor shelf";
        case -5: return "no allowed stuff tag";
        case -6: return "not for floor stuff";
        case -7: return "not for wall stuff";
        default: return "unknown error";
    }
}

// Nothing is clamped to the grid: (0, 0)-(1, 1) grown by 1 becomes (-1, -1)-(2, 2), which is 4 by
// 4 cells and no longer passes IsValid.
void SnapResult::AddExtraEmptyCells(std::int32_t n) {
    cellsArea.bl.wi -= n;
    cellsArea.bl.hi -= n;
    cellsArea.tr.wi += n;
    cellsArea.tr.hi += n;
}

std::string SnapResult::Debug_ToLogString(const std::string& prefix) const {
    return prefix + ": " + cellsArea.Debug_Str() + " | dist: " + Number(distanceFromPosition) +
           " | rot idx: " + (rotation ? std::to_string(rotation->index) : std::string("none")) +
           " | rot angles: " + (rotation ? Angles(rotation->angles) : std::string("none"));
}

void TryToFreeArea(const SnapResult& snap) {
    if (snap.shelf) snap.shelf->FreeCells(snap, nullptr);
}

void TryToOccupyArea(const SnapResult& snap) {
    if (snap.shelf) snap.shelf->OccupyCells(snap, nullptr);
}

// --- presets ---

namespace {

/// Free cells only: no visibility, overlap, door or side test; the weights given.
SnapSettings WithoutPlaceTests(SnapSettings::BestSnapWeights weights, std::int32_t searchRadius) {
    // RespectFreeSpace keeps its default of true, which is what still rules out occupied cells.
    SnapSettings settings;
    settings.RespectVisibility = false;
    settings.RespectNotOverlap = false;
    settings.RespectLockDoors = false;
    settings.ValidateSideSnapping = false;
    settings.SearchRadius = searchRadius;
    settings.Weights = weights;
    return settings;
}

}  // namespace

const SnapSettings& SnapSettings::LookForHint() {
    static const SnapSettings preset = [] {
        // The overlap and side-snapping tests stay on, unlike in the presets built by
        // WithoutPlaceTests.
        SnapSettings settings;
        settings.RespectVisibility = false;
        settings.RespectLockDoors = false;
        return settings;
    }();
    return preset;
}

const SnapSettings& SnapSettings::WithRespectVisibility() {
    static const SnapSettings preset;
    return preset;
}

const SnapSettings& SnapSettings::LookForPredefinedSnap() {
    // Weights not named here keep their defaults, such as 10 for the priority rotation index.
    // Bonuses are subtracted from the distance, so a side-orientation match counts ten times as
    // much as keeping the current rotation.
    static const SnapSettings preset = WithoutPlaceTests(
        {.StuffOrientationWeight = 0.0f, .StuffPaddingWeight = 0.0f, .StuffSideOrientationWeight = 10.0f, .StuffCurrentRotationWeight = 1.0f},
        2);
    return preset;
}

const SnapSettings& SnapSettings::LookForStuffLinePlace() {
    // With these weights at zero and no priority rotation index set, distance alone ranks the
    // candidates.
    static const SnapSettings preset = WithoutPlaceTests(
        {.StuffOrientationWeight = 0.0f, .StuffPaddingWeight = 0.0f, .StuffSideOrientationWeight = 0.0f, .StuffCurrentRotationWeight = 0.0f},
        1000);
    return preset;
}

const SnapSettings& SnapSettings::LookForIDraggableSnap() {
    static const SnapSettings preset = [] {
        SnapSettings settings;
        settings.StuffVisibilityTolerance = 0.0f;
        settings.RespectVisibility = true;
        settings.SearchRadius = 10;
        // A factor of 1 lifts the test point by half the item's height, so by 0.6 for a floor item
        // 1.2 high.
        settings.VisibilityCheckOffset = 1.0f;
        settings.ShouldBeVisiblePointsCount = 4;
        return settings;
    }();
    return preset;
}

// --- the cell size ---

float GridCellSize::Current() { return CellSizeState(); }

// The first test turns away zero, negatives and NaN, the second infinity. An accepted size affects
// later roundings only.
void GridCellSize::Set(float cellSize) {
    // A zero, negative or non-finite cell would size grids without bound.
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
        Platform::Console::LogError("Invalid grid cell size " + Number(cellSize) + ", keeping " + Number(CellSizeState()));
        return;
    }
    CellSizeState() = cellSize;
}

void GridCellSize::RestoreDefault() { CellSizeState() = Default; }

}  // namespace Game
