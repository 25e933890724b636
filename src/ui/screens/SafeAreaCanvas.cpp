/*
 * Converts the display's safe area from pixels into anchors of a rectangle on the canvas. The fit
 * is made once, in Awake or a frame after Start, and later changes of the display need another
 * ApplySafeArea call.
 */
#include "ui/screens/SafeAreaCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/device/Screen.h"
#include "platform/runtime/FrameLoop.h"

namespace Wendax {
namespace {

bool Differs(float a, float b) { return std::abs(a - b) > std::numeric_limits<float>::denorm_min(); }

}  // namespace

void SafeAreaCanvas::Awake() {
    if (!_safeZoneRectTransform) _safeZoneRectTransform = GetComponent<Platform::RectTransform>();
    if (!_callInStart) ApplySafeArea();
}

void SafeAreaCanvas::Start() {
    if (!_callInStart) return;
    const auto started = Platform::FrameLoop::Instance().FrameCount();
    // The routine is run again while it returns true, so it waits for the frame count to move on,
    // fits once and ends.
    StartRoutine([this, started] {
        if (Platform::FrameLoop::Instance().FrameCount() == started) return true;
        ApplySafeArea();
        return false;
    });
}

void SafeAreaCanvas::ApplySafeArea() {
    auto* canvas = _canvas.Get();
    auto* rect = _safeZoneRectTransform.Get();
    if (!canvas || !rect) return;
    const Platform::Rect safe = Platform::Screen::SafeArea();
    const auto width = static_cast<float>(Platform::Screen::Width());
    const auto height = static_cast<float>(Platform::Screen::Height());
    float left = safe.x, bottom = safe.y, right = safe.x + safe.width, top = safe.y + safe.height;
    if (Differs(safe.width, width) || Differs(safe.height, height)) {
        left = std::max(safe.x - _negateSafeZoneBy.x, 0.0f);
        bottom = std::max(safe.y - _negateSafeZoneBy.w, 0.0f);
        // On a 2400 px high display with a safe area from y 60 to 2300, a y of 30 gives top 2330
        // and a w of 20 gives bottom 40.
        top = std::min(safe.y + safe.height + _negateSafeZoneBy.y, height);
        right = std::min(safe.x + safe.width + _negateSafeZoneBy.z, width);
    }
    const Platform::Rect pixels = canvas->PixelRect();
    // Guards the divisions below; the anchors stay as they were.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return;
    rect->SetAnchorMin({left / pixels.width, bottom / pixels.height});
    rect->SetAnchorMax({right / pixels.width, top / pixels.height});
}

}  // namespace Wendax
