/*
 * Connects the localization service to the application host in two steps. Attaching registers
 * both; the configure step settles the configuration and binds the shared service in the
 * container, and the run step starts it. Configure has to come first, because Run relies on the
 * service pointer it stores.
 */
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
    // Both callbacks capture this, so the module must stay alive until the host has run them.
    Vornis::AppHostActionExtensions::AddServiceSteps(
        builder, ServiceName, _isFallback, [this](Vornis::IAppHost& host) { Configure(host); },
        [this](Vornis::IAppHost& host) { Run(host); }, TypeFullName());
}

void LocalizationServiceModule::Configure(Vornis::IAppHost& host) {
    auto& container = host.ServiceContainer();
    // Returning here leaves _service null, which turns the later Run into a no-op.
    if (_isFallback && Vornis::Ioc::ServiceContainerExtensions::ContainsAbstraction<ILocalizationService>(container))
        return;
    // The action receives a reference, so a configuration must exist before it is called.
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
