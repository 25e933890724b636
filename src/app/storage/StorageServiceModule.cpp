#include "app/storage/StorageServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/storage/StorageService.h"

namespace Vornis::Storage {

StorageServiceModule::StorageServiceModule(std::shared_ptr<StorageServiceConfig> config,
                                           std::function<void(StorageServiceConfig&)> configure)
    : _config(std::move(config)), _configure(std::move(configure)) {}

void StorageServiceModule::AttachToAppHostBuilder(IAppHostBuilder& builder) {
    AppHostActionExtensions::AddRunAction(builder, AppHostLayer::Environment, "Storage Service",
                                          [this](IAppHost& host) { Run(host); },
                                          "Vornis.Storage.StorageServiceModule.Run");
}

void StorageServiceModule::Run(IAppHost&) {
    if (!_config) _config = std::make_shared<StorageServiceConfig>();
    if (_configure) _configure(*_config);
    StorageService::Instance().Run(*_config);
}

}  // namespace Vornis::Storage
