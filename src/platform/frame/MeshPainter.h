#pragma once
// Draws a graphic that builds its own mesh into a frame, triangle by triangle.
#include "platform/frame/TextPainter.h"
#include "platform/math/Rect.h"

namespace Platform {

class Graphic;

/// Draws the triangles of the graphic's mesh (its local space placed by its rectangle `full` in
/// root-canvas units, turned and scaled by its own transform), cut at `clip`: each pixel whose
/// centre a triangle covers takes the blend of its vertices' colours and texture coordinates,
/// times the sprite's texel (a run-time sprite's texture, else the picture built for its name,
/// else plain colour), its alpha times `alpha`. Neighbouring triangles share no pixel, so a
/// translucent shape shows no seams. Allocates nothing.
void PaintMesh(const TextTarget& target, const Graphic& graphic, const Rect& full, const Rect& clip, float alpha);

}  // namespace Platform
