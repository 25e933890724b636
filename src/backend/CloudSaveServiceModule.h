#pragma once
// Host module of the cloud save service, and its builder shorthands.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "backend/CloudSaveServiceConfig.h"

namespace Galvora {

/// One synchronous run step "CloudSaveService" (CommonServices layer, Main queue), no configure
/// step: the module's configuration (a default one when it has none), edited once by the action,
/// starts CloudSaveService::Instance with the publisher services client the container must hold
/// (the host's missing-service failure otherwise). The service is not registered in the
/// container. The step runs after every configure step of its layer, so the backend client is
/// configured by then.
class CloudSaveServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "CloudSaveService";
    using ConfigAction = std::function<void(CloudSaveServiceConfig&)>;

    CloudSaveServiceModule(std::shared_ptr<CloudSaveServiceConfig> config, ConfigAction configAction)
        : _config(std::move(config)), _configAction(std::move(configAction)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    void Run(Vornis::IAppHost& host);

    std::shared_ptr<CloudSaveServiceConfig> _config;
    ConfigAction _configAction;
};

namespace CloudSaveServiceModuleExtensions {
/// Each adds a CloudSaveServiceModule (the missing argument null) with no module options.
Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder, std::shared_ptr<CloudSaveServiceConfig> config,
                                             CloudSaveServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder,
                                             CloudSaveServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder, std::shared_ptr<CloudSaveServiceConfig> config);
}  // namespace CloudSaveServiceModuleExtensions

}  // namespace Galvora
