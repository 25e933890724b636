#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace Platform {

RectTransform* ScrollRect::Viewport() const {
    if (auto* viewport = _viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // The finger now scrolls: what it pressed is released at once and is not clicked at the lift.
    if (auto* pressed = eventData.PointerPress.Get()) {
        eventData.PointerPress.Reset();
        EventSystem::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
    }
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    float scale = 1.0f;
    if (auto* canvas = GetComponentInParent<Canvas>(); canvas && canvas->ScaleFactor() > 0.0f) scale = canvas->ScaleFactor();
    ScrollBy({eventData.Delta.x / scale, eventData.Delta.y / scale});
}

void ScrollRect::ScrollBy(Vector2 delta) {
    auto* content = Content();
    auto* viewport = Viewport();
    if (!content || !viewport || content == viewport) return;
    const Rect view = viewport->RectInRoot();
    const Rect area = content->RectInRoot();
    // Per axis the move stays between aligning the leading edges (top, left) and aligning the
    // trailing ones; a content shorter than the viewport keeps its leading edge there.
    Vector2 move{0.0f, 0.0f};
    if (_horizontal) {
        // A left-aligned content moves right no further than the viewport's left edge.
        const float leading = view.XMin() - area.XMin();
        const float trailing = view.XMax() - area.XMax();
        move.x = trailing > leading ? leading : std::clamp(delta.x, trailing, leading);
    }
    if (_vertical) {
        // A top-aligned content moves down no further than the viewport's top edge.
        const float leading = view.YMax() - area.YMax();
        const float trailing = view.YMin() - area.YMin();
        move.y = trailing < leading ? leading : std::clamp(delta.y, leading, trailing);
    }
    if (move.x == 0.0f && move.y == 0.0f) return;
    const Vector2 position = content->AnchoredPosition();
    content->SetAnchoredPosition({position.x + move.x, position.y + move.y});
    _onValueChanged.Raise(content->AnchoredPosition());
}

void ScrollRect::RemapReferences(const ObjectRemap& remap) {
    remap.Remap(_content);
    remap.Remap(_viewport);
}

}  // namespace Platform
