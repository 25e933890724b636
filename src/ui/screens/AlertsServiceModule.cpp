/*
 * Registers CommonAlertsService as the fallback for IAlertsService: the builder shorthand adds a
 * fallback module, and attaching that module hands the registration to the shared host module
 * steps.
 */
#include "ui/screens/AlertsServiceModule.h"

#include "app/HostModuleSteps.h"
#include "ui/screens/CommonAlertsService.h"

namespace Wendax {

void AlertsServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    if (!_isFallback) return;
    Vornis::HostModuleSteps::AttachFallbackType<IAlertsService, CommonAlertsService>(builder, ServiceName, TypeFullName());
}

namespace AlertsServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAlertsServiceFallback(Vornis::IAppHostBuilder& builder) {
    // The true matters: a module made with false returns from attaching without registering
    // anything.
    return builder.AddModule(std::make_shared<AlertsServiceModule>(true), Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace AlertsServiceModuleExtensions
}  // namespace Wendax
