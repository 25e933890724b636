#pragma once
// The shelf of every flat surface items stand or hang on in cells: floors, walls, boards inside
// furniture and drawers, the top of an item that carries others. It lays a SnappingGrid over its
// surface when it is created and adds its kind, stacking, two quality rules, a count of the items
// snapped through it, the placements boxes, furniture and generators ask for without an item, and
// the content-generation pass of an unpacking room.
//
// Sections: settings, the shelf contract and its kind, placements without a finger, content
// generation, finding shelves and reserving cells (static), authoring checks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "gameplay/unpacking/shelves/ShelfArea.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/math/Bounds.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Game {

/// Scene component; main thread. The grid, the areas and the kind are set once, when the shelf is
/// created (Awake); the mesh filter or box collider that sizes the grid must be on the object by
/// then. A shelf with neither gets no grid (logged once with its path): it then takes nothing, its
/// lookups give none and its changes do nothing.
class GridShelf : public AbstractShelf, public IGridShelf {
public:
    static constexpr float DefaultMaxHeight = 100.0f;
    /// A pile under an empty top takes items while it has fewer items than this.
    static constexpr std::int32_t MaxStackSize = 9;

    /// Cells taken straight on a shelf's grid (by a box or a piece of furniture), kept to free them.
    struct OccupationArea;

    // --- settings (authored on the shelves in the room scenes) ---
    /// Items whose mesh id or stack family is listed stack on this shelf: they take the whole empty grid.
    std::vector<HashedString> StackableMeshes;
    std::vector<Game::StackableID> StackableIDs;
    /// Requested for the grid; Auto on the top of an item becomes Floor.
    Game::ShelfOrientation ShelfOrientation = Game::ShelfOrientation::Auto;
    SnappingGrid::StuffOrientation StuffOrientation = SnappingGrid::StuffOrientation::Auto;
    /// The wall side side-standing items must match.
    Game::ShelfOrientation SideOrientation = Game::ShelfOrientation::None;
    bool EnableDebugLog = false;
    bool EnableDebugDraw = false;
    /// The tallest item the shelf takes; every search gets it as MaxAllowedHeight.
    float MaxHeight = DefaultMaxHeight;
    /// An item is valid only with the shelf's most frequent mesh / name prefix.
    bool Quality_SameMesh = false;
    bool Quality_SamePrefix = false;
    /// Read by the unpacking generator when it chooses shelves.
    bool DoNotCountForStuffGeneration = false;
    /// An authoring mark; nothing reads it.
    bool ManuallyVerified = false;
    /// The closest-shelf occupation by bounds leaves this shelf alone.
    bool CantBeOccupied = false;
    /// Raised by the shelf's own OccupyCells, lowered by its FreeCells (also through
    /// TryToOccupyArea / TryToFreeArea), 0 after FreeAllCells. Cells taken straight on the grid do
    /// not count, so freeing such a reservation through the shelf takes it below 0.
    std::int32_t SnappedStuffCount = 0;

    // --- the shelf contract and its kind ---
    /// Null when the shelf has neither mesh nor box collider.
    SnappingGrid* Grid() const { return _grid.get(); }
    /// The grid's size; (1, 1) without one.
    CellAddress SizeInCells() const override;
    /// The current global cell size.
    float ShelfCellSize() const override { return CellSize(); }
    bool IsWallShelf() const override { return _isWallShelf; }
    bool IsFloorShelf() const override { return _isFloorShelf; }
    bool IsDrawerShelf() const override { return _isDrawerShelf; }
    bool IsDoorShelf() const override { return _isDoorShelf; }
    bool IsFurnitureShelf() const { return _isFurnitureShelf; }
    /// Stack family listed in StackableIDs, or mesh id hash equal to one of StackableMeshes.
    bool IsStackable(const Stuff& stuff) const;

    using AbstractShelf::CanReceiveStuff;
    using AbstractShelf::FreeCells;
    using AbstractShelf::IsValidShelfForStuff;
    using AbstractShelf::LookForSnap;
    using AbstractShelf::OccupyCells;
    /// None while locked by doors (when the settings respect doors). A stackable item on an empty
    /// grid takes the whole grid, turned as the item the shelf stands on; otherwise the grid's
    /// search. `settings` is copied: the shelf's own values (camera direction, no priority
    /// rotation, its maximum height, free space respected) never reach the caller's object.
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, Stuff& stuff, const SnapSettings& settings) override;
    /// The place for one rotation (a dragged box), with the same copy of the settings.
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, const PossibleRotation& rotation, const SnapSettings& settings) override;
    /// SnappedStuffCount + 1 and the result's cells taken (on their side for a side rotation).
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    /// SnappedStuffCount − 1 and the result's cells freed.
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    /// SnappedStuffCount = 0 and every cell but the holes freed.
    void FreeAllCells();
    /// A stackable item on an empty grid: while the pile under the shelf (items on its object and
    /// ancestors) is smaller than MaxStackSize. Otherwise it must carry an allowed tag and suit the
    /// grid's orientation.
    bool CanReceiveStuff(Stuff& stuff) override;
    /// A stackable item is valid exactly when the item the shelf stands on is (or with none);
    /// otherwise the same-mesh rule, the same-prefix rule, or the item's own place rules decide.
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* snapping) override;
    bool ContainsArea(const CellsArea& area) const override;
    bool SuitableForStuff(Stuff& stuff) override;
    /// Any free place from the centre out for an item that can come here; visibility only when
    /// asked and the shelf is in no door or drawer.
    std::optional<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibility, bool checkFreeSpace) override;

    // --- placements without a finger (results carry this shelf) ---
    /// A random visible free place for trash; none for an item that may not come here.
    std::optional<SnapResult> FindSnappingForRecycleStage(Stuff& stuff, Platform::Vector3 dirToCamera);
    /// Any free place for a box of the bounds' size; without settings, free cells and no visibility.
    std::optional<SnapResult> FindAnySnapping(const Platform::Bounds& bb, const SnapSettings* settings = nullptr);
    std::optional<SnapResult> GetPredefinedSnap(Stuff& stuff);
    std::optional<SnapResult> GetSnapResult(const CellsArea& area, const Stuff& stuff);
    std::optional<SnapResult> GetSnapResult(const CellsArea& area, const PossibleRotation& rot);
    std::optional<SnapResult> GetFullGridSnap(const Stuff& stuff);
    void OccupyNotVisibleCells(Platform::Vector3 dirToCamera);
    /// MaxHeight and the grid's maximum (at least 0.5).
    void SetMaxHeight(float maxHeight);
    /// The cells under every active hole below the shelf become Inactive.
    void ApplyHoles();
    Platform::Vector3 GetRandomFreeCellPosOnShelf(std::int32_t padding) const;
    void PrintOccupations() const {}
    /// The areas below the shelf, with their cells on its grid.
    const std::vector<Platform::ObjectRef<ShelfArea>>& TargetAreas() const { return _targetAreas; }

    // --- content generation of an unpacking room ---
    /// Starts a pass: counts the free cells and the reserved ones from zero.
    void StuffGeneration_StartAddingStuff();
    /// More may be reserved while the reserved share of the free cells at the start, in whole
    /// percent (cut toward zero), is below the maximum; never with no free cell at the start.
    bool StuffGeneration_CanAddMoreStuff(std::int32_t maxOccupyPercent) const;
    /// Reserves cells for a library item; the area, or the code of the first rule that refuses it.
    CellsArea StuffGeneration_TryAddStuff(const StuffLibraryObject& stuffLib);
    /// Every cell but the holes is free again (reservations, furniture, boxes, invisibility).
    void StuffGeneration_StopAddingStuff();

    // --- finding shelves and reserving cells ---
    /// Reserves the cells under the box `bb` (from its bottom centre, its full size plus `extraSize`)
    /// on the closest grid shelf within `radius`, straight on the grid; the snap, to free later with
    /// TryToFreeArea, or none (nothing taken).
    static std::optional<SnapResult> TryToOccupyAreaInCloseShelf(const Platform::Transform& t, const Platform::Bounds& bb, float radius);
    static std::optional<SnapResult> TryToOccupyAreaInCloseShelf(const Platform::Transform& t, const Platform::Bounds& bb,
                                                                 Platform::Vector3 extraSize, float radius);
    static std::optional<SnapResult> TryToOccupyAreaInCloseShelf(const Platform::Transform& t, Platform::Vector3 pos, Platform::Vector3 size,
                                                                 float radius, Game::ShelfOrientation orientation);
    /// The place for a footprint (t's rotation) on the closest grid shelf within `radius`, free
    /// cells only; none without a shelf in reach.
    static std::optional<SnapResult> FindSnappingInCloseShelf(const Platform::Transform& t, Platform::Vector3 pos, Platform::Vector3 size,
                                                              float radius, Game::ShelfOrientation orientation);
    /// Through the snap's shelf, whatever its kind; nothing without a shelf.
    static void TryToFreeArea(const SnapResult& snap) { Game::TryToFreeArea(snap); }
    static void TryToOccupyArea(const SnapResult& snap) { Game::TryToOccupyArea(snap); }
    /// The nearest place for a box among the active grid shelves whose colliders touch the sphere
    /// (the shared 128-collider buffer; those on or below `t` left out), each searched from its
    /// collider's point nearest to `pos`. Of equal distances the first reported stays.
    static std::optional<SnapResult> LookForClosestValidSnapInRadius(const Platform::Transform& t, Platform::Vector3 pos, Platform::Vector3 size,
                                                                     float radius, Game::ShelfOrientation orientation,
                                                                     const SnapSettings& settings);
    /// The nearest place for a floor footprint among every active grid shelf of the loaded scenes;
    /// of equal distances the later one wins.
    static std::optional<SnapResult> LookForClosestValidSnap(Platform::Vector3 pos, Platform::Vector3 angles, Platform::Vector3 size);
    /// The active floor shelf with the most cells (a later one only with strictly more; 0 cells never).
    static GridShelf* LookForFloorShelf();
    /// The active floor (wall, not furniture) shelf below `container` nearest to `pos`; the first of equals.
    static GridShelf* LookForClosestFloorShelf(Platform::Vector3 pos, const Platform::Transform& container);
    static GridShelf* LookForClosestWallShelf(Platform::Vector3 pos, const Platform::Transform& container);
    /// Every floor shelf below `node`, inactive ones included, in scene order.
    static std::vector<GridShelf*> FindFloorShelfs(const Platform::Transform& node);
    /// Takes the cells under `bb` on the closest grid shelf within the radius (not one on or below
    /// `transform`, not one that CantBeOccupied), straight on the grid.
    static std::vector<OccupationArea> OccupyClosestShelfInRadius(Platform::Vector3 searchPos, float searchRadius, const Platform::Bounds& bb,
                                                                  const Platform::Transform& transform);
    /// Takes the cells under `bb` on every grid shelf overlapping it but furniture shelves (and
    /// walls unless allowed), once per collider; CantBeOccupied is not consulted.
    static std::vector<OccupationArea> OccupyNonFurnitureShelfsInBounds(const Platform::Bounds& bb, const Platform::Transform& transform,
                                                                        bool allowWalls);
    /// Deactivates every grid shelf overlapping the box.
    static void DisableShelfsInBounds(const Platform::Bounds& bb);

    // --- authoring checks (no caller in the game) ---
    /// The free height over the four sides of the collider's footprint is nowhere above twice MaxHeight.
    bool ValidateMaxHeight() const;
    /// The free height above a point along the shelf's up (100 when nothing is hit).
    float CalculateHeightAt(Platform::Vector3 pos) const;
    bool ValidateWeCanSnapToAllCells();
    /// The nearest multiple of snapValue, halves to the even one.
    static float SnapFloat(float value, float snapValue);
    void ForceDrawGizmos() { _gismoDrawn = true; }

protected:
    void Awake() override;

private:
    void BuildGrid();
    void SetKindFlags();
    /// The result with this shelf as its shelf.
    std::optional<SnapResult> Owned(std::optional<SnapResult> result);
    /// The settings of a search from this shelf.
    SnapSettings ForThisShelf(const SnapSettings& settings) const;

    std::unique_ptr<SnappingGrid> _grid;
    std::vector<Platform::ObjectRef<ShelfArea>> _targetAreas;
    Platform::ObjectRef<Stuff> _stackableStuff;
    bool _gismoDrawn = false;
    bool _isWallShelf = false, _isFloorShelf = false, _isDrawerShelf = false, _isDoorShelf = false, _isFurnitureShelf = false;
    std::int32_t _totalAvailableCells = 0;
    std::int32_t _occupiedCells = 0;
};

struct GridShelf::OccupationArea {
    Platform::ObjectRef<GridShelf> grid;
    CellsArea area;
};

}  // namespace Game
