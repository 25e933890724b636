/*
 * Draws a live picture of a gesture by redrawing from its event record each time one of four
 * subscribed events arrives. Waking or setting a gesture leads to Subscribe, whose handlers call
 * Draw, which places the focus image, matches the finger images to the active fingers and rewrites
 * the text. The map of finger images carries over from one draw to the next, so images are reused
 * while a finger stays down.
 */
#include "game/input/DragAndScaleGestureDebug.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/scene/GameObject.h"

namespace Game {

using Platform::Vector2;

// Carries over the wired references only. Finger images, subscriptions and the awake flag start
// fresh, so the copy subscribes in its own Awake and never shares an image with the source.
DragAndScaleGestureDebug::DragAndScaleGestureDebug(const DragAndScaleGestureDebug& other)
    : Component(other),
      _touchImageTemplate(other._touchImageTemplate),
      _focusPointImage(other._focusPointImage),
      _info(other._info),
      _gesture(other._gesture) {}

// Covers the same four references as the copy constructor; a newly wired reference belongs in
// both.
void DragAndScaleGestureDebug::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_touchImageTemplate);
    remap.Remap(_focusPointImage);
    remap.Remap(_info);
    remap.Remap(_gesture);
}

// Before Awake this only stores the gesture, and Awake subscribes later.
void DragAndScaleGestureDebug::SetGesture(DragAndScaleGesture* gesture) {
    _gesture = gesture;
    if (_awake) Subscribe();
}

void DragAndScaleGestureDebug::Awake() {
    _awake = true;
    Subscribe();
}

// The handlers capture this, so they must be detached before the component goes away.
void DragAndScaleGestureDebug::OnDestroy() {
    for (auto& subscription : _subscriptions) subscription.Reset();
}

// Old subscriptions go first, so a repeated call cannot draw twice per event and a null gesture
// leaves the overlay detached.
void DragAndScaleGestureDebug::Subscribe() {
    for (auto& subscription : _subscriptions) subscription.Reset();
    DragAndScaleGesture* gesture = _gesture.Get();
    if (!gesture) return;
    auto draw = [this](bool showFocusPoint) {
        return [this, showFocusPoint](const IDragAndScaleEventArgs& e) { Draw(e, showFocusPoint); };
    };
    _subscriptions[0] = gesture->FocusPointChanged.Subscribe(draw(true));
    _subscriptions[1] = gesture->BeginDrag.Subscribe(draw(true));
    _subscriptions[2] = gesture->Drag.Subscribe(draw(true));
    _subscriptions[3] = gesture->EndDrag.Subscribe(draw(false));
}

Platform::RectTransform* DragAndScaleGestureDebug::OwnRect() {
    if (!_rectTransform.Get()) _rectTransform = GetComponent<Platform::RectTransform>();
    return _rectTransform.Get();
}

void DragAndScaleGestureDebug::Place(Platform::Graphic& graphic, Vector2 screenPoint) {
    Vector2 local;
    if (const Platform::RectTransform* own = OwnRect())
        if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, screenPoint, nullptr, local))
            local = Vector2::zero;
    if (auto* rect = graphic.GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition(local);
}

void DragAndScaleGestureDebug::Draw(const IDragAndScaleEventArgs& e, bool showFocusPoint) {
    if (Platform::Image* focus = _focusPointImage.Get()) {
        focus->GetGameObject().SetActive(showFocusPoint);
        if (showFocusPoint) Place(*focus, e.FocusPoint());
    }
    DrawPointers(e);
    DrawInfo(e);
}

void DragAndScaleGestureDebug::DrawPointers(const IDragAndScaleEventArgs& e) {
    const Platform::Image* prototype = _touchImageTemplate.Get();
    Platform::RectTransform* own = OwnRect();
    std::vector<std::int32_t> active;
    for (const IGesturePointer* pointer : e.Pointers()) {
        if (!pointer->IsActive()) continue;
        active.push_back(pointer->Id());
        Platform::Image* image = nullptr;
        if (auto it = _touchImages.find(pointer->Id()); it != _touchImages.end()) image = it->second.Get();
        // An entry whose image is gone also lands here and gets a new image under the same id.
        if (!image && prototype) {
            image = &Platform::Object::Instantiate(*prototype, own ? &own->GetTransform() : nullptr);
            _touchImages[pointer->Id()] = image;
        }
        if (!image) continue;
        image->GetGameObject().SetActive(true);
        Place(*image, pointer->Position());
    }
    // When every active finger has an entry, equal counts mean no stale ones. If fingers 0 and 1
    // were shown and 1 lifts, the counts are 1 and 2, and the loop removes image 1.
    if (active.size() == _touchImages.size()) return;
    for (auto it = _touchImages.begin(); it != _touchImages.end();) {
        if (std::find(active.begin(), active.end(), it->first) != active.end()) {
            ++it;
            continue;
        }
        if (Platform::Image* image = it->second.Get()) Platform::Object::Destroy(&image->GetGameObject());
        // erase returns the next entry, so this branch must not advance the iterator itself.
        it = _touchImages.erase(it);
    }
}

void DragAndScaleGestureDebug::DrawInfo(const IDragAndScaleEventArgs& e) {
    Platform::Text* info = _info.Get();
    if (!info) return;
    if (_infoBuffer.capacity() < 512) _infoBuffer.reserve(512);
    char line[96];
    const Vector2 focus = e.FocusPoint();
    _infoBuffer.assign("FocusPoint: ");
    // Even two values of the largest float magnitude fit: 43 characters each plus 4 for
    // punctuation makes 90.
    std::snprintf(line, sizeof line, "(%.2f, %.2f)", static_cast<double>(focus.x), static_cast<double>(focus.y));
    _infoBuffer.append(line).append("\nScale: ");
    std::snprintf(line, sizeof line, "%g", static_cast<double>(e.Scale()));
    _infoBuffer.append(line);
    info->SetText(_infoBuffer);
}

}  // namespace Game
