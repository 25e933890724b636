#pragma once
// Images with rounded corners (the mesh is built by the renderer; headless they are data).
#include <algorithm>
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace Wendax::UI {

/// A rounded rectangle; the corner radius is never below 0.
class RoundedRectImage : public Platform::Image {
public:
    RoundedRectImage() = default;
    RoundedRectImage(const RoundedRectImage&) = default;
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = std::max(0.0f, radius); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoundedRectImage>(*this); }

private:
    float _radius = 0.0f;
};

/// A rounded rectangle filled to a fraction of its width; the fill is kept within 0..1 (NaN reads
/// as 0).
class RoundedRectFillImage : public RoundedRectImage {
public:
    RoundedRectFillImage() = default;
    RoundedRectFillImage(const RoundedRectFillImage&) = default;
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = fill > 0.0f ? std::min(fill, 1.0f) : 0.0f; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoundedRectFillImage>(*this); }

private:
    float _fill = 0.0f;
};

/// A sprite drawn inside a rectangle with rounded corners by the shader
/// "Wendax/UI/RoundedRectSourceImage". It draws with a private copy of its material carrying its
/// own colour, radius, edge and clip (never saved); the copy goes when it is disabled.
class RoundedRectSourceImage : public Platform::Image {
public:
    static constexpr const char* ShaderName = "Wendax/UI/RoundedRectSourceImage";
    // Names of the fields as the scene editor's inspector shows them.
    static constexpr const char* ColorFieldName = "_color";
    static constexpr const char* RadiusFieldName = "_radius";
    static constexpr const char* EdgeWidthFieldName = "_edgeWidth";
    static constexpr const char* ThresholdFieldName = "_threshold";
    static constexpr const char* BorderClipFieldName = "_borderClip";

    RoundedRectSourceImage() = default;
    /// A copy takes the settings, not the cached materials.
    RoundedRectSourceImage(const RoundedRectSourceImage& other)
        : Image(other), _color(other._color), _radius(other._radius), _edgeWidth(other._edgeWidth),
          _threshold(other._threshold), _borderClip(other._borderClip) {}

    /// The material of the shader, shared by every such image without one of its own.
    static const std::shared_ptr<Platform::Material>& DefaultMaterial();

    /// Marks the material dirty when the sprite changes.
    void SetSprite(std::shared_ptr<const Platform::Sprite> sprite);
    /// Its own colour, not the vertex tint; a change below 1e-10 (squared) is none.
    Platform::Color Color() const { return _color; }
    void SetColor(Platform::Color color);
    void SetShape(float radius, float edgeWidth, float threshold, Platform::Vector2 borderClip) {
        _radius = radius;
        _edgeWidth = edgeWidth;
        _threshold = threshold;
        _borderClip = borderClip;
        SetMaterialDirty();
    }
    /// Its size goes into the material too.
    void OnRectTransformDimensionsChange() override {
        Image::OnRectTransformDimensionsChange();
        SetMaterialDirty();
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoundedRectSourceImage>(*this); }
    void OnDisable() override;
    std::shared_ptr<Platform::Material> GetModifiedMaterial(const std::shared_ptr<Platform::Material>& base) const override;

private:
    Platform::Color _color = Platform::Color::white;
    float _radius = 0.5f;
    float _edgeWidth = 0.01f;
    float _threshold = 0.0f;
    Platform::Vector2 _borderClip;
    // Made while drawing, which reads the graphic as const.
    mutable std::shared_ptr<Platform::Material> _cachedMaterial;
    mutable std::shared_ptr<Platform::Material> _privateMaterial;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::RoundedRectImage, "Wendax.UI.RoundedRectImage")
PLATFORM_TYPE_NAME(Wendax::UI::RoundedRectFillImage, "Wendax.UI.RoundedRectFillImage")
PLATFORM_TYPE_NAME(Wendax::UI::RoundedRectSourceImage, "Wendax.UI.RoundedRectSourceImage")
