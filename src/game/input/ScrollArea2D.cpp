/*
 * Supplies the position and screen mapping of a scroll area from two rectangles looked up at wake:
 * its own, which is moved, and its parent's, in which screen points are measured. With either
 * missing, reads give zero, and writes without an own rectangle do nothing.
 */
#include "game/input/ScrollArea2D.h"

#include "platform/scene/GameObject.h"

namespace Game {

using Platform::Vector3;

void ScrollArea2D::Awake() {
    ScrollArea::Awake();
    _rectTransform = GetComponent<Platform::RectTransform>();
    if (Platform::GameObject* parent = GetGameObject().Parent()) _surface = parent->GetComponent<Platform::RectTransform>();
}

Vector3 ScrollArea2D::FocusPointImpl() const {
    const Platform::RectTransform* rect = _rectTransform.Get();
    if (!rect) return Vector3::zero;
    const Platform::Vector2 position = rect->AnchoredPosition();
    return {position.x, position.y, 0.0f};
}

void ScrollArea2D::SetFocusPointImpl(Vector3 point) {
    if (Platform::RectTransform* rect = _rectTransform.Get()) rect->SetAnchoredPosition({point.x, point.y});
}

Vector3 ScrollArea2D::ScreenPointToScroll(Platform::Vector2 screenPoint) const {
    // Measuring in the parent matters: the own rectangle moves with the drag, so its local points
    // would shift under a resting finger.
    const Platform::RectTransform* surface = _surface.Get();
    Platform::Vector2 local;
    if (!surface || !Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*surface, screenPoint, nullptr, local))
        return Vector3::zero;
    return {local.x, local.y, 0.0f};
}

}  // namespace Game
