#pragma once
// A door or drawer of a piece of furniture: its closed and open poses as two states, tweened moves
// between them on a tap, the doors that lock it while they are open, an optional key hole that
// must be full before it opens, and the check that sends it back closed when opening would push
// into a placed item or anything else that was not already in its way.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "decor/IDestroyable.h"
#include "game/input/GestureTargets.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "state/HashedString.h"

namespace Game {

class ContainerShelf;

/// Scene component; main thread. Taps reach it through its collider (on the "DynamicObjects"
/// layer), which stays off until a stage enables taps.
class Door : public Platform::Component, public IClickable, public ITapAndHold, public IDestroyable {
public:
    static constexpr std::size_t OverlapBufferSize = 20;

    /// The closed and the open pose: local position, Euler angles (degrees) and scale.
    Platform::Vector3 closePosition, closeRotation, closeScale = Platform::Vector3::one;
    Platform::Vector3 openPosition, openRotation, openScale = Platform::Vector3::one;
    float openTime = 0.25f;
    float closeTime = 0.15f;
    Platform::Tweening::Ease openEasing = Platform::Tweening::Ease::OutBack;
    Platform::Tweening::Ease closeEasing = Platform::Tweening::Ease::Linear;
    /// The collider takes the physics material "TransparentDoor".
    bool Transparent = false;
    /// Every shelf below the door, when it is created, registers it as a door that locks it.
    bool _autoAddLockDoors = true;
    bool CanBeBlockedByStuffAndBox = true;
    bool DoNotCheckCollisionsToOpenClose = false;
    bool EnableTapAndHold = false;

    /// The state arrays (0 closed, 1 open), built from the poses.
    std::vector<Platform::Vector3> positions, rotations, scale;
    std::vector<float> times;
    std::vector<Platform::Tweening::Ease> easings;
    std::int32_t _currentState = 0;

    Platform::Event<> OnDoorClick;
    Platform::Event<Door&> OnStateChanged;
    Platform::Event<Door&> TapAndHold;
    Platform::Event<Door&> StartTapAndHold;
    Platform::Event<Door&> CancelTapAndHold;

    bool IsOpen() const { return _currentState > 0; }
    bool IsOpened() const { return _currentState == 1; }
    /// Opened by a rotation (the open rotation is not zero); a drawer otherwise.
    bool IsDoor() const { return !(openRotation == Platform::Vector3::zero); }
    bool IsDrawer() const { return !IsDoor(); }
    bool IsMovingRightNow() const;
    /// The door's own collider, looked up once.
    Platform::Collider* Collider() const;
    /// The object path, hashed; made on first use.
    const HashedString& ID() const;

    /// Doors that, while open, keep this one from moving.
    std::vector<Door*> LockDoors() const;
    void AddLockDoor(Door& door) { _lockDoors.emplace_back(&door); }
    ContainerShelf* KeyHole() const;
    /// Before the door is created (authoring); the door listens to it when created.
    void SetKeyHole(ContainerShelf* keyHole);

    /// Rebuild the states from the poses and jump to the open / closed one at once (no animation,
    /// no blocking check).
    void Open();
    void Close();
    /// Set the state and animate there without the blocking check.
    void OpenWithAnimation();
    void CloseWithAnimation();
    void SetOpenCloseTime(float time);
    /// Switch the door's collider on or off.
    void EnableTaps();
    void DisableTaps();
    void ForceDestroy() override;

    bool BlockedByOtherDoor() const;
    bool BlockedByKey() const;
    /// Whether opening would sweep into `bounds`: the closed and open bounds joined meet them by a
    /// volume of at least 0.5.
    bool WillOverlapInOpenState(const Platform::Bounds& bounds);

    // IClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    /// Ignored while moving or locked; with its key missing the HUD shows the key pin at the hit
    /// point; otherwise it moves to the next state with the blocking check.
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return Enabled(); }
    // ITapAndHold
    void OnStartTapAndHold(Platform::Vector2, Platform::Vector3) override { StartTapAndHold.Raise(*this); }
    void OnCancelTapAndHold(Platform::Vector2, Platform::Vector3) override { CancelTapAndHold.Raise(*this); }
    void OnTapAndHold(Platform::Vector2, Platform::Vector3) override { TapAndHold.Raise(*this); }
    bool CanTapAndHold() const override { return EnableTapAndHold; }

    // Authoring aids.
    void SaveCloseState();
    void SaveOpenState();
    /// The open y angle becomes `to` when it lies within 1 degree of `from`; whether it did.
    bool UpdateOpenYAngle(float from, float to);
    std::string GetNameForEditor() const;

    /// The colliders in the door's way now that were not before its move (penetrating deeper
    /// than 0.1 where depth is measured): anything that is no item, or an item on a shelf, not
    /// inside a door, that can be dragged now.
    bool IsBlockedNow();

protected:
    /// The authored fields and the references (remapped in a copied tree).
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Layer "DynamicObjects", the states, the shelves below, the transparent material, the key
    /// hole's listener; taps off.
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildStates();
    bool MatchesState(std::size_t state) const;
    void MoveToCurrentState(bool withAnimation, bool checkCollisions);
    void FinishStateChange();
    void KillTweens();
    void RecordOverlapsBeforeMove();
    void ChooseBetterOpenAngle();
    void SetPose(std::size_t state);

    std::vector<Platform::ObjectRef<Platform::Component>> _lockDoors;
    Platform::ObjectRef<Platform::Component> _keyHole;
    bool _checkPenetration = true;
    bool _betterAngleWasChoosen = false;
    bool _isDestroying = false;
    Platform::Tweening::Tween _moveTween, _rotateTween, _scaleTween;
    std::array<Platform::Collider*, OverlapBufferSize> _overlaps{};
    std::array<Platform::Collider*, OverlapBufferSize> _overlapsBeforeMove{};
    int _overlapsBeforeMoveCount = 0;
    mutable Platform::ObjectRef<Platform::Collider> _collider;
    mutable std::optional<HashedString> _id;
    Platform::Subscription _keyHoleSnapped;
};

}  // namespace Game
