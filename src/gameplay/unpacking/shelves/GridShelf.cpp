// The grid shelf itself: creation (grid, areas, kind), the shelf contract, stacking and quality,
// the placements without a finger, the content-generation pass and the authoring checks. The
// static searches over many shelves are in GridShelfSearches.cpp.
#include "gameplay/unpacking/shelves/GridShelf.h"

#include <cmath>

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/ShelfHole.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

namespace {

bool IsRack(RedecorCategoryType type) {
    return type == RedecorCategoryType::Rack1 || type == RedecorCategoryType::Rack2 || type == RedecorCategoryType::Rack4;
}

}  // namespace

// --- creation ---

void GridShelf::Awake() {
    // Debug switches saved with the scene are turned off here; they have to be set again after
    // creation to have an effect.
    EnableDebugLog = EnableDebugDraw = false;
    SetShelfLayer();
    // The surface mesh only sizes the grid.
    if (auto* renderer = GetComponent<Platform::MeshRenderer>()) renderer->SetEnabled(false);
    // The order matters: the areas need the grid to work out their cells, and SetKindFlags reads
    // the grid's orientation and may change its side orientation.
    BuildGrid();
    for (ShelfArea* area : GetGameObject().GetComponentsInChildren<ShelfArea>(false)) {
        if (_grid) area->CalculateCellsArea(*_grid);
        // An area is listed even when there is no grid; its cells are then simply not calculated.
        _targetAreas.emplace_back(area);
    }
    SetKindFlags();
    const Platform::GameObject* parent = GetGameObject().Parent();
    // Only the direct parent is looked at, so an item further up does not count as the one this
    // shelf stacks on.
    _stackableStuff = parent ? parent->GetComponent<Stuff>() : nullptr;
}

// Sizes the grid from the shared mesh if there is one, otherwise from the box collider. The mesh
// bounds are already in local space, while the collider's box is in world space and has to be
// converted first. With neither, the method returns early and _grid stays null, which the other
// methods check for.
void GridShelf::BuildGrid() {
    auto& t = GetTransform();
    Vector3 center, extents;
    const auto* filter = GetComponent<Platform::MeshFilter>();
    if (filter && filter->SharedMesh()) {
        center = filter->SharedMesh()->Bounds().center;
        extents = filter->SharedMesh()->Bounds().extents;
    } else if (const auto* box = GetComponent<Platform::BoxCollider>()) {
        // The collider's world box brought into local space: the surface lies at its centre's height.
        const Platform::Bounds world = box->Bounds();
        center = t.InverseTransformPoint(world.center);
        const Vector3 size = t.InverseTransformVector(world.size());
        // The height is dropped so that both corners of the grid lie in one plane. A box with a
        // local size of 2 by 0.2 by 1 gives extents of 1, 0 and 0.5.
        extents = {size.x / 2.0f, 0.0f, size.z / 2.0f};
    } else {
        // The path, not ID: the id is kept from its first use, and the shelf may not be in place yet.
        Platform::Console::LogWarning("GridShelf " + Utils::GetObjectPath<Level, Stuff>(GetGameObject()) +
                                      " has neither a mesh nor a box collider: it gets no grid");
        return;
    }
    // This has to happen before the grid is built, since the grid receives the orientation in its
    // constructor.
    if (ShelfOrientation == Game::ShelfOrientation::Auto && GetComponentInParent<Stuff>(true)) ShelfOrientation = Game::ShelfOrientation::Floor;
    _grid = std::make_unique<SnappingGrid>(t, center - extents, center + extents, t.Up(), CellSize(), ShelfOrientation, SideOrientation,
                                           StuffOrientation, SnappingGrid::GridSizeRoundType::Floor);
    // The holes can only be mapped to cells once the grid exists, so this cannot move above its
    // creation.
    ApplyHoles();
    _grid->SetMaxHeight(MaxHeight);
    _grid->EnableDebugLog = false;
}

void GridShelf::SetKindFlags() {
    const std::string& name = GetGameObject().Name();
    // Floor and wall kinds come from the object's name, and the match is case-sensitive:
    // "room_floor" counts, "Floor" does not. Renaming an object in a scene can therefore change
    // which items its shelf accepts.
    _isFloorShelf = name.find("floor") != std::string::npos;
    _isFurnitureShelf = GetComponentInParent<Furniture>(true) != nullptr;
    // A shelf can be a wall by its name or by its grid's orientation, so an unnamed shelf still
    // counts when the grid ended up as Wall.
    _isWallShelf = name.find("wall") != std::string::npos || (_grid && _grid->Orientation() == Game::ShelfOrientation::Wall);
    _isDrawerShelf = GetComponentInParent<Door>(true) != nullptr;
    // Only a shelf outside doors and drawers can be a door shelf: one that its doors lock.
    _isDoorShelf = !_isFloorShelf && !_isDrawerShelf && !lockDoors.empty();
    if (_isFurnitureShelf && !_isDrawerShelf) {
        const auto* model = GetComponentInParent<RedecorModel>(true);
        if (model && IsRack(model->CategoryType())) {
            SideOrientation = Game::ShelfOrientation::Auto;
            // The grid was built with the earlier side orientation, so the new value has to be
            // passed on for both to agree.
            if (_grid) _grid->SetSideOrientation(Game::ShelfOrientation::Auto);
        }
    }
}

void GridShelf::ApplyHoles() {
    if (!_grid) return;
    // This only takes cells out of use. Calling it again after a hole is gone does not bring that
    // hole's cells back.
    for (const ShelfHole* hole : GetGameObject().GetComponentsInChildren<ShelfHole>(false)) _grid->InactivateCells(hole->CalculateCellsArea(*_grid));
}

// --- the shelf contract ---

CellAddress GridShelf::SizeInCells() const { return _grid ? _grid->GridSize() : CellAddress{1, 1}; }

// One match in either list is enough. Meshes are compared by hash code, not by text.
bool GridShelf::IsStackable(const Stuff& stuff) const {
    for (const Game::StackableID id : StackableIDs)
        if (id == stuff.StackableID()) return true;
    const std::int32_t mesh = stuff.MeshNameHash().HashCode();
    for (const HashedString& stackable : StackableMeshes)
        if (stackable.HashCode() == mesh) return true;
    return false;
}

// Later freeing goes through the snap's shelf, so a result handed out without this step could not
// be given back to the right shelf. An empty result passes through unchanged.
std::optional<SnapResult> GridShelf::Owned(std::optional<SnapResult> result) {
    if (result) result->shelf = this;
    return result;
}

// Only these three values are replaced; the caller's other choices, such as visibility and door
// locks, stay as they were.
SnapSettings GridShelf::ForThisShelf(const SnapSettings& settings) const {
    SnapSettings own = settings;
    own.DirectionToCamera = ToCameraDirection();
    own.StuffPriorityRotationIndex = -1;
    own.MaxAllowedHeight = MaxHeight;
    return own;
}

std::optional<SnapResult> GridShelf::LookForSnap(Vector3 pos, Stuff& stuff, const SnapSettings& settings) {
    if (settings.RespectLockDoors && LockedByDoors()) return std::nullopt;
    if (!_grid) return std::nullopt;
    SnapSettings own = ForThisShelf(settings);
    if (IsStackable(stuff) && _grid->IsEmpty()) {
        own.RespectFreeSpace = false;
        // Free space is ignored here because the grid is known to be empty, and cells lost to
        // holes would otherwise refuse the whole-grid place. If the grid still finds no such
        // place, the normal search below takes over.
        if (auto whole = _grid->LookForFullGridSnap(stuff, own)) {
            whole->shelf = this;
            if (const auto* base = GetComponentInParent<Stuff>(true)) whole->snapRotation = base->GetTransform().EulerAngles();
            return whole;
        }
    }
    // The whole-grid place may cover holes; any other place needs free cells.
    own.RespectFreeSpace = true;
    return Owned(_grid->LookForSnap(pos, stuff, own));
}

std::optional<SnapResult> GridShelf::LookForSnap(Vector3 pos, const PossibleRotation& rotation, const SnapSettings& settings) {
    if (settings.RespectLockDoors && LockedByDoors()) return std::nullopt;
    if (!_grid) return std::nullopt;
    // Unlike the item search above, this one keeps the caller's RespectFreeSpace.
    return Owned(_grid->LookForRotationClosestSnap(pos, rotation, ForThisShelf(settings)));
}

void GridShelf::OccupyCells(const SnapResult& result, Stuff*) {
    if (!_grid) return;
    ++SnappedStuffCount;
    // A result without a rotation counts as not side oriented. The change notice follows only
    // after the cells are taken, so whoever reacts to it finds the grid up to date.
    _grid->OccupyCells(result.cellsArea, result.rotation && result.rotation->IsSideOriented());
    ShelfContentChanged();
}

void GridShelf::FreeCells(const SnapResult& result, Stuff*) {
    if (!_grid) return;
    // Each call lowers the count by one, so it has to be paired with one OccupyCells for the same
    // result.
    --SnappedStuffCount;
    _grid->FreeCells(result.cellsArea);
    ShelfContentChanged();
}

void GridShelf::FreeAllCells() {
    if (!_grid) return;
    SnappedStuffCount = 0;
    _grid->FreeCells(_grid->AllCellsArea());
    ShelfContentChanged();
}

// The pile is counted by walking from the shelf's object up through all its ancestors. With a
// MaxStackSize of 9, a top with 8 items in that chain accepts one more and a top with 9 refuses.
// The tag check is skipped for such an item; once the grid holds something, a stackable item
// follows the ordinary rules.
bool GridShelf::CanReceiveStuff(Stuff& stuff) {
    if (!_grid) return false;
    if (IsStackable(stuff) && _grid->IsEmpty()) {
        std::int32_t pile = 0;
        for (const Platform::GameObject* object = &GetGameObject(); object; object = object->Parent())
            pile += static_cast<std::int32_t>(object->GetComponents<Stuff>().size());
        return pile < MaxStackSize;
    }
    if (DoNotHaveAllowedTag(stuff)) return false;
    return _grid->CanReceiveStuff(stuff);
}

bool GridShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult*) {
    if (IsStackable(stuff)) {
        Stuff* below = _stackableStuff.Get();
        // Validity is passed down the pile: an item on top is only as well placed as the one
        // beneath it, and a shelf with no item below accepts it.
        return !below || below->CalculateIsOnValidPlace();
    }
    // The first rule switched on decides alone, so with both set the name prefix is not looked at.
    if (Quality_SameMesh)
        return stuff.MeshNameHash().HashCode() == GetMostPopularHash([](const Stuff& s) { return std::int64_t{s.MeshNameHash().HashCode()}; });
    if (Quality_SamePrefix)
        return stuff.NamePrefixHash().HashCode() ==
               GetMostPopularHash([](const Stuff& s) { return std::int64_t{s.NamePrefixHash().HashCode()}; });
    return stuff.TargetPlaces().IsValidPlace(*this, stuff);
}

bool GridShelf::ContainsArea(const CellsArea& area) const { return _grid && _grid->ContainsArea(area); }

bool GridShelf::SuitableForStuff(Stuff& stuff) { return _grid && _grid->HasEnoughSizeForStuff(stuff); }

std::optional<SnapResult> GridShelf::FindHintSnapping(Stuff& stuff, bool checkVisibility, bool checkFreeSpace) {
    // CanReceiveStuff is false without a grid, so the grid can be used below without another
    // check.
    if (!CanReceiveStuff(stuff)) return std::nullopt;
    SnapSettings settings;
    // Shelves inside doors and drawers never ask for visibility.
    settings.RespectVisibility = checkVisibility && !GetComponentInParent<Door>(true);
    settings.MaxAllowedHeight = MaxHeight;
    settings.RespectFreeSpace = checkFreeSpace;
    return Owned(_grid->FindAnySnapping(stuff, settings));
}

// --- placements without a finger ---

std::optional<SnapResult> GridShelf::FindSnappingForRecycleStage(Stuff& stuff, Vector3 dirToCamera) {
    if (!CanReceiveStuff(stuff)) return std::nullopt;
    // Wall-only and floor-only items are turned away here because these flags depend on the
    // shelf's kind, which the grid search is not told about.
    if (stuff.ForWall && !_isWallShelf) return std::nullopt;
    if (stuff.Quality_OnlyFloor && !_isFloorShelf) return std::nullopt;
    SnapSettings settings;
    settings.DirectionToCamera = dirToCamera;
    settings.RespectVisibility = true;
    settings.RespectFreeSpace = true;
    settings.StuffVisibilityTolerance = 0.0f;
    settings.ShouldBeVisiblePointsCount = 4;
    settings.MaxAllowedHeight = MaxHeight;
    settings.SearchRandomPosition = true;
    return Owned(_grid->FindAnySnapping(stuff, settings));
}

std::optional<SnapResult> GridShelf::FindAnySnapping(const Platform::Bounds& bb, const SnapSettings* settings) {
    if (!_grid) return std::nullopt;
    SnapSettings fresh;
    fresh.RespectVisibility = false;
    fresh.RespectFreeSpace = true;
    fresh.MaxAllowedHeight = MaxHeight;
    // Settings given by the caller are used as they are; the shelf's MaxHeight is filled in only
    // for the default ones.
    return Owned(_grid->FindAnySnapping(bb, settings ? *settings : fresh));
}

std::optional<SnapResult> GridShelf::GetPredefinedSnap(Stuff& stuff) { return _grid ? Owned(_grid->GetPredefinedSnap(stuff)) : std::nullopt; }

std::optional<SnapResult> GridShelf::GetSnapResult(const CellsArea& area, const Stuff& stuff) {
    return _grid ? Owned(_grid->GetSnapResult(area, stuff)) : std::nullopt;
}

std::optional<SnapResult> GridShelf::GetSnapResult(const CellsArea& area, const PossibleRotation& rot) {
    return _grid ? Owned(_grid->GetSnapResult(area, rot)) : std::nullopt;
}

std::optional<SnapResult> GridShelf::GetFullGridSnap(const Stuff& stuff) {
    // Going through GetSnapResult also stamps the result with this shelf.
    return _grid ? GetSnapResult(_grid->AllCellsArea(), stuff) : std::nullopt;
}

void GridShelf::OccupyNotVisibleCells(Vector3 dirToCamera) {
    if (_grid) _grid->OccupyNotVisibleCells(dirToCamera);
}

void GridShelf::SetMaxHeight(float maxHeight) {
    // The value is kept even without a grid, because the searches read MaxHeight from the shelf.
    MaxHeight = maxHeight;
    if (_grid) _grid->SetMaxHeight(maxHeight);
}

Vector3 GridShelf::GetRandomFreeCellPosOnShelf(std::int32_t padding) const {
    return _grid ? _grid->GetRandomFreeCellPos(padding) : GetTransform().Position();
}

// --- content generation ---

void GridShelf::StuffGeneration_StartAddingStuff() {
    // The free cells at the start are the fixed base for the percentage, so cells reserved during
    // the pass do not shrink it. Call this before adding anything and
    // StuffGeneration_StopAddingStuff at the end.
    _totalAvailableCells = _grid ? _grid->GetFreeCellsCount() : 0;
    // Counted per pass: a count kept over the shelf's life would read a false share in a second pass.
    _occupiedCells = 0;
}

bool GridShelf::StuffGeneration_CanAddMoreStuff(std::int32_t maxOccupyPercent) const {
    if (_totalAvailableCells == 0) return false;
    // The product comes first because dividing first would give 0 for any partly filled shelf.
    // With 40 cells and a limit of 33, 13 reserved cells give 1300 / 40 = 32 and allow more, while
    // 14 give 35 and stop. The check runs before an item is added, so the last item may push the
    // share past the limit.
    return _occupiedCells * 100 / _totalAvailableCells < maxOccupyPercent;
}

CellsArea GridShelf::StuffGeneration_TryAddStuff(const StuffLibraryObject& stuffLib) {
    // The kind and tag rules run before the grid is touched, so a refused item leaves no
    // reservation behind. An item with Quality_AllowFloor can go on floors and on other shelves,
    // one with Quality_OnlyFloor just on floors, and one with neither is kept off floors.
    if (stuffLib.ForWall && !_isWallShelf) return CellsArea::InvalidNoWall;
    if (_isWallShelf && !stuffLib.ForWall) return CellsArea::InvalidForWall;
    if (stuffLib.Quality_OnlyFloor && !_isFloorShelf) return CellsArea::InvalidNoFloor;
    if (_isFloorShelf && !stuffLib.Quality_OnlyFloor && !stuffLib.Quality_AllowFloor) return CellsArea::InvalidForFloor;
    if (DoNotHaveAllowedTag(stuffLib)) return CellsArea::InvalidNoTag;
    if (!_grid) return CellsArea::NotEnoughtSpace;
    const CellsArea area = _grid->TryToOccupyArea(stuffLib.GuidString(), stuffLib.Size);
    // Only a successful reservation counts towards the share; an error code must not be added as
    // an area.
    if (area.IsValid()) _occupiedCells += area.Area();
    return area;
}

void GridShelf::StuffGeneration_StopAddingStuff() {
    // This clears the cells but not the counters, which are set anew when the next pass starts.
    if (_grid) _grid->FreeAllOccupiedCells();
}

// --- authoring checks ---

bool GridShelf::ValidateMaxHeight() const {
    const auto* collider = GetComponent<Platform::Collider>();
    const Vector3 extents = collider ? collider->Bounds().extents : Vector3::zero;
    const Vector3 pos = GetTransform().Position();
    // The four points lie halfway between the centre and each side: a collider 2 wide has an
    // extent of 1 and is probed at 0.5. Without a collider all four fall on the shelf's position.
    const Vector3 points[] = {pos + Vector3::right * (extents.x / 2.0f), pos - Vector3::right * (extents.x / 2.0f),
                              pos + Vector3::forward * (extents.z / 2.0f), pos - Vector3::forward * (extents.z / 2.0f)};
    for (const Vector3& point : points)
        if (CalculateHeightAt(point) > MaxHeight * 2.0f) return false;
    return true;
}

float GridShelf::CalculateHeightAt(Vector3 pos) const {
    constexpr float Raise = 0.1f, Length = 100.0f;
    // As a bit mask, -5 has every bit set except bit 2, so the ray tests all layers but that one.
    constexpr int AllButIgnoreRaycast = -5;
    Platform::RaycastHit hit;
    // Starting slightly above the surface keeps the ray from beginning inside the shelf itself.
    // The raise is added back at the end: on a level shelf, a board 0.5 up is hit after 0.4 and
    // reported as 0.5.
    const Vector3 start = pos + Vector3::up * Raise;
    if (!Platform::Physics::Raycast(start, GetTransform().Up(), hit, Length, AllButIgnoreRaycast)) return Length;
    return Vector3::Distance(start, hit.point) + Raise;
}

bool GridShelf::ValidateWeCanSnapToAllCells() {
    if (!_grid) return false;
    // The grid is created with its log off, so the shelf's current switch is copied over just
    // before the check.
    _grid->EnableDebugLog = EnableDebugLog;
    return _grid->ValidateWeCanSnapToAllCells();
}

// With the default rounding mode, 0.7 with a step of 0.25 gives 2.8, rounds to 3 and returns 0.75;
// 2.5 with a step of 1 returns 2. A step of 0 gives no usable number.
float GridShelf::SnapFloat(float value, float snapValue) { return std::nearbyint(value / snapValue) * snapValue; }

}  // namespace Game
