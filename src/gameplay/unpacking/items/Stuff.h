#pragma once
// A placeable item: what it is (its authored settings, ids, ways to stand, views and extensions),
// its initialisation, its record in the level save, and its placing side: the drag the item
// gesture drives, the shelf rays, the snap preview, the drop or the return to the kept snap, the
// bounces, the snaps made by code, the tap-and-hold removal and the validity of its place.
//
// Sections: authored settings, events, ids, rotations, views and extensions, the place, the drag,
// snaps by code, validity, the save, what the gestures ask.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "decor/IDestroyable.h"
#include "assets/BundleID.h"
#include "decor/StuffLibrary.h"
#include "economy/LibraryItemID.h"
#include "game/input/DragContracts.h"
#include "game/level/ISaveable.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/items/AbstractStuffExtension.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "platform/core/Event.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "state/DecorTypes.h"
#include "state/HashedString.h"
#include "state/StuffData.h"

namespace Platform {
class Collider;
}

namespace Game {

class StuffTargetPlaces;

/// Scene component on the item's root object; main thread. Created: initialised at once unless
/// DoNotIntialise is set or it is a copy made for a catalogue icon (its instantiation mark).
/// Picked up: colliders off, cells freed, unparented. Dropped: on the current snap (the new one,
/// or the kept one), else back where it was picked up.
class Stuff : public Platform::Component, public IStuff, public ISaveable, public ILibraryItemID, public IDestroyable {
public:
    /// The item behind a contract's item, or null for an item of another kind.
    static Stuff* From(IStuff* stuff) { return dynamic_cast<Stuff*>(stuff); }
    /// The enabled item on `t`, else on its parent; null otherwise.
    static Stuff* TryGetStuffFromTransform(const Platform::Transform& t);
    /// Each angle in [0, 360).
    static Platform::Vector3 WrappedAngles(Platform::Vector3 angles);
    /// While set, new items skip their initialisation (catalogue icon copies).
    static inline bool DoNotIntialise = false;

    // --- authored settings ---
    RedecorObjectTier _tier = RedecorObjectTier::Tier1;
    Game::BundleID _bundleID = Game::BundleID::Local;
    Game::UseTag _useTag = Game::UseTag::None;
    bool UseColliderForVisibleBounds = false;
    /// One possible rotation only, and the default rotation on every snap.
    bool NoRotation = false;
    /// Hangs on walls: adds a wall rotation; its places must be wall or container shelves.
    bool ForWall = false;
    /// Adds the two lying-on-its-side rotations.
    bool AllowSideRotation = false;
    /// Gets the physics extension at initialisation.
    bool AllowPhysics = false;
    bool Quality_AllowFloor = false;
    bool Quality_OnlyFloor = false;
    bool Quality_AllowDoorShelf = true;
    bool Quality_AllowDrawerShelf = true;
    bool Quality_OnlyDrawer = false;
    bool Quality_OnlyLineShelf = false;
    std::string _guid;
    /// From a premium box: every place counts as valid and it has no targets.
    bool PremiumStuff = false;
    Platform::ObjectRef<Game::Box> Box;
    /// Such an item is valid everywhere.
    Platform::ObjectRef<Game::PackBox> PackBox;
    Platform::ObjectRef<Game::HiddenStuffBox> HiddenBox;
    /// Heights of the shelf rays in half-heights of the item below its centre (at most three).
    std::vector<float> SearchShelfRaycastOffsetsHorizontalView{1.0f, 0.5f, 0.0f};
    std::vector<float> SearchShelfRaycastOffsetsVerticalView{0.0f, 0.5f, 1.0f};
    bool UseFingerOffset = true;
    bool UseBounce = true;
    /// The drop bounce keeps the item's bottom on the shelf.
    bool EmulateBottomPivot = true;
    /// World Euler angles of the item at rest.
    Platform::Vector3 _defaultRotation;
    bool AlwaysCanBeDragged = false;
    bool DisableDrag = false;
    /// A drag that grabs this item takes the item owning its parent instead.
    bool DraggedWithRootStuffFlag = false;
    bool HintIsShownRightNow = false;
    /// The ways the item can stand, index = position in the list (refilled by Init).
    std::vector<PossibleRotation> PossibleRotations;
    /// The item's own search settings, reused by every drag step.
    SnapSettings SearchSnapSettings;

    // --- events ---
    /// The item, and whether the player's drop made it (feedback plays).
    Platform::Event<Stuff&, bool> Snapped;
    Platform::Event<Stuff&> DragStarted;
    Platform::Event<Stuff&> DragUpdated;
    Platform::Event<Stuff&> FailedToSnap;
    /// The item and where it was when the drag ended, before it was placed.
    Platform::Event<Stuff&, Platform::Vector3> DragEnded;
    Platform::Event<Stuff&> ShownFromBox;
    Platform::Event<Stuff&> Lost;

    // --- lifecycle and ids ---
    /// The start pose, ids, child grid shelf, views, rotations, extensions and place rules.
    void Init();
    /// The object's name, hashed; made on first use.
    const HashedString& ID() const;
    const std::string& Guid() const override { return _guid; }
    void SetGuid(std::string guid) override { _guid = std::move(guid); }
    Platform::Transform& LibraryItemTransform() const override { return GetTransform(); }
    Game::BundleID BundleID() const override { return _bundleID; }  // NOLINT: the member keeps the entry's name
    Game::UseTag UseTag() const override { return _useTag; }        // NOLINT: the member keeps the entry's name
    const std::string& AnalyticsId() const { return _guid; }
    RedecorObjectTier Tier() const { return _tier; }
    const std::vector<std::string>& Tags() const { return _tags; }
    void SetTags(std::vector<std::string> tags) { _tags = std::move(tags); }
    /// Exact string match.
    bool HasTag(const std::string& tag) const;
    Game::StackableID StackableID() const { return _stackableId; }
    void SetStackableID(Game::StackableID id) { _stackableId = id; }
    /// The name of the shared mesh on the item's own object at initialisation; empty without one.
    const HashedString& MeshNameHash() const { return _meshNameHash; }
    /// The first three characters of the name when it starts with "[" and has more than two;
    /// otherwise empty (hash 0).
    const HashedString& NamePrefixHash() const { return _namePrefixHash; }
    /// The combination code of the item's materials, computed on first read.
    std::int64_t MaterialsHash() const;
    Platform::Vector3 DefaultScale() const { return _defaultScale; }
    Platform::Vector3 DefaultRotation() const { return _defaultRotation; }
    Platform::Vector3 StartLevelPosition() const { return _startLevelPosition; }
    Platform::Quaternion StartLevelRotation() const { return _startLevelRotation; }
    /// Authoring aid: the item library's entry for this item: its bundle, guid and tags, tier,
    /// place flags, stack id, mesh and materials hashes, whether it hangs, and the size of its
    /// default pose on the grid (zero before initialisation).
    std::shared_ptr<StuffLibraryObject> MakeLibraryObject(Platform::Assets::AssetReference reference) const;
    /// Removes the item component (icon copies).
    void ForceDestroy() override;
    /// Deactivates the item's object.
    void ExcludeFromLevel();
    /// An item component sits on the parent or above it.
    bool PartOfOtherStuff() const;
    /// The id of the shelf the item is parented to; none without one.
    std::optional<std::string> ParentObjectID() const;
    /// The id of the shelf it stood on before the current drag, or "".
    std::string GetParentBeforeDragID() const;

    // --- pose and rotations ---
    void SaveStartLevelPosition();
    void SaveStartLevelRotation();
    void RestoreStartLevelPosition();
    void RestoreStartLevelRotation();
    void ApplyDefaultRotation();
    void RotateToDefaultRotation() { ApplyDefaultRotation(); }
    void ApplyDefaultScale();
    /// An index outside the list does nothing.
    void RotateToPossibleRotation(std::int32_t index);
    /// The rotation whose angles are nearest the item's world rotation, each axis compared on the
    /// circle (359.9 is next to 0); the earlier of equals; null without rotations.
    const PossibleRotation* GetClosestPossibleRotation() const;
    void EnableAllPossibleRotations(bool value);
    void DisablePossibleSideRotations();
    void DisablePossibleNotSideRotations();
    /// The current snap's rotation lies on a side (false when not snapped).
    bool IsSideOriented() const;
    /// The current snap's rotation's side (None when not snapped).
    ShelfOrientation GetCurrentSideOrientation() const;

    // --- views and extensions ---
    StuffView* DefaultView() const;
    StuffView* VerticalView() const;
    StuffView* CurrentView() const;
    ViewState CurrentViewState() const;
    /// With a vertical view, the default view shows exactly when `horizontal`; without one the
    /// default view shows. The shown view becomes the current one.
    void SetVisibleView(bool horizontal);
    void UpdateViewIfNeeded(ViewState state);
    void SetLayer(const std::string& name);
    /// The colliders of every view below the item (those of items on it too); on only where the
    /// view's renderer is enabled.
    void EnableSelfColliders(bool value);
    /// Every view's collider below the item becomes a trigger: no gesture picks it up.
    void DisableStuffDrag();
    /// The current view's bounds.
    Platform::Bounds GetVisibleBounds() const override;
    /// From the item's position to the centre of its default view's bounds.
    Platform::Vector3 GetCenterOffset() const;
    /// Centred on the item, sized as the current snap's rotation (the first when not snapped).
    /// Throws InvalidDataException ("No possible rotations …", logged) without rotations.
    Platform::Bounds GetSnappingBounds();
    template <class T>
    T* GetExtension() const;
    template <class T>
    bool HasExtension() const {
        return GetExtension<T>() != nullptr;
    }
    /// The component of type T (added when missing), initialised with this item and registered.
    template <class T>
    T& AddExtension();
    /// Adds the physics extension when missing (world pose kept) and switches physics on.
    void EnablePhysics();
    /// Enlarges the current view's touch collider, tells the extensions, raises ShownFromBox.
    void JustShownFromBox();
    void SnappedForTheFirstTime();
    void StopDrag_SnappedForTheFirstTime();
    void InvokeLostEvent() { Lost.Raise(*this); }

    // --- the place ---
    const std::optional<SnapResult>& CurrentSnap() const { return _currentSnap; }
    void SetCurrentSnap(std::optional<SnapResult> snap) { _currentSnap = std::move(snap); }
    bool IsSnapped() const { return _currentSnap.has_value(); }
    bool IsDragged() const { return _isDragged; }
    double LastSnapTime() const { return _lastSnapTime; }
    /// The item carries a grid shelf with something parented to it.
    bool HasChildShelfWithStuff() const;
    /// Height of the item and every item standing on it; -1 when lying on a side.
    float GetSelfPlusUpperStackHeight() const;
    /// Height of the item and every item it stands on; -1 when lying on a side.
    float GetSelfPlusLowerStackHeight();

    // --- the drag ---
    void StartDrag(Platform::Vector2 screenPos, Platform::Vector3 fingerOffset, const Platform::Camera& cam) override;
    void DragUpdate(Platform::Vector2 screenPos, Platform::Vector3 fingerOffset, const Platform::Camera& cam) override {
        DragUpdate(screenPos, fingerOffset, cam, nullptr);
    }
    /// `button`: the room button under the finger, if any (the item follows the bare finger).
    void DragUpdate(Platform::Vector2 screenPos, Platform::Vector3 fingerOffset, const Platform::Camera& cam,
                    const Platform::Component* button);
    void StopDrag(const Platform::Camera& cam, bool bounceAnimation) override;
    /// Ends a drag on the current snap or without one; `cam` is not needed.
    void StopDrag(bool bounceAnimation);
    /// Moves and turns the item onto the snap (in 0.05 s when animated).
    void PlaceToSnapPosition(SnapResult& snapResult, bool animate);
    /// Placed for good: position, child shelves' heights, cells, parent.
    void SnapTo(SnapResult& snap);
    /// Makes `snap` current and ends a drag on it without feedback; false, and nothing changes,
    /// without one. The cells of an earlier place are not freed here.
    bool SnapToResult(const std::optional<SnapResult>& snap);
    /// Occupies the current snap's cells again.
    void OccupyShelf() { SnapToResult(_currentSnap); }
    /// The pick-up (scale up, back) or drop (squash, back, bottom kept) bounce; off without UseBounce.
    void BounceAnimationTo(Platform::Vector3 afterBounceScale, bool placeToFinalPos);
    /// When set and not empty, the only shelves (with what is below them) the item may go to.
    void AddAllowedShelfs(const std::vector<IShelf*>& shelfs);
    void ClearAllowedShelfs() { _canBePlacedOnlyTheseShelves.clear(); }

    // --- snaps by code ---
    /// Snaps to the closest shelf within 10 when its snap lies within `maxDisplacement`.
    bool SnapToClosestPossibleShelf(float maxDisplacement);
    /// Parents the item to the nearest suitable grid shelf within 2, without snapping.
    void MakeItChildOfClosestGridShelf();
    bool Debug_TrySnapToAnyValidPlace(std::vector<class AbstractTargetPlace*>* all_places);
    /// Ends a drag on the packing box's snap (which packs an item of that box); false without one.
    bool Debug_TryPackToTheBox(Game::PackBox& box);
    /// Into the stage's trash shelf (the item is hidden) with a poof; without a stage the item's
    /// object is deactivated.
    void OnTapAndHolded() override;

    // --- validity ---
    bool CalculateIsOnValidPlace();
    bool IsValidPlaceForAnalytics();
    bool IsOnValidPlace() const { return _isOnValidPlace; }
    bool AlwaysValidMode() const { return _alwaysValidMode; }
    void SetAlwaysValidMode(bool value) { _alwaysValidMode = value; }
    bool InvalidStateCanBeShown() const { return _invalidStateCanBeShown; }
    void SetInvalidStateCanBeShown(bool value) { _invalidStateCanBeShown = value; }
    bool ShownAsInvalid() const { return _shownAsInvalid; }
    bool HasTargets() const;
    void ShowAsInvalid();
    void ShowAsValid();
    /// The invalid look's outline of both views is yellow (a hint) or red, rebuilt at once.
    void SetIsYellowOutline(bool yellow);
    /// The item's place rules, on its own object.
    StuffTargetPlaces& TargetPlaces() const;

    // --- the save ---
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Stuff; }
    void SaveToSaveData() override;
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// Whether the record was applied: false for an uninitialised item, without a record, or when
    /// the place it names is not in the level (the item then stays untouched, logged).
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override;
    std::optional<SaveDataKey> SaveDataRecordKey() const override;
    const StuffData* StuffSaveData() const;

    // --- what the gestures ask ---
    Platform::Transform& StuffTransform() const override { return GetTransform(); }
    bool CanBeDraggedNow() const override;
    bool DraggedWithRootStuff() const override { return DraggedWithRootStuffFlag; }
    bool ShownInvalid() const override { return _shownAsInvalid; }

protected:
    void Awake() override;
    /// Advances the snap preview's motion.
    void Update() override;

private:
    void BuildPossibleRotations();
    void AddRotation(ShelfOrientation orientation, ShelfOrientation side, const StuffView* view);
    void RegisterExtension(AbstractStuffExtension& extension);
    bool FindShelfWithRay(const Platform::Camera& cam, Platform::Vector3 rayWorldPosition, Platform::RaycastHit& hit, IShelf*& shelf);
    bool CanPlacedOnShelf(const IShelf& shelf) const;
    void EnableChildShelfs();
    IShelf* FindClosestShelf(float radius);
    Platform::Vector3 TargetPoint(Platform::Vector2 screenPos, Platform::Vector3 fingerOffset, const Platform::Camera& cam) const;
    /// The level object whose path hashes to `hash`, or null.
    Platform::Transform* FindLevelObjectByPathHash(std::int32_t hash) const;

    mutable std::optional<HashedString> _id;
    std::vector<std::string> _tags;
    Game::StackableID _stackableId = Game::StackableID::None;
    HashedString _meshNameHash;
    HashedString _namePrefixHash;
    mutable std::int64_t _materialsHash = -1;
    Platform::Vector3 _defaultScale = Platform::Vector3::one;
    Platform::Vector3 _startLevelPosition;
    Platform::Quaternion _startLevelRotation;
    /// The first GridShelf at or below the item's object.
    Platform::ObjectRef<Platform::Component> _childShelf;
    Platform::ObjectRef<StuffView> _defaultView, _verticalView, _currentView;
    std::map<std::type_index, Platform::ObjectRef<AbstractStuffExtension>> _extensionsMap;
    std::optional<SnapResult> _currentSnap;
    std::optional<StuffData> _stuffData;
    /// The record of the last load was applied (the after-load snap runs only then).
    bool _recordApplied = false;
    bool _isDestroying = false;
    bool _initialised = false;

    // Drag state.
    bool _isDragged = false;
    bool _isFirstDrag = true;
    Platform::Vector3 _positionBeforeDrag;
    Platform::ObjectRef<Platform::GameObject> _parentBeforeDrag;
    Platform::Vector2 _dragScreenOffset;
    Platform::Vector3 _visibleHalfSizeBeforeDrag;
    Platform::Vector3 _offsetToCenterBeforeDrag;
    bool _wasNotSnappedBeforeDrag = false;
    ViewState _viewStateBeforeDrag{};
    Platform::Vector3 _snapTimeShelfPosition;
    Platform::Quaternion _snapTimeShelfRotation;
    Platform::Vector2 _lastProcessedScreenPos;
    double _lastSnapTime = 0.0;
    /// The snap preview's move and turn, one reusable motion (no tween is made per step).
    struct SnapMotion {
        Platform::Vector3 fromPosition, toPosition;
        Platform::Quaternion fromRotation, toRotation;
        float elapsed = 0.0f;
        bool active = false;
        bool paused = false;
    } _snapMotion;
    static constexpr float SnapMotionDuration = 0.05f;
    /// Colliders a shelf ray pierced; switched back on after each ray.
    std::vector<Platform::Collider*> _disabledColliders;
    Platform::RaycastHit _reusableHit;
    std::vector<IShelf*> _canBePlacedOnlyTheseShelves;
    Platform::Bounds _snappingBounds;

    // Validity state.
    bool _isOnValidPlace = false;
    bool _alwaysValidMode = false;
    bool _invalidStateCanBeShown = true;
    bool _shownAsInvalid = false;
};

template <class T>
T* Stuff::GetExtension() const {
    auto it = _extensionsMap.find(std::type_index(typeid(T)));
    return it == _extensionsMap.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
}

template <class T>
T& Stuff::AddExtension() {
    T* extension = GetComponent<T>();
    if (!extension) extension = &GetGameObject().template AddComponent<T>();
    RegisterExtension(*extension);
    return *extension;
}

}  // namespace Game
