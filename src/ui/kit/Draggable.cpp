/*
 * Turns the answers of the veto handlers into one flag for each drag step, and finishes an open
 * drag when the application pauses. Each event overwrites the flag of its step, so a veto lasts
 * only until the next event of that kind.
 */
#include "ui/kit/Draggable.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax::UI {

void DragHandlers::Remove(const DragHandler& handler) {
    // Handlers match by pointer, so a second handler made from the same function is not found.
    const auto found = std::find(_handlers.begin(), _handlers.end(), handler);
    if (found != _handlers.end()) _handlers.erase(found);
}

bool DraggableExtensions::Invoke(const DragHandlers& handlers, Platform::PointerEventData& eventData) {
    // The copied shared pointers also keep a handler alive if it removes itself while it runs.
    const auto list = handlers.List();
    bool cancelled = false;
    for (const auto& handler : list)
        if ((*handler)(eventData)) cancelled = true;
    return cancelled;
}

void Draggable::OnBeginDrag(Platform::PointerEventData& eventData) { IsDragBeganCancelled = DraggableExtensions::Invoke(_dragBegan, eventData); }

void Draggable::OnDrag(Platform::PointerEventData& eventData) { IsDraggedCancelled = DraggableExtensions::Invoke(_dragged, eventData); }

void Draggable::OnEndDrag(Platform::PointerEventData& eventData) { IsDragEndedCancelled = DraggableExtensions::Invoke(_dragEnded, eventData); }

void DraggableMobile::OnApplicationPause(bool paused) {
    if (!paused || !_dragEvent) return;
    // A copy, because this component's own OnEndDrag empties _dragEvent while later receivers
    // still need the event.
    Platform::PointerEventData eventData = *_dragEvent;
    // Handlers by reference, re-checked: one may destroy another while the drag ends.
    std::vector<Platform::ObjectRef<Platform::Component>> receivers;
    for (auto* handler : GetComponents<Platform::IEndDragHandler>())
        if (auto* component = dynamic_cast<Platform::Component*>(handler)) receivers.emplace_back(component);
    for (auto& receiver : receivers)
        if (auto* component = receiver.Get(); component && !component->IsDestroyPending())
            dynamic_cast<Platform::IEndDragHandler&>(*component).OnEndDrag(eventData);
    _dragEvent.reset();
}

}  // namespace Wendax::UI
