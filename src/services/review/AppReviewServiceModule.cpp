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
    using namespace Vornis::AppHostActionExtensions;
    // Fallback steps run after every main step of the layer, so a regular module always wins.
    const auto queue = _isFallback ? Vornis::AppHostQueue::Backward : Vornis::AppHostQueue::Main;
    const std::string suffix = _isFallback ? "Fallback" : "";
    const auto name = TypeFullName();
    AddConfigureAction(builder, queue, ServiceName, [this](Vornis::IAppHost& host) { Configure(host); },
                       name + ".Configure" + suffix);
    AddRunAction(builder, queue, ServiceName, [this](Vornis::IAppHost& host) { Run(host); }, name + ".Run" + suffix);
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
