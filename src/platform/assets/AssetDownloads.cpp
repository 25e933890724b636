// Remaining sizes and downloads of remote bundles into the cache.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/assets/AssetSystem.h"
#include "platform/assets/AssetSystemState.h"
#include "platform/assets/ContentLayout.h"
#include "platform/assets/Sha256.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/StorageErrors.h"

namespace Platform::Assets {
namespace {

using Detail::AssetSystemState;

std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

/// Downloads the bundles of its keys one after another; its status counts every byte to fetch.
class BundleDownloadOperation final : public Detail::AsyncWorkOperation<bool> {
public:
    BundleDownloadOperation(std::string name, std::vector<CatalogBundle> bundles)
        : AsyncWorkOperation(std::move(name)), _bundles(std::move(bundles)) {
        // Summed before anything is fetched, so the total stays fixed while the download runs.
        for (const auto& bundle : _bundles) _total += bundle.Size;
    }

    DownloadStatus GetDownloadStatus() const override {
        std::int64_t current = 0;
        // Held within the current bundle's size, so a count outside it cannot push the sum past
        // the total. With 300 bytes completed and 50 of a 200 byte bundle received, a total of 500
        // shows 350.
        if (_current) current = std::clamp<std::int64_t>(_current->ReceivedBytes, 0, _currentSize);
        return {_total, IsDone() && Status() == AsyncOperationStatus::Succeeded ? _total : _completed + current, IsDone()};
    }
    float PercentComplete() const override { return GetDownloadStatus().Percent(); }

    // The coroutine holds a shared pointer to its own operation, so the members it uses survive
    // each wait even if the caller drops the handle. The keys serve only the error text.
    Task<bool> RunAsync(std::string keys, std::uint64_t epoch) {
        auto self = std::static_pointer_cast<BundleDownloadOperation>(shared_from_this());
        auto& state = AssetSystemState::Instance();
        for (const auto& bundle : self->_bundles) {
            // Asked again at each bundle's turn, because another operation may have stored it
            // since the list was made. It then counts as completed without a request.
            if (!state.IsAvailable(bundle)) {
                auto fetch = state.Fetch(bundle);
                self->_current = fetch.Progress;
                self->_currentSize = bundle.Size;
                auto done = std::move(fetch.Done);
                // The failure is kept instead of wrapped in the handler, so the epoch check and
                // the reset of the progress come first for success and failure alike.
                std::exception_ptr failure;
                try {
                    co_await done;
                } catch (...) {
                    failure = std::current_exception();
                }
                Detail::RequireEpoch(epoch);
                self->_current.reset();
                if (failure)
                    throw BundleDownloadException("Failed to download '" + keys + "': " + ErrorMessage(failure), failure);
            }
            // Added only after the progress is reset, so the bundle's bytes are not counted both
            // as current and as completed.
            self->_completed += bundle.Size;
        }
        co_return true;
    }

private:
    std::vector<CatalogBundle> _bundles;
    std::int64_t _total = 0;
    std::int64_t _completed = 0;
    std::shared_ptr<Http::HttpProgress> _current;
    std::int64_t _currentSize = 0;
};

/// A step on the cache's files whose refusal by the device (full, read-only) names the bundle.
template <class Step>
void StoreStep(const std::string& what, Step&& step) {
    try {
        step();
    } catch (const StorageRefusedException& error) {
        throw StorageRefusedException(what + " cannot be stored: " + error.Message(), error.Error());
    }
}

// Downloads to a partial file, checks its size, then its hash, and only then gives it the final
// name. The bundle is taken by value because the coroutine may run on after the caller's reference
// has gone.
Task<void> FetchAsync(CatalogBundle bundle, std::shared_ptr<Http::HttpProgress> progress, std::uint64_t epoch) {
    auto& state = AssetSystemState::Instance();
    const auto target = state.BundlePath(bundle);
    // IsAvailable looks at the target name alone, so an unfinished download under this other name
    // is not taken for a stored bundle.
    const auto partial = FileSystem::PartialPath(target);
    const auto url = state.RemoteFile(std::string(ContentLayout::BundlesFolder) + "/" + bundle.Name + ContentLayout::BundleExtension);
    const std::string what = "The bundle '" + bundle.Name + "'";
    StoreStep(what, [&] { FileSystem::CreateFolders(state.BundlesFolder()); });
    Http::HttpRequest request;
    request.Url = url;
    request.Timeout = TimeSpan();
    request.StallTimeout = state.Settings.StallTimeout;
    request.ResponseFile = partial;
    // Never more than the catalogue says the bundle holds, whatever the server sends or claims.
    request.MaxBodyBytes = bundle.Size;
    request.Progress = std::move(progress);
    auto sending = Http::HttpClient::SendAsync(std::move(request));
    auto response = co_await std::move(sending);
    Detail::RequireEpoch(epoch);
    std::exception_ptr failure;
    // From here on each failure is caught and held, so that one place below removes the partial
    // file before the error goes on.
    try {
        // The device, not the network, refused: the cache has no room or cannot be written.
        if (IsStorageRefusal(response.FileError))
            throw StorageRefusedException(what + " cannot be stored in '" + partial + "': " + std::strerror(response.FileError) + ".",
                                          response.FileError);
        if (!response.Error.empty()) throw BundleDownloadException(what + " could not be fetched from '" + url + "': " + response.Error + ".");
        // Tested before the size, so an error page is reported by its HTTP status and not as a
        // bundle of the wrong length.
        if (!response.IsSuccess())
            throw BundleDownloadException(what + " could not be fetched from '" + url + "': HTTP " +
                                          std::to_string(response.StatusCode) + ".");
        std::error_code ec;
        // On an error the size returned is meaningless, so the message gives 0: a missing file
        // reads as "0 bytes instead of 1234".
        auto size = static_cast<std::int64_t>(std::filesystem::file_size(partial, ec));
        if (ec || size != bundle.Size)
            throw BundleDownloadException(what + " has " + std::to_string(ec ? 0 : size) + " bytes instead of " +
                                          std::to_string(bundle.Size) + ".");
        // Hashed on a worker: a large bundle would hold the frame for a while. The task is a named
        // local: g++ 12 destroys a lambda temporary of a co_await expression twice.
        auto hashing = RunOnWorker([partial] { return Sha256::OfFile(partial); });
        auto digest = co_await std::move(hashing);
        Detail::RequireEpoch(epoch);
        if (digest != bundle.Sha256) throw BundleDownloadException(what + " does not match its SHA-256.");
        // The last step, so a file under the final name has passed both checks.
        StoreStep(what, [&] { FileSystem::Rename(partial, target, true); });
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Never left half-written; an earlier good copy (another file) stays as it is.
        FileSystem::DeleteFile(partial);
        std::rethrow_exception(failure);
    }
}

// The keys move into the function because it may outlive this call. They are resolved there, so an
// unknown key is raised by the operation's own work.
AsyncOperationHandle<std::int64_t> StartSize(std::string name, std::vector<std::string> keys) {
    auto operation = std::make_shared<Detail::SyncOperation<std::int64_t>>(std::move(name), [keys = std::move(keys)] {
        auto& state = AssetSystemState::Instance();
        return state.MissingBytes(state.Resolve(keys, MergeMode::Union));
    });
    Detail::Schedule(operation);
    return AsyncOperationHandle<std::int64_t>(operation);
}

// Chooses the bundles at once, but keeps an error such as an unknown key and starts the operation
// with an already failed task, so callers learn of it through the handle. The bundles are copied,
// so the operation does not depend on pointers into the catalogue.
AsyncOperationHandle<> StartDownload(std::vector<std::string> keys, MergeMode mode) {
    auto& state = AssetSystemState::Instance();
    const auto text = JoinKeys(keys);
    std::vector<CatalogBundle> bundles;
    std::exception_ptr failure;
    try {
        // Local and already stored bundles are left out, so they add nothing to the operation's
        // total.
        for (const auto* bundle : state.RequireCatalog().BundlesOf(state.Resolve(keys, mode)))
            if (bundle->Remote && !state.IsAvailable(*bundle)) bundles.push_back(*bundle);
    } catch (...) {
        failure = std::current_exception();
    }
    auto operation = std::make_shared<BundleDownloadOperation>("Download '" + text + "'", std::move(bundles));
    operation->Start(failure ? Task<bool>::FromException(failure) : operation->RunAsync(text, state.Epoch));
    return AsyncOperationHandle<>(operation);
}

}  // namespace

AsyncOperationHandle<std::int64_t> AssetSystem::GetDownloadSizeAsync(const std::string& key) {
    return StartSize("Download size of '" + key + "'", {key});
}

AsyncOperationHandle<std::int64_t> AssetSystem::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    return StartSize("Download size of '" + JoinKeys(keys) + "'", keys);
}

AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(const std::string& key) {
    // With a single key the merge mode makes no difference, since the first key's assets are taken
    // in each mode.
    return StartDownload({key}, MergeMode::Union);
}

AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode) {
    return StartDownload(keys, mode);
}

namespace Detail {

// A remote bundle's name carries its digest, so new content gets a new file beside the old one.
// Without it, old content of the same length would pass the size test in IsAvailable.
std::string AssetSystemState::BundlePath(const CatalogBundle& bundle) const {
    if (!bundle.Remote)
        return FileSystem::Combine(FileSystem::Combine(BuiltInFolder(), ContentLayout::LocalFolder),
                                   bundle.Name + ContentLayout::BundleExtension);
    return FileSystem::Combine(BundlesFolder(), bundle.Name + "." + bundle.Sha256 + ContentLayout::BundleExtension);
}

// Compares only the size, which is cheap enough to ask often; the hash was checked before
// FetchAsync gave the file this name. A missing or unreadable file sets the error code and counts
// as not available.
bool AssetSystemState::IsAvailable(const CatalogBundle& bundle) const {
    if (!bundle.Remote) return true;
    std::error_code ec;
    auto size = std::filesystem::file_size(BundlePath(bundle), ec);
    return !ec && static_cast<std::int64_t>(size) == bundle.Size;
}

// Merges the assets of several keys without repeats, in the order first met. If one key gives
// assets 1, 2 and the next 2, 3, Union yields 1, 2, 3, Intersection 2 and UseFirst 1, 2. An empty
// list of keys yields nothing.
std::vector<const CatalogAsset*> AssetSystemState::Resolve(const std::vector<std::string>& keys, MergeMode mode) const {
    const auto& catalog = RequireCatalog();
    std::vector<const CatalogAsset*> result;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto assets = catalog.Resolve(keys[i]);
        // Comes before the mode is looked at, so an unknown key fails even under UseFirst, where
        // later keys add nothing.
        if (assets.empty()) throw InvalidKeyException("No asset has the key '" + keys[i] + "'.");
        if (mode == MergeMode::Intersection && i > 0) {
            // May leave nothing, which is not an error: the caller gets an empty list.
            std::erase_if(result, [&](const CatalogAsset* a) { return std::find(assets.begin(), assets.end(), a) == assets.end(); });
        } else if (mode != MergeMode::UseFirst || i == 0) {
            for (const auto* asset : assets)
                if (std::find(result.begin(), result.end(), asset) == result.end()) result.push_back(asset);
        }
    }
    return result;
}

// A bundle shared by several assets counts once, as BundlesOf lists it once. One still being
// downloaded counts in full until it has its final name.
std::int64_t AssetSystemState::MissingBytes(const std::vector<const CatalogAsset*>& assets) const {
    std::int64_t bytes = 0;
    for (const auto* bundle : RequireCatalog().BundlesOf(assets))
        if (bundle->Remote && !IsAvailable(*bundle)) bytes += bundle->Size;
    return bytes;
}

// Requests for the same digest share one running download and its progress, so two operations that
// need a bundle do not write the same partial file at once.
BundleFetch AssetSystemState::Fetch(const CatalogBundle& bundle) {
    auto found = Fetches.find(bundle.Sha256);
    if (found != Fetches.end()) return {found->second.Done.Share(), found->second.Progress};
    auto progress = std::make_shared<Http::HttpProgress>();
    auto task = FetchAsync(bundle, progress, Epoch);
    // A task that is already finished has nothing left to share and is not listed. Otherwise the
    // entry goes in before the callback is attached, so the callback finds it to remove, and a
    // later request after a failure starts afresh.
    if (!task.IsCompleted()) {
        Fetches[bundle.Sha256] = BundleFetch{task.Share(), progress};
        task.OnCompleted([sha = bundle.Sha256, epoch = Epoch] {
            auto& state = AssetSystemState::Instance();
            // After a change of epoch the same digest may belong to a newer download, whose entry
            // must stay.
            if (state.Epoch == epoch) state.Fetches.erase(sha);
        });
    }
    return {std::move(task), std::move(progress)};
}

}  // namespace Detail
}  // namespace Platform::Assets
