/*
 * Attaches the stub ads service to the host as a fallback, through the step helper shared with
 * other modules.
 */
#include "framework/host/AdsServiceModule.h"

#include "framework/host/AdsServiceStub.h"
#include "framework/host/HostModuleSteps.h"

namespace Wendax {

void AdsServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // Passes the stub as a type, so no object is made here.
    HostModuleSteps::AttachFallbackType<IAdsService, AdsServiceStub>(builder, ServiceName, TypeFullName());
}

namespace AdsServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAdsServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AdsServiceModule>(), Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace AdsServiceModuleExtensions
}  // namespace Wendax
