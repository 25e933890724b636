#include "services/ads/AdsServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/ServiceContainerExtensions.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/records/WenGameSettings.h"
#include "services/ads/AdsServiceStub.h"
#include "services/ads/CommonAdsService_DevBuild.h"

namespace Wendax {

AdsServiceModule::AdsServiceModule(std::shared_ptr<AdsServiceConfig> config, ConfigAction configAction, bool isFallback)
    : _config(std::move(config)), _configAction(std::move(configAction)), _isFallback(isFallback) {}

void AdsServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    using Function = Vornis::AppHostActionExtensions::Function;
    Function configure = &ConfigureFallback;
    Function run;
    if (!_isFallback) {
        configure = [this](Vornis::IAppHost& host) { Configure(host); };
        run = [this](Vornis::IAppHost&) {
            if (_service) _service->Run();
        };
    }
    Vornis::AppHostActionExtensions::AddServiceSteps(builder, ServiceName, _isFallback, std::move(configure),
                                                     std::move(run), TypeFullName());
}

void AdsServiceModule::Configure(Vornis::IAppHost& host) {
    if (!_config) _config = std::make_shared<AdsServiceConfig>();
    if (_configAction) _configAction(*_config);
    auto* settings = WenGameSettings<>::Instance();
    if (settings->IsDevelopmentBuild())
        _service = std::make_shared<CommonAdsService_DevBuild>(
            *_config, settings->DevelopmentBuildSettings().IsAdsSimulationEnabled());
    else
        _service = std::make_shared<CommonAdsService_Runtime>(*_config);
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<CommonAdsService>(host.ServiceContainer(), _service)
        .template ExclusivelyBindTo<IAdsService>()
        .AsSingleton();
}

void AdsServiceModule::ConfigureFallback(Vornis::IAppHost& host) {
    if (Vornis::Ioc::ServiceContainerExtensions::ContainsAbstraction<IAdsService>(host.ServiceContainer())) return;
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<AdsServiceStub>(host.ServiceContainer())
        .template ExclusivelyBindTo<IAdsService>()
        .AsSingleton();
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
    return builder.AddModule(std::make_shared<AdsServiceModule>(nullptr, nullptr, true),
                             Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace AdsServiceModuleExtensions
}  // namespace Wendax
