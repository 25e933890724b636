#pragma once
// The level's smaller gestures: tap, touching (rubbing, painting, tiling), double tap, camera
// pan, pinch zoom and tap-and-hold. The item drags, the box drag and the clicks have files of
// their own.
#include "game/input/AbstractGesture.h"
#include "game/camera/RoomCamera.h"
#include "game/input/GestureTargets.h"
#include "platform/scene/ObjectRef.h"

namespace Game::Gestures {

/// Claims the touch at touch-down on a tappable that can be tapped.
class Tap final : public AbstractGesture {
public:
    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
};

/// A touchable under the finger claims the touch at once; one reached by sliding onto it gets
/// moves without the touch being claimed.
class Touching final : public AbstractGesture {
public:
    /// Pixels the finger must move before the touchable hears of it again.
    static constexpr float MinTouchableMove = 2.0f;

    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
    void Update(Platform::Vector2 screenPos1, Platform::Vector2 screenPos2) override;
    void OnFirstFingerTouchEnd(Platform::Vector2 screenPos) override;

private:
    TargetRef<ITouchable> _current;
    Platform::Vector2 _lastPos;
    Platform::Vector3 _hitPoint, _hitNormal;
};

/// Two releases close in time and place toggle the room camera between its zoom limits; a
/// clickable under the finger keeps it out of the touch.
class DoubleClick final : public AbstractGesture {
public:
    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
    void OnFirstFingerTouchEnd(Platform::Vector2 screenPos) override;

private:
    Platform::Vector2 _lastReleasePos;
    double _lastReleaseTime = -1.0;
};

/// Pans the room camera once the finger has gone the tap distance.
class DragCamera final : public AbstractGesture {
public:
    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
    void Update(Platform::Vector2 screenPos1, Platform::Vector2 screenPos2) override;
    void OnFirstFingerTouchEnd(Platform::Vector2 screenPos) override;
    void OnSecondFingerTouchStart(Platform::Vector2 screenPos) override;

private:
    Platform::Vector2 _dragStart;
    Platform::ObjectRef<Game::RoomCamera> _camera;
};

/// Pinches the room camera from the second finger until it lifts.
class ZoomCamera final : public AbstractGesture {
public:
    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
    void Update(Platform::Vector2 screenPos1, Platform::Vector2 screenPos2) override;
    void OnSecondFingerTouchStart(Platform::Vector2 screenPos) override;
    void OnSecondFingerTouchEnd() override;

private:
    Platform::Vector2 _first, _second;
    Platform::ObjectRef<Game::RoomCamera> _camera;
};

/// Doors and furniture models held still: from 0.25 s it shuts every other gesture out, at 1 s
/// (real time) it tells the target once.
class TapAndHold final : public AbstractGesture {
public:
    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
    void Update(Platform::Vector2 screenPos1, Platform::Vector2 screenPos2) override;
    void OnFirstFingerTouchEnd(Platform::Vector2 screenPos) override;

private:
    double _holdStart = 0.0;
    bool _holdRunning = false;
    Platform::Vector3 _hitPoint, _hitNormal;
    TargetRef<ITapAndHold> _target;
};

}  // namespace Game::Gestures
