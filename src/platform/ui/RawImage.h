#pragma once
// A UI element that shows a texture (or a rectangle of it) directly, without a sprite, as data.
#include <memory>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class Texture2D;

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
    /// The shown part of the texture in normalised coordinates (the whole texture by default).
    const Rect& UVRect() const { return _uvRect; }
    void SetUVRect(Rect rect) { _uvRect = rect; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Platform
