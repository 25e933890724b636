/*
 * Supplies the sprite, texture, uv and colour helpers for shapes that build their own mesh. A
 * relative uv is clamped and mapped into the sprite's outer rectangle, which can be inset by half
 * a texel on each side.
 */
#include "ui/kit/BaseSpriteImage.h"

#include <algorithm>

#include "platform/math/Color32.h"
#include "platform/render/Texture2D.h"

namespace Wendax::UI {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void BaseSpriteImage::SetSprite(std::shared_ptr<const Platform::Sprite> sprite) {
    if (sprite == GetSprite()) return;
    Image::SetSprite(std::move(sprite));
    // The texture may differ and the uvs depend on the sprite, so both have to be rebuilt.
    SetMaterialDirty();
    SetVerticesDirty();
}

std::shared_ptr<const Platform::Texture2D> BaseSpriteImage::MainTexture() const {
    if (auto texture = GetMaterial()->MainTexture()) return texture;
    if (const auto& sprite = GetSprite(); sprite && sprite->GetTexture()) return sprite->GetTexture();
    return Platform::Texture2D::WhiteTexture();
}

Platform::Vector4 BaseSpriteImage::GetOuterUvRect(bool fixBounds) const {
    const auto& sprite = GetSprite();
    if (!sprite) return {};
    Platform::Vector4 outer = sprite->OuterUV();
    // An empty or inverted rectangle would collapse the mapping, so the full 0 to 1 range replaces
    // it.
    if (outer.z <= outer.x || outer.w <= outer.y) outer = {0, 0, 1, 1};
    if (!fixBounds) return outer;
    float width = 0, height = 0;
    if (const auto& texture = sprite->GetTexture()) {
        width = static_cast<float>(texture->Width());
        height = static_cast<float>(texture->Height());
    } else if (sprite->Width() > 0 && sprite->Height() > 0 && outer.z > outer.x && outer.w > outer.y) {
        // Without a texture its size is derived from the sprite: 64 wide over u 0 to 0.5 means 128
        // texels.
        width = sprite->Width() / (outer.z - outer.x);
        height = sprite->Height() / (outer.w - outer.y);
    }
    if (width > 0) {
        // At a width of 64 the inset is 0.0078125. A size of 0 skips it, which avoids a division
        // by zero.
        outer.x += 0.5f / width;
        outer.z -= 0.5f / width;
    }
    if (height > 0) {
        outer.y += 0.5f / height;
        outer.w -= 0.5f / height;
    }
    return outer;
}

Platform::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(const Platform::Vector4& outer, Platform::Vector2 uv) {
    // With u from 0.25 to 0.75, 0.5 maps to 0.5 and 1.5 is clamped to give 0.75.
    return {outer.x + (outer.z - outer.x) * Clamp01(uv.x), outer.y + (outer.w - outer.y) * Clamp01(uv.y)};
}

Platform::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(Platform::Vector2 uv) const {
    if (!GetSprite()) return uv;
    return GetAbsoluteUvFromRelated(GetOuterUvRect(false), uv);
}

Platform::Color BaseSpriteImage::VertexColor() const { return Platform::Color(Platform::Color32(GetColor())); }

}  // namespace Wendax::UI
