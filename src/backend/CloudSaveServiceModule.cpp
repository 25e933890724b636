#include "backend/CloudSaveServiceModule.h"

#include <memory>

#include "app/AppHostExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "backend/CloudSaveService.h"

namespace Galvora {

void CloudSaveServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::AppHostActionExtensions::AddRunAction(
        builder, Vornis::AppHostLayer::CommonServices, ServiceName, [this](Vornis::IAppHost& host) { Run(host); },
        TypeFullName() + ".Run");
}

void CloudSaveServiceModule::Run(Vornis::IAppHost& host) {
    CloudSaveServiceConfig config;
    if (_configAction) _configAction(config);
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<CloudSaveService>(
        host.ServiceContainer(), std::make_shared<CloudSaveService>(config))
        .ExclusivelyBindTo<CloudSaveService>()
        .AsSingleton();
}

namespace CloudSaveServiceModuleExtensions {

Vornis::IAppHostBuilder& AddCloudSaveService(Vornis::IAppHostBuilder& builder,
                                             CloudSaveServiceModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<CloudSaveServiceModule>(std::move(configAction)));
}

}  // namespace CloudSaveServiceModuleExtensions
}  // namespace Galvora
