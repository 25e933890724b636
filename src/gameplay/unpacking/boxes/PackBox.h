#pragma once
// The labelled packing box the player drags items into: a place and a shelf of one cell that
// takes only its own items. An item snapped onto it jumps in, shrinks and disappears while the
// inside rises; a foreign item stays on top, may be shown as invalid, and keeps the box from
// taking anything until it is moved elsewhere or switched off. Once all its items are in, the
// flaps close and a tape pin shows; a tap on the box or the pin plays the taping, the box slides
// away and its packed flag goes into the level's save.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/input/DragContracts.h"
#include "game/input/GestureTargets.h"
#include "game/level/ISaveable.h"
#include "gameplay/unpacking/boxes/PackBoxLabels.h"
#include "gameplay/unpacking/boxes/PackingShelf.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/HashedString.h"

namespace Platform {
class Collider;
}  // namespace Platform

namespace Game {

class Stuff;
class UiPin;

/// Scene component on the box's object, on the "Box" layer; main thread. It owns none of its items
/// (scene objects of their own): an item names its box (Stuff::PackBox), the box lists its targets
/// and the ones packed so far; it frees its tape pin when it goes.
class PackBox : public PackingShelf, public IClickable, public ISaveable {
public:
    /// What the final animation's state is called in the box's animator.
    static constexpr const char* PackingState = "Packing";
    static constexpr float RemoveMoveTime = 0.4f;
    static constexpr float RemoveDistance = 10.0f;

    PackBox() = default;
    /// A template's copy: its settings, none of its packing.
    PackBox(const PackBox& other);
    PackBox& operator=(const PackBox&) = delete;

    // Authored.
    /// The node whose active items become the targets when none were assigned.
    Platform::ObjectRef<Platform::GameObject> contentContainer;
    bool _outlineTargetStuff = false;
    std::vector<Platform::ObjectRef<Platform::Text>> _labelTexts;
    std::vector<Platform::ObjectRef<Platform::Image>> _labelIcons;
    /// The flaps and each one's open local Euler angles.
    std::vector<Platform::ObjectRef<Platform::GameObject>> covers;
    std::vector<Platform::Vector3> coversOpenRotation;

    /// The box is packed and gone; its final animation started.
    Platform::Event<PackBox&> PackedAndRemoved, StartRemoving;
    bool IsPackedAndRemoved = false;
    bool IsStartRemoving = false;

    PackBoxLabels::LabelID BoxLabel() const { return _labelID; }
    void SetBoxLabel(PackBoxLabels::LabelID label) { _labelID = label; }
    bool OutlineTargetStuff() const { return _outlineTargetStuff; }
    void SetOutlineTargetStuff(bool value) { _outlineTargetStuff = value; }

    // --- set-up ---
    /// The label, the targets (from the content node when none were assigned), then open at once;
    /// a box without a target switches itself off.
    virtual void InitBox();
    void InitLabel();
    void FindAndInitStuff();
    /// The item becomes one of this box's.
    void AddTargetStuff(Stuff& stuff);
    /// The inside shown and, with `openCovers`, every flap at its open angles.
    void OpenWithoutAnimation(bool openCovers);

    // --- the shelf of one cell ---
    /// Packs an item of this box (and those of its items standing on it; items of other packing
    /// boxes are told to theirs); remembers a foreign one.
    void OccupyCells(const SnapResult& result, IStuff* stuff) override;
    /// False while a remembered foreign item is active, or once every flap is closed.
    bool CanReceiveStuff(IStuff& stuff) override;
    /// The item is one of this box's.
    bool IsValidShelfForStuff(IStuff& stuff, const SnapResult* result) override;

    // --- progress ---
    /// Counts the item as packed when it is one of this box's (packed into another box); the
    /// last one closes the flaps, animated with `showAnimation`.
    void StuffWasPackedToOtherBox(Stuff& stuff, bool showAnimation);
    std::vector<Stuff*> TargetStuff() const;
    /// The targets packed so far, in packing order.
    std::vector<Stuff*> PackedStuff() const;
    bool IsPacked(const Stuff& stuff) const;
    /// Counts the item as packed without hiding it (the skip booster hides it itself).
    void AddPackedStuff(Stuff& stuff);
    /// Targets no longer active in the hierarchy.
    std::int32_t PackedItemsCount() const;
    /// PackedItemsCount over the targets, within 0..1 (0 without a target).
    float BoxProgress() const;
    /// Every target counted as packed (true without a target).
    bool IsAllTargetStuffPacked() const;
    float InsideLocalY() const;

    // --- covers, pin and the final animation ---
    void CloseAllCovers();
    void CloseAllCoversWithAnimation();
    /// The next open flap, animated without delay; nothing calls it.
    void CloseNextCover();
    bool AllCoversAreClosed() const { return _closedCovers >= static_cast<std::int32_t>(covers.size()); }
    std::int32_t ClosedCovers() const { return _closedCovers; }
    /// The tape pin over the box after `delay`, unless there is one or the box is going.
    virtual void ShowSkotchPin(float delay);
    UiPin* SkotchPin() const;
    void FreeSkotchPin();
    /// Taping, then the slide away; nothing once removal started or while it plays.
    void PlayFinalAnimation();
    /// Straight to the slide away.
    void AutoRemoveAfterComplete();
    /// Content node and targets off, packed, the box off, its pin freed; PackedAndRemoved.
    void PackAndHide();
    void HideBoxAndContent();
    void ShowBoxAndContent();
    /// Local y scale to `ShowStuffBoxBounceScale` of the default, then back.
    void BoxBounce();

    // IClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    /// Every target packed and the component enabled.
    bool CanBeClicked() const override;
    // ISaveable: 1 under the box's id hash once packed and removed, else 0.
    /// The box's own, for the shelf and the save alike.
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::PackBoxes; }
    void SaveToSaveData() override;
    void LoadFromSaveData() override;
    void AfterEverythingIsLoadedFromSave() override {}
    // Authoring aids.
    void SaveCoverOpenRotations();
    void CreateContentNode();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void HideStuffInsideBoxWithAnimation(Stuff& stuff);
    void HideStuffInsideBoxNoAnimation(Stuff& stuff);
    /// From its open angles to shut over BoxCoverOpenTime after `delay`.
    void CloseCoverWithAnimation(std::size_t index, float delay);
    void RemoveFromLevelAndPack();
    void SetInsideY(float y);
    Platform::Animator* AnimatorInternal() const;

    PackBoxLabels::LabelID _labelID = PackBoxLabels::LabelID::Paper;
    mutable Platform::ObjectRef<Platform::Animator> _animatorInternal;
    std::vector<Platform::ObjectRef<Platform::Component>> _targetStuff;
    std::vector<Platform::ObjectRef<Platform::Component>> _packedStuff;
    Platform::ObjectRef<Platform::Component> _skotchPin;
    std::int32_t _closedCovers = 0;
    Platform::Vector3 _defaultScale = Platform::Vector3::one;
};

}  // namespace Game
