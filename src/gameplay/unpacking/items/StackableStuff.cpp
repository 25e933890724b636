/*
 * Lets a snapped item act as a shelf for others of its kind, using a snapping grid laid over its
 * top. The column is not stored as a list: it is read from the scene hierarchy, parents being
 * below and children above, and StackSize caches its length. CanReceiveStuff refuses by kind, pose
 * and column size, LookForSnap finds the place, and OccupyCells and FreeCells mark the grid and
 * recount. Init must have run first, because without a grid the shelf receives nothing and offers
 * no snap.
 */
#include "gameplay/unpacking/items/StackableStuff.h"

#include <algorithm>

#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/SnappingGrid.h"
#include "platform/core/Console.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

namespace Game {

using Platform::Vector3;

StackableStuff::StackableStuff() = default;

// Copies the authored settings alone. The grid, the subscriptions, the cached ID, the camera
// direction and StackSize start afresh, so a copy needs its own Init. A new authored setting has
// to be added to this list, or clones lose it.
StackableStuff::StackableStuff(const StackableStuff& other)
    : AbstractStuffExtension(other),
      _maxStackSize(other._maxStackSize),
      StackableType(other.StackableType),
      StackToCenter(other.StackToCenter),
      ForceToStack(other.ForceToStack),
      YOffset(other.YOffset),
      Quality_SameMeshStack(other.Quality_SameMeshStack),
      Quality_SameMaterialStack(other.Quality_SameMaterialStack) {}

StackableStuff::~StackableStuff() = default;

void StackableStuff::Init(Stuff& baseStuff) {
    // Points from the scene towards the camera. It is taken once here, so later turns of the
    // camera do not change it.
    if (const Platform::Camera* main = Platform::Camera::Main()) _toCameraDirection = -main->GetTransform().Forward();
    AbstractStuffExtension::Init(baseStuff);
    _dragStarted = baseStuff.DragStarted.Subscribe([this](Stuff& item) { OnDragStarted(item); });
    _snapped = baseStuff.Snapped.Subscribe([this](Stuff&, bool) { OnSnapped(); });

    auto& t = baseStuff.GetTransform();
    Platform::Bounds local;
    if (const auto* filter = GetComponent<Platform::MeshFilter>(); filter && filter->SharedMesh()) {
        const Platform::Mesh& mesh = *filter->SharedMesh();
        local = mesh.Bounds();
        if (mesh.SubMeshCount() > 1)
            for (int i = 0; i < mesh.SubMeshCount(); ++i) local.Encapsulate(mesh.GetSubMesh(i).bounds);
    }
    // The item is turned upright while its view is measured, so that the extents lie along its own
    // axes; the rotation is put back before the grid is built.
    const Platform::Quaternion rotation = t.Rotation();
    t.SetRotation(Platform::Quaternion::identity);
    const StuffView* view = baseStuff.CurrentView();
    const Vector3 extents = view ? view->Bounds().extents : Vector3::one * 0.5f;
    const Vector3 scale = t.LocalScale();
    // Takes the scale out of the extents, as the grid's corners are in local units: an extent of
    // 0.5 at scale 2 becomes 0.25. A zero scale leaves the value as it is instead of dividing by
    // it.
    const auto per = [](float value, float by) { return by != 0.0f ? value / by : value; };
    const Vector3 half{per(extents.x, scale.x), per(extents.y, scale.y), per(extents.z, scale.z)};
    t.SetRotation(rotation);
    // The box is centred on the mesh's bounds but sized by the view. Without a mesh the centre is
    // that of a default Bounds.
    _grid = std::make_unique<SnappingGrid>(t, local.center - half, local.center + half, Vector3::up, AbstractShelf::CellSize(),
                                           ShelfOrientation::Floor, ShelfOrientation::None, SnappingGrid::StuffOrientation::Auto,
                                           SnappingGrid::GridSizeRoundType::Round);
}

const HashedString& StackableStuff::ID() const {
    // Worked out on first use and then kept, so a first call made without a base item fixes the
    // object's name as the ID.
    if (!_id) _id.emplace(BaseStuff() ? BaseStuff()->ID() : HashedString(GetGameObject().Name()));
    return *_id;
}

// --- the column ---

StackableStuff* StackableStuff::Below() const {
    // Looks at the direct parent alone: an object without this component in between ends the
    // column.
    const Platform::Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<StackableStuff>() : nullptr;
}

// Follows the first child that carries the component; further stackable children beside it are not
// part of the column.
StackableStuff* StackableStuff::FirstAbove() const {
    const auto& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* above = object.GetChild(i).GetComponent<StackableStuff>()) return above;
    return nullptr;
}

std::int32_t StackableStuff::GetCurrentStackSize() const {
    // Starts at 1 for the item itself: one item below and two above give 4.
    std::int32_t count = 1;
    for (const StackableStuff* s = Below(); s; s = s->Below()) ++count;
    for (const StackableStuff* s = FirstAbove(); s; s = s->FirstAbove()) ++count;
    return count;
}

StackableStuff* StackableStuff::GetStackTop() {
    StackableStuff* top = this;
    while (StackableStuff* above = top->FirstAbove()) top = above;
    return top;
}

namespace {

/// The height of the vertical union of the snapping bounds of a chain of stackable items.
template <class Next>
float ChainHeight(const StackableStuff* first, Next next) {
    // The first item sets both limits, so the initial 0 never widens the result. Overlaps count
    // once: items spanning 0 to 1 and 0.8 to 1.5 give 1.5, not 1.7. Links without a base item are
    // passed over.
    float lo = 0.0f, hi = 0.0f;
    bool any = false;
    for (const StackableStuff* s = first; s; s = next(s)) {
        Stuff* item = s->BaseStuff();
        if (!item) continue;
        const Platform::Bounds b = item->GetSnappingBounds();
        lo = any ? std::min(lo, b.min().y) : b.min().y;
        hi = any ? std::max(hi, b.max().y) : b.max().y;
        any = true;
    }
    return any ? hi - lo : 0.0f;
}

}  // namespace

float StackableStuff::ColumnHeight(const StackableStuff* first, bool downwards) const {
    Stuff* base = BaseStuff();
    if (!base) {
        Platform::Console::LogError("base stuff is null " + GetGameObject().Name());
        return -1.0f;
    }
    // The -1 marks "no height" and differs from the 0 of an empty chain.
    if (base->IsSideOriented()) return -1.0f;
    if (downwards) return ChainHeight(first, [](const StackableStuff* s) { return s->Below(); });
    return ChainHeight(first, [](const StackableStuff* s) { return s->FirstAbove(); });
}

float StackableStuff::GetSelfPlusUpperStackHeight() const { return ColumnHeight(this, false); }

float StackableStuff::GetUpperStackHeightWithoutSelf() const { return ColumnHeight(FirstAbove(), false); }

float StackableStuff::HeightWithLower() const { return ColumnHeight(this, true); }

// The two values cover different parts of the column: StackSize counts all of it, while the
// overlap height covers this item and what it carries.
void StackableStuff::CalculateStackSize() {
    StackSize = static_cast<float>(GetCurrentStackSize());
    if (Stuff* base = BaseStuff()) base->SearchSnapSettings.OverlapCheckHeight = GetSelfPlusUpperStackHeight();
}

void StackableStuff::OnDragStarted(Stuff& item) {
    // Enabling comes first, since it would undo the ban on side rotations that an item with
    // something on its grid gets next.
    item.EnableAllPossibleRotations(true);
    if (_grid && _grid->HasOccupiedCells()) item.DisablePossibleSideRotations();
    CalculateStackSize();
}

void StackableStuff::OnSnapped() {
    // Each item carried along has a new column as well, so the recount goes up to the top.
    for (StackableStuff* s = this; s; s = s->FirstAbove()) s->CalculateStackSize();
}

// --- the shelf contract ---

bool StackableStuff::LockedByDoors() const {
    const Platform::Transform* parent = GetTransform().Parent();
    // The search starts at the parent, so an item high in a stack still finds the shelf under the
    // whole column. With no such shelf it counts as unlocked.
    const GridShelf* shelf = parent ? parent->GetGameObject().GetComponentInParent<GridShelf>(true) : nullptr;
    return shelf && shelf->LockedByDoors();
}

bool StackableStuff::ContainsArea(const CellsArea& area) const { return _grid && _grid->ContainsArea(area); }

bool StackableStuff::IsNotEmpty() const { return _grid && _grid->HasOccupiedCells(); }

std::int32_t StackableStuff::Area() const { return _grid ? _grid->GridSize().wi * _grid->GridSize().hi : 0; }

bool StackableStuff::CanReceiveStuff(IStuff& other) {
    Stuff* stuff = Stuff::From(&other);
    Stuff* base = BaseStuff();
    if (!stuff || !base || !_grid) return false;
    const auto* stack = stuff->GetExtension<StackableStuff>();
    if (!stack) return false;
    if (!base->IsSnapped() || base->IsSideOriented()) return false;
    if (stack->StackableType != StackableType) return false;
    // Adds whole columns as last counted: with a maximum of 8, a column of 5 takes a dragged 3 but
    // not a dragged 4.
    if (StackSize + stack->StackSize > static_cast<float>(_maxStackSize)) return false;
    if (StackToCenter && _grid->HasOccupiedCells()) return false;
    return _grid->CanReceiveStuff(*stuff);
}

// Builds a snap without searching. It needs a grid, which LookForSnap checks first, and takes the
// angles of this item, so the upper one lines up with it. All cells are claimed, whatever the
// upper item's size.
SnapResult StackableStuff::TopCentreSnap(const PossibleRotation& rotation) const {
    SnapResult result;
    result.shelf = const_cast<StackableStuff*>(this);
    result.rotation = rotation;
    result.snapRotation = Stuff::WrappedAngles(GetTransform().EulerAngles());
    // The offset scales with the upper item's height: a YOffset of 0.1 and a height of 0.5 raise
    // it by 0.05.
    result.snapPosition = _grid->GetObjectPositionOnTopOfGrid(_grid->GetCenterPosition(), rotation.selfSize * 0.5f) +
                          Vector3::up * (YOffset * rotation.selfSize.y);
    result.distanceFromPosition = 0.0f;
    result.cellsArea = _grid->AllCellsArea();
    result.positionForHint = result.snapPosition;
    return result;
}

std::optional<SnapResult> StackableStuff::LookForSnap(Vector3 pos, IStuff& other, const SnapSettings& settings) {
    Stuff* stuff = Stuff::From(&other);
    Stuff* base = BaseStuff();
    if (!stuff || !base || !_grid) return std::nullopt;
    const auto& current = base->CurrentSnap();
    // The rotation this item itself was snapped in, preferred for the one on top; 0 when it has no
    // snap or no rotation.
    const std::int32_t priority = current && current->rotation ? current->rotation->index : 0;
    if (StackToCenter && ForceToStack) {
        // The index comes from this item's rotations, and the dragged item may have fewer, so it
        // is checked before use.
        if (priority < 0 || static_cast<std::size_t>(priority) >= stuff->PossibleRotations.size()) return std::nullopt;
        return TopCentreSnap(stuff->PossibleRotations[static_cast<std::size_t>(priority)]);
    }
    // The dragged item's own settings carry these values on (its later searches see them).
    SnapSettings& own = stuff->SearchSnapSettings;
    // The caller may pass the item's own settings, in which case there is nothing to copy. The
    // search below must use `own`, as the changes are made there.
    if (&own != &settings) own = settings;
    own.StuffPriorityRotationIndex = priority;
    own.DirectionToCamera = _toCameraDirection;
    own.StuffVisibilityTolerance = 0.75f;
    const Platform::Transform* parent = GetTransform().Parent();
    const GridShelf* shelf = parent ? parent->GetGameObject().GetComponentInParent<GridShelf>(true) : nullptr;
    // What is left of the shelf's height above the column so far: a limit of 10 over a column of 4
    // leaves 6.
    own.MaxAllowedHeight = (shelf ? shelf->MaxHeight : GridShelf::DefaultMaxHeight) - HeightWithLower();
    auto result = _grid->LookForSnap(pos, *stuff, own);
    if (!result) return result;
    result->shelf = this;
    // In the same rotation the upper item takes this one's exact angles; in another it keeps those
    // the grid chose.
    if (result->rotation && result->rotation->index == priority) result->snapRotation = Stuff::WrappedAngles(GetTransform().EulerAngles());
    // The search still decides whether the item fits and in which rotation; just the position and
    // the cells are replaced by the centred ones.
    if (StackToCenter && result->rotation) {
        const SnapResult centre = TopCentreSnap(*result->rotation);
        result->snapPosition = centre.snapPosition;
        result->cellsArea = centre.cellsArea;
    }
    return result;
}

void StackableStuff::OccupyCells(const SnapResult& result, IStuff*) {
    if (!_grid) return;
    // A result without a rotation is marked as not lying on its side.
    _grid->OccupyCells(result.cellsArea, result.rotation && result.rotation->IsSideOriented());
    CalculateStackSize();
}

void StackableStuff::FreeCells(const SnapResult& result, IStuff*) {
    if (!_grid) return;
    _grid->FreeCells(result.cellsArea);
    CalculateStackSize();
}

bool StackableStuff::IsValidShelfForStuff(IStuff& other, const SnapResult*) {
    Stuff* stuff = Stuff::From(&other);
    Stuff* base = BaseStuff();
    if (!stuff || !base) return false;
    // Asked first, so an item on a misplaced base is invalid even when mesh and material match.
    if (!base->CalculateIsOnValidPlace()) return false;
    const StuffTargetPlaces& rules = stuff->TargetPlaces();
    // A flag on either item is enough to demand equal meshes; the material rule below works the
    // same way.
    if ((rules.Quality_SameMeshStack || Quality_SameMeshStack) && !HashedString::IsEqual(&stuff->MeshNameHash(), &base->MeshNameHash()))
        return false;
    if (!rules.Quality_SameMaterialStack && !Quality_SameMaterialStack) return true;
    return stuff->MaterialsHash() == base->MaterialsHash();
}

}  // namespace Game
