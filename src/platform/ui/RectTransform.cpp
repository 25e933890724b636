/*
 * Works out UI rectangles on demand from anchors, pivot, size delta and anchored position,
 * recursing up through parent rectangles and caching nothing. Sizes come from GetRect, while
 * RectInRoot adds position by resolving the parent's area first. Setters that can alter a size
 * store their fields and then notify this object and its descendants, because a child's size may
 * depend on its parent's. The utility functions combine these rectangles with the root canvas's
 * scale, or with a view ray, to convert between screen and local points.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/scene/GameObject.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

namespace Platform {

// Both fields are stored before the single notification, so listeners never see one new anchor
// paired with one old one.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    DimensionsChanged();
}

void RectTransform::MarkTransformChanged() {
    GetTransform().MarkChanged();
}

// Listeners run synchronously inside the setter, so the fields must hold their final values before
// this is called. Only this object's transform is marked; descendants just get the callback,
// whether or not their size really changed.
void RectTransform::DimensionsChanged() {
    MarkTransformChanged();
    std::vector<GameObject*> pending{&GetGameObject()};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        for (Component* component : object->Components())
            if (auto* listener = dynamic_cast<IRectTransformDimensionsListener*>(component))
                listener->OnRectTransformDimensionsChange();
        for (GameObject* child : object->Children()) pending.push_back(child);
    }
}

// Subtracting the two root-space corners gives the offset from the other's lower-left corner, and
// adding local moves the origin to its pivot. With mine at x 30 and theirs at x 10, 100 wide with
// a centred pivot, x is 30 - 10 - 50 = -30.
Rect RectTransform::RectIn(const RectTransform& other) const {
    const Rect mine = RectInRoot();
    const Rect theirs = other.RectInRoot();
    const Rect local = other.GetRect();
    return {mine.x - theirs.x + local.x, mine.y - theirs.y + local.y, mine.width, mine.height};
}

// A parent object without a RectTransform also yields null, so the layout chain ends there even if
// a higher ancestor has one.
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

// For a centred 100 x 100 element in a 200 x 100 root, both anchors resolve to (100, 50), the
// pivot lands there too, and the result is (50, 0) sized 100 x 100.
Rect RectTransform::RectInRoot() const {
    const RectTransform* parent = ParentRect();
    // A root ignores its own anchored position and pivot, which pins its lower-left corner to the
    // origin.
    if (!parent) return {Vector2::zero, GetRect().Size()};
    const Rect area = parent->RectInRoot();
    const Vector2 anchorMin = area.Position() + Vector2::Scale(area.Size(), _anchorMin);
    const Vector2 anchorMax = area.Position() + Vector2::Scale(area.Size(), _anchorMax);
    const Vector2 size = (anchorMax - anchorMin) + _sizeDelta;
    const Vector2 pivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, _pivot) + _anchoredPosition;
    return {pivot - Vector2::Scale(_pivot, size), size};
}

// Solves GetRect's size formula for the size delta: in a parent 200 wide with anchors from 0 to 1,
// asking for 150 stores -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentSize();
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    DimensionsChanged();
}

}  // namespace Platform

namespace Platform {

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect rect = GetRect();
    const auto& transform = GetTransform();
    corners[0] = transform.TransformPoint({rect.x, rect.y, 0.0f});
    corners[1] = transform.TransformPoint({rect.x, rect.y + rect.height, 0.0f});
    corners[2] = transform.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f});
    corners[3] = transform.TransformPoint({rect.x + rect.width, rect.y, 0.0f});
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                              Vector2& localPoint) {
    // Cleared first, so a false return leaves zero rather than a stale point.
    localPoint = {};
    if (auto* canvas = rect.GetComponentInParent<Canvas>(true);
        camera && canvas && canvas->RootCanvas().RenderMode() == RenderMode::ScreenSpaceCamera) {
        // A canvas drawn by a camera is laid over the screen: the pixel maps to its rectangles as
        // the raycaster maps touches, by the root canvas's pixel rectangle and scale.
        const auto& root = canvas->RootCanvas();
        // The fallback to 1 keeps the divisions below from dividing by zero.
        const float scale = root.ScaleFactor() > 0 ? root.ScaleFactor() : 1.0f;
        const auto pixels = root.PixelRect().Position();
        const auto inRoot = rect.RectInRoot();
        // Pixels become root units, then the pivot's root position is taken away. At scale 2 with
        // pixel origin 0, x 300 becomes 150; a rectangle at x 100, 80 wide with a centred pivot,
        // has its pivot at 140, giving 10.
        localPoint = {(screenPoint.x - pixels.x) / scale - (inRoot.x + inRoot.width * rect.Pivot().x),
                      (screenPoint.y - pixels.y) / scale - (inRoot.y + inRoot.height * rect.Pivot().y)};
        return true;
    }
    Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 direction = Vector3::forward;
    if (camera) camera->ScreenPointToRay(origin, origin, direction);
    const auto& transform = rect.GetTransform();
    const Vector3 normal = transform.Rotation() * Vector3::back;
    const float facing = Vector3::Dot(direction, normal);
    // A ray nearly parallel to the plane has no usable intersection, and dividing by so small a
    // value would blow up the distance.
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(transform.Position() - origin, normal) / facing;
    // The plane lies behind the ray's start. The normal's sign does not matter, since it cancels
    // in the division.
    if (distance < 0.0f) return false;
    const Vector3 local = transform.InverseTransformPoint(origin + direction * distance);
    localPoint = {local.x, local.y};
    return true;
}

std::optional<Vector2> RectTransformUtility::PixelCenter(const RectTransform& rect) {
    auto* canvas = rect.GetComponentInParent<Canvas>(true);
    if (!canvas) return std::nullopt;
    auto& root = canvas->RootCanvas();
    // Takes the layout root to be the root canvas's rectangle, as root units are scaled straight
    // into its pixels.
    return root.PixelRect().Position() + rect.RectInRoot().Center() * root.ScaleFactor();
}

Vector2 RectTransform::OffsetMin() const {
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1.0f - _pivot.x),
            _anchoredPosition.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

// With size 100, a centred pivot and position 0, moving the minimum from -50 to -30 gives size 80
// and position 10, so the maximum stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change{value.x - OffsetMin().x, value.y - OffsetMin().y};
    _sizeDelta = {_sizeDelta.x - change.x, _sizeDelta.y - change.y};
    _anchoredPosition = {_anchoredPosition.x + change.x * (1.0f - _pivot.x),
                         _anchoredPosition.y + change.y * (1.0f - _pivot.y)};
    DimensionsChanged();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // Must be computed before either field is written, because OffsetMax reads both.
    const Vector2 change{value.x - OffsetMax().x, value.y - OffsetMax().y};
    _sizeDelta = {_sizeDelta.x + change.x, _sizeDelta.y + change.y};
    _anchoredPosition = {_anchoredPosition.x + change.x * _pivot.x, _anchoredPosition.y + change.y * _pivot.y};
    DimensionsChanged();
}

}  // namespace Platform
