#pragma once
// Images drawn through a shader of the kit, fed from their own fields:
//   ShaderImage              base: the shader's shared default material and a private copy per image
//   ColorRampImage           a colour ramp texture
//   GlobalCheckerboardImage  a two-colour checkerboard
//   MaskedFillImage          a second texture with a fill ratio and a colour
//   OverlayByChannelsImage   one overlay colour per channel of the sprite
//   RepetitivePatternImage   a repeated line pattern
// (the gradient of up to eight stops is LinearMultipleGradientImage). A change of a field marks
// the material dirty; the copy is written when the image is next drawn. Main thread.
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Wendax::UI {

/// Draws with a private copy of the material the masking step makes from its base (the shader's
/// shared default material when it has none of its own); the copy is remade when that material
/// changes and dropped when the image is disabled.
class ShaderImage : public Platform::Image {
public:
    /// The texture properties of the copy (a material carries its main texture only), set with
    /// the others when the copy is written.
    const Platform::MaterialPropertyBlock& TextureProperties() const { return _textures; }

protected:
    ShaderImage() = default;
    /// A copy takes the settings, not the materials.
    ShaderImage(const ShaderImage& other) : Image(other) {}

    /// The shader's shared material, or null to draw with the graphic's own default.
    virtual std::shared_ptr<Platform::Material> DefaultShaderMaterial() const = 0;
    /// Writes the image's fields into its copy.
    virtual void WriteProperties(Platform::Material& material, Platform::MaterialPropertyBlock& textures) const = 0;
    std::shared_ptr<Platform::Material> GetModifiedMaterial(const std::shared_ptr<Platform::Material>& base) const override;
    void OnDisable() override;

    /// Within 1e-10 (squared distance).
    static bool Near(Platform::Color a, Platform::Color b);
    /// Within the larger of 1e-6 of the larger magnitude and 8 times the smallest float.
    static bool Approximately(float a, float b);
    /// The material of a shader found by name, made once and kept for the run.
    static std::shared_ptr<Platform::Material> MaterialOf(const char* shader, std::shared_ptr<Platform::Material>& slot);

private:
    mutable std::shared_ptr<Platform::Material> _baseMaterial;
    mutable std::shared_ptr<Platform::Material> _instanceMaterial;
    mutable Platform::MaterialPropertyBlock _textures;
};

class ColorRampImage : public ShaderImage {
public:
    static constexpr const char* ShaderName = "Wendax/UI/ColorRampTexture";
    static constexpr const char* ColorRampFieldName = "_colorRamp";
    ColorRampImage() = default;
    ColorRampImage(const ColorRampImage&) = default;
    static std::shared_ptr<Platform::Material> DefaultCheckerboardMaterial();

    const std::shared_ptr<const Platform::Sprite>& ColorRamp() const { return _colorRamp; }
    void SetColorRamp(std::shared_ptr<const Platform::Sprite> ramp);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ColorRampImage>(*this); }
    std::shared_ptr<Platform::Material> DefaultShaderMaterial() const override { return DefaultCheckerboardMaterial(); }
    void WriteProperties(Platform::Material& material, Platform::MaterialPropertyBlock& textures) const override;

private:
    std::shared_ptr<const Platform::Sprite> _colorRamp;
};

class GlobalCheckerboardImage : public ShaderImage {
public:
    static constexpr const char* ShaderName = "Wendax/UI/GlobalCheckerboard";
    static constexpr const char* ColorAFieldName = "_colorA";
    static constexpr const char* ColorBFieldName = "_colorB";
    static constexpr const char* TileSizeFieldName = "_tileSize";
    GlobalCheckerboardImage() = default;
    GlobalCheckerboardImage(const GlobalCheckerboardImage&) = default;
    static std::shared_ptr<Platform::Material> DefaultCheckerboardMaterial();

    Platform::Color ColorA() const { return _colorA; }
    void SetColorA(Platform::Color color);
    Platform::Color ColorB() const { return _colorB; }
    void SetColorB(Platform::Color color);
    float TileSize() const { return _tileSize; }
    void SetTileSize(float size);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GlobalCheckerboardImage>(*this); }
    std::shared_ptr<Platform::Material> DefaultShaderMaterial() const override { return DefaultCheckerboardMaterial(); }
    void WriteProperties(Platform::Material& material, Platform::MaterialPropertyBlock& textures) const override;

private:
    Platform::Color _colorA = Platform::Color::white;
    Platform::Color _colorB = Platform::Color::black;
    float _tileSize = 1;
};

/// Takes over the graphic's colour: `color` reaches the shader as "_Color" while the vertices
/// keep the image's own colour.
class MaskedFillImage : public ShaderImage {
public:
    static constexpr const char* ShaderName = "Wendax/UI/MaskedFillImage";
    static constexpr const char* FillFieldName = "_fill";
    static constexpr const char* RatioFieldName = "_ratio";
    static constexpr const char* ColorFieldName = "_color";
    MaskedFillImage() = default;
    MaskedFillImage(const MaskedFillImage&) = default;
    static std::shared_ptr<Platform::Material> DefaultMaskedMaterial();

    const std::shared_ptr<const Platform::Sprite>& Fill() const { return _fill; }
    void SetFill(std::shared_ptr<const Platform::Sprite> fill);
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);
    Platform::Color color() const { return _color; }
    void set_color(Platform::Color color);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MaskedFillImage>(*this); }
    std::shared_ptr<Platform::Material> DefaultShaderMaterial() const override { return DefaultMaskedMaterial(); }
    void WriteProperties(Platform::Material& material, Platform::MaterialPropertyBlock& textures) const override;

private:
    std::shared_ptr<const Platform::Sprite> _fill;
    float _ratio = 1;
    Platform::Color _color = Platform::Color::white;
};

/// The red channel's overlay is the graphic's own colour.
class OverlayByChannelsImage : public ShaderImage {
public:
    static constexpr const char* ShaderName = "Wendax/UI/OverlayByChannels";
    OverlayByChannelsImage() = default;
    OverlayByChannelsImage(const OverlayByChannelsImage&) = default;
    static std::shared_ptr<Platform::Material> defaultOverlayMaterial();

    Platform::Color OverlayRChannel() const { return GetColor(); }
    void SetOverlayRChannel(Platform::Color color);
    Platform::Color OverlayGChannel() const { return _overlayGChannel; }
    void SetOverlayGChannel(Platform::Color color);
    Platform::Color OverlayBChannel() const { return _overlayBChannel; }
    void SetOverlayBChannel(Platform::Color color);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OverlayByChannelsImage>(*this); }
    std::shared_ptr<Platform::Material> DefaultShaderMaterial() const override { return defaultOverlayMaterial(); }
    void WriteProperties(Platform::Material& material, Platform::MaterialPropertyBlock& textures) const override;

private:
    Platform::Color _overlayGChannel{0, 0, 0, 0};
    Platform::Color _overlayBChannel{0, 0, 0, 0};
};

/// Its rectangle's aspect (width / height) is taken whenever the rectangle changes; 0 until then.
class RepetitivePatternImage : public ShaderImage {
public:
    static constexpr const char* ShaderName = "Wendax/UI/RepetitivePattern";
    static constexpr const char* ColorFieldName = "_color";
    static constexpr const char* AspectRatioFieldName = "_aspectRatio";
    static constexpr const char* ScaleFieldName = "_scale";
    static constexpr const char* LineShiftFieldName = "_lineShift";
    static constexpr const char* LineSpacingFieldName = "_lineSpacing";
    RepetitivePatternImage() = default;
    RepetitivePatternImage(const RepetitivePatternImage&) = default;
    /// Null (logged once) when the shader is not registered: the graphic's default is used.
    static std::shared_ptr<Platform::Material> DefaultPatternMaterial();

    Platform::Color Color() const { return _color; }
    void SetColor(Platform::Color color);
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float value) { SetApprox(_aspectRatio, value); }
    float Scale() const { return _scale; }
    void SetScale(float value) { SetApprox(_scale, value); }
    float LineShift() const { return _lineShift; }
    void SetLineShift(float value) { SetApprox(_lineShift, value); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { SetApprox(_lineSpacing, value); }
    float RectTransformAspect() const { return _rectTransformAspect; }
    void OnRectTransformDimensionsChange() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RepetitivePatternImage>(*this); }
    std::shared_ptr<Platform::Material> DefaultShaderMaterial() const override { return DefaultPatternMaterial(); }
    void WriteProperties(Platform::Material& material, Platform::MaterialPropertyBlock& textures) const override;

private:
    void SetApprox(float& field, float value) {
        if (Approximately(field, value)) return;
        field = value;
        SetMaterialDirty();
    }

    Platform::Color _color = Platform::Color::white;
    float _aspectRatio = 1;
    float _scale = 1;
    float _lineShift = 0;
    float _lineSpacing = 0;
    float _rectTransformAspect = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::ColorRampImage, "Wendax.UI.ColorRampImage")
PLATFORM_TYPE_NAME(Wendax::UI::GlobalCheckerboardImage, "Wendax.UI.GlobalCheckerboardImage")
PLATFORM_TYPE_NAME(Wendax::UI::MaskedFillImage, "Wendax.UI.MaskedFillImage")
PLATFORM_TYPE_NAME(Wendax::UI::OverlayByChannelsImage, "Wendax.UI.OverlayByChannelsImage")
PLATFORM_TYPE_NAME(Wendax::UI::RepetitivePatternImage, "Wendax.UI.RepetitivePatternImage")
