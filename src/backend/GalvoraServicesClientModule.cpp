#include "backend/GalvoraServicesClientModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "backend/GalvoraServicesClient.h"

namespace Galvora {

void GalvoraServicesClientModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::AppHostActionAsyncExtensions::AddConfigureAndRunSteps(
        builder, Vornis::AppHostLayer::CommonServices, ServiceName, [this](Vornis::IAppHost& host) { Configure(host); },
        [this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
        TypeFullName());
}

void GalvoraServicesClientModule::Configure(Vornis::IAppHost& host) {
    GalvoraServicesClientConfig config;
    if (_configAction) _configAction(config);
    _client = std::make_shared<GalvoraServicesClient>(std::move(config));
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<GalvoraServicesClient>(host.ServiceContainer(), _client)
        .ExclusivelyBindTo<GalvoraServicesClient>()
        .AsSingleton();
}

Platform::Task<void> GalvoraServicesClientModule::RunAsync(Vornis::IAppHost&, Platform::CancellationToken cancellationToken) {
    if (!_client) return Platform::CompletedTask();
    return _client->RunAsync(cancellationToken);
}

namespace GalvoraServicesClientModuleExtensions {

Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  GalvoraServicesClientModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<GalvoraServicesClientModule>(std::move(configAction)));
}

}  // namespace GalvoraServicesClientModuleExtensions
}  // namespace Galvora
