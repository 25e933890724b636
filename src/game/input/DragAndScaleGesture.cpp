/*
 * Turns the pointer events of up to two fingers into drag and scale events. The first finger opens
 * the drag and the second opens the scale, so a pinch runs inside a drag that goes on when one
 * finger lifts. Listeners share one argument object that later events overwrite, so its values
 * hold only during the call. LateUpdate drops fingers whose touch has ended, then signals that the
 * frame is complete.
 */
#include "game/input/DragAndScaleGesture.h"

#include <algorithm>
#include <utility>

#include "platform/input/Input.h"

namespace Game {

using Platform::PointerEventData;
using Platform::Vector2;

std::vector<const IGesturePointer*> DragAndScaleGesture::DragAndScaleEventArgs::Pointers() const {
    std::vector<const IGesturePointer*> pointers;
    pointers.reserve(_pointers.size());
    for (const auto& pointer : _pointers) pointers.push_back(pointer.get());
    return pointers;
}

DragAndScaleGesture::DragAndScaleGesture() : _eventArgs(_pointers) { _pointers.reserve(2); }

// A copy takes over the enabled flag but no fingers, and its arguments are bound to its own list,
// not the other's.
DragAndScaleGesture::DragAndScaleGesture(const DragAndScaleGesture& other)
    : Component(other), _eventArgs(_pointers), _enabled(other._enabled) {
    _pointers.reserve(2);
}

void DragAndScaleGesture::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Switching off in mid-gesture still ends it for listeners, with EndScale and EndDrag as
    // needed.
    if (!enabled) RemoveAllPointers();
}

bool DragAndScaleGesture::ContainsPointer(std::int32_t id) const {
    return std::any_of(_pointers.begin(), _pointers.end(), [id](const auto& p) { return p->Id() == id; });
}

DragAndScaleGesture::PointerData* DragAndScaleGesture::GetPointerData(std::int32_t id, bool create) {
    for (const auto& pointer : _pointers)
        if (pointer->Id() == id) return pointer.get();
    if (!create) return nullptr;
    // Entries are held by pointer, so the result survives growth of the list, but not the removal
    // of its finger.
    return _pointers.emplace_back(std::make_unique<PointerData>(id)).get();
}

std::int32_t DragAndScaleGesture::GetPointerId(const PointerEventData& eventData) {
    // Every pointer event of the input carries its finger's touch id as its pointer id.
    return eventData.PointerId;
}

void DragAndScaleGesture::Raise(const Platform::Event<const IDragAndScaleEventArgs&>& event, Vector2 focusPoint) {
    _eventArgs.SetFocusPoint(focusPoint);
    event.Raise(_eventArgs);
}

void DragAndScaleGesture::AddPointer(const PointerEventData& eventData, std::optional<std::int32_t> id) {
    if (_pointers.size() >= 2) return;
    const std::int32_t pointerId = id.value_or(GetPointerId(eventData));
    // A press and the drag that follows it both arrive here for the same finger; the second call
    // changes nothing.
    if (ContainsPointer(pointerId)) return;
    _isPerformed = true;
    PointerData& pointer = *GetPointerData(pointerId, true);
    pointer.SetActive(true);
    pointer.SetPosition(eventData.Position);
    const Vector2 focusPoint = CalculateFocusPoint(true);
    Raise(FocusPointChanged, focusPoint);
    // Only the first finger begins the drag; a second one just moves the focus point.
    if (!_dragging && !_pointers.empty()) {
        _dragging = true;
        Raise(BeginDrag, focusPoint);
    }
    if (!_zooming && _pointers.size() == 2) {
        _zooming = true;
        _zoomDistance = CalculateZoomDistance();
        _eventArgs.SetScale(1.0f);
        BeginScale.Raise(_eventArgs);
    }
}

bool DragAndScaleGesture::UpdatePointer(const PointerEventData& eventData) {
    PointerData* pointer = GetPointerData(GetPointerId(eventData), false);
    if (!pointer) return false;
    pointer->SetPosition(eventData.Position);
    if (_zooming && _pointers.size() == 2) {
        // The scale is relative to the start of the pinch, not to the last event: fingers that
        // began 200 pixels apart and are now 300 apart give 1.5, when both distances exceed the
        // minimum.
        _eventArgs.SetScale(CalculateZoomDistance() / _zoomDistance);
        ScaleChanged.Raise(_eventArgs);
    }
    if (_dragging) Raise(Drag, CalculateFocusPoint(true));
    return true;
}

bool DragAndScaleGesture::RemovePointer(std::int32_t id) {
    PointerData* pointer = GetPointerData(id, false);
    if (!pointer) return false;
    // The finger leaves the active focus now but stays in the list until the end events are out.
    pointer->SetActive(false);
    if (_zooming && _pointers.size() <= 2) {
        _zooming = false;
        _zoomDistance = 0.0f;
        // Raised before the reset, so listeners still read the last scale of the pinch.
        EndScale.Raise(_eventArgs);
        _eventArgs.SetScale(1.0f);
    }
    // The lifted finger is still counted, so a size of 1 means that it was the last.
    if (_dragging && _pointers.size() == 1) {
        _dragging = false;
        // Over every finger, the lifted one included: the drag ends where the last finger was.
        Raise(EndDrag, CalculateFocusPoint(false));
        _isPerformed = false;
    }
    // A listener may have dropped fingers meanwhile; erase by id, not by the entry found above.
    std::erase_if(_pointers, [id](const auto& p) { return p->Id() == id; });
    // The focus jumps from the midpoint to the finger left behind, so listeners are told before
    // its next drag event.
    if (!_pointers.empty()) Raise(FocusPointChanged, CalculateFocusPoint(true));
    return true;
}

void DragAndScaleGesture::RemoveAllPointers() {
    // Taken before the list is cleared; afterwards it would be zero.
    const Vector2 focusPoint = CalculateFocusPoint(true);
    _pointers.clear();
    // Both flags fall before any event goes out, so a listener that calls back in cannot end the
    // gesture twice.
    const bool zooming = std::exchange(_zooming, false);
    const bool dragging = std::exchange(_dragging, false);
    _zoomDistance = 0.0f;
    if (zooming) EndScale.Raise(_eventArgs);
    if (dragging) Raise(EndDrag, focusPoint);
}

// The mean of the counted positions, or zero with none: (100, 100) and (300, 200) give (200, 150).
Vector2 DragAndScaleGesture::CalculateFocusPoint(bool useOnlyActive) const {
    Vector2 sum;
    int count = 0;
    for (const auto& pointer : _pointers) {
        if (useOnlyActive && !pointer->IsActive()) continue;
        sum += pointer->Position();
        ++count;
    }
    return count == 0 ? Vector2::zero : sum / static_cast<float>(count);
}

float DragAndScaleGesture::CalculateZoomDistance() const {
    if (_pointers.size() < 2) return 0.0f;
    return std::max(Vector2::Distance(_pointers[0]->Position(), _pointers[1]->Position()), MinZoomDistance);
}

void DragAndScaleGesture::OnPointerDown(PointerEventData& eventData) {
    if (_enabled) AddPointer(eventData);
}

void DragAndScaleGesture::OnBeginDrag(PointerEventData& eventData) {
    // Takes a finger that went down elsewhere, or one dropped while the gesture was off.
    if (_enabled) AddPointer(eventData);
}

void DragAndScaleGesture::OnDrag(PointerEventData& eventData) {
    if (_enabled) UpdatePointer(eventData);
}

void DragAndScaleGesture::OnPointerUp(PointerEventData& eventData) {
    if (_enabled) RemovePointer(GetPointerId(eventData));
}

void DragAndScaleGesture::OnEndDrag(PointerEventData& eventData) {
    // Also while off, so a finger is never left held.
    RemovePointer(GetPointerId(eventData));
}

void DragAndScaleGesture::OnPointerClick(PointerEventData& eventData) {
    if (!eventData.Dragging) Click.Raise(eventData);
}

void DragAndScaleGesture::LateUpdate() {
    if (!_enabled) return;
    // Runs first, so end events for lost fingers precede the frame signal.
    RemoveLostPointers();
    CompleteGestureFrame.Raise();
}

void DragAndScaleGesture::RemoveLostPointers() {
    const std::vector<Platform::Touch>& touches = Platform::Input::Touches();
    // With no touches reported nothing is dropped, and below, a pointer without a matching touch
    // is kept too.
    if (touches.empty()) return;
    std::vector<std::int32_t> lost;
    for (const auto& pointer : _pointers) {
        auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const Platform::Touch& t) { return t.FingerId == pointer->Id(); });
        if (touch != touches.end() &&
            (touch->Phase == Platform::TouchPhase::Ended || touch->Phase == Platform::TouchPhase::Canceled))
            lost.push_back(pointer->Id());
    }
    // Removal erases from the list and calls listeners, so it waits until the walk over the list
    // is done; an id already gone is ignored.
    for (std::int32_t id : lost) RemovePointer(id);
}

void DragAndScaleGesture::OnApplicationPause(bool paused) {
    if (paused) RemoveAllPointers();
}

}  // namespace Game
