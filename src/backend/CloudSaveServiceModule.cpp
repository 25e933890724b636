#include "backend/CloudSaveServiceModule.h"

#include <memory>

#include "app/HostModuleSteps.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/CloudSaveService.h"
#include "backend/client/IGalvoraServicesClient.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"
#include "framework/LoggerUtils.h"

namespace Galvora {

void CloudSaveServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Run([this](Vornis::IAppHost& host) { Run(host); });
}

void CloudSaveServiceModule::Run(Vornis::IAppHost& host) {
    CloudSaveServiceConfig config;
    if (_configAction) _configAction(config);
    std::shared_ptr<QVXCloudSaveClient> client;
    if (auto backend = Vornis::Ioc::ServiceProviderExtensions::GetService<IGalvoraServicesClient>(host.ServiceContainer())) {
        client = std::make_shared<QVXCloudSaveClient>(std::move(backend), config.BlockSize,
                                                      Wendax::Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, false));
        // One registration of the instance under both of its interfaces.
        auto descriptor = Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<QVXCloudSaveClient>(host.ServiceContainer(), client);
        descriptor.ExclusivelyBindTo<ICloudSaveClient>();
        descriptor.ExclusivelyBindTo<ICloudSaveInternalClient>();
        descriptor.AsSingleton();
    }
    auto service = std::make_shared<CloudSaveService>(config, client);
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
