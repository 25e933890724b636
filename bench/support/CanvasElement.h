#pragma once
// A UI element of the frame benchmarks, placed by its area in its parent's rectangle.
#include "platform/math/Rect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace BenchSupport {

/// A child of `parent` covering `area` (units from the parent's lower-left corner).
inline Platform::GameObject& CanvasElement(Platform::GameObject& parent, Platform::Rect area) {
    auto& object = parent.CreateChild("Element");
    auto& rect = object.AddComponent<Platform::RectTransform>();
    rect.SetAnchors(Platform::Vector2::zero, Platform::Vector2::zero);
    rect.SetPivot(Platform::Vector2::zero);
    rect.SetAnchoredPosition(area.Position());
    rect.SetSizeDelta(area.Size());
    return object;
}

}  // namespace BenchSupport
