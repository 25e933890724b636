#include "ui/kit/LinearMultipleGradientImage.h"

#include <string>

namespace Wendax::UI {

void LinearMultipleGradientImage::SetStops(std::vector<GradientStop> stops) {
    if (stops.size() > MaxGradientStopsCount) stops.resize(MaxGradientStopsCount);
    _stops = std::move(stops);
    SetMaterialDirty();
}

int LinearMultipleGradientImage::StopColorId(int index) {
    return Platform::Material::PropertyToID("_GradientStopColors" + std::to_string(index));
}

int LinearMultipleGradientImage::StopLocationId(int index) {
    return Platform::Material::PropertyToID("_GradientStopLocations" + std::to_string(index));
}

std::shared_ptr<Platform::Material> LinearMultipleGradientImage::GetModifiedMaterial(
    const std::shared_ptr<Platform::Material>& base) const {
    static const int count = Platform::Material::PropertyToID("_GradientStopsCount");
    static const int direction = Platform::Material::PropertyToID("_GradientDirection");
    if (!_material) _material = std::make_shared<Platform::Material>(*base);
    auto& m = *_material;
    m.SetVector(direction, {_gradientDirection.x, _gradientDirection.y, 0, 0});
    m.SetInt(count, static_cast<int>(_stops.size()));
    for (std::size_t i = 0; i < _stops.size(); ++i) {
        m.SetColor(StopColorId(static_cast<int>(i)), _stops[i].color);
        m.SetFloat(StopLocationId(static_cast<int>(i)), _stops[i].location);
    }
    return _material;
}

}  // namespace Wendax::UI
