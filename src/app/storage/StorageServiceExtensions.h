#pragma once
// Builder shorthands that add the storage service's module.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "app/storage/StorageServiceConfig.h"

namespace Vornis::Storage::StorageServiceExtensions {

/// One storage module per host: a second one fails as the builder's AddModule does.
IAppHostBuilder& AddStorageService(IAppHostBuilder& builder, std::shared_ptr<StorageServiceConfig> config,
                                   std::function<void(StorageServiceConfig&)> configure);
IAppHostBuilder& AddStorageService(IAppHostBuilder& builder, std::function<void(StorageServiceConfig&)> configure = {});

}  // namespace Vornis::Storage::StorageServiceExtensions
