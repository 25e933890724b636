/*
 * Assembles the objects the splash templates share: Build turns a root into the overlay canvas,
 * and AddStretchedChild then adds layers to it.
 */
#include "framework/host/SplashCanvas.h"

#include "platform/device/Screen.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::SplashCanvas {

Platform::CanvasGroup& Build(Platform::GameObject& root) {
    auto& rect = root.AddComponent<Platform::RectTransform>();
    // The root takes the screen's size as it is at the moment of building.
    rect.SetSizeDelta({static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())});
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(SortingOrder);
    return root.AddComponent<Platform::CanvasGroup>();
}

Platform::GameObject& AddStretchedChild(Platform::GameObject& root, std::string name) {
    auto& child = root.CreateChild(std::move(name));
    auto& rect = child.AddComponent<Platform::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the child exactly as large as its
    // parent, whatever that size is.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return child;
}

}  // namespace Wendax::SplashCanvas
