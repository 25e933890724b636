/*
 * Opens a font file twice, with FreeType for drawing glyphs and with HarfBuzz for metrics and
 * character lookup, and owns both handles until the destructor. Load either returns a complete
 * face or releases what it had opened and fills in the error text. Vertical metrics are stored as
 * fractions of the em, so they scale with any pixel size. The built-in bitmap face goes through
 * the same methods, which branch on IsBitmap.
 */
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb.h>

#include <algorithm>

#include "platform/text/BitmapFont.h"

namespace Platform {

namespace {

FT_Library FreeType() {
    // Started once; a failed start is remembered as null, and each later Load then reports it.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) made = nullptr;
        return made;
    }();
    return library;
}

std::uint32_t NextFaceId() {
    static std::uint32_t next = 0;
    return ++next;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::string& file, int index, bool embolden, std::string& error) {
    FT_Library library = FreeType();
    if (!library) {
        error = "the font library did not start";
        return nullptr;
    }
    FT_Face face = nullptr;
    if (const FT_Error failed = FT_New_Face(library, file.c_str(), index, &face); failed != 0 || !face) {
        error = failed == FT_Err_Cannot_Open_Resource ? "the file is missing or cannot be read" : "the file is not a font (FreeType error " + std::to_string(failed) + ")";
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    hb_face_t* shaperFace = blob ? hb_face_create(blob, static_cast<unsigned>(index)) : nullptr;
    // The HarfBuzz face holds its own reference to the blob, so ours is dropped at once;
    // destroying null does nothing. The same holds for the face once the font is made from it.
    hb_blob_destroy(blob);
    if (!shaperFace) {
        FT_Done_Face(face);
        error = "the file cannot be read";
        return nullptr;
    }
    hb_font_t* shaper = hb_font_create(shaperFace);
    hb_face_destroy(shaperFace);
    // At least 1, as the metrics below are divided by it and a font without outlines may report 0.
    const auto unitsPerEm = static_cast<int>(std::max<FT_UShort>(face->units_per_EM, 1));
    // With the scale equal to the em, HarfBuzz answers in font units: an ascender of 1536 in an em
    // of 2048 becomes 0.75.
    hb_font_set_scale(shaper, unitsPerEm, unitsPerEm);

    std::unique_ptr<FontFace> loaded(new FontFace());
    loaded->_id = NextFaceId();
    loaded->_freeType = face;
    loaded->_shaper = shaper;
    loaded->_embolden = embolden;
    loaded->_unitsPerEm = static_cast<float>(unitsPerEm);
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(shaper, &extents) && extents.ascender > 0) {
        loaded->_ascender = static_cast<float>(extents.ascender) / loaded->_unitsPerEm;
        // HarfBuzz gives a descender below the baseline as negative; it is stored as a positive
        // depth.
        loaded->_descender = static_cast<float>(-extents.descender) / loaded->_unitsPerEm;
        loaded->_lineGap = static_cast<float>(extents.line_gap) / loaded->_unitsPerEm;
    }
    return loaded;
}

const FontFace& FontFace::Bitmap() {
    // A cell of 9 rows per em: one blank row and the glyph's 7 above the baseline, one below.
    static const std::unique_ptr<FontFace> bitmap = [] {
        std::unique_ptr<FontFace> face(new FontFace());
        face->_ascender = 8.0f / BitmapFont::CellHeight;
        face->_descender = 1.0f / BitmapFont::CellHeight;
        return face;
    }();
    return *bitmap;
}

FontFace::~FontFace() {
    if (_shaper) hb_font_destroy(static_cast<hb_font_t*>(_shaper));
    if (_freeType) FT_Done_Face(static_cast<FT_Face>(_freeType));
}

bool FontFace::HasCharacter(char32_t character) const {
    if (IsBitmap()) return true;
    // The commonest characters' answers are kept: 0 not asked yet, 1 drawn, 2 not.
    if (character < KnownCharacters) {
        // The table is made on the first question and filled from a const method without a lock,
        // so one thread at a time may ask.
        if (_known.empty()) _known.assign(KnownCharacters, 0);
        if (const std::uint8_t known = _known[character]) return known == 1;
    }
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's "missing character" glyph, so it counts as not drawn.
    const bool has = hb_font_get_nominal_glyph(static_cast<hb_font_t*>(_shaper), character, &glyph) && glyph != 0;
    if (character < KnownCharacters) _known[character] = has ? 1 : 2;
    return has;
}

// For the bitmap face `glyph` is the character code itself; for a font file it is the glyph's
// index in that file.
bool FontFace::Rasterise(std::uint32_t glyph, int pixelSize, bool italic, GlyphImage& image) const {
    pixelSize = std::max(pixelSize, 1);
    if (IsBitmap()) {
        // Whole multiples of the 5 x 7 glyph, as large as the cell allows.
        const int scale = std::max(1, pixelSize / BitmapFont::CellHeight);
        // A size of 20 gives scale 20 / 9 = 2 and an image of 10 x 14; sizes below 9 still draw at
        // scale 1.
        image.width = BitmapFont::GlyphWidth * scale;
        image.height = BitmapFont::GlyphHeight * scale;
        image.left = 0;
        // The top edge lies a full glyph height above the baseline, so the glyph stands on it.
        image.top = image.height;
        image.alpha.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
        for (int row = 0; row < image.height; ++row)
            for (int column = 0; column < image.width; ++column)
                if (BitmapFont::Pixel(static_cast<char32_t>(glyph), column / scale, row / scale))
                    image.alpha[static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(column)] = 255;
        return true;
    }
    auto* face = static_cast<FT_Face>(_freeType);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Entries are 16.16 fixed point: 0x10000 is 1, and 0x3800 is about 0.22, the shift to the
    // right per unit of height.
    FT_Matrix slant{0x10000, italic ? 0x3800 : 0, 0, 0x10000};
    // The transform stays on the face between calls, so upright text must clear it or it would
    // inherit the last slant.
    FT_Set_Transform(face, italic ? &slant : nullptr, nullptr);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    // Thickens the outline, hence before rendering; FT_LOAD_NO_BITMAP above keeps embedded bitmaps
    // from being loaded instead.
    if (_embolden) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.left = face->glyph->bitmap_left;
    image.top = face->glyph->bitmap_top;
    image.alpha.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    // Source rows lie `pitch` bytes apart, which may exceed the width, so they are packed one by
    // one. The copy is needed because the next glyph loaded reuses the slot.
    for (int row = 0; row < image.height; ++row)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, image.width,
                    image.alpha.begin() + static_cast<std::ptrdiff_t>(row) * image.width);
    return true;
}

}  // namespace Platform
