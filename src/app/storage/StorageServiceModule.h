#pragma once
// The storage service's host module: one run step, "Storage Service", on the Environment layer.
#include <functional>
#include <memory>
#include <string>

#include "app/IAppHost.h"
#include "app/storage/StorageServiceConfig.h"

namespace Vornis::Storage {

class StorageServiceModule : public IAppHostModule {
public:
    static constexpr const char* ServiceName = "Storage Service";

    /// Both may be null.
    StorageServiceModule(std::shared_ptr<StorageServiceConfig> config, std::function<void(StorageServiceConfig&)> configure);

    void AttachToAppHostBuilder(IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "Vornis.Storage.StorageServiceModule"; }

    /// The configure callback (where records are registered) runs first, so records are in
    /// place before autosave is armed.
    void Run(IAppHost& host);

private:
    std::shared_ptr<StorageServiceConfig> _config;
    std::function<void(StorageServiceConfig&)> _configure;
};

}  // namespace Vornis::Storage
