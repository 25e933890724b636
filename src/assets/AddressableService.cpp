#include "assets/AddressableService.h"

#include "assets/DownloadOperationsFactory.h"
#include "platform/core/Errors.h"

namespace Wendax::Assets {

AddressableService::AddressableService(AddressableServiceConfig config) : _config(std::move(config)) {
    if (!_config.OperationsFactory) _config.OperationsFactory = std::make_shared<DownloadOperationsFactory>();
}

Platform::Task<void> AddressableService::RunAsync(Platform::CancellationToken) {
    _isReady = true;
    return Platform::CompletedTask();
}

Platform::Task<std::shared_ptr<IOperation>> AddressableService::DownloadAsync(
    AssetKey key, std::string tag, std::shared_ptr<IOperationProgress> progress,
    Platform::CancellationToken cancellationToken) {
    if (!_isReady) throw Platform::InvalidOperationException("Service is not ready.");
    auto operation = _config.OperationsFactory->CreateDownloadOperation(key, tag, std::move(progress));
    auto run = operation->RunAsync(cancellationToken);
    co_await std::move(run);
    co_return operation;
}

}  // namespace Wendax::Assets
