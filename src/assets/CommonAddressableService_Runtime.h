#pragma once
// The asset service of player builds.
#include "assets/CommonAddressableService.h"

namespace Wendax::Assets {

class CommonAddressableService_Runtime : public CommonAddressableService {
protected:
    bool IsDownloadedInternal(const AssetKey& key, const IsDownloadedCheck& isDownloaded) override;
    Platform::Task<bool> IsDownloadedInternalAsync(const AssetKey& key, const IsDownloadedAsyncCheck& isDownloadedAsync,
                                                   Token token) override;
    /// The runner with the operation, the policy and the caller's token (or the global one).
    Platform::Task<void> DownloadInternalAsync(std::shared_ptr<IOperation> operation,
                                               std::shared_ptr<IOperationPolicy> policy,
                                               DownloadRunner runDownloadOperation, Token token) override;
};

}  // namespace Wendax::Assets
