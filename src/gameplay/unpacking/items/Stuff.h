#pragma once
// A placeable item, in its least form: the ways it can stand, its tags and ids, the flags the
// shelves judge it by, the place it is snapped to, the snap made by code and the validity of its
// place. Its full initialisation, drag, views, extensions and save come with the items' own work;
// until then the gesture calls do nothing but StartDrag raising DragStarted.
#include <optional>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "game/input/DragContracts.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Game {

class StuffTargetPlaces;

/// Scene component on the item's root object; main thread.
class Stuff : public Platform::Component, public IStuff {
public:
    /// The item behind a contract's item, or null for an item of another kind.
    static Stuff* From(IStuff* stuff) { return dynamic_cast<Stuff*>(stuff); }

    // Authored settings.
    /// Hangs on walls: its places must be wall or container shelves.
    bool ForWall = false;
    /// Adds the two lying-on-its-side rotations; searches use side rotations only when set.
    bool AllowSideRotation = false;
    /// May stand on floor shelves; may stand only there (or in containers).
    bool Quality_AllowFloor = false;
    bool Quality_OnlyFloor = false;
    /// From a premium box: every place it is snapped to counts as valid.
    bool PremiumStuff = false;
    /// The packing box the item belongs to (such an item is valid everywhere); none when unset.
    Platform::ObjectRef<Platform::Component> PackBox;
    /// The ways the item can stand, index = position in the list.
    std::vector<PossibleRotation> PossibleRotations;

    /// Raised when a drag of the item starts.
    Platform::Event<Stuff&> DragStarted;

    // Ids and tags.
    const std::vector<std::string>& Tags() const { return _tags; }
    void SetTags(std::vector<std::string> tags) { _tags = std::move(tags); }
    /// Exact string match.
    bool HasTag(const std::string& tag) const;
    /// The stack family grid shelves match against their stackable families.
    Game::StackableID StackableID() const { return _stackableId; }
    void SetStackableID(Game::StackableID id) { _stackableId = id; }
    /// The name of the shared mesh on the item's own object when it was created; empty without one.
    const HashedString& MeshNameHash() const { return _meshNameHash; }
    /// The first three characters of the object name when it starts with "[" and has more than
    /// two; otherwise empty (hash 0). Taken when the item was created.
    const HashedString& NamePrefixHash() const { return _namePrefixHash; }

    // Rotations.
    /// The rotation whose angles are nearest (straight distance of the angle triples, no
    /// wrapping) to the item's world rotation; the earlier of equals; null without rotations.
    const PossibleRotation* GetClosestPossibleRotation() const;
    void EnableAllPossibleRotations(bool value);
    void DisablePossibleSideRotations();
    void DisablePossibleNotSideRotations();
    /// The current snap's rotation lies on a side (false when not snapped).
    bool IsSideOriented() const;
    /// The current snap's rotation's side; the item must be snapped with a rotation.
    ShelfOrientation GetCurrentSideOrientation() const;

    // The place.
    /// The place the item stands on, or none.
    const std::optional<SnapResult>& CurrentSnap() const { return _currentSnap; }
    void SetCurrentSnap(std::optional<SnapResult> snap) { _currentSnap = std::move(snap); }
    bool IsSnapped() const { return _currentSnap.has_value(); }
    /// Makes `snap` the current snap and places the item on it: parented to the snap's shelf
    /// (keeping its world pose), moved and turned onto it, its cells occupied on the shelf. The
    /// cells of an earlier place are not freed here. False, and nothing changes, without a snap.
    bool SnapToResult(const std::optional<SnapResult>& snap);
    /// The item carries a grid shelf (found below it when it was created) with something on it.
    bool HasChildShelfWithStuff() const;

    // Validity.
    /// Valid when snapped to a shelf and premium, in always-valid mode, or judged valid by the
    /// shelf; kept as IsOnValidPlace and returned.
    bool CalculateIsOnValidPlace();
    bool IsOnValidPlace() const { return _isOnValidPlace; }
    bool AlwaysValidMode() const { return _alwaysValidMode; }
    void SetAlwaysValidMode(bool value) { _alwaysValidMode = value; }
    /// The item's place rules, on its own object (added when the item was created).
    StuffTargetPlaces& TargetPlaces() const;

    // What the gestures ask of an item.
    Platform::Transform& StuffTransform() const override { return GetTransform(); }
    /// False while the component is disabled; otherwise true unless the item stands, in a running
    /// level, on a shelf locked by its doors.
    bool CanBeDraggedNow() const override;
    bool DraggedWithRootStuff() const override { return false; }
    bool ShownInvalid() const override { return false; }
    /// At the item's position, sized as the current snap's rotation (the first rotation when not
    /// snapped; no size without rotations).
    Platform::Bounds GetVisibleBounds() const override;
    /// From the item's position to the centre of its visible bounds.
    Platform::Vector3 GetCenterOffset() const;
    void StartDrag(Platform::Vector2, Platform::Vector3, const Platform::Camera&) override { DragStarted.Raise(*this); }
    void DragUpdate(Platform::Vector2, Platform::Vector3, const Platform::Camera&) override {}
    void StopDrag(const Platform::Camera&, bool) override {}
    void OnTapAndHolded() override {}

protected:
    /// The ids from the object's name and mesh, the child grid shelf, the place rules.
    void Awake() override;

private:
    std::vector<std::string> _tags;
    Game::StackableID _stackableId = Game::StackableID::None;
    HashedString _meshNameHash;
    HashedString _namePrefixHash;
    /// The first GridShelf at or below the item's object.
    Platform::ObjectRef<Platform::Component> _childShelf;
    std::optional<SnapResult> _currentSnap;
    bool _isOnValidPlace = false;
    bool _alwaysValidMode = false;
};

}  // namespace Game
