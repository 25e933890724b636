#pragma once
// Draws the 3D models that stand in a canvas's rectangles (object previews in cells) into a frame.
#include <optional>
#include <span>

#include "platform/frame/TextPainter.h"
#include "platform/math/Rect.h"

namespace Platform {

class Canvas;
class MeshRenderer;
class RectTransform;

/// The canvas a model is drawn with and the rectangle that places it.
struct CanvasModel {
    const Canvas* canvas;
    const RectTransform* rect;
};

/// Where a mesh renderer is drawn with the canvases: an enabled mesh renderer with a mesh, on an
/// active object of the "UI" layer (what canvas cameras draw), below a rectangle and an active,
/// enabled canvas whose root is drawn on the screen (not in the world); its place is the nearest
/// rectangle at or above it. None for every other renderer.
std::optional<CanvasModel> CanvasModelOf(const MeshRenderer& renderer);

/// Draws the meshes of `renderers`, all placed by `rect`: each vertex goes through its object's
/// transform into the rectangle's local space, whose x and y are canvas units from its pivot (at
/// the place the rectangle `full`, in root units, gives it) and whose z is the depth, lower
/// nearer, seen straight on. They are depth-tested among themselves over what the frame holds and
/// cut at `clip` (root units); each covered pixel is the material's "_Color" (white when unset)
/// times its main texture's nearest texel (clamped) at the first texture channel, blended by its
/// alpha times `alpha`; both faces are drawn. Allocates nothing once its buffers have grown.
void PaintModels(const TextTarget& target, std::span<const MeshRenderer* const> renderers, const RectTransform& rect, const Rect& full,
                 const Rect& clip, float alpha);

}  // namespace Platform
