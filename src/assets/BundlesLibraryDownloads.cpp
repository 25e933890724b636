// The background download of content bundles.
#include <algorithm>

#include "app/TaskExtensions.h"
#include "assets/AddressableService.h"
#include "assets/BundlesLibrary.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

// Tasks are awaited as named locals: g++ 12 destroys a co_await temporary twice when it throws.
namespace Game {

// _isDownloading guards the stretch across the co_await, where another run can enter for the same
// bundle. That second caller returns at once instead of waiting, so its completion does not mean
// the bundle has arrived.
Platform::Task<void> AssetBundle::DownloadIfNeededAsync(Platform::CancellationToken token) {
    if (_isDownloading) {
        Platform::Console::Log(AddressableTag + " already downloading");
        co_return;
    }
    if (IsDownloaded()) {
        Platform::Console::Log(AddressableTag + " already downloaded");
        co_return;
    }
    Platform::Console::Log(AddressableTag + " downloading...");
    _isDownloading = true;
    // Holds the exception so that success and failure share one path that resets both flags before
    // the rethrow.
    std::exception_ptr refused;
    try {
        // The returned bool is dropped on purpose: the fresh check further down decides whether
        // the bundle is here.
        auto downloading = DownloadAssetAsync(token);
        (void)co_await std::move(downloading);
    } catch (...) {
        refused = std::current_exception();
    }
    // Cleared whatever happened: a refusal left in flight would skip the bundle until the next start.
    _isDownloading = false;
    // Discards the miss cached by the check at the top; otherwise the IsDownloaded() call below
    // would return that old false without asking the service.
    _isCheckDownloaded = false;
    if (refused) std::rethrow_exception(refused);
    if (IsDownloaded()) {
        Platform::Console::Log(AddressableTag + " is downloaded.");
        if (auto* library = BundlesLibrary::Instance()) library->RaiseOnNewBundleDownloaded(BundleID);
    } else {
        // Being offline ends here as well, because DownloadAssetAsync then returns false instead
        // of throwing.
        Platform::Console::LogWarning(AddressableTag + " is NOT downloaded.");
    }
}

// A missing service throws here, although IsDownloaded() merely answers false for it, so the
// caller of DownloadIfNeededAsync gets the error.
Platform::Task<bool> AssetBundle::DownloadAssetAsync(Platform::CancellationToken token) {
    auto* service = Wendax::Assets::AddressableService::Instance();
    if (!service) throw Platform::InvalidOperationException("No asset service is registered.");
    if (!service->IsInternetReachable()) {
        Platform::Console::LogWarning("no internet connection");
        co_return false;
    }
    auto downloading = service->TryDownloadAsync(AddressableTag, AddressableTag, nullptr, nullptr, token);
    co_return co_await std::move(downloading);
}

void BundlesLibrary::StartDownloadingBundlesIfNeeded(Platform::CancellationToken token) {
    // Fire and forget; a failure, even one raised before the task exists, goes to the console.
    Platform::Console::Guarded(
        [&] { (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(StartDownloadingBundlesIfNeededAsync(token)); });
}

Platform::Task<void> BundlesLibrary::StartDownloadingBundlesIfNeededAsync(Platform::CancellationToken token) {
    std::vector<Game::BundleID> due;
    for (auto& bundle : _bundles)
        if (!bundle.IsDownloaded() && bundle.DownloadConditionsMeet()) due.push_back(bundle.BundleID);
    // Seen content needs no condition, only to be absent from the device and not yet in the list.
    for (const auto id : CollectBundlesWeAlreadySawInGame())
        if (std::find(due.begin(), due.end(), id) == due.end() && !IsBundleDownloaded(id)) due.push_back(id);
    // The just-in-case bundle gets its turn only in a run with nothing due, so it never competes
    // with bundles the player needs.
    if (due.empty()) {
        Platform::Console::LogWarning("Download just in case bundles");
        auto justInCase = DownloadJustInCaseBundleIfNeededAsync(token);
        co_await std::move(justInCase);
        co_return;
    }
    // Orders by the enum's number: Redecor_3 (12) and Music (2) are logged as "Music,Redecor_3"
    // and fetched in that order.
    std::sort(due.begin(), due.end());
    std::string names;
    for (const auto id : due) names += (names.empty() ? "" : ",") + ToString(id);
    Platform::Console::LogWarning("Need to download packs: " + names);
    auto downloading = DownloadPacksAsync(std::move(due), token);
    co_await std::move(downloading);
}

Platform::Task<void> BundlesLibrary::DownloadJustInCaseBundleIfNeededAsync(Platform::CancellationToken token) {
    if (_downloadedJustInCaseBundle) co_return;
    for (std::size_t i = 0; i < _bundles.size(); ++i) {
        // This reference is used across the wait inside the download, so _bundles must not grow or
        // shrink while a run is in progress.
        auto& bundle = _bundles[i];
        if (bundle.IsDownloaded() || !bundle.DownloadJustInCase()) continue;
        // Spent by a download that ran, whatever it gave; a refusal by the service spends nothing.
        auto downloading = bundle.DownloadIfNeededAsync(token);
        co_await std::move(downloading);
        // Also reached when another run has this bundle in flight, since DownloadIfNeededAsync
        // then returns normally. An exception skips the line and leaves the attempt open for a
        // later run.
        _downloadedJustInCaseBundle = true;
        co_return;
    }
}

Platform::Task<void> BundlesLibrary::DownloadPackIfNeededAsync(Game::BundleID id, Platform::CancellationToken token) {
    // By index: a download yields to the frame loop, and the registry's list stays as it is.
    for (std::size_t i = 0; i < _bundles.size(); ++i) {
        if (_bundles[i].BundleID != id) continue;
        auto downloading = _bundles[i].DownloadIfNeededAsync(token);
        co_await std::move(downloading);
    }
}

// The ids are taken by value so that the list lives in the coroutine frame across the waits. The
// registry is looked up again for each id instead of keeping a pointer over a download. An
// exception from one id ends the loop, while a download that merely fails lets the next one start.
Platform::Task<void> BundlesLibrary::DownloadPacksAsync(std::vector<Game::BundleID> ids, Platform::CancellationToken token) {
    for (const auto id : ids) {
        auto* library = Instance();
        if (!library) co_return;
        auto downloading = library->DownloadPackIfNeededAsync(id, token);
        co_await std::move(downloading);
    }
}

// Entries already here or in flight cost only a log line. As in DownloadPacksAsync, an exception
// leaves the remaining entries untouched.
Platform::Task<void> BundlesLibrary::DownloadAllPacksAsync(Platform::CancellationToken token) {
    for (std::size_t i = 0; i < _bundles.size(); ++i) {
        auto downloading = _bundles[i].DownloadIfNeededAsync(token);
        co_await std::move(downloading);
    }
}

}  // namespace Game
