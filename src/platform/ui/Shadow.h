#pragma once
// A drop shadow drawn under a UI graphic, and an outline drawn around one.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Colour and offset of the shadow, as data.
class Shadow : public Component {
public:
    Shadow() = default;
    Shadow(const Shadow&) = default;

    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(Color color) { _effectColor = color; }
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance) { _effectDistance = distance; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Shadow>(*this); }

private:
    Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _effectDistance{1.0f, -1.0f};
};

/// The shadow drawn on every side of the graphic, as data.
class Outline : public Shadow {
public:
    Outline() = default;
    Outline(const Outline&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Outline>(*this); }
};

}  // namespace Platform
