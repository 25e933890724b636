#pragma once
// A picture asset: a named area of a texture, in pixels.
#include <memory>
#include <string>
#include <utility>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace Platform {

class Texture2D;

/// Immutable picture description shared by the elements that show it (hold it by shared_ptr).
/// Headless, there are no pixels: the name and the rectangle are what layouts need.
class Sprite {
public:
    /// `textureSize` zero: the sprite is its whole texture (it starts at the texture's corner).
    explicit Sprite(std::string name, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                    Vector2 textureSize = {})
        : _name(std::move(name)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _textureSize(textureSize) {}

    /// A sprite of a picture made at run time (a photo): it keeps the texture alive.
    /// `rect` is in pixels of the texture; `pivot` normalised within it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit);
    /// The whole texture, pivot at the lower left corner, 100 pixels per unit; null without a texture.
    static std::shared_ptr<Sprite> FromWholeTexture(std::shared_ptr<const Texture2D> texture);

    /// The picture behind a run-time sprite; null for a sprite described by name only.
    const std::shared_ptr<const Texture2D>& GetTexture() const { return _texture; }

    const std::string& Name() const { return _name; }
    /// The area of the texture in pixels.
    const Rect& GetRect() const { return _rect; }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    /// Normalised point of the rectangle the sprite is placed by.
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Pixels of each side (left, bottom, right, top) that a sliced image keeps unstretched.
    Vector4 Border() const { return _border; }
    void SetBorder(Vector4 border) { _border = border; }
    /// The sprite's area in texture coordinates: (left, bottom, right, top) over 0..1.
    Vector4 OuterUV() const {
        const float w = _textureSize.x > 0 ? _textureSize.x : _rect.x + _rect.width;
        const float h = _textureSize.y > 0 ? _textureSize.y : _rect.y + _rect.height;
        if (w <= 0 || h <= 0) return {};
        return {_rect.x / w, _rect.y / h, (_rect.x + _rect.width) / w, (_rect.y + _rect.height) / h};
    }

private:
    std::string _name;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector2 _textureSize;
    Vector4 _border;
    std::shared_ptr<const Texture2D> _texture;
};

}  // namespace Platform
