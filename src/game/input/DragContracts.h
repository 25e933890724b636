#pragma once
// What the drag gestures, items and shelves share: the records of a snap search (an item's ways to
// stand, cell addresses and areas with their result codes, one candidate place, the settings of a
// search with their shared presets), the global grid cell size, the shelf contract every place that
// holds items implements, and the item and grid-shelf contracts the gestures drive. The item and
// shelf classes implement these; the gestures know nothing else of them. Main thread.
//
// Sections: orientations and rotations, cells and areas, snap results, search settings, the cell
// size, contracts.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Game {

class HashedString;
class IShelf;
class IStuff;

// --- orientations and rotations ---

/// The kind of surface a grid lies on, or that an item's rotation stands on; as a side orientation
/// the wall side an item lying on its side leans against (None: not lying on a side). Stored and
/// compared as numbers.
enum class ShelfOrientation : std::int32_t { None = 0, Floor = 1, Wall_XY = 2, Wall_ZY = 3, Auto = 4, Wall = 5 };

/// One way an item can stand: the surface, the side it lies on, its world Euler angles (degrees,
/// 0 to 360), its size in that pose rounded to the grid (`selfSize`; half its height lifts it off
/// the surface), the size its footprint and place tests use (`fullSize`), whether searches may use
/// it, and its position in the item's list.
struct PossibleRotation {
    ShelfOrientation orientation = ShelfOrientation::Floor;
    ShelfOrientation sideOrientation = ShelfOrientation::None;
    Platform::Vector3 angles;
    Platform::Vector3 selfSize;
    Platform::Vector3 fullSize;
    bool enabled = true;
    std::int32_t index = 0;

    PossibleRotation() = default;
    /// `size` is rounded at the current cell size (GridCellSize): width and depth always, the height
    /// only for a wall or side rotation; each axis to the nearest whole number of cells (halves to
    /// even), never below one cell. `fullSize` is the same.
    PossibleRotation(std::int32_t idx, ShelfOrientation orientation, Platform::Vector3 angles, Platform::Vector3 size,
                     ShelfOrientation sideOrientation);
    /// `fullSize` = `size` rounded as at construction.
    void SetFullSize(Platform::Vector3 size);

    bool IsOnWall() const {
        return orientation == ShelfOrientation::Wall_XY || orientation == ShelfOrientation::Wall_ZY || orientation == ShelfOrientation::Wall;
    }
    bool IsSideOriented() const { return sideOrientation != ShelfOrientation::None; }
    bool IsVertical() const { return IsOnWall() || IsSideOriented(); }
};

// --- cells and areas ---

/// A cell of a grid: its index along the width axis and along the height axis.
struct CellAddress {
    std::int32_t wi = 0;
    std::int32_t hi = 0;
    friend constexpr bool operator==(CellAddress, CellAddress) = default;
};

/// An inclusive rectangle of cells from `bl` (bottom-left) to `tr` (top-right). An area with
/// negative indices is a result code (the statics below); `One` is the area of an item without a
/// snap.
struct CellsArea {
    CellAddress bl;
    CellAddress tr;

    static const CellsArea NotEnoughtSpace;  // -1: no free place fits the item
    static const CellsArea NoHeight;         // -2: the item is taller than the grid takes
    static const CellsArea InvalidNoWall;    // -3: a wall item offered to a shelf that is no wall
    static const CellsArea InvalidNoFloor;   // -4: a floor-only item offered to a shelf that is no floor
    static const CellsArea InvalidNoTag;     // -5: the item has none of the shelf's allowed tags
    static const CellsArea InvalidForFloor;  // -6: an item not allowed on the floor offered to a floor
    static const CellsArea InvalidForWall;   // -7: an item that is no wall item offered to a wall
    static const CellsArea One;              // (0, 0)-(0, 0)

    constexpr std::int32_t Width() const { return tr.wi - bl.wi + 1; }
    constexpr std::int32_t Height() const { return tr.hi - bl.hi + 1; }
    constexpr std::int32_t Area() const { return Width() * Height(); }
    /// All four indices are 0 or more.
    constexpr bool IsValid() const { return bl.wi >= 0 && bl.hi >= 0 && tr.wi >= 0 && tr.hi >= 0; }
    /// The two rectangles share at least one cell.
    constexpr bool Overlaps(const CellsArea& other) const {
        return bl.wi <= other.tr.wi && other.bl.wi <= tr.wi && bl.hi <= other.tr.hi && other.bl.hi <= tr.hi;
    }
    static constexpr bool IsEqual(const CellsArea& a, const CellsArea& b) { return a.bl == b.bl && a.tr == b.tr; }
    /// Of the pair (bl.wi, bl.hi) only.
    std::size_t GetHashCode() const;
    /// "{bl.wi}x{bl.hi} - {tr.wi}x{tr.hi}".
    std::string Debug_Str() const;
    /// The text of a result code, read from bl ("not enought space" … "not for wall stuff"); any
    /// other area, and a code whose bl.wi and bl.hi differ, gives "unknown error".
    std::string Debug_ErrorStr() const;
    friend constexpr bool operator==(const CellsArea&, const CellsArea&) = default;
};

inline constexpr CellsArea CellsArea::NotEnoughtSpace{{-1, -1}, {-1, -1}};
inline constexpr CellsArea CellsArea::NoHeight{{-2, -2}, {-2, -2}};
inline constexpr CellsArea CellsArea::InvalidNoWall{{-3, -3}, {-3, -3}};
inline constexpr CellsArea CellsArea::InvalidNoFloor{{-4, -4}, {-4, -4}};
inline constexpr CellsArea CellsArea::InvalidNoTag{{-5, -5}, {-5, -5}};
inline constexpr CellsArea CellsArea::InvalidForFloor{{-6, -6}, {-6, -6}};
inline constexpr CellsArea CellsArea::InvalidForWall{{-7, -7}, {-7, -7}};
inline constexpr CellsArea CellsArea::One{{0, 0}, {0, 0}};

// --- snap results ---

/// One candidate place: where and how the item would stand and which cells it takes. A grid leaves
/// `shelf` empty; the shelf that answers a search sets it. Smaller `distanceFromPosition` rates better.
struct SnapResult {
    IShelf* shelf = nullptr;
    Platform::Vector3 snapPosition;
    /// World rotation as Euler angles in degrees.
    Platform::Vector3 snapRotation;
    float distanceFromPosition = std::numeric_limits<float>::max();
    /// The item's rotation used; none for a place made for bare bounds.
    std::optional<PossibleRotation> rotation;
    CellsArea cellsArea;
    /// The centre of the cells on the grid surface (hint arrows and distance ratings use it).
    Platform::Vector3 positionForHint;
    /// Placing adds the item view's offset to its centre.
    bool applyCenterOffset = true;
    /// Placing subtracts a hanging item's hanger offset.
    bool applyHangableOffset = false;

    /// Grows the area by `n` cells on every side.
    void AddExtraEmptyCells(std::int32_t n);
    /// "{prefix}: {area} | dist: {distance} | rot idx: {index} | rot angles: {angles}".
    std::string Debug_ToLogString(const std::string& prefix) const;
};

// --- search settings ---

/// The settings of a snap search. Searches take them by reference and work on a copy of their own
/// where they change a field, so the shared presets never change.
struct SnapSettings {
    /// The weights of the best-snap choice: bonuses subtracted from a candidate's distance.
    struct BestSnapWeights {
        float StuffOrientationWeight = 5.0f;
        std::int32_t ApplyStuffPaddingThreshold = 1;
        float StuffPaddingWeight = 1.0f;
        float StuffSideOrientationWeight = 10.0f;
        float StuffCurrentRotationWeight = 0.25f;
        float StuffPriorityRotationIndexWeight = 10.0f;
    };

    bool RespectVisibility = true;
    bool RespectFreeSpace = true;
    /// For floor rotations the visibility test point rises by half the item's height times this.
    float VisibilityCheckOffset = 0.0f;
    /// How many of the five visibility check points must be visible.
    std::int32_t ShouldBeVisiblePointsCount = 1;
    bool RespectNotOverlap = true;
    bool RespectLockDoors = true;
    /// Layers of the overlap test; negative: the item overlap mask (PhysicsHelper).
    std::int32_t NotOverlapLayerMask = -1;
    /// Search ring radius in cells, for upright and for side-oriented rotations.
    std::int32_t SearchRadius = 2;
    /// How many of the nearest offsets are all rated before the first fit is taken.
    std::int32_t SearchMinDistanceCellsCount = 9;
    std::int32_t SideSnappingSearchRadius = 2;
    /// A chosen place this many cells or fewer from an edge slides onto it; 0: off.
    std::int32_t SnapToEdgeDistanceInCells = 0;
    /// Side-oriented rotations must lean on a border or on side-standing neighbours.
    bool ValidateSideSnapping = true;
    /// A rotation index to prefer; -1: none.
    std::int32_t StuffPriorityRotationIndex = -1;
    /// Spread of the visibility check points as a fraction of the footprint.
    float StuffVisibilityTolerance = 0.25f;
    /// The any-place search shuffles the free cells instead of going out from the centre.
    bool SearchRandomPosition = false;
    BestSnapWeights Weights;
    /// From the place towards the camera; shelves set it for their searches.
    Platform::Vector3 DirectionToCamera{0.0f, 1.0f, 0.0f};
    /// Items taller than this fail the overlap test.
    float MaxAllowedHeight = 100.0f;
    /// A positive value replaces the item's height in the overlap test.
    float OverlapCheckHeight = -1.0f;
    /// Cells kept free around the item on every side.
    std::int32_t FreeCellsAroundSnap = 0;

    // The shared presets, made once and never changed.
    /// Hints and automatic placement: visibility and door locks ignored.
    static const SnapSettings& LookForHint();
    /// The defaults, visibility respected.
    static const SnapSettings& WithRespectVisibility();
    /// Putting an item back on a nearby shelf and generated content: only free cells count.
    static const SnapSettings& LookForPredefinedSnap();
    /// Item lines: free cells in a radius of 1000, no weights.
    static const SnapSettings& LookForStuffLinePlace();
    /// Draggable boxes: a radius of 10 and four visible points, raised by the item's height.
    static const SnapSettings& LookForIDraggableSnap();
};

// --- the cell size ---

/// The edge of a grid cell in world units for every grid built from now on: the running level sets
/// it to its own when it is created, the city map puts the default back. Main thread; a process
/// reset restores the default.
class GridCellSize {
public:
    static constexpr float Default = 0.25f;
    static float Current();
    /// A size that is not a positive finite number is refused with a logged error (the size stays).
    static void Set(float cellSize);
    static void RestoreDefault();
};

// --- contracts ---

/// Every place that can hold an item: grid, container, line and point shelves, packing and trash
/// boxes, the top of a stackable item. The level's index keys shelves by the hash of `ID`; an item
/// is parented to `Transform` when it snaps. Item arguments are the items' own (gameplay) items;
/// a shelf answers nothing for an item of another kind.
class IShelf {
public:
    virtual ~IShelf() = default;
    /// Stable: the key of the shelf index and of an item record's parent.
    virtual const HashedString& ID() const = 0;
    virtual Platform::Transform& Transform() const = 0;
    /// (width, height) in cells.
    virtual CellAddress SizeInCells() const = 0;
    /// The edge of one cell in world units.
    virtual float ShelfCellSize() const = 0;
    /// An item landing here plays its bounce.
    virtual bool UseBounceAnimation() const = 0;
    /// An item standing here may offer its own child shelves.
    virtual bool AllowStuffChildShelfs() const = 0;
    /// The best place for the item near the world position under `settings` (left unchanged), or none.
    virtual std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, IStuff& stuff, const SnapSettings& settings) = 0;
    /// Marks / frees the cells of a snap as the item's (the item may be absent).
    virtual void OccupyCells(const SnapResult& result, IStuff* stuff) = 0;
    virtual void FreeCells(const SnapResult& result, IStuff* stuff) = 0;
    /// A quick test before any search: can the item be put here at all.
    virtual bool CanReceiveStuff(IStuff& stuff) = 0;
    /// Whether the item, snapped with `result` (which may be absent), stands on a valid place.
    virtual bool IsValidShelfForStuff(IStuff& stuff, const SnapResult* result) = 0;
    /// Closed off by its doors: takes nothing.
    virtual bool LockedByDoors() const = 0;
    /// Items on it should be visible to the player.
    virtual bool RespectesVisibility() const = 0;
    /// The area lies on this shelf.
    virtual bool ContainsArea(const CellsArea& area) const = 0;
};

/// The cells a snap holds on its shelf, through the shelf contract; nothing for a snap without a
/// shelf. No item is named.
void TryToFreeArea(const SnapResult& snap);
void TryToOccupyArea(const SnapResult& snap);

/// A shelf with a cell grid that boxes are dragged over.
class IGridShelf {
public:
    virtual ~IGridShelf() = default;
    virtual bool IsWallShelf() const = 0;
    /// The place near the world point for the one rotation, or none; `settings` is left unchanged.
    virtual std::optional<SnapResult> LookForSnap(Platform::Vector3 worldPoint, const PossibleRotation& rotation,
                                                  const SnapSettings& settings) = 0;
};

/// A placeable item as the item gestures see it.
class IStuff {
public:
    virtual ~IStuff() = default;

    /// The item that owns `transform`: one on its object or on the nearest ancestor; null when none.
    static IStuff* TryGetStuffFromTransform(const Platform::Transform& transform);

    virtual Platform::Transform& StuffTransform() const = 0;
    virtual bool CanBeDraggedNow() const = 0;
    /// Moved together with the item it stands in (its parent's item) rather than on its own.
    virtual bool DraggedWithRootStuff() const = 0;
    /// Its view shows it as misplaced.
    virtual bool ShownInvalid() const = 0;
    virtual Platform::Bounds GetVisibleBounds() const = 0;

    /// Picked up under the finger; `fingerOffset` is the world offset of the item above it.
    virtual void StartDrag(Platform::Vector2 screenPos, Platform::Vector3 fingerOffset, const Platform::Camera& camera) = 0;
    virtual void DragUpdate(Platform::Vector2 screenPos, Platform::Vector3 fingerOffset, const Platform::Camera& camera) = 0;
    virtual void StopDrag(const Platform::Camera& camera, bool byUser) = 0;
    /// Held still long enough to be taken out of the room; the item is not dropped.
    virtual void OnTapAndHolded() = 0;
};

}  // namespace Game

template <>
struct std::hash<Game::CellsArea> {
    std::size_t operator()(const Game::CellsArea& area) const { return area.GetHashCode(); }
};
