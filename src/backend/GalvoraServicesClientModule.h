#pragma once
// Host module of the publisher services client, and its builder shorthand.
#include <memory>

#include "backend/GalvoraServicesClient.h"
#include "backend/client/BackendClientModuleBase.h"

namespace Galvora {

/// Steps "GalvoraServicesClient": configure registers the client as itself,
/// IGalvoraServicesClient and IBackendClient; run completes the configuration with the action
/// and runs the client.
class GalvoraServicesClientModule final
    : public BackendClientModuleBase<GalvoraServicesClient, GalvoraServicesClientConfig, IGalvoraServicesClient,
                                     IBackendClient> {
public:
    static constexpr const char* ServiceNameText = "GalvoraServicesClient";
    using BackendClientModuleBase::BackendClientModuleBase;

protected:
    std::string ServiceName() const override { return ServiceNameText; }
};

namespace GalvoraServicesClientModuleExtensions {
/// Adds a GalvoraServicesClientModule holding the configuration and the action, either of which
/// may be none (no module options); returns the builder.
Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  std::shared_ptr<GalvoraServicesClientConfig> config,
                                                  GalvoraServicesClientModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  GalvoraServicesClientModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  std::shared_ptr<GalvoraServicesClientConfig> config);
}  // namespace GalvoraServicesClientModuleExtensions

}  // namespace Galvora
