#pragma once
// An image drawn with a linear gradient of up to eight colour stops along a direction, through
// the kit's gradient shader: the stops go to the material on every rebuild.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace Wendax::UI {

struct GradientStop {
    Platform::Color color = Platform::Color::white;
    /// 0 to 1 along the gradient.
    float location = 0;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

/// Main thread.
class LinearMultipleGradientImage : public Platform::Image {
public:
    static constexpr int MaxGradientStopsCount = 8;
    static constexpr const char* ShaderName = "Wendax/UI/LinearMultipleGradient";

    LinearMultipleGradientImage() = default;
    LinearMultipleGradientImage(const LinearMultipleGradientImage&) = default;

    const std::vector<GradientStop>& Stops() const { return _stops; }
    /// The first eight stops are kept.
    void SetStops(std::vector<GradientStop> stops);
    Platform::Vector2 GradientDirection() const { return _gradientDirection; }
    void SetGradientDirection(Platform::Vector2 direction) {
        _gradientDirection = direction;
        SetMaterialDirty();
    }
    /// The material property of stop `index`'s colour, and of its location.
    static int StopColorId(int index);
    static int StopLocationId(int index);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LinearMultipleGradientImage>(*this); }
    std::shared_ptr<Platform::Material> GetModifiedMaterial(const std::shared_ptr<Platform::Material>& base) const override;

private:
    Platform::Vector2 _gradientDirection{1, 0};
    std::vector<GradientStop> _stops{{Platform::Color::white, 0}, {{1, 1, 1, 0}, 1}};
    // Made while drawing, which reads the graphic as const; stops beyond the count keep their
    // earlier values in it.
    mutable std::shared_ptr<Platform::Material> _material;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::LinearMultipleGradientImage, "Wendax.UI.LinearMultipleGradientImage")
