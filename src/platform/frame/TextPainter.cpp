#include "platform/frame/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/PixelBlend.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphCache.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

/// The first pixel whose centre lies at or past `units`, within [0, limit]; 0 for an edge that is
/// not a number (an element placed through a degenerate transform covers no pixel).
int PixelEdge(float units, float scale, int limit) {
    const float edge = std::ceil(units * scale - 0.5f);
    if (std::isnan(edge)) return 0;
    return static_cast<int>(std::clamp(edge, 0.0f, static_cast<float>(limit)));
}

/// Sizes past this are drawn at it (the glyph cache keys sizes in 11 bits).
constexpr int LargestPixelSize = 2000;

}  // namespace

bool PaintText(const TextTarget& target, const Text& text, const Rect& full, const Rect& clip, Color32 tint) {
    const float xMin = std::max(full.XMin(), clip.XMin()), xMax = std::min(full.XMax(), clip.XMax());
    const float yMin = std::max(full.YMin(), clip.YMin()), yMax = std::min(full.YMax(), clip.YMax());
    if (xMax <= xMin || yMax <= yMin) return false;
    const int x0 = PixelEdge(xMin, target.scaleX, target.width), x1 = PixelEdge(xMax, target.scaleX, target.width);
    const int y0 = PixelEdge(yMin, target.scaleY, target.height), y1 = PixelEdge(yMax, target.scaleY, target.height);
    bool drawn = false;
    for (const LaidGlyph& laid : text.Layout().Glyphs()) {
        if (!laid.face) continue;
        const int pixelSize = std::clamp(static_cast<int>(std::lround(laid.size * target.scaleY)), 1, LargestPixelSize);
        const CachedGlyph glyph = GlyphCache::Get(*laid.face, laid.glyph, pixelSize, laid.italic);
        if (glyph.width <= 0 || glyph.height <= 0) continue;
        Color32 colour = tint;
        if (laid.color) colour = {laid.color->r, laid.color->g, laid.color->b, static_cast<std::uint8_t>(PixelBlend::Scale(laid.color->a, tint.a))};
        // The pen on the baseline in pixels; the glyph's rows run down from its top.
        const int penX = static_cast<int>(std::lround((full.x + laid.x) * target.scaleX));
        const int penY = static_cast<int>(std::lround((full.YMax() - laid.y) * target.scaleY));
        const int left = penX + glyph.left, topRow = penY + glyph.top - 1;
        const int columnFrom = std::max(x0 - left, 0), columnTo = std::min(x1 - left, glyph.width);
        for (int row = 0; row < glyph.height; ++row) {
            const int y = topRow - row;
            if (y < y0 || y >= y1 || columnFrom >= columnTo) continue;
            const std::uint8_t* coverage = glyph.alpha + static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width);
            Color32* pixels = target.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width);
            for (int column = columnFrom; column < columnTo; ++column) {
                const std::uint8_t cover = coverage[column];
                if (cover == 0) continue;
                Color32 over = colour;
                over.a = static_cast<std::uint8_t>(PixelBlend::Scale(colour.a, cover));
                PixelBlend::Blend(pixels[left + column], over);
                drawn = true;
            }
        }
    }
    return drawn;
}

}  // namespace Platform
