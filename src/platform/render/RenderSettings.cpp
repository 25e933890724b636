/*
 * Holds the fog switch in a function-local static that both accessors reach through FogFlag, whose
 * first call also registers the reset.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/ProcessState.h"

namespace Platform {

namespace {

bool& FogFlag() {
    static bool fog = false;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { fog = false; });
    return fog;
}

}  // namespace

bool RenderSettings::Fog() { return FogFlag(); }
void RenderSettings::SetFog(bool enabled) { FogFlag() = enabled; }

}  // namespace Platform
