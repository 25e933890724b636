#include "platform/ui/ScrollRect.h"

#include "platform/scene/GameObject.h"

namespace Platform {

RectTransform* ScrollRect::Viewport() const {
    if (auto* viewport = _viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

void ScrollRect::RemapReferences(const ObjectRemap& remap) {
    remap.Remap(_content);
    remap.Remap(_viewport);
}

}  // namespace Platform
