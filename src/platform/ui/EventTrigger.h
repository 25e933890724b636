#pragma once
// Per-object lists of callbacks for the pointer events the event system delivers to it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16
};

/// Entries run in the order they were added, each for its own event type. Only the types the
/// headless event system delivers (down, up, click, begin drag, drag, end drag) ever run; the
/// others are kept for the scene's sake. A copy keeps its entries. Main thread.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        std::function<void(PointerEventData&)> callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger&) = default;

    std::vector<Entry>& Triggers() { return _triggers; }
    void AddEntry(EventTriggerType type, std::function<void(PointerEventData&)> callback) {
        _triggers.push_back({type, std::move(callback)});
    }

    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Run(EventTriggerType::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EventTrigger>(*this); }

private:
    void Run(EventTriggerType type, PointerEventData& eventData);

    std::vector<Entry> _triggers;
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::EventTrigger, "Platform.EventTrigger")
