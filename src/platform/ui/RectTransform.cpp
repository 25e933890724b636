#include "platform/ui/RectTransform.h"

namespace Platform {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect().Size() : Vector2::zero;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Vector2::Scale(ParentSize(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-Vector2::Scale(_pivot, size), size};
}

Rect RectTransform::RectInRoot() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {Vector2::zero, GetRect().Size()};
    const Rect area = parent->RectInRoot();
    const Vector2 anchorMin = area.Position() + Vector2::Scale(area.Size(), _anchorMin);
    const Vector2 anchorMax = area.Position() + Vector2::Scale(area.Size(), _anchorMax);
    const Vector2 size = (anchorMax - anchorMin) + _sizeDelta;
    const Vector2 pivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, _pivot) + _anchoredPosition;
    return {pivot - Vector2::Scale(_pivot, size), size};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentSize();
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
}

}  // namespace Platform
