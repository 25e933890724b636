/*
 * Wires the asset service into the application host as a module with a configure step and a run
 * step. Configure settles the configuration, registers one service variant and hands it that
 * configuration; RunAsync later finds the same service in the container and starts it. The two
 * steps share only _config and the container, so the run step depends on the configure step having
 * gone first.
 */
#include "assets/AddressableServiceModule.h"

#include "app/HostModuleSteps.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "assets/AddressableServiceScreenManager.h"
#include "assets/CommonAddressableService_Dev.h"
#include "assets/CommonAddressableService_Runtime.h"
#include "framework/records/WenGameSettings.h"

namespace Wendax::Assets {
namespace {

template <class TService>
std::shared_ptr<TService> RegisterDevelopment(Vornis::IAppHost& host) {
    // One instance is bound under both interfaces, so a switch changed through the debug interface
    // acts on the very service the game uses.
    auto service = std::make_shared<TService>();
    service->SetAllowInternetAccess(true);
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<TService>(host.ServiceContainer(), service)
        .template ExclusivelyBindTo<IAddressableService>()
        .template ExclusivelyBindTo<IAddressableServiceDebug>()
        .AsSingleton();
    return service;
}

// Configure and RunAsync are called on the concrete base, hence the cast; another implementation
// bound to the interface ends in the exception. The reference stays good only while the container
// holds the service, as the local pointer is gone on return.
CommonAddressableService& Registered(Vornis::IAppHost& host) {
    auto service = Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<IAddressableService>(host.ServiceContainer());
    auto* common = dynamic_cast<CommonAddressableService*>(service.get());
    if (!common) throw Platform::InvalidOperationException("The registered asset service is not a CommonAddressableService.");
    return *common;
}

}  // namespace

void AddressableServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // Both steps capture the module itself, so it must stay alive until they have run.
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
             "RunAsync");
}

void AddressableServiceModule::Configure(Vornis::IAppHost& host) {
    // The default is stored in the member, not in a local, because RunAsync dereferences _config
    // as well. A configuration passed in is shared with the caller, who sees the action's changes.
    if (!_config) _config = std::make_shared<AddressableServiceConfig>();
    if (_configAction) _configAction(*_config);
    // Registration has to precede the next line, which fetches the service back from the
    // container.
    CreateRuntimeService(host);
    Registered(host).Configure(*_config);
    // Screens open through the asset service; the framework module's run step takes this one.
    Vornis::HostModuleSteps::RegisterInstance<IUIScreenManager>(host, std::make_shared<AddressableServiceScreenManager>());
}

void AddressableServiceModule::CreateRuntimeService(Vornis::IAppHost& host) {
    auto* settings = WenGameSettings<>::Instance();
    // Without settings the player variant is chosen, just as for a build that is not a development
    // one.
    if (settings && settings->IsDevelopmentBuild()) {
        RegisterDevelopment<CommonAddressableService_Dev>(host);
        return;
    }
    Vornis::HostModuleSteps::RegisterInstance<IAddressableService>(host, std::make_shared<CommonAddressableService_Runtime>());
}

void AddressableServiceModule::CreateEditorService(Vornis::IAppHost& host) {
    RegisterDevelopment<CommonAddressableService_Editor>(host);
}

Platform::Task<void> AddressableServiceModule::RunAsync(Vornis::IAppHost& host, Platform::CancellationToken cancellationToken) {
    // The container keeps the service alive while its start-up runs.
    return Registered(host).RunAsync(*_config, cancellationToken);
}

namespace AddressableServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAddressableService(Vornis::IAppHostBuilder& builder,
                                               std::shared_ptr<AddressableServiceConfig> config,
                                               AddressableServiceModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<AddressableServiceModule>(std::move(config), std::move(configAction)));
}

Vornis::IAppHostBuilder& AddAddressableService(Vornis::IAppHostBuilder& builder,
                                               AddressableServiceModule::ConfigAction configAction) {
    // The null configuration makes Configure create the default one, which the action then fills.
    return AddAddressableService(builder, nullptr, std::move(configAction));
}

Vornis::IAppHostBuilder& AddAddressableService(Vornis::IAppHostBuilder& builder,
                                               std::shared_ptr<AddressableServiceConfig> config) {
    return AddAddressableService(builder, std::move(config), nullptr);
}

}  // namespace AddressableServiceModuleExtensions
}  // namespace Wendax::Assets
