/*
 * Adds nothing of its own to the checks and downloads of player builds: each override runs the
 * callback it is handed, with the token put through Resolve where there is one.
 */
#include "assets/CommonAddressableService_Runtime.h"

namespace Wendax::Assets {

bool CommonAddressableService_Runtime::IsDownloadedInternal(const AssetKey&, const IsDownloadedCheck& isDownloaded) {
    return isDownloaded();
}

Platform::Task<bool> CommonAddressableService_Runtime::IsDownloadedInternalAsync(
    const AssetKey&, const IsDownloadedAsyncCheck& isDownloadedAsync, Token token) {
    return isDownloadedAsync(Resolve(token));
}

Platform::Task<void> CommonAddressableService_Runtime::DownloadInternalAsync(std::shared_ptr<IOperation> operation,
                                                                            std::shared_ptr<IOperationPolicy> policy,
                                                                            DownloadRunner runDownloadOperation,
                                                                            Token token) {
    // The runner's task is returned as it is, so its errors reach the caller unchanged.
    return runDownloadOperation(std::move(operation), std::move(policy), Resolve(token));
}

}  // namespace Wendax::Assets
