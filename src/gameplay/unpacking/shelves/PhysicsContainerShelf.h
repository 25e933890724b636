#pragma once
// A box into which items are dropped from above to lie freely with physics; it can ask that every
// item in it share the most frequent mesh.
#include <optional>

#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Scene component over a box collider (made a trigger); main thread.
class PhysicsContainerShelf : public AbstractShelf {
public:
    /// Every item in the box must carry the most frequent mesh among them.
    bool Quality_SameMesh = false;

    bool UseBounceAnimation() const override { return false; }
    using AbstractShelf::CanReceiveStuff;
    using AbstractShelf::FreeCells;
    using AbstractShelf::IsValidShelfForStuff;
    using AbstractShelf::LookForSnap;
    using AbstractShelf::OccupyCells;
    /// Over the finger at the top of the box, moved in so the item's visible footprint lies within
    /// the box on x and z (corrected from both sides for an item wider than the box).
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, Stuff& stuff, const SnapSettings& settings) override;
    /// Physics on for the item.
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    /// The item has a physics extension.
    bool CanReceiveStuff(Stuff& stuff) override;
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool ContainsArea(const CellsArea&) const override { return true; }
    /// Never a hint place.
    std::optional<SnapResult> FindHintSnapping(Stuff&, bool, bool) override { return std::nullopt; }
    /// Physics on again for every active physics item below the shelf (after a level load).
    void InitAfterLoadFromSave();

    // Authoring operations.
    /// An object "borders" on "OnlyPhysics" under the shelf's parent with four fence colliders
    /// around the box's footprint.
    void CreateBordersColliders();

protected:
    void Awake() override;

private:
    Platform::ObjectRef<Platform::BoxCollider> _box;
};

}  // namespace Game
