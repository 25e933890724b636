#pragma once
// The box drag: a draggable box under the finger follows it over the floor shelves' grids once
// the finger has gone the tap distance, freeing its cells at the start and taking the new ones
// at the end.
#include "game/input/AbstractGesture.h"
#include "game/input/DragContracts.h"
#include "game/input/GestureTargets.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Game::Gestures {

class Drag final : public AbstractGesture {
public:
    /// Seconds of game time after touch-down during which a second finger ends the drag.
    static constexpr float ZoomGrace = 0.5f;

    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
    void Update(Platform::Vector2 screenPos1, Platform::Vector2 screenPos2) override;
    void OnFirstFingerTouchEnd(Platform::Vector2 screenPos) override;
    void OnSecondFingerTouchStart(Platform::Vector2 screenPos) override;

    IDragable* Target() const { return _target.Get(); }

private:
    void StopDrag();
    void MoveToSnap(IDragable& target, const SnapResult& snap);

    TargetRef<IDragable> _target;
    PossibleRotation _rotation;
    Platform::Vector2 _dragStart, _lastPos;
    double _dragStartTime = 0.0;
    Platform::ObjectRef<Platform::Camera> _camera;
};

}  // namespace Game::Gestures
