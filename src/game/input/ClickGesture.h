#pragma once
// A press and a release on the same object within the tap distance. The controller runs it over
// IClickable (before the item drag, which it keeps from starting) and over ILateClickable
// (after the item drag, so it fires only when no item was picked up).
#include "game/input/AbstractGesture.h"
#include "game/input/GestureTargets.h"
#include "game/input/PhysicsHelper.h"

namespace Game::Gestures {

/// The parts of a click that do not depend on the target kind.
class ClickBase : public AbstractGesture {
public:
    void OnFirstFingerTouchStart(Platform::Vector2 screenPos) override;
    void OnFirstFingerTouchEnd(Platform::Vector2 screenPos) override;

protected:
    virtual IClickableBase* FindTarget(Platform::Vector2 screenPos, int layerMask, Platform::Vector3& hitPoint) const = 0;

private:
    TargetRef<IClickableBase> _target;
    Platform::Vector2 _touchStart;
    Platform::Vector3 _hitPoint;
};

template <class T>
class Click final : public ClickBase {
public:
    /// The T on the object of the collider under the finger (unlimited ray, triggers ignored).
    T* FindClickable(Platform::Vector2 screenPos, int layerMask, Platform::Vector3& hitPoint) const {
        Platform::Vector3 normal;
        return FindComponent<T>(screenPos, layerMask, hitPoint, normal);
    }

protected:
    IClickableBase* FindTarget(Platform::Vector2 screenPos, int layerMask, Platform::Vector3& hitPoint) const override {
        return FindClickable(screenPos, layerMask, hitPoint);
    }
};

/// The click over ILateClickable, run after the item drag.
using LateClick = Click<ILateClickable>;

}  // namespace Game::Gestures
