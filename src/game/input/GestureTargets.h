#pragma once
// What a scene object implements to be found by the gestures: a component on the object of one
// of its colliders. Positions in pixels, hit points and normals in world space. Main thread.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Collider;
}  // namespace Platform

namespace Game {

struct SnapResult;
struct SnapSettings;

class ITappable {
public:
    virtual ~ITappable() = default;
    virtual void OnTap(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) = 0;
    virtual bool CanBeTapped() const = 0;
};

/// Doors and furniture models: told at the start, once when held long enough, or at a cancel.
class ITapAndHold {
public:
    virtual ~ITapAndHold() = default;
    virtual void OnStartTapAndHold(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) = 0;
    virtual void OnCancelTapAndHold(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) = 0;
    virtual void OnTapAndHold(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) = 0;
    virtual bool CanTapAndHold() const = 0;
};

/// What both click kinds share; the kind only decides which click gesture finds the object.
class IClickableBase {
public:
    virtual ~IClickableBase() = default;
    virtual void OnPointerDown(Platform::Vector2 screenPos) = 0;
    virtual void OnPointerUp(Platform::Vector2 screenPos) = 0;
    /// With where the finger went down, not where it came up.
    virtual void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) = 0;
    virtual bool CanBeClicked() const = 0;
};

/// Clicked at release; keeps an item beneath from being picked up.
class IClickable : public virtual IClickableBase {};
/// Clicked at release only when no item was picked up under the finger.
class ILateClickable : public virtual IClickableBase {};

/// Rubbed, painted or tiled by a moving finger.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    virtual void OnTouchStart(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) = 0;
    virtual void OnTouchMove(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) = 0;
    virtual void OnTouchStop() = 0;
    virtual bool CanBeTouched() const = 0;
};

/// Boxes dragged over the floor shelves' grids.
class IDragable {
public:
    virtual ~IDragable() = default;
    virtual Platform::Collider* Collider() const = 0;
    virtual const SnapResult& CurrentSnap() const = 0;
    virtual void SetCurrentSnap(const SnapResult& snap) = 0;
    /// The settings its snap search uses; null for the shelf's defaults.
    virtual const SnapSettings* LookForSnapSettings() const = 0;
    virtual void OnStartDrag() = 0;
    virtual void OnUpdateDrag() = 0;
    virtual void OnStopDrag() = 0;
    virtual bool CanBeDragged() const = 0;
};

}  // namespace Game
