/*
 * Creates and registers the haptic service in the configure step, then connects it to its backends
 * in the run step. The service and config members carry the result from one step to the other.
 */
#include "services/haptics/HapticServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"

namespace Wendax {

HapticServiceModule::HapticServiceModule(std::shared_ptr<HapticServiceConfig> config, ConfigAction configAction,
                                         bool isFallback)
    : _config(std::move(config)), _configAction(std::move(configAction)), _isFallback(isFallback) {}

void HapticServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::AppHostActionExtensions::AddServiceSteps(
        builder, ServiceName, _isFallback, [this](Vornis::IAppHost& host) { Configure(host); },
        [this](Vornis::IAppHost& host) { Run(host); }, TypeFullName());
}

void HapticServiceModule::Configure(Vornis::IAppHost& host) {
    auto& container = host.ServiceContainer();
    // Returning here leaves `_service` null, which is how Run knows it has nothing to start.
    if (_isFallback && container.ContainsAbstraction(Platform::Type::Of<IHapticService>())) return;
    if (!_config) _config = std::make_shared<HapticServiceConfig>();
    // The action edits the config object in place, so a caller who supplied one sees the changes
    // in it.
    if (_configAction) _configAction(*_config);
    _service = std::make_shared<CommonHapticService>();
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<CommonHapticService>(container, _service)
        .ExclusivelyBindTo<IHapticService>()
        .AsSingleton();
}

void HapticServiceModule::Run(Vornis::IAppHost& host) {
    if (_service) _service->Run(host, *_config);
}

}  // namespace Wendax
