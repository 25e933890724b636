#include "assets/AddressableServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "assets/AddressableService.h"

namespace Wendax::Assets {

void AddressableServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::AppHostActionAsyncExtensions::AddConfigureAndRunSteps(
        builder, Vornis::AppHostLayer::CommonServices, ServiceName, [this](Vornis::IAppHost& host) { Configure(host); },
        [this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
        TypeFullName());
}

void AddressableServiceModule::Configure(Vornis::IAppHost& host) {
    AddressableServiceConfig config;
    if (_configAction) _configAction(config);
    _service = std::make_shared<AddressableService>(std::move(config));
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<AddressableService>(host.ServiceContainer(), _service)
        .ExclusivelyBindTo<IAddressableService>()
        .AsSingleton();
}

Platform::Task<void> AddressableServiceModule::RunAsync(Vornis::IAppHost&, Platform::CancellationToken cancellationToken) {
    if (!_service) return Platform::CompletedTask();
    return _service->RunAsync(cancellationToken);
}

namespace AddressableServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAddressableService(Vornis::IAppHostBuilder& builder,
                                               AddressableServiceModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<AddressableServiceModule>(std::move(configAction)));
}

}  // namespace AddressableServiceModuleExtensions
}  // namespace Wendax::Assets
