#pragma once
// The asset service over its configured operations factory.
#include "assets/AddressableServiceConfig.h"
#include "assets/IAddressableService.h"

namespace Wendax::Assets {

class AddressableService : public IAddressableService {
public:
    /// A configuration without a factory gets a DownloadOperationsFactory over AssetStore::Main().
    explicit AddressableService(AddressableServiceConfig config);

    const AddressableServiceConfig& Config() const { return _config; }
    bool IsReady() const override { return _isReady; }
    /// The module's run step: makes the service ready.
    Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken);

    Platform::Task<std::shared_ptr<IOperation>> DownloadAsync(AssetKey key, std::string tag,
                                                              std::shared_ptr<IOperationProgress> progress,
                                                              Platform::CancellationToken cancellationToken) override;

private:
    AddressableServiceConfig _config;
    bool _isReady = false;
};

}  // namespace Wendax::Assets
