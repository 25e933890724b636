/*
 * Runs the downloads of development builds under two switches and one cancellation source that
 * they share. Each switch cancels what is in flight when it is turned to its restricting side, and
 * cancelling swaps the source so that later downloads start fresh. A download checks reachability
 * first, then derives its token, then goes to the real runner or to a simulation that ends in an
 * error. Downloaded checks pass straight through, untouched by the switches.
 */
#include "assets/CommonAddressableService_Dev.h"

#include <algorithm>

#include "assets/AsyncOperationStateExtensions.h"
#include "framework/NetworkUtils.h"
#include "platform/runtime/Awaitables.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Wendax::Assets {

namespace {

constexpr std::int64_t SimulatedTotal = 1'000'000;

}  // namespace

// The flag changes before the cancellation, so code woken by it already finds the internet cut
// off. Repeating the current value cancels nothing.
void CommonAddressableService_Dev::SetAllowInternetAccess(bool allow) {
    if (_allowInternetAccess == allow) return;
    _allowInternetAccess = allow;
    if (!allow) CancelDownloading();
}

void CommonAddressableService_Dev::SetForceFailDownloading(bool fail) {
    if (_forceFailDownloading == fail) return;
    _forceFailDownloading = fail;
    if (fail) CancelDownloading();
}

void CommonAddressableService_Dev::CancelDownloading() {
    // Tokens handed out earlier stay cancelled; without the fresh source below, the next download
    // would take a cancelled token and stop at its first check.
    if (_downloadingCts) _downloadingCts->Cancel();
    _downloadingCts.emplace();
}

bool CommonAddressableService_Dev::IsInternetReachable() {
    return _allowInternetAccess && NetworkUtils::IsInternetReachable();
}

Platform::Task<void> CommonAddressableService_Dev::RunInternalAsync(const AddressableServiceConfig&, Token) {
    // An existing source is kept, since downloads may already hold its token.
    if (!_downloadingCts) _downloadingCts.emplace();
    return Platform::CompletedTask();
}

bool CommonAddressableService_Dev::IsDownloadedInternal(const AssetKey&, const IsDownloadedCheck& isDownloaded) {
    return isDownloaded();
}

Platform::Task<bool> CommonAddressableService_Dev::IsDownloadedInternalAsync(
    const AssetKey&, const IsDownloadedAsyncCheck& isDownloadedAsync, Token token) {
    return isDownloadedAsync(Resolve(token));
}

Platform::Task<void> CommonAddressableService_Dev::DownloadInternalAsync(std::shared_ptr<IOperation> operation,
                                                                        std::shared_ptr<IOperationPolicy> policy,
                                                                        DownloadRunner runDownloadOperation, Token token) {
    if (!IsInternetReachable()) throw Platform::Exception("[DEV] No internet connection.");
    if (!_downloadingCts) _downloadingCts.emplace();
    // With the caller's token, a source linked to it and to the downloading source, for this
    // download only; without one, the downloading source itself.
    std::optional<Platform::CancellationTokenSource> linked;
    Token downloadToken = _downloadingCts->Token();
    if (token.CanBeCanceled()) {
        // The source lives in the outer optional because it has to last until the await below
        // ends, past this block.
        linked.emplace(Platform::CancellationTokenSource::CreateLinkedTokenSource({token, downloadToken}));
        downloadToken = linked->Token();
    }
    if (_forceFailDownloading) {
        auto simulating = SimulateDownloading(operation->Progress(), downloadToken);
        co_await std::move(simulating);
    } else {
        auto running = runDownloadOperation(std::move(operation), std::move(policy), downloadToken);
        co_await std::move(running);
    }
}

Platform::Task<void> CommonAddressableService_Dev::SimulateDownloading(ProgressPtr sink, Token token) {
    namespace State = AsyncOperationStateExtensions;
    std::exception_ptr error;
    if (sink) State::StartDownloading(*sink);
    double elapsed = 0;
    double progress = 0;
    do {
        auto frame = Platform::NextFrame();
        co_await std::move(frame);
        if (token.IsCancellationRequested()) {
            error = std::make_exception_ptr(Platform::OperationCanceledException("[DEV] Downloading cancelled."));
            break;
        }
        elapsed += Platform::FrameLoop::Instance().DeltaTime();
        // After 1 s the progress is 0.5, or 500,000 bytes; the cap is met at 1.98 s, where min
        // returns the same 0.99 the loop compares with, so the loop ends.
        progress = std::min(elapsed * 0.5, 0.99);
        if (sink) {
            State::SetTotalSize(*sink, SimulatedTotal);
            State::SetDownloadedSize(*sink, static_cast<std::int64_t>(progress * SimulatedTotal));
            State::SetProgress(*sink, static_cast<float>(progress));
        }
    } while (progress < 0.99);
    // A cancellation keeps its own error; running to the cap gives the service failure.
    if (!error) error = std::make_exception_ptr(Platform::Exception("[DEV] Downloading failed by service."));
    if (sink) State::CompleteDownloading(*sink, OperationStatus::Failed, error);
    std::rethrow_exception(error);
}

}  // namespace Wendax::Assets
