/*
 * Routes drags between nested scroll views and sizes scroll content during layout. At the start of
 * a drag the inner view compares the movement on its two axes and keeps the decision in a flag,
 * which sends the later drag and end calls either to its own base class or to handlers on linked
 * or ancestor objects. Those handlers are looked up on first use and kept. Separately, the size
 * fitter works axis by axis from the preferred size and the viewport.
 */
#include "devconsole/ui/ScrollComponents.h"

#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace Vornis::DevConsole::UI {

using Platform::Component;
using Platform::PointerEventData;

namespace {

// One interface is enough, so a component that only takes clicks passes too;
// RetranslateToLinkedComponent later picks those that take the call at hand.
bool HandlesPointerEvents(Component& component) {
    return dynamic_cast<Platform::IInitializePotentialDragHandler*>(&component) ||
           dynamic_cast<Platform::IBeginDragHandler*>(&component) || dynamic_cast<Platform::IDragHandler*>(&component) ||
           dynamic_cast<Platform::IEndDragHandler*>(&component) ||
           dynamic_cast<Platform::IPointerDownHandler*>(&component) ||
           dynamic_cast<Platform::IPointerUpHandler*>(&component) ||
           dynamic_cast<Platform::IPointerClickHandler*>(&component);
}

}  // namespace

// `_linkedHandlers` is left out: the copy constructor does not copy it, so a clone searches for
// its own.
void NestedScrollRect::RemapReferences(const Platform::ObjectRemap& remap) {
    DraggableScrollRect::RemapReferences(remap);
    for (auto& component : _linkedComponents) remap.Remap(component);
}

bool NestedScrollRect::GetLinkedComponents() {
    if (!_linkedComponents.empty()) {
        for (const auto& linked : _linkedComponents)
            if (Component* component = linked.Get(); component && HandlesPointerEvents(*component))
                _linkedHandlers.emplace_back(component);
        if (!_linkedHandlers.empty()) return true;
        Platform::Console::LogWarning("The linked components of '" + GetGameObject().Name() +
                                      "' hold no pointer-event handler.");
    }
    // The walk starts at the parent, so it does not find this view's own object.
    for (Platform::GameObject* object = GetGameObject().Parent(); object; object = object->Parent()) {
        if (!object->GetComponent<Platform::ScrollRect>()) continue;
        // Every handler of that object once: the scroll view is among them.
        for (Component* component : object->Components())
            if (HandlesPointerEvents(*component)) _linkedHandlers.emplace_back(component);
        return !_linkedHandlers.empty();
    }
    Platform::Console::LogWarning("No parent object of '" + GetGameObject().Name() + "' has a scroll view.");
    return false;
}

template <class Handler, class Call>
void NestedScrollRect::RetranslateToLinkedComponent(Call call) {
    if (_linkedHandlers.empty() && !GetLinkedComponents()) {
        Platform::Console::LogWarning("Failed to get LinkedComponents");
        return;
    }
    // Walks a copy, so that a handler whose code leads back into this view cannot disturb the
    // loop.
    const auto handlers = _linkedHandlers;
    for (const auto& linked : handlers)
        if (Component* component = linked.Get())
            if (auto* handler = dynamic_cast<Handler*>(component)) call(*handler);
}

// The direction is not known yet, so both the linked handlers and this view get the call.
void NestedScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    RetranslateToLinkedComponent<Platform::IInitializePotentialDragHandler>(
        [&](auto& handler) { handler.OnInitializePotentialDrag(eventData); });
    DraggableScrollRect::OnInitializePotentialDrag(eventData);
    _initializePotentialDrag.Raise(eventData);
}

void NestedScrollRect::OnBeginDrag(PointerEventData& eventData) {
    _isDragging = true;
    const float dx = std::fabs(eventData.Delta.x), dy = std::fabs(eventData.Delta.y);
    // Decided once per drag; OnDrag and OnEndDrag follow it. In a view that scrolls only
    // vertically, a delta of (8, 3) is handed on and (3, 8) is kept; (5, 5) is kept too, as both
    // comparisons are strict.
    _retranslated = (!Horizontal() && dx > dy) || (!Vertical() && dx < dy);
    if (_retranslated)
        RetranslateToLinkedComponent<Platform::IBeginDragHandler>([&](auto& handler) { handler.OnBeginDrag(eventData); });
    else
        DraggableScrollRect::OnBeginDrag(eventData);
    _beginDrag.Raise(eventData);
}

void NestedScrollRect::OnDrag(PointerEventData& eventData) {
    if (_retranslated)
        RetranslateToLinkedComponent<Platform::IDragHandler>([&](auto& handler) { handler.OnDrag(eventData); });
    else
        DraggableScrollRect::OnDrag(eventData);
    _drag.Raise(eventData);
}

void NestedScrollRect::OnEndDrag(PointerEventData& eventData) {
    _isDragging = false;
    if (_retranslated)
        RetranslateToLinkedComponent<Platform::IEndDragHandler>([&](auto& handler) { handler.OnEndDrag(eventData); });
    else
        DraggableScrollRect::OnEndDrag(eventData);
    // Cleared only after the end has gone to the side that received the begin.
    _retranslated = false;
    _endDrag.Raise(eventData);
}

Platform::RectTransform& ScrollContentSizeFitter::RectTransform() {
    if (!_rectTransform.Get()) _rectTransform = GetComponent<Platform::RectTransform>();
    return *_rectTransform.Get();
}

void ScrollContentSizeFitter::Fit(int axis) {
    // RectTransform() dereferences its lookup, so a missing rectangle must end the method here.
    if (!GetComponent<Platform::RectTransform>()) return;
    auto& rect = RectTransform();
    // Bringing the anchors together on this axis makes the size delta written below the size
    // itself.
    auto anchorMax = rect.AnchorMax();
    const auto anchorMin = rect.AnchorMin();
    (axis == 0 ? anchorMax.x : anchorMax.y) = axis == 0 ? anchorMin.x : anchorMin.y;
    rect.SetAnchorMax(anchorMax);
    const float preferred = Platform::LayoutUtility::GetPreferredSize(rect, axis);
    Platform::Vector2 size = rect.SizeDelta();
    (axis == 0 ? size.x : size.y) = preferred;
    // A preferred width of 300 in a viewport 400 wide becomes 400; one of 900 stays 900, or
    // becomes 400 if the scroll view on the viewport's object does not scroll horizontally.
    if (auto* viewport = _viewport.Get()) {
        const auto view = viewport->GetRect().Size();
        size.x = std::max(size.x, view.x);
        size.y = std::max(size.y, view.y);
        // Along an axis its scroll view does not scroll, what lay beyond the viewport could never
        // be brought into view: the content keeps the viewport's size there.
        if (const auto* scroll = viewport->GetComponent<Platform::ScrollRect>()) {
            if (!scroll->Horizontal()) size.x = view.x;
            if (!scroll->Vertical()) size.y = view.y;
        }
    }
    rect.SetSizeDelta(size);
}

}  // namespace Vornis::DevConsole::UI
