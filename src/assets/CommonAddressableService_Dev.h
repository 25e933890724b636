#pragma once
// The asset service of development builds, with the testers' switches: cut it off from the
// internet, make every download fail after a simulated download, cancel every download.
#include <optional>

#include "app/EngineCancellationTokenSource.h"
#include "assets/CommonAddressableService.h"
#include "assets/IAddressableServiceDebug.h"

namespace Wendax::Assets {

/// Downloads without a token of their own wait on the service's downloading source, so that
/// CancelDownloading reaches them. Main thread.
class CommonAddressableService_Dev : public CommonAddressableService, public IAddressableServiceDebug {
public:
    bool AllowInternetAccess() const override { return _allowInternetAccess; }
    /// Turning it off cancels the downloads in flight.
    void SetAllowInternetAccess(bool allow) override;
    bool ForceFailDownloading() const override { return _forceFailDownloading; }
    /// Turning it on cancels the downloads in flight.
    void SetForceFailDownloading(bool fail) override;
    /// Cancels the downloading source and puts a new one in its place.
    void CancelDownloading() override;

    /// The switch and the platform's reachability.
    bool IsInternetReachable() override;

protected:
    Platform::Task<void> RunInternalAsync(const AddressableServiceConfig& config, Token token) override;
    bool IsDownloadedInternal(const AssetKey& key, const IsDownloadedCheck& isDownloaded) override;
    Platform::Task<bool> IsDownloadedInternalAsync(const AssetKey& key, const IsDownloadedAsyncCheck& isDownloadedAsync,
                                                   Token token) override;
    /// Refuses at once without internet; with the forced failure, simulates a download that fails.
    Platform::Task<void> DownloadInternalAsync(std::shared_ptr<IOperation> operation,
                                               std::shared_ptr<IOperationPolicy> policy,
                                               DownloadRunner runDownloadOperation, Token token) override;

private:
    /// Fills the sink at half its length per second of game time to 0.99, then fails.
    static Platform::Task<void> SimulateDownloading(ProgressPtr sink, Token token);

    bool _allowInternetAccess = true;
    bool _forceFailDownloading = false;
    std::optional<Vornis::Threading::EngineCancellationTokenSource> _downloadingCts;
};

/// The editor's variant; adds nothing.
class CommonAddressableService_Editor : public CommonAddressableService_Dev {};

}  // namespace Wendax::Assets
