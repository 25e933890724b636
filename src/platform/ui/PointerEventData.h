#pragma once
// What a pointer (a finger) event tells its receivers, and the receivers' interfaces.
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {

class Camera;

/// One hit of a cast: the object, the raycaster that found it, and what orders it against others.
struct RaycastResult {
    ObjectRef<GameObject> Target;
    /// The raycaster that found it.
    ObjectRef<Component> Module;
    /// The root canvas's sorting order and plane distance.
    int SortingOrder = 0;
    float PlaneDistance = 0.0f;
    /// Draw order within the canvas: a higher depth is drawn later, over lower ones.
    int Depth = 0;
};

/// Which mouse button a pointer event comes from; fingers are Left.
enum class InputButton : std::int32_t { Left = 0, Right = 1, Middle = 2 };

/// One finger's press as the event system delivers it.
struct PointerEventData {
    std::int32_t PointerId = 0;
    InputButton Button = InputButton::Left;
    /// Screen pixels from the lower-left corner.
    Vector2 Position;
    Vector2 PressPosition;
    /// The topmost hit when the event was cast.
    RaycastResult PointerCurrentRaycast;
    /// The object that took the press (its down handler, else its click handler).
    ObjectRef<GameObject> PointerPress;
    /// What the finger went down on, handler or not.
    ObjectRef<GameObject> RawPointerPress;
    /// Screen pixels moved since the last event of this finger.
    Vector2 Delta;
    /// The object that takes this finger's drag, once it moved.
    ObjectRef<GameObject> PointerDrag;
    bool Dragging = false;
    /// The camera of the canvas the press hit (null for an overlay canvas), for converting the
    /// event's positions into a rectangle's space.
    const Camera* PressEventCamera = nullptr;
    /// Set by a handler that consumed the event; cleared as each new press, move or release is
    /// delivered, so the handlers of one delivery (end drag, up, click) see each other's use.
    bool Used = false;
    void Use() { Used = true; }
};

/// Told as the finger goes down on it (or below it), before any move: a drag may follow.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// A press and release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// A finger that went down on it starts moving.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// Every move of a dragging finger, with its delta.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// The dragging finger is lifted (or cancelled).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform
