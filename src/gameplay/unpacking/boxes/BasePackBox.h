#pragma once
// The base of packing boxes that leave opening, closing and completion to their kind (the
// hidden-object box): a place and a shelf of one cell that needs no free space and takes only its
// target items. A target snapped onto it is packed: it jumps into the box, shrinks and goes, and
// the inside rises; a foreign item stays on top, may be shown as invalid, and keeps the box from
// taking anything until it is moved elsewhere or switched off.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/input/DragContracts.h"
#include "game/input/GestureTargets.h"
#include "gameplay/unpacking/boxes/ForeignStuffOnBox.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "state/HashedString.h"

namespace Game {

class Stuff;

/// Scene component on the box's object, on the "Box" layer; main thread. It owns none of its items
/// (scene objects of their own), only lists them.
class BasePackBox : public AbstractTargetPlace, public IShelf, public IDragable {
public:
    /// Seconds the inside takes to rise after each packing.
    static constexpr float InsideMoveTime = 0.4f;
    /// Radius of the floor search when the box takes its cells.
    static constexpr float OccupyRadius = 0.5f;

    BasePackBox() = default;
    /// A template's copy: its settings, none of its packing.
    BasePackBox(const BasePackBox& other);
    BasePackBox& operator=(const BasePackBox&) = delete;

    // Authored.
    /// Local y of the inside for a full and an empty box (the empty one scaled by the box's local
    /// y scale at creation).
    float _insideMaxY = 0.0f;
    float _insideMinY = 0.0f;
    /// The visible inside of the open box.
    Platform::ObjectRef<Platform::GameObject> openInside;

    // --- its kind's part ---
    virtual void InitBox() = 0;
    virtual bool IsBoxOpen() const = 0;
    /// Every target is packed; without animation while a save loads.
    virtual void OnAllStuffPacked(bool showAnimation) = 0;

    // --- targets and progress ---
    /// The items that belong in the box, in their set order (gone ones left out).
    std::vector<Stuff*> TargetStuff() const;
    void SetTargetStuff(const std::vector<Stuff*>& items);
    bool IsTarget(const Stuff& stuff) const;
    /// Targets not active in the hierarchy.
    std::int32_t PackedItemsCount() const;
    /// PackedItemsCount / targets, 0 .. 1 (0 without targets).
    float BoxProgress() const;
    /// Every target is inactive in the hierarchy (true without targets).
    bool IsAllTargetStuffPacked() const;
    /// The last foreign item dropped on the box, while it is remembered; null otherwise.
    Stuff* InvalidStuff() const;

    // --- IShelf ---
    /// The object's path (from just below the level), hashed; made on first use and kept.
    const HashedString& ID() const override;
    Platform::Transform& Transform() const override { return GetTransform(); }
    CellAddress SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1.0f; }
    bool UseBounceAnimation() const override { return false; }
    bool AllowStuffChildShelfs() const override { return false; }
    /// Never none for an item with ways to stand: on this box whatever the position and settings,
    /// in the item's current snap rotation (its first without a snap), centred over the box's
    /// collider and lifted by the item's snapping half height and 0.1; the hint point is the
    /// collider's top centre; cells (0, 0)-(1, 1).
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, IStuff& stuff, const SnapSettings& settings) override;
    /// Packs a target (hidden with animation, at once while a save loads); remembers a foreign one.
    void OccupyCells(const SnapResult& result, IStuff* stuff) override;
    void FreeCells(const SnapResult&, IStuff*) override {}
    /// False while a remembered foreign item is active; otherwise IsBoxOpen.
    bool CanReceiveStuff(IStuff& stuff) override;
    /// The item is a target.
    bool IsValidShelfForStuff(IStuff& stuff, const SnapResult* result) override;
    bool LockedByDoors() const override { return false; }
    bool RespectesVisibility() const override { return false; }
    bool ContainsArea(const CellsArea&) const override { return true; }
    /// The box's snap at the item's position for a target; none otherwise.
    std::optional<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibilty, bool checkFreeSpace) override;

    // --- IDragable ---
    Platform::Collider* Collider() const override;
    const SnapResult& CurrentSnap() const override { return _currentSnap; }
    void SetCurrentSnap(const SnapResult& snap) override { _currentSnap = snap; }
    const SnapSettings* LookForSnapSettings() const override { return &SnapSettings::LookForIDraggableSnap(); }
    void OnStartDrag() override {}
    void OnUpdateDrag() override {}
    void OnStopDrag() override {}
    bool CanBeDragged() const override { return true; }
    /// Floor cells near the box for its collider's bounds (radius 0.5), kept as its snap.
    void OccupyShelfArea();
    void FreeShelfArea();

protected:
    void Awake() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void HideStuffInsideBoxWithAnimation(Stuff& stuff);
    void HideStuffInsideBoxNoAnimation(Stuff& stuff);
    void BoxBounce();
    /// The inside's local y for the current progress.
    float InsideY() const;

private:

    mutable std::optional<HashedString> _id;
    std::vector<Platform::ObjectRef<Platform::Component>> _targetStuff;
    ForeignStuffOnBox _foreignStuff;
    SnapResult _currentSnap;
    Platform::Vector3 _defaultScale = Platform::Vector3::one;
    Platform::Tweening::Tween _bounceTween;
};

}  // namespace Game
