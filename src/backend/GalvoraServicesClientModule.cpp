#include "backend/GalvoraServicesClientModule.h"

#include "app/HostModuleSteps.h"
#include "backend/GalvoraServicesClient.h"

namespace Galvora {

void GalvoraServicesClientModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
             "RunAsync");
}

void GalvoraServicesClientModule::Configure(Vornis::IAppHost& host) {
    GalvoraServicesClientConfig config;
    if (_configAction) _configAction(config);
    _client = std::make_shared<GalvoraServicesClient>(std::move(config));
    Vornis::HostModuleSteps::RegisterInstance<GalvoraServicesClient>(host, _client);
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
