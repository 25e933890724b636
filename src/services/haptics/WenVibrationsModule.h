#pragma once
// Host module of the vibrations backend, and its builder shorthand.
#include "app/IAppHost.h"

namespace Wendax {

/// Steps "WenVibrations" (CommonServiceModules layer, Main queue), ahead of the haptic service:
/// configure registers WenVibrationsService_Android, built by the container, as the one singleton
/// behind both WenVibrationsService and IHapticServiceModule; run starts it.
class WenVibrationsModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "WenVibrations";
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
};

namespace WenVibrationsModuleExtensions {
/// Adds a new WenVibrationsModule with the option None.
Vornis::IAppHostBuilder& AddWenVibrations(Vornis::IAppHostBuilder& builder);
}  // namespace WenVibrationsModuleExtensions

}  // namespace Wendax
