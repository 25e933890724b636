/*
 * Plugs the ads service into the app host. A regular module works in two steps: Configure
 * completes the config, picks the development or runtime service and registers it, then Run starts
 * that same instance. A fallback module takes neither step and only offers the stub. The
 * AddAdsService overloads all end in the one that takes both a config and an action.
 */
#include "services/ads/AdsServiceModule.h"

#include "app/HostModuleSteps.h"
#include "framework/records/WenGameSettings.h"
#include "services/ads/AdsServiceStub.h"
#include "services/ads/CommonAdsService_DevBuild.h"

namespace Wendax {

AdsServiceModule::AdsServiceModule(std::shared_ptr<AdsServiceConfig> config, ConfigAction configAction, bool isFallback)
    : _config(std::move(config)), _configAction(std::move(configAction)), _isFallback(isFallback) {}

void AdsServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // In this mode the config and the action play no part, and _service stays null.
    if (_isFallback) {
        Vornis::HostModuleSteps::AttachFallbackType<IAdsService, AdsServiceStub>(builder, ServiceName, TypeFullName());
        return;
    }
    // Both steps capture this module by pointer, so it must stay alive until the host has run
    // them.
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost&) {
            if (_service) _service->Run();
        });
}

// The action runs on the given or freshly made config before the service is constructed, so
// filters it sets reach the constructor and override those the caller put in the config.
void AdsServiceModule::Configure(Vornis::IAppHost& host) {
    if (!_config) _config = std::make_shared<AdsServiceConfig>();
    if (_configAction) _configAction(*_config);
    auto* settings = WenGameSettings<>::Instance();
    // Only the development service receives the ads simulation switch.
    if (settings->IsDevelopmentBuild())
        _service = std::make_shared<CommonAdsService_DevBuild>(
            *_config, settings->DevelopmentBuildSettings().IsAdsSimulationEnabled());
    else
        _service = std::make_shared<CommonAdsService_Runtime>(*_config);
    Vornis::HostModuleSteps::RegisterInstance<IAdsService>(host, _service);
}

namespace AdsServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAdsService(Vornis::IAppHostBuilder& builder, std::shared_ptr<AdsServiceConfig> config,
                                       AdsServiceModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<AdsServiceModule>(std::move(config), std::move(configAction), false));
}
Vornis::IAppHostBuilder& AddAdsService(Vornis::IAppHostBuilder& builder, AdsServiceModule::ConfigAction configAction) {
    return AddAdsService(builder, nullptr, std::move(configAction));
}
Vornis::IAppHostBuilder& AddAdsService(Vornis::IAppHostBuilder& builder, std::shared_ptr<AdsServiceConfig> config) {
    return AddAdsService(builder, std::move(config), nullptr);
}
Vornis::IAppHostBuilder& AddAdsService(Vornis::IAppHostBuilder& builder) { return AddAdsService(builder, nullptr, nullptr); }

Vornis::IAppHostBuilder& AddAdsServiceFallback(Vornis::IAppHostBuilder& builder) {
    // The fallback uses the same module class as the regular registration, so the builder is told
    // to accept more than one.
    return builder.AddModule(std::make_shared<AdsServiceModule>(nullptr, nullptr, true),
                             Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace AdsServiceModuleExtensions
}  // namespace Wendax
