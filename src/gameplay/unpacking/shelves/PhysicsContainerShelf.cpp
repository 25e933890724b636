/*
 * Offers the top face of a trigger box as the snap place for an item, then leaves the item to
 * physics once it is placed. Awake must have found the collider before LookForSnap can answer;
 * without it there is no snap. No cells are tracked here: occupying and freeing both just report
 * that the content changed, and occupying also switches the item's physics on.
 */
#include "gameplay/unpacking/shelves/PhysicsContainerShelf.h"

#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

void PhysicsContainerShelf::Awake() {
    _box = GetComponent<Platform::BoxCollider>();
    if (auto* box = _box.Get()) box->SetIsTrigger(true);
    SetShelfLayer();
}

std::optional<SnapResult> PhysicsContainerShelf::LookForSnap(Vector3 pos, Stuff& stuff, const SnapSettings& settings) {
    if (settings.RespectLockDoors && LockedByDoors()) return std::nullopt;
    const auto* collider = _box.Get();
    // The emptiness check is what makes front() below valid.
    if (!collider || stuff.PossibleRotations.empty()) return std::nullopt;
    const Platform::Bounds box = collider->Bounds();
    const Vector3 e = stuff.GetVisibleBounds().extents;
    Vector3 p = pos;
    // Both corrections use the position before either, so they add up for an item wider than the box.
    const auto correct = [](float at, float extent, float lo, float hi) {
        // With a box from 0 to 10 and an extent of 2, an item at 9 reaches 11, so it moves by -1
        // to 8.
        float moved = at;
        if (at - extent < lo) moved += lo - (at - extent);
        if (at + extent > hi) moved += hi - (at + extent);
        return moved;
    };
    p.x = correct(pos.x, e.x, box.min().x, box.max().x);
    p.z = correct(pos.z, e.z, box.min().z, box.max().z);
    // The height of `pos` is ignored: the item is held at the top face and can drop once
    // OccupyCells turns its physics on.
    p.y = box.center.y + box.extents.y;
    SnapResult result;
    result.shelf = this;
    result.rotation = stuff.PossibleRotations.front();
    result.snapPosition = p;
    result.positionForHint = p;
    result.snapRotation = result.rotation->angles;
    result.cellsArea = CellsArea::One;
    return result;
}

void PhysicsContainerShelf::OccupyCells(const SnapResult&, Stuff* stuff) {
    if (stuff)
        if (auto* physics = stuff->GetExtension<PhysicsStuff>()) physics->SetEnablePhysics(true);
    ShelfContentChanged();
}

void PhysicsContainerShelf::FreeCells(const SnapResult&, Stuff*) { ShelfContentChanged(); }

bool PhysicsContainerShelf::CanReceiveStuff(Stuff& stuff) { return stuff.GetExtension<PhysicsStuff>() != nullptr; }

bool PhysicsContainerShelf::IsValidShelfForStuff(Stuff& stuff, const SnapResult*) {
    if (!stuff.TargetPlaces().IsValidPlace(*this, stuff)) return false;
    if (!Quality_SameMesh) return true;
    return GetMostPopularHash([](const Stuff& item) { return static_cast<std::int64_t>(item.MeshNameHash().HashCode()); }) ==
           stuff.MeshNameHash().HashCode();
}

void PhysicsContainerShelf::InitAfterLoadFromSave() {
    for (auto* physics : GetGameObject().GetComponentsInChildren<PhysicsStuff>(false)) physics->SetEnablePhysics(true);
}

void PhysicsContainerShelf::CreateBordersColliders() {
    const auto* box = _box.Get();
    // Before Awake has run _box is still empty, so the collider is looked up directly.
    if (!box) box = GetComponent<Platform::BoxCollider>();
    if (!box) return;
    auto& borders = Platform::GameObject::Create("borders");
    borders.SetLayer(Platform::LayerMask::NameToLayer("OnlyPhysics"));
    if (auto* parent = GetGameObject().Parent()) borders.SetParent(parent, false);
    borders.GetTransform().SetLocalPosition(Vector3::zero);
    const Vector3 s = box->Size();
    // The middle of the box's bottom face; `up` lifts each fence by half its height of 1, so it
    // starts at that bottom.
    const Vector3 b = box->Center() - Vector3{0.0f, s.y / 2.0f, 0.0f};
    const Vector3 up{0.0f, 0.5f, 0.0f};
    const auto fence = [&](Vector3 center, Vector3 size) {
        auto& collider = borders.AddComponent<Platform::BoxCollider>();
        collider.SetCenter(center);
        collider.SetSize(size);
    };
    // For s.x = 2 the fence is centred at 1.025 and spans 1.0 to 1.05, its inner face flush with
    // the box side. The extra 0.05 of length makes neighbouring fences overlap at the corners,
    // leaving no gap.
    fence(b + Vector3{s.x / 2 + 0.025f, 0, 0} + up, {0.05f, 1.0f, s.z + 0.05f});
    fence(b - Vector3{s.x / 2 + 0.025f, 0, 0} + up, {0.05f, 1.0f, s.z + 0.05f});
    fence(b + Vector3{0, 0, s.z / 2 + 0.025f} + up, {s.x + 0.05f, 1.0f, 0.05f});
    fence(b - Vector3{0, 0, s.z / 2 + 0.025f} + up, {s.x + 0.05f, 1.0f, 0.05f});
}

}  // namespace Game
