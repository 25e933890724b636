/*
 * Looks up glyph metrics by character, scaling them to the asked size, and raises one event shared
 * by all fonts when a new size is requested.
 */
#include "platform/render/GlyphFont.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace Platform {

GlyphFont::GlyphFont(std::string name, int fontSize, int ascent, int lineHeight)
    : _name(std::move(name)), _fontSize(fontSize > 0 ? fontSize : 1), _ascent(ascent), _lineHeight(lineHeight),
      _material(std::make_shared<Material>(_name)) {
    _material->SetMainTexture(Texture2D::WhiteTexture());
    // Requests at the font's own size therefore never rebuild.
    _sizes.insert(_fontSize);
}

bool GlyphFont::GetCharacterInfo(char32_t character, CharacterInfo& info, int size) const {
    const auto found = _characters.find(character);
    if (found == _characters.end()) return false;
    info = found->second;
    if (size > 0 && size != _fontSize) {
        const float scale = static_cast<float>(size) / static_cast<float>(_fontSize);
        // Halves round away from zero: from size 20 to 30, 7 becomes 11 and -7 becomes -11.
        const auto scaled = [scale](int value) { return static_cast<int>(std::lround(static_cast<float>(value) * scale)); };
        info.advance = scaled(info.advance);
        info.minX = scaled(info.minX);
        info.maxX = scaled(info.maxX);
        info.minY = scaled(info.minY);
        info.maxY = scaled(info.maxY);
    }
    return true;
}

void GlyphFont::RequestCharactersInTexture(std::string_view, int size) {
    ++_requests;
    if (size <= 0) size = _fontSize;
    // The size is recorded before the event goes out, so a subscriber asking for it again starts
    // no second rebuild.
    if (_sizes.insert(size).second) RebuildTexture();
}

void GlyphFont::RebuildTexture() { TextureRebuilt().Raise(*this); }

Event<GlyphFont&>& GlyphFont::TextureRebuilt() {
    static Event<GlyphFont&> rebuilt;
    return rebuilt;
}

}  // namespace Platform
