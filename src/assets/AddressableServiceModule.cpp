#include "assets/AddressableServiceModule.h"

#include "app/HostModuleSteps.h"
#include "assets/AddressableService.h"

namespace Wendax::Assets {

void AddressableServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
             "RunAsync");
}

void AddressableServiceModule::Configure(Vornis::IAppHost& host) {
    AddressableServiceConfig config;
    if (_configAction) _configAction(config);
    _service = std::make_shared<AddressableService>(std::move(config));
    Vornis::HostModuleSteps::RegisterInstance<IAddressableService>(host, _service);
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
