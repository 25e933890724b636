#pragma once
// A UI element that shows a sprite.
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Platform {

/// How an image spreads its sprite over its rectangle.
enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

/// Sprite, tint, fill and aspect settings of a picture, as data.
class Image : public Graphic {
public:
    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    /// Null shows no sprite (a plain tinted rectangle).
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    /// The sprite's name, empty without a sprite.
    std::string SpriteName() const { return _sprite ? _sprite->Name() : std::string(); }

    ImageType GetImageType() const { return _type; }
    void SetImageType(ImageType type) { _type = type; }
    /// Shown part of a Filled image, clamped to [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// The direction a radial fill grows in: clockwise (the default) or counter-clockwise.
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    /// Keeps the sprite's proportions inside the rectangle instead of stretching it.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    std::shared_ptr<const Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace Platform
