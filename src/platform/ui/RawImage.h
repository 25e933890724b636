#pragma once
// A UI element that shows a texture as it is (a render target, a snapshot).
#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/GpuResources.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// The texture and the part of it shown, as data.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<RenderTexture>& Texture() const { return _texture; }
    /// Null shows nothing but the tint.
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }
    /// The part of the texture shown, in texture fractions (default the whole of it).
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect rect) { _uvRect = rect; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

private:
    std::shared_ptr<RenderTexture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Platform
