#include "services/localization/LocalizationServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/ServiceContainerExtensions.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "services/localization/LocalizationServiceConfig.h"

namespace Wendax::Localization {
namespace {
constexpr const char* ServiceName = "LocalizationService";
}

LocalizationServiceModule::LocalizationServiceModule(std::shared_ptr<ILocalizationServiceConfig> config,
                                                     ConfigAction configAction, bool isFallback)
    : _config(std::move(config)), _configAction(std::move(configAction)), _isFallback(isFallback) {}

void LocalizationServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    using namespace Vornis::AppHostActionExtensions;
    const auto queue = _isFallback ? Vornis::AppHostQueue::Backward : Vornis::AppHostQueue::Main;
    const std::string name = "Wendax.Localization.LocalizationServiceModule";
    const std::string suffix = _isFallback ? "Fallback" : "";
    AddConfigureAction(builder, queue, ServiceName, [this](Vornis::IAppHost& host) { Configure(host); },
                       name + ".Configure" + suffix);
    AddRunAction(builder, queue, ServiceName, [this](Vornis::IAppHost& host) { Run(host); }, name + ".Run" + suffix);
}

void LocalizationServiceModule::Configure(Vornis::IAppHost& host) {
    auto& container = host.ServiceContainer();
    if (_isFallback && Vornis::Ioc::ServiceContainerExtensions::ContainsAbstraction<ILocalizationService>(container))
        return;
    if (!_config) _config = std::make_shared<LocalizationServiceConfig>();
    if (_configAction) _configAction(*_config);
    _service = LocalizationService::SharedInstance();
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<LocalizationService>(container, _service)
        .ExclusivelyBindTo<ILocalizationService>()
        .AsSingleton();
}

void LocalizationServiceModule::Run(Vornis::IAppHost& host) {
    if (_service) _service->Run(&host, _config);
}

}  // namespace Wendax::Localization
