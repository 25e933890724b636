/*
 * Wraps the config and the configure callback in a new storage module and adds it to the builder.
 */
#include "app/storage/StorageServiceExtensions.h"

#include "app/storage/StorageServiceModule.h"

namespace Vornis::Storage::StorageServiceExtensions {

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder, std::shared_ptr<StorageServiceConfig> config,
                                   std::function<void(StorageServiceConfig&)> configure) {
    return builder.AddModule(std::make_shared<StorageServiceModule>(std::move(config), std::move(configure)),
                             AddModuleOptions::None);
}

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder, std::function<void(StorageServiceConfig&)> configure) {
    // The null config is allowed: the module creates a default one when it runs, before it calls
    // configure.
    return AddStorageService(builder, nullptr, std::move(configure));
}

}  // namespace Vornis::Storage::StorageServiceExtensions
