/*
 * Registers a run step with the host builder; when the step runs, it lets the configure callback
 * act and then arms the storage service.
 */
#include "app/storage/StorageServiceModule.h"

#include "app/HostModuleSteps.h"
#include "app/storage/StorageService.h"

namespace Vornis::Storage {

StorageServiceModule::StorageServiceModule(std::shared_ptr<StorageServiceConfig> config,
                                           std::function<void(StorageServiceConfig&)> configure)
    : _config(std::move(config)), _configure(std::move(configure)) {}

void StorageServiceModule::AttachToAppHostBuilder(IAppHostBuilder& builder) {
    HostModuleSteps::ModuleSteps(
        builder, {.ServiceName = ServiceName, .TypeName = TypeFullName(), .Layer = AppHostLayer::Environment})
        .Run([this](IAppHost& host) { Run(host); });
}

void StorageServiceModule::Run(IAppHost&) {
    // The default is kept in the member, so the callback and the service get the same object, also
    // on a later run.
    if (!_config) _config = std::make_shared<StorageServiceConfig>();
    if (_configure) _configure(*_config);
    StorageService::Instance().Run(*_config);
}

}  // namespace Vornis::Storage
