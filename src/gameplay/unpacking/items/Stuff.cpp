/*
 * Sets an item up when it wakes, records the ways it can stand, switches between its views and
 * carries its pose to and from the level save. Awake leads to Init, which finds the views,
 * measures one PossibleRotation per pose and registers the extensions; loading and the snapping
 * bounds depend on that list being filled. Loading takes two passes: TryLoadFromSaveData restores
 * the parent and local pose, and AfterEverythingIsLoadedFromSave then turns the record into a
 * snap. The current snap is the shared state that the side queries, the snapping bounds and the
 * save read.
 */
#include "gameplay/unpacking/items/Stuff.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/DecorationSlotIcon.h"
#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/AbstractStuffExtension.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstantiationMark.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"

namespace Game {

namespace {

/// The shortest way round the circle between two angles, in degrees (0 to 180).
float CircularDifference(float a, float b) {
    // The remainder drops whole turns, and the smaller arc is taken next: 350 and 10 differ by
    // 340, which gives 20.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Asks only the transform's own object. A null transform gives null, so callers can pass a missing
// parent.
IShelf* ShelfOn(const Platform::Transform* t) { return t ? t->GetGameObject().GetComponent<IShelf>() : nullptr; }

}  // namespace

// --- lifecycle and ids ---

Platform::Vector3 Stuff::WrappedAngles(Platform::Vector3 angles) {
    const auto wrap = [](float a) {
        // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next
        // line.
        float r = std::fmod(a, 360.0f);
        if (r < 0.0f) r += 360.0f;
        // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360 in float, which
        // would break the half-open range, so it becomes 0.
        return r >= 360.0f ? 0.0f : r;
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Stuff* Stuff::TryGetStuffFromTransform(const Platform::Transform& t) {
    Stuff* stuff = t.GetGameObject().GetComponent<Stuff>();
    // Only one level up is tried, and only when `t` carries no Stuff at all: a disabled one on `t`
    // gives null even if the parent holds an enabled one.
    if (!stuff && t.Parent()) stuff = t.Parent()->GetGameObject().GetComponent<Stuff>();
    return stuff && stuff->Enabled() ? stuff : nullptr;
}

// Until Init has run the list of rotations is empty, so TryLoadFromSaveData returns false for the
// item and, with no snap set, GetSnappingBounds throws.
void Stuff::Awake() {
    // A copy made for a catalogue icon is only drawn.
    if (!DoNotIntialise && !_isDestroying && !Platform::InstantiationMark::Has(GetGameObject(), DecorationSlotIcon::InstanceMark)) Init();
}

void Stuff::Init() {
    auto& t = GetTransform();
    // Must come before ApplyDefaultRotation overwrites the rotation. The rest of Init measures the
    // item in its default pose, and the start rotation is put back near the end.
    SaveStartLevelRotation();
    SaveStartLevelPosition();
    ApplyDefaultRotation();
    _meshNameHash = HashedString(Utils::GetMeshName(&t));
    const std::string& name = GetGameObject().Name();
    // The length test comes first, so name[0] is never read from an empty name. "[A" is too short
    // and gets the empty hash; "[A]" is long enough.
    _namePrefixHash = name.size() > 2 && name[0] == '[' ? HashedString(Utils::GetNamePrefix(name)) : HashedString();
    _defaultScale = t.LocalScale();
    _childShelf = GetGameObject().GetComponentInChildren<GridShelf>(true);

    // Only direct children are searched, and the first one with a view wins. The reset makes a
    // repeated Init forget a view that is no longer there.
    _verticalView.Reset();
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
        auto& child = GetGameObject().GetChild(i);
        if (auto* view = child.GetComponent<StuffView>()) {
            _verticalView = view;
            // SetVisibleView only changes the view's visibility, so the child object itself is
            // switched on here.
            child.SetActive(true);
            break;
        }
    }
    auto* own = GetComponent<StuffView>();
    _defaultView = own ? own : &GetGameObject().AddComponent<StuffView>();
    // Set before BuildPossibleRotations asks this view for its bounds.
    _defaultView.Get()->UseColliderForVisibleBounds = UseColliderForVisibleBounds;
    SetVisibleView(true);

    // Needs the views chosen above and the default rotation still applied, because the first entry
    // is measured in the pose the item has at this moment.
    BuildPossibleRotations();

    _extensionsMap.clear();
    for (AbstractStuffExtension* extension : GetComponents<AbstractStuffExtension>()) RegisterExtension(*extension);
    // Tested after the loop, so a physics extension already on the object is not initialised a
    // second time.
    if (AllowPhysics && !HasExtension<PhysicsStuff>()) AddExtension<PhysicsStuff>();

    if (!GetComponent<StuffTargetPlaces>()) GetGameObject().AddComponent<StuffTargetPlaces>();
    RestoreStartLevelRotation();
    _disabledColliders.reserve(16);
    _initialised = true;
}

// The key is the extension's run-time class. GetExtension looks up exactly the type it is asked
// for, so asking for a base class finds nothing, and a second extension of the same class replaces
// the first in the map.
void Stuff::RegisterExtension(AbstractStuffExtension& extension) {
    extension.Init(*this);
    _extensionsMap[std::type_index(typeid(extension))] = &extension;
}

const HashedString& Stuff::ID() const {
    // The name is hashed once, so renaming the object later does not change its id. The save
    // record is stored under this hash, so two items with the same name in a level would share one
    // record.
    if (!_id) _id.emplace(GetGameObject().Name());
    return *_id;
}

bool Stuff::HasTag(const std::string& tag) const { return std::find(_tags.begin(), _tags.end(), tag) != _tags.end(); }

std::int64_t Stuff::MaterialsHash() const {
    // -1 means not yet computed. Materials changed after the first read do not alter the stored
    // code.
    if (_materialsHash == -1) _materialsHash = Utils::GetMaterialsCombinationCode(GetTransform());
    return _materialsHash;
}

std::shared_ptr<StuffLibraryObject> Stuff::MakeLibraryObject(Platform::Assets::AssetReference reference) const {
    auto entry = std::make_shared<StuffLibraryObject>(*this, _tags, std::move(reference));
    entry->Tier = _tier;
    entry->ForWall = ForWall;
    entry->AllowSideRotation = AllowSideRotation;
    entry->Quality_AllowFloor = Quality_AllowFloor;
    entry->Quality_OnlyFloor = Quality_OnlyFloor;
    entry->Quality_AllowDoorShelf = Quality_AllowDoorShelf;
    entry->Quality_AllowDrawer = Quality_AllowDrawerShelf;
    entry->Quality_OnlyDrawer = Quality_OnlyDrawer;
    entry->Quality_OnlyLineShelf = Quality_OnlyLineShelf;
    entry->StackableId = _stackableId;
    entry->MeshNameHash = _meshNameHash.HashCode();
    entry->MaterialsHash = MaterialsHash();
    entry->IsHangable = HasExtension<HangableStuff>();
    // The first entry is the default pose, because BuildPossibleRotations adds it before the
    // others.
    if (!PossibleRotations.empty()) entry->Size = PossibleRotations.front().selfSize;
    return entry;
}

void Stuff::ForceDestroy() {
    // Set before the destroy call, so an Awake that still comes afterwards skips Init.
    _isDestroying = true;
    Platform::Object::Destroy(this);
}

void Stuff::ExcludeFromLevel() { GetGameObject().SetActive(false); }

bool Stuff::PartOfOtherStuff() const {
    const Platform::Transform* parent = GetTransform().Parent();
    // The search starts at the parent, since one starting at the item's own object would find the
    // item itself.
    return parent && parent->GetGameObject().GetComponentInParent<Stuff>(true);
}

std::optional<std::string> Stuff::ParentObjectID() const {
    if (IShelf* shelf = ShelfOn(GetTransform().Parent())) return shelf->ID().String();
    return std::nullopt;
}

std::string Stuff::GetParentBeforeDragID() const {
    auto* parent = _parentBeforeDrag.Get();
    // No recorded parent and a parent that is not a shelf both end in the empty string.
    IShelf* shelf = parent ? parent->GetComponent<IShelf>() : nullptr;
    return shelf ? shelf->ID().String() : std::string();
}

// --- pose and rotations ---

void Stuff::SaveStartLevelPosition() { _startLevelPosition = GetTransform().Position(); }
void Stuff::SaveStartLevelRotation() { _startLevelRotation = GetTransform().Rotation(); }
void Stuff::RestoreStartLevelPosition() { GetTransform().SetPosition(_startLevelPosition); }
void Stuff::RestoreStartLevelRotation() { GetTransform().SetRotation(_startLevelRotation); }
void Stuff::ApplyDefaultRotation() { GetTransform().SetEulerAngles(_defaultRotation); }
void Stuff::ApplyDefaultScale() { GetTransform().SetLocalScale(_defaultScale); }

void Stuff::RotateToPossibleRotation(std::int32_t index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. An empty list
    // refuses every index. The rotation's enabled flag is not looked at.
    if (index < 0 || static_cast<std::size_t>(index) >= PossibleRotations.size()) return;
    GetTransform().SetEulerAngles(PossibleRotations[static_cast<std::size_t>(index)].angles);
}

// Records the pose the item has right now, so the caller must turn it first. The index is the
// list's size before the entry is added, which keeps it equal to the entry's position. Without a
// view the size is a unit cube.
void Stuff::AddRotation(ShelfOrientation orientation, ShelfOrientation side, const StuffView* view) {
    const Platform::Bounds bounds = view ? view->Bounds() : Platform::Bounds(GetTransform().Position(), Platform::Vector3::one);
    PossibleRotations.emplace_back(static_cast<std::int32_t>(PossibleRotations.size()), orientation,
                                   WrappedAngles(GetTransform().EulerAngles()), bounds.size(), side);
}

// The order of entries matters because the save stores an index into this list: 0 is the default
// pose, 1 the quarter turn, then the two side poses if allowed, and the wall pose last. The wall
// pose is thus 2 without side rotations and 4 with them.
void Stuff::BuildPossibleRotations() {
    auto& t = GetTransform();
    const auto turn = [&t](float degrees, Platform::Vector3 worldAxis) {
        // Multiplying from the left turns the item about the world axis, whatever its present
        // rotation; the other order would turn it about its own axis.
        t.SetRotation(Platform::Quaternion::AngleAxis(degrees, worldAxis) * t.Rotation());
    };
    const StuffView* main = DefaultView();
    // Side and wall poses are measured on the vertical view when there is one.
    const StuffView* side = VerticalView() ? VerticalView() : main;
    PossibleRotations.clear();
    AddRotation(ShelfOrientation::Floor, ShelfOrientation::None, main);
    // Nothing has been turned yet, so the item is still in its default rotation here.
    if (NoRotation) return;
    turn(-90.0f, Platform::Vector3::up);
    AddRotation(ShelfOrientation::Floor, ShelfOrientation::None, main);
    if (AllowSideRotation) {
        // Starts again from the default pose; otherwise the quarter turn above would be added to
        // the side poses.
        ApplyDefaultRotation();
        turn(90.0f, Platform::Vector3::forward);
        turn(-90.0f, Platform::Vector3::up);
        AddRotation(ShelfOrientation::Floor, ShelfOrientation::Wall_XY, side);
        // Continues from the previous side pose without a reset, so this one ends up turned by
        // -180 about the up axis in total.
        turn(-90.0f, Platform::Vector3::up);
        AddRotation(ShelfOrientation::Floor, ShelfOrientation::Wall_ZY, side);
    }
    if (ForWall) {
        ApplyDefaultRotation();
        // Its angles repeat those of entry 0; the two differ in orientation and in the view they
        // are measured by.
        AddRotation(ShelfOrientation::Wall, ShelfOrientation::None, side);
    }
    ApplyDefaultRotation();
}

const PossibleRotation* Stuff::GetClosestPossibleRotation() const {
    const Platform::Vector3 current = WrappedAngles(GetTransform().EulerAngles());
    const PossibleRotation* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const PossibleRotation& rotation : PossibleRotations) {
        // With the item at (0, 350, 0), the entry (0, 0, 0) is 10 away and scores 100, while (0,
        // 270, 0) is 80 away and scores 6400, so the first one wins. Disabled rotations take part
        // too.
        const Platform::Vector3 d{CircularDifference(rotation.angles.x, current.x), CircularDifference(rotation.angles.y, current.y),
                                  CircularDifference(rotation.angles.z, current.z)};
        const float distance = d.SqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = &rotation;
        }
    }
    return closest;
}

void Stuff::EnableAllPossibleRotations(bool value) {
    for (PossibleRotation& rotation : PossibleRotations) rotation.enabled = value;
}

// This method and the next only switch rotations off. Calling both leaves none enabled until
// EnableAllPossibleRotations(true).
void Stuff::DisablePossibleSideRotations() {
    for (PossibleRotation& rotation : PossibleRotations)
        if (rotation.IsSideOriented()) rotation.enabled = false;
}

void Stuff::DisablePossibleNotSideRotations() {
    for (PossibleRotation& rotation : PossibleRotations)
        if (!rotation.IsSideOriented()) rotation.enabled = false;
}

bool Stuff::IsSideOriented() const { return _currentSnap && _currentSnap->rotation && _currentSnap->rotation->IsSideOriented(); }

ShelfOrientation Stuff::GetCurrentSideOrientation() const {
    return _currentSnap && _currentSnap->rotation ? _currentSnap->rotation->sideOrientation : ShelfOrientation::None;
}

// --- views and extensions ---

StuffView* Stuff::DefaultView() const { return _defaultView.Get(); }
StuffView* Stuff::VerticalView() const { return _verticalView.Get(); }
// Falls back to the default view while no current view is set, so callers get null only when
// neither exists.
StuffView* Stuff::CurrentView() const { return _currentView.Get() ? _currentView.Get() : _defaultView.Get(); }
ViewState Stuff::CurrentViewState() const { return CurrentView() ? CurrentView()->CurrentViewState() : ViewState::Normal; }

void Stuff::SetVisibleView(bool horizontal) {
    StuffView* main = DefaultView();
    StuffView* vertical = VerticalView();
    if (vertical) {
        if (main) main->SetVisibility(horizontal);
        vertical->SetVisibility(!horizontal);
        _currentView = horizontal ? main : vertical;
    } else {
        if (main) main->SetVisibility(true);
        _currentView = main;
    }
}

void Stuff::UpdateViewIfNeeded(ViewState state) {
    if (StuffView* view = CurrentView()) view->UpdateViewIfNeeded(state);
}

void Stuff::SetLayer(const std::string& name) {
    if (auto* view = DefaultView()) view->SetLayer(name);
    if (auto* view = VerticalView()) view->SetLayer(name);
}

void Stuff::EnableSelfColliders(bool value) {
    for (StuffView* view : GetGameObject().GetComponentsInChildren<StuffView>(true)) view->EnableCollider(value);
}

void Stuff::DisableStuffDrag() {
    for (StuffView* view : GetGameObject().GetComponentsInChildren<StuffView>(true)) view->MarkColliderAsTrigger();
}

Platform::Bounds Stuff::GetVisibleBounds() const {
    if (StuffView* view = CurrentView()) return view->Bounds();
    // The same unit cube that AddRotation uses when there is no view.
    return {GetTransform().Position(), Platform::Vector3::one};
}

Platform::Vector3 Stuff::GetCenterOffset() const {
    StuffView* view = DefaultView();
    return view ? -view->OffsetToCenter() : Platform::Vector3::zero;
}

Platform::Bounds Stuff::GetSnappingBounds() {
    const PossibleRotation* rotation = _currentSnap && _currentSnap->rotation ? &*_currentSnap->rotation
                                       : PossibleRotations.empty()           ? nullptr
                                                                             : &PossibleRotations.front();
    if (!rotation) {
        Platform::Console::LogError("No possible rotations " + GetGameObject().Name());
        throw Platform::InvalidDataException("No possible rotations " + GetGameObject().Name());
    }
    // The size was measured when the rotations were built, so scaling the item afterwards does not
    // change these bounds.
    _snappingBounds = {GetTransform().Position(), rotation->selfSize};
    return _snappingBounds;
}

void Stuff::EnablePhysics() {
    auto* physics = GetExtension<PhysicsStuff>();
    if (!physics) {
        // AddExtension runs the extension's own Init, so the world pose is noted first and written
        // back after it.
        const Platform::Vector3 position = GetTransform().Position();
        const Platform::Quaternion rotation = GetTransform().Rotation();
        physics = &AddExtension<PhysicsStuff>();
        GetTransform().SetPositionAndRotation(position, rotation);
    }
    physics->SetEnablePhysics(true);
}

void Stuff::JustShownFromBox() {
    if (StuffView* view = CurrentView()) view->EnlargeTouchCollider();
    for (auto& [type, extension] : _extensionsMap)
        if (auto* e = extension.Get()) e->JustShown();
    ShownFromBox.Raise(*this);
}

void Stuff::SnappedForTheFirstTime() {
    // JustShownFromBox enlarges only the view current at that time. Both are reset here, since the
    // item may have switched views before its first snap.
    if (auto* view = DefaultView()) view->ReturnToNormalTouchColliderSize();
    if (auto* view = VerticalView()) view->ReturnToNormalTouchColliderSize();
}

// Tells the extensions only; the touch colliders are handled by SnappedForTheFirstTime.
void Stuff::StopDrag_SnappedForTheFirstTime() {
    for (auto& [type, extension] : _extensionsMap)
        if (auto* e = extension.Get()) e->SnappedForTheFirstTime();
}

// --- the save ---

std::optional<SaveDataKey> Stuff::SaveDataRecordKey() const { return SaveDataKey{"Stuff", ID().HashCode()}; }

// Null until the item has been saved or loaded. The pointer leads into the item's own record, so
// what it shows changes with the next save or load.
const StuffData* Stuff::StuffSaveData() const { return _stuffData ? &*_stuffData : nullptr; }

void Stuff::SaveToSaveData() {
    // A record without the guid hash was written by an older game: it is started afresh.
    if (!_stuffData || !_stuffData->HasGuidHash()) _stuffData.emplace();
    // The record is reused between saves, so a field not set below keeps its earlier value.
    StuffData& record = *_stuffData;
    const auto& t = GetTransform();
    record.SetGuidHash(HashedString(_guid).HashCode());
    const Platform::Transform* parent = t.Parent();
    if (IShelf* shelf = ShelfOn(parent))
        record.SetParentIDHash(shelf->ID().HashCode());
    else if (parent)
        // An item lying off the shelves (fallen under physics) names its parent by path.
        record.SetParentIDHash(HashedString::Compute(Utils::GetObjectPath<Level, Stuff>(parent->GetGameObject())));
    else
        record.SetParentIDHash(HashedString::Compute(""));
    // Position, rotation and scale are relative to the parent, so they mean something only
    // together with the parent hash stored above.
    record.SetPos(t.LocalPosition());
    record.SetLocRot(WrappedAngles(t.LocalEulerAngles()));
    record.SetScale(t.LocalScale());
    // An item without a snap is saved with the one-cell area and rotation index 0.
    const CellsArea area = _currentSnap ? _currentSnap->cellsArea : CellsArea::One;
    // `wi` is stored as the column and `hi` as the row; AfterEverythingIsLoadedFromSave reads them
    // back in the same order.
    record.SetArea({GridCell{area.bl.wi, area.bl.hi}, GridCell{area.tr.wi, area.tr.hi}});
    record.SetRotationIndex(_currentSnap && _currentSnap->rotation ? _currentSnap->rotation->index : 0);

    // The item's own record is already updated by now; without a level or its data, only the copy
    // into the level save is skipped.
    Level* level = Level::Current();
    if (LevelData* data = level ? level->GetSaveData(*this) : nullptr) data->PlayData.Stuff[ID().HashCode()] = record;
}

Platform::Transform* Stuff::FindLevelObjectByPathHash(std::int32_t hash) const {
    Level* level = Level::Current();
    if (!level) return nullptr;
    // An explicit stack replaces recursion. Each visited object costs a path build and a hash, so
    // the loader tries the shelf lookup first. The path must be built exactly as in
    // SaveToSaveData, or the hashes would not match.
    std::vector<Platform::GameObject*> pending{&level->GetGameObject()};
    while (!pending.empty()) {
        Platform::GameObject* object = pending.back();
        pending.pop_back();
        if (object != &level->GetGameObject() && object != &GetGameObject() &&
            HashedString::Compute(Utils::GetObjectPath<Level, Stuff>(*object)) == hash)
            return &object->GetTransform();
        for (std::size_t i = 0; i < object->ChildCount(); ++i) pending.push_back(&object->GetChild(i));
    }
    return nullptr;
}

bool Stuff::TryLoadFromSaveData() {
    // Cleared before any early return, so a failed load cannot leave the flag of an earlier one
    // and let the after-load snap run.
    _recordApplied = false;
    if (PossibleRotations.empty()) return false;
    Level* level = Level::Current();
    LevelData* data = level ? level->GetSaveData(*this) : nullptr;
    if (!data) return false;
    auto found = data->PlayData.Stuff.find(ID().HashCode());
    if (found == data->PlayData.Stuff.end()) return false;
    // A copy, so the values stay the same whatever the calls below do to the level's data.
    const StuffData record = found->second;

    // The place is looked up before the item leaves its box, so a record naming a place the level
    // no longer has leaves the item where it was.
    const std::int32_t parentHash = record.ParentIDHash();
    // Kept when the record's parent hash is 0; the item is then shown as invalid further down.
    Platform::Transform* newParent = GetTransform().Parent();
    bool offShelf = false;
    if (parentHash != 0) {
        if (IShelf* shelf = level->FindShelfByHash(parentHash)) {
            newParent = &shelf->Transform();
        } else if (Platform::Transform* object = FindLevelObjectByPathHash(parentHash)) {
            newParent = object;
            offShelf = true;
        } else {
            Platform::Console::LogWarning("Stuff '" + ID().String() + "': no place with hash " + std::to_string(parentHash) +
                                          " in the level; the item stays where it is");
            return false;
        }
    }
    if (Game::Box* box = Box.Get()) {
        if (!box->IsOpened()) box->OpenWithoutAnimation();
        box->RemoveStuff(*this);
    }
    _stuffData = record;
    auto& t = GetTransform();
    // The parent must be set before the local pose, which is relative to it: local (1, 0, 0) under
    // an unturned, unscaled shelf at (5, 0, 0) lands at (6, 0, 0).
    t.SetParent(newParent, true);
    GetGameObject().SetActive(true);
    t.SetLocalPosition(record.pos());
    t.SetLocalRotation(Platform::Quaternion::Euler(record.locRot()));
    t.SetLocalScale(record.scale());
    if (parentHash == 0 || offShelf) ShowAsInvalid();
    // Loading gives no push: the body only starts falling again from where it lay.
    if (offShelf) EnablePhysics();
    _recordApplied = true;
    return true;
}

// Runs as a second pass because the snap uses world position and angles, which are final only once
// the objects above the item have their loaded pose too.
void Stuff::AfterEverythingIsLoadedFromSave() {
    if (!_recordApplied || !_stuffData) return;
    Platform::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    if (IShelf* shelf = ShelfOn(parent)) {
        StuffData& record = *_stuffData;
        // The list may be shorter than when the item was saved: index 3 with only two entries left
        // falls back to 0. Entry 0 exists, because TryLoadFromSaveData refuses an item with an
        // empty list.
        if (record.rotationIndex() < 0 || static_cast<std::size_t>(record.rotationIndex()) >= PossibleRotations.size())
            record.SetRotationIndex(0);
        SnapResult snap;
        snap.shelf = shelf;
        snap.rotation = PossibleRotations[static_cast<std::size_t>(record.rotationIndex())];
        snap.snapRotation = WrappedAngles(GetTransform().EulerAngles());
        snap.snapPosition = GetTransform().Position();
        // The position is read from the item's own transform, so no centre offset has to be
        // applied to it.
        snap.applyCenterOffset = false;
        const auto [bl, tr] = record.area();
        snap.cellsArea = {{bl.column, bl.row}, {tr.column, tr.row}};
        SnapToResult(snap);
    }
    // The loaded pose replaces the start pose noted by Init, for items lying off the shelves as
    // well. An item without a parent has returned earlier and keeps the old one.
    SaveStartLevelPosition();
    SaveStartLevelRotation();
}

}  // namespace Game
