#pragma once
// A small built-in bitmap font: 5 x 7 glyphs on a 6 x 9 cell for printable ASCII; any other
// character is drawn as a box.
#include <cstdint>

namespace Platform {

class BitmapFont {
public:
    static constexpr int GlyphWidth = 5, GlyphHeight = 7;
    /// A character's cell: the glyph plus one column of spacing and two rows below.
    static constexpr int CellWidth = 6, CellHeight = 9;
    /// Whether the glyph's pixel at (column, row) is set, row 0 at the top.
    static bool Pixel(char32_t character, int column, int row);
};

}  // namespace Platform
