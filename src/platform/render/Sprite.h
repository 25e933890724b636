#pragma once
// A picture asset: a named area of a texture, in pixels.
#include <string>
#include <utility>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Platform {

/// Immutable picture description shared by the elements that show it (hold it by shared_ptr).
/// Headless, there are no pixels: the name and the rectangle are what layouts need.
class Sprite {
public:
    explicit Sprite(std::string name, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f)
        : _name(std::move(name)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

    const std::string& Name() const { return _name; }
    /// The area of the texture in pixels.
    const Rect& GetRect() const { return _rect; }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    /// Normalised point of the rectangle the sprite is placed by.
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    std::string _name;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
};

}  // namespace Platform
