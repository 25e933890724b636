#pragma once
// One face of a font file: its metrics, the shaper's view of it and its glyphs' rasterisation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// A glyph's coverage bitmap: 8-bit alpha, rows from the top; `left` and `top` place its top-left
/// corner relative to the pen on the baseline (top upwards).
struct GlyphImage {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> alpha;
};

/// A loaded face, or the built-in bitmap font's stand-in face. Metrics are in ems (fractions of
/// the font size), ascender up, descender down (positive). Main thread.
class FontFace {
public:
    /// Loads face `index` of the file; null with `error` set when it cannot be read.
    static std::unique_ptr<FontFace> Load(const std::string& file, int index, bool embolden, std::string& error);
    /// The built-in bitmap font as a face (one glyph per character, the character's code).
    static const FontFace& Bitmap();

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Unique among the faces of the process (the glyph cache's key); the bitmap face is 0.
    std::uint32_t Id() const { return _id; }
    bool IsBitmap() const { return _id == 0; }
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }
    float LineGap() const { return _lineGap; }
    /// Whether the face draws the character (a glyph other than the missing-glyph box).
    bool HasCharacter(char32_t character) const;
    /// The shaper's font (hb_font_t*), scaled to one unit per font unit; null for the bitmap face.
    void* Shaper() const { return _shaper; }
    /// Font units per em.
    float UnitsPerEm() const { return _unitsPerEm; }
    /// Draws a glyph at a size in pixels, slanted for italics; false when the face cannot.
    bool Rasterise(std::uint32_t glyph, int pixelSize, bool italic, GlyphImage& image) const;

private:
    FontFace() = default;

    std::uint32_t _id = 0;
    float _ascender = 0.8f, _descender = 0.2f, _lineGap = 0.0f, _unitsPerEm = 1.0f;
    bool _embolden = false;
    void* _freeType = nullptr;  // FT_Face
    void* _shaper = nullptr;    // hb_font_t*
    /// Characters below this have their HasCharacter answer kept in `_known`.
    static constexpr char32_t KnownCharacters = 0x800;
    mutable std::vector<std::uint8_t> _known;
};

}  // namespace Platform
