#pragma once
// A UI element that shows a texture (or a rectangle of it) as it is, without a sprite: a picture,
// a render target, a snapshot; as data.
#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// Null shows nothing but the tint.
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    /// The shown part of the texture in normalised coordinates (the whole texture by default).
    const Rect& UVRect() const { return _uvRect; }
    void SetUVRect(Rect rect) { _uvRect = rect; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Platform
