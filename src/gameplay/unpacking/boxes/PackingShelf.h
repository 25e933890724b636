#pragma once
// What both kinds of packing box share: a place and a shelf of one cell that needs no free space
// (an item stands centred on top of the box's collider), a draggable that holds floor cells, the
// authored inside, and the foreign item dropped on it, which keeps the box from taking anything
// until it is moved elsewhere or switched off. Which items it takes and what packing does are the
// kind's.
#include <optional>

#include "game/input/DragContracts.h"
#include "game/input/GestureTargets.h"
#include "gameplay/unpacking/boxes/ForeignStuffOnBox.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "platform/math/Bounds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Platform {
class Collider;
}  // namespace Platform

namespace Game {

class Stuff;

/// Base of scene components on a box's object; main thread.
class PackingShelf : public AbstractTargetPlace, public IShelf, public IDragable {
public:
    /// Radius of the floor search when the box takes its cells.
    static constexpr float OccupyRadius = 0.5f;

    PackingShelf() = default;
    /// A template's copy: its authored inside, none of its state.
    PackingShelf(const PackingShelf& other);
    PackingShelf& operator=(const PackingShelf&) = delete;

    // Authored.
    /// Local y of the inside for a full and an empty box (the empty one scaled by the box's local
    /// y scale when it wakes).
    float _insideMaxY = 0.0f;
    float _insideMinY = 0.0f;
    /// The visible inside of the open box.
    Platform::ObjectRef<Platform::GameObject> openInside;

    /// The last foreign item dropped on the box, while it is remembered; null otherwise.
    Stuff* InvalidStuff() const;
    /// The collider's bounds; a point at the box without one.
    Platform::Bounds ColliderBounds() const;
    /// Floor cells near the box for its collider's bounds (within OccupyRadius), kept as its snap.
    void OccupyShelfArea();
    void FreeShelfArea();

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
    void FreeCells(const SnapResult&, IStuff*) override {}
    bool LockedByDoors() const override { return false; }
    bool RespectesVisibility() const override { return false; }
    bool ContainsArea(const CellsArea&) const override { return true; }
    /// The box's snap at the item's position for an item it takes; none otherwise.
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

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(openInside); }

    ForeignStuffOnBox _foreignStuff;
    SnapResult _currentSnap;

private:
    mutable std::optional<HashedString> _id;
};

}  // namespace Game
