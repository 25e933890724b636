/*
 * Builds sprites that hold a run-time texture: FromWholeTexture works out a rectangle covering the
 * full picture and passes it to Create, which attaches the texture.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture2D.h"

namespace Platform {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    // Measured before the move below empties `texture`. Without a texture the size stays zero, and
    // OuterUV falls back to the rectangle's far edges.
    const Vector2 size = texture ? Vector2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                                 : Vector2{};
    auto sprite = std::make_shared<Sprite>(std::string(), rect, pivot, pixelsPerUnit, size);
    sprite->_texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromWholeTexture(std::shared_ptr<const Texture2D> texture) {
    if (!texture) return nullptr;
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, {0.0f, 0.0f}, 100.0f);
}

}  // namespace Platform
