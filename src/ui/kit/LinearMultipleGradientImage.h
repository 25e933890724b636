#pragma once
// An image drawn with a linear gradient of up to eight colour stops along a direction, through
// the kit's gradient shader: the stops go to the material on every rebuild.
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "ui/kit/ShaderImages.h"

namespace Wendax::UI {

struct GradientStop {
    Platform::Color color = Platform::Color::white;
    /// 0 to 1 along the gradient.
    float location = 0;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

/// Stop i goes to the material's "_GradientStopColors{i}" and "_GradientStopLocations{i}" (a
/// material holds no arrays here), the count to "_GradientStopsCount"; entries past the count
/// keep their earlier values. Main thread.
class LinearMultipleGradientImage : public ShaderImage {
public:
    static constexpr int MaxGradientStopsCount = 8;
    static constexpr const char* ShaderName = "Wendax/UI/LinearMultipleGradient";
    static constexpr const char* GradientDirectionFieldName = "_gradientDirection";
    static constexpr const char* StopsFieldName = "_stops";

    LinearMultipleGradientImage() = default;
    LinearMultipleGradientImage(const LinearMultipleGradientImage&) = default;
    static std::shared_ptr<Platform::Material> DefaultGradientMaterial();

    const std::vector<GradientStop>& Stops() const { return _stops; }
    /// More than eight: the first eight are kept, logged.
    void SetStops(std::vector<GradientStop> stops);
    Platform::Vector2 GradientDirection() const { return _gradientDirection; }
    /// A change below 1e-10 (squared) is none.
    void SetGradientDirection(Platform::Vector2 direction);
    /// The material property of stop `index`'s colour, and of its location.
    static int StopColorId(int index);
    static int StopLocationId(int index);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LinearMultipleGradientImage>(*this); }
    std::shared_ptr<Platform::Material> DefaultShaderMaterial() const override { return DefaultGradientMaterial(); }
    void WriteProperties(Platform::Material& material, Platform::MaterialPropertyBlock& textures) const override;

private:
    Platform::Vector2 _gradientDirection{1, 0};
    std::vector<GradientStop> _stops{{Platform::Color::white, 0}, {{1, 1, 1, 0}, 1}};
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::LinearMultipleGradientImage, "Wendax.UI.LinearMultipleGradientImage")
