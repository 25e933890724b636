/*
 * Attaches the common alerts service as a fallback, but only for a module created as one.
 */
#include "framework/host/AlertsServiceModule.h"

#include "framework/host/CommonAlertsService.h"
#include "framework/host/HostModuleSteps.h"

namespace Wendax {

void AlertsServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // A module built with false adds no step, so it registers no alerts service.
    if (!_isFallback) return;
    HostModuleSteps::AttachFallbackType<IAlertsService, CommonAlertsService>(builder, ServiceName, TypeFullName());
}

namespace AlertsServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAlertsServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AlertsServiceModule>(true), Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace AlertsServiceModuleExtensions
}  // namespace Wendax
