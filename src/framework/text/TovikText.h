#pragma once
// A world-space text laid out in a glyph font: wrapped to a width and a height, aligned, and built
// as its own mesh of one quad per visible glyph, with an eight-way outline and a drop shadow made
// of extra quads. Its alpha goes to the material, so opaque texts of one font share a material.
//   TovikTextInfo   the wrapped lines and their widths
//   TovikText       the component (on an object with a mesh filter and a mesh renderer)
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {
class GlyphFont;
struct CharacterInfo;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Platform

namespace Tovik {

enum class HorizontalAlignment : std::int32_t { Center = 0, Left = 1, Right = 2 };
enum class VerticalAlignment : std::int32_t { Center = 0, Top = 1, Bottom = 2 };
/// Flags: both may be set.
enum class TextEffect : std::int32_t { None = 0, Outline = 1, Shadow = 2 };
enum class DirtyFlags : std::int32_t { None = 0, Mesh = 1, Material = 2 };

/// The lines of a wrapped text (words joined by single spaces) and their widths in font units.
struct TovikTextInfo {
    std::vector<std::u32string> String;
    std::vector<float> Length;

    void Append(std::u32string line, float length) {
        String.push_back(std::move(line));
        Length.push_back(length);
    }
    /// Characters of all lines, spaces included.
    int TotalCount() const;
    float MaxLength() const;
};

/// Built again in the frame after a change (every frame it runs UpdateView). Main thread.
class TovikText : public Platform::Component {
public:
    static constexpr const char* Shader = "TovikText/Alpha";
    /// The material property the text's alpha goes to.
    static constexpr const char* AlphaColorProperty = "_AlphaColor";

    TovikText();
    /// A copy takes the settings, not the mesh, materials or caches.
    TovikText(const TovikText& other);
    ~TovikText() override;

    // Setters of the current value do nothing; each marks what must be rebuilt.
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const std::shared_ptr<Platform::GlyphFont>& Font() const { return _font; }
    void SetFont(std::shared_ptr<Platform::GlyphFont> font);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { Change(_fontSize, size); }
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { Change(_characterSize, size); }
    Platform::Color Color() const { return _color; }
    /// A changed alpha marks the material, a changed r, g or b the mesh.
    void SetColor(Platform::Color color);
    Platform::Color SolidColor() const { return _color.WithAlpha(1); }
    HorizontalAlignment Horizontal() const { return _horizontal; }
    void SetHorizontal(HorizontalAlignment value) { Change(_horizontal, value); }
    VerticalAlignment Vertical() const { return _vertical; }
    void SetVertical(VerticalAlignment value) { Change(_vertical, value); }
    int SpacingX() const { return _spacingX; }
    void SetSpacingX(int value) { Change(_spacingX, value); }
    int SpacingY() const { return _spacingY; }
    void SetSpacingY(int value) { Change(_spacingY, value); }
    /// Below 1 no wrapping; negative: nothing is drawn.
    int MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(int value) { Change(_maxWidth, value); }
    /// Below 1 no limit; negative: nothing is drawn.
    int MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(int value) { Change(_maxHeight, value); }
    /// A space right after a digit is no break point.
    bool BreakDigits() const { return _breakDigits; }
    void SetBreakDigits(bool value) { Change(_breakDigits, value); }
    TextEffect Effect() const { return _effect; }
    void SetEffect(TextEffect value) { Change(_effect, value); }
    bool IsOutlineActive() const { return Has(TextEffect::Outline); }
    bool IsShadowActive() const { return Has(TextEffect::Shadow); }
    bool IsNoEffectsActive() const { return _effect == TextEffect::None; }
    // These mark the mesh only while their effect is on.
    float OutlineSize() const { return _outlineSize; }
    void SetOutlineSize(float value);
    Platform::Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Platform::Color value);
    Platform::Vector2 ShadowOffset() const { return _shadowOffset; }
    void SetShadowOffset(Platform::Vector2 value);
    Platform::Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(Platform::Color value);
    float EffectsShiftZ() const { return _effectsShiftZ; }
    void SetEffectsShiftZ(float value) { Change(_effectsShiftZ, value); }
    int SortingOrder() const { return _sortingOrder; }
    /// Applied to the renderer when there is one.
    void SetSortingOrder(int order);
    /// The object's mesh renderer, looked up once.
    Platform::MeshRenderer* Renderer();

    bool Dirty() const { return _dirty != 0; }
    static constexpr std::int32_t AllDirty = 3;
    /// The laid-out size in font units: the widest line, and the ascent plus a line step per
    /// further line; laid out when not known yet.
    Platform::Vector2 Size();
    /// None without a font, with a negative limit or an empty text.
    std::optional<TovikTextInfo> GetWrappedText();
    /// Requests the glyphs (when asked), then rebuilds what is dirty.
    void UpdateView(bool requestCharacters);
    /// The mesh built last (null before the first build).
    const std::shared_ptr<Platform::Mesh>& GetMesh() const { return _mesh; }

    // Fields as the scene sets them.
    std::string _text;
    std::shared_ptr<Platform::GlyphFont> _font;
    int _fontSize = 24;
    float _characterSize = 1;
    Platform::Color _color = Platform::Color::white;
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Center;
    int _spacingX = 0;
    int _spacingY = 0;
    int _maxWidth = 0;
    int _maxHeight = 0;
    bool _breakDigits = true;
    TextEffect _effect = TextEffect::None;
    float _outlineSize = 0;
    Platform::Color _outlineColor{1, 0, 0, 1};
    Platform::Vector2 _shadowOffset{3, -3};
    Platform::Color _shadowColor{0, 0, 0, 0.3f};
    float _effectsShiftZ = 0.1f;
    int _sortingOrder = 0;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TovikText>(*this); }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Mark(DirtyFlags::Mesh);
    }
    bool Has(TextEffect effect) const { return (static_cast<std::int32_t>(_effect) & static_cast<std::int32_t>(effect)) != 0; }
    void Mark(DirtyFlags flag) { _dirty |= static_cast<std::int32_t>(flag); }
    bool IsMarked(DirtyFlags flag) const { return (_dirty & static_cast<std::int32_t>(flag)) != 0; }
    float Ascent() const;
    float LineStep() const;
    void RebuildMesh();
    void UpdateMaterial();
    std::shared_ptr<Platform::Material> MakeMaterial(bool shared) const;
    /// The font's glyph at the text's size (empty for one it lacks), asked of the font once per
    /// character between two calls of ForgetGlyphs.
    const Platform::CharacterInfo& Glyph(char32_t c);
    void ForgetGlyphs();

    struct Buffers;
    std::unique_ptr<Buffers> _buffers;
    std::shared_ptr<Platform::Mesh> _mesh;
    Platform::MeshRenderer* _rendererInternal = nullptr;
    bool _rendererLooked = false;
    Platform::Vector2 _size;
    std::int32_t _dirty = AllDirty;
    Platform::Subscription _fontRebuilt;
};

}  // namespace Tovik

PLATFORM_TYPE_NAME(Tovik::TovikText, "Tovik.TovikText")
