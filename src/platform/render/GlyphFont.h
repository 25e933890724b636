#pragma once
// A font whose glyphs the engine renders on demand into one glyph texture: per character its
// advance, its box around the pen and its corners in the texture.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"

namespace Platform {

class Material;
class Texture2D;

/// One glyph at a size, in font units: the pen moves by `advance`; the box spans `minX`..`maxX`
/// and `minY`..`maxY` around the pen on the baseline; the uv corners lie in the glyph texture (a
/// glyph stored flipped has its top-left u or v above its bottom-right one).
struct CharacterInfo {
    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    Vector2 uvTopLeft, uvTopRight, uvBottomRight, uvBottomLeft;
};

/// Shared by the texts that use it (hold it by shared_ptr). Its glyphs are given by character at
/// its own size; asked at another size, their metrics scale with it. Asking for characters at a
/// size it has not rendered yet rebuilds its texture, which every subscriber of TextureRebuilt
/// hears. Main thread.
class GlyphFont {
public:
    /// `ascent` and `lineHeight` in units of the font's own size `fontSize`.
    GlyphFont(std::string name, int fontSize, int ascent, int lineHeight);

    const std::string& Name() const { return _name; }
    /// The size its glyphs and metrics are given at.
    int FontSize() const { return _fontSize; }
    int Ascent() const { return _ascent; }
    int LineHeight() const { return _lineHeight; }
    /// The material that draws it, its main texture the glyph texture.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }

    void SetCharacter(char32_t character, const CharacterInfo& info) { _characters[character] = info; }
    /// The glyph at `size` (0: the font's own); false for a character the font lacks.
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size = 0) const;
    /// Makes the glyphs of `text` (UTF-8) ready at `size`; a new size rebuilds the texture.
    void RequestCharactersInTexture(std::string_view text, int size = 0);
    /// Times characters were asked for.
    int RequestCount() const { return _requests; }
    /// Renders the texture again (as the engine does when it runs out of room), telling everyone.
    void RebuildTexture();

    /// Raised with the font whose glyph texture was rebuilt.
    static Event<GlyphFont&>& TextureRebuilt();

private:
    std::string _name;
    int _fontSize;
    int _ascent;
    int _lineHeight;
    std::shared_ptr<Material> _material;
    std::map<char32_t, CharacterInfo> _characters;
    std::set<int> _sizes;
    int _requests = 0;
};

}  // namespace Platform
