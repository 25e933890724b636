#pragma once
// A drop shadow drawn under a UI graphic.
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

}  // namespace Platform
