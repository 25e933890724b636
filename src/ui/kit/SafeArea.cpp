/*
 * Refits a rectangle when an event in its trigger mask occurs; the default 13 (1 + 4 + 8) covers
 * Awake, Enable and DimensionsChange but not Start. A refit turns the screen's safe area into four
 * edge insets, shrinks them by the expand amounts and writes them as anchors and offsets. Those
 * writes can themselves report a dimension change, so a lock flag keeps the refit from re-entering
 * itself.
 */
#include "ui/kit/SafeArea.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Wendax::UI {

namespace {

// Compares the squared distance, so points less than 1e-5 apart count as equal.
bool Near(Platform::Vector2 a, Platform::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

}  // namespace

// The cached rect and canvas, the lock and the last expand stay at their defaults, so a copy looks
// up its own components.
SafeArea::SafeArea(const SafeArea& other)
    : Component(other), _layoutTrigger(other._layoutTrigger), _ignoreTop(other._ignoreTop),
      _ignoreRight(other._ignoreRight), _ignoreBottom(other._ignoreBottom), _ignoreLeft(other._ignoreLeft),
      _expandArea(other._expandArea), _hasExpandArea(other._hasExpandArea), _expandPlatforms(other._expandPlatforms),
      _doNotExpandOnOldIphones(other._doNotExpandOnOldIphones) {}

Platform::RectTransform* SafeArea::RectTransform() {
    if (!_rectTransform.IsAlive()) _rectTransform = GetComponent<Platform::RectTransform>();
    return _rectTransform.Get();
}

Platform::Canvas* SafeArea::Canvas() {
    if (!_canvas.IsAlive()) _canvas = GetComponentInParent<Platform::Canvas>();
    return _canvas.Get();
}

void SafeArea::OnRectTransformDimensionsChange() { Refit(LayoutTrigger::DimensionsChange); }

void SafeArea::OnDisable() {
    if (auto* rect = RectTransform()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void SafeArea::UpdateRectTransform() {
    if (_layoutLocked || !Enabled() || !GetGameObject().ActiveInHierarchy()) return;
    auto* canvas = Canvas();
    if (!canvas) {
        Platform::Console::LogError("Cannot find canvas in parent.");
        return;
    }
    auto* rect = RectTransform();
    if (!rect) return;
    const float width = static_cast<float>(Platform::Screen::Width());
    const float height = static_cast<float>(Platform::Screen::Height());
    const Platform::Rect safe = Platform::Screen::SafeArea();
    const float scale = canvas->ScaleFactor();
    // The safe edge is cut to a whole number first: at height 2400 with the safe top at 2300.6,
    // the inset is 2400 - 2300 = 100 before scaling.
    float top = _ignoreTop ? 0 : (height - static_cast<float>(static_cast<int>(safe.y + safe.height))) * scale;
    float right = _ignoreRight ? 0 : (width - static_cast<float>(static_cast<int>(safe.x + safe.width))) * scale;
    float left = _ignoreLeft ? 0 : static_cast<float>(static_cast<int>(safe.x)) * scale;
    float bottom = _ignoreBottom ? 0 : static_cast<float>(static_cast<int>(safe.y)) * scale;
    // The game runs as an Android build.
    const bool expands = _hasExpandArea && (_expandPlatforms & static_cast<std::int32_t>(ExpandPlatforms::Android)) != 0;
    _expand = expands ? _expandArea : Platform::RectOffset{};
    // An inset of 50 less 20 gives 30, and 10 less 20 stops at 0. An inset of 0, as for an ignored
    // edge, is left alone even if the amount is negative.
    auto reduce = [](float& inset, int amount) {
        if (inset > 0) inset = std::max(0.0f, inset - static_cast<float>(amount));
    };
    reduce(top, _expand.top);
    reduce(right, _expand.right);
    reduce(left, _expand.left);
    reduce(bottom, _expand.bottom);
    const Platform::Vector2 offsetMin(left, bottom), offsetMax(-right, -top);
    if (Near(rect->AnchorMin(), {0, 0}) && Near(rect->AnchorMax(), {1, 1}) && Near(rect->OffsetMin(), offsetMin) &&
        Near(rect->OffsetMax(), offsetMax))
        return;
    _layoutLocked = true;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    _layoutLocked = false;
}

}  // namespace Wendax::UI
