#pragma once
// Two CPU shader programs for painting into an RGBA render target through command lists: a
// brush stamp blended over the target, tinted by the material colour, and a solid fill that
// replaces what the quad covers, alpha included. Both draw the quad as the object-to-clip matrix
// places it (turned and scaled as it is), each pixel decided by its centre. Main thread.
#include <memory>

#include "platform/math/Color.h"

namespace Platform {

struct ShaderDraw;
class Texture2D;

namespace PaintShaders {

/// Source-over blending of the material's "_Color" whose alpha is scaled by the brush coverage:
/// the main texture's red × alpha at that point of the quad (nearest texel; full without a
/// texture). Pixels outside the quad, or of zero coverage, are left as they are.
void BlendTintedBrush(const ShaderDraw& draw);
/// Every pixel inside the quad becomes the material's "_Color" exactly (transparent black when
/// unset).
void FillSolidColor(const ShaderDraw& draw);
/// A round grey-level brush of `size` × `size` pixels: full inside, fading over its outer quarter.
std::shared_ptr<Texture2D> RoundBrush(int size);

}  // namespace PaintShaders
}  // namespace Platform
