#pragma once
// Images with rounded corners: two shapes that build their own mesh from a sprite, and a sprite
// clipped to rounded corners by a shader.
#include <algorithm>
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/kit/BaseSpriteImage.h"

namespace Wendax::UI {

/// A rounded rectangle of sixteen vertices: four corner squares (the sprite's quarters), four edge
/// strips and the centre. Each corner's radius is held to half the smaller side; radii are never
/// below 0. While the corners are linked `Radius` serves all four.
class RoundedRectImage : public BaseSpriteImage {
public:
    RoundedRectImage() = default;
    RoundedRectImage(const RoundedRectImage&) = default;

    bool IsCornersLinked() const { return _isCornersLinked; }
    void SetIsCornersLinked(bool linked);
    float Radius() const { return _radius; }
    /// Marks the mesh dirty only while the corners are linked.
    void SetRadius(float radius);
    float LeftBottomRadius() const { return _leftBottomRadius; }
    float LeftTopRadius() const { return _leftTopRadius; }
    float RigthTopRadius() const { return _rigthTopRadius; }
    float RightBottomRadius() const { return _rightBottomRadius; }
    /// Each marks the mesh dirty only while the corners are not linked.
    void SetLeftBottomRadius(float radius) { SetCorner(_leftBottomRadius, radius); }
    void SetLeftTopRadius(float radius) { SetCorner(_leftTopRadius, radius); }
    void SetRigthTopRadius(float radius) { SetCorner(_rigthTopRadius, radius); }
    void SetRightBottomRadius(float radius) { SetCorner(_rightBottomRadius, radius); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoundedRectImage>(*this); }
    void OnPopulateMesh(Platform::VertexHelper& vh) const override;

private:
    void SetCorner(float& corner, float radius);
    /// 0 left-bottom, 1 right-bottom, 2 right-top, 3 left-top; `Radius` while linked or for
    /// another index.
    float GetRadius(int index) const;

    bool _isCornersLinked = true;
    float _radius = 40.0f;
    float _leftBottomRadius = 40.0f;
    float _leftTopRadius = 40.0f;
    float _rigthTopRadius = 40.0f;
    float _rightBottomRadius = 40.0f;
};

/// A rounded bar filled from the left to a fraction of its width: a fill that ends inside a cap
/// shows the cap cut off, not squeezed. The fill is kept within 0..1 (NaN reads as 0).
class RoundedRectFillImage : public BaseSpriteImage {
public:
    RoundedRectFillImage() = default;
    RoundedRectFillImage(const RoundedRectFillImage&) = default;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Fill() const { return _fillAmount; }
    void SetFill(float fill);
    /// A tween of the fill to clamp01(`endValue`) through the clamping setter; its target is the
    /// image (reached through a handle, so it writes nowhere once the image is gone).
    Platform::Tweening::Tween DOFillAmount(float endValue, float duration);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoundedRectFillImage>(*this); }
    void OnPopulateMesh(Platform::VertexHelper& vh) const override;

private:
    float _radius = 40.0f;
    float _fillAmount = 1.0f;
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
