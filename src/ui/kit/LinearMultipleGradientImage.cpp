/*
 * Holds a list of colour stops and a direction and hands them to a shader material. The setters
 * only store values and mark the material dirty; WriteProperties later copies the stored state
 * into the material it is given. SetStops keeps the list within the limit, and WriteProperties
 * relies on that.
 */
#include "ui/kit/LinearMultipleGradientImage.h"

#include <string>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

// The static pointer is one slot shared by all images of this class. The registration is made once
// and empties the slot on a process reset, so the next call passes MaterialOf an empty pointer.
std::shared_ptr<Platform::Material> LinearMultipleGradientImage::DefaultGradientMaterial() {
    static std::shared_ptr<Platform::Material> material;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Ui, [] { material.reset(); });
    return MaterialOf(ShaderName, material);
}

// Stops are stored in the order given, with locations neither sorted nor clamped. Unlike the
// direction setter, this marks the material dirty even when nothing changed.
void LinearMultipleGradientImage::SetStops(std::vector<GradientStop> stops) {
    if (stops.size() > MaxGradientStopsCount) {
        Platform::Console::LogWarning("LinearMultipleGradientImage '" + Name() + "': " + std::to_string(stops.size()) +
                                      " gradient stops, the first " + std::to_string(MaxGradientStopsCount) + " are drawn.");
        stops.resize(MaxGradientStopsCount);
    }
    _stops = std::move(stops);
    SetMaterialDirty();
}

// The comparison is with the last accepted direction, so a run of tiny steps is taken once their
// sum passes about 0.00001. The vector is stored without normalizing.
void LinearMultipleGradientImage::SetGradientDirection(Platform::Vector2 direction) {
    const Platform::Vector2 d = direction - _gradientDirection;
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    _gradientDirection = direction;
    SetMaterialDirty();
}

int LinearMultipleGradientImage::StopColorId(int index) {
    return Platform::Material::PropertyToID("_GradientStopColors" + std::to_string(index));
}

int LinearMultipleGradientImage::StopLocationId(int index) {
    return Platform::Material::PropertyToID("_GradientStopLocations" + std::to_string(index));
}

// Property names are numbered from 0, so three stops fill entries 0 to 2. After a change from five
// stops to two, entries 2 to 4 still hold old values and the count is what tells them apart.
void LinearMultipleGradientImage::WriteProperties(Platform::Material& m, Platform::MaterialPropertyBlock&) const {
    static const int count = Platform::Material::PropertyToID("_GradientStopsCount");
    static const int direction = Platform::Material::PropertyToID("_GradientDirection");
    m.SetVector(direction, {_gradientDirection.x, _gradientDirection.y, 0, 0});
    m.SetInt(count, static_cast<int>(_stops.size()));
    for (std::size_t i = 0; i < _stops.size(); ++i) {
        m.SetColor(StopColorId(static_cast<int>(i)), _stops[i].color);
        m.SetFloat(StopLocationId(static_cast<int>(i)), _stops[i].location);
    }
}

}  // namespace Wendax::UI
