/*
 * Follows each finger from press to release and calls handlers on the objects concerned. Update
 * compares the frame's touches with _down, the record of pressed fingers, and passes changes to
 * Press, Move or Release. These cast for the object under the finger, then run handlers through
 * Execute. The press and drag targets stay in the finger's event data, so later events reach them
 * wherever the finger goes.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/BaseRaycaster.h"

namespace Platform {

EventSystem* EventSystem::Current() {
    // Asked every frame by every event system: a walk that builds no list.
    return SceneManager::FindFirstObjectByType<EventSystem>(false, [](EventSystem& system) { return system.IsActiveAndEnabled(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    for (BaseRaycaster* raycaster : SceneManager::FindObjectsByType<BaseRaycaster>())
        if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(eventData, results);
    // A sorting order of 5 at distance 10 comes before an order of 0 at distance 1. The sort is
    // stable, so full ties keep the order in which the raycasters added them.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.SortingOrder != b.SortingOrder) return a.SortingOrder > b.SortingOrder;
        if (a.PlaneDistance != b.PlaneDistance) return a.PlaneDistance < b.PlaneDistance;
        return a.Depth > b.Depth;
    });
    return results;
}

void EventSystem::Update() {
    // With several active systems only the current one goes on, so a finger isn't delivered twice.
    if (Current() != this || !_inputEnabled) return;
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        auto down =
            std::find_if(_down.begin(), _down.end(), [&](const auto& d) { return d.PointerId == touch.FingerId; });
        // A touch that moves or ends without a record matches no branch, as happens to a finger
        // still held after SetInputEnabled(false) cleared the records.
        if (touch.Phase == TouchPhase::Began && down == _down.end()) {
            Press(touch);
        } else if (touch.Phase == TouchPhase::Moved && down != _down.end()) {
            Move(*down, touch.Position);
        } else if ((touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) && down != _down.end()) {
            // Copied and erased before any handler runs, since a handler may switch input off and
            // clear _down while the event data is in use.
            PointerEventData data = *down;
            _down.erase(down);
            Release(data, touch.Position, touch.Phase == TouchPhase::Canceled);
        }
    }
    // A finger that vanished without ending was cancelled.
    for (auto it = _down.begin(); it != _down.end();) {
        const bool present =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.FingerId == it->PointerId; });
        if (present) {
            ++it;
            continue;
        }
        PointerEventData data = *it;
        it = _down.erase(it);
        // A vanished finger has no new position, so the last one serves and the delta is zero.
        Release(data, data.Position, true);
    }
}

void EventSystem::Cast(PointerEventData& data) const {
    auto hits = RaycastAll(data);
    // With no hits an empty result is stored, so the target of the previous cast doesn't linger.
    data.PointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Press(const Touch& touch) {
    PointerEventData data;
    data.PointerId = touch.FingerId;
    data.Position = data.PressPosition = touch.Position;
    Cast(data);
    GameObject* hit = data.PointerCurrentRaycast.Target.Get();
    // Keeps the object actually hit, which may lie below the one that takes the press; Move looks
    // for the drag handler from here.
    data.RawPointerPress = hit;
    GameObject* pressed = GetEventHandler<IPointerDownHandler>(hit);
    if (pressed)
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    else
        pressed = GetEventHandler<IPointerClickHandler>(hit);
    // Null when nothing at or above the hit handles a press; Release then sends neither up nor
    // click.
    data.PointerPress = pressed;
    // Sent before it is known whether the finger will move. DraggableScrollRect uses it to stop
    // its glide at a touch.
    if (GameObject* drag = GetEventHandler<IDragHandler>(hit))
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    data.Used = false;
    _down.push_back(data);
}

void EventSystem::Move(PointerEventData& data, Vector2 position) {
    data.Delta = {position.x - data.Position.x, position.y - data.Position.y};
    // There is no distance threshold: any change of position begins a drag, and an unchanged one
    // sends nothing.
    if (data.Delta.x == 0 && data.Delta.y == 0) return;
    data.Position = position;
    data.Used = false;
    Cast(data);
    if (!data.Dragging) {
        data.Dragging = true;
        data.PointerDrag = GetEventHandler<IDragHandler>(data.RawPointerPress.Get());
        Execute<IBeginDragHandler>(data.PointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // Runs on the first move too, right after begin-drag, so that move's delta isn't lost.
    Execute<IDragHandler>(data.PointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, Vector2 position, bool cancelled) {
    data.Delta = {position.x - data.Position.x, position.y - data.Position.y};
    data.Position = position;
    data.Used = false;
    Cast(data);
    if (data.Dragging)
        Execute<IEndDragHandler>(data.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    GameObject* pressed = data.PointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click needs the pressed object itself to be the nearest click handler under the finger.
    // A down handler on a child of a clickable object takes the press, so neither gets the click.
    // Having dragged doesn't rule a click out.
    GameObject* over = GetEventHandler<IPointerClickHandler>(data.PointerCurrentRaycast.Target.Get());
    if (!cancelled && pressed && pressed == over)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace Platform
