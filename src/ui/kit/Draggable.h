#pragma once
// Veto handlers for the drag events of an object, and the drag that ends when the game pauses.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"

namespace Wendax::UI {

/// One veto handler: true vetoes the step. Held by pointer so that the same handler can be
/// removed again (and added more than once).
using DragHandler = std::shared_ptr<const std::function<bool(Platform::PointerEventData&)>>;

inline DragHandler MakeDragHandler(std::function<bool(Platform::PointerEventData&)> handler) {
    return std::make_shared<const std::function<bool(Platform::PointerEventData&)>>(std::move(handler));
}

/// A list of veto handlers: Add appends (duplicates too), Remove takes one occurrence off.
class DragHandlers {
public:
    void Add(DragHandler handler) {
        if (handler) _handlers.push_back(std::move(handler));
    }
    void Remove(const DragHandler& handler);
    const std::vector<DragHandler>& List() const { return _handlers; }

private:
    std::vector<DragHandler> _handlers;
};

class DraggableExtensions {
public:
    /// Calls every handler in list order (also after one vetoed); whether any returned true
    /// (false for none). Handlers may change the list: the walk is over a copy.
    static bool Invoke(const DragHandlers& handlers, Platform::PointerEventData& eventData);
};

/// Collects veto handlers for begin drag, drag and end drag; each step's flag tells whether the
/// last such event was vetoed, for whatever moves the object to read. Main thread.
class Draggable : public Platform::Component,
                  public Platform::IBeginDragHandler,
                  public Platform::IDragHandler,
                  public Platform::IEndDragHandler {
public:
    Draggable() = default;
    Draggable(const Draggable& other) : Component(other) {}

    DragHandlers& DragBegan() { return _dragBegan; }
    DragHandlers& Dragged() { return _dragged; }
    DragHandlers& DragEnded() { return _dragEnded; }

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

    bool IsDragBeganCancelled = false;
    bool IsDraggedCancelled = false;
    bool IsDragEndedCancelled = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Draggable>(*this); }

private:
    DragHandlers _dragBegan;
    DragHandlers _dragged;
    DragHandlers _dragEnded;
};

/// Ends a drag in progress when the application pauses: every end-drag handler of its object
/// (itself included) receives the event the drag began with. Main thread.
class DraggableMobile : public Platform::Component,
                        public Platform::IBeginDragHandler,
                        public Platform::IDragHandler,
                        public Platform::IEndDragHandler {
public:
    DraggableMobile() = default;
    DraggableMobile(const DraggableMobile& other) : Component(other) {}

    void OnBeginDrag(Platform::PointerEventData& eventData) override { _dragEvent = eventData; }
    void OnDrag(Platform::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(Platform::PointerEventData& /*eventData*/) override { _dragEvent.reset(); }
    bool IsDragging() const { return _dragEvent.has_value(); }

protected:
    void OnApplicationPause(bool paused) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DraggableMobile>(*this); }

private:
    std::optional<Platform::PointerEventData> _dragEvent;
};

}  // namespace Wendax::UI
