#pragma once
// Where content comes from: download sizes and downloads of assets with their dependencies.
#include <cstdint>
#include <memory>

#include "assets/AssetKey.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Assets {

/// A store's hold on one download; the store may drop the download's bookkeeping once released.
class IAssetDownloadHandle {
public:
    virtual ~IAssetDownloadHandle() = default;
    /// Ends when the download does; faults with the download's failure.
    virtual Platform::Task<void> Completion() const = 0;
    /// Idempotent.
    virtual void Release() = 0;
};

/// Main thread only.
class IAssetStore {
public:
    virtual ~IAssetStore() = default;
    virtual Platform::Task<std::int64_t> GetDownloadSizeAsync(const AssetKey& key,
                                                              Platform::CancellationToken cancellationToken) = 0;
    /// Starts downloading every asset the key names and everything they depend on.
    virtual std::shared_ptr<IAssetDownloadHandle> DownloadDependenciesAsync(const AssetKey& key) = 0;
};

}  // namespace Wendax::Assets
