#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/core/ProcessState.h"

namespace Platform {

namespace {

float& Distance() {
    static float distance = QualitySettings::DefaultShadowDistance;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { distance = QualitySettings::DefaultShadowDistance; });
    return distance;
}

}  // namespace

float QualitySettings::ShadowDistance() { return Distance(); }

void QualitySettings::SetShadowDistance(float distance) { Distance() = std::max(0.0f, distance); }

}  // namespace Platform
