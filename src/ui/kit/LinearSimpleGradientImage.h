#pragma once
// An image drawn with a two-colour linear gradient: the graphic's own colour at the start and a
// second colour at the end. In its least form the gradient is carried, not drawn: the image is
// drawn in its own colour, whose alpha fades the whole.
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace Wendax::UI {

/// Main thread.
class LinearSimpleGradientImage : public Platform::Image {
public:
    LinearSimpleGradientImage() = default;
    LinearSimpleGradientImage(const LinearSimpleGradientImage&) = default;

    Platform::Color SecondColor() const { return _secondColor; }
    void SetSecondColor(Platform::Color color) {
        _secondColor = color;
        SetMaterialDirty();
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LinearSimpleGradientImage>(*this); }

private:
    Platform::Color _secondColor = Platform::Color::white;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::LinearSimpleGradientImage, "Wendax.UI.LinearSimpleGradientImage")
