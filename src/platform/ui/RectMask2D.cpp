/*
 * Clips a rectangle by the masks on an object and its ancestors, walking up the parents and
 * narrowing the clip at each active one. No mask at all gives no value, which is different from an
 * empty clip.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    // Keeps the size from going negative: spans 0 to 10 and 20 to 30 give 20 to 20, a width of 0.
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

std::optional<Rect> RectMask2D::ClipRectInRoot(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        const auto* mask = at->GetComponent<RectMask2D>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        const auto* rect = at->GetComponent<RectTransform>();
        if (!rect) continue;
        clip = clip ? Intersect(*clip, rect->RectInRoot()) : rect->RectInRoot();
    }
    return clip;
}

std::optional<Rect> RectMask2D::Visible(const GameObject& object, const Rect& rect) {
    const auto clip = ClipRectInRoot(object);
    if (!clip) return rect;
    const Rect visible = Intersect(*clip, rect);
    // Written as a negated test so that a NaN size also counts as nothing visible.
    if (!(visible.width > 0.0f) || !(visible.height > 0.0f)) return std::nullopt;
    return visible;
}

}  // namespace Platform
