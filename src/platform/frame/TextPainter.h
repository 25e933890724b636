#pragma once
// Draws a text component's glyphs into a frame.
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"

namespace Platform {

class Text;

/// The frame's pixels (row 0 the bottom) and the scale from root-canvas units to them.
struct TextTarget {
    Color32* pixels;
    int width, height;
    float scaleX, scaleY;
};

/// Draws the text laid out in its rectangle `full` (root-canvas units), cut at that rectangle and
/// at `clip`, in `tint` where its markup gives no colour (a marked-up colour keeps the tint's
/// alpha). Glyphs come from the glyph cache: a text drawn again allocates nothing. Returns whether
/// any glyph was drawn.
bool PaintText(const TextTarget& target, const Text& text, const Rect& full, const Rect& clip, Color32 tint);

}  // namespace Platform
