#pragma once
// The glyphs' coverage bitmaps, rasterised once per face, size and slant.
#include <cstdint>

namespace Platform {

class FontFace;

/// A cached glyph: its bitmap's size and place (see GlyphImage) and its coverage, rows from the
/// top, valid until the next glyph is added.
struct CachedGlyph {
    int width = 0, height = 0, left = 0, top = 0;
    const std::uint8_t* alpha = nullptr;
};

/// Glyph bitmaps kept for the process: a glyph drawn again at the same size costs a lookup and
/// allocates nothing. Main thread.
class GlyphCache {
public:
    /// The glyph, rasterised on first ask; an empty glyph (no pixels) when the face cannot draw it.
    static CachedGlyph Get(const FontFace& face, std::uint32_t glyph, int pixelSize, bool italic);
    /// Glyphs held.
    static std::size_t Count();
    static void Clear();
};

}  // namespace Platform
