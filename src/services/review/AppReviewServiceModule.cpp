#include "services/review/AppReviewServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"

namespace Wendax {

AppReviewServiceModule::AppReviewServiceModule(std::shared_ptr<AppReviewServiceConfig> config,
                                               ConfigAction configAction, bool isFallback)
    : _config(std::move(config)), _configAction(std::move(configAction)), _isFallback(isFallback) {}

void AppReviewServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::AppHostActionExtensions::AddServiceSteps(
        builder, ServiceName, _isFallback, [this](Vornis::IAppHost& host) { Configure(host); },
        [this](Vornis::IAppHost& host) { Run(host); }, TypeFullName());
}

void AppReviewServiceModule::Configure(Vornis::IAppHost& host) {
    auto& container = host.ServiceContainer();
    if (_isFallback && container.ContainsAbstraction(Platform::Type::Of<IAppReviewService>())) return;
    if (!_config) _config = std::make_shared<AppReviewServiceConfig>();
    if (_configAction) _configAction(*_config);
    _service = AppReviewService::Instance();
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<AppReviewService>(container, _service)
        .ExclusivelyBindTo<IAppReviewService>()
        .AsSingleton();
}

void AppReviewServiceModule::Run(Vornis::IAppHost& host) {
    if (!_service) return;
    using Vornis::Ioc::ServiceProviderExtensions::GetService;
    _service->Run(*_config, GetService<IAppReviewServiceModule>(host.ServiceContainer()));
}

}  // namespace Wendax
