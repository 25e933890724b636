/*
 * Adds a host run step that settles the configuration, takes the publisher client from the
 * container and starts the single cloud save service with both. The builder shorthands only add
 * the module; the service starts when the host runs the step.
 */
#include "backend/CloudSaveServiceModule.h"

#include <memory>

#include "app/HostModuleSteps.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/CloudSaveService.h"
#include "backend/client/IGalvoraServicesClient.h"

namespace Galvora {

void CloudSaveServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // The lambda holds a bare this, so the module must still exist when the step runs.
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Run([this](Vornis::IAppHost& host) { Run(host); });
}

void CloudSaveServiceModule::Run(Vornis::IAppHost& host) {
    // A supplied configuration is used directly, not copied, so the action's edits show in the
    // caller's object.
    auto config = _config ? _config : std::make_shared<CloudSaveServiceConfig>();
    if (_configAction) _configAction(*config);
    auto client = Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<IGalvoraServicesClient>(host.ServiceContainer());
    CloudSaveService::Instance().Run(std::move(client), *config);
}

namespace CloudSaveServiceModuleExtensions {

Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder, std::shared_ptr<CloudSaveServiceConfig> config,
                                             CloudSaveServiceModule::ConfigAction configAction) {
    builder.AddModule(std::make_shared<CloudSaveServiceModule>(std::move(config), std::move(configAction)));
    return builder;
}

Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder,
                                             CloudSaveServiceModule::ConfigAction configAction) {
    // The null configuration is replaced by a default one in Run.
    return AddCloudSaveService(builder, nullptr, std::move(configAction));
}

Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder, std::shared_ptr<CloudSaveServiceConfig> config) {
    return AddCloudSaveService(builder, std::move(config), nullptr);
}

}  // namespace CloudSaveServiceModuleExtensions
}  // namespace Galvora
