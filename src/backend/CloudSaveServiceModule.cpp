#include "backend/CloudSaveServiceModule.h"

#include <memory>

#include "app/HostModuleSteps.h"
#include "backend/CloudSaveService.h"

namespace Galvora {

void CloudSaveServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Run([this](Vornis::IAppHost& host) { Run(host); });
}

void CloudSaveServiceModule::Run(Vornis::IAppHost& host) {
    CloudSaveServiceConfig config;
    if (_configAction) _configAction(config);
    auto service = std::make_shared<CloudSaveService>(config);
    Vornis::HostModuleSteps::RegisterInstance<CloudSaveService>(host, service);
    service->Start();
}

namespace CloudSaveServiceModuleExtensions {

Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder,
                                             CloudSaveServiceModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<CloudSaveServiceModule>(std::move(configAction)));
}

}  // namespace CloudSaveServiceModuleExtensions
}  // namespace Galvora
