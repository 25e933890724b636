#include "services/haptics/HapticServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"

namespace Wendax {

HapticServiceModule::HapticServiceModule(std::shared_ptr<HapticServiceConfig> config, ConfigAction configAction,
                                         bool isFallback)
    : _config(std::move(config)), _configAction(std::move(configAction)), _isFallback(isFallback) {}

void HapticServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    using namespace Vornis::AppHostActionExtensions;
    // Fallback steps run after every main step of the layer, so a regular module always wins.
    const auto queue = _isFallback ? Vornis::AppHostQueue::Backward : Vornis::AppHostQueue::Main;
    const std::string suffix = _isFallback ? "Fallback" : "";
    const auto name = TypeFullName();
    AddConfigureAction(builder, queue, ServiceName, [this](Vornis::IAppHost& host) { Configure(host); },
                       name + ".Configure" + suffix);
    AddRunAction(builder, queue, ServiceName, [this](Vornis::IAppHost& host) { Run(host); }, name + ".Run" + suffix);
}

void HapticServiceModule::Configure(Vornis::IAppHost& host) {
    auto& container = host.ServiceContainer();
    if (_isFallback && container.ContainsAbstraction(Platform::Type::Of<IHapticService>())) return;
    if (!_config) _config = std::make_shared<HapticServiceConfig>();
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
