#pragma once
// The item gestures: an item under or near the finger is picked up at touch-down and follows the
// finger once it has moved the tap distance; in house levels a still item held long enough
// leaves the room. The invalid-item kind grabs a misplaced item before any other gesture looks.
#include <array>

#include "game/input/AbstractGesture.h"
#include "game/input/DragContracts.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Game::Gestures {

/// How a hold has gone on: nothing for the first HoldTimeToActivate seconds, then a progress
/// that reaches 1 after MinHoldTime more.
struct HoldTiming {
    static constexpr float HoldTimeToActivate = 0.25f;
    static constexpr float MinHoldTime = 0.75f;
    /// Negative while the hold has not yet shown; otherwise (elapsed - 0.25) / 0.75.
    static float Progress(double elapsedSeconds);
    static double RealTimeNow();
};

class DragStuff : public AbstractGesture {
public:
    static constexpr float HoldTimeToActivate = HoldTiming::HoldTimeToActivate;
    static constexpr float MinHoldTime = HoldTiming::MinHoldTime;
    /// Seconds of game time after the pick-up during which a second finger drops the item.
    static constexpr float ZoomGrace = 0.5f;

    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
    void Update(Platform::Vector2 screenPos1, Platform::Vector2 screenPos2) override;
    void OnFirstFingerTouchEnd(Platform::Vector2 screenPos) override;
    void OnSecondFingerTouchStart(Platform::Vector2 screenPos) override;

    /// Whether a clickable under the finger keeps the item from being picked up.
    virtual bool RespectClickGesture() const { return true; }
    virtual IStuff* FindStuffToDrag(Platform::Vector2 screenPos);
    /// The nearest draggable item with a collider (layer "Stuff") within the search radius of the
    /// point; items more than 0.1 below it count only with `allowLower`.
    IStuff* LookForStuffInRadius(Platform::Vector3 point, bool allowLower);
    /// True while a second finger would still drop the item.
    bool AllowZoomGesture() const;

    /// The item held, null when none.
    IStuff* Stuff() const { return _stuff.Get(); }

protected:
    Platform::Camera* GestureCamera() const { return _camera.Get(); }
    std::array<Platform::RaycastHit, 5> _hits{};

private:
    void StopDrag();
    void HoldStep();

    double _holdStart = -1.0;
    bool _holdRunning = false;
    bool _dragInProgress = false;
    TargetRef<IStuff> _stuff;
    Platform::Vector2 _dragStartPos;
    double _dragStartTime = 0.0;
    Platform::ObjectRef<Platform::Camera> _camera;
    Platform::Vector3 _lastSearchPoint;
    float _lastSearchRadius = 0.0f;
};

/// Grabs an item shown as invalid under the finger, clickables or not.
class DragInvalidStuff final : public DragStuff {
public:
    bool RespectClickGesture() const override { return false; }
    IStuff* FindStuffToDrag(Platform::Vector2 screenPos) override;
};

}  // namespace Game::Gestures
