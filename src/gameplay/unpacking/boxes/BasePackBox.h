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
#include "gameplay/unpacking/boxes/PackingShelf.h"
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
class BasePackBox : public PackingShelf {
public:
    /// Seconds the inside takes to rise after each packing.
    static constexpr float InsideMoveTime = 0.4f;

    BasePackBox() = default;
    /// A template's copy: its settings, none of its packing.
    BasePackBox(const BasePackBox& other);
    BasePackBox& operator=(const BasePackBox&) = delete;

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

    // --- IShelf ---
    /// Packs a target (hidden with animation, at once while a save loads); remembers a foreign one.
    void OccupyCells(const SnapResult& result, IStuff* stuff) override;
    /// False while a remembered foreign item is active; otherwise IsBoxOpen.
    bool CanReceiveStuff(IStuff& stuff) override;
    /// The item is a target.
    bool IsValidShelfForStuff(IStuff& stuff, const SnapResult* result) override;

protected:
    void Awake() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void HideStuffInsideBoxWithAnimation(Stuff& stuff);
    void HideStuffInsideBoxNoAnimation(Stuff& stuff);
    void BoxBounce();
    /// The inside's local y for the current progress.
    float InsideY() const;

private:
    std::vector<Platform::ObjectRef<Platform::Component>> _targetStuff;
    Platform::Vector3 _defaultScale = Platform::Vector3::one;
    Platform::Tweening::Tween _bounceTween;
};

}  // namespace Game
