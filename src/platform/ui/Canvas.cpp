/*
 * Tells where a canvas stands in its nest and which pixels it covers. The answers come from
 * climbing the ancestors through ParentCanvas until a canvas has none above it; nothing about the
 * chain is kept, so a moved canvas answers for its new place at the next call.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

Canvas* Canvas::ParentCanvas() const {
    GameObject* parent = GetGameObject().Parent();
    // The search starts at the parent object, so a canvas cannot find itself and the climbing
    // loops end.
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

void Canvas::SetScaleFactor(float factor) {
    if (std::isfinite(factor) && factor > 0.0f) _scaleFactor = factor;
}

Rect Canvas::PixelRect() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    if (root == this && _renderMode != Platform::RenderMode::WorldSpace)
        return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return {};
    const Rect area = rect->RectInRoot();
    const float scale = root->_renderMode == Platform::RenderMode::WorldSpace ? 1.0f : root->_scaleFactor;
    // Position and size both scale: (10, 20) sized 100 by 50 under a root factor of 2 gives (20,
    // 40) sized 200 by 100.
    return {area.Position() * scale, area.Size() * scale};
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas()) root = parent;
    return *root;
}

}  // namespace Platform

