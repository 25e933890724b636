#pragma once
// Host module of the publisher services client, and its builder shorthand.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "backend/GalvoraServicesClientConfig.h"

namespace Galvora {

class GalvoraServicesClient;

/// Steps "GalvoraServicesClient" (CommonServices layer, Main queue). Configure builds the
/// configuration, lets the action edit it and registers a client with it as the exclusive
/// singleton GalvoraServicesClient; the asynchronous run step runs that client.
class GalvoraServicesClientModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "GalvoraServicesClient";
    using ConfigAction = std::function<void(GalvoraServicesClientConfig&)>;

    explicit GalvoraServicesClientModule(ConfigAction configAction) : _configAction(std::move(configAction)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    void Configure(Vornis::IAppHost& host);
    Platform::Task<void> RunAsync(Vornis::IAppHost& host, Platform::CancellationToken cancellationToken);

    ConfigAction _configAction;
    std::shared_ptr<GalvoraServicesClient> _client;
};

namespace GalvoraServicesClientModuleExtensions {
/// Adds a GalvoraServicesClientModule with the action (no module options).
Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  GalvoraServicesClientModule::ConfigAction configAction);
}  // namespace GalvoraServicesClientModuleExtensions

}  // namespace Galvora
