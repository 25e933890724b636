#pragma once
// The cardboard box items come out of: taps play its opening steps, then pop one item at a time
// above it (the next once the last is placed); the inside sinks as it empties; the empty box
// closes or shrinks, puffs away and is unpacked. It stands on a floor cell of a grid shelf or on
// another box, can be dragged to another cell, drops in from the sky and wiggles while closed.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/input/DragContracts.h"
#include "game/input/GestureTargets.h"
#include "game/level/ISaveable.h"
#include "gameplay/renovation/stage/CompletableRenovationObject.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "state/HashedString.h"

namespace Game {

class Stuff;

/// Scene component on the box's object; main thread. It does not own its items (scene objects
/// under its content node); it lists them.
class Box : public Platform::Component, public IClickable, public ISaveable, public IDragable {
public:
    using Clip = std::shared_ptr<Platform::AnimationClip>;
    struct AnimationClipProps {
        Clip clip;
        float normalizedTime = 0.0f;
    };

    static constexpr float IdleDelayMin = 10.0f;
    static constexpr float IdleDelayMax = 20.0f;

    // Authored.
    std::vector<Clip> OpenAnimations;
    Clip CloseAnimation;
    Clip IdleAnimation;
    /// The open inside's object and the content node's (transforms are reached through them).
    Platform::ObjectRef<Platform::GameObject> openInside;
    Platform::ObjectRef<Platform::GameObject> contentContainer;
    Platform::Vector3 _insideLocalMax;
    Platform::Vector3 _insideLocalMin;
    bool _showInOrder = false;
    std::int32_t _animateInsideInterval = 5;
    bool PremiumBox = false;
    bool FurnitureBox = false;
    Platform::Vector3 _newPosition;
    Platform::Vector3 _premiumBoxTargetPosition;
    bool _ignoreVisibilityForPlacing = false;
    bool _fixedPlace = false;

    Platform::Event<Box&> Dragged, Clicked, Opened, StartOpening, PremiumBoxGifted, Unpacked;
    Platform::Event<Box&, Stuff&> StuffShown, StuffStartShowing, StuffUnpacked;
    /// False while the box drops in from the sky.
    bool BoxIsInPlace = true;

    // --- queries ---
    std::vector<Stuff*> GetStuff() const;
    std::vector<Stuff*> InitialStuff() const;
    std::int32_t InitialStuffCount() const { return static_cast<std::int32_t>(InitialStuff().size()); }
    std::int32_t CurrentStuffCount() const { return static_cast<std::int32_t>(GetStuff().size()); }
    bool IsOpened() const { return _isOpened; }
    std::int32_t CompletedOpenSteps() const { return _completedOpenSteps; }
    virtual bool IsEmpty() const;
    virtual bool FullyUnpacked() const { return _isOpened && IsEmpty(); }
    virtual bool FullyUnpackedNonPremiumBox() const { return !PremiumBox && FullyUnpacked(); }
    virtual bool FullyUnpackedAndHidden() const;
    virtual bool NotOpenedPremiumBox() const { return PremiumBox && !_isOpened; }
    Stuff* LastShownStuff() const;
    Box* TopBox() const { return _topBoxInStack.As<Box>(); }
    Box* BottomBox() const { return _bottomBoxInStack.As<Box>(); }
    bool HasTopBox() const { return TopBox() != nullptr; }
    bool HasBottomBox() const { return BottomBox() != nullptr; }
    bool IsSnappedToShelf() const { return _currentSnap.shelf != nullptr; }
    Platform::Bounds Bounds() const;
    Platform::Bounds GetVisibleBounds() const { return Bounds(); }
    Platform::Vector3 TopCenterPosition() const { return _topCenterPosition; }
    const HashedString& ID() const;
    std::int32_t GetValidBoxStuffCountForAnalytics() const;
    /// The idle countdown, seconds.
    float TimeBeforeNextIdleAnimation() const { return _timeBeforeNextIdleAnimation; }

    // --- set-up and opening ---
    Platform::Vector3 SaveDefaultScale();
    virtual void InitBox();
    void FindStuff();
    /// Adds an item to the box and makes the box the item's (as FindStuff does for each).
    void AddStuff(Stuff& stuff);
    void SetShowInOrder(bool value) { _showInOrder = value; }
    /// Opened at once: every step counted and, while active, each opening clip played at its end.
    virtual void OpenWithoutAnimation();

    // --- items ---
    virtual void ShowNextStuff();
    virtual void ShowStuff(Stuff& stuff);
    virtual Stuff* GetNextStuffAndRemoveItFromList();
    /// An item leaves without being shown (restored from the save): the inside jumps to the
    /// matching fraction; the emptied box is unpacked at once.
    virtual void RemoveStuff(Stuff& stuff);
    void RemoveAllStuffAndClose();
    void HideAndUnpack();
    virtual void ReturnToBox(Stuff&) {}

    // --- placement ---
    void OccupyShelfArea();
    void FreeShelfArea();
    /// For n from max down to min free cells around: the closest valid floor snap; places the box
    /// there (or clears its snap) and tells whether one was found.
    bool TryToPlaceBoxToClosestValidSnap(std::int32_t minFreeCellsAround, std::int32_t maxFreeCellsAround);
    /// How a box looks for its place on a floor: radius 50, four points visible from the room
    /// camera (checked `visibilityCheckOffset` above the floor), no overlap, locked doors respected.
    static SnapSettings FloorPlaceSettings(float visibilityCheckOffset, bool respectVisibility);
    /// A tween of a vector property of a transform that writes nowhere once the object is gone,
    /// carrying the transform as its id.
    static Platform::Tweening::Tween TweenTransform(Platform::Transform& t, Platform::Vector3 (Platform::Transform::*get)() const,
                                                    void (Platform::Transform::*set)(Platform::Vector3), Platform::Vector3 end, float duration);
    void PlaceBoxToSnap(const std::optional<SnapResult>& snap, bool withAnimation);
    void PlaceToSnapPosition(Platform::Vector3 snapPosition, bool withAnimation);
    void PlaceBoxOnTopOfOtherBox(Box& otherBox);
    static void ConnectBoxes(Box* top, Box* bottom);
    /// The free-cell counts the last floor search tried, in order (for the search's callers).
    const std::vector<std::int32_t>& LastFloorSearchTries() const { return _lastFloorSearchTries; }

    // --- presentation ---
    virtual void ShowBoxWithAnimation(float delay, std::function<void()> onComplete);
    virtual void BoxBounce();
    void ShowBoxPoofFx();
    void ShowPremiumBox();
    void ExcludeFromLevel();
    void StealStuff(Box& otherBox);

    // --- animations ---
    virtual void PlayAnimationInOrder(const Clip& clip, float normalizedTime);
    bool AnimationsIsPlaying() const;
    bool CurrentAnimationIsFinished() const;
    bool IdleAnimationIsPlaying() const;
    std::size_t QueuedAnimations() const { return _animationQueue.size(); }
    Platform::Animator* GetAnimator() const { return _animator.Get(); }

    // IClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override;
    // ISaveable: the box keeps no record; its items restore its state.
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override {}
    void LoadFromSaveData() override {}
    void AfterEverythingIsLoadedFromSave() override {}
    // IDragable
    Platform::Collider* Collider() const override;
    const SnapResult& CurrentSnap() const override { return _currentSnap; }
    void SetCurrentSnap(const SnapResult& snap) override { _currentSnap = snap; }
    const SnapSettings* LookForSnapSettings() const override { return &SnapSettings::LookForIDraggableSnap(); }
    void OnStartDrag() override {}
    void OnUpdateDrag() override { Dragged.Raise(*this); }
    void OnStopDrag() override;
    bool CanBeDragged() const override;

    // Authoring aids.
    void SaveInsidesMax();
    void SaveInsidesMin();
    void Editor_CreateContentNode();

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    /// The authored fields and the default scale, as Clone copies them.
    void CopyAuthoredFieldsTo(Box& copy) const;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void CloseBox();
    virtual void PlayOpenBoxFeedback();
    void InvokeOnClick() { Clicked.Raise(*this); }
    void InvokeOnOpened() { Opened.Raise(*this); }
    void InvokeOnDragged() { Dragged.Raise(*this); }
    void InvokeStuffStartShowing(Box& box, Stuff& stuff) { StuffStartShowing.Raise(box, stuff); }
    void InvokeStuffShown(Box& box, Stuff& stuff) { StuffShown.Raise(box, stuff); }
    bool AllOpenStepsComplete() const { return _completedOpenSteps >= static_cast<std::int32_t>(OpenAnimations.size()); }
    bool LastShownStuffIsAttachedToShelf() const { return LastShownStuff() == nullptr; }
    void HideBox();

private:
    void OpenBox();
    void OpenNextStep();
    void PlayState(const Clip& clip, float normalizedTime);
    void OnLastShownStuffSnapped(Stuff& stuff);
    void SetInsideAtFraction(bool animate);
    float InsideFraction() const;
    bool HasActiveTopBox() const;
    float DrawIdleDelay() const;

    Platform::ObjectRef<Platform::Animator> _animator;
    std::vector<Platform::ObjectRef<Platform::Component>> _stuff;
    std::vector<Platform::ObjectRef<Platform::Component>> _initialStuff;
    bool _isOpened = false;
    std::int32_t _completedOpenSteps = 0;
    mutable Platform::ObjectRef<Platform::Collider> _collider;
    Platform::Vector3 _defaultScale = Platform::Vector3::one;
    bool _inited = false;
    Platform::ObjectRef<Platform::Component> _lastShownStuff;
    Platform::Subscription _lastShownSnapped;
    float _timeBeforeNextIdleAnimation = 0.0f;
    std::deque<AnimationClipProps> _animationQueue;
    std::int32_t _itemsWithoutInsideAnimation = 0;
    Platform::Tweening::Tween _bounceTween;
    Platform::Vector3 _topCenterPosition;
    mutable std::optional<HashedString> _id;
    Platform::ObjectRef<Platform::Component> _topBoxInStack, _bottomBoxInStack;
    SnapResult _currentSnap;
    /// Opened without animation while inactive: the open pose is played when it is shown.
    bool _openPoseOwed = false;
    std::vector<std::int32_t> _lastFloorSearchTries;
};

}  // namespace Game
