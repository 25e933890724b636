/*
 * Converts points between a rectangle's local space, its root canvas's units and display pixels.
 * Pixels are the common ground: RectInLocalSpace sends two corners of one rectangle to pixels and
 * from there into the other's space, so the two may hang under different canvases. A missing root
 * canvas gives an empty result.
 */
#include "narrative/tutorials/SurfacePoints.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Game::SurfacePoints {

namespace {

/// Where the rectangle's local origin (its pivot) lies in its root canvas's units.
Platform::Vector2 OriginInRoot(const Platform::RectTransform& rect) { return rect.RectInRoot().Position() - rect.GetRect().Position(); }

}  // namespace

Platform::Canvas* RootCanvasOf(const Platform::RectTransform& rect) {
    auto* canvas = rect.GetComponentInParent<Platform::Canvas>(true);
    return canvas ? &canvas->RootCanvas() : nullptr;
}

std::optional<Platform::Vector2> PixelToLocal(const Platform::RectTransform& rect, Platform::Vector2 pixel) {
    auto* root = RootCanvasOf(rect);
    return root ? PixelToLocal(rect, *root, pixel) : std::nullopt;
}

std::optional<Platform::Vector2> PixelToLocal(const Platform::RectTransform& rect, Platform::Canvas& root, Platform::Vector2 pixel) {
    // A zero scale can't be divided by, so it counts as having no point.
    if (root.ScaleFactor() == 0.0f) return std::nullopt;
    // Measures from the canvas's corner, divides into canvas units, then shifts to the pivot.
    // Pixel x 600 with the canvas at 0, scale 2 and the pivot at 250 gives 600 / 2 - 250 = 50.
    return (pixel - root.PixelRect().Position()) / root.ScaleFactor() - OriginInRoot(rect);
}

std::optional<Platform::Vector2> LocalToPixel(const Platform::RectTransform& rect, Platform::Vector2 local) {
    auto* root = RootCanvasOf(rect);
    if (!root) return std::nullopt;
    // The steps of PixelToLocal undone in reverse: (50 + 250) * 2 = 600.
    return root->PixelRect().Position() + (local + OriginInRoot(rect)) * root->ScaleFactor();
}

Platform::Vector2 WorldToPixel(const Platform::Camera* camera, Platform::Vector3 world) {
    if (!camera) return {world.x, world.y};
    const auto screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

std::optional<Platform::Rect> RectInLocalSpace(const Platform::RectTransform& target, const Platform::RectTransform& space) {
    const auto rect = target.GetRect();
    const auto min = LocalToPixel(target, rect.Min());
    const auto max = LocalToPixel(target, rect.Max());
    if (!min || !max) return std::nullopt;
    const auto a = PixelToLocal(space, *min);
    const auto b = PixelToLocal(space, *max);
    if (!a || !b) return std::nullopt;
    return Spanning(*a, *b);
}

Platform::Rect Spanning(Platform::Vector2 a, Platform::Vector2 b) {
    // Takes the corners in either order: (5, 1) and (2, 4) give a rectangle from (2, 1) to (5, 4).
    return Platform::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace Game::SurfacePoints
