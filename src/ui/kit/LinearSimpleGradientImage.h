#pragma once
// A rectangle whose vertex colours blend two colours along a direction, built as its own mesh.
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "ui/kit/BaseSpriteImage.h"

namespace Wendax::UI {

/// Each corner's colour is colour one + (two - one) * clamp01(its uv . direction), in 8-bit
/// channels. The graphic's own colour does not tint it; its alpha scales the whole, so that a fade
/// of the graphic fades the gradient. Setters ignore a change below 1e-10 (squared). Main thread.
class LinearSimpleGradientImage : public BaseSpriteImage {
public:
    LinearSimpleGradientImage() = default;
    LinearSimpleGradientImage(const LinearSimpleGradientImage&) = default;

    Platform::Vector2 GradientDirection() const { return _gradientDirection; }
    void SetGradientDirection(Platform::Vector2 direction);
    Platform::Color GradientColorOne() const { return _gradientColorOne; }
    void SetGradientColorOne(Platform::Color color);
    /// The gradient's second colour.
    Platform::Color SecondColor() const { return _gradientColorTwo; }
    void SetSecondColor(Platform::Color color);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LinearSimpleGradientImage>(*this); }
    void OnPopulateMesh(Platform::VertexHelper& vh) const override;

private:
    Platform::Vector2 _gradientDirection{1, 0};
    Platform::Color _gradientColorOne = Platform::Color::white;
    Platform::Color _gradientColorTwo{1, 1, 1, 0};
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::LinearSimpleGradientImage, "Wendax.UI.LinearSimpleGradientImage")
