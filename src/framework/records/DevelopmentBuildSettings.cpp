/*
 * Restores the two switches to their starting values and gives each the member name it is stored
 * under.
 */
#include "framework/records/DevelopmentBuildSettings.h"

#include "platform/data/Members.h"

namespace Wendax {

void DevelopmentBuildSettings::ResetToDefault() {
    // These repeat the header's field initialisers; change both together.
    _isDevConsoleEnabled = true;
    _isAdsSimulationEnabled = false;
}

void DevelopmentBuildSettings::Describe(Platform::Members<DevelopmentBuildSettings>& m) {
    m.Field("IsDevConsoleEnabled", &DevelopmentBuildSettings::_isDevConsoleEnabled)
        .Field("IsAdsSimulationEnabled", &DevelopmentBuildSettings::_isAdsSimulationEnabled);
}

}  // namespace Wendax

PLATFORM_RECORD_CODEC(Wendax::DevelopmentBuildSettings);
