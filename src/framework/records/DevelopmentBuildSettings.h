#pragma once
// Switches of development builds, held by the settings hub.
#include "platform/data/RecordCodec.h"

namespace Wendax {

/// Developer console and simulated ads; read only when the build is a development build.
class DevelopmentBuildSettings {
public:
    bool IsDevConsoleEnabled() const { return _isDevConsoleEnabled; }
    void SetDevConsoleEnabled(bool value) { _isDevConsoleEnabled = value; }
    bool IsAdsSimulationEnabled() const { return _isAdsSimulationEnabled; }
    void SetAdsSimulationEnabled(bool value) { _isAdsSimulationEnabled = value; }

    /// Console on, ads simulation off.
    void ResetToDefault();

    /// The authored asset's form (remote configuration never reaches it).
    static void Describe(Platform::Members<DevelopmentBuildSettings>& m);

private:
    bool _isDevConsoleEnabled = true;
    bool _isAdsSimulationEnabled = false;
};

}  // namespace Wendax

PLATFORM_EXTERN_RECORD_CODEC(Wendax::DevelopmentBuildSettings);
