#pragma once
// Host module of the cloud save service, and its builder shorthand.
#include <functional>

#include "app/IAppHost.h"
#include "backend/CloudSaveServiceConfig.h"

namespace Galvora {

/// One run step "CloudSaveService" (CommonServices layer, Main queue): builds the configuration,
/// lets the action edit it, makes the cloud-save client over the registered publisher services
/// client (none without one) and registers it as ICloudSaveClient and ICloudSaveInternalClient,
/// and registers a CloudSaveService with both as the exclusive singleton. It runs after every
/// configure step of its layer, so the backend client is configured by then.
class CloudSaveServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "CloudSaveService";
    using ConfigAction = std::function<void(CloudSaveServiceConfig&)>;

    explicit CloudSaveServiceModule(ConfigAction configAction) : _configAction(std::move(configAction)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    void Run(Vornis::IAppHost& host);

    ConfigAction _configAction;
};

namespace CloudSaveServiceModuleExtensions {
/// Adds a CloudSaveServiceModule with the action (no module options).
Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder,
                                             CloudSaveServiceModule::ConfigAction configAction);
}  // namespace CloudSaveServiceModuleExtensions

}  // namespace Galvora
