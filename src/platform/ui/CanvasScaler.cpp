/*
 * Derives a scale factor from the display size and applies it to the root canvas on the same
 * object. Handle is the single path for enabling, frame updates and layout rebuilds; it reads the
 * pixel area, sets the factor, then sizes the rectangle from both.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // An empty display or reference has no usable ratio or logarithm, so the scale stays neutral.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    const float width = screenSize.x / _referenceResolution.x;
    const float height = screenSize.y / _referenceResolution.y;
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(width, height);
        case ScreenMatchMode::Shrink:
            return std::max(width, height);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space treats halving and doubling alike.
    const float blend = Mathf::Lerp(std::log2(width), std::log2(height), Mathf::Clamp01(_matchWidthOrHeight));
    // With a reference of 800 by 600, a display of 1600 by 600 gives ratios 2 and 1; a match of
    // 0.5 blends their logarithms 1 and 0 to 0.5, and the factor is about 1.41.
    return std::pow(2.0f, blend);
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    // A root canvas's pixel area does not depend on its own factor, so repeated calls do not
    // compound the scale.
    const Rect pixels = canvas->PixelRect();
    canvas->SetScaleFactor(ComputeScaleFactor(pixels.Size()));
    if (canvas->RenderMode() == Platform::RenderMode::WorldSpace) return;
    if (auto* rect = GetComponent<RectTransform>()) {
        // Each change tells the whole canvas below; a frame that changes nothing tells nobody.
        if (rect->AnchorMin() != Vector2::zero || rect->AnchorMax() != Vector2::zero) rect->SetAnchors(Vector2::zero, Vector2::zero);
        rect->SetPivot(Vector2::zero);
        rect->SetAnchoredPosition(Vector2::zero);
        // Divides by the factor the canvas kept, since it ignores values that are not positive and
        // finite. 1600 by 1200 pixels at factor 2 make 800 by 600 units.
        const Vector2 size = pixels.Size() / canvas->ScaleFactor();
        if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    }
}

void CanvasScaler::OnDisable() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

}  // namespace Platform
