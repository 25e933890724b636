/*
 * Moves a widget with the pointer and pushes it back inside its parent after each placement. The
 * start of a drag records how far the widget lies from the pointer, and each later drag event
 * places it at the pointer plus that offset through SetPosition, which ends in Clamp. The end of a
 * drag notifies the listeners.
 */
#include "devconsole/host/UiMovableObject.h"

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole {

using Platform::Vector2;

Platform::RectTransform& UiMovableObject::RectTransform() const {
    auto* rect = _rectTransform.Get();
    if (!rect) throw Platform::InvalidOperationException("The movable object's rectangle is gone.");
    return *rect;
}

Vector2 UiMovableObject::Position() const { return RectTransform().AnchoredPosition(); }

void UiMovableObject::SetPosition(Vector2 position) {
    RectTransform().SetAnchoredPosition(position);
    Clamp();
}

void UiMovableObject::SetPosition(Vector2 position, Vector2 anchor) {
    const auto& rect = RectTransform();
    // In a parent of 800 by 600, anchor (1, 0) adds (400, -300) to the position.
    SetPosition(position + Vector2::Scale(anchor - Vector2(0.5f, 0.5f), rect.ParentSize()));
}

void UiMovableObject::ResetTransformAnchors() {
    auto& rect = RectTransform();
    // The rectangle's place in its root stands for its world position: the layout moves no transform.
    const Vector2 before = rect.RectInRoot().Position();
    // The same anchored position means another place once the anchors change, so the rectangle is
    // measured on both sides of this call and the difference added back.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const Vector2 after = rect.RectInRoot().Position();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (before - after));
    Clamp();
}

void UiMovableObject::Clamp() {
    auto& rect = RectTransform();
    auto* parent = rect.ParentRect();
    if (!parent) return;
    const auto bounds = rect.RectIn(*parent);
    const auto area = parent->GetRect();
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        const float min = axis == 0 ? bounds.XMin() : bounds.YMin();
        const float max = axis == 0 ? bounds.XMax() : bounds.YMax();
        const float areaMin = axis == 0 ? area.XMin() : area.YMin();
        const float areaMax = axis == 0 ? area.XMax() : area.YMax();
        float s = 0;
        // An object that fits can cross only one edge per axis: lying at 90 to 110 in an area of 0
        // to 100, it gets a shift of -10.
        if (max > areaMax) s = areaMax - max;
        if (min < areaMin) s += areaMin - min;
        (axis == 0 ? shift.x : shift.y) = s;
    }
    if (shift.x != 0 || shift.y != 0) rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

bool UiMovableObject::ToParent(const Platform::PointerEventData& eventData, Vector2& point) const {
    auto* parent = RectTransform().ParentRect();
    return parent &&
           Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, eventData.Position, eventData.PressEventCamera, point);
}

void UiMovableObject::OnBeginDrag(Platform::PointerEventData& eventData) {
    _isDragging = true;
    Vector2 point;
    // Without this offset the pivot would jump to the pointer on the first drag event.
    _offset = ToParent(eventData, point) ? Position() - point : Vector2();
    eventData.Use();
}

void UiMovableObject::OnDrag(Platform::PointerEventData& eventData) {
    Vector2 point;
    if (ToParent(eventData, point)) SetPosition(point + _offset);
    eventData.Use();
}

void UiMovableObject::OnEndDrag(Platform::PointerEventData& eventData) {
    // Cleared before the event is raised, so listeners already read IsDragging as false.
    _isDragging = false;
    eventData.Use();
    _endDrag.Raise(*this);
}

}  // namespace Vornis::DevConsole
