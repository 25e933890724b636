#pragma once
// The asset service's download of a key with everything it depends on.
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetKey.h"
#include "assets/IAssetStore.h"
#include "assets/IOperation.h"
#include "assets/IOperationProgress.h"

namespace Wendax::Assets {

/// A run clears Exception, becomes Running, tells the sink it starts, awaits OnStartAsync,
/// downloads and waits, becomes Succeeded or Failed (keeping the failure), releases the download,
/// awaits OnCompleteAsync and tells the sink the outcome. A download failure is an outcome, not an
/// error of the run. When OnStartAsync throws, the run fails with that error and skips
/// OnCompleteAsync; the operation still ends Failed with it and the sink still hears so, so that
/// nobody waits on an operation that stopped. Main thread only.
class DownloadOperation : public IOperation {
public:
    /// `progress` may be null; a null `store` means AssetStore::Main().
    DownloadOperation(AssetKey key, std::string tag, std::shared_ptr<IOperationProgress> progress,
                      std::shared_ptr<IAssetStore> store = nullptr);
    DownloadOperation(std::string key, std::string tag, std::shared_ptr<IOperationProgress> progress,
                      std::shared_ptr<IAssetStore> store = nullptr);
    DownloadOperation(const AssetReference& reference, std::string tag, std::shared_ptr<IOperationProgress> progress,
                      std::shared_ptr<IAssetStore> store = nullptr);

    const std::string& Tag() const override { return _tag; }
    OperationStatus Status() const override { return _status; }
    std::exception_ptr Exception() const override { return _exception; }
    const AssetKey& Key() const { return _key; }

    Platform::Task<std::int64_t> GetDownloadSizeAsync(Platform::CancellationToken cancellationToken) override;
    Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken) override;

protected:
    /// Hooks for derived operations; both complete at once by default.
    virtual Platform::Task<void> OnStartAsync(Platform::CancellationToken cancellationToken);
    virtual Platform::Task<void> OnCompleteAsync(Platform::CancellationToken cancellationToken);

private:
    void Finish(OperationStatus status, std::exception_ptr exception);
    void ReportCompleted();

    AssetKey _key;
    std::string _tag;
    std::shared_ptr<IOperationProgress> _progress;
    std::shared_ptr<IAssetStore> _store;
    OperationStatus _status = OperationStatus::None;
    std::exception_ptr _exception;
};

}  // namespace Wendax::Assets
