#pragma once
// Base of the interface shapes that build their own mesh from one small sprite: corners from its
// quarters, edges from its middle row or column, inner areas from its centre.
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/ui/Image.h"
#include "platform/ui/OwnMeshGraphic.h"

namespace Wendax::UI {

/// Each shape gives its vertices a relative uv in [0, 1]^2 that these helpers map into the
/// sprite. Drawn on screen by its own triangles (vertex colours, sprite uvs). Main thread.
class BaseSpriteImage : public Platform::Image, public Platform::IOwnMeshGraphic {
public:
    BaseSpriteImage(const BaseSpriteImage&) = default;

    /// A different sprite is stored and marks the material and the mesh dirty (hides the
    /// image's own setter, so every change goes through here).
    virtual void SetSprite(std::shared_ptr<const Platform::Sprite> sprite);
    /// The material's main texture, else the sprite's, else the plain white texture.
    std::shared_ptr<const Platform::Texture2D> MainTexture() const override;

protected:
    BaseSpriteImage() = default;

    /// The sprite's outer uv rectangle (u min, v min, u max, v max); with `fixBounds` each side
    /// moves inward by half a texel; (0, 0, 0, 0) without a sprite. A sprite known by name only
    /// is its whole picture.
    Platform::Vector4 GetOuterUvRect(bool fixBounds = false) const;
    /// outer.min + (outer.max - outer.min) * clamp01(uv) per axis.
    static Platform::Vector2 GetAbsoluteUvFromRelated(const Platform::Vector4& outer, Platform::Vector2 uv);
    static Platform::Vector2 GetAbsoluteUvFromRelated(const Platform::Vector4& outer, float u, float v) {
        return GetAbsoluteUvFromRelated(outer, Platform::Vector2{u, v});
    }
    /// Through the sprite's own outer rectangle; without a sprite the uv unchanged.
    Platform::Vector2 GetAbsoluteUvFromRelated(Platform::Vector2 uv) const;
    /// The graphic's colour in 8-bit channels, as the vertices carry it.
    Platform::Color VertexColor() const;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::BaseSpriteImage, "Wendax.UI.BaseSpriteImage")
